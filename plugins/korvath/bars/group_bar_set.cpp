// A group bar set: copying, comparison, display, piece lengths and the stream form.
#include "plugins/korvath/bars/group_bar_set.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "plugins/korvath/common/bar_length_rounding.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// A zero header stands for no end shape.
bool HasShape(const RebarShapeCode& code)
{
    return code.header != 0;
}

} // namespace

GroupBarSet::GroupBarSet(std::wstring_view nameText, std::uint8_t kindValue) : kind(kindValue), name(nameText)
{
}

void GroupBarSet::SetSpec(const RebarSpec& specValue, std::uint8_t barKindValue)
{
    spec = specValue;
    barKind = barKindValue;
}

bool GroupBarSet::operator==(const GroupBarSet& other) const
{
    return barKind == other.barKind && kind == other.kind && paths == other.paths && reserved == other.reserved &&
           spec == other.spec && joints == other.joints && !startShape.NotEqual(other.startShape) &&
           !endShape.NotEqual(other.endShape) && name == other.name;
}

void GroupBarSet::DisplayPath(int i, std::vector<std::vector<sys::Point3d>>& out)
{
    out.clear();
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (i < 0 || static_cast<std::size_t>(i) >= paths.size()) return;
    GroupBarPath& path = paths[static_cast<std::size_t>(i)];
    // This may fill the path's own cache, which is why the method is not const. The caller gets a
    // copy and cannot disturb the cache.
    path.BuildDisplayWithShapes(this);
    out = path.displayPaths;
}

void GroupBarSet::FirstPathDisplay(std::vector<std::vector<sys::Point3d>>& out) const
{
    out.clear();
    // BuildDisplay leaves the cache alone, so a display without shapes never ends up where
    // DisplayPath expects one with them.
    if (!paths.empty()) paths.front().BuildDisplay(out);
}

// Measured on the first path only. Take a bar of 12000 with joints of gap 4000, length 400 and gap
// 5000, length 300. Piece 0 is 4000 + 400 = 4400, piece 1 is 5000 + 300 + 400 = 5700, and the last
// is 12000 - 4000 - 400 - 5000 = 2600. Neighbouring pieces both include the joint they share.
void GroupBarSet::PieceLength(int a, int* length, int* fullLength, bool rounding) const
{
    const double total = paths.empty() ? 0.0 : paths.front().Length();
    const int diameter = spec.DiameterMm();
    const int n = static_cast<int>(joints.size());
    // Sums over joints read from a file are kept in 64 bits.
    std::int64_t shape = 0;
    if (a == 0 && HasShape(startShape)) shape = startShape.Length(diameter);
    std::int64_t piece = 0;
    if (n > 0 && a >= 0 && a < n) {
        piece = static_cast<std::int64_t>(joints[static_cast<std::size_t>(a)].length) +
                joints[static_cast<std::size_t>(a)].gap;
        if (a > 0) piece += joints[static_cast<std::size_t>(a - 1)].length;
    } else {
        // The last piece, or the whole bar when there are no joints; an index outside the joints
        // also ends here. The last joint's length is not taken off, as it belongs to this piece
        // too.
        double rest = total;
        for (int i = 0; i < n; ++i) {
            rest -= joints[static_cast<std::size_t>(i)].gap;
            if (i < n - 1) rest -= joints[static_cast<std::size_t>(i)].length;
        }
        // Converting a double that does not fit the integer is undefined, so a value that is not
        // finite or is too large gives 0.
        piece = std::isfinite(rest) && std::fabs(rest) < 2e9 ? static_cast<std::int64_t>(rest) : 0;
        if (HasShape(endShape)) shape += endShape.Length(diameter);
    }
    // Up to here shape holds the end shapes alone. With 150 of shape and a piece of 4400 it
    // becomes 4550; at 0 it stays 0, the sign that the piece has no end shape.
    if (shape != 0) shape += piece;
    int pieceValue = static_cast<int>(std::clamp<std::int64_t>(piece, INT32_MIN, INT32_MAX));
    int shapeValue = static_cast<int>(std::clamp<std::int64_t>(shape, INT32_MIN, INT32_MAX));
    if (rounding) {
        // The 0 that means no shape must not go through rounding.
        if (shapeValue != 0) RoundBarLength(&shapeValue);
        RoundBarLength(&pieceValue);
    }
    if (length != nullptr) *length = pieceValue;
    if (fullLength != nullptr) *fullLength = shapeValue;
}

void GroupBarSet::SetPieceLength(int length, bool atStart)
{
    if (atStart) {
        if (joints.empty()) return;
        RebarJoint& joint = joints.front();
        const int effective = joint.EffectiveLength();
        const std::int64_t current = static_cast<std::int64_t>(effective) + joint.gap;
        if (std::llabs(current - length) < 5 || joint.gap < 50) return;
        // The joint's gap and the bar's start grow together, so the later pieces keep their
        // lengths. With gap 4000, effective length 400 and a wanted 4500, the gap becomes 4100 and
        // every path gains 100 at its start.
        joint.gap = length - effective;
        const int change = static_cast<int>(length - current);
        for (GroupBarPath& path : paths) path.AdjustLength(change, true);
        return;
    }
    int current = 0;
    // The joint count as index selects the last piece. It is asked for unrounded, so that the
    // difference passed to the paths is the real one.
    PieceLength(static_cast<int>(joints.size()), &current, nullptr, false);
    if (std::llabs(static_cast<std::int64_t>(current) - length) < 5) return;
    // The change is measured on the first path but applied to all, so paths of different lengths
    // keep their differences.
    for (GroupBarPath& path : paths) path.AdjustLength(length - current, false);
}

// The fields carry no tags, so Read must take them in exactly this order.
void GroupBarSet::Write(sys::WriteStream& stream) const
{
    stream.WriteInt32(reserved);
    stream.WriteByte(barKind);
    stream.WriteByte(kind);
    spec.Write(stream);
    startShape.Write(&stream);
    endShape.Write(&stream);
    stream.WriteWString(name.c_str());
    WriteRebarJoints(joints, &stream);
    stream.WriteInt32(static_cast<std::int32_t>(paths.size()));
    for (const GroupBarPath& path : paths) path.Write(stream);
}

void GroupBarSet::Read(sys::ReadStream& stream, int version)
{
    reserved = stream.ReadInt32();
    barKind = stream.ReadByte();
    kind = stream.ReadByte();
    spec.Read(stream);
    startShape.Read(&stream);
    endShape.Read(&stream);
    name.clear();
    stream.ReadWString(name);
    // The record's text ends at a NUL, as it is written.
    const std::size_t end = name.find(L'\0');
    if (end != std::wstring::npos) name.erase(end);
    ReadRebarJoints(joints, &stream);
    // A negative count skips the loop and leaves the set without paths.
    paths.clear();
    const std::int32_t count = stream.ReadInt32();
    for (std::int32_t i = 0; i < count; ++i) {
        GroupBarPath path;
        path.Read(stream, version);
        paths.push_back(std::move(path));
    }
}

} // namespace korvath
