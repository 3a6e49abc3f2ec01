// Questions a longitudinal bar asks of a supporting span: does a line stay in it or pass
// through it and where must it stop; how far does it run past the span's end face into the
// body; and does a sloped span's height band meet another member's at a plan point.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/segment3d.h"

namespace korvath {

namespace {

// About 4.4 degrees: two unit plan directions whose dot product exceeds this in size count as
// parallel, whichever way each points.
constexpr double kAlongCos = 0.997;
constexpr double kStopInset = 25.0;

struct SpanEnd {
    sys::Point2d point;
    // Unit, in the span's direction of travel.
    sys::Point2d direction;
};

// The direction follows the span's travel at both ends, so it points into the span at the start
// and out of it at the end. With fewer than two points the direction stays a default point.
SpanEnd EndOf(const BeamSpanModel& span, bool atStart)
{
    std::vector<sys::Point2d> points;
    span.CollectEdgePoints(points, true);
    if (points.size() < 2) return SpanEnd{points.empty() ? sys::Point2d() : points.front(), sys::Point2d()};
    if (atStart) return SpanEnd{points[0], points[1].Subtract(points[0]).Normalized()};
    const std::size_t n = points.size();
    return SpanEnd{points[n - 1], points[n - 1].Subtract(points[n - 2]).Normalized()};
}

// Where the line meets the plane parallel to the face through its first point moved 25 mm
// against the face's normal.
bool StopBeyond(const sys::LoopFace& face, const sys::Line3d& line, sys::Point3d& out)
{
    if (face.loops.empty() || face.loops.front().empty()) return false;
    const sys::Point3d through = face.loops.front().front().Subtract(face.plane.normal.Multiply(kStopInset));
    return sys::Plane3d(face.plane.normal, through).IntersectLine(line, out);
}

} // namespace

// Returns 0 when the span does not take the line, 1 when the line stays in it and 2 when it passes
// through; stop is meant to be read only with 2. Cheap tests on height, side and distance come
// first, and the body's faces are fetched only if those leave the answer open.
int BeamSpanModel::ContinuationTest(const sys::Line3d& line, int reach, const sys::Point3d& near, const ZrdFoucs* beam,
                                    sys::Point3d& stop, bool atStart, bool mode)
{
    if (centreLine.size() < 2) return 0;
    const SpanEnd end = EndOf(*this, atStart);
    const sys::Point2d origin = PlanPoint(line.origin);
    const sys::Point2d u = PlanPoint(line.direction).Normalized();
    // Plan distance from the line's origin to the span end, measured along the line, plus 1.
    const double dist = end.point.Subtract(origin).Dot(u) + 1.0;
    std::int32_t top = 0;
    QueryBeamSpan(*this, kSpanTop, beam, &top);
    notation::BeamSection section;
    QueryBeamSpan(*this, kSpanSection, beam, &section);

    // With mode set and a top profile present the single top elevation is not used, and the faces
    // decide about height instead.
    if (topProfile.empty() || !mode) {
        if (line.origin.z > top || line.origin.z < top - section.MaxHeight()) return 0;
    }
    bool outside = false;
    // The sideways offset is judged only for a line running nearly along the span; a crossing line
    // is never outside. For a width of 300 an offset of 150 is still inside.
    if (std::abs(u.Dot(end.direction)) > kAlongCos) {
        outside = std::abs(origin.Subtract(end.point).Dot(end.direction.Perpendicular())) > section.width * 0.5;
    }
    if (!mode) {
        // With dist 1000, an outside line of reach 980 is refused because 980 > 975, while one of
        // reach 975 goes on to the next test and returns 1 for stopping short of the end.
        if (outside && reach > dist - 25.0) return 0;
        if (dist > reach) return 1;
    }
    // Only calls with mode set can still be outside here, since without it an outside line has
    // already returned.
    if (outside) return 0;

    const sys::Segment3d probe(line.origin, line.origin.Add(line.direction.Multiply(reach)));
    // The hits below keep pointers into this list, so it must not be rebuilt while they are in
    // use.
    const std::vector<sys::LoopFace>& faces = BodyFaces(beam, mode);
    std::vector<LineHit> square;
    std::vector<LineHit> crossings;
    for (const sys::LoopFace& face : faces) {
        const sys::Point3d& normal = face.plane.normal;
        // Picks upright faces standing square to the line. One whose plane is met within 5 of near
        // must contain that point, otherwise the whole test fails at once.
        if (mode && !topProfile.empty() && std::abs(normal.z) < 0.0001 &&
            std::abs(sys::Point2d(normal.x, normal.y).Normalized().Dot(u)) > kAlongCos) {
            sys::Point3d p;
            if (face.plane.IntersectLine(line, p) && p.Subtract(near).Length() < 5.0) {
                if (!face.Contains(p)) return 0;
                square.push_back(LineHit{p, p.Subtract(line.origin).Dot(line.direction), &face});
            }
        }
        sys::Point3d p;
        if (face.IntersectSegment(probe, &p)) {
            crossings.push_back(LineHit{p, p.Subtract(line.origin).Dot(line.direction), &face});
        }
    }
    // A single crossing within reach means the line enters or leaves the body once and so ends
    // without passing through.
    if (crossings.size() == 1) return 1;
    if (crossings.size() > 1) {
        std::stable_sort(crossings.begin(), crossings.end(),
                         [](const LineHit& a, const LineHit& b) { return a.distance < b.distance; });
        // The second crossing along the line is where it leaves. With hits at 40 and 640 and a
        // face normal along the line, the stop lies at 615.
        StopBeyond(*crossings[1].face, line, stop);
        return 2;
    }
    // No face is crossed within reach, so exactly one square face at near is needed to accept the
    // line.
    return square.size() == 1 ? 1 : 0;
}

// On entry point is the place the path starts from; it is then overwritten. False means a centre
// line of fewer than two points or a line that does not meet the end plane. True can come with two
// path entries, start and end-plane crossing, or with a third inside the body.
bool BeamSpanModel::FindBeamSupport(const sys::Line3d& line, std::vector<sys::Point3d>& path, sys::Point3d& point,
                                    const ZrdFoucs* beam, bool atStart, bool useTopLine)
{
    path.assign(1, point);
    if (centreLine.size() < 2) return false;
    const SpanEnd end = EndOf(*this, atStart);
    // Upright plane across the span's end; its z is free because the normal is horizontal.
    const sys::Plane3d endPlane(sys::Point3d(end.direction.x, end.direction.y, 0.0),
                                sys::Point3d(end.point.x, end.point.y, 0.0));
    sys::Point3d crossing;
    if (!endPlane.IntersectLine(line, crossing)) return false;
    point = crossing;
    path.push_back(point);

    notation::BeamSection section;
    QueryBeamSpan(*this, kSpanSection, beam, &section);
    if (std::abs(PlanPoint(point).Subtract(end.point).Dot(end.direction.Perpendicular())) >
        section.width * 0.5)
        return true;

    double e = 0.0;
    if (topProfile.empty() || !useTopLine) {
        std::int32_t top = 0;
        QueryBeamSpan(*this, kSpanTop, beam, &top);
        e = top;
    } else {
        if (topProfile.size() == 1) return true;
        // A sloped span has a different top at each end, so the height band hangs from the profile
        // point of the end asked for.
        e = atStart ? topProfile.front().z : topProfile.back().z;
    }
    if (point.z > e || point.z < e - section.MaxHeight()) return true;

    const std::vector<sys::LoopFace>& faces = BodyFaces(beam, useTopLine);
    std::vector<LineHit> kept;
    for (const sys::LoopFace& face : faces) {
        sys::Point3d p;
        if (!face.plane.IntersectLine(line, p)) continue;
        point = p;
        if (!face.Contains(p)) continue;
        // Measured from the end-plane crossing, as path does not grow in this loop. Truncation
        // drops 49.9 and keeps 50.9; faces behind the crossing come out negative and drop too.
        const double m = std::trunc(p.Subtract(path.back()).Dot(line.direction));
        if (m >= 50.0) kept.push_back(LineHit{p, m, &face});
    }
    if (!kept.empty()) {
        if (kept.size() > 2) {
            std::stable_sort(kept.begin(), kept.end(),
                             [](const LineHit& a, const LineHit& b) { return a.distance > b.distance; });
        }
        if (StopBeyond(*kept.front().face, line, point)) path.push_back(point);
    }
    return true;
}

bool BeamSpanModel::OverlapsHeightAt(const sys::Point2d& p, int otherTop, const notation::BeamSection& otherSection,
                                     const ZrdFoucs* beam)
{
    // Without a top profile there is no slope to test, and the heights are taken as meeting.
    if (topProfile.empty()) return true;
    const sys::Point2d d = PlanPoint(topProfile.back()).Subtract(PlanPoint(topProfile.front())).Normalized();
    const double otherBottom = otherTop - otherSection.MinHeight();
    notation::BeamSection own;
    QueryBeamSpan(*this, kSpanSection, beam, &own);
    for (std::size_t k = 1; k < topProfile.size(); ++k) {
        const sys::Point3d& a = topProfile[k - 1];
        const sys::Point3d& b = topProfile[k];
        const double len = PlanPoint(b).Subtract(PlanPoint(a)).Dot(d);
        // Only the position along the profile's overall direction counts, not the offset sideways.
        // Both limits are inclusive, so a point at a joint is tried against both neighbours.
        const double t = p.Subtract(PlanPoint(a)).Dot(d);
        if (t < 0.0 || t > len) continue;
        // The band spans the whole segment, not the height at p. A segment from 3000 to 3600 with
        // minimum height 500 covers 2500 to 3600; another member covering 2200 to 2600 overlaps
        // it. Bands that merely touch do not.
        const double low = std::max(std::min(a.z, b.z) - own.MinHeight(), otherBottom);
        const double high = std::min(std::max(a.z, b.z), static_cast<double>(otherTop));
        if (high > low) return true;
    }
    return false;
}

} // namespace korvath
