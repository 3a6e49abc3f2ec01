"""The dialog templates the modules' resource scripts write: a DLGTEMPLATE with its font, then
one DLGITEMTEMPLATE per control, each on a 4-byte boundary, as the layer's resource compiler
embeds them (plugins/<module>/entry/resources/make_*.py import this file).

A script builds its templates with template() and ends with write_beside(__file__, {...}).
Run with --check, a script writes nothing and fails, naming them, when the committed files
are not the bytes it builds."""
import pathlib
import struct
import sys


def text(s):
    """A text of the template: UTF-16 units, then a 0 unit."""
    return s.encode("utf-16-le") + b"\0\0"


def template(size, items, point, face, style, caption=""):
    """The bytes of a dialog of size (width, height) in dialog units, with no menu and the
    default class, its caption and its font (point size, face). Items are
    (style, (x, y, width, height), id, class, caption) with the class an ordinal (0x80
    button, 0x81 edit, 0x82 static, 0x83 list box, 0x85 combo box) or a name
    ("msctls_trackbar32"), and no creation data."""
    out = bytearray(struct.pack("<IIHhhhh", style, 0, len(items), 0, 0, *size))
    out += struct.pack("<HH", 0, 0) + text(caption) + struct.pack("<H", point) + text(face)
    for item_style, rect, item_id, cls, item_caption in items:
        while len(out) % 4:
            out += b"\0"
        out += struct.pack("<IIhhhhH", item_style, 0, *rect, item_id)
        out += struct.pack("<HH", 0xFFFF, cls) if isinstance(cls, int) else text(cls)
        out += text(item_caption) + struct.pack("<H", 0)
    return bytes(out)


def write_beside(script, files):
    """Writes each file name -> bytes into the script's folder; with --check on the command
    line, writes nothing and exits 1 when a committed file is missing or differs."""
    here = pathlib.Path(script).resolve().parent
    if "--check" not in sys.argv[1:]:
        for name, data in files.items():
            (here / name).write_bytes(data)
        return
    stale = [name for name, data in files.items()
             if not (here / name).is_file() or (here / name).read_bytes() != data]
    for name in stale:
        print(f"{here / name}: not the bytes {pathlib.Path(script).name} builds", file=sys.stderr)
    if stale:
        sys.exit(1)
