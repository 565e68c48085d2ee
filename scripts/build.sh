#!/usr/bin/env bash
# Configures and builds numlab into build/ (or the directory given as $BUILD_DIR).
# scripts/run.sh and scripts/test.sh build the same way in the same folder, so
# whichever runs second compiles nothing the first compiled.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
type="${BUILD_TYPE:-RelWithDebInfo}"
# NUMLAB_WERROR=ON (set by scripts/test.sh) fails the build on any compiler
# warning, also one of an object an earlier build compiled.
werror="${NUMLAB_WERROR:-OFF}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DNUMLAB_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
if [ "$werror" = "ON" ]; then
  mapfile -t warned < <(find "$build" -name '*.o.warnings' -size +0c | sort)
  if [ ${#warned[@]} -gt 0 ]; then
    echo "numlab: the build has compiler warnings (warnings count as errors here):" >&2
    for note in "${warned[@]}"; do
      cat "$note" >&2
    done
    exit 1
  fi
fi
