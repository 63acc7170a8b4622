// The page's core, compiled for size and exact alone, against the native program: 10^5 random
// amounts over all pairs and options, the same bytes; and the few texts the page shows.
//   MONVERA_PAGE_CORE the page's core (build-web/web/monvera_page_core.wasm)
//   MONVERA_NATIVE    the native monvera
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { createMonvera, MonveraError } from '../../js/api.mjs';
import { instantiateCoreAsync } from '../../js/core.mjs';
import { compareWithProgram } from '../../js/test/differential.mjs';

const module = new WebAssembly.Module(readFileSync(process.env.MONVERA_PAGE_CORE));
const monvera = createMonvera(await instantiateCoreAsync(module));
const native = process.env.MONVERA_NATIVE;

test('the page core matches monvera -k byte for byte', { skip: !native && 'MONVERA_NATIVE is not set' }, () => {
    compareWithProgram(monvera.convertLines, monvera.currencies().map(currency => currency.code), native);
});

test('the page core converts exactly and nothing else', () => {
    assert.equal(monvera.convert('500', 'EUR', 'DEM'), '977,92');
    assert.throws(() => monvera.convert('500', 'EUR', 'DEM', { arithmetic: 'double' }),
                  error => error instanceof MonveraError && error.code === 'internal-error');
});
