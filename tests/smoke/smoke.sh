#!/usr/bin/env bash
# Starts the real numlab under Xvfb on a fresh installation in a temporary
# home: it must show its window, keep running, and end cleanly on SIGTERM.
# A second start while it runs must end at once.
set -euo pipefail
root="$1"
build="$2"
. "$root/scripts/sandbox.sh"
grep -q "CD=$XDG_DATA_HOME/numlab/data" "$XDG_CONFIG_HOME/Zorbeta.ini"

. "$root/scripts/xvfb.sh"
start_xvfb

"$XDG_DATA_HOME/numlab/numlab" >"$tmp/out.log" 2>&1 &
pid=$!
found=""
for _ in $(seq 300); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Zorbeta Matematika"'; then found=1; break; fi
  sleep 0.1
done
[ -n "$found" ] || { echo "no numlab window"; cat "$tmp/out.log"; exit 1; }
sleep 1
kill -0 "$pid" || { echo "numlab ended early"; cat "$tmp/out.log"; exit 1; }
if [ -n "${NUMLAB_SMOKE_SHOT:-}" ]; then xwd -root -silent > "$NUMLAB_SMOKE_SHOT" || true; fi

# A second copy ends at once and leaves the first one running.
if ! timeout 10 "$XDG_DATA_HOME/numlab/numlab" >"$tmp/second.log" 2>&1; then
  echo "second copy did not end by itself"; cat "$tmp/second.log"; exit 1
fi
kill -0 "$pid" || { echo "first copy ended with the second"; exit 1; }

kill -TERM "$pid"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "numlab did not end on SIGTERM"; exit 1; fi
wait "$pid" || { echo "numlab exit status $?"; cat "$tmp/out.log"; exit 1; }
echo "smoke ok"
