// The readers of the SHX font formats. All values are little-endian; "name" is a
// NUL-terminated byte string, and a body's shape bytes are its byte count minus the
// name's length with its NUL (a negative remainder makes the file unreadable). The shape
// bytes themselves are the pen program described in shx_glyph.cpp.
//
// Shape font ("shapes 1.0", code page 437 unless the name says otherwise; "shapes 1.1",
// 1252):
//   offset   size  field
//   0        24    "AutoCAD-86 shapes 1.0" (or 1.1) CR LF 0x1A
//   24       2     first shape number (not used)
//   26       2     last shape number (not used)
//   28       2     n: index entries (0: not a font)
//   30       4n    index: shape number u16, byte count u16
//   30+4n    ...   bodies in index order, each: name, shape bytes. When the first entry
//                  is number 0 it is the font information instead: name, then above,
//                  below, modes and one 0 byte.
//   Shape numbers below 256 are character codes of the code page; 256, 257 and 258 are
//   the degree, plus-minus and diameter signs; higher numbers land under key 0.
//
// Big font (code page from the font's name; 936 for the Chinese fonts):
//   offset   size  field
//   0        27    "AutoCAD-86 bigfont 1.0" CR LF 0x1A 0x08 0x00
//   27       2     n: index entries
//   29       2     r: escape ranges (0: not a font)
//   31       4r    escape ranges: first and last lead byte, u16 each (not used)
//   31+4r    8n    index: code u16 (lead byte << 8 | trail byte), byte count u16, file
//                  offset u32 (0: no body)
//   at offset      name, then m bytes. Code 0 is the font information: when m = 5,
//                  height, (unused), modes, width, (unused); otherwise above, below,
//                  modes and m - 3 unused bytes. Any other code: m shape bytes.
//
// Unicode font:
//   offset   size  field
//   0        25    "AutoCAD-86 unifont 1.0" CR LF 0x1A
//   25       4     count of records, the information record included (low 16 bits)
//   29       2     byte count of the information record
//   31       ...   information: name, then above, below, modes, encoding, embedding
//                  type (further bytes of the record are passed over)
//   then           count - 1 glyphs: Unicode code u16, byte count u16, name, shape bytes
#include "tolvek/sys/shx/shx_font_reader.h"

#include <cstdint>
#include <vector>

#include "tolvek/sys/shx/shx_code_page.h"

namespace sys {

namespace {

// Reads a body after its index entry: the name, then the rest of `byteCount` as shape
// bytes. False when the name runs past the data or is longer than the body.
bool ReadBody(ShxReader& reader, int byteCount, std::vector<std::uint8_t>& shape) {
    const std::int32_t nameLength = reader.SkipString();
    if (nameLength < 0) return false;
    const std::int32_t m = byteCount - nameLength;
    if (m < 0 || m > reader.Remaining()) return false;
    shape.resize(static_cast<std::size_t>(m));
    return reader.ReadBytes(shape.data(), m);
}

char16_t ShapeNumberKey(int number, int codePage) {
    if (number < 256) {
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(number), 0};
        return ShxCodeToUnicode(bytes, codePage);
    }
    switch (number) {
    case 256:
        return 0x00B0;
    case 257:
        return 0x00B1;
    case 258:
        return 0x00D8;
    default:
        return 0;
    }
}

} // namespace

std::unique_ptr<ShxFont> ReadShapesFont(ShxReader& reader, int codePage) {
    reader.ReadUInt16(); // first and last shape number
    reader.ReadUInt16();
    const int n = reader.ReadUInt16();
    if (reader.Failed() || n == 0 || n > reader.Remaining() / 4) return nullptr;

    struct Entry {
        int number;
        int byteCount;
    };
    std::vector<Entry> index(static_cast<std::size_t>(n));
    for (Entry& e : index) {
        e.number = reader.ReadUInt16();
        e.byteCount = reader.ReadUInt16();
    }
    if (reader.Failed()) return nullptr;

    auto font = std::make_unique<ShxFont>();
    std::size_t first = 0;
    if (index[0].number == 0) {
        if (reader.SkipString() < 0) return nullptr;
        std::uint8_t info[4];
        if (!reader.ReadBytes(info, 4)) return nullptr;
        font->above = info[0];
        font->below = info[1];
        font->modes = info[2];
        first = 1;
    }
    std::vector<std::uint8_t> shape;
    for (std::size_t k = first; k < index.size(); ++k) {
        if (!ReadBody(reader, index[k].byteCount, shape)) return nullptr;
        font->SetGlyph(ShapeNumberKey(index[k].number, codePage), shape);
    }
    return font;
}

std::unique_ptr<ShxFont> ReadBigFont(ShxReader& reader, int codePage) {
    const int n = reader.ReadUInt16();
    const int r = reader.ReadUInt16();
    if (reader.Failed() || r == 0) return nullptr;
    if (!reader.Skip(4 * r) || n > reader.Remaining() / 8) return nullptr;

    struct Entry {
        int code;
        int byteCount;
        std::uint32_t offset;
    };
    std::vector<Entry> index(static_cast<std::size_t>(n));
    for (Entry& e : index) {
        e.code = reader.ReadUInt16();
        e.byteCount = reader.ReadUInt16();
        e.offset = reader.ReadUInt32();
    }
    if (reader.Failed()) return nullptr;

    auto font = std::make_unique<ShxFont>();
    std::vector<std::uint8_t> shape;
    for (const Entry& e : index) {
        if (e.offset == 0) continue;
        if (!reader.Seek(e.offset)) return nullptr;
        if (e.code == 0) {
            const std::int32_t nameLength = reader.SkipString();
            if (nameLength < 0) return nullptr;
            const std::int32_t m = e.byteCount - nameLength;
            std::uint8_t info[5] = {0, 0, 0, 0, 0};
            if (m == 5) {
                if (!reader.ReadBytes(info, 5)) return nullptr;
                font->bigFontHeight = info[0];
                font->modes = info[2];
                font->bigFontWidth = info[3];
            } else {
                if (m < 0 || !reader.ReadBytes(info, 3)) return nullptr;
                font->above = info[0];
                font->below = info[1];
                font->modes = info[2];
            }
            continue;
        }
        if (!ReadBody(reader, e.byteCount, shape)) return nullptr;
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(e.code >> 8),
                                       static_cast<std::uint8_t>(e.code)};
        font->SetGlyph(ShxCodeToUnicode(bytes, codePage), shape);
    }
    return font;
}

std::unique_ptr<ShxFont> ReadUniFont(ShxReader& reader) {
    const int count = reader.ReadUInt16();
    reader.ReadUInt16(); // the high half of the 32-bit count
    const int infoLength = reader.ReadUInt16();
    if (reader.Failed()) return nullptr;

    auto font = std::make_unique<ShxFont>();
    const std::int32_t nameLength = reader.SkipString();
    if (nameLength < 0) return nullptr;
    const std::int32_t rest = infoLength - nameLength;
    if (rest < 0) return nullptr;
    std::uint8_t info[32] = {};
    const std::int32_t kept = rest < 32 ? rest : 32;
    if (!reader.ReadBytes(info, kept) || !reader.Skip(rest - kept)) return nullptr;
    font->above = info[0];
    font->below = info[1];
    font->modes = info[2];
    font->encoding = info[3];
    font->embeddingType = info[4];

    std::vector<std::uint8_t> shape;
    for (int k = 1; k < count; ++k) {
        const char16_t code = reader.ReadUInt16();
        const int byteCount = reader.ReadUInt16();
        if (reader.Failed() || !ReadBody(reader, byteCount, shape)) return nullptr;
        font->SetGlyph(code, shape);
    }
    return font;
}

} // namespace sys
