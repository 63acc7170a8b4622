#!/usr/bin/env node
// The npm package's convertLines on 10^6 amounts (DEM → FRF, plain format), as ratios measured
// in the same run: against the native monvera on the same input, and against the same exact
// conversion written with decimal.js (a benchmark-only dependency, installed into a temporary
// folder). Medians of five interleaved repetitions; the three outputs are checked to agree.
//
//     node bench/npm_bench.mjs [BUILD_DIR] [BUILD_WEB_DIR]     (defaults build/ and build-web/)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { performance } from 'node:perf_hooks';

const [build = 'build', buildWeb = 'build-web'] = process.argv.slice(2);
const native = resolve(build, 'cli', 'monvera');
const { convertLines } = await import(resolve(buildWeb, 'npm', 'package', 'index.mjs'));

const work = mkdtempSync(join(tmpdir(), 'monvera-npm-bench-'));
try {
    execFileSync('npm', ['install', '--silent', '--no-audit', '--no-fund', '--prefix', work, 'decimal.js@10']);
    const Decimal = createRequire(join(work, 'package.json'))('decimal.js');
    Decimal.set({ precision: 60, rounding: Decimal.ROUND_HALF_UP });

    let state = 1;
    const random = () => (state = (state * 1664525 + 1013904223) >>> 0) / 2 ** 32;
    const amounts = Array.from({ length: 1e6 }, () => (random() * 2e6 - 1e6).toFixed(2).replace('.', ','));
    const text = amounts.join('\n') + '\n';
    const input = join(work, 'amounts.txt');
    writeFileSync(input, text);

    // Regulation 1103/97 by hand: amount / 1.95583 × 6.55957, rounded half away from zero.
    const dem = new Decimal('1.95583');
    const frf = new Decimal('6.55957');
    const withDecimalJs = () => amounts.map(amount => {
        const result = new Decimal(amount.replace(',', '.')).div(dem).times(frf).toDecimalPlaces(2);
        return (result.isZero() ? '0.00' : result.toFixed(2)).replace('.', ',');
    }).join('\n') + '\n';
    const withPackage = () => convertLines(text, 'DEM', 'FRF', { format: 'plain' }).output;
    const withNative = () => execFileSync(native, ['-f', 'DEM', '-t', 'FRF', '--format', 'plain', '-q', '-i', input],
                                          { maxBuffer: 1 << 28, encoding: 'utf8' });

    const runs = { native: withNative, package: withPackage, 'decimal.js': withDecimalJs };
    const outputs = {};
    const times = Object.fromEntries(Object.keys(runs).map(name => [name, []]));
    for (let repeat = 0; repeat < 5; ++repeat)
        for (const [name, run] of Object.entries(runs)) {
            const started = performance.now();
            outputs[name] = run();
            times[name].push(performance.now() - started);
        }
    if (outputs.package !== outputs.native || outputs['decimal.js'] !== outputs.native)
        throw new Error('the outputs differ');
    const median = values => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
    const [n, p, d] = ['native', 'package', 'decimal.js'].map(name => median(times[name]));
    console.log(`10^6 amounts DEM → FRF, the same output from all three`);
    console.log(`  native monvera      ${n.toFixed(0)} ms`);
    console.log(`  convertLines        ${p.toFixed(0)} ms: ${(p / n).toFixed(2)}× the native program`);
    console.log(`  decimal.js by hand  ${d.toFixed(0)} ms: convertLines is ${(d / p).toFixed(1)}× faster`);
} finally {
    rmSync(work, { recursive: true, force: true });
}
