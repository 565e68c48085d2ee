#!/usr/bin/env bash
# The quit question of the real numlab under Xvfb at 1024 x 768 and
# 1920 x 1080: the box must appear over the screens, drawn at their scale
# (about the same share of the screens at both sizes) and centred on them;
# "Ne" (Escape) leaves numlab running.
#   dialogs.sh SOURCE_DIR BUILD_DIR [SHOT_DIR]
# SHOT_DIR keeps the screenshots (quit-WxH.png).
set -euo pipefail
root="$1"
build="$2"
shots="${3:-}"
. "$root/scripts/sandbox.sh"
shot="$build/tests/smoke/numlab-xshot"
. "$root/scripts/xvfb.sh"

for size in 1024x768 1920x1080; do
  w=${size%x*}; h=${size#*x}
  XVFB_SIZE=$size start_xvfb
  read -r s tx ty < <(awk -v w="$w" -v h="$h" 'BEGIN {
    s = w / 640; if (h / 480 < s) s = h / 480
    printf "%s %d %d\n", s, int((w - 640 * s) / 2), int((h - 480 * s) / 2) }')
  "$XDG_DATA_HOME/numlab/numlab" >"$tmp/out.log" 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Zorbeta Matematika"' && break
    sleep 0.1
  done
  sleep 1
  xdotool mousemove $((w / 2)) $((h / 2)) click 1
  sleep 1
  settled "$tmp/menu.png"
  # Konec (546, 5, 91 x 75 on the screen) asks whether to end.
  read -r px py < <(awk -v s="$s" -v x="$tx" -v y="$ty" 'BEGIN { printf "%d %d\n", x + 591 * s, y + 42 * s }')
  xdotool mousemove "$px" "$py" click 1
  for _ in $(seq 100); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Ukončení aplikace' && break
    sleep 0.1
  done
  geometry="$(xwininfo -root -tree 2>/dev/null | grep '"Ukončení aplikace' | grep -o '[0-9]\+x[0-9]\++[0-9]\++[0-9]\+' | head -n1)"
  [ -n "$geometry" ] || { echo "$size: no quit question"; cat "$tmp/out.log"; exit 1; }
  settled "$tmp/quit.png"
  # Its size on the screens' scale: the width it would have at 640 x 480.
  read -r bw bh bx by < <(echo "$geometry" | tr 'x+' '  ')
  awk -v s="$s" -v w="$bw" -v h="$bh" -v x="$bx" -v y="$by" -v tx="$tx" -v ty="$ty" -v size="$size" 'BEGIN {
    cx = x + w / 2 - (tx + 320 * s); cy = y + h / 2 - (ty + 240 * s)
    printf "%s: box %dx%d at %d,%d; at 640 x 480 it would be %.0fx%.0f; off the centre by %d,%d\n",
           size, w, h, x, y, w / s, h / s, cx, cy
    if (cx > 2 || cx < -2 || cy > 2 || cy < -2) exit 1 }' || { echo "$size: the box is not centred"; exit 1; }
  [ -n "$shots" ] && { mkdir -p "$shots"; cp "$tmp/quit.png" "$shots/quit-$size.png"; }
  xdotool key Escape
  sleep 1
  kill -0 "$pid" || { echo "$size: numlab ended on Ne"; cat "$tmp/out.log"; exit 1; }
  kill -TERM "$pid"; wait "$pid" || true
  pid=""
  kill "$xvfb"; wait "$xvfb" 2>/dev/null || true; xvfb=""
done
echo "dialogs ok"
