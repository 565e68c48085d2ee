#!/usr/bin/env bash
# The Debian package from end to end: builds it (scripts/package.sh), lists
# its files, installs it with apt, starts /usr/bin/numlab once under Xvfb as a
# new user (that user's INI file and results files must appear), and
# removes the package and the user again. Needs root (or sudo) and takes minutes (a
# release build), so scripts/bench.sh runs it, not every CI run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
as_user() {
  if [ -z "$SUDO" ]; then runuser -u "$user" -- "$@"; else sudo -u "$user" "$@"; fi
}

deb="$("$root/scripts/package.sh" | tail -n1)"
echo "package: $deb ($(du -h "$deb" | cut -f1))"
tmp="$(mktemp -d)"
user="numlabcheck$$"
pid=""
xvfb=""
cleanup() {
  [ -n "$pid" ] && $SUDO kill "$pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  if id "$user" >/dev/null 2>&1; then $SUDO userdel -r "$user" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

# What the package holds.
dpkg-deb -c "$deb" | awk '{print $6}' > "$tmp/files"
for f in ./usr/bin/numlab ./usr/bin/numlab-patch ./usr/bin/numlab-ucitel ./usr/lib/numlab/print/Tisk.so ./usr/lib/numlab/print/Tisk2.so \
         ./usr/lib/numlab/print/Tisk3.so ./usr/share/numlab/data/Bitmap/Intro/bckgrnd.bmp \
         ./usr/share/numlab/data/Data/Tisk.so ./usr/share/numlab/results/Znamky.dat \
         ./usr/share/applications/numlab.desktop ./usr/share/icons/hicolor/256x256/apps/numlab.png \
         ./usr/share/icons/hicolor/16x16/apps/numlab.png ./usr/share/doc/numlab/copyright \
         ./usr/share/applications/numlab-ucitel.desktop ./usr/share/icons/hicolor/256x256/apps/numlab-ucitel.png \
         ./usr/share/metainfo/org.example.numlab.metainfo.xml ./etc/numlab/Zorbeta.ini \
         ./usr/share/numlab/data/Bitmap@2x/Select/bckgrnd.png ./usr/share/numlab/data/Bitmap@4x/Select/bckgrnd.png; do
  grep -qx "$f" "$tmp/files" || { echo "the package lacks $f"; exit 1; }
done
echo "files: $(wc -l < "$tmp/files") entries"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "depends: $depends"
case "$depends" in *libqt6widgets6*) ;; *) echo "dependencies were not computed from the binaries"; exit 1 ;; esac
case "$depends" in *libqt6charts6*) ;; *) echo "the package does not depend on Qt Charts (numlab-ucitel)"; exit 1 ;; esac
case "$depends" in *qt6-wayland*) ;; *) echo "the package does not depend on Qt's Wayland platform"; exit 1 ;; esac
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx /etc/numlab/Zorbeta.ini ||
  { echo "/etc/numlab/Zorbeta.ini is not a conffile"; exit 1; }

# Install as a school would.
cp "$deb" "$tmp/"
chmod 755 "$tmp"
chmod 644 "$tmp/$(basename "$deb")"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "$tmp/$(basename "$deb")" >/dev/null
[ -x /usr/bin/numlab ] || { echo "/usr/bin/numlab is missing after installing"; exit 1; }
desktop-file-validate /usr/share/applications/numlab.desktop /usr/share/applications/numlab-ucitel.desktop
# The teacher's program exports without a display (the initial log is empty).
env -u DISPLAY /usr/bin/numlab-ucitel --export-csv "$tmp/sessions.csv" --folder /usr/share/numlab/results ||
  { echo "numlab-ucitel --export-csv failed"; exit 1; }

# A new user starts the program once.
$SUDO useradd -m -s /bin/bash "$user"
home="$(getent passwd "$user" | cut -d: -f6)"
run="$tmp/run"
mkdir -p "$run" && chmod 700 "$run" && $SUDO chown "$user" "$run"
. "$root/scripts/xvfb.sh"
start_xvfb
as_user env -i HOME="$home" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$run" PATH=/usr/bin:/bin \
  /usr/bin/numlab >"$tmp/out.log" 2>&1 &
pid=$!
found=""
for _ in $(seq 300); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Zorbeta Matematika"'; then found=1; break; fi
  sleep 0.1
done
[ -n "$found" ] || { echo "the packaged numlab showed no window"; cat "$tmp/out.log"; exit 1; }
ini="$home/.config/Zorbeta.ini"
$SUDO test -f "$ini" || { echo "no INI file for the new user"; exit 1; }
$SUDO cat "$ini" | tr -d '\r' > "$tmp/ini"
grep -qx "CD=/usr/share/numlab/data" "$tmp/ini" || { echo "CD is not the shared data pack:"; cat "$tmp/ini"; exit 1; }
grep -qx "HD=$home/.local/share/numlab" "$tmp/ini" || { echo "HD is not the user's folder:"; cat "$tmp/ini"; exit 1; }
for f in Znamky.dat Vysledky.dat P01des.res P15pres.res; do
  $SUDO test -f "$home/.local/share/numlab/$f" || { echo "$f was not copied for the new user"; exit 1; }
done
[ "$($SUDO stat -c %U "$home/.local/share/numlab/Znamky.dat")" = "$user" ] || { echo "the results are not the user's"; exit 1; }
echo "first start: INI and results files in $home"
# The program ends by its own process id (runuser or sudo hands the signal
# on to it).
$SUDO kill -TERM "$pid" 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
pid=""
kill "$xvfb" 2>/dev/null || true; xvfb=""

# Remove it again: nothing of the package stays behind.
DEBIAN_FRONTEND=noninteractive $SUDO apt-get remove -y -qq numlab >/dev/null
[ ! -e /usr/bin/numlab ] && [ ! -e /usr/share/numlab ] || { echo "files stayed after removing"; exit 1; }
echo "package check ok"
