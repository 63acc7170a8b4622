#!/usr/bin/env bash
# Generates the named UTF-8 locales into a folder for LOCPATH, so that tests of the C library's
# locale data do not depend on the locales a machine happens to have.
#   generate-locales.sh FOLDER NAME…   (NAME like de_DE; needs Debian's locales package)
set -euo pipefail
folder=$1
shift
mkdir -p "$folder"
for name in "$@"; do
    [ -d "$folder/$name.UTF-8" ] || localedef -i "$name" -f UTF-8 "$folder/$name.UTF-8"
done
