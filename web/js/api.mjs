// monvera's functions for JavaScript over one instance of the WebAssembly core: amounts
// between the euro and its former currencies, converted as the command-line program monvera
// converts them (the same core, the same texts). The npm package and the page both use them.

/** A bad amount, currency or option; `message` is the program's message for it. */
export class MonveraError extends Error {
    constructor(code, message) {
        super(message);
        this.name = 'MonveraError';
        this.code = code;
    }
}

// The options each function takes, with the command line's long option for each.
const AMOUNT_OPTIONS = {
    arithmetic: 'arithmetic', decimals: 'decimals', euroDecimals: 'euro-decimals', format: 'format',
    decimal: 'decimal', thousands: 'thousands', rounding: 'rounding',
};
const LINE_OPTIONS = { ...AMOUNT_OPTIONS, skip: 'skip' };
const CSV_OPTIONS = { ...LINE_OPTIONS, column: 'column', delimiter: 'delimiter', header: 'header', addColumn: 'add-column' };
// Read by the functions themselves, not passed to the core.
const HOST_OPTIONS = new Set(['language', 'rates']);

const typeName = value => (value === null ? 'null' : typeof value);

function requireText(value, name) {
    if (typeof value !== 'string')
        throw new TypeError(`${name} must be a string, not ${typeName(value)}`);
}

function requireOptions(options) {
    if (options === undefined)
        return {};
    if (typeof options !== 'object' || options === null || Array.isArray(options))
        throw new TypeError('options must be an object');
    return options;
}

// One option as the command line's arguments: the value an argument of its own, which the
// option takes whatever it holds; a flag's false leaves it out. Only --add-column's value is
// optional, so attached.
function optionArguments(long, value) {
    if (value === undefined || value === false)
        return [];
    if (value === true)
        return [`--${long}`];
    if (Array.isArray(value))
        return value.flatMap(item => optionArguments(long, item));
    if (typeof value !== 'string' && typeof value !== 'number')
        throw new TypeError(`option ${long} must be a string or a number`);
    return long === 'add-column' ? [`--${long}=${value}`] : [`--${long}`, String(value)];
}

function rateArguments(rates) {
    if (typeof rates !== 'object' || rates === null)
        throw new TypeError('rates must be an object of rate texts, { DEM: \'1,95583\' }');
    return Object.entries(rates).flatMap(([code, rate]) => ['--rate', `${code}=${rate}`]);
}

// An option name the function does not take is refused, so that none of the command line's
// others (--output, --input …) reaches the core.
function unknownOption(core, name) {
    return new MonveraError('invalid-option', core.translate('unbekannte Option %s').replace('%s', `'${name}'`));
}

function commandLine(core, from, to, options, known) {
    requireText(from, 'from');
    requireText(to, 'to');
    const words = ['--from', from, '--to', to];
    for (const [name, value] of Object.entries(options)) {
        if (name === 'rates')
            words.push(...rateArguments(value));
        else if (Object.hasOwn(known, name))
            words.push(...optionArguments(known[name], value));
        else if (!HOST_OPTIONS.has(name))
            throw unknownOption(core, name);
    }
    return words;
}

// The messages' language: German, the program's own, unless the options name another.
function languageOf(options) {
    const language = options.language ?? 'de';
    requireText(language, 'language');
    return language;
}

function checked(outcome) {
    if (outcome.code !== '')
        throw new MonveraError(outcome.code, outcome.message);
    return outcome;
}

// A number is taken by its own shortest decimal text, with the separator the options read.
function amountText(amount, options) {
    if (typeof amount === 'string')
        return amount;
    if (typeof amount !== 'number')
        throw new TypeError(`amount must be a string or a number, not ${typeName(amount)}`);
    const separator = typeof options.decimal === 'string' ? options.decimal : ',';
    return String(amount).replace('.', separator);
}

function concatenated(chunks) {
    const all = new Uint8Array(chunks.reduce((total, chunk) => total + chunk.length, 0));
    let at = 0;
    for (const chunk of chunks) {
        all.set(chunk, at);
        at += chunk.length;
    }
    return all;
}

const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });

/** The functions over `core` (instantiateCore). */
export function createMonvera(core) {
    function prepared(options) {
        const given = requireOptions(options);
        core.useLanguage(languageOf(given));
        return given;
    }

    /** The text monvera prints for `amount` converted from `from` to `to` with these options. */
    function convert(amount, from, to, options) {
        const given = prepared(options);
        const text = amountText(amount, given);
        return checked(core.convert(text, commandLine(core, from, to, given, AMOUNT_OPTIONS))).text;
    }

    // The records of `data` (bytes) as `monvera -k` converts them, as pieces of bytes.
    function convertRecordBytes(data, from, to, options, progress) {
        const given = prepared(options);
        const csv = given.column !== undefined;
        const words = commandLine(core, from, to, given, csv ? CSV_OPTIONS : LINE_OPTIONS);
        const { chunks, errors } = checked(core.convertRecords(data, words, progress));
        return { chunks, errors };
    }

    function convertText(text, from, to, options) {
        requireText(text, 'text');
        const { chunks, errors } = convertRecordBytes(encoder.encode(text), from, to, options);
        return { output: decoder.decode(concatenated(chunks)), errors };
    }

    /** One amount a line, as `monvera -k` converts the lines of its input. */
    function convertLines(text, from, to, options) {
        if (prepared(options).column !== undefined)
            throw unknownOption(core, 'column');
        return convertText(text, from, to, options);
    }

    /** A CSV column (`column`: a number from 1, or a header's name), as `monvera -k -c` converts it. */
    function convertCsv(text, from, to, options) {
        if (requireOptions(options).column === undefined)
            throw new TypeError('convertCsv needs options.column, the column to convert');
        return convertText(text, from, to, options);
    }

    /** The currencies with their names, rates (units per euro) and years, as `monvera --list`. */
    function currencies(options) {
        prepared(options);
        return core.currencies().map(([code, name, rate, year]) => ({ code, name, rate, year: Number(year) }));
    }

    return { convert, convertLines, convertCsv, currencies, version: core.version(), convertRecordBytes };
}
