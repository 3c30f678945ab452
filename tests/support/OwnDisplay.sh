#!/usr/bin/env bash
# Runs a GUI test on an X display of its own (Xvfb, on the first free display number), so that GUI
# tests can run side by side: no window of one test takes the focus from another's, and the program's
# one-window handover (keyed by the display) stays within the test. The display ends with the test.
# Usage: OwnDisplay.sh <program> [arguments...]
set -uo pipefail
dir="$(mktemp -d)"
mkfifo "$dir/number"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/number" 2>"$dir/xvfb.log" &
xvfb=$!
stop() {
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' TERM INT
number=""
read -r number <"$dir/number"
if [ -z "$number" ]; then
  echo "OwnDisplay.sh: Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
unset WAYLAND_DISPLAY
DISPLAY=":$number" "$@"
