#!/usr/bin/env bash
# Builds the Debian package numlab_<version>_<arch>.deb with CPack into
# build-package/ (or $BUILD_DIR), with Debian's hardening flags, checks the
# desktop entry with desktop-file-validate and the package with lintian, and
# prints the package's path. Install it with: apt install ./numlab_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" dpkg-dev lintian desktop-file-utils
build="${BUILD_DIR:-$root/build-package}"

# Debian's build flags with every hardening option, without debug information: numlab-patch carries the
# numlab binary whole, so it would carry the debug information too.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cd "$root" # the flags map the source folder to "."
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS | sed 's/\(^\| \)-g\( \|$\)/ /')"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j "$(nproc)" --target numlab-package-files >/dev/null

rm -f "$build"/numlab_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/numlab_*.deb)"

desktop-file-validate "$root/packaging/numlab.desktop" "$root/packaging/numlab-ucitel.desktop"
# Errors fail the build; the warnings kept are explained in the README.
lintian --fail-on error --suppress-tags-from-file "$root/packaging/lintian-kept" "$deb" >&2 || {
  echo "lintian found errors in $deb" >&2; exit 1; }
echo "$deb"
