/*
 * Decodes one binary record of the host into an ExportRecord, or into nothing when it is
 * malformed. A style record is three counted strings; the other kinds start with a version byte, a
 * colour word and a layer name, followed by the fields of their kind. Fields must be read in
 * exactly the order they are stored, since ByteReader moves on with each read. Its error state is
 * tested mainly at the end, along with Finite, before a record is let through.
 */
#include "dwgexchange/export_records.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "dwgexchange/byte_reader.h"

namespace exchange {
namespace {

constexpr std::int32_t kStyleRecord = 256;

// A count larger than the bytes left, such as 10 with 4 remaining, marks the reader as failed, so
// the caller's later Ok() test rejects the record.
std::string Counted(ByteReader& in) {
    const std::uint32_t n = in.VarUint();
    if (!in.Ok() || n > in.Remaining()) {
        in.Fail();
        return {};
    }
    return in.Bytes(n);
}

// The host's colour word keeps red in the low byte (0x00BBGGRR).
std::uint32_t Rgb(std::int32_t word) {
    // Unsigned, so that the shifts do not drag a sign bit along. Red and blue change places:
    // 0x00123456 becomes 0x563412.
    const auto w = static_cast<std::uint32_t>(word);
    return (w & 0xff) << 16 | (w & 0xff00) | (w >> 16 & 0xff);
}

Point ReadPoint(ByteReader& in) {
    const double x = in.F64();
    const double y = in.F64();
    return {x, y};
}

// Checks shape and dimension alike whatever the kind; the fields a record does not use hold finite
// defaults and pass.
bool Finite(const ExportRecord& r) {
    const Shape& s = r.shape;
    for (double v : {s.a.x, s.a.y, s.b.x, s.b.y, s.radius, s.startAngle, s.endAngle, s.height, s.rotation,
                     s.widthFactor, s.width})
        if (!std::isfinite(v)) return false;
    for (const Vertex& v : s.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.bulge)) return false;
    const Dimension& d = r.dimension;
    for (double v :
         {d.first.x, d.first.y, d.second.x, d.second.y, d.line.x, d.line.y, d.scale, d.textHeight, d.angle})
        if (!std::isfinite(v)) return false;
    return true;
}

} // namespace

std::optional<ExportRecord> ReadExportRecord(std::int32_t kind, const void* data, std::int32_t size) {
    // A negative size counts as an empty record.
    ByteReader in(data, size > 0 ? static_cast<std::size_t>(size) : 0);
    ExportRecord r;
    if (kind == kStyleRecord) {
        r.kind = ExportRecord::kStyle;
        r.style.name = Counted(in);
        r.style.font = Counted(in);
        r.style.bigFont = Counted(in);
        // The name is required, while both font names may be empty.
        if (!in.Ok() || r.style.name.empty()) return std::nullopt;
        return r;
    }
    const std::uint8_t version = in.U8();
    const std::int32_t colour = in.I32();
    const std::string layer = Counted(in);
    if (!in.Ok()) return std::nullopt;
    Shape& s = r.shape;
    s.layer = layer;
    s.colour = {Colour::kRgb, Rgb(colour)};
    switch (kind) {
    case 1:
        s.kind = Shape::kLine;
        s.a = ReadPoint(in);
        s.b = ReadPoint(in);
        break;
    case 2: {
        s.kind = Shape::kPolyline;
        s.closed = in.U8() != 0;
        s.width = in.F64();
        const std::int16_t count = in.I16();
        // A vertex takes three doubles, 24 bytes. Checking the count before the resize keeps a
        // false count from allocating: 50 bytes left allow 2 vertices, not 3.
        if (!in.Ok() || count < 0 || static_cast<std::size_t>(count) > in.Remaining() / 24)
            return std::nullopt;
        s.vertices.resize(static_cast<std::size_t>(count));
        for (Vertex& v : s.vertices) {
            v.x = in.F64();
            v.y = in.F64();
            v.bulge = in.F64();
        }
        break;
    }
    case 3: {
        s.kind = Shape::kText;
        s.text = Counted(in);
        // For example, 6 (binary 0110) gives horizontal 2, right, and vertical bits 1, which
        // become 2, middle.
        const std::uint8_t alignment = in.U8();
        // The host's bits 0-1 horizontal (left, centre, right), bits 2-3 vertical (base line,
        // middle, top), as the file's horizontal and vertical justification.
        s.horizontal = static_cast<std::uint8_t>(std::min(alignment & 3, 2));
        const int v = alignment >> 2 & 3;
        // The file's value 1, bottom, is never produced; the unused bit pattern 3 falls back to
        // the base line.
        s.vertical = static_cast<std::uint8_t>(v == 1 ? 2 : v == 2 ? 3 : 0);
        s.a = ReadPoint(in);
        // The record has one point, which serves as both insertion and alignment point, so the
        // text is placed there under any justification.
        s.b = s.a;
        s.height = in.F64();
        s.rotation = in.F64();
        s.widthFactor = in.F64();
        break;
    }
    case 5:
        s.kind = Shape::kCircle;
        s.a = ReadPoint(in);
        s.radius = in.F64();
        break;
    case 6:
        s.kind = Shape::kArc;
        s.a = ReadPoint(in);
        s.radius = in.F64();
        s.startAngle = in.F64();
        s.endAngle = in.F64();
        break;
    case 7: {
        r.kind = ExportRecord::kDimension;
        Dimension& d = r.dimension;
        d.layer = layer;
        d.rgb = Rgb(colour);
        d.first = ReadPoint(in);
        d.second = ReadPoint(in);
        d.line = ReadPoint(in);
        d.scale = in.F64();
        // A zero or negative factor becomes 1; a NaN fails this comparison and is rejected by
        // Finite.
        if (d.scale <= 0.0) d.scale = 1.0;
        d.text = Counted(in);
        d.textHeight = in.F64();
        // Read and dropped to step over the field, since the angle of a version 2 record comes
        // after it.
        in.I32();
        d.rotated = version == 2;
        if (d.rotated) d.angle = in.F64();
        break;
    }
    default:
        return std::nullopt;
    }
    // One test here covers the reads of all cases above, so a record cut short anywhere yields
    // nothing.
    if (!in.Ok() || !Finite(r)) return std::nullopt;
    return r;
}

} // namespace exchange
