#!/usr/bin/env bash
# Formats every source in the project's style; with --check it only fails where one differs.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
# By its version: each release formats a little differently.
find app bench graph settings stats tests ui \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 clang-format-14 "${mode[@]}" ||
    { echo "The sources are not in the project's style: run bash scripts/format.sh" >&2; exit 1; }
