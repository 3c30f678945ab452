#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# ./build-fuzz and runs each for the given number of seconds (default 10), starting from its kept
# inputs in tests/fuzz/corpus/<name>. New inputs go to build-fuzz/corpus/<name>; a crash is written
# to build-fuzz/crashes/ and ends the script with an error: copy it into tests/fuzz/corpus/<name>
# once fixed, so the ordinary tests replay it. The targets run side by side, one per core. By hand, for
# longer: scripts/fuzz.sh 3600 [name...]; scripts/fuzz.sh --build-only only builds them.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-10}"
shift || true
CC=clang CXX=clang++ TARNBECK_BUILD_DIR=build-fuzz bash scripts/build.sh -DTARNBECK_FUZZ=ON
[ "$SECONDS_EACH" = "--build-only" ] && exit 0
# Without names, every target the fuzz build made.
NAMES=("$@")
if [ ${#NAMES[@]} -eq 0 ]; then
  for target in build-fuzz/tests/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] && NAMES+=("${target##*/fuzz_}")
  done
fi
mkdir -p build-fuzz/crashes
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# One target, for the given time, on its own core: the targets run side by side, as many at a time as
# there are cores.
fuzz_one() {
  local name="$1" status=0
  mkdir -p "build-fuzz/corpus/$name"
  build-fuzz/tests/fuzz/"fuzz_$name" -max_total_time="$SECONDS_EACH" -timeout=5 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/${name}-" \
    "build-fuzz/corpus/$name" "tests/fuzz/corpus/$name" > "build-fuzz/fuzz_$name.log" 2>&1 || status=$?
  {
    echo "fuzz_$name: ${SECONDS_EACH} s"
    grep -E '^(stat::number_of_executed_units|==[0-9]+==|SUMMARY)|runtime error' "build-fuzz/fuzz_$name.log" || true
    if [ "$status" -ne 0 ]; then
      tail -40 "build-fuzz/fuzz_$name.log"
      echo "fuzz_$name found a fault: see build-fuzz/crashes/"
    fi
  } | flock build-fuzz/crashes cat
  return "$status"
}
export -f fuzz_one
export SECONDS_EACH
printf '%s\n' "${NAMES[@]}" | xargs -P "$(nproc)" -I{} bash -c 'fuzz_one "$1"' _ {}
