#!/usr/bin/env bash
# Installs what a Debian 12 machine lacks to build and run the "program", or for
# "all" of the project; does nothing for what is already there.
set -euo pipefail

packages=(wine wine32:i386 g++-mingw-w64-i686-posix cmake make xvfb fonts-wine xdotool imagemagick)
[ "${1:-all}" = program ] || packages+=(googletest clang-format-14 iproute2)

missing=()
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    missing=("${packages[@]}")
else
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$p")
    done
fi
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

"${sudo[@]}" dpkg --add-architecture i386
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${packages[@]}"
