#!/usr/bin/env bash
# Builds the Debian packages in build/ (monvera and libmonvera-dev, for /usr) and checks them
# with lintian: any error fails. The packages link monvera dynamically, as Debian wants.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DMONVERA_CLI_STATIC=OFF \
    -DMONVERA_WERROR="${MONVERA_WERROR:-OFF}"
cmake --build build --parallel "$(nproc)"
rm -f build/*.deb
(cd build && cpack -G DEB)
packages=(build/monvera_*.deb build/libmonvera-dev_*.deb)
lintian --fail-on error --info "${packages[@]}"
echo "Packages: ${packages[*]} (lintian: no errors)"
