#!/usr/bin/env bash
# Makes the edit control's sources in DEST: the released sources of upstream/ with the patches of
# patches/ applied in the order of their numbers. Each patch must apply exactly (no offset, no fuzz);
# a patch that does not stops the script with the patch's name and leaves DEST as it was.
# Only the files whose text differs are written, and files no longer made are removed, so that a
# build compiles again only what a changed patch touches.
#
#   apply-patches.sh [--before NNNN] DEST
#
# --before NNNN applies only the patches numbered below NNNN: the sources that patch applies to.
set -euo pipefail
before=""
if [ "${1:-}" = "--before" ] && [ $# -ge 2 ]; then
  before="$2"
  shift 2
fi
if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "usage: $0 [--before NNNN] DEST" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
dest="$1"

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
cp -R "$here/upstream/." "$stage/"
shopt -s nullglob
for p in "$here"/patches/[0-9]*.patch; do
  name="$(basename "$p")"
  [ -n "$before" ] && [[ ! "$name" < "$before" ]] && break
  if ! out="$(patch -d "$stage" -p1 --forward --batch --fuzz=0 --no-backup-if-mismatch -r - -i "$p" 2>&1)"; then
    printf '%s\n' "$out" >&2
    echo "$0: $name does not apply to upstream/ (and the patches before it)" >&2
    exit 1
  fi
  # patch applies a hunk found at another line without failing; the series must match exactly.
  if grep -q '(offset -\?[0-9]* lines\?)' <<<"$out"; then
    printf '%s\n' "$out" >&2
    echo "$0: $name applies only at other lines than it names; make it again" >&2
    exit 1
  fi
done

mkdir -p "$dest"
(cd "$stage" && find . -type f -print0) | while IFS= read -r -d '' f; do
  if ! cmp -s "$stage/$f" "$dest/$f"; then
    mkdir -p "$(dirname "$dest/$f")"
    cp "$stage/$f" "$dest/$f"
  fi
done
(cd "$dest" && find . -type f -print0) | while IFS= read -r -d '' f; do
  [ -e "$stage/$f" ] || rm -f "$dest/$f"
done
