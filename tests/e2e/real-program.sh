#!/usr/bin/env bash
# Starts the real program on a private X server and drives it as a person would, with xdotool:
# type an amount, pick another output currency with the keyboard, copy the result shown, open
# and confirm the About
# box, leave through "Beenden" (exit code 0); then start it under a decimal point locale,
# confirm the "Anwendungsfehler" box (exit code 1). Screenshots go to the given folder.
# Usage: real-program.sh PROGRAM SCREENSHOT_FOLDER
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"

xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

start_x_server() {
    local display
    for display in $(seq 90 130); do
        [ -e "/tmp/.X$display-lock" ] && continue
        # The server ends by itself even if this script is killed before it can clean up.
        timeout 170 Xvfb ":$display" -screen 0 1024x768x24 -dpi 96 -nolisten tcp 2>/dev/null &
        xvfb_pid=$!
        for _ in $(seq 50); do
            [ -S "/tmp/.X11-unix/X$display" ] && { export DISPLAY=":$display"; return 0; }
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
    done
    fail "no X server could be started"
}

# The id of the first visible window whose name matches, waiting up to 15 seconds. The X
# server holds window names in Latin-1, so a pattern stands ".+" for each umlaut.
wait_for_window() {
    local id
    id=$(timeout 15 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1) ||
        fail "no window named '$1'"
    echo "$id"
}

wait_until_gone() {
    for _ in $(seq 150); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$1' is still shown"
}

# Waits up to 15 seconds for the program to end and sets exit_code to its exit code.
wait_for_exit() {
    for _ in $(seq 150); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            exit_code=0
            wait "$program_pid" || exit_code=$?
            program_pid=""
            return 0
        fi
        sleep 0.1
    done
    fail "the program did not end"
}

click() { # window x y
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

start_x_server

echo "Converting under de_DE.UTF-8"
LC_ALL=de_DE.UTF-8 "$program" &
program_pid=$!
main=$(wait_for_window '^TMonvera Demo-Projekt$')
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 40 "100"
xdotool key Tab Tab Tab                          # Edit1 → ComboBox1 → Edit2 → ComboBox2
xdotool key Down Down Down Down Down Down Down Down # Euro → … → Französische Franc
sleep 0.3
import -window "$main" "$shots/main-window.png"
# What the window shows, read as a person would take it: Edit2 copied to the clipboard.
xdotool key shift+Tab ctrl+a ctrl+c                # ComboBox2 → Edit2
shown=$(timeout 5 xclip -selection clipboard -o 2>/dev/null) || fail "nothing was copied from Edit2"
[ "$shown" = "335,39" ] || fail "Edit2 shows '$shown' for 100 DEM in FRF, expected 335,39"

click "$main" 213 163                            # the status bar
about=$(wait_for_window '^Informationen .+ber dieses Programm$')
sleep 0.3
import -window "$about" "$shots/about-box.png"
click "$about" 147 132                           # OK
wait_until_gone '^Informationen .+ber dieses Programm$'

click "$main" 213 136                            # Beenden
wait_for_exit
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code after Beenden, expected 0"

echo "Starting under en_US.UTF-8"
LC_ALL=en_US.UTF-8 "$program" &
program_pid=$!
box=$(wait_for_window '^Anwendungsfehler$')
sleep 0.3
import -window "$box" "$shots/startup-error.png"
# Qt may take the focus a moment after the box is mapped; press Enter until the box goes.
for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    sleep 0.5
    kill -0 "$program_pid" 2>/dev/null || break
done
wait_for_exit
[ "$exit_code" -eq 1 ] || fail "exit code $exit_code after the start-up error, expected 1"

echo "The real program behaved as expected; screenshots in $shots"
