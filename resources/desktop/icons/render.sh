#!/usr/bin/env bash
# Renders the program's icon at the sizes of the icon theme (run after changing the drawing; the
# pictures are kept beside it). Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" -o "com.kestrelon.Tarnbeck-$size.png" com.kestrelon.Tarnbeck.svg
done
