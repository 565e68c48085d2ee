#!/usr/bin/env bash
# Renders every screen of numlab to PNG files (headless) into the given
# directory (default: build/screens); further arguments name the number ranges
# (1 to 6) in which the screen of exercise 01 is rendered (default: all six),
# or EX:RANGE pairs for another exercise's screen.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="${1:-$build/screens}"
shift || true
cmake --build "$build" --target numlab-render >/dev/null
"$build/tests/numlab-render" "$out" "$@"
# Exercises 03 and 06 in every range they offer (MainForm03-2.png ...).
[ $# -gt 0 ] || "$build/tests/numlab-render" "$out" 3:2 3:3 3:4 3:5 3:6 6:2 6:3 6:4 6:5
ls "$out"
