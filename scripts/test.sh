#!/usr/bin/env bash
# Builds Tarnbeck and runs every test; GUI tests run under Xvfb, each on a display of its own. Then the
# fuzz targets (built while the tests run) run for a short while. The code's layout is checked before
# the tests run (scripts/check-format.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/check-format.sh
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
# The fuzz targets build while the tests run, on what the tests leave of the cores (at the lowest
# priority, so that the tests' timing is not disturbed).
nice -n 19 bash scripts/fuzz.sh --build-only > build/fuzz-build.log 2>&1 &
fuzz_build=$!
trap 'wait' EXIT
# Each GUI test has an X display of its own (tests/support/OwnDisplay.sh), so tests run side by side,
# one more than there are cores, as GUI tests spend much of their time waiting.
ctest --test-dir build --output-on-failure -j"$(($(nproc) + 1))" "$@"
if ! wait "$fuzz_build"; then
  cat build/fuzz-build.log >&2
  exit 1
fi
# The fuzz targets, ten seconds each (see scripts/fuzz.sh for longer runs).
bash scripts/fuzz.sh 10
