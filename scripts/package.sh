#!/usr/bin/env bash
# Builds the Debian package numlab_<version>_<arch>.deb with CPack into
# build-package/ (or $PACKAGE_BUILD_DIR), with Debian's hardening flags, checks the
# desktop entry with desktop-file-validate, the AppStream metainfo with
# appstreamcli and the package with lintian, and
# prints the package's path. Install it with: apt install ./numlab_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" dpkg-dev lintian desktop-file-utils appstream
# A tree of its own, never the one BUILD_DIR names for other scripts (the
# bench's release tree): the hardening flags must be in every object.
build="${PACKAGE_BUILD_DIR:-$root/build-package}"

# Debian's build flags with every hardening option, without debug information: numlab-patch carries the
# numlab binary whole, so it would carry the debug information too.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cd "$root" # the flags map the source folder to "."
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS | sed 's/\(^\| \)-g\( \|$\)/ /')"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
# On the command line, not only in the environment: CMake reads CXXFLAGS and
# LDFLAGS only when it first configures a tree.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
  -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" >/dev/null
cmake --build "$build" -j "$(nproc)" --target numlab-package-files >/dev/null

rm -f "$build"/numlab_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/numlab_*.deb)"

desktop-file-validate "$root/packaging/numlab.desktop" "$root/packaging/numlab-ucitel.desktop"
# The software centres' entries: every one drawn up, whether its program is
# built or not; warnings fail it too.
appstreamcli validate --no-net --pedantic "$build"/packaging/metainfo/*.metainfo.xml >&2
# Errors fail the build; the warnings kept are explained in the README.
lintian --fail-on error --suppress-tags-from-file "$root/packaging/lintian-kept" "$deb" > "$build/lintian.txt" || {
  cat "$build/lintian.txt" >&2; echo "lintian found errors in $deb" >&2; exit 1; }
cat "$build/lintian.txt" >&2
# Every binary hardened: a missing flag is only a warning to lintian.
if grep -q 'hardening-no-\(bindnow\|pie\|relro\)' "$build/lintian.txt"; then
  echo "the package's binaries lack hardening flags" >&2; exit 1
fi
echo "$deb"
