#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the benchmark: one line per figure.
# With BENCH_TIMES=1 the two medians behind each ratio go to the error output.
set -euo pipefail
source "$(dirname "$0")/common.sh"
scripts=$HALVENOR_ROOT/scripts

# Wine sees the adapters of the namespace that its server starts in, so each measurement has its own.
measure() {
    bash "$scripts/i386.sh" bash "$scripts/adapters.sh" "$1" bash "$scripts/headless.sh" \
        wine "$BUILD_DIR/bench/bench.exe" "$2"
}

halvenor_build all >&2
measure 4 ticks
measure 256 many-adapters
measure 4 start-up
measure 4 memory
