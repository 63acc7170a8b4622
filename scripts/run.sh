#!/usr/bin/env bash
# Installs what is missing, builds the demo program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh Project1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'TEXT'
There is no display here, so the program's window has nowhere to appear.
To run it on a virtual X server instead:
    sudo apt-get install xvfb xauth
    xvfb-run -a build/demo/Project1
TEXT
    exit 1
fi
exec build/demo/Project1
