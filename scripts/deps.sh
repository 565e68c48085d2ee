#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing numlab need.
# Only packages that are missing are installed, so running it again is cheap.
# Arguments name further packages a script needs (scripts/package.sh).
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-translations-l10n
  qt6-charts-dev libqt6opengl6-dev libxlsxwriter-dev
  python3-openpyxl
  libgl1-mesa-dev libx11-dev libxrandr-dev
  fonts-dejavu-core
  xvfb xauth x11-xserver-utils x11-utils x11-apps xdotool
  poppler-utils time
  qt6-wayland weston
  # Problems read aloud; Debian's Qt6TextToSpeech CMake package needs
  # Qt6QmlIntegration, which comes with qt6-declarative-dev.
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "numlab: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
