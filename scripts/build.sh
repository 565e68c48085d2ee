#!/usr/bin/env bash
# Configures and builds numlab into build/ (or the directory given as $BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
type="${BUILD_TYPE:-RelWithDebInfo}"
# NUMLAB_WERROR=ON (set by scripts/test.sh) makes every warning an error.
werror="${NUMLAB_WERROR:-OFF}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
  -DNUMLAB_WARNINGS_AS_ERRORS="$werror" >/dev/null
cmake --build "$build" -j "$(nproc)"
