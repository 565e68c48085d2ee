#!/usr/bin/env bash
# Installs what is missing, builds, installs numlab for the current user and
# starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
"$root/scripts/install.sh"
exec "${XDG_DATA_HOME:-$HOME/.local/share}/numlab/numlab" "$@"
