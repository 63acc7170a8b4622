#!/usr/bin/env bash
# Every catalogue is complete: it holds a translation, neither fuzzy nor missing, of every text
# the sources mark, and msgfmt finds no fault in it (formats, headers).
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
po/update-template.sh --to "$scratch/monvera.pot"
status=0
for catalogue in po/*.po; do
    statistics=$(LC_ALL=C.UTF-8 msgfmt --check --statistics -o /dev/null "$catalogue" 2>&1)
    echo "$catalogue: $statistics"
    case $statistics in
        *fuzzy* | *untranslated*) status=1 ;;
    esac
    LC_ALL=C.UTF-8 msgcmp "$catalogue" "$scratch/monvera.pot" || status=1
done
exit $status
