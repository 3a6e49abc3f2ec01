#!/usr/bin/env python3
"""Draws the column module's ribbon pictures beside this script and writes its resource
script. Run it again after changing a picture; the files are committed. Pictures: 24-bit
bitmaps on white, which the ribbon takes as transparent (the top-left pixel is the key);
"柱大样库", which stands in its panel, gets 32 x 32, the others 16 x 16."""
import pathlib
import struct

WHITE = (255, 255, 255)

# id: (size, colour, shape)
PICTURES = {
    197: (32, (32, 96, 176), "section"),    # 柱大样库
    201: (16, (40, 150, 70), "edit"),       # 原位编辑
    204: (16, (150, 60, 170), "anchor"),    # 非角直锚
    207: (16, (200, 72, 40), "place"),      # 放置柱
    208: (16, (30, 150, 160), "joint"),     # 连接示意
    209: (16, (210, 150, 20), "cap"),       # 柱封顶
    210: (16, (90, 90, 90), "door"),        # 放置人防
    211: (16, (120, 80, 40), "library"),    # 人防库
    213: (16, (32, 96, 176), "through"),    # 柱拉通
    216: (16, (200, 72, 40), "taper"),      # 变径处理
    222: (16, (40, 150, 70), "compare"),    # 柱查询
}


def inside(shape, u, v):
    """Whether the point (u, v), both -1..1 across the cell (v down), lies in the pictogram."""
    au, av = abs(u), abs(v)
    if shape == "section":  # a column section: outline, a stirrup and eight bars inside it
        frame = 0.8 <= max(au, av) <= 0.94
        stirrup = abs(max(au, av) - 0.62) <= 0.05
        bar = any((au - x) ** 2 + (av - y) ** 2 <= 0.013 for x, y in ((0.45, 0.45), (0.0, 0.45), (0.45, 0.0)))
        return frame or stirrup or bar
    if shape == "edit":  # a square and a pen across it
        return (max(au, av) <= 0.85 and max(au, av) >= 0.65) or abs(u + v) <= 0.18 and au <= 0.7
    if shape == "anchor":  # a bar with its end bent
        return (abs(u + 0.3) <= 0.15 and v <= 0.6) or (abs(v - 0.6) <= 0.15 and -0.45 <= u <= 0.8)
    if shape == "place":  # a column and the arrow setting it down
        return (au <= 0.35 and 0.0 <= v <= 0.9) or (v < 0.0 and au <= 0.1) or (-0.25 <= v <= -0.05 and au <= 0.3 + v)
    if shape == "joint":  # two bars meeting at a joint
        return (abs(u + 0.25) <= 0.12 and v <= 0.2) or (abs(u - 0.25) <= 0.12 and v >= -0.2) or \
            (abs(v) <= 0.2 and au <= 0.4)
    if shape == "cap":  # a column with a cap on top
        return (au <= 0.3 and v >= -0.3) or (-0.8 <= v <= -0.45 and au <= 0.85)
    if shape == "door":  # a door frame
        return max(au, av) <= 0.85 and not (au <= 0.5 and v >= -0.55)
    if shape == "library":  # a stack of details
        return any(abs(v - k) <= 0.12 and au <= 0.8 for k in (-0.6, 0.0, 0.6))
    if shape == "through":  # a bar running through two floors
        return au <= 0.12 or (abs(v) <= 0.08 and au <= 0.8)
    if shape == "taper":  # a column narrowing upwards
        return v >= -0.85 and au <= 0.3 + 0.35 * (v + 0.85) / 1.7
    if shape == "compare":  # two columns side by side
        return (abs(u + 0.45) <= 0.25 and av <= 0.85) or (abs(u - 0.45) <= 0.25 and -0.4 <= v <= 0.85)
    return False


def picture(size, colour, shape):
    """Rows top-down of (r, g, b)."""
    c = (size - 1) / 2.0
    return [[colour if inside(shape, (x - c) / (size / 2.0), (y - c) / (size / 2.0)) else WHITE for x in range(size)]
            for y in range(size)]


def bmp(rows):
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        pixels += line
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


if __name__ == "__main__":
    here = pathlib.Path(__file__).resolve().parent
    for picture_id, (size, colour, shape) in PICTURES.items():
        rows = picture(size, colour, shape)
        rows[0][0] = WHITE  # the transparent key
        (here / f"ribbon_{picture_id}.bmp").write_bytes(bmp(rows))
    with open(here / "pellimor.resources", "w", encoding="utf-8") as script:
        script.write("# The column module's resources (quarnel-rc script), written by make_resources.py:\n"
                     "# the ribbon pictures.\n")
        for picture_id in sorted(PICTURES):
            script.write(f"BITMAP {picture_id} ribbon_{picture_id}.bmp\n")
