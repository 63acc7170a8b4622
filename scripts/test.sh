#!/usr/bin/env bash
# Installs what is missing and runs every check: the format, the build (warnings as errors)
# and all its tests (unit, window, the real program under Xvfb and through AT-SPI, the command
# line, the installed package, the desktop files), the same tests built with AddressSanitizer
# and UndefinedBehaviorSanitizer, the fuzzers for FUZZ_SECONDS each (60 by default), the
# Windows build and its tests under Wine, the WebAssembly build and its tests under node, and
# the packages: the Debian ones built, checked by
# lintian, installed, tried and removed; the Windows zip.
set -euo pipefail
cd "$(dirname "$0")/.."
export MONVERA_WERROR=ON # the build must stay free of warnings

scripts/format.sh
scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
scripts/sanitize.sh
scripts/fuzz.sh
scripts/test-windows.sh
scripts/web.sh
scripts/package.sh
scripts/test-packages.sh
