# Shared by the scripts: set-up, build, a Wine prefix of the build's own and a
# virtual display. Source it; it defines functions and two paths.

HALVENOR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$HALVENOR_ROOT/build}

# Sets up what is missing and builds: the "program" alone, or "all" with tests and benchmark.
halvenor_build() {
    local tests=ON target=all
    [ "$1" = all ] || tests=OFF target=Sorv
    bash "$HALVENOR_ROOT/scripts/setup.sh" "$1"
    cmake -S "$HALVENOR_ROOT" -B "$BUILD_DIR" -DHALVENOR_TESTS=$tests \
        -DCMAKE_TOOLCHAIN_FILE="$HALVENOR_ROOT/cmake/mingw-i686.cmake" >/dev/null
    cmake --build "$BUILD_DIR" -j "$(nproc)" --target $target
}

# Quiet Wine in a prefix of the build's own, made once: the prefix's name, and
# Y or N for whether a window manager handles the windows.
halvenor_wine_env() {
    export WINEPREFIX=$BUILD_DIR/$1
    export WINEARCH=win32
    export WINEDEBUG=-all
    # No offers to download add-ons, and nothing added to the user's menus.
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
    if [ ! -f "$WINEPREFIX/.halvenor-ready" ]; then
        rm -rf "$WINEPREFIX"
        # No display while the prefix is made: no dialogs, no windows.
        if ! env -u DISPLAY wineboot -i >"$BUILD_DIR/wineboot.log" 2>&1; then
            echo "Wine could not make its prefix:" >&2
            cat "$BUILD_DIR/wineboot.log" >&2
            return 1
        fi
        env -u DISPLAY wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$2" /f >/dev/null 2>&1
        # A crash exits (code 5) instead of waiting on a dialog.
        env -u DISPLAY wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
        env -u DISPLAY wineserver -w
        # Debian's fonts-wine puts the fonts where Wine 8 does not look.
        local fonts=$WINEPREFIX/drive_c/windows/Fonts
        mkdir -p "$fonts"
        for f in /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon; do
            [ -e "$f" ] && ln -sf "$f" "$fonts/"
        done
        touch "$WINEPREFIX/.halvenor-ready"
    fi
}

# A virtual display of our own, on a display number that Xvfb picks.
halvenor_start_display() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    local num
    read -r num <"$fifo"
    rm -f "$fifo"
    export DISPLAY=:$num
}

halvenor_stop_display() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    fi
}

# One primed wineserver for the whole run; its services must not hold our
# output pipes open, or whoever reads them waits for the time-out.
halvenor_start_wine() {
    # Root may write to a read-only file; the server, which opens the files, gives that right up.
    local as_user=(setpriv --bounding-set=-dac_override --inh-caps=-dac_override)
    "${as_user[@]}" true 2>/dev/null || as_user=()
    "${as_user[@]}" wineserver -p
    wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

halvenor_stop_wine() {
    # Without a prefix of ours this would stop the user's own Wine.
    [[ ${WINEPREFIX:-} == "$BUILD_DIR"/* ]] || return 0
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

# However the script ends, Wine and the virtual display end with it.
halvenor_clean_up_at_exit() {
    trap 'trap "" INT TERM HUP; halvenor_stop_wine; halvenor_stop_display' EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# Runs a command without holding back the traps, as one in the foreground would.
halvenor_run() {
    "$@" <&0 &
    wait $!
}
