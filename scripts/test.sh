#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
# Exits non-zero when anything fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
# Continuous integration builds with warnings as errors.
NUMLAB_WERROR="${NUMLAB_WERROR:-ON}" "$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM="offscreen:configfile=$root/tests/support/offscreen.json"
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 300
# The fuzz targets run over their seed corpora as ctest cases (fuzz_<name>)
# in this build; scripts/fuzz.sh runs them sanitized with clang and fuzzes.
