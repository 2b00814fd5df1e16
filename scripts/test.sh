#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test under Wine on a virtual display.
set -euo pipefail
source "$(dirname "$0")/common.sh"

halvenor_build
halvenor_wine_env
trap 'halvenor_stop_wine; halvenor_stop_display' EXIT
halvenor_start_display
halvenor_start_wine
cd "$BUILD_DIR"
ctest --output-on-failure --timeout 120 "$@"
