// Beam edits and questions about positions: locating a picked point on the spans, placing a
// mark there, testing whether a line touches a span end, and the beam's main directions.
#include <cmath>
#include <vector>

#include "plugins/korvath/beam/beam_location_distance.h"
#include "plugins/korvath/beam/direction_length.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/notation/beam_section.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {

namespace {

// A foot point more than this far from both ends of an end segment counts as the middle of the
// span, not its end. A segment of 20 or shorter therefore has no middle.
constexpr double kEndZone = 10.0;
constexpr double kEndBoxMargin = 5.0;
// About 29.5 degrees: a line at a smaller angle to the end segment runs along it.
constexpr double kAlongEndCos = 0.87;
// About 4.4 degrees: segments within this angle add up as one direction.
constexpr double kSameDirectionCos = 0.997;

// The section starts out default-constructed and the query's result is not looked at, so a query
// that writes nothing leaves the default width.
int SectionWidth(BeamSpanModel& span, const ZrdFoucs* beam)
{
    notation::BeamSection section;
    QueryBeamSpan(span, kSpanSection, beam, &section);
    return section.width;
}

sys::Bound2d BoxOf(const sys::Point2d& a, const sys::Point2d& b, double margin)
{
    return sys::Bound2d(a, b).Inflate(margin, margin);
}

// One straight end segment of a span, `from` the span's end vertex, `to` its neighbour.
// Empty answer: go on with the other end; otherwise whether the line runs along it.
enum class EndAnswer { kNotHere, kFalse, kTrue };

// Projects p on the segment, measured from the end vertex. With a length of 1000, a foot at 500
// answers kFalse at once, while one at 5 goes on to the tests of position and angle. Both `from`
// and `to` must belong to a straight segment, as a bulge is not considered here.
EndAnswer TestEnd(const sys::Point2d& from, const sys::Point2d& to, const sys::Point2d& p, const sys::Point2d& d)
{
    const sys::Point2d along = to.Subtract(from);
    const double length = along.Length();
    const sys::Point2d u = along.Normalized();
    const double l = p.Subtract(from).Dot(u);
    if (kEndZone < l && l < length - kEndZone) return EndAnswer::kFalse;
    // The end vertex lies 5 or more behind p as seen along d, so the line leaves this end and the
    // caller may try the other one.
    if (from.Subtract(p).Dot(d) <= -kEndBoxMargin) return EndAnswer::kNotHere;
    // The absolute value makes the sense of the line irrelevant: running into the span and out of
    // it count alike.
    return std::abs(u.Negated().Dot(d)) > kAlongEndCos ? EndAnswer::kTrue : EndAnswer::kFalse;
}

} // namespace

// Returns 1 when p falls on a segment, 2 when it falls before a span but past the start of one
// looked at earlier, and 0 otherwise. Only with 1 or 2 are the outputs written, and p is then
// moved onto the centre line.
int ZrdFoucs::LocatePoint(sys::Point2d* p, sys::Point2d* direction, BeamLocation* location, bool boxTest)
{
    // Tells whether p lay past the start of the last span examined; spans skipped by `continue`
    // leave it as it was.
    bool previousPositive = false;
    for (int k = 0; k < SpanCount(); ++k) {
        BeamSpanModel& span = spans[static_cast<std::size_t>(k)];
        const std::vector<sys::PolyVertex>& line = span.centreLine;
        if (line.size() < 2) continue;
        if (boxTest) {
            std::vector<sys::Point2d> outline;
            span.GetOutline(outline, this);
            sys::Bound2d box;
            for (const sys::Point2d& q : outline) box.Extend(q);
            if (outline.empty() || !box.Contains(*p)) continue;
        }
        const int width = SectionWidth(span, this);
        for (std::size_t j = 1; j < line.size(); ++j) {
            const sys::Point2d start = line[j - 1].point;
            const sys::Point2d segment = line[j].point.Subtract(start);
            const double length = segment.Length();
            const sys::Point2d u = segment.Normalized();
            const sys::Point2d offset = p->Subtract(start);
            const double t = offset.Dot(u);
            if (t < 0.0 || t > length) continue;
            // Half the width plus 1 is allowed to either side: a width of 300 accepts offsets
            // below 151.
            if (std::abs(u.Cross(offset)) >= width / 2.0 + 1.0) return 0;
            *location = BeamLocation{k, t, width, static_cast<int>(j)};
            *direction = u;
            *p = start.Add(u.Multiply(t));
            return 1;
        }
        const sys::Point2d start = line[0].point;
        const sys::Point2d u = line[1].point.Subtract(start).Normalized();
        const double t = p->Subtract(start).Dot(u);
        const bool positive = t > 0.0;
        // p is in the gap ahead of this span. If the previous span runs from 0 to 5000, this one
        // starts at 5400 and p is at 5200, no segment takes p, the previous t was 5200 and this
        // one is -200. The location then carries the negative t on segment 1.
        if (!positive && previousPositive) {
            *location = BeamLocation{k, t, width, 1};
            *direction = u;
            *p = start.Add(u.Multiply(t));
            return 2;
        }
        previousPositive = positive;
    }
    return 0;
}

// The location holds a distance along one segment, while a mark is kept by its distance from the
// span's start, hence the conversion. A span index that GetSpan does not know changes nothing.
void ZrdFoucs::PlaceMark(const BeamLocation& location, int kind)
{
    BeamSpanModel* span = GetSpan(location.span);
    if (span == nullptr) return;
    span->FindOrAddMark(DistanceFromSpanStart(*span, location), location.width, kind != 0, this, RebarSpecN{});
}

// Tries the start of the span first and goes on to its end only when the start is out of reach,
// curved or answers kNotHere; a kFalse from the start is final. In a span of two vertices both
// tries see the same segment from opposite ends.
bool ZrdFoucs::TouchesSpanEnd(const sys::Point2d& p, const sys::Point2d line[2], double tolerance, int span) const
{
    const BeamSpanModel* s = GetSpan(span);
    if (s == nullptr || s->centreLine.size() < 2) return false;
    const std::vector<sys::PolyVertex>& v = s->centreLine;
    const std::size_t n = v.size();
    // The box runs from p to line[1]; line[0] serves only to give the direction.
    const sys::Bound2d reach = BoxOf(p, line[1], tolerance);
    const sys::Point2d d = line[1].Subtract(line[0]).Normalized();

    if (v[0].bulge == 0.0f && reach.Intersects(BoxOf(v[0].point, v[1].point, kEndBoxMargin))) {
        const EndAnswer answer = TestEnd(v[0].point, v[1].point, p, d);
        if (answer != EndAnswer::kNotHere) return answer == EndAnswer::kTrue;
    }
    // A vertex's bulge belongs to the segment that leaves it, so the last segment's is at n - 2.
    if (v[n - 2].bulge != 0.0f || !reach.Intersects(BoxOf(v[n - 1].point, v[n - 2].point, kEndBoxMargin))) return false;
    return TestEnd(v[n - 1].point, v[n - 2].point, p, d) == EndAnswer::kTrue;
}

// A folded beam answers with the direction in which its spans have the greatest total length, any
// other beam with the first segment of its first span. Without a usable centre line *out keeps its
// value, so callers should initialise it.
void ZrdFoucs::ReferenceDirection(sys::Point2d* out) const
{
    if ((shapeMode & kShapeFolded) != 0) {
        std::vector<DirectionLength> lengths;
        for (const BeamSpanModel& span : spans) span.SumLengthsByDirection(lengths);
        const DirectionLength* longest = nullptr;
        for (const DirectionLength& entry : lengths) {
            // The strict comparison lets the earlier entry win a tie.
            if (longest == nullptr || entry.length > longest->length) longest = &entry;
        }
        if (longest != nullptr) *out = longest->direction;
        return;
    }
    if (spans.empty() || spans.front().centreLine.size() < 2) return;
    const std::vector<sys::PolyVertex>& line = spans.front().centreLine;
    *out = line[1].point.Subtract(line[0].point).Normalized();
}

// Segments of 3000 along x, 4000 along y and 2500 against x make groups of 5500 and 4000, so the x
// direction wins although the longest single segment lies along y. The start may be written while
// the direction is not, when every segment has zero length.
void ZrdFoucs::MainDirection(sys::Point2d* start, sys::Point2d* direction) const
{
    if (spans.empty() || spans.front().centreLine.empty()) return;
    *start = spans.front().centreLine.front().point;
    std::vector<DirectionLength> groups;
    for (const BeamSpanModel& span : spans) {
        for (std::size_t j = 1; j < span.centreLine.size(); ++j) {
            const sys::Point2d segment = span.centreLine[j].point.Subtract(span.centreLine[j - 1].point);
            const double length = segment.Length();
            if (length == 0.0) continue;
            const sys::Point2d u = segment.Normalized();
            bool grouped = false;
            for (DirectionLength& group : groups) {
                // The absolute value merges opposite directions. A group keeps the direction of
                // its first segment and is not averaged, so the order of the segments can decide
                // the grouping.
                if (std::abs(group.direction.Dot(u)) >= kSameDirectionCos) {
                    group.length += length;
                    grouped = true;
                    break;
                }
            }
            if (!grouped) groups.push_back(DirectionLength{length, u});
        }
    }
    const DirectionLength* longest = nullptr;
    for (const DirectionLength& group : groups) {
        if (longest == nullptr || group.length > longest->length) longest = &group;
    }
    if (longest != nullptr) *direction = longest->direction;
}

} // namespace korvath
