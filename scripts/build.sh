#!/usr/bin/env bash
# Configures (once) and builds Tarnbeck in ./build (or $TARNBECK_BUILD_DIR); a second run only
# rebuilds what changed. With target names, builds only those (scripts/run.sh builds the program,
# its console runner and its browser library, not the tests). Arguments -D<option>=<value> are
# options of the first configuring (scripts/fuzz.sh and scripts/test-sanitizers.sh build their own
# folders so).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD="${TARNBECK_BUILD_DIR:-build}"
options=()
targets=()
for a in "$@"; do
  case "$a" in
    -D*) options+=("$a") ;;
    *) targets+=(--target "$a") ;;
  esac
done
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
fi
cmake --build "$BUILD" -j"$(nproc)" "${targets[@]}"
