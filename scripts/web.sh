#!/usr/bin/env bash
# Builds the WebAssembly surfaces into build-web/ with Debian's emscripten, from the same
# sources as the native build, and runs their tests: the GoogleTest suites of the run-time
# layer, the component and the command line's core under node; the npm package
# (build-web/npm/monvera-<version>.tgz) installed from its tarball, through import and require;
# the page (build-web/web/monvera.html) in headless chromium; the package's core and the page's
# against the native program in build/ where it has been built (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
export NODE_PATH=/usr/share/nodejs # where Debian's em++ finds its JavaScript modules
native=
[ ! -x build/cli/monvera ] || native=$PWD/build/cli/monvera
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DMONVERA_WERROR="${MONVERA_WERROR:-OFF}" \
    -DMONVERA_NATIVE_PROGRAM="$native" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" # the toolchain's default adds a flag node 20 refuses
cmake --build build-web --parallel "$(nproc)"
ctest --test-dir build-web --output-on-failure --parallel "$(nproc)"
