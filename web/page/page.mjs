// The converter page: one amount as you type, many amounts from a column or a CSV file (in a
// worker, the same script started once more), and a table to print, all through the page's
// core. It runs from file:// as from any server and makes no request.
import { decodeBase64, instantiateCore, instantiateCoreAsync } from '../js/core.mjs';
import { createMonvera, MonveraError } from '../js/api.mjs';
import { LANGUAGES, NUMBER_SYNTAX, TEXTS, WINDOW_LIST_TEXTS } from './texts.mjs';

const STORED_LANGUAGE = 'monvera-language';
const TABLE_AMOUNTS = [1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000];
const PREVIEW_LINES = 20;
const LISTED_FAILURES = 100;

const $ = id => document.getElementById(id);

/** Starts the page, or, inside the page's worker, the conversion of records. */
export function start(compressedCore) {
    if (typeof document === 'undefined') {
        serveRecords();
        return;
    }
    const script = document.currentScript.textContent; // the worker's script: this one again
    compiledCore(compressedCore)
        .then(async module => {
            const monvera = createMonvera(await instantiateCoreAsync(module));
            return new Page(monvera, recordsWorker(module, script, monvera.convertRecordBytes));
        })
        .catch(error => {
            $('problem').textContent = String(error);
        });
}

async function compiledCore(compressedCore) {
    const stream = new Blob([decodeBase64(compressedCore)]).stream().pipeThrough(new DecompressionStream('gzip'));
    return WebAssembly.compile(await new Response(stream).arrayBuffer());
}

// The worker's side: the core from the module the page sends, then one conversion a message,
// its progress reported as it reads.
function serveRecords() {
    let monvera = null;
    self.onmessage = ({ data }) => {
        if (data.module) {
            monvera = createMonvera(instantiateCore(data.module));
            return;
        }
        const { id, bytes, from, to, options } = data;
        try {
            let reported = 0;
            const { chunks, errors } = monvera.convertRecordBytes(bytes, from, to, options, (done, total) => {
                if (total > 0 && done - reported >= total / 50) {
                    reported = done;
                    self.postMessage({ id, progress: done / total });
                }
            });
            self.postMessage({ id, chunks, errors }, chunks.map(chunk => chunk.buffer));
        } catch (error) {
            self.postMessage({ id, error: { code: error.code, message: error.message } });
        }
    };
}

// The page's side: conversions sent to the worker, each answered once, with progress before.
// Where no worker starts, or it fails, the page converts by itself (`inPage`).
function recordsWorker(module, script, inPage) {
    const waiting = new Map();
    let worker = null;
    let lastId = 0;
    const withoutWorker = () => {
        worker = null;
        for (const [id, request] of waiting) {
            waiting.delete(id);
            try {
                request.resolve(inPage(...request.work));
            } catch (error) {
                request.reject(error);
            }
        }
    };
    try {
        worker = new Worker(URL.createObjectURL(new Blob([script], { type: 'text/javascript' })));
        worker.postMessage({ module });
        worker.onerror = withoutWorker;
    } catch {
        worker = null;
    }
    if (worker)
        worker.onmessage = ({ data }) => {
            const request = waiting.get(data.id);
            if (!request)
                return;
            if ('progress' in data) {
                request.progress(data.progress);
                return;
            }
            waiting.delete(data.id);
            if (data.error)
                request.reject(new MonveraError(data.error.code, data.error.message));
            else
                request.resolve(data);
        };
    return (bytes, from, to, options, progress) => new Promise((resolve, reject) => {
        if (!worker) {
            resolve(inPage(bytes, from, to, options));
            return;
        }
        const id = ++lastId;
        waiting.set(id, { resolve, reject, progress, work: [bytes, from, to, options] });
        worker.postMessage({ id, bytes, from, to, options }); // a copy: the bytes stay for the page
    });
}

function chosenLanguage() {
    let stored = null;
    try {
        stored = localStorage.getItem(STORED_LANGUAGE);
    } catch {
        // storage refused (a file:// page in some browsers): the browser's languages decide
    }
    const wanted = [stored, ...(navigator.languages ?? [navigator.language])];
    return wanted.map(tag => tag?.slice(0, 2).toLowerCase()).find(tag => LANGUAGES.includes(tag)) ?? 'de';
}

// The list's entries anew, the chosen one kept where it is still there.
function fill(select, entries, first = entries[0][0]) {
    const kept = select.value;
    select.replaceChildren(...entries.map(([value, text]) => new Option(text, value)));
    select.value = entries.some(([value]) => value === kept) ? kept : first;
}

function element(tag, text, attributes = {}) {
    return Object.assign(document.createElement(tag), { textContent: text }, attributes);
}

// The amount's separators written as another language writes them, so that its value stays.
function rewritten(text, from, to) {
    return Array.from(text, c => (c === from.decimal ? to.decimal : c === from.thousands ? to.thousands : c)).join('');
}

class Page {
    constructor(monvera, convertInWorker) {
        this.monvera = monvera;
        this.convertInWorker = convertInWorker;
        this.language = null;
        this.download = null;
        this.conversion = 0;
        fill($('language'), LANGUAGES.map(language => [language, TEXTS[language].languageName]));
        this.wire();
        this.useLanguage(chosenLanguage());
    }

    wire() {
        $('language').onchange = () => {
            this.useLanguage($('language').value);
            try {
                localStorage.setItem(STORED_LANGUAGE, this.language);
            } catch {
                // not remembered, but switched
            }
        };
        $('amount').oninput = () => this.convertAmount();
        for (const id of ['from', 'to', 'decimals', 'euro', 'rounding'])
            $(id).onchange = () => this.refresh();
        $('swap').onclick = () => {
            [$('from').value, $('to').value] = [$('to').value, $('from').value];
            this.refresh();
        };
        $('copy').onclick = () => navigator.clipboard.writeText($('line').value)
            .then(() => { $('copied').textContent = this.texts.copied; }, () => {});
        $('convert-pasted').onclick = () =>
            this.convertMany(new TextEncoder().encode($('pasted').value), `monvera-${$('to').value}.txt`, false);
        $('file').onchange = () => this.convertFile($('file').files[0]);
        $('many').ondragover = event => event.preventDefault();
        $('many').ondrop = event => {
            event.preventDefault();
            this.convertFile(event.dataTransfer.files[0]);
        };
        $('print').onclick = () => window.print();
    }

    get texts() {
        return TEXTS[this.language];
    }

    useLanguage(language) {
        const before = this.language && NUMBER_SYNTAX[this.language];
        this.language = language;
        this.syntax = NUMBER_SYNTAX[language];
        const texts = this.texts;
        document.documentElement.lang = language;
        document.title = texts.title;
        $('language').value = language;
        for (const element of document.querySelectorAll('[data-text]'))
            element.textContent = texts[element.dataset.text];
        $('footer').textContent = texts.footer.replace('%s', this.monvera.version);
        fill($('decimals'), [...[0, 1, 2, 3, 4, 5, 6].map(n => [String(n), String(n)]), ['unit', texts.unit]], '2');
        fill($('euro'), [['', texts.unrounded], ...Array.from({ length: 16 }, (_, i) => [String(i + 3), texts.places(i + 3)])]);
        this.fillCurrencies();
        if (before)
            $('amount').value = rewritten($('amount').value, before, this.syntax);
        $('decimal').value = this.syntax.decimal;
        $('copied').textContent = '';
        this.refresh();
    }

    // The window's lists (German) or the catalogue's names, then the later members.
    fillCurrencies() {
        const list = this.monvera.currencies({ language: this.language });
        const named = code => {
            const name = list.find(currency => currency.code === code).name;
            return [code, this.language === 'de' ? WINDOW_LIST_TEXTS[code] ?? name : name];
        };
        const windows = Object.keys(WINDOW_LIST_TEXTS);
        const later = list.map(currency => currency.code).filter(code => !windows.includes(code));
        const input = [...windows.filter(code => code !== 'EUR'), 'EUR'];
        const output = ['EUR', ...windows.filter(code => code !== 'EUR').reverse()];
        fill($('from'), [...input, ...later].map(named), 'DEM');
        fill($('to'), [...output, ...later].map(named), 'EUR');
    }

    refresh() {
        this.convertAmount();
        this.fillTables();
    }

    // The options of the page as the functions take them; an amount shown in its own currency
    // takes no euro step.
    options(extra = {}, euroStep = true) {
        const euroDecimals = euroStep && $('euro').value ? $('euro').value : undefined;
        return { language: this.language, decimal: this.syntax.decimal, thousands: this.syntax.thousands,
                 decimals: $('decimals').value, rounding: $('rounding').value, euroDecimals, ...extra };
    }

    // Bulgarian amounts are often written with a no-break space between the groups.
    typedAmount() {
        const text = $('amount').value;
        return this.syntax.thousands === ' ' ? text.replace(/[\u00a0\u202f]/g, ' ') : text;
    }

    convertAmount() {
        const started = performance.now();
        const [from, to, text] = [$('from').value, $('to').value, this.typedAmount()];
        const shown = { result: '', full: '', line: '', problem: '' };
        if (text.trim() !== '') {
            try {
                shown.result = this.monvera.convert(text, from, to, this.options());
                shown.full = this.monvera.convert(text, from, to, this.options({ format: 'full' }));
                const amount = this.monvera.convert(text, from, from, this.options({}, false));
                shown.line = `${amount} ${from} = ${shown.result} ${to}`;
            } catch (error) {
                if (!(error instanceof MonveraError))
                    throw error;
                shown.problem = error.message;
            }
        }
        $('result').value = shown.result;
        $('full').value = shown.full;
        $('line').value = shown.line;
        $('problem').textContent = shown.problem;
        if (shown.problem)
            $('amount').setAttribute('aria-invalid', 'true');
        else
            $('amount').removeAttribute('aria-invalid');
        $('copied').textContent = '';
        performance.measure('monvera-keystroke', { start: started });
    }

    fillTables() {
        const [from, to] = [$('from').value, $('to').value];
        const row = (tag, cells) => {
            const line = element('tr', '');
            line.append(...cells.map(cell => element(tag, cell, tag === 'th' ? { scope: 'col' } : {})));
            return line;
        };
        const rows = (source, target) => [
            element('caption', `${source} → ${target}`),
            row('th', [source, target]),
            ...TABLE_AMOUNTS.map(amount => row('td', [
                this.monvera.convert(String(amount), source, source, this.options({}, false)),
                this.monvera.convert(String(amount), source, target, this.options()),
            ])),
        ];
        $('forward').replaceChildren(...rows(from, to));
        $('backward').replaceChildren(...rows(to, from));
    }

    recordOptions(csv) {
        const extra = { decimal: $('decimal').value, thousands: $('thousands').value || undefined,
                        format: $('format').value };
        const skip = Number($('skip').value);
        if (skip > 0)
            extra.skip = skip;
        if (csv) {
            const column = $('column').value.trim();
            Object.assign(extra, {
                column: /^\d+$/.test(column) ? Number(column) : column,
                delimiter: $('delimiter').value,
                header: $('header').checked,
                addColumn: $('add-column').checked,
            });
        }
        return this.options(extra);
    }

    async convertFile(file) {
        if (!file)
            return;
        const dot = file.name.lastIndexOf('.');
        const [stem, extension] = dot > 0 ? [file.name.slice(0, dot), file.name.slice(dot)] : [file.name, ''];
        this.convertMany(new Uint8Array(await file.arrayBuffer()), `${stem}-${$('to').value}${extension}`, true);
    }

    async convertMany(bytes, name, csv) {
        const conversion = ++this.conversion;
        const [from, to, options] = [$('from').value, $('to').value, this.recordOptions(csv)];
        const progress = $('progress');
        progress.value = 0;
        let outcome;
        try {
            outcome = await this.convertInWorker(bytes, from, to, options, fraction => {
                if (conversion === this.conversion)
                    progress.value = fraction;
            });
        } catch (error) {
            if (conversion === this.conversion)
                this.showOutcome(null, [], error.message, name);
            return;
        }
        if (conversion === this.conversion) {
            progress.value = 1;
            this.showOutcome(new Blob(outcome.chunks), outcome.errors, '', name);
        }
    }

    // Shown at once, when the preview's bytes are read.
    async showOutcome(blob, failures, problem, name) {
        const head = blob ? new TextDecoder().decode(await blob.slice(0, 1 << 16).arrayBuffer()) : '';
        const texts = this.texts;
        $('outcome').hidden = false;
        $('preview').textContent = head.split('\n').slice(0, PREVIEW_LINES).join('\n');
        $('summary').textContent = problem || (failures.length ? texts.failed(failures.length) : texts.allConverted);
        const listed = failures.slice(0, LISTED_FAILURES).map(({ record, message }) => texts.failure(record, message));
        if (failures.length > LISTED_FAILURES)
            listed.push(texts.more(failures.length - LISTED_FAILURES));
        $('failures').replaceChildren(...listed.map(text => element('li', text)));
        if (this.download)
            URL.revokeObjectURL(this.download);
        this.download = blob && URL.createObjectURL(blob);
        const link = $('download');
        link.hidden = !blob;
        link.href = this.download ?? '#';
        link.download = name;
    }
}
