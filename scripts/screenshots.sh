#!/usr/bin/env bash
# Renders every screen of numlab to PNG files (headless) into the given
# directory (default: build/screens). Then the exercise screens: the
# exercise given by number (1 to 15) in the number ranges given (1 to 6;
# default: every range it offers), or every exercise that exists in every
# range it offers; each as MainFormNN-<range>.png and, checked with nothing
# typed, MainFormNN-<range>-marked.png. The memory game (15) gives every
# board size instead: MainForm15-<range>-<N>x<N>.png fresh, -attempt with
# its mark, -cleared with continue, and Tabulka2Form-<range>.png.
#   scripts/screenshots.sh                  everything
#   scripts/screenshots.sh out 7 2 5        exercise 07, ranges 2 and 5, into out/
# With no exercise given, also the pages of numlab-ucitel, the teacher's
# program, with their charts (teacher-*.png), and its reports "Přehled žáka"
# and "Přehled třídy" (teacher-report-*.pdf, each page also as
# teacher-report-*-N.png).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="${1:-$build/screens}"
shift || true
cmake --build "$build" --target numlab-render >/dev/null
"$build/tests/numlab-render" "$out" "$@"
if [ $# -eq 0 ]; then
  cmake --build "$build" --target numlab-ucitel-render >/dev/null
  "$build/tests/teacher/numlab-ucitel-render" "$out"
  for report in pupil class; do
    pdftoppm -png -r 70 "$out/teacher-report-$report.pdf" "$out/teacher-report-$report"
  done
fi
ls "$out"
