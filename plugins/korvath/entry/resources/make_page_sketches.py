# Draws the foundation and roof-slab settings pages' pictures: the start-distance sketch 134,
# the fill pictures 190 and 194-199 of the foundation page, and the roof-slab sketches 180-183.
# A value text carries the ID the page reads and writes; everything else is plain line work.
import os
out = os.path.dirname(os.path.abspath(__file__))

def poly(points, color="0", closed=False):
    pts = ''.join(f'<Point X="{x}" Y="{y}"/>' for x, y in points)
    c = ' Closed="True"' if closed else ''
    return f'  <LWPOLYLINE{c} Color="{color}">{pts}</LWPOLYLINE>\n'

def line(x1, y1, x2, y2, color="FF0000"):
    return f'  <LINE SPx="{x1}" SPy="{y1}" EPx="{x2}" EPy="{y2}" Color="{color}"/>\n'

def text(x, y, t, h=45, color="0"):
    return f'  <TEXT X="{x}" Y="{y}" Height="{h}" Text="{t}" Color="{color}"/>\n'

def value(x, y, vid, h=50):
    return f'  <TEXT X="{x}" Y="{y}" Height="{h}" ID="{vid}" Text="0" Color="8000"/>\n'

def write(name, body):
    open(os.path.join(out, name), 'w', encoding='utf-8').write('<Document AllShow="True">\n' + body + '</Document>\n')

# 134: a foundation edge in section: flat bottom, a vertical face on the left, a sloping face
# on the right; the bars' first positions are measured from each face's foot and top.
s = poly([(0, 0), (1800, 0), (2400, 600), (2400, 900), (600, 900), (600, 300), (0, 300)], closed=True)
s += line(40, 60, 1760, 60) + line(640, 340, 640, 860) + line(1820, 80, 2340, 620)
s += text(0, 1050, "起步距", 60)
s += text(200, -90, "平面") + value(420, -90, 1) + text(1100, -90, "平面") + value(1320, -90, 1)
s += text(-450, 360, "垂面下") + value(-220, 360, 2) + text(-450, 820, "垂面上") + value(-220, 820, 3)
s += text(2100, 200, "斜面下") + value(2330, 200, 4) + text(2500, 700, "斜面上") + value(2730, 700, 5)
write('foundation_sketch_134.xml', s)

# 190 and 194-199: a square of the member with its fill: the bars ("绘制钢筋") or hatch types.
def frame():
    return poly([(0, 0), (1000, 0), (1000, 1000), (0, 1000)], closed=True)
fills = {
    190: ("绘制钢筋", [line(100, y, 900, y, "FF0000") for y in range(150, 1000, 150)]
          + [line(x, 100, x, 900, "FF") for x in range(150, 1000, 150)]),
    194: ("类型1", [line(0, y, 1000, y, "808080") for y in range(100, 1000, 100)]),
    195: ("类型2", [line(x, 0, x, 1000, "808080") for x in range(100, 1000, 100)]),
    196: ("类型3", [line(max(0, d - 1000), min(1000, d), min(1000, d), max(0, d - 1000), "808080") for d in range(200, 2000, 200)]),
    197: ("类型4", [line(max(0, c), max(0, -c), min(1000, 1000 + c), min(1000, 1000 - c), "808080") for c in range(-800, 1000, 200)]),
    198: ("类型5", [line(0, y, 1000, y, "808080") for y in range(200, 1000, 200)]
          + [line(x, 0, x, 1000, "808080") for x in range(200, 1000, 200)]),
    199: ("类型6", [poly([(x - 40, y - 40), (x + 40, y - 40), (x + 40, y + 40), (x - 40, y + 40)], "808080", True)
                   for x in range(150, 1000, 250) for y in range(150, 1000, 250)]),
}
for rid, (title, shapes) in fills.items():
    write(f'foundation_picture_{rid}.xml', frame() + ''.join(shapes) + text(0, 1100, title, 60))

# 180-183: the roof slab in section with the one bar whose length the row edits.
def slab():
    return poly([(0, 0), (2400, 0), (2400, 300), (0, 300)], closed=True) + poly([(0, -600), (400, -600), (400, 0), (0, 0)], "808080", True)
roof = {
    180: ("底筋 锚固", line(200, 50, 2300, 50), 1, (300, 100)),
    181: ("盖筋 支座弯钩", poly([(150, 80), (150, 250), (1000, 250)], "FF0000"), 2, (-300, 150)),
    182: ("盖筋 板中弯钩", poly([(150, 250), (1400, 250), (1400, 120)], "FF0000"), 3, (1450, 150)),
    183: ("面筋 端部弯钩", poly([(150, 100), (150, 250), (2300, 250)], "FF0000"), 4, (-300, 150)),
}
for rid, (title, bar, vid, (x, y)) in roof.items():
    write(f'roof_sketch_{rid}.xml', slab() + bar + text(0, 500, title, 60) + value(x, y, vid))
print('ok')
