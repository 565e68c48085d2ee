# Sourced by scripts that run numlab as a new user would: makes a scratch
# directory $tmp holding its own home and XDG folders, installs numlab there
# from the build in $build (needs $root and $build), and at exit ends the
# processes whose ids the script keeps in $pid, $weston and $xvfb (any may
# stay empty) and removes $tmp.
tmp="$(mktemp -d)"
pid=""
weston=""
xvfb=""
sandbox_cleanup() {
  local p
  for p in "$pid" "$weston" "$xvfb"; do
    [ -n "$p" ] && kill "$p" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap sandbox_cleanup EXIT
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/share" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/run"
export NUMLAB_BIN_DIR="$tmp/bin"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The program picks its display from $DISPLAY or $WAYLAND_DISPLAY alone.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
BUILD_DIR="$build" "$root/scripts/install.sh" >/dev/null
