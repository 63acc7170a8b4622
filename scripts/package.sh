#!/usr/bin/env bash
# Builds the Debian packages in build/ (monvera, libmonvera-dev and the database extensions
# postgresql-15-monvera and libsqlite3-mod-monvera, for /usr) and checks them
# with lintian: any error fails. The packages link monvera dynamically, as Debian wants. With a
# Windows build in build-windows/ (scripts/test-windows.sh), also the zip for Windows users.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DMONVERA_CLI_STATIC=OFF \
    -DMONVERA_WERROR="${MONVERA_WERROR:-OFF}"
cmake --build build --parallel "$(nproc)"
rm -f build/*.deb
(cd build && cpack -G DEB)
packages=(build/monvera_*.deb build/libmonvera-dev_*.deb build/postgresql-*-monvera_*.deb build/libsqlite3-mod-monvera_*.deb)
lintian --fail-on error --info "${packages[@]}"
echo "Packages: ${packages[*]} (lintian: no errors)"

# The Windows zip: monvera.exe, the headers and static libraries for MinGW, a README. The
# Windows build is the one scripts/test-windows.sh tests.
if [ -d build-windows ]; then
    cmake --build build-windows --parallel "$(nproc)"
    name=monvera-1.0.0.0-windows-x86_64
    root=build-windows/zip/$name
    rm -rf build-windows/zip "build/$name.zip"
    cmake --install build-windows --prefix "$root" --strip >/dev/null
    cp packaging/windows/README.txt "$root/README.txt"
    cp LICENSE "$root/LICENSE.txt"
    (cd build-windows/zip && zip -q -r -X "../../build/$name.zip" "$name")
    echo "Windows zip: build/$name.zip"
fi
