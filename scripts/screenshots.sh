#!/usr/bin/env bash
# Takes the README's screenshots of the real program on a private X server, at scale 1 and 2:
# docs/main-window.png, docs/about-box.png and their @2x twins; and of the page in headless
# chromium at desktop width and at 360 px: docs/page.png, docs/page-360.png. Builds first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh Project1
source tests/e2e/x-server.sh
start_x_server

shoot() { # scale suffix
    QT_SCALE_FACTOR=$1 LC_ALL=de_DE.UTF-8 build/demo/Project1 &
    program_pid=$!
    local main about
    main=$(wait_for_window '^TMonvera Demo-Projekt$')
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 40 "100"
    xdotool key Tab Tab Tab Down Down Down Down Down Down Down Down # output: Französische Franc
    sleep 0.5
    import -window "$main" "docs/main-window$2.png"
    xdotool key Tab Tab Tab                                         # to Beenden
    local size
    size=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: //p')
    xdotool mousemove --window "$main" $((${size%x*} / 2)) $((${size#*x} - 4)) click 1 # the status bar
    about=$(wait_for_window '^Informationen .+ber dieses Programm$')
    sleep 0.5
    import -window "$about" "docs/about-box$2.png"
    xdotool key Return
    wait_until_gone '^Informationen .+ber dieses Programm$'
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

shoot 1 ""
shoot 2 "@2x"
scripts/web.sh
web/page/test/run.sh build-web/web/monvera.html "" docs
echo "Screenshots in docs/"
