#!/usr/bin/env bash
# Start-up benchmark (not a test): builds in release mode and prints medians
# of several runs under Xvfb at 1920 x 1080 (the screens scaled 2.25 x;
# NUMLAB_BENCH_DISPLAY=1024x768 chooses another size) on a
# generated installation:
#   bare_ms     exec to the first frame of a bare Qt window covering the
#               screen, received by the display (the baseline)
#   intro_ms    exec to the first frame holding the intro, received by the
#               display                          target <= 1.5 x bare_ms
#   screens_ms  exec to the long-lived screens   target <= 500 ms
#   wait_cpu_ms processor time of a 2 s wait     target < 20 ms (1 % of a core)
#   rss_kb      peak resident memory after start target <= 60 MB
#   frame_ms    longest frame of exercise 01's continue animation, drawn
#               and sent to the display      target <= 20 ms (its step)
#   frame_cpu_ms  the processor time of that frame in numlab itself
# and, for every offered range of every exercise that prints (numlab-bench
# ranges asks the catalogue), the medians of:
#   records_ms  a 50-problem worksheet's records   target <= 5 ms
#   page_ms     continue clicked to the next page painted   target <= 50 ms
#   session_MB  peak memory of a whole 50-problem session   target <= 60 MB
# and, for every exercise that prints, at its last offered range:
#   worksheet_ms  the setup screen's print button clicked to the last byte
#               of a 50-problem worksheet's PDF, through the real print
#               library (the first click loads the library)
# and, for the memory game at every offered range and board side:
#   board_ms    a board dealt and painted        target <= 50 ms
#   turn_ms     a card turned and painted        target <= 50 ms
#   game_MB     peak memory after five whole games   target <= 60 MB
# and for numlab-ucitel, the teacher's program, over a school of 500 pupils
# with 200 sessions each (100,000 records, 1,500 spellings of the names,
# a register of 20 classes; medians of 3 runs):
#   open_ms     window created, log read, first page painted  target <= 1000 ms
#   export_ms   numlab-ucitel --export-csv of the whole log   target <= 1000 ms
#   filter_ms   the longest keystroke of the pupil filter     target <= 50 ms
#   append_ms   one appended session read and shown           target <= 50 ms
#   class_ms    the class filter set to one class, shown      target <= 50 ms
#   join_ms     two names joined, written and shown           target <= 100 ms
#   rss_kb      peak resident memory of the window            target <= 150 MB
#   xlsx_ms, xlsx_MB  --export-xlsx of the whole log   targets <= 3000 ms, 200 MB
#   report_ms   --report-pupil of one pupil (200 sessions) to PDF, the log
#               read included                                 target <= 500 ms
# and numlab-ucitel's class worksheets (--worksheets, through the real print
# libraries): 30 variants x 50 problems with their keys to one PDF,
#   sheets_s, sheets_MB  time and peak memory     targets <= 3 s, 200 MB
# Then scripts/package-check.sh builds, installs, starts and removes the
# Debian package (slow, needs root or sudo; NUMLAB_BENCH_PACKAGE=0 skips it),
# and scripts/share-check.sh ends sessions on a results folder shared over
# sshfs (root; NUMLAB_BENCH_SHARE=0 skips it).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${RUNS:-7}"
"$root/scripts/deps.sh"
export BUILD_DIR="$root/build-release" BUILD_TYPE=Release
"$root/scripts/build.sh" >/dev/null
build="$BUILD_DIR"

tmp="$(mktemp -d)"
. "$root/scripts/xvfb.sh"
# NUMLAB_BENCH_DISPLAY chooses the display's size (1920x1080 by default).
XVFB_SIZE="${NUMLAB_BENCH_DISPLAY:-1920x1080}" start_xvfb
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
"$build/datapack/numlab-datapack" "$tmp/data" "$tmp/results" >/dev/null 2>&1
printf '[MAT]\r\nCD=%s\r\nHD=%s\r\n' "$tmp/data" "$tmp/results" > "$XDG_CONFIG_HOME/Zorbeta.ini"

bench="$build/tests/bench/numlab-bench"
# The exercises and ranges timed below, one line each ("01: 1 2 3 4 5 6"):
# every offered range of every exercise that prints, as the catalogue says.
exercises="$("$bench" ranges)"
run() { NUMLAB_BENCH_T0=$(date +%s%N) exec "$bench" "$@"; }
for i in $(seq "$runs"); do
  (run bare) 2>/dev/null
  (run start) 2>/dev/null
done > "$tmp/samples"
(run wait) 2>/dev/null >> "$tmp/samples"
(run wait) 2>/dev/null >> "$tmp/samples"
(run wait) 2>/dev/null >> "$tmp/samples"
for i in 1 2 3; do (run animation) 2>/dev/null; done >> "$tmp/samples"

median() { grep "^$1 " "$tmp/samples" | awk '{print $2}' | sort -n | awk '{a[NR]=$1} END {if (NR==0) print "n/a"; else if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
bare=$(median bare_ms); intro=$(median intro_ms); screens=$(median screens_ms)
cpu=$(median wait_cpu_ms); rss=$(median rss_kb)
frame=$(grep '^frame_ms ' "$tmp/samples" | awk '{print $2}' | sort -n | tail -n1)
frame_cpu=$(grep '^frame_cpu_ms ' "$tmp/samples" | awk '{print $2}' | sort -n | tail -n1)
frames=$(median frames)
printf 'bare window     %8s ms  (first frame on the display)\n' "$bare"
printf 'intro shown     %8s ms  (first frame on the display; ratio %s, target <= 1.5)\n' "$intro" "$(awk -v a="$intro" -v b="$bare" 'BEGIN{printf "%.2f", a/b}')"
printf 'screens created %8s ms  (target <= 500)\n' "$screens"
printf 'wait CPU        %8s ms in 2000 ms  (target < 20)\n' "$cpu"
printf 'peak RSS        %8s kB  (target <= 61440)\n' "$rss"
printf 'animation frame %8s ms  (longest of 3 runs, %s frames each; target <= 20)\n' "${frame:-n/a}" "$frames"
printf '  of it CPU     %8s ms  (the program'"'"'s own share, not inflated by a busy machine)\n' "${frame_cpu:-n/a}"

# The real print libraries, for the worksheets below.
mkdir -p "$tmp/data/Data"
for lib in Tisk Tisk2 Tisk3; do cp "$build/worksheets/$lib.so" "$tmp/data/Data/$lib.so"; done

# A teacher prints a worksheet: each exercise that prints, at its last range.
printf '\n%-9s %-6s %13s %8s   (click to the last byte of the PDF)\n' exercise range worksheet_ms PDF_kB
while read -r line; do
  [ -n "$line" ] || continue
  exercise="${line%%:*}"
  range="${line##* }"
  : > "$tmp/samples"
  (NUMLAB_WORKSHEET_PDF="$tmp/worksheet.pdf" run worksheet "$exercise" "$range") 2>/dev/null >> "$tmp/samples" || true
  printf '%-9s %-6s %13s %8s\n' "$exercise" "$range" "$(median worksheet_ms)" "$(median worksheet_kb)"
done <<< "$exercises"

# Class worksheets: 30 variants x 50 problems of exercise 03 in fractions
# (the largest pages) and their keys, to one PDF, through the real libraries.
for i in 1 2 3; do
  /usr/bin/time -f 'sheets %e %M' -a -o "$tmp/sheets" "$build/tests/teacher_sheets/numlab-class-sheets" \
    --worksheets --exercise 3 --range 6 --count 50 --variants 30 --output "$tmp/class.pdf" >/dev/null
done
sheets=$(awk '{print $2, $3}' "$tmp/sheets" | sort -n | awk '{a[NR]=$0} END {print a[int((NR+1)/2)]}')
printf 'class worksheets %7s s, %s MB  (30 x 50 with keys, %s pages; targets: 3 s, 200 MB)\n' "${sheets%% *}" \
  "$(awk -v kb="${sheets##* }" 'BEGIN{printf "%.0f", kb/1024}')" "$(pdfinfo "$tmp/class.pdf" | awk '/^Pages:/{print $2}')"

# The exercises, with a print library that takes the records and returns.
mkdir -p "$tmp/data/Data"
for lib in Tisk Tisk2 Tisk3; do cp "$build/tests/printing/RecordingTisk.so" "$tmp/data/Data/$lib.so"; done
printf '\n%-9s %-6s %11s %9s %11s   (targets: 5 ms, 50 ms, 60 MB)\n' exercise range records_ms page_ms session_MB
while read -r line; do
  [ -n "$line" ] || continue
  exercise="${line%%:*}"
  for range in ${line#*:}; do
    : > "$tmp/samples"
    (run records "$exercise" "$range") 2>/dev/null >> "$tmp/samples" || true
    (run page "$exercise" "$range") 2>/dev/null >> "$tmp/samples" || true
    (run session "$exercise" "$range") 2>/dev/null >> "$tmp/samples" || true
    printf '%-9s %-6s %11s %9s %11s\n' "$exercise" "$range" "$(median records_ms)" "$(median page_ms)" \
      "$(median session_rss_kb | awk '{ if ($1 == "n/a") print $1; else printf "%.1f", $1 / 1024 }')"
  done
done <<< "$exercises"

# The memory game: every offered range and board side.
printf '\n%-9s %-6s %-5s %9s %8s %8s   (targets: 50 ms, 50 ms, 60 MB)\n' exercise range side board_ms turn_ms game_MB
for range in $("$bench" memory-ranges); do
  for side in 3 4 5 6; do
    : > "$tmp/samples"
    (run memory "$range" "$side") 2>/dev/null >> "$tmp/samples" || true
    printf '%-9s %-6s %-5s %9s %8s %8s\n' 15 "$range" "$side" "$(median board_ms)" "$(median turn_ms)" \
      "$(median game_rss_kb | awk '{ if ($1 == "n/a") print $1; else printf "%.1f", $1 / 1024 }')"
  done
done

# The teacher's program.
teacher_bench="$build/tests/teacher/numlab-ucitel-bench"
"$teacher_bench" write "$tmp/school" 2>/dev/null
: > "$tmp/samples"
for i in 1 2 3; do "$teacher_bench" window "$tmp/school" 2>/dev/null; done >> "$tmp/samples"
for i in 1 2 3; do
  t0=$(date +%s%N)
  "$build/src/teacher/numlab-ucitel" --export-csv "$tmp/school.csv" --folder "$tmp/school" 2>/dev/null
  echo "export_ms $(( ($(date +%s%N) - t0) / 1000000 ))"
done >> "$tmp/samples"
for i in 1 2 3; do
  /usr/bin/time -f '%e %M' -o "$tmp/xlsx-time" \
    "$build/src/teacher/numlab-ucitel" --export-xlsx "$tmp/school.xlsx" --folder "$tmp/school" 2>/dev/null
  awk '{ printf "xlsx_ms %d\nxlsx_MB %.1f\n", $1 * 1000, $2 / 1024 }' "$tmp/xlsx-time"
done >> "$tmp/samples"
# The pupil of the first session in the CSV: 200 sessions of the school.
pupil="$(sed -n 2p "$tmp/school.csv" | cut -d';' -f3)"
for i in 1 2 3; do
  t0=$(date +%s%N)
  "$build/src/teacher/numlab-ucitel" --report-pupil "$pupil" --output "$tmp/pupil.pdf" --folder "$tmp/school" 2>/dev/null
  echo "report_ms $(( ($(date +%s%N) - t0) / 1000000 ))"
done >> "$tmp/samples"
printf '\nnumlab-ucitel, %s sessions\n' "$(median records)"
printf 'opened, shown   %8s ms  (target <= 1000)\n' "$(median open_ms)"
printf 'CSV export      %8s ms  (target <= 1000)\n' "$(median export_ms)"
printf 'xlsx export     %8s ms  (target <= 3000)\n' "$(median xlsx_ms)"
printf 'xlsx memory     %8s MB  (target <= 200)\n' "$(median xlsx_MB)"
printf 'pupil report    %8s ms  (target <= 500)\n' "$(median report_ms)"
printf 'filter keystroke%8s ms  (target <= 50)\n' "$(median filter_ms)"
printf 'live append     %8s ms  (target <= 50)\n' "$(median append_ms)"
printf 'class filter    %8s ms  (target <= 50)\n' "$(median class_ms)"
printf 'join two names  %8s ms  (target <= 100)\n' "$(median join_ms)"
printf 'peak RSS        %8s kB  (target <= 153600)\n' "$(median rss_kb)"

if [ "${NUMLAB_BENCH_PACKAGE:-1}" != 0 ]; then
  kill $xvfb 2>/dev/null || true
  "$root/scripts/package-check.sh"
fi

if [ "${NUMLAB_BENCH_SHARE:-1}" != 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    "$root/scripts/share-check.sh"
  else
    sudo "$root/scripts/share-check.sh"
  fi
fi
