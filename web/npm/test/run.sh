#!/usr/bin/env bash
# Installs the packed package into a temporary folder, as a user's project would, and runs
# node's test runner on it there: the API through import and through require, and, given the
# native program, a differential test against it.
#   run.sh monvera-X.Y.Z.tgz [NATIVE_MONVERA]
set -euo pipefail
tarball=$(realpath "$1")
export MONVERA_NATIVE=${2:+$(realpath "$2")}
here=$(cd "$(dirname "$0")" && pwd)
project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT
cp "$here"/*.test.mjs "$here"/*.test.cjs "$here"/../../js/test/differential.mjs "$project"/
cd "$project"
echo '{ "name": "monvera-package-test", "private": true }' > package.json
npm install --silent --no-audit --no-fund --offline "$tarball"
node --test
