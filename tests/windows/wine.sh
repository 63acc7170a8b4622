#!/usr/bin/env bash
# Runs a Windows program under Wine, headless, in the given prefix: CTest's emulator for the
# Windows build. scripts/test-windows.sh makes the prefix and keeps one wineserver running.
#   wine.sh PREFIX PROGRAM.exe [ARGUMENT …]
set -euo pipefail
export WINEPREFIX=$1
shift
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
exec /usr/lib/wine/wine64 "$@"
