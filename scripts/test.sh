#!/usr/bin/env bash
# Sets up what is missing, builds, checks the style, and runs every test under
# Wine on a virtual display. Arguments go to ctest.
set -euo pipefail
source "$(dirname "$0")/common.sh"

halvenor_build all
bash "$HALVENOR_ROOT/scripts/format.sh" --check
exec bash "$HALVENOR_ROOT/scripts/i386.sh" bash "$HALVENOR_ROOT/scripts/headless.sh" \
    ctest --test-dir "$BUILD_DIR" --output-on-failure --no-tests=error --timeout 300 "$@"
