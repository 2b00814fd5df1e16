#!/usr/bin/env bash
# Runs a command with Wine ready and a virtual display, and stops both after it.
set -euo pipefail
source "$(dirname "$0")/common.sh"

halvenor_wine_env
trap 'halvenor_stop_wine; halvenor_stop_display' EXIT
halvenor_start_display
halvenor_start_wine
"$@"
