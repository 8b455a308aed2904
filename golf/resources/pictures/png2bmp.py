#!/usr/bin/env python3
"""Turns a PNG (8-bit RGB or RGBA, as rsvg-convert writes it) into an uncompressed Windows BMP.

Usage: png2bmp.py IN.png OUT.bmp 24
       png2bmp.py IN.png OUT.bmp 1 [THRESHOLD]

24: 24 bits per pixel, rows bottom-up, BITMAPINFOHEADER, no palette.
1:  1 bit per pixel with a two-entry palette: entry 0 white (clear bits, drawn in the background
    colour), entry 1 black (set bits, drawn in the foreground colour). A pixel becomes a set bit
    when its brightness (0 to 255) is below THRESHOLD (default 150).
Transparent parts are laid over white. Only the standard library is used.
"""

import struct
import sys
import zlib


def read_png(path):
    """Returns (width, height, rows of (r, g, b) tuples) of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA PNGs without interlacing are read")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    return width, height, unfilter(raw, width, height, bpp)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def unfilter(raw, width, height, bpp):
    """Undoes the PNG row filters; returns rows of RGB pixels, alpha laid over white."""
    stride = width * bpp
    prev = bytearray(stride)
    rows = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            add = (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]
            line[i] = (line[i] + add) & 0xFF
        prev = line
        row = []
        for x in range(width):
            px = line[x * bpp:(x + 1) * bpp]
            alpha = px[3] if bpp == 4 else 255
            row.append(tuple((v * alpha + 255 * (255 - alpha)) // 255 for v in px[:3]))
        rows.append(row)
    return rows


def bmp_header(width, height, bits, image_size, palette_entries):
    """BITMAPFILEHEADER and BITMAPINFOHEADER for an uncompressed bottom-up bitmap."""
    offset = 14 + 40 + 4 * palette_entries
    file_header = struct.pack("<2sIHHI", b"BM", offset + image_size, 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size,
                       2835, 2835, palette_entries, palette_entries)
    return file_header + info


def bmp24(width, height, rows):
    """A 24-bit BMP: rows bottom-up, pixels as blue, green, red, rows padded to 4 bytes."""
    pad = (-width * 3) % 4
    body = bytearray()
    for row in reversed(rows):
        for r, g, b in row:
            body += bytes((b, g, r))
        body += b"\0" * pad
    return bmp_header(width, height, 24, len(body), 0) + bytes(body)


def bmp1(width, height, rows, threshold):
    """A 1-bit BMP: set bits (palette entry 1, black) where a pixel is darker than threshold."""
    stride = ((width + 31) // 32) * 4
    body = bytearray()
    for row in reversed(rows):
        line = bytearray(stride)
        for x, (r, g, b) in enumerate(row):
            if (299 * r + 587 * g + 114 * b) // 1000 < threshold:
                line[x >> 3] |= 0x80 >> (x & 7)
        body += line
    palette = bytes((255, 255, 255, 0, 0, 0, 0, 0))
    return bmp_header(width, height, 1, len(body), 2) + palette + bytes(body)


def main(argv):
    if len(argv) < 4 or argv[3] not in ("1", "24"):
        print(__doc__, file=sys.stderr)
        return 2
    width, height, rows = read_png(argv[1])
    if argv[3] == "24":
        out = bmp24(width, height, rows)
    else:
        out = bmp1(width, height, rows, int(argv[4]) if len(argv) > 4 else 150)
    with open(argv[2], "wb") as f:
        f.write(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
