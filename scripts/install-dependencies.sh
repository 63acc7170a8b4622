#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those that are missing.
set -euo pipefail

packages=(
    g++ cmake make pkgconf python3 man-db locales gettext libc-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev fonts-dejavu-core fonts-liberation2
    desktop-file-utils appstream
    xvfb xauth xdotool xclip imagemagick
    dbus at-spi2-core python3-pyatspi
    clang-14 libclang-rt-14-dev clang-format-14
    dpkg-dev lintian
    g++-mingw-w64-x86-64-posix googletest wine64 zip
    postgresql-15 postgresql-server-dev-15 sqlite3 libsqlite3-dev
    emscripten nodejs esbuild zopfli chromium
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
