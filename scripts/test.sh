#!/usr/bin/env bash
# Builds Tarnbeck and runs every test; GUI tests run under Xvfb when there is no display. Then the
# fuzz targets run for a short while. The code's layout is checked before the tests run
# (scripts/check-format.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/check-format.sh
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build --output-on-failure -j2 "$@"
else
  ctest --test-dir build --output-on-failure -j2 "$@"
fi
# The fuzz targets, ten seconds each (see scripts/fuzz.sh for longer runs).
bash scripts/fuzz.sh 10
