#!/usr/bin/env bash
# Checks that the program's C++ files follow .clang-format (clang-format 14): lists every file that
# differs and fails. With --fix, formats those files in place instead.
#
#   bash scripts/check-format.sh [--fix] [files...]
#
# Without files: every .cpp and .h of the tree (in a git checkout the tracked ones and the new ones
# git does not ignore), except third_party/ and the build folders.
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
if [ "${1:-}" = "--fix" ]; then
  fix=1
  shift
fi

# One version, since another formats the same settings differently.
cf="${CLANG_FORMAT:-}"
if [ -z "$cf" ]; then
  for c in clang-format-14 clang-format; do
    if command -v "$c" >/dev/null && "$c" --version | grep -q 'version 14\.'; then
      cf="$c"
      break
    fi
  done
fi
if [ -z "$cf" ]; then
  echo "check-format: clang-format 14 is needed (Debian: clang-format-14)" >&2
  exit 2
fi

list_files() {
  if [ $# -gt 0 ]; then
    printf '%s\0' "$@"
  elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' ':(exclude)third_party' |
      while IFS= read -r -d '' f; do [ -f "$f" ] && printf '%s\0' "$f"; done
  else
    find . \( -path ./third_party -o -path './build*' -o -path ./.git \) -prune -o \
      -type f \( -name '*.cpp' -o -name '*.h' \) -print0
  fi
}

jobs="$(nproc 2>/dev/null || echo 2)"
if [ "$fix" -eq 1 ]; then
  list_files "$@" | xargs -0 -r -n 16 -P "$jobs" "$cf" -i
  exit 0
fi

# Each worker prints the names of its files that clang-format would change.
differing="$(list_files "$@" | xargs -0 -r -n 16 -P "$jobs" sh -c '
  cf="$0"
  for f in "$@"; do
    "$cf" "$f" | cmp -s - "$f" || printf "%s\n" "$f"
  done' "$cf" | sort)"
if [ -n "$differing" ]; then
  printf '%s\n' "$differing"
  echo "check-format: $(printf '%s\n' "$differing" | wc -l) file(s) above differ from .clang-format." >&2
  echo "Apply it with: bash scripts/check-format.sh --fix   (one file: $cf -i FILE; see: $cf FILE | diff FILE -)" >&2
  exit 1
fi
