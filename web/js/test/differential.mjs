// Random amounts over all pairs and options through a convertLines and through the native
// program with -k: the same bytes. Shared by the package's test and the page core's.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

// A small deterministic generator, so that a failure can be run again.
function generator(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state * 1664525 + 1013904223) >>> 0;
        return state / 2 ** 32;
    };
}

/** Compares 200 runs of 500 amounts each; `codes` are the currencies to pick from. */
export function compareWithProgram(convertLines, codes, native) {
    const random = generator(20261217);
    const pick = list => list[Math.floor(random() * list.length)];
    let compared = 0;
    for (let combination = 0; combination < 200; ++combination) {
        const options = {
            decimals: pick([0, 1, 2, 3, 4, 5, 6, 'unit']),
            rounding: pick(['half-up', 'recipient']),
            format: pick(['amount', 'plain', 'full']),
        };
        if (random() < 0.3)
            options.euroDecimals = 3 + Math.floor(random() * 16);
        const [from, to] = [pick(codes), pick(codes)];
        const lines = [];
        for (let i = 0; i < 500; ++i) {
            const digits = String(Math.floor(random() * 1e15)).slice(0, 1 + Math.floor(random() * 15));
            const scale = Math.floor(random() * Math.min(digits.length, 7));
            const amount = scale ? `${digits.slice(0, -scale) || '0'},${digits.slice(-scale)}` : digits;
            lines.push(random() < 0.2 ? `-${amount}` : random() < 0.01 ? 'kein Betrag' : amount);
        }
        const text = lines.join('\n') + '\n';
        const args = ['-f', from, '-t', to, '-k', '-q', '--decimals', String(options.decimals), '--rounding',
                      options.rounding, '--format', options.format];
        if (options.euroDecimals !== undefined)
            args.push('--euro-decimals', String(options.euroDecimals));
        let expected;
        try {
            expected = execFileSync(native, args, { input: text, encoding: 'utf8', stdio: ['pipe', 'pipe', 'ignore'] });
        } catch (failure) {
            expected = failure.stdout; // exit code 1: some amount was not converted
        }
        assert.equal(convertLines(text, from, to, options).output, expected, JSON.stringify({ from, to, options }));
        compared += lines.length;
    }
    assert.equal(compared, 100000);
}
