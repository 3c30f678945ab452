#!/usr/bin/env bash
# Builds the program (with its console runner and browser library, not the tests) and starts it as
# the desktop's menu does: in the user's data folder, made and seeded with the shipped Templates
# and Keywords by the program itself on its first run. Files named are taken from the folder this
# script was started in; if Tarnbeck runs already, they open in its window.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/build.sh" tarnbeck runcon tarnbeck_browser
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
exec "$ROOT/${TARNBECK_BUILD_DIR:-build}/app/tarnbeck" --data-folder "$@"
