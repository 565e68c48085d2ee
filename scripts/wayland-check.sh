#!/usr/bin/env bash
# numlab natively on Wayland, in a real compositor: Weston (Debian's) runs
# on its X11 back end inside Xvfb, so xdotool's pointer and keys reach
# numlab through Weston's own input path as a pupil's would. The check:
#   - numlab starts on Weston as a Wayland client and fills the output;
#   - a session of exercise 01 (category, exercise, name, continue, then
#     check and continue page by page) ends with its record in Vysledky.dat;
#   - --switch-display shows its message (that this session cannot switch
#     the mode) and goes on; the quit question appears over the menu and
#     "Ne" keeps numlab running;
#   - numlab's output is free of Wayland buffer errors.
#   scripts/wayland-check.sh [SHOT_DIR]     SHOT_DIR keeps wayland-*.png
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
shots="${1:-}"
"$root/scripts/deps.sh"
cmake --build "$build" --target numlab numlab-datapack numlab-xshot >/dev/null

. "$root/scripts/sandbox.sh"
numlab="$XDG_DATA_HOME/numlab/numlab"
results="$XDG_DATA_HOME/numlab"
# Screenshots of the X display Weston draws into.
shot="$build/tests/smoke/numlab-xshot"
. "$root/scripts/xvfb.sh"
XVFB_SIZE=1024x768 start_xvfb

socket="numlab-check-$$"
# No on-screen keyboard: it would rise over the setup screen's buttons when
# the name box takes the focus.
printf '[core]\nidle-time=0\n[input-method]\npath=\n' > "$tmp/weston.ini"
# Weston's kiosk shell, as a school's kiosk session: a full-screen program,
# its dialogs above it (Weston's desktop shell keeps a full-screen window
# above its own dialogs, unlike GNOME's and Plasma's).
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket="$socket" \
  --shell=kiosk-shell.so --config="$tmp/weston.ini" >"$tmp/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "Weston did not start"; cat "$tmp/weston.log"; exit 1; }

keep() { [ -n "$shots" ] && { mkdir -p "$shots"; cp "$1" "$shots/$2"; } || true; }
# A click at a place of the 640 x 480 screens (1.6 x on 1024 x 768).
click() {
  xdotool mousemove "$(awk -v v="$1" 'BEGIN { printf "%d", v * 1.6 }')" \
                    "$(awk -v v="$2" 'BEGIN { printf "%d", v * 1.6 }')"
  sleep 0.3
  xdotool click 1
  sleep "${3:-1}"
}
alive() { kill -0 "$pid" 2>/dev/null || { echo "numlab ended: $1"; cat "$tmp/numlab.log"; exit 1; }; }

WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$numlab" >"$tmp/numlab.log" 2>&1 &
pid=$!
sleep 4
alive "at the start"
settled "$tmp/intro.png"
keep "$tmp/intro.png" wayland-intro.png
read -r cx cy cw ch < <("$shot" content "$tmp/intro.png")
[ "$cx $cy $cw $ch" = "0 0 1024 768" ] || { echo "the screens lie at $cx $cy ${cw}x$ch, not on the whole output"; exit 1; }

click 320 240 2          # the intro ends
settled "$tmp/menu.png"
keep "$tmp/menu.png" wayland-menu.png
before=$(wc -c < "$results/Vysledky.dat")
click 158 139            # Sčítání a odčítání
click 482 149 2          # exercise 01
click 464 130            # do 20
click 152 252            # 10 problems
click 494 376            # the name box
xdotool type --delay 80 "Eva"
# Continue becomes available after its appear animation (23 frames of 20
# ms, longer when each frame waits for the compositor); a click before that
# finds it disabled.
sleep 1.5
click 547 468 3          # Pokračuj
# The caret blinks in the first answer box: the screen never settles.
"$shot" grab "$tmp/exercise.png"
keep "$tmp/exercise.png" wayland-exercise01.png
for page in $(seq 12); do
  [ "$(wc -c < "$results/Vysledky.dat")" -gt "$before" ] && break
  alive "on page $page"
  click 318 42 2         # Kontrola
  click 567 468 2        # Pokračuj
done
alive "after the session"
after=$(wc -c < "$results/Vysledky.dat")
[ "$after" -gt "$before" ] || { echo "no session record in Vysledky.dat"; cat "$tmp/numlab.log"; exit 1; }
echo "session record: $(tail -c $((after - before)) "$results/Vysledky.dat" | iconv -f cp1250 -t utf-8 | tr -d '\r')"
settled "$tmp/table.png"
keep "$tmp/table.png" wayland-results.png

if grep -q "QWaylandShmBuffer\|mmap failed\|Wayland connection" "$tmp/numlab.log"; then
  echo "numlab's output on Wayland:"; cat "$tmp/numlab.log"; exit 1
fi
kill -TERM "$pid"; wait "$pid" || true
pid=""

# --switch-display: no program sets the mode on Wayland; numlab says so.
WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$numlab" --switch-display >"$tmp/switch.log" 2>&1 &
pid=$!
sleep 4
settled "$tmp/switch.png"
keep "$tmp/switch.png" wayland-switch-display.png
alive "with --switch-display"
"$shot" differs "$tmp/intro.png" "$tmp/switch.png" 0 0 1024 768 || { echo "no message of --switch-display"; exit 1; }
xdotool key Return
sleep 3
alive "after the message of --switch-display"
click 320 240 2          # the intro ends
settled "$tmp/menu2.png"
click 591 42 2           # Konec: the quit question
settled "$tmp/quit.png"
keep "$tmp/quit.png" wayland-quit.png
"$shot" differs "$tmp/menu2.png" "$tmp/quit.png" 312 240 400 240 || { echo "no quit question"; exit 1; }
xdotool key Escape       # Ne
sleep 2
alive "after Ne"
kill -TERM "$pid"; wait "$pid" || true
pid=""
echo "wayland ok"
