#!/usr/bin/env bash
# Regenerates the program icon (icon resource 99) from its SVG source: 99-32.png and 99-48.png.
# Needs rsvg-convert (Debian: librsvg2-bin). The PNGs are committed, so building needs neither.
set -euo pipefail
cd "$(dirname "$0")"
if ! command -v rsvg-convert >/dev/null; then
  echo "make-icons: rsvg-convert not found; install it with: apt-get install librsvg2-bin" >&2
  exit 1
fi
for size in 32 48; do
  rsvg-convert -w "$size" -h "$size" 99.svg -o "99-$size.png"
done
echo "make-icons: wrote 99-32.png 99-48.png"
