// The package as an ES module: results, options, records, errors and types of arguments.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { convert, convertLines, convertCsv, currencies, version, MonveraError } from 'monvera';

test('amounts convert as the program prints them', () => {
    const cases = [
        [['100', 'DEM', 'EUR'], '51,13'],
        [[100, 'DEM', 'EUR'], '51,13'],
        [[1234.56, 'DEM', 'EUR'], '631,22'],
        [['1234.56', 'DEM', 'EUR', { decimal: '.', format: 'plain' }], '631.22'],
        [['1.234,56', 'DEM', 'EUR', { thousands: '.' }], '631,22'],
        [['1000', 'DEM', 'FRF'], '3.353,85'],
        [['1000', 'DEM', 'FRF', { euroDecimals: 3 }], '3.353,86'],
        [['1000', 'BGN', 'EUR', { rounding: 'recipient' }], '511,30'],
        [['100', 'DEM', 'ITL', { decimals: 'unit' }], '99.000'],
        [['100', 'DEM', 'EUR', { decimals: 4, format: 'full' }], '51,1291881196218'],
        [['500', 'EUR', 'DEM'], '977,92'],
        [['500', 'EUR', 'DEM', { arithmetic: 'double' }], '977,91'],
        [['100', 'DEM', 'EUR', { rates: { DEM: '2' } }], '50,00'],
        [['', 'DEM', 'EUR'], ''],
    ];
    for (const [args, expected] of cases)
        assert.equal(convert(...args), expected, JSON.stringify(args));
});

test('bad amounts, currencies and options throw a MonveraError with the program\'s message', () => {
    const cases = [
        [['abc', 'DEM', 'EUR'], 'invalid-amount', "'abc' ist kein gültiger Gleitkommawert"],
        [['1e19', 'DEM', 'EUR'], 'out-of-range',
         "'1e19' liegt außerhalb der exakten Rechnung (höchstens 18 gültige Ziffern, Beträge unter 1E19, keine Stelle unter 1E-36)"],
        [['1', 'XYZ', 'EUR'], 'unknown-currency', "unbekannte Währung 'XYZ'"],
        [['1', '--list', 'EUR'], 'unknown-currency', "unbekannte Währung '--list'"],
        [['1', 'DEM', 'EUR', { decimal: '' }], 'invalid-option',
         "--decimal: '' taugt nicht als Trennzeichen (ein Zeichen, keine Ziffer, kein Vorzeichen, kein E)"],
        [['1', 'DEM', 'EUR', { decimals: 7 }], 'invalid-option', "--decimals: '7' ist keine Zahl von 0 bis 6"],
        [['1', 'DEM', 'EUR', { rounding: 'up' }], 'invalid-option',
         "--rounding: 'up' ist unbekannt (möglich: half-up, recipient)"],
        [['1', 'DEM', 'EUR', { output: '/tmp/x' }], 'invalid-option', "unbekannte Option 'output'"],
    ];
    for (const [args, code, message] of cases)
        assert.throws(() => convert(...args), error => {
            assert.ok(error instanceof MonveraError);
            assert.equal(error.name, 'MonveraError');
            assert.equal(error.code, code);
            assert.equal(error.message, message);
            return true;
        }, JSON.stringify(args));
});

test('messages and names come in the language asked for, German otherwise', () => {
    const cases = [
        [undefined, "'abc' ist kein gültiger Gleitkommawert", 'Belgischer Franc (BEF)'],
        ['en', "'abc' is not a valid floating point value", 'Belgian franc (BEF)'],
        ['hr-HR', "'abc' nije valjana vrijednost s pomičnim zarezom", 'Belgijski franak (BEF)'],
        ['bg', "'abc' не е валидна стойност с плаваща запетая", 'Белгийски франк (BEF)'],
        ['fr', "'abc' ist kein gültiger Gleitkommawert", 'Belgischer Franc (BEF)'],
    ];
    for (const [language, message, name] of cases) {
        assert.throws(() => convert('abc', 'DEM', 'EUR', { language }), { message }, language);
        assert.equal(currencies({ language })[2].name, name, language);
    }
    assert.deepEqual(convertLines('x\n', 'DEM', 'EUR', { language: 'en' }).errors,
                     [{ record: 1, message: "'x' is not a valid floating point value" }]);
    assert.equal(convert('1000', 'DEM', 'FRF', { language: 'en' }), '3.353,85'); // amounts never change with it
    assert.throws(() => convert('1', 'DEM', 'EUR', { language: 'en', output: '/tmp/x' }),
                  { name: 'MonveraError', code: 'invalid-option', message: "unknown option 'output'" });
    assert.throws(() => convertLines('1\n', 'DEM', 'EUR', { language: 'bg', column: 1 }),
                  { code: 'invalid-option', message: "непозната опция 'column'" });
});

test('wrong argument types throw a TypeError', () => {
    for (const args of [[null, 'DEM', 'EUR'], [{}, 'DEM', 'EUR'], ['1', 1, 'EUR'], ['1', 'DEM', 'EUR', 'x']])
        assert.throws(() => convert(...args), TypeError);
    assert.throws(() => convertLines(1, 'DEM', 'EUR'), TypeError);
    assert.throws(() => convert('1', 'DEM', 'EUR', { language: 1 }), TypeError);
    assert.throws(() => convertCsv('Betrag\n1\n', 'DEM', 'EUR', { header: true }), TypeError);
});

test('lines convert as monvera -k converts them, errors with their records', () => {
    const { output, errors } = convertLines('\uFEFF100\r\nabc\r\n\r\n1955,83\r\n', 'DEM', 'EUR');
    assert.equal(output, '\uFEFF51,13\r\n\r\n\r\n1.000,00\r\n');
    assert.deepEqual(errors, [{ record: 2, message: "'abc' ist kein gültiger Gleitkommawert" }]);
});

test('a CSV column converts in place or as a new column, every other byte kept', () => {
    const text = 'Betrag;"Text; mit ""Zitat"""\r\n100;"a\nb"\r\nxyz;c\r\n';
    const inPlace = convertCsv(text, 'DEM', 'EUR', { column: 'Betrag', header: true });
    assert.equal(inPlace.output, 'Betrag;"Text; mit ""Zitat"""\r\n51,13;"a\nb"\r\n;c\r\n');
    assert.deepEqual(inPlace.errors, [{ record: 4, message: "'xyz' ist kein gültiger Gleitkommawert" }]);
    const added = convertCsv('Betrag\n100\n', 'DEM', 'EUR', { column: 1, header: true, addColumn: true });
    assert.equal(added.output, 'Betrag;Betrag EUR\n100;51,13\n');
});

test('the currencies and the version', () => {
    const list = currencies();
    assert.equal(list.length, 22);
    assert.deepEqual(list[1], { code: 'DEM', name: 'Deutsche Mark (DEM)', rate: '1,95583', year: 1999 });
    assert.equal(list.at(-1).code, 'BGN');
    assert.match(version, /^\d+\.\d+\.\d+/);
});
