#!/usr/bin/env bash
# Installs the Debian packages that scripts/package.sh left in build/ with apt, as a user
# would, checks them, and removes them again:
#   monvera --list runs and speaks the user's language, the manual pages are found, the desktop entry's Exec starts the
#   installed demo program (on a private X server, left through "Beenden"), and a host
#   program compiles against the installed component with pkg-config and with find_package;
#   CREATE EXTENSION monvera converts a column in place in a private cluster of the installed
#   server, and the sqlite3 shell loads mod_monvera by its name.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
work=$(mktemp -d)

remove_packages() {
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -qq monvera libmonvera-dev postgresql-15-monvera \
        libsqlite3-mod-monvera >/dev/null || true
    rm -rf "$work"
}
trap remove_packages EXIT

DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq ./build/monvera_*.deb ./build/libmonvera-dev_*.deb \
    ./build/postgresql-15-monvera_*.deb ./build/libsqlite3-mod-monvera_*.deb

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

echo "The PostgreSQL extension in a private cluster of the installed server"
pg_bin=$(pg_config --bindir)
as_server=()
[ "$(id -u)" -ne 0 ] || as_server=(setpriv --reuid=postgres --regid=postgres --clear-groups)
cluster="$work/cluster"
chmod 755 "$work" # the server's user reaches its folders
mkdir -m 755 "$cluster" && mkdir -m 700 "$cluster/data" "$cluster/socket"
[ "$(id -u)" -ne 0 ] || chown postgres:postgres "$cluster/data" "$cluster/socket"
"${as_server[@]}" "$pg_bin/initdb" -D "$cluster/data" -U postgres --auth=trust >/dev/null
"${as_server[@]}" "$pg_bin/pg_ctl" -D "$cluster/data" -l "$cluster/data/server.log" -w -s \
    -o "-c listen_addresses='' -c unix_socket_directories='$cluster/socket'" start
stop_cluster() {
    [ ! -f "$cluster/data/postmaster.pid" ] || "${as_server[@]}" "$pg_bin/pg_ctl" -D "$cluster/data" -m fast -s stop
}
trap 'stop_cluster; cleanup; remove_packages' EXIT
converted=$(psql -h "$cluster/socket" -U postgres -d postgres -X -q -t -A -v ON_ERROR_STOP=1 <<'SQL'
CREATE EXTENSION monvera;
CREATE TABLE ledger (amount numeric);
INSERT INTO ledger VALUES (100), (1955.83);
UPDATE ledger SET amount = monvera_convert(amount, 'DEM', 'EUR');
SELECT string_agg(amount::text, ' ' ORDER BY amount) FROM ledger;
SQL
)
[ "$converted" = "51.13 1000.00" ] || fail "the extension converted to '$converted'"
stop_cluster

echo "The SQLite extension, loaded by its name"
[ "$(sqlite3 :memory: '.load mod_monvera' "SELECT monvera_convert(100, 'DEM', 'EUR')")" = "51.13" ]

echo "The packages install, run and uninstall cleanly"
