#!/usr/bin/env bash
# Builds Tarnbeck and starts it in the user's data folder (seeded with Templates and Keywords).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
DATA="${XDG_DATA_HOME:-$HOME/.local/share}/Kestrelon/Tarnbeck"
mkdir -p "$DATA/Projects" "$DATA/Templates" "$DATA/Keywords"
cp -rn resources/seed/. "$DATA/" 2>/dev/null || true
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
BIN="$PWD/build/app/tarnbeck"
cd "$DATA"
exec "$BIN" "$@"
