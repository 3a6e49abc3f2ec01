#!/usr/bin/env python3
"""Writes the pictures of the image-loading tests (run from this folder; the files are kept
beside it). Every picture is a small pattern whose pixels the tests check.

  test.ico      16 x 16 at 8 bits with its mask, 32 x 32 at 32 bits with alpha, 48 x 48 PNG
  test.cur      32 x 32 at 1 bit, hot spot (5, 7)
  test.bmp      5 x 3 at 24 bits
  truncated.ico the first 30 bytes of test.ico
  bad_offset.ico a directory whose picture lies past the end of the file
"""
import struct
import zlib


def dib(width, height, bits, palette, colour_rows, mask_rows):
    """A DIB as icons hold it: header (height doubled), palette, XOR rows, AND rows, all bottom-up."""
    header = struct.pack('<IiiHHIIiiII', 40, width, height * 2, 1, bits, 0, 0, 0, 0, len(palette), 0)
    pal = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in palette)
    stride = ((width * bits + 31) // 32) * 4
    mask_stride = ((width + 31) // 32) * 4
    body = b''
    for row in reversed(colour_rows):
        if bits == 32:
            data = b''.join(struct.pack('<BBBB', b, g, r, a) for (r, g, b, a) in row)
        elif bits == 8:
            data = bytes(row)
        elif bits == 1:
            data = bytearray((width + 7) // 8)
            for x, v in enumerate(row):
                if v:
                    data[x // 8] |= 0x80 >> (x % 8)
            data = bytes(data)
        body += data.ljust(stride, b'\0')
    for row in reversed(mask_rows):
        data = bytearray((width + 7) // 8)
        for x, v in enumerate(row):
            if v:
                data[x // 8] |= 0x80 >> (x % 8)
        body += bytes(data).ljust(mask_stride, b'\0')
    return header + pal + body


def png(width, height, pixels):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b''.join(b'\0' + b''.join(struct.pack('BBBB', *p) for p in row) for row in pixels)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def directory(kind, entries):
    """entries: (width, height, planes_or_hotx, bits_or_hoty, picture bytes)."""
    out = struct.pack('<HHH', 0, kind, len(entries))
    offset = 6 + 16 * len(entries)
    pictures = b''
    for (w, h, a, b, data) in entries:
        out += struct.pack('<BBBBHHII', w % 256, h % 256, 0, 0, a, b, len(data), offset + len(pictures))
        pictures += data
    return out + pictures


def inside(x, y, lo, hi):
    return lo <= x <= hi and lo <= y <= hi


# 16 x 16, 8 bits: a red square 4..11 (mask 0); (0, 0) blue under a mask bit of 1 (inverting).
palette = [(0, 0, 0), (255, 0, 0), (0, 0, 255), (255, 255, 255)]
colour16 = [[1 if inside(x, y, 4, 11) else (2 if (x, y) == (0, 0) else 0) for x in range(16)] for y in range(16)]
mask16 = [[0 if inside(x, y, 4, 11) else 1 for x in range(16)] for y in range(16)]
icon16 = dib(16, 16, 8, palette, colour16, mask16)

# 32 x 32, 32 bits: a green square 8..23, rows 0..3 half-transparent blue, the rest clear.
def pixel32(x, y):
    if inside(x, y, 8, 23):
        return (0, 255, 0, 255)
    if y <= 3:
        return (0, 0, 255, 128)
    return (0, 0, 0, 0)
colour32 = [[pixel32(x, y) for x in range(32)] for y in range(32)]
mask32 = [[0 if pixel32(x, y)[3] else 1 for x in range(32)] for y in range(32)]
icon32 = dib(32, 32, 32, [], colour32, mask32)

# 48 x 48 PNG: a yellow square 8..39.
icon48 = png(48, 48, [[(255, 255, 0, 255) if inside(x, y, 8, 39) else (0, 0, 0, 0) for x in range(48)]
                      for y in range(48)])

ico = directory(1, [(16, 16, 1, 8, icon16), (32, 32, 1, 32, icon32), (48, 48, 1, 32, icon48)])
open('test.ico', 'wb').write(ico)
open('truncated.ico', 'wb').write(ico[:30])
bad = bytearray(directory(1, [(16, 16, 1, 8, icon16)]))
struct.pack_into('<I', bad, 6 + 12, len(bad) + 100)
open('bad_offset.ico', 'wb').write(bytes(bad))

# 32 x 32, 1 bit, hot spot (5, 7): a black square 0..3 (mask 0), a white line at y 16 under a
# mask bit of 1 (inverting), the rest clear.
colour_cur = [[1 if y == 16 else 0 for x in range(32)] for y in range(32)]
mask_cur = [[0 if inside(x, y, 0, 3) else 1 for x in range(32)] for y in range(32)]
cur = directory(2, [(32, 32, 5, 7, dib(32, 32, 1, [(0, 0, 0), (255, 255, 255)], colour_cur, mask_cur))])
open('test.cur', 'wb').write(cur)

# 5 x 3, 24 bits: pixel (x, y) is (50 x, 100 y, 7).
rows = b''
for y in reversed(range(3)):
    row = b''.join(struct.pack('<BBB', 7, 100 * y, 50 * x) for x in range(5))
    rows += row.ljust(16, b'\0')
info = struct.pack('<IiiHHIIiiII', 40, 5, 3, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
open('test.bmp', 'wb').write(b'BM' + struct.pack('<IHHI', 14 + 40 + len(rows), 0, 0, 54) + info + rows)
