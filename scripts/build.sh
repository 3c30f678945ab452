#!/usr/bin/env bash
# Configures (once) and builds Tarnbeck in ./build (or $TARNBECK_BUILD_DIR); a second run only
# rebuilds what changed. With target names, builds only those (scripts/run.sh builds the program,
# its console runner and its browser library, not the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD="${TARNBECK_BUILD_DIR:-build}"
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$BUILD" -j"$(nproc)" "${targets[@]}"
