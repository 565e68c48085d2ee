#!/usr/bin/env bash
# Renders every screen of numlab to PNG files (headless) into the given
# directory (default: build/screens); further arguments name the number ranges
# (1 to 6) in which the screens of exercises 01, 02, 04 and 05 are rendered
# (default: all six).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="${1:-$build/screens}"
shift || true
cmake --build "$build" --target numlab-render >/dev/null
"$build/tests/numlab-render" "$out" "$@"
ls "$out"
