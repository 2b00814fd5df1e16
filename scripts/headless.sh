#!/usr/bin/env bash
# Runs a command with Wine ready and a virtual display, and stops both after it.
set -euo pipefail
source "$(dirname "$0")/common.sh"

halvenor_clean_up_at_exit
# Wine takes the encoding of file names from the locale.
export LC_ALL=C.UTF-8
# Without a window manager a managed window makes Wine wait ~2 s at every hide.
halvenor_wine_env wineprefix N
halvenor_start_display
halvenor_start_wine
halvenor_run "$@"
