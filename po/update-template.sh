#!/usr/bin/env bash
# Extracts the command line's German texts into the template and merges it into each catalogue;
# then translate what msgfmt --statistics reports as untranslated or fuzzy.
#   po/update-template.sh            update po/monvera.pot and po/*.po in place
#   po/update-template.sh --to FILE  only write the template to FILE (for the check)
set -euo pipefail
cd "$(dirname "$0")/.."
template=po/monvera.pot
[ "${1:-}" = --to ] && template=$2
LC_ALL=C.UTF-8 xgettext --from-code=UTF-8 --language=C++ --keyword=Tr --keyword=ToTranslate --keyword=ThrowFileError:2 \
    --package-name=monvera --package-version=1.0.0.0 --msgid-bugs-address=info@musterfirma.example \
    --sort-by-file -o "$template" cli/*.cpp
[ "${1:-}" = --to ] && exit 0
for catalogue in po/*.po; do
    LC_ALL=C.UTF-8 msgmerge --quiet --update --backup=none "$catalogue" "$template"
done
