#!/usr/bin/env node
// The page in headless chromium: a keystroke to the shown result, through the page's own timing
// (the 'monvera-keystroke' measures its input handler leaves), beside a handler that only copies
// the amount into the result field, measured alike in the same page; 10^6 records from a file
// through the worker; and the page's size.
// Uses the puppeteer-core that the page's tests install beside the page.
//
//     node bench/page_bench.mjs [BUILD_WEB_DIR]     (build-web/ by default)
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const buildWeb = resolve(process.argv[2] ?? 'build-web');
const pagePath = join(buildWeb, 'web', 'monvera.html');
const tools = join(buildWeb, 'web', 'page-test-tools', 'package.json');
if (!existsSync(tools))
    throw new Error(`run the page's tests once first (web/page/test/run.sh): ${tools} is missing`);
const puppeteer = createRequire(tools)('puppeteer-core');

const bytes = readFileSync(pagePath);
const gnuGzip = execFileSync('gzip', ['-9c', pagePath]).length;

const browser = await puppeteer.launch({
    executablePath: ['/usr/lib/chromium/chromium', '/usr/bin/chromium'].find(existsSync),
    headless: true, args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--lang=de-DE'],
});
try {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(pagePath).href);
    await page.waitForFunction(() => document.querySelector('#table td'));
    await page.select('#language', 'de'); // remembered over the reloads below
    const median = values => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
    // Typed key by key: 1.234.567,89 and back to empty, 20 times over.
    const typeMany = async () => {
        await page.focus('#amount');
        for (let round = 0; round < 20; ++round) {
            await page.$eval('#amount', field => { field.value = ''; });
            await page.keyboard.type('1.234.567,89');
        }
    };
    const durations = () => page.evaluate(() => {
        const entries = performance.getEntriesByName('monvera-keystroke').map(entry => entry.duration);
        performance.clearMeasures('monvera-keystroke');
        return entries;
    });
    await typeMany();
    const converting = await durations();
    // The baseline: the same keystrokes into a handler that converts nothing.
    await page.evaluate(() => {
        const amount = document.getElementById('amount');
        const result = document.getElementById('result');
        amount.oninput = () => {
            const started = performance.now();
            result.value = amount.value;
            performance.measure('monvera-keystroke', { start: started });
        };
    });
    await typeMany();
    const copying = await durations();
    const mean = values => values.reduce((sum, value) => sum + value, 0) / values.length;
    const [convert, copy] = [median(converting), median(copying)];

    // 10^6 records chosen as a file, converted in the page's worker, to the shown outcome.
    const records = join(tmpdir(), `monvera-page-bench-${process.pid}.txt`);
    writeFileSync(records, Array.from({ length: 1e6 }, (_, i) => `${i % 100000},${String(i % 97).padStart(2, '0')}\n`).join(''));
    const recordTimes = [];
    try {
        for (let repeat = 0; repeat < 3; ++repeat) {
            await page.reload();
            await page.waitForFunction(() => document.querySelector('#table td'));
            const input = await page.$('#file');
            const started = performance.now();
            await input.uploadFile(records);
            await page.waitForFunction(() => document.getElementById('summary').textContent !== '',
                                       { timeout: 120000, polling: 20 });
            recordTimes.push(performance.now() - started);
            const summary = await page.$eval('#summary', element => element.textContent);
            if (summary !== 'Alle Beträge sind umgerechnet.')
                throw new Error(`the records were not converted: ${summary}`);
        }
    } finally {
        rmSync(records, { force: true });
    }
    console.log(`the page, ${bytes.length} bytes: ${gzipSync(bytes, { level: 9 }).length} gzipped by zlib -9, `
                + `${gnuGzip} by GNU gzip -9`);
    // chromium gives a page its clock in steps of 100 µs: the mean of many steps sees between them.
    console.log(`a keystroke to the shown result, median of ${converting.length}: ${(convert * 1000).toFixed(0)} µs `
                + `(mean ${(mean(converting) * 1000).toFixed(0)} µs); a handler that copies the amount: `
                + `${(copy * 1000).toFixed(0)} µs (mean ${(mean(copying) * 1000).toFixed(0)} µs), `
                + `the conversion ${(mean(converting) / mean(copying)).toFixed(1)}× that`);
    console.log(`10^6 records from a file to the shown outcome, median of 3: ${median(recordTimes).toFixed(0)} ms`);
} finally {
    await browser.close();
}
