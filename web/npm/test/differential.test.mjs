// 10^5 random amounts over all pairs and options through convertLines and through the native
// program (MONVERA_NATIVE) with -k: the same bytes.
import { test } from 'node:test';
import { convertLines, currencies } from 'monvera';
import { compareWithProgram } from './differential.mjs';

const native = process.env.MONVERA_NATIVE;

test('convertLines matches monvera -k byte for byte', { skip: !native && 'MONVERA_NATIVE is not set' }, () => {
    compareWithProgram(convertLines, currencies().map(currency => currency.code), native);
});
