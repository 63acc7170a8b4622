#!/usr/bin/env bash
# Checks that every C++ file follows .clang-format (clang-format-14); with --fix, formats them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format-14 -i --style=file "${files[@]}"
else
    clang-format-14 --dry-run --Werror --style=file "${files[@]}" ||
        { echo "Some files differ from .clang-format: run scripts/format.sh --fix" >&2; exit 1; }
    echo "${#files[@]} files follow .clang-format"
fi
