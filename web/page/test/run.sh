#!/usr/bin/env bash
# Runs the page's tests in Debian's chromium, headless, with puppeteer-core and axe-core from
# npm (no browser download), installed once into a folder beside the page.
#   run.sh monvera.html [NATIVE_MONVERA] [SCREENSHOT_FOLDER]
set -euo pipefail
page=$(realpath "$1")
export MONVERA_PAGE=$page
export MONVERA_NATIVE=${2:+$(realpath "$2")}
export MONVERA_SCREENSHOTS=${3:+$(realpath "$3")}
here=$(cd "$(dirname "$0")" && pwd)
tools=$(dirname "$page")/page-test-tools
if [ ! -d "$tools/node_modules/puppeteer-core" ] || [ ! -d "$tools/node_modules/axe-core" ]; then
    mkdir -p "$tools"
    echo '{ "name": "monvera-page-test-tools", "private": true }' > "$tools/package.json"
    PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$tools" --silent --no-audit --no-fund \
        puppeteer-core@24.43.1 axe-core@4.14.1
fi
# The tests import their tools from the folder they run in.
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
cp "$here"/page.test.mjs "$here"/buchungen.csv "$here"/buchungen.expected.csv "$run"/
ln -s "$tools/node_modules" "$run/node_modules"
cd "$run"
node --test --test-concurrency=1 page.test.mjs
