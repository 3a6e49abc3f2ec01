/*
 * Keeps a bar's end shape as packed words and converts it to and from notation text, streams, path
 * points, the editor's picture and sketch records. Parse limits what it packs; the loops over
 * segments are bounded by kMaxSegments as well as count, since count is a public field. Segments
 * run outward from the bar, each angle being relative to the leg before it, so their order matters
 * everywhere.
 */
#include "plugins/korvath/freebar/end_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "plugins/korvath/notation/end_shape_text.h"
#include "plugins/korvath/notation/notation_numbers.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// What bits 9-31 of a word hold.
constexpr int kMaxLength = (1 << 22) - 1;

// Packs one segment: 90 and 300 give 300 << 9 | 0x100 | 90 = 153946, from which SegmentLength
// reads 300 and SegmentAngle 90. The length must already lie within 23 signed bits.
std::int32_t Word(int angle, int length)
{
    const std::uint32_t magnitude = static_cast<std::uint32_t>(std::min(std::abs(angle), 255));
    const std::uint32_t bits = (static_cast<std::uint32_t>(length) << 9) | magnitude | (angle > 0 ? 0x100u : 0u);
    return static_cast<std::int32_t>(bits);
}

constexpr double kDegree = std::numbers::pi / 180.0;

} // namespace

void EndShape::Parse(std::wstring_view text)
{
    Clear();
    // Only five segments fit: a sixth and later are cut off.
    for (const auto& [a, l] : SplitEndShapeText(text, kMaxSegments)) {
        int angle;
        int length;
        if (l != 0) {
            // "5 200" becomes 10 degrees and "-175 200" becomes -170.
            const int magnitude = std::clamp(std::abs(a), kMinAngle, kMaxAngle);
            angle = a < 0 ? -magnitude : magnitude;
            length = l;
            // A negative length is stored as a positive one turned the other way: "90 -300" is
            // kept as -90 300.
            if (length < 0) {
                angle = -angle;
                length = -length;
            }
        } else {
            // A number without a length is itself the length of a right-angle leg: "300" is 90 300
            // and "-300" is -90 300.
            length = std::abs(a);
            angle = a > 0 ? 90 : -90;
        }
        segment[count++] = Word(angle, std::min(length, kMaxLength));
    }
}

EndShape EndShape::FromText(std::wstring_view text)
{
    EndShape shape;
    shape.Parse(text);
    return shape;
}

std::wstring EndShape::Format() const
{
    if (count <= 0) return L"无";
    std::wstring out;
    for (int i = 0; i < count && i < kMaxSegments; ++i) {
        if (i != 0) out += L',';
        out += notation::IntToText(SegmentAngle(segment[i]));
        out += L' ';
        out += notation::IntToText(SegmentLength(segment[i]));
    }
    return out;
}

void EndShape::ToPairs(std::vector<std::pair<int, int>>& out) const
{
    for (int i = 0; i < count && i < kMaxSegments; ++i)
        out.emplace_back(SegmentAngle(segment[i]), SegmentLength(segment[i]));
}

// Replaces bits 9-31 and keeps the angle's nine bits. Unlike Parse it keeps a negative length as
// it is, and it does not change count, so a word set beyond count stays unused.
void EndShape::SetSegmentLength(int i, int length)
{
    if (i < 0 || i >= kMaxSegments) return;
    const int held = std::clamp(length, -kMaxLength - 1, kMaxLength);
    // The shift is done unsigned, so that a negative length keeps its bit pattern and reads back
    // with its sign.
    segment[i] = static_cast<std::int32_t>((static_cast<std::uint32_t>(held) << 9) |
                                           (static_cast<std::uint32_t>(segment[i]) & 0x1FFu));
}

void EndShape::SetSegmentAngle(int i, int angle)
{
    if (i < 0 || i >= kMaxSegments) return;
    const std::uint32_t magnitude = static_cast<std::uint32_t>(std::min(std::abs(angle), 255));
    segment[i] = static_cast<std::int32_t>((static_cast<std::uint32_t>(segment[i]) & ~0x1FFu) | magnitude |
                                           (angle >= 0 ? 0x100u : 0u));
}

bool EndShape::Differs(const EndShape& other) const
{
    if (count != other.count) return true;
    for (int i = 0; i < count && i < kMaxSegments; ++i)
        if (segment[i] != other.segment[i]) return true;
    return false;
}

void EndShape::Write(sys::WriteStream& stream) const
{
    const int n = std::clamp<int>(count, 0, kMaxSegments);
    stream.WriteInt16(static_cast<std::int16_t>(n));
    for (int i = 0; i < n; ++i) stream.WriteInt32(segment[i]);
}

void EndShape::Read(sys::ReadStream& stream)
{
    // Read into a local first: a throw at the count or partway through the words leaves the
    // current value whole.
    EndShape read;
    read.count = stream.ReadInt16();
    // The value has room for five words only; a larger stored count would write past them.
    if (read.count < 0 || read.count > kMaxSegments) throw "err";
    for (int i = 0; i < read.count; ++i) read.segment[i] = stream.ReadInt32();
    *this = read;
}

void EndShape::ApplyToPath(std::vector<sys::Point3d>& path, const sys::Point3d& side, bool atStart) const
{
    if (path.size() < 2 || count <= 0) return;
    // The direction points out of the bar, away from its neighbouring point; with coinciding
    // points there is none, and the path is left alone.
    sys::Point3d d = atStart ? path[0].Subtract(path[1]) : path.back().Subtract(path[path.size() - 2]);
    if (d.LengthSquared() == 0.0) return;
    d = d.Normalized();
    // The outward direction is reversed at the start, so the axis is too; the same angle then
    // bends both ends to the same vertical side.
    const sys::Point3d axis = atStart ? side.Multiply(-1.0) : side;
    for (int i = 0; i < count && i < kMaxSegments; ++i) {
        // The direction carries over between segments. On a bar from x 0 to 1000 with side along
        // +y, "90 300,90 200" at the end adds (1000, 0, -300), then (800, 0, -300).
        d.RotateAboutAxis(axis, SegmentAngle(segment[i]) * kDegree);
        const double length = SegmentLength(segment[i]);
        if (atStart)
            path.insert(path.begin(), path.front().Add(d.Multiply(length)));
        else
            path.push_back(path.back().Add(d.Multiply(length)));
    }
}

// The zigzag points are the break mark; segments grow from the outer tip, x -80 for the start and
// 80 for the finish. The opposite sense mirrors the turns, so one angle looks alike at both ends.
void EndShape::BuildPicture(std::vector<sys::Point2d>& out, bool startSide) const
{
    out.clear();
    sys::Point2d d;
    double sense;
    if (startSide) {
        out = {{-80, 0}, {-30, 0}, {-20, 50}, {-10, -50}, {0, 0}, {50, 0}};
        d = {-1, 0};
        sense = 1.0;
    } else {
        out = {{-50, 0}, {0, 0}, {10, -50}, {20, 50}, {30, 0}, {80, 0}};
        d = {1, 0};
        sense = -1.0;
    }
    for (int i = 0; i < count && i < kMaxSegments; ++i) {
        d = d.Rotated(SegmentAngle(segment[i]) * sense * kDegree);
        const double length = SegmentLength(segment[i]);
        if (startSide)
            out.insert(out.begin(), out.front() + d * length);
        else
            out.push_back(out.back() + d * length);
    }
}

namespace {

// One segment gives 1 for 90, 2 for -90, 3 for 45 and 4 for -45. With two, 45 then -45 gives 5,
// while 90 then 45 matches no entry and keeps the current code.
int EndCode(int segments, int a0, int a1, int current)
{
    if (segments == 1) return (std::abs(a0) == 90 ? 1 : 3) + (a0 < 0 ? 1 : 0);
    if (segments != 2) return current;
    if (std::abs(a0) == 90) {
        if (a0 > 0 && a1 == 90) return 11;
        if (a0 > 0 && a1 == -90) return 7;
        if (a0 < 0 && a1 == 90) return 8;
        if (a0 < 0 && a1 == -90) return 12;
        return current;
    }
    if (a0 > 0) return a1 > 0 ? 13 : 5;
    return a1 > 0 ? 6 : 14;
}

} // namespace

void EndShape::AppendShapeRecords(sys::RebarShapeVertex* records, int capacity, int* recordCount, int* code) const
{
    if (records == nullptr || recordCount == nullptr) return;
    const int n = std::clamp<int>(count, 0, kMaxSegments);
    // The code follows the segment count and angles alone, so it is set even where a zero length
    // or a full array leaves out records.
    if (code != nullptr && n > 0)
        *code = EndCode(n, SegmentAngle(segment[0]), n > 1 ? SegmentAngle(segment[1]) : 0, *code);
    // Keeps the records in order along the bar: "90 300,90 200" gives 200, 300 at the start but
    // 300, 200 after earlier records.
    const bool outermostFirst = *recordCount == 0;
    for (int k = 0; k < n; ++k) {
        const int i = outermostFirst ? n - 1 - k : k;
        const int length = SegmentLength(segment[i]);
        if (length == 0) continue;
        if (*recordCount >= capacity) return;
        records[*recordCount] = sys::RebarShapeVertex{};
        records[*recordCount].length = length;
        ++*recordCount;
    }
}

} // namespace korvath
