#!/usr/bin/env python3
"""Draws the example table image, table.png: 320 x 240 RGBA with transparent areas.

A rounded table top (felt inside a wooden rim) from (16, 16) to (304, 224) with a round hole in
the middle; a half-transparent shadow right of it; a strip with alpha 128 above it (just opaque
enough to count) and one with alpha 127 below it (just too transparent). Everything else is
fully transparent. Only the standard library is used, and the output is the same on every run.

    python3 examples/make_table_image.py [OUTPUT]
"""

import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 320, 240
TABLE = (16, 16, 304, 224)  # left, top, right, bottom (exclusive)
CORNER_RADIUS = 24
RIM = 8
HOLE_CENTRE, HOLE_RADIUS = (160, 120), 18
SHADOW = (304, 24, 312, 232)
OPAQUE_STRIP, OPAQUE_STRIP_ALPHA = (100, 8, 220, 16), 128
CLEAR_STRIP, CLEAR_STRIP_ALPHA = (100, 224, 220, 232), 127

FELT = (34, 120, 60)
RIM_WOOD = (120, 72, 36)
SHADOW_GREY = (20, 20, 20)
SHADOW_ALPHA = 96
STRIP_GOLD = (200, 170, 40)


def inside(box, x, y):
    left, top, right, bottom = box
    return left <= x < right and top <= y < bottom


def in_rounded(box, radius, x, y):
    """Whether the pixel centre lies in the box with its corners rounded off."""
    if not inside(box, x, y):
        return False
    left, top, right, bottom = box
    cx, cy = x + 0.5, y + 0.5
    nearest_x = min(max(cx, left + radius), right - radius)
    nearest_y = min(max(cy, top + radius), bottom - radius)
    return (cx - nearest_x) ** 2 + (cy - nearest_y) ** 2 <= radius * radius


def in_circle(centre, radius, x, y):
    return (x + 0.5 - centre[0]) ** 2 + (y + 0.5 - centre[1]) ** 2 <= radius * radius


def pixel(x, y):
    if in_rounded(TABLE, CORNER_RADIUS, x, y) and not in_circle(HOLE_CENTRE, HOLE_RADIUS, x, y):
        left, top, right, bottom = TABLE
        inner = (left + RIM, top + RIM, right - RIM, bottom - RIM)
        colour = FELT if in_rounded(inner, CORNER_RADIUS - RIM, x, y) else RIM_WOOD
        return colour + (255,)
    if inside(SHADOW, x, y):
        return SHADOW_GREY + (SHADOW_ALPHA,)
    if inside(OPAQUE_STRIP, x, y):
        return STRIP_GOLD + (OPAQUE_STRIP_ALPHA,)
    if inside(CLEAR_STRIP, x, y):
        return STRIP_GOLD + (CLEAR_STRIP_ALPHA,)
    return (0, 0, 0, 0)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_bytes():
    rows = bytearray()
    for y in range(HEIGHT):
        rows.append(0)  # filter type: none
        for x in range(WIDTH):
            rows.extend(pixel(x, y))
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "table.png")
    with open(output, "wb") as file:
        file.write(png_bytes())


if __name__ == "__main__":
    main()
