// The page in Debian's chromium, headless, driven as a user drives it: typing and picking with
// the keyboard, switching the language, uploading a CSV file and downloading the result, a
// million records in the worker. Every test fails on a request that leaves the page, on a
// breach of its content security policy and on a script error.
//   MONVERA_PAGE   the page (build-web/web/monvera.html)
//   MONVERA_NATIVE the native monvera, to compare the downloaded bytes with (optional)
//   MONVERA_SCREENSHOTS a folder for the screenshots at desktop width and at 360 px (optional)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, beforeEach, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const pagePath = process.env.MONVERA_PAGE;
const pageUrl = pathToFileURL(pagePath).href;
const native = process.env.MONVERA_NATIVE;
const chromium = ['/usr/lib/chromium/chromium', '/usr/bin/chromium'].find(existsSync);
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let browser;
let page;
let problems;
const work = mkdtempSync(join(tmpdir(), 'monvera-page-'));

before(async () => {
    const root = process.getuid?.() === 0;
    browser = await puppeteer.launch({ executablePath: chromium, headless: true,
                                       args: [...(root ? ['--no-sandbox'] : []), '--lang=de-DE'] });
});

after(async () => {
    await browser?.close();
    rmSync(work, { recursive: true, force: true });
});

// A fresh page in the browser's languages, with what it stored forgotten; `before` runs in it
// before its own script.
async function open(languages = ['de-DE', 'de'], before = () => {}) {
    await page?.close();
    page = await browser.newPage();
    problems = [];
    page.on('pageerror', error => problems.push(`script error: ${error.message}`));
    page.on('console', message => {
        if (message.type() === 'error')
            problems.push(`console: ${message.text()}`);
    });
    page.on('request', request => {
        const url = request.url();
        if (url !== pageUrl && !url.startsWith('blob:'))
            problems.push(`request: ${url}`);
    });
    await page.evaluateOnNewDocument(wanted => {
        Object.defineProperty(navigator, 'languages', { get: () => wanted });
        document.addEventListener('securitypolicyviolation', event => console.error(`policy: ${event.violatedDirective}`));
    }, languages);
    await page.evaluateOnNewDocument(before);
    await page.goto(pageUrl);
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await ready();
}

const ready = () => page.waitForFunction(() => document.getElementById('table').querySelector('td'));
const value = id => page.$eval(`#${id}`, element => element.value);
const text = id => page.$eval(`#${id}`, element => element.textContent);

// Replaces the amount by typing, key by key.
async function typeAmount(amount) {
    await page.focus('#amount');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.press('Backspace');
    await page.keyboard.type(amount);
}

// Picks a list's entry with the keyboard: its first letters typed into the focused list.
async function pick(id, start) {
    await page.focus(`#${id}`);
    await page.keyboard.type(start);
}

beforeEach(() => open());

test('the page is one small file: at most 120 KB, 50 KB gzipped', () => {
    const bytes = readFileSync(pagePath);
    const gzipped = gzipSync(bytes, { level: 9 }).length;
    assert.ok(bytes.length <= 120000, `${bytes.length} bytes`);
    assert.ok(gzipped <= 50000, `${gzipped} bytes gzipped`);
});

test('typing converts as you type, as monvera converts', async () => {
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    assert.equal(await value('result'), '51,13'); // 100 DEM, as the page opens
    await typeAmount('1.234,56');
    assert.equal(await value('result'), '631,22');
    assert.equal(await value('full'), '631,220504849603');
    assert.equal(await value('line'), '1.234,56 DEM = 631,22 EUR');
    await pick('to', 'Franz');
    assert.equal(await value('to'), 'FRF');
    await typeAmount('100');
    assert.equal(await value('result'), '335,39');
    await page.click('#swap');
    assert.equal(await value('line'), '100,00 FRF = 29,82 DEM');
    assert.deepEqual(problems, []);
});

test('a bad amount is explained in an alert, the typed text kept and the result cleared', async () => {
    await typeAmount('1.5');
    assert.equal(await text('problem'), "'1.5' ist kein gültiger Gleitkommawert");
    assert.equal(await page.$eval('#problem', element => element.getAttribute('role')), 'alert');
    assert.equal(await value('amount'), '1.5');
    assert.equal(await page.$eval('#amount', element => element.getAttribute('aria-invalid')), 'true');
    assert.deepEqual([await value('result'), await value('full'), await value('line')], ['', '', '']);
    await page.keyboard.type('00');
    assert.equal(await text('problem'), '');
    assert.equal(await value('result'), '766,94'); // 1.500 DEM
    assert.deepEqual(problems, []);
});

test('the options convert as the command line\'s do', async () => {
    const cases = [
        // from, to, amount, decimals, euro step, rounding, result
        ['DEM', 'ITL', '100', 'unit', '', 'half-up', '99.000'],
        ['DEM', 'FRF', '1000', '2', '', 'half-up', '3.353,85'],
        ['DEM', 'FRF', '1000', '2', '3', 'half-up', '3.353,86'],
        ['BGN', 'EUR', '1000', '2', '', 'recipient', '511,30'],
        ['EUR', 'DEM', '500', '2', '', 'half-up', '977,92'],
    ];
    for (const [from, to, amount, decimals, euro, rounding, expected] of cases) {
        await page.evaluate((choices) => {
            for (const [id, choice] of Object.entries(choices)) {
                const list = document.getElementById(id);
                list.value = choice;
                list.dispatchEvent(new Event('change'));
            }
        }, { from, to, decimals, euro, rounding });
        await typeAmount(amount);
        assert.equal(await value('result'), expected, JSON.stringify({ from, to, amount, decimals, euro, rounding }));
    }
    assert.deepEqual(problems, []);
});

test('the language follows the browser, switches with the keyboard and is remembered', async () => {
    await open(['hr-HR', 'hr']);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'hr');
    assert.equal(await page.$eval('label[for=amount]', element => element.textContent), 'Iznos');
    await typeAmount('abc');
    assert.equal(await text('problem'), "'abc' nije valjana vrijednost s pomičnim zarezom");

    await typeAmount('1.234,5');
    await pick('language', 'Eng');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await value('amount'), '1,234.5'); // the same amount, as English writes it
    assert.equal(await value('result'), '631.19');
    await page.keyboard.press('ArrowDown'); // Hrvatski
    await page.keyboard.press('ArrowDown'); // Български
    assert.equal(await value('amount'), '1 234,5');
    assert.equal(await value('result'), '631,19');
    assert.match(await page.$eval('#from', list => list.selectedOptions[0].text), /Германска марка/);
    await page.reload();
    await ready();
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'bg');
    assert.deepEqual(problems, []);
});

// Where the page's downloads land, and the one that appears next.
async function downloaded(click) {
    const folder = mkdtempSync(join(work, 'download-'));
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    await click();
    for (let waited = 0; waited < 10000; waited += 50) {
        const files = readdirSync(folder).filter(name => !name.endsWith('.crdownload'));
        if (files.length)
            return { name: files[0], bytes: readFileSync(join(folder, files[0])) };
        await new Promise(resolve => setTimeout(resolve, 50));
    }
    throw new Error('nothing was downloaded');
}

test('a CSV file converts in a new column, every other byte as it was', async () => {
    await page.evaluate(() => {
        const set = (id, choice) => {
            const element = document.getElementById(id);
            element.value = choice;
        };
        set('column', 'Betrag');
        set('thousands', '.');
        document.getElementById('header').checked = true;
        document.getElementById('add-column').checked = true;
    });
    const input = await page.$('#file');
    await input.uploadFile(join(here, 'buchungen.csv'));
    await page.waitForFunction(() => !document.getElementById('download').hidden
        && document.getElementById('download').href.startsWith('blob:'));
    assert.equal(await text('summary'), 'Nicht umgerechnet: 1');
    assert.deepEqual(await page.$$eval('#failures li', items => items.map(item => item.textContent)),
                     ["Zeile 3: 'abc' ist kein gültiger Gleitkommawert"]);
    assert.match(await text('preview'), /^Datum;Betrag;Betrag EUR;Text\r\n2001-12-31;1\.234,56;631,22;/);
    const { name, bytes } = await downloaded(() => page.click('#download'));
    assert.equal(name, 'buchungen-EUR.csv');
    assert.deepEqual(bytes, readFileSync(join(here, 'buchungen.expected.csv')));
    if (native) {
        const program = spawnSync(native, ['-f', 'DEM', '-t', 'EUR', '-k', '-q', '-c', 'Betrag', '--header',
                                           '--thousands', '.', '--add-column', '--format', 'plain', '-i',
                                           join(here, 'buchungen.csv')]);
        assert.equal(program.status, 1); // one amount was not converted
        assert.deepEqual(bytes, program.stdout);
    }
    assert.deepEqual(problems, []);
});

test('pasted amounts convert line by line', async () => {
    await page.focus('#pasted');
    await page.keyboard.type('100\nabc\n1955,83\n');
    await page.click('#convert-pasted');
    await page.waitForFunction(() => document.getElementById('preview').textContent !== '');
    assert.equal(await text('preview'), '51,13\n\n1000,00\n');
    assert.equal(await text('summary'), 'Nicht umgerechnet: 1');
    // Nothing pasted is nothing to convert, and no failure.
    await page.$eval('#pasted', area => { area.value = ''; });
    await page.click('#convert-pasted');
    await page.waitForFunction(() => document.getElementById('summary').textContent === 'Alle Beträge sind umgerechnet.');
    assert.equal(await text('preview'), '');
    assert.deepEqual(problems, []);
});

test('where no worker starts, the page converts by itself', async () => {
    await open(undefined, () => { delete window.Worker; });
    await page.focus('#pasted');
    await page.keyboard.type('100\n');
    await page.click('#convert-pasted');
    await page.waitForFunction(() => document.getElementById('preview').textContent !== '');
    assert.equal(await text('preview'), '51,13\n');
    assert.deepEqual(problems, []);
});

test('a million records convert in the worker, the progress bar moving and the page answering', async () => {
    const lines = Array.from({ length: 1e6 }, (_, i) => `${i % 1000},${String(i % 97).padStart(2, '0')}`);
    const file = join(work, 'million.txt');
    writeFileSync(file, lines.join('\n') + '\n');
    await page.evaluate(() => {
        window.progressSeen = [];
        const bar = document.getElementById('progress');
        const watch = () => {
            window.progressSeen.push(bar.value);
            if (bar.value < 1)
                requestAnimationFrame(watch);
        };
        requestAnimationFrame(watch);
    });
    await (await page.$('#file')).uploadFile(file);
    await page.waitForFunction(() => document.getElementById('summary').textContent !== '', { timeout: 120000 });
    const seen = await page.evaluate(() => window.progressSeen);
    const between = seen.filter(fraction => fraction > 0 && fraction < 1);
    assert.ok(between.length >= 3, `the bar moved through ${JSON.stringify([...new Set(seen)])}`);
    assert.ok(seen.length >= 10, `${seen.length} frames were drawn while converting`);
    assert.equal(await text('summary'), 'Alle Beträge sind umgerechnet.');
    assert.equal(await text('preview'), lines.slice(0, 20).map(plainEuros).join('\n'));
    assert.deepEqual(problems, []);
});

// An amount of DEM ("12,34") in euros as the plain format writes it, rounded half up by hand.
function plainEuros(amount) {
    const [units, cents] = amount.split(',').map(Number);
    const hundredths = BigInt(units * 100 + cents) * 100000n;
    const quotient = hundredths / 195583n;
    const rest = hundredths % 195583n;
    const rounded = rest * 2n >= 195583n ? quotient + 1n : quotient;
    return `${rounded / 100n},${String(rounded % 100n).padStart(2, '0')}`;
}

test('the table prints alone', async () => {
    assert.equal(await page.$$eval('#forward tr', rows => rows.length), 14);
    const rows = await page.$$eval('#forward tr', all => all.map(row => [...row.cells].map(cell => cell.textContent)));
    assert.deepEqual(rows[7], ['100,00', '51,13']);
    assert.deepEqual(rows.at(-1), ['10.000,00', '5.112,92']);
    await page.emulateMediaType('print');
    const shown = await page.evaluate(() => ['convert', 'many', 'table', 'print']
        .map(id => getComputedStyle(document.getElementById(id)).display !== 'none'));
    assert.deepEqual(shown, [false, false, true, false]);
    assert.deepEqual(problems, []);
});

test('no accessibility violation, no sideways scrolling at 360 px', async () => {
    for (const width of [1280, 360]) {
        await page.setViewport({ width, height: 900 });
        for (const language of ['de', 'en', 'hr', 'bg']) {
            await page.select('#language', language);
            await typeAmount('abc'); // the alert too
            await page.evaluate(axeSource);
            const { violations } = await page.evaluate(() => axe.run(document));
            assert.deepEqual(violations.map(violation => `${violation.id}: ${violation.nodes.map(node => node.target)}`), [],
                             `${language} at ${width} px`);
            assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
                      `${language} scrolls sideways at ${width} px`);
        }
    }
    assert.deepEqual(problems, []);
});

test('every control is reached with the keyboard, its focus visible', async () => {
    const reached = [];
    await page.focus('#language');
    for (let i = 0; i < 40; ++i) {
        const focused = await page.evaluate(() => {
            const element = document.activeElement;
            return element === document.body ? null : { id: element.id, outline: getComputedStyle(element).outlineStyle };
        });
        if (focused)
            reached.push(focused);
        await page.keyboard.press('Tab');
    }
    reached.shift(); // focused by the test, not by the keyboard
    const ids = reached.map(entry => entry.id);
    for (const id of ['language', 'amount', 'from', 'swap', 'to', 'decimals', 'euro', 'rounding', 'pasted', 'file',
                      'column', 'header', 'in-place', 'thousands', 'print'])
        assert.ok(ids.includes(id), `${id} is not reached by Tab: ${ids}`);
    assert.ok(reached.every(entry => entry.outline !== 'none'), JSON.stringify(reached.filter(e => e.outline === 'none')));
});

test('screenshots at desktop width and at 360 px', { skip: !process.env.MONVERA_SCREENSHOTS }, async () => {
    const folder = process.env.MONVERA_SCREENSHOTS;
    await typeAmount('1.234,56');
    for (const [width, height, name] of [[1024, 760, 'page.png'], [360, 740, 'page-360.png']]) {
        await page.setViewport({ width, height });
        await page.screenshot({ path: join(folder, name) });
    }
});
