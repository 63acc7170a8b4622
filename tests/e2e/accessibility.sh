#!/usr/bin/env bash
# The real program read and driven through AT-SPI, as a screen reader does, on a private X
# server and session bus: run inside dbus-run-session.
# Usage: dbus-run-session -- accessibility.sh PROGRAM AUTHOR MAKER MAKER_WEB COPYRIGHT_LINE
set -euo pipefail
program=$1
shift
source "$(dirname "$0")/x-server.sh"
start_x_server

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 # register with the accessibility bus without a reader
LC_ALL=de_DE.UTF-8 "$program" &
program_pid=$!
timeout 60 /usr/bin/python3 "$(dirname "$0")/atspi_probe.py" "$@" || fail "the AT-SPI check failed"
wait_for_exit
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code after Beenden through AT-SPI, expected 0"
