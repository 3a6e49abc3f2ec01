// sys::RebarRow: the row record.
//
// | order | field        | encoding                                                          |
// |-------|--------------|-------------------------------------------------------------------|
// | 1     | grade        | byte (first byte of the grade and diameter)                       |
// | 2     | diameter     | byte (second byte)                                                |
// | 3     | count        | var-uint                                                          |
// | 4     | name         | counted text in code page 936                                     |
// | 5     | vertex count | var-uint                                                          |
// |       | per vertex:  |                                                                   |
// | 6     |   flags      | 2 bytes (the vertex's flags)                                      |
// | 7     |   record     | byte: bit 0 B present, bit 1 L present, bit 2 Lm present, bit 3 A |
// |       |   flags      | present, bits 4-7 the number m of text characters (0 to 5)        |
// | 8     |   X, Y       | two floats, only when flags bit 0 (joint point) is clear          |
// | 9     |   B          | var-int of bulge x 1000 truncated, when record bit 0              |
// | 10    |   L          | var-uint of the length's low 32 bits and, for the length forms 1  |
// |       |              | and 2 (flags bits 1-2), var-uint of its high 32 bits; record bit 1|
// | 11    |   Lm         | var-int of the second length x 10 truncated, when record bit 2    |
// | 12    |   A          | byte, when record bit 3                                           |
// | 13    |   Ct         | m bytes: the low byte of each of the first m text characters      |
//
// B and Lm of a vertex read from a record write back the integers they were read from.
//
// What the writer marks present: B when it is not 0, L always, Lm when it is not 0 (none
// of them for the last vertex, whose segment does not exist); A when it is not 0 on a vertex
// with coordinates that is neither the first nor the last.
//
// Four bits could count up to 15 text characters, but the vertex holds 5: a larger m is a
// damaged record ("err"), never a write past the text.
#include "tolvek/sys/rebarrows/rebar_row.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

constexpr std::uint16_t kJointPoint = 0x1;
constexpr std::uint8_t kHasBulge = 0x1;
constexpr std::uint8_t kHasLength = 0x2;
constexpr std::uint8_t kHasSecondLength = 0x4;
constexpr std::uint8_t kHasAngle = 0x8;
constexpr int kTextShift = 4;
// Each vertex takes at least its flags and its record flags.
constexpr std::uint32_t kMinVertexBytes = 3;

// Truncates toward zero, saturating at the ends of int32; NaN gives 0.
std::int32_t Truncate(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// value x scale truncated toward zero, as the record stores it. A value read from a record is
// the stored integer divided by the scale in float, which the float product does not always
// undo (251 reads as 0.251f, and 0.251f x 1000 is 250.99998): when a neighbour of the
// truncated product reads back as exactly this value, it is the integer the value came from,
// so a file that is opened and saved keeps its values.
std::int32_t StoredValue(float value, float scale) {
    const std::int32_t truncated = Truncate(value * scale);
    const auto readsAs = [&](std::int64_t k) {
        return k >= std::numeric_limits<std::int32_t>::min() &&
               k <= std::numeric_limits<std::int32_t>::max() && static_cast<float>(k) / scale == value;
    };
    for (const std::int64_t k :
         {std::int64_t{truncated}, std::int64_t{truncated} + 1, std::int64_t{truncated} - 1}) {
        if (readsAs(k)) return static_cast<std::int32_t>(k);
    }
    return truncated;
}

int TextLength(const RebarShapeVertex& v) {
    int m = 0;
    while (m < RebarRow::kTextLength && v.text[m] != 0)
        ++m;
    return m;
}

// Forms 1 (length times a count) and 2 (a range) keep a second value in the high word.
bool HasSecondValue(std::uint16_t flags) {
    const int form = (flags >> 1) & 0x3;
    return form == 1 || form == 2;
}

void WriteVertex(MemoryStream& out, RebarShapeVertex& v, bool first, bool last) {
    if (first || last || v.bulge != 0.0f) v.flags = static_cast<std::uint16_t>(v.flags & ~kJointPoint);
    const bool joint = (v.flags & kJointPoint) != 0;
    const int m = TextLength(v);

    std::uint8_t record = static_cast<std::uint8_t>(m << kTextShift);
    if (v.bulge != 0.0f && !last) record |= kHasBulge;
    if (!last) record |= kHasLength;
    if (v.secondLength != 0.0f && !last) record |= kHasSecondLength;
    if (v.angle != 0 && !joint && !first && !last) record |= kHasAngle;

    out.WriteInt16(v.flags);
    out.WriteByte(record);
    if (!joint) {
        out.WriteFloat(v.x);
        out.WriteFloat(v.y);
    }
    if (record & kHasBulge) out.WriteVarInt(StoredValue(v.bulge, 1000.0f));
    if (record & kHasLength) {
        const auto length = static_cast<std::uint64_t>(v.length);
        out.WriteVarUInt(static_cast<std::uint32_t>(length));
        if (HasSecondValue(v.flags)) out.WriteVarUInt(static_cast<std::uint32_t>(length >> 32));
    }
    if (record & kHasSecondLength) out.WriteVarInt(StoredValue(v.secondLength, 10.0f));
    if (record & kHasAngle) out.WriteByte(v.angle);
    for (int i = 0; i < m; ++i)
        out.WriteByte(v.text[i] & 0xFF);
}

RebarShapeVertex ReadVertex(MemoryStream& in) {
    RebarShapeVertex v{};
    v.flags = in.ReadUInt16();
    const std::uint8_t record = in.ReadByte();
    const int m = record >> kTextShift;
    if (m > RebarRow::kTextLength) throw "err";
    if ((v.flags & kJointPoint) == 0) {
        v.x = in.ReadFloat();
        v.y = in.ReadFloat();
    }
    if (record & kHasBulge) v.bulge = static_cast<float>(in.ReadVarInt()) / 1000.0f;
    if (record & kHasLength) {
        std::uint64_t length = in.ReadVarUInt();
        if (HasSecondValue(v.flags)) length |= std::uint64_t{in.ReadVarUInt()} << 32;
        v.length = static_cast<std::int64_t>(length);
    }
    if (record & kHasSecondLength) v.secondLength = static_cast<float>(in.ReadVarInt()) / 10.0f;
    if (record & kHasAngle) v.angle = in.ReadByte();
    for (int i = 0; i < m; ++i)
        v.text[i] = static_cast<char16_t>(in.ReadByte());
    return v;
}

} // namespace

void RebarRow::Write(MemoryStream& stream) {
    stream.WriteByte(gradeDiameter.grade);
    stream.WriteByte(gradeDiameter.diameter);
    stream.WriteVarUInt(static_cast<std::uint32_t>(count));
    stream.WriteWString(name.c_str(), CP_GBK);
    stream.WriteVarUInt(static_cast<std::uint32_t>(shape.size()));
    for (std::size_t i = 0; i < shape.size(); ++i)
        WriteVertex(stream, shape[i], i == 0, i + 1 == shape.size());
}

void RebarRow::Read(MemoryStream& stream) {
    RebarRow row;
    row.gradeDiameter.grade = stream.ReadByte();
    row.gradeDiameter.diameter = stream.ReadByte();
    row.count = static_cast<std::int32_t>(stream.ReadVarUInt());
    stream.ReadWString(row.name, CP_GBK);
    const std::uint32_t n = stream.ReadVarUInt();
    if (n > (stream.Size() - stream.Tell()) / kMinVertexBytes) throw "err";
    row.shape.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i)
        row.shape.push_back(ReadVertex(stream));
    *this = std::move(row);
}

} // namespace sys
