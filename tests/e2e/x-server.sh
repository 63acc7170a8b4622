# The private X server and the helpers that the end-to-end scripts share; source it. The
# caller sets program_pid when it starts the program.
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

