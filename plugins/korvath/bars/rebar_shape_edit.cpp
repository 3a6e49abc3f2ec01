// The bar item record: construction, copying, comparison, line access and its stream form.
#include "plugins/korvath/bars/rebar_shape_edit.h"

#include <cstddef>
#include <tuple>

#include "plugins/korvath/beam/element_array_streams.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

bool SameShape(const RebarShapeCode& a, const RebarShapeCode& b)
{
    return !a.NotEqual(b);
}

} // namespace

RebarShapeEdit::RebarShapeEdit(std::wstring_view nameText, int kind, std::int32_t tagValue)
{
    // The constructor sets the kind while the byte is still 0, so a kind of 3 gives 3 with the
    // high bits clear.
    SetKind(kind);
    tag = tagValue;
    SetName(nameText);
}

// Position code, tag, name, axes, spec and end shapes keep their values. A caller that reuses the
// record must set those itself.
void RebarShapeEdit::Reset()
{
    kindByte = 0;
    y = 0;
    lines.clear();
    lines.shrink_to_fit();
    joints.clear();
}

void RebarShapeEdit::Assign(const RebarShapeEdit& other)
{
    // Without this test, assigning a record to itself would clear the very lines it is about to
    // copy.
    if (this == &other) return;
    lines.clear();
    kindByte = other.kindByte;
    positionCode = other.positionCode;
    lines = other.lines;
    y = other.y;
    TakeBarDefinition(other);
    SetName(other.name);
    tag = other.tag;
}

void RebarShapeEdit::TakeBarDefinition(const RebarShapeEdit& other)
{
    // Both lists must name the fields in the same order. Swapping the two axes or the two shapes
    // on one side would still compile, as their types match.
    std::tie(startAxis, endAxis, spec, joints, startShape, endShape) =
        std::tie(other.startAxis, other.endAxis, other.spec, other.joints, other.startShape, other.endShape);
}

bool RebarShapeEdit::Equals(const RebarShapeEdit& other) const
{
    if (kindByte != other.kindByte || positionCode != other.positionCode) return false;
    // The loop below indexes both vectors with one counter, so the sizes must agree first. Lines
    // compare by position: the same lines in another order are not equal.
    if (lines.size() != other.lines.size()) return false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].NotEqual(other.lines[i])) return false;
    }
    return y == other.y && startAxis == other.startAxis && endAxis == other.endAxis && spec == other.spec &&
           joints == other.joints && SameShape(startShape, other.startShape) &&
           SameShape(endShape, other.endShape) && tag == other.tag && name == other.name;
}

bool RebarShapeEdit::SameBar(const RebarShapeEdit& a, const RebarShapeEdit& b)
{
    // Kind() compares the low four bits alone, so kind bytes 0x13 and 0x23 count as the same bar
    // here, while Equals tells them apart.
    return a.Kind() == b.Kind() && a.positionCode == b.positionCode && a.startAxis == b.startAxis &&
           a.endAxis == b.endAxis && a.spec == b.spec && a.name == b.name && a.joints == b.joints &&
           SameShape(a.startShape, b.startShape) && SameShape(a.endShape, b.endShape);
}

void RebarShapeEdit::SetKind(int k)
{
    if (k == kFreeDrawnKind) {
        kindByte = kFreeDrawnKind;
        return;
    }
    // The value is ORed in unmasked, so k must lie within 0 to 15. Setting 5 on 0x23 gives 0x25. A
    // record holding 50 (0x32) reads as Kind() 2.
    kindByte = static_cast<std::uint8_t>((kindByte & 0xF0) | k);
}

void RebarShapeEdit::SetName(std::wstring_view text)
{
    const std::size_t end = text.find(L'\0');
    if (end != std::wstring_view::npos) text = text.substr(0, end);
    if (text.size() > kNameCapacity - 1) text = text.substr(0, kNameCapacity - 1);
    name.assign(text);
}

RebarShapeLine* RebarShapeEdit::LineAt(int i)
{
    return const_cast<RebarShapeLine*>(static_cast<const RebarShapeEdit*>(this)->LineAt(i));
}

const RebarShapeLine* RebarShapeEdit::LineAt(int i) const
{
    const int n = static_cast<int>(lines.size());
    if (n == 0) return nullptr;
    // An index of 5 among 4 lines gives 1. The remainder of -1 is -1 in C++, so the count is added
    // and the last line, 3, comes back. The pointer holds until the line list next changes.
    i %= n;
    if (i < 0) i += n;
    return &lines[static_cast<std::size_t>(i)];
}

void RebarShapeEdit::Init(const RebarSpec& specValue, const sys::Point3d& axis, std::uint8_t position)
{
    spec = specValue;
    startAxis = axis;
    endAxis = axis;
    positionCode = position;
}

void RebarShapeEdit::AddLine(RebarShapeLine&& line)
{
    line.owner = this;
    lines.push_back(std::move(line));
    // The caller's line ends up as a default one instead of in an unspecified moved-from state, so
    // it can be filled again.
    line = RebarShapeLine{};
}

void RebarShapeEdit::Write(sys::WriteStream& stream, int groupType) const
{
    // Read takes the fields in exactly this order and nothing marks them in the stream, so a
    // change here needs the same change there.
    stream.WriteInt32(y);
    stream.WriteByte(positionCode);
    stream.WriteByte(kindByte);
    stream.WriteVector3d(startAxis);
    stream.WriteVector3d(endAxis);
    spec.Write(stream);
    startShape.Write(&stream);
    endShape.Write(&stream);
    stream.WriteWString(name.c_str());
    WriteRebarJoints(joints, &stream);
    stream.WriteInt32(static_cast<std::int32_t>(lines.size()));
    for (const RebarShapeLine& line : lines) {
        WritePoint3dArray(stream, line.drawn);
        WritePoint3dArray(stream, line.path);
        stream.WriteByte(line.flags);
    }
    if (groupType == 9 || groupType == 10) stream.WriteInt32(tag);
}

void RebarShapeEdit::Read(sys::ReadStream& stream, int groupType, int version)
{
    y = stream.ReadInt32();
    positionCode = stream.ReadByte();
    kindByte = stream.ReadByte();
    startAxis = stream.ReadVector3d();
    endAxis = stream.ReadVector3d();
    spec.Read(stream);
    startShape.Read(&stream);
    endShape.Read(&stream);
    std::wstring text;
    stream.ReadWString(text);
    SetName(text);
    ReadRebarJoints(joints, &stream);
    lines.clear();
    // The count is a claim: each line is appended only once its data has been read.
    const std::int32_t count = stream.ReadInt32();
    std::vector<sys::Point3d> points;
    for (std::int32_t i = 0; i < count; ++i) {
        RebarShapeLine line;
        ReadPoint3dArray(stream, points);
        line.drawn = points;
        ReadPoint3dArray(stream, points);
        line.path = points;
        line.flags = stream.ReadByte();
        lines.push_back(std::move(line));
    }
    tag = -1;
    // The group type must be the one the record was written with, since it decides whether four
    // more bytes belong to this record. A version 2 record of group type 9 consumes none and keeps
    // -1.
    if (version >= 3 && (groupType == 9 || groupType == 10)) tag = stream.ReadInt32();
}

} // namespace korvath
