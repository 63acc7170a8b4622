#!/usr/bin/env bash
# Installs what is missing, configures into build/ and builds the given targets (all by default).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMONVERA_WERROR="${MONVERA_WERROR:-OFF}"
if [ $# -eq 0 ]; then
    cmake --build build --parallel "$(nproc)"
else
    cmake --build build --parallel "$(nproc)" --target "$@"
fi
