#!/usr/bin/env bash
# Installs the built numlab for the current user (no root needed):
#   $XDG_DATA_HOME/numlab/          HD: numlab, numlab-patch, numlab-ucitel and
#                                   the results files
#   $XDG_DATA_HOME/numlab/data/     CD: the data pack (pictures, sounds, problem
#                                   data files, print libraries)
#   ~/.local/bin/numlab, numlab-ucitel   links to the executables
#   $XDG_CONFIG_HOME/Zorbeta.ini    written only when there is none
#   $XDG_DATA_HOME/applications/numlab.desktop, numlab-ucitel.desktop and
#   $XDG_DATA_HOME/icons/hicolor/*/apps/numlab.png, numlab-ucitel.png
#                                   the programs in the desktop's menu
# Results files are copied only where missing, so a reinstall keeps every
# pupil's results. Run scripts/build.sh first (scripts/run.sh does both).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
config_home="${XDG_CONFIG_HOME:-$HOME/.config}"
bin_home="${NUMLAB_BIN_DIR:-$HOME/.local/bin}"
hd="$data_home/numlab"
cd_dir="$hd/data"

mkdir -p "$hd" "$cd_dir/Data" "$config_home" "$bin_home"

# Replace an executable without ever leaving a half-written one in place.
put_exe() {
  local src="$1" dst="$2"
  cp "$src" "$dst.new"
  chmod 0755 "$dst.new"
  mv -f "$dst.new" "$dst"
}

put_exe "$build/src/numlab" "$hd/numlab"
if [ -x "$build/src/patch/numlab-patch" ]; then
  put_exe "$build/src/patch/numlab-patch" "$hd/numlab-patch"
fi
if [ -x "$build/src/teacher/numlab-ucitel" ]; then
  put_exe "$build/src/teacher/numlab-ucitel" "$hd/numlab-ucitel"
  ln -sfn "$hd/numlab-ucitel" "$bin_home/numlab-ucitel"
fi

# The data pack is the program's own and is written anew; results files only
# where they are missing.
"$build/datapack/numlab-datapack" "$cd_dir" "$hd"

# The print libraries go into the data pack's Data folder.
for lib in Tisk Tisk2 Tisk3; do
  if [ -f "$build/worksheets/$lib.so" ]; then
    cp "$build/worksheets/$lib.so" "$cd_dir/Data/$lib.so.new"
    mv -f "$cd_dir/Data/$lib.so.new" "$cd_dir/Data/$lib.so"
  fi
done

ln -sfn "$hd/numlab" "$bin_home/numlab"

# The desktop's menu: each entry starts this installation by its full path
# (the menu does not always search ~/.local/bin), with the icons drawn by
# numlab-datapack.
"$build/datapack/numlab-datapack" --icons "$data_home/icons"
mkdir -p "$data_home/applications"
# put_desktop_entry NAME EXECUTABLE: packaging/NAME.desktop with its Exec
# line naming the executable. Exec quoting of the desktop entry: the path in
# double quotes with \ " ` $ escaped, then every backslash doubled for the
# entry's own string escaping.
put_desktop_entry() {
  local name="$1" q="$2" line
  q="${q//\\/\\\\}"; q="${q//\"/\\\"}"; q="${q//\`/\\\`}"; q="${q//\$/\\\$}"
  q="\"$q\""
  q="${q//\\/\\\\}"
  while IFS= read -r line; do
    case "$line" in
      Exec=*) printf 'Exec=%s\n' "$q" ;;
      *) printf '%s\n' "$line" ;;
    esac
  done < "$root/packaging/$name.desktop" > "$data_home/applications/$name.desktop.new"
  mv -f "$data_home/applications/$name.desktop.new" "$data_home/applications/$name.desktop"
}
put_desktop_entry numlab "$hd/numlab"
if [ -x "$hd/numlab-ucitel" ]; then
  put_desktop_entry numlab-ucitel "$hd/numlab-ucitel"
fi
if command -v update-desktop-database >/dev/null; then
  update-desktop-database -q "$data_home/applications" || true
fi
if command -v gtk-update-icon-cache >/dev/null && [ -f "$data_home/icons/hicolor/index.theme" ]; then
  gtk-update-icon-cache -q "$data_home/icons/hicolor" || true
fi

# The INI file, matched ignoring letter case as the program does.
if ! find "$config_home" -maxdepth 1 -iname 'zorbeta.ini' | grep -q .; then
  printf '[MAT]\r\nCD=%s\r\nHD=%s\r\n' "$cd_dir" "$hd" > "$config_home/Zorbeta.ini"
fi
echo "numlab installed in $hd"
