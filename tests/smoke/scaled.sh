#!/usr/bin/env bash
# The real numlab under Xvfb at several display sizes: the main menu fills the
# display's height (or width) at 4:3, centred on black; a click at the scaled
# place of a category button opens that category; at 640 x 480 the display
# shows the menu pixel for pixel as the screen draws itself.
#   scaled.sh SOURCE_DIR BUILD_DIR [SHOT_DIR]
# SHOT_DIR keeps the screenshots (menu-WxH.png, category-WxH.png).
set -euo pipefail
root="$1"
build="$2"
shots="${3:-}"
. "$root/scripts/sandbox.sh"
shot="$build/tests/smoke/numlab-xshot"
. "$root/scripts/xvfb.sh"

# The menu as the screen draws itself, for the 640 x 480 comparison.
QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu \
  "$build/tests/numlab-render" "$tmp/render" 1 >/dev/null 2>&1

for size in 1920x1080 1366x768 1280x1024 640x480; do
  w=${size%x*}; h=${size#*x}
  XVFB_SIZE=$size start_xvfb
  # The fit: largest 4:3 scale, centred on whole pixels.
  read -r s tx ty tw th < <(awk -v w="$w" -v h="$h" 'BEGIN {
    s = w / 640; if (h / 480 < s) s = h / 480
    tw = 640 * s; th = 480 * s
    printf "%s %d %d %d %d\n", s, int((w - tw) / 2), int((h - th) / 2), tw, th }')
  "$XDG_DATA_HOME/numlab/numlab" >"$tmp/out.log" 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Zorbeta Matematika"' && break
    sleep 0.1
  done
  sleep 1
  # A click on the intro ends it as soon as the menu exists.
  xdotool mousemove $((w / 2)) $((h / 2)) click 1
  sleep 1
  settled "$tmp/menu.png"
  read -r cx cy cw ch < <("$shot" content "$tmp/menu.png")
  if [ "$cx $cy $cw $ch" != "$tx $ty $tw $th" ]; then
    echo "$size: the menu lies at $cx $cy ${cw}x$ch, not at $tx $ty ${tw}x$th"; cat "$tmp/out.log"; exit 1
  fi
  if [ "$size" = 640x480 ] && ! "$shot" same "$tmp/menu.png" "$tmp/render/SelectForm.png"; then
    echo "640x480: the display is not the menu as drawn"; exit 1
  fi
  # The second category button (8, 174, 300 x 53 on the screen), clicked at
  # its centre on the display.
  read -r px py < <(awk -v s="$s" -v x="$tx" -v y="$ty" 'BEGIN { printf "%d %d\n", x + 158 * s, y + 200 * s }')
  xdotool mousemove "$px" "$py" click 1
  sleep 0.5
  settled "$tmp/category.png"
  # The exercise buttons appear on the right (333, 113, 300 x 358).
  read -r rx ry rw rh < <(awk -v s="$s" -v x="$tx" -v y="$ty" 'BEGIN {
    printf "%d %d %d %d\n", x + 343 * s, y + 120 * s, 270 * s, 170 * s }')
  if ! "$shot" differs "$tmp/menu.png" "$tmp/category.png" "$rx" "$ry" "$rw" "$rh"; then
    echo "$size: the click at $px $py did not open the category"; cat "$tmp/out.log"; exit 1
  fi
  if [ -n "$shots" ]; then
    mkdir -p "$shots"
    cp "$tmp/menu.png" "$shots/menu-$size.png"
    cp "$tmp/category.png" "$shots/category-$size.png"
  fi
  kill -TERM "$pid"; wait "$pid" || { echo "$size: numlab exit status $?"; cat "$tmp/out.log"; exit 1; }
  pid=""
  kill "$xvfb"; wait "$xvfb" 2>/dev/null || true; xvfb=""
  echo "$size ok (scale $s)"
done
echo "scaled display ok"
