#!/usr/bin/env bash
# Sets up what is missing, builds the program and runs it: on the user's desktop
# or, without one, for a few seconds on a virtual display.
set -euo pipefail
source "$(dirname "$0")/common.sh"
scripts=$HALVENOR_ROOT/scripts

halvenor_build program
if [ -n "${DISPLAY:-}" ]; then
    if xdotool getdisplaygeometry >/dev/null 2>&1; then
        exec bash "$scripts/i386.sh" bash "$scripts/desktop.sh" wine "$BUILD_DIR/Sorv.exe"
    fi
    echo "The display $DISPLAY does not answer: using a virtual one." >&2
fi
exec bash "$scripts/i386.sh" bash "$scripts/headless.sh" \
    bash "$scripts/snapshot.sh" "$BUILD_DIR/Sorv.exe" "$BUILD_DIR/running.png"
