#!/usr/bin/env bash
# Regenerates the score keeper's background pictures: the SVG sources from the scene generators
# (make-svgs.py), then the uncompressed BMPs that the program loads (9050.bmp 1 bit per pixel,
# 9051.bmp to 9053.bmp 24 bits per pixel). Needs python3 and rsvg-convert (Debian: librsvg2-bin).
# The BMPs are committed, so building the program needs neither.
set -euo pipefail
cd "$(dirname "$0")"
if ! command -v rsvg-convert >/dev/null; then
  echo "make-pictures: rsvg-convert not found; install it with: apt-get install librsvg2-bin" >&2
  exit 1
fi
python3 make-svgs.py
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for id in 9050 9051 9052 9053; do
  rsvg-convert "$id.svg" -o "$tmp/$id.png"
  if [ "$id" = 9050 ]; then bits=1; else bits=24; fi
  python3 png2bmp.py "$tmp/$id.png" "$tmp/$id.bmp" "$bits"
  mv "$tmp/$id.bmp" "$id.bmp"
done
echo "make-pictures: wrote 9050.bmp 9051.bmp 9052.bmp 9053.bmp"
