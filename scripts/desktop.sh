#!/usr/bin/env bash
# Runs a command with Wine ready on the user's display, and stops Wine after it.
set -euo pipefail
source "$(dirname "$0")/common.sh"

halvenor_clean_up_at_exit
halvenor_wine_env wineprefix-desktop Y
halvenor_run "$@"
