#!/usr/bin/env node
// Makes the page, one HTML file: the style and the script (bundled and minified by esbuild, the
// compressed core inside as base64) put into the template, and a content security policy that
// lets exactly those two run and nothing be fetched.
//
//   node assemble.mjs --esbuild ESBUILD --core CORE.wasm.gz --output monvera.html
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

const { values: given } = parseArgs({
    options: { esbuild: { type: 'string' }, core: { type: 'string' }, output: { type: 'string' } },
});
const pageFolder = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const output = resolve(given.output);

// Browsers of 2023 and later: DecompressionStream, WebAssembly's exceptions.
const targets = '--target=chrome110,firefox113,safari16.4';

const entry = join(dirname(output), 'page-entry.mjs');
writeFileSync(entry, `import core from ${JSON.stringify(resolve(given.core))};\n`
    + `import { start } from ${JSON.stringify(join(pageFolder, 'page.mjs'))};\nstart(core);\n`);
const esbuild = (...options) => execFileSync(given.esbuild, [...options, '--log-level=warning'], { encoding: 'utf8' });
const script = esbuild(entry, '--bundle', '--minify', '--format=iife', '--charset=utf8', '--loader:.gz=base64',
                       targets).trim();
const style = esbuild(join(pageFolder, 'page.css'), '--minify', targets).trim();
if (script.includes('</script'))
    throw new Error('the script would end its element early');

const hash = text => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const policy = [
    "default-src 'none'",
    `script-src ${hash(script)} 'wasm-unsafe-eval'`,
    `style-src ${hash(style)}`,
    'worker-src blob:',
    "base-uri 'none'",
    "form-action 'none'",
].join('; ');

// The template's line breaks between tags are for its readers only.
const template = readFileSync(join(pageFolder, 'monvera.html'), 'utf8').replace(/>\s*\n\s*</g, '><');
const page = template.replace('@POLICY@', () => policy).replace('@STYLE@', () => style).replace('@SCRIPT@', () => script);
writeFileSync(output, page);
