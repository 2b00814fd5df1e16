#!/usr/bin/env bash
# snapshot.sh PROGRAM PICTURE, under headless.sh: starts the program, watches it
# tick, saves a picture of its window and closes it with Ctrl+X.
set -euo pipefail
program=$1 picture=$2

fail() {
    echo "$1" >&2
    exit 1
}

ended() { ! kill -0 "$pid" 2>/dev/null; }

# Repeats a command until it succeeds or the program has ended, for at most that many seconds.
within() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        ! ended && ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

find_window() { window=$(xdotool search --onlyvisible --limit 1 --name '^Halvenor$' 2>/dev/null); }

# A window that only paints itself once gives two or three pictures; the running time gives a new one every second.
declare -A seen
has_ticked() {
    local signature
    sleep 0.5
    signature=$(import -silent -window "$window" -format '%#' info: 2>/dev/null) || return 1
    seen[$signature]=1
    ((${#seen[@]} >= 5))
}

rm -f "$picture"
wine "$program" </dev/null &
pid=$!

within 60 find_window || fail "The program's window did not come."
within 20 has_ticked || fail "The program's window does not tick."
import -silent -window "$window" "$picture"

xdotool windowfocus --sync "$window" key ctrl+x
within 20 ended || ended || fail "The program did not end on Ctrl+X."
wait "$pid" || fail "The program ended with exit code $?."
echo "Halvenor ran and ticked; a picture of its window is in $picture"
