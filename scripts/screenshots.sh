#!/usr/bin/env bash
# Renders every screen of numlab to PNG files (headless) into the given
# directory (default: build/screens).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="${1:-$build/screens}"
cmake --build "$build" --target numlab-render >/dev/null
"$build/tests/numlab-render" "$out"
ls "$out"
