#!/usr/bin/env bash
# Cross-builds the component, its tests and monvera.exe for Windows with mingw-w64 into
# build-windows/ and runs the tests under Wine: headless, in a prefix of their own under the
# build folder, with one wineserver kept running for the whole run; the prefix is removed
# after.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DMONVERA_WERROR="${MONVERA_WERROR:-OFF}"
cmake --build build-windows --parallel "$(nproc)"

export WINEPREFIX=$PWD/build-windows/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
stop_wine() {
    /usr/lib/wine/wineserver64 -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap stop_wine EXIT
rm -rf "$WINEPREFIX"
start=$(date +%s)
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wineserver64 -p # persistent: each test then takes milliseconds, not seconds
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
echo "Wine prefix ready in $(($(date +%s) - start)) s"
ctest --test-dir build-windows --output-on-failure --parallel "$(nproc)"
