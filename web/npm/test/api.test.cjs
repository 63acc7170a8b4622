// The package through require: the same module, ready at once.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const monvera = require('monvera');

test('require gives the same API, ready at once', () => {
    assert.equal(monvera.convert('100', 'DEM', 'EUR'), '51,13');
    assert.deepEqual(monvera.convertLines('100\n', 'DEM', 'EUR'), { output: '51,13\n', errors: [] });
    assert.throws(() => monvera.convert('x', 'DEM', 'EUR'), monvera.MonveraError);
    assert.equal(monvera.currencies().length, 22);
});
