#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/ (or
# $FUZZ_BUILD_DIR) and runs every target.
#
#   scripts/fuzz.sh           each target over its seed corpus once: the
#                             regression run of CI, a few seconds
#   scripts/fuzz.sh 300       each target fuzzed for 300 seconds
#
# New inputs that reach new code go to build-fuzz/corpus/<target>/. A crash,
# hang, leak or failed check is saved in build-fuzz/crashes/<target>/ and the
# script exits non-zero: mend the reader, then copy the file into
# tests/fuzz/corpus/<target>/ so every later run reads it again.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-0}"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"

"$root/scripts/deps.sh" clang libclang-rt-dev

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DNUMLAB_FUZZ=ON >/dev/null
cmake --build "$build" --target numlab_fuzz -j "$(nproc)"

targets=$(sed -n 's/^set(NUMLAB_FUZZ_TARGETS \(.*\))$/\1/p' "$root/tests/fuzz/CMakeLists.txt")
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LC_ALL=C.UTF-8

failed=()
for t in $targets; do
  target="$build/tests/fuzz/fuzz_$t"
  seeds="$root/tests/fuzz/corpus/$t"
  crashes="$build/crashes/$t"
  mkdir -p "$crashes"
  if [ "$seconds" -eq 0 ]; then
    echo "fuzz: $t over its corpus"
    mapfile -t inputs < <(find "$seeds" -type f | sort)
    if ! "$target" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$crashes/" "${inputs[@]}" >"$build/fuzz_$t.log" 2>&1; then
      failed+=("$t")
      tail -40 "$build/fuzz_$t.log" >&2
    fi
  else
    echo "fuzz: $t for $seconds s"
    corpus="$build/corpus/$t"
    mkdir -p "$corpus"
    if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$crashes/" "$corpus" "$seeds" >"$build/fuzz_$t.log" 2>&1; then
      failed+=("$t")
      tail -40 "$build/fuzz_$t.log" >&2
    else
      grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/fuzz_$t.log" | tail -2 || true
    fi
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: FAILED: ${failed[*]} (inputs in $build/crashes/)" >&2
  exit 1
fi
echo "fuzz: all targets passed"
