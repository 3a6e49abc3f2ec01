/*
 * Turns beams, columns and other members into plan outlines and answers whether a haunch edge lies
 * on one of them. The two factories fill the outline and its bounds, while the sides are built on
 * first use by the tests that need them. Lengths and distances are reduced to whole numbers before
 * they are compared, so the tolerances act on whole millimetres.
 */
#include "plugins/korvath/haunch/haunch_support.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tolvek/sys/geometry/polygon.h"
#include "plugins/korvath/haunch/haunch_whole_value.h"

namespace korvath {

namespace {

// A cosine: edges may be up to about 1.4 degrees apart and still count as parallel.
constexpr double kParallel = 0.9997;
constexpr int kLineTolerance = 3;

} // namespace

std::uint8_t SupportKindOfClass(const char* className) {
    if (className == nullptr) return 0;
    if (std::strcmp(className, "ZrdFoucs") == 0) return kHaunchOnBeam;
    if (std::strcmp(className, "CZhuGouJian") == 0) return kHaunchOnColumn;
    if (std::strcmp(className, "ZrdRaft") == 0) return kHaunchOnRaft;
    if (std::strcmp(className, "Gravik") == 0) return kHaunchOnSlab;
    return 0;
}

HaunchEdge::HaunchEdge(const sys::Point2d& from, const sys::Point2d& to) : start(from), end(to) {
    const sys::Point2d d = to - from;
    const double l = d.Length();
    // Two equal points would divide by zero, so such an edge gets a default direction instead.
    direction = l > 0 ? d / l : sys::Point2d();
    length = HaunchWholeValue(d.Dot(direction));
    // The margin gives an edge parallel to an axis a box with some thickness, which the box tests
    // need.
    bounds = sys::Bound2d(from, to).Inflate(1, 1);
}

bool HaunchEdge::Overlap(const HaunchEdge& a, const HaunchEdge& b, int* from, int* to) {
    // The boxes are inflated by 1 mm each, which alone would turn away a parallel side 3 mm
    // off; the quick test allows the line tolerance that the distances below apply.
    if (!a.bounds.IntersectsWithin(b.bounds, kLineTolerance - 2)) return false;
    const double dot = a.direction.Dot(b.direction);
    if (std::fabs(dot) < kParallel) return false;
    const sys::Point2d normal = a.direction.Perpendicular();
    const int ds = HaunchWholeValue((b.start - a.start).Dot(normal));
    const int de = HaunchWholeValue((b.end - a.start).Dot(normal));
    if (std::abs(ds) > kLineTolerance || std::abs(de) > kLineTolerance) return false;
    // An opposite b is turned round so that its stretch rises along a. For a from (0, 0) to (1000,
    // 0) and b from (1500, 2) to (400, 2), f is 400 and e is 1500, and the shared stretch is 400
    // to 1000.
    const sys::Point2d& first = dot > 0 ? b.start : b.end;
    const sys::Point2d& last = dot > 0 ? b.end : b.start;
    const int f = HaunchWholeValue((first - a.start).Dot(a.direction));
    const int e = HaunchWholeValue((last - a.start).Dot(a.direction));
    const int lo = std::max(f, 0);
    const int hi = std::min(e, a.length);
    if (lo >= hi - 1) return false;
    if (from != nullptr) *from = lo;
    if (to != nullptr) *to = hi;
    return true;
}

bool HaunchEdge::PassesNear(const HaunchEdge& edge, const sys::Point2d& point) {
    // The box already has a margin of 1 and gets another here. For an edge parallel to an axis
    // this allows only 2 mm sideways; the 5 mm test below matters for slanted edges.
    if (edge.bounds.IsEmpty() || !edge.bounds.Inflate(1, 1).Contains(point)) return false;
    const double x = (point - edge.start).Dot(edge.direction);
    if (x < -2 || x > edge.length + 2) return false;
    return std::fabs((point - edge.start).Dot(edge.direction.Perpendicular())) < 5;
}

void HaunchSupport::SetBounds() {
    sys::Bound2d box;
    for (const sys::Point2d& p : outline)
        box.Extend(p);
    // An empty box is kept empty, since inflating it could make it look like a real one.
    bounds = box.IsEmpty() ? box : box.Inflate(10, 10);
}

HaunchSupport HaunchSupport::FromBeamSegment(sys::Entity* beam, const sys::Point2d& p, const sys::Point2d& q,
                                             int width, int top, int bottom) {
    HaunchSupport s;
    s.entity = beam;
    s.kind = kHaunchOnBeam;
    s.width = width;
    s.top = top;
    s.bottom = bottom;
    const sys::Point2d n = (q - p).Normalized().Perpendicular() * (width * 0.5);
    // The corners run counterclockwise, which puts the inside to the left of each side as the
    // inset code expects. A beam 300 wide from (0, 0) to (4000, 0) starts at (0, -150) and goes on
    // to (4000, -150).
    s.outline = {p - n, q - n, q + n, p + n};
    s.SetBounds();
    return s;
}

HaunchSupport HaunchSupport::FromOutline(sys::Entity* member, const std::vector<sys::PolyVertex>& polyline,
                                         int top, int bottom, std::uint8_t kind) {
    HaunchSupport s;
    s.entity = member;
    s.kind = kind;
    s.top = top;
    s.bottom = bottom;
    // A bulge of 1 is a half-circle, so the two points are the ends of a diameter. From (0, 0) to
    // (600, 0) the square spans x 0 to 600 and y -300 to 300.
    if (polyline.size() == 2 && polyline[0].bulge > 0.99999F) {
        const sys::Point2d p = polyline[0].point;
        const sys::Point2d q = polyline[1].point;
        const sys::Point2d d = q - p;
        const sys::Point2d n = d.Normalized().Perpendicular() * (d.Length() * 0.5);
        s.outline = {p - n, q - n, q + n, p + n};
    } else {
        for (const sys::PolyVertex& v : polyline)
            s.outline.push_back(v.point);
    }
    s.SetBounds();
    return s;
}

void HaunchSupport::BuildEdges() {
    // Edges are built once and kept, so the outline must not change after the first test that uses
    // them.
    if (!edges.empty() || outline.empty()) return;
    for (std::size_t i = 0; i < outline.size(); ++i)
        edges.emplace_back(outline[i == 0 ? outline.size() - 1 : i - 1], outline[i]);
}

int HaunchSupport::EdgeKind(const HaunchEdge& edge) {
    BuildEdges();
    for (const HaunchEdge& side : edges)
        if (HaunchEdge::Overlap(edge, side, nullptr, nullptr)) return kind;
    // Catches an edge that runs through the support's inside without following a side; both ends
    // must be in the outline.
    if (sys::PointInPolygon2d(outline, edge.start) != 0 && sys::PointInPolygon2d(outline, edge.end) != 0)
        return kind;
    return -1;
}

} // namespace korvath
