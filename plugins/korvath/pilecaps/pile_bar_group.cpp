/*
 * Stores a row of like bars as the first bar's shape plus a placing rule, and rebuilds the
 * vertices of any bar on demand. A uniform row is placed by spec.number and length; a varying one
 * by step, its segments interpolated towards lastSegments. BarVertices falls back to the uniform
 * rule when the two shapes differ in size. Write and Read share one field order, so they have to
 * change together.
 */
#include "plugins/korvath/pilecaps/pile_bar_group.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/common/unit_by_length.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

bool SameList(const std::vector<sys::Point3d>& a, const std::vector<sys::Point3d>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

double Mid(double a, double b) {
    return a == b ? a : 0.5 * a + 0.5 * b;
}

} // namespace

PileBarGroup::PileBarGroup(const sys::Point3d& startPoint, const sys::Point3d& spread,
                           std::vector<sys::Point3d> shape, std::uint16_t bars, RebarSpecN barSpec,
                           std::int32_t distribution)
    : spec(barSpec), length(distribution), count(bars), direction(spread), start(startPoint),
      segments(std::move(shape)) {}

// The start passed in is not stored: positions come from start, direction and step. A placingStep
// of 0 leaves the group uniform even when a last shape is given.
void PileBarGroup::SetVarying(const sys::Point3d&, std::vector<sys::Point3d> last, std::uint16_t placingStep) {
    lastSegments = std::move(last);
    step = placingStep;
}

void PileBarGroup::SetLabelPos(int which, int percent) {
    // Each percentage owns one byte, so the clamp keeps a large value out of the other byte. From
    // 0x3232 (50 and 50), SetLabelPos(0, 25) gives 0x1932.
    const auto p = static_cast<std::uint16_t>(std::clamp(percent, 0, 255));
    if (which == 0)
        labelPos = static_cast<std::uint16_t>((labelPos & 0x00FF) | (p << 8));
    else
        labelPos = static_cast<std::uint16_t>((labelPos & 0xFF00) | p);
}

sys::Point2d PileBarGroup::CenterPoint() const {
    sys::Point3d b = start;
    for (const sys::Point3d& s : segments)
        b = b + s;
    const sys::Point2d m(Mid(start.x, b.x), Mid(start.y, b.y));
    return m + sys::Point2d(direction.x, direction.y) * (length * 0.5);
}

std::vector<sys::Point3d> PileBarGroup::BarVertices(int i) const {
    std::vector<sys::Point3d> v;
    sys::Point3d p = start;
    const bool varying = IsVarying() && count >= 2 && lastSegments.size() == segments.size();
    if (varying) {
        p = start + direction * (static_cast<double>(step) * i);
    } else {
        // The last bar takes the exact length, so the final gap may differ from the spacing: count
        // 4, spacing 200 and length 550 give 0, 200, 400 and 550. A lone bar counts as the last
        // one.
        const double offset = i == count - 1 ? static_cast<double>(length) : static_cast<double>(spec.number) * i;
        p = start + direction * offset;
    }
    const bool hasStart = !startLeg.IsEqual(sys::Point3d(0.0, 0.0, 0.0));
    const bool hasEnd = !endLeg.IsEqual(sys::Point3d(0.0, 0.0, 0.0));
    if (hasStart) v.push_back(p + startLeg);
    v.push_back(p);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        sys::Point3d s = segments[k];
        if (varying) {
            const sys::Point3d u = UnitByLength(s);
            // Only the change along the segment's own direction is shared out over the count - 1
            // gaps: 1000 growing to 1300 over 4 bars adds 100 per bar. The count >= 2 test above
            // keeps the divisor from being zero.
            const double grow = (lastSegments[k] - s).Dot(u) / (count - 1);
            s = s + u * (grow * i);
        }
        p = p + s;
        v.push_back(p);
    }
    if (hasEnd) v.push_back(p + endLeg);
    return v;
}

bool PileBarGroup::Equals(const PileBarGroup& o) const {
    return spec == o.spec && length == o.length && count == o.count && direction.IsEqual(o.direction) &&
           start.IsEqual(o.start) && SameList(lastSegments, o.lastSegments) && step == o.step &&
           labelPos == o.labelPos && SameList(segments, o.segments) && startLeg.IsEqual(o.startLeg) &&
           endLeg.IsEqual(o.endLeg);
}

void PileBarGroup::Write(sys::WriteStream& s) const {
    spec.Write(s);
    s.WriteUInt16(count);
    s.WriteVarUInt(static_cast<std::uint32_t>(length));
    s.WritePoint3d(start);
    s.WriteVarUInt(static_cast<std::uint32_t>(segments.size()));
    // The last shape is written only when it pairs with the first one segment by segment, because
    // the loop interleaves the two.
    const bool hasLast = !segments.empty() && lastSegments.size() == segments.size();
    s.WriteByte(hasLast ? 1 : 0);
    s.WriteUInt16(step);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        s.WritePoint3d(segments[k]);
        if (hasLast) s.WritePoint3d(lastSegments[k]);
    }
    s.WritePoint3d(direction);
    s.WritePoint3d(startLeg);
    s.WritePoint3d(endLeg);
    s.WriteUInt16(labelPos);
}

void PileBarGroup::Read(sys::ReadStream& s, int version) {
    spec.Read(s);
    count = s.ReadUInt16();
    length = static_cast<std::int32_t>(s.ReadVarUInt());
    start = s.ReadPoint3d();
    const std::uint32_t n = s.ReadVarUInt();
    if (n > kMaxSegments) throw "err";
    const bool hasLast = s.ReadByte() == 1;
    step = s.ReadUInt16();
    segments.clear();
    lastSegments.clear();
    for (std::uint32_t k = 0; k < n; ++k) {
        segments.push_back(s.ReadPoint3d());
        if (hasLast) lastSegments.push_back(s.ReadPoint3d());
    }
    direction = s.ReadPoint3d();
    startLeg = s.ReadPoint3d();
    endLeg = s.ReadPoint3d();
    // Data below version 2 carries no label position, so the member keeps the value it had, 50 and
    // 50 in a new group.
    if (version >= 2) labelPos = s.ReadUInt16();
}

} // namespace korvath
