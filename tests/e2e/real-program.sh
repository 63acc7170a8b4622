#!/usr/bin/env bash
# Starts the real program on a private X server and drives it as a person would, with xdotool:
# type an amount, pick another output currency with the keyboard, copy the result shown, open
# and confirm the About box, leave through "Beenden" (exit code 0); then start it under a
# decimal point locale, confirm the "Anwendungsfehler" box (exit code 1). Screenshots go to the
# given folder.
# Usage: real-program.sh PROGRAM SCREENSHOT_FOLDER
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"

source "$(dirname "$0")/x-server.sh"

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
