# Sourced by scripts that need an X display: starts Xvfb on a display it
# picks itself, waits until it answers, exports DISPLAY and sets $xvfb to its
# process id. $XVFB_SIZE sets the screen's size (default 1024x768). Needs $tmp
# (a scratch directory). Returns non-zero, with the server's own output, when
# no server answers after three tries.
start_xvfb() {
  local attempt
  for attempt in 1 2 3; do
    rm -f "$tmp/display"
    exec 3>"$tmp/display"
    Xvfb -displayfd 3 -screen 0 "${XVFB_SIZE:-1024x768}x24" -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 300); do
      [ -s "$tmp/display" ] && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
    if [ -s "$tmp/display" ]; then
      export DISPLAY=":$(head -n1 "$tmp/display")"
      for _ in $(seq 300); do
        xdpyinfo >/dev/null 2>&1 && return 0
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
      done
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  done
  echo "Xvfb did not start:" >&2
  cat "$tmp/xvfb.log" >&2
  return 1
}

# Waits until two screenshots of the display a moment apart are the same and
# keeps the last as $1. Needs $shot (the numlab-xshot program) and $tmp.
settled() {
  local out="$1" i
  "$shot" grab "$tmp/a.png"
  for i in $(seq 40); do
    sleep 0.25
    "$shot" grab "$tmp/b.png"
    if "$shot" same "$tmp/a.png" "$tmp/b.png" 2>/dev/null; then cp "$tmp/b.png" "$out"; return 0; fi
    mv "$tmp/b.png" "$tmp/a.png"
  done
  echo "the display did not settle"; return 1
}
