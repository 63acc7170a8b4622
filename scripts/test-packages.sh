#!/usr/bin/env bash
# Installs the Debian packages that scripts/package.sh left in build/ with apt, as a user
# would, checks them, and removes them again:
#   monvera --list runs and speaks the user's language, the manual pages are found, the desktop entry's Exec starts the
#   installed demo program (on a private X server, left through "Beenden"), and a host
#   program compiles against the installed component with pkg-config and with find_package.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
work=$(mktemp -d)

remove_packages() {
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq monvera libmonvera-dev >/dev/null || true
    rm -rf "$work"
}
trap remove_packages EXIT

DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq ./build/monvera_*.deb ./build/libmonvera-dev_*.deb

echo "monvera --list, its languages, the manual pages"
in_language() { env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" "${@:2}"; }
in_language C /usr/bin/monvera --list | grep -q '^DEM  Deutsche Mark (DEM)  *1,95583  *1999$'
[ "$(/usr/bin/monvera -f DEM -t EUR 100)" = "51,13" ]
in_language hr_HR.UTF-8 /usr/bin/monvera --help | grep -q '^Uporaba: monvera'
in_language bg_BG.UTF-8 /usr/bin/monvera --list | grep -q '^BGN  Български лев (BGN)'
man -w monvera Project1 >/dev/null
[ "$(man -w -L de monvera)" = /usr/share/man/de/man1/monvera.1.gz ]

echo "The desktop entry starts the installed demo program"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/org.example.Monvera.desktop)
source tests/e2e/x-server.sh
trap 'cleanup; remove_packages' EXIT
start_x_server
LC_ALL=de_DE.UTF-8 $exec_line &
program_pid=$!
main=$(wait_for_window '^TMonvera Demo-Projekt$')
[ "$(readlink "/proc/$program_pid/exe")" = /usr/bin/Project1 ] || fail "the entry did not start /usr/bin/Project1"
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+b # Beenden
wait_for_exit
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code after Beenden"

echo "A host program against the installed component"
c++ tests/consumer/ConsoleHost.cpp $(pkg-config --cflags --libs monvera) -o "$work/pkg-config-host"
[ "$("$work/pkg-config-host" 100)" = "100,00 DEM = 51,13 EUR" ]
cmake -S tests/consumer -B "$work/cmake-host" >/dev/null
cmake --build "$work/cmake-host" >/dev/null
[ "$("$work/cmake-host/monvera_console_host" 100)" = "100,00 DEM = 51,13 EUR" ]

echo "The packages install, run and uninstall cleanly"
