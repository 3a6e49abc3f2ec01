# Writes the placement dialog's four schematic documents (TEXT 112, 114, 105, 113): run by
# hand after a change, from this folder. The plan stands above its section; y runs down.
GREY, RED, GREEN, MAGENTA = "C0C0C0", "FF0000", "FF00", "FF00FF"

def line(a, b, c, w=None):
    extra = f' Width="{w}"' if w else ""
    return f'  <LINE SPx="{a[0]}" SPy="{-a[1]}" EPx="{b[0]}" EPy="{-b[1]}" Color="{c}"{extra}/>'

def poly(points, c, closed=True):
    pts = "".join(f'<Point X="{x}" Y="{-y}"/>' for x, y in points)
    return f'  <LWPOLYLINE Closed="{"True" if closed else "False"}" Color="{c}">{pts}</LWPOLYLINE>'

def circle(c, r):
    return f'  <CIRCLE X="{c[0]}" Y="{-c[1]}" R="{r}" Color="{GREY}"/>'

def text(x, y, ident, default, h=32):
    return f'  <TEXT X="{x}" Y="{-y}" Height="{h}" ID="{ident}" Text="{default}" Color="{MAGENTA}"/>'

def hdim(x0, x1, y, texts):
    out = [line((x0, y), (x1, y), GREEN)]
    for x in (x0, x1):
        out.append(line((x, y - 12), (x, y + 12), GREEN, 3))
    return out + texts

def vdim(y0, y1, x, texts):
    out = [line((x, y0), (x, y1), GREEN)]
    for y in (y0, y1):
        out.append(line((x - 12, y), (x + 12, y), GREEN, 3))
    return out + texts

def section(top, width, bars, hook_id):
    out = [poly([(0, top), (width, top), (width, top + 100), (0, top + 100)], "0")]
    out += vdim(top, top + 100, width + 40, [text(width + 50, top + 60, 2, "500")])
    if bars:
        out.append(poly([(20, top + 30), (20, top + 80), (width - 20, top + 80), (width - 20, top + 30)], RED, False))
        out.append(text(30, top + 50, hook_id, "10d"))
    return out

def three_pile(bars):
    out = ['<Document AllShow="True">']
    outline = [(0, 400), (60, 460), (460, 460), (520, 400), (300, 60), (220, 60)]
    out.append(poly(outline, "0"))
    piles = [(110, 360), (410, 360), (260, 140)]
    out += [circle(p, 40) for p in piles]
    if bars:
        for i in range(5):
            y = 380 - i * 50
            out.append(line((40 + i * 30, y), (480 - i * 30, y), RED))
        out.append(line((60, 330), (250, 90), RED))
        out.append(line((460, 330), (270, 90), RED))
        out.append(line((330, 380), (400, 520), MAGENTA))
        out.append(text(400, 540, 5, "6C18@150"))
        out.append(line((200, 300), (120, 180), MAGENTA))
        out.append(text(20, 170, 4, "C10@200"))
        out.append('  <CHECK X="-120" Y="-230" Height="32" ID="3" Text="分布筋" Color="0"/>')
    out += hdim(0, 520, 500, [])
    out += hdim(110, 410, 540, [text(230, 535, 6, "1750")])
    out += hdim(0, 60, 580, [text(0, 575, 10, "300")])
    out += hdim(60, 110, 580, [text(60, 575, 11, "300")])
    out += vdim(360, 460, 570, [text(580, 420, 7, "500")])
    out += vdim(140, 360, 570, [text(580, 260, 8, "1500")])
    out += vdim(60, 140, 570, [text(580, 110, 9, "500")])
    out.append(line((410, 360), (470, 320), GREEN))
    out.append(text(470, 310, 13, "?"))
    out.append(f'  <TEXT X="200" Y="-20" Height="40" ID="12" Text="SZCT1" Color="{MAGENTA}"/>')
    out += section(640, 520, bars, 1)
    out.append("</Document>")
    return "\n".join(out) + "\n"

def hexagon(bars):
    out = ['<Document AllShow="True">']
    outline = [(130, 60), (390, 60), (520, 285), (390, 510), (130, 510), (0, 285)]
    out.append(poly(outline, "0"))
    if bars:
        for i in range(1, 8):
            y = 60 + i * 56
            out.append(line((30, y), (490, y), RED))
        for i in range(1, 9):
            x = 60 * i
            out.append(line((x, 70), (x, 500), RED))
        out.append(line((450, 172), (560, 140), MAGENTA))
        out.append(text(560, 135, 3, "C18@150"))
        out.append(line((240, 420), (300, 560), MAGENTA))
        out.append(text(300, 580, 4, "C18@150"))
    out += hdim(130, 390, 30, [text(220, 25, 5, "1500")])
    out += vdim(60, 510, 580, [text(590, 300, 6, "2600")])
    out.append(f'  <TEXT X="200" Y="30" Height="40" ID="11" Text="LBXCT1" Color="{MAGENTA}"/>')
    out += section(640, 520, bars, 1)
    out.append("</Document>")
    return "\n".join(out) + "\n"

for number, body in ((112, three_pile(True)), (114, three_pile(False)), (105, hexagon(True)), (113, hexagon(False))):
    with open(f"cap_schematic_{number}.xml", "w", encoding="utf-8") as f:
        f.write(body)
