// ZrdFoucs::ContinuesBeamAt: whether one of a span's end segments continues another beam's
// line at that beam's end point, in which case this beam is no support of that end.
#include <cmath>
#include <vector>

#include "plugins/korvath/beam/beam_continues_at.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace korvath {

namespace {

// The end point lies this close to a segment's end for the segment to end there.
constexpr double kEndReach = 10.0;
constexpr double kBehindReach = -5.0;
constexpr double kBoxGrowth = 5.0;
// Within about 30 degrees of the other beam's line.
constexpr double kContinuesCosine = 0.87;

bool Meets(const sys::Bound2d& a, const sys::Bound2d& b, double growth) {
    return a.min.x - growth <= b.max.x && b.min.x <= a.max.x + growth && a.min.y - growth <= b.max.y &&
           b.min.y <= a.max.y + growth;
}

// The test on one end segment from `end` (the span's end vertex) to `inner`: nullopt-like
// -1 when the segment does not decide, else 0 or 1.
int EndSegmentTest(const sys::Point2d& end, const sys::Point2d& inner, const sys::Bound2d& box,
                   const sys::Point2d& p, const sys::Line2d& line, bool requireAhead) {
    const sys::Bound2d segmentBox(end, inner);
    if (!Meets(segmentBox, box, kBoxGrowth)) return -1;
    const double length = inner.Subtract(end).Length();
    if (length <= 0.0) return -1;
    const sys::Point2d h = inner.Subtract(end).Multiply(1.0 / length);
    const double l = p.Subtract(end).Dot(h);
    if (l > kEndReach && l < length - kEndReach) return 0;
    const sys::Point2d d = line.direction.Normalized();
    if (end.Subtract(p).Dot(d) <= kBehindReach) return requireAhead ? 0 : -1;
    const sys::Point2d outward = end.Subtract(inner).Multiply(1.0 / length);
    return std::abs(outward.Dot(d)) > kContinuesCosine ? 1 : 0;
}

} // namespace

bool ZrdFoucs::ContinuesBeamAt(const sys::Point2d& endPoint, const sys::Line2d& line, int width,
                               int spanIndex) const {
    const BeamSpanModel* span = GetSpan(spanIndex);
    if (span == nullptr) return false;
    const std::vector<sys::PolyVertex>& c = span->centreLine;
    const std::size_t n = c.size();
    if (n < 2) return false;
    sys::Bound2d box(endPoint, line.origin);
    box.min.x -= width;
    box.min.y -= width;
    box.max.x += width;
    box.max.y += width;
    if (c[0].bulge == 0.0f) {
        const int first = EndSegmentTest(c[0].point, c[1].point, box, endPoint, line, false);
        if (first >= 0) return first == 1;
    }
    if (c[n - 2].bulge != 0.0f) return false;
    return EndSegmentTest(c[n - 1].point, c[n - 2].point, box, endPoint, line, true) == 1;
}

} // namespace korvath

namespace korvath {

bool BeamContinuesAt(const sys::Entity& beam, const sys::Point2d& endPoint, const sys::Line2d& line,
                     int width, int spanIndex) {
    if (!beam.IsKindOf(&ZrdFoucs::ClassDesc)) return false;
    return static_cast<const ZrdFoucs&>(beam).ContinuesBeamAt(endPoint, line, width, spanIndex);
}

} // namespace korvath
