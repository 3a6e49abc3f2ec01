#!/usr/bin/env python3
# Writes strip.bmp: a 24-bit image strip of two 16 x 16 cells on white (the colour key), an
# 8 x 8 red square in the middle of cell 0 and a green one in cell 1.
import struct

W, H = 32, 16
rows = []
for y in range(H):
    row = b""
    for x in range(W):
        cell, cx = divmod(x, 16)
        inside = 4 <= cx < 12 and 4 <= y < 12
        r, g, b = (255, 255, 255) if not inside else ((255, 0, 0) if cell == 0 else (0, 160, 0))
        row += bytes((b, g, r))
    rows.append(row + b"\0" * ((4 - len(row) % 4) % 4))
pixels = b"".join(reversed(rows))  # bottom-up
header = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
file_header = struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(pixels), 0, 0, 14 + len(header))
with open(__file__.replace("make_strip.py", "strip.bmp"), "wb") as f:
    f.write(file_header + header + pixels)
