/*
 * Turns a slab outline and its openings into bar ranges by stepping a line across the outline and
 * pairing the points it crosses. ScanBarRanges gathers a line's crossings, adds the cuts made by
 * openings, sorts them along the bars and compares the crossed edges with the markers kept from an
 * earlier line. A match continues the open group; a change closes it, and its first and last rows
 * become ranges, which ExtendRangeToOutline widens. The scan ends at a line with fewer than two
 * crossings, so slab beyond a gap is not reached.
 */
#include "plugins/gravik/placement/bar_range_scan.h"

#include <algorithm>
#include <cmath>

#include "plugins/gravik/slab/slab_geometry.h"
#include "tolvek/sys/geometry/line2d.h"

namespace gravik {

namespace {

constexpr double kHalfSweep = 50000.0;
// Bars shorter than this are not worth a group.
constexpr double kShortestBar = 125.0;
constexpr double kShortestLastBar = 60.0;
constexpr double kVertexClearance = 2.0;
constexpr double kSamePoint = 5.0;
constexpr double kCircleRadius = 200.0;
constexpr double kSmallRectangularOpening = 300.0;

struct Sweep {
    sys::Point2d p1;
    sys::Point2d p2;
    void Move(const sys::Point2d& by) {
        p1 = p1.Add(by);
        p2 = p2.Add(by);
    }
};

bool Crossing(const Sweep& sweep, const sys::Segment2d& edge, sys::Point2d& out) {
    return sys::Line2d::Through(sweep.p1, sweep.p2).IntersectSegment(edge, &out) == 1;
}

bool CrossesNoEdge(const Sweep& sweep, const std::vector<sys::Segment2d>& edges) {
    sys::Point2d x;
    for (const auto& edge : edges)
        if (Crossing(sweep, edge, x)) return false;
    return true;
}

bool NearAny(const std::vector<sys::Point2d>& pts, const sys::Point2d& p) {
    for (const auto& q : pts)
        if (q.Subtract(p).Length() < kSamePoint) return true;
    return false;
}

// Compares the extents along the bars of the first and third sides: 600 and 603 pass, 600 and 606
// do not. Angles are not tested, so a parallelogram passes too.
bool IsRectangularOpening(const OpeningRing& ring, const sys::Point2d& n) {
    if (ring.size() != 4) return false;
    const double first = std::fabs(n.Dot(ring[1].point.Subtract(ring[0].point)));
    const double second = std::fabs(n.Dot(ring[3].point.Subtract(ring[2].point)));
    return std::fabs(first - second) <= kSamePoint;
}

// The span of the outline along the scan direction, which bounds how many sweep lines a scan
// can honestly need.
double SpanAlong(const std::vector<sys::Segment2d>& edges, const sys::Point2d& d) {
    double lo = 0.0, hi = 0.0;
    bool any = false;
    for (const auto& e : edges)
        for (const auto& p : {e.start, e.end}) {
            const double t = d.Dot(p);
            if (!any) lo = hi = t;
            lo = std::min(lo, t);
            hi = std::max(hi, t);
            any = true;
        }
    return hi - lo;
}

} // namespace

void ExtendRangeToOutline(BarRange& range, const ScanFrame& frame) {
    const double a = std::fabs(frame.n.Dot(range.p1.Subtract(range.p2)));
    const double b = std::fabs(frame.n.Dot(range.p3.Subtract(range.p4)));
    const double across = std::fabs(frame.d.Dot(range.p3.Subtract(range.p1)));
    // Bars equal within 5 mm move straight along d. An across of zero must come this way too,
    // since it is a divisor below.
    if (std::fabs(a - b) <= kSamePoint || across == 0.0) {
        const sys::Point2d by = frame.d.Multiply(frame.t);
        range.p1 = range.p1.Subtract(by);
        range.p2 = range.p2.Subtract(by);
        range.p3 = range.p3.Add(by);
        range.p4 = range.p4.Add(by);
        return;
    }
    // Each end slides along the slanted side, far enough to advance by the start distance. With a
    // start distance of 50 and an across of 1000 the factor is 0.05: p1 (0,0) and p3 (200,1000)
    // become (-10,-50) and (210,1050).
    const double t = frame.t / across;
    const sys::Point2d s1 = range.p3.Subtract(range.p1).Multiply(t);
    const sys::Point2d s2 = range.p4.Subtract(range.p2).Multiply(t);
    range.p1 = range.p1.Subtract(s1);
    range.p2 = range.p2.Subtract(s2);
    range.p3 = range.p3.Add(s1);
    range.p4 = range.p4.Add(s2);
}

void ScanBarRanges(const std::vector<sys::Segment2d>& edges, const sys::Point2d& origin, const sys::Point2d& d,
                   int spacing, int startDistance, const std::vector<OpeningRing>& openings,
                   std::vector<BarRange>& ranges) {
    if (spacing < 1 || !(d.Length() > 0.0) || !std::isfinite(d.x) || !std::isfinite(d.y) || edges.empty()) return;
    const double span = SpanAlong(edges, d);
    if (!std::isfinite(span)) return;

    ScanFrame frame;
    frame.d = d;
    frame.n = d.Perpendicular();
    CanonicalDirection(frame.n);
    frame.t = startDistance;
    const sys::Point2d& n = frame.n;
    const double s = spacing;

    // Steps are multiples of d as passed in, so the distances are true millimetres only when d has
    // length 1.
    Sweep sweep{origin.Subtract(n.Multiply(kHalfSweep)).Add(d.Multiply(startDistance)),
                origin.Add(n.Multiply(kHalfSweep)).Add(d.Multiply(startDistance))};
    // Stays below the start distance and is at most 60: 50 gives 49, 200 gives 60.
    const int gap = startDistance >= 61 ? 60 : startDistance - 1;

    std::vector<std::vector<sys::Point2d>> group;
    std::vector<int> ra;
    int line = 0;
    bool retried = false;

    // Nudges back from vertices and spacings of a millimetre or two could otherwise step
    // back and forth over the same vertex for ever; an honest scan needs far fewer attempts.
    long attempts = static_cast<long>(4.0 * (span + 2.0 * std::abs(startDistance) + 4.0 * s) + 1000.0);

    std::vector<sys::Point2d> pts;
    std::vector<int> rb;
    // Nudges and the retry use up passes too. A span of 6000, start distance 50 and spacing 200
    // allow 28600.
    while (attempts-- > 0) {
        pts.clear();
        rb.clear();
        if (line == 0) ra.clear();
        std::vector<int>& markers = line == 0 ? ra : rb;

        bool nudged = false;
        for (int k = 0; k < static_cast<int>(edges.size()); ++k) {
            const auto& edge = edges[static_cast<std::size_t>(k)];
            // Close to a vertex it is unclear which edges the line crosses, so it steps back 2 mm
            // and tests all edges again. Markers gathered so far are cleared at the start of the
            // next pass.
            if (DistanceToSegmentLine(edge.start, sweep.p1, sweep.p2, 1) < kVertexClearance ||
                DistanceToSegmentLine(edge.end, sweep.p1, sweep.p2, 1) < kVertexClearance) {
                sweep.Move(d.Multiply(-kVertexClearance));
                nudged = true;
                break;
            }
            sys::Point2d x;
            if (Crossing(sweep, edge, x) && !NearAny(pts, x)) {
                pts.push_back(x);
                markers.push_back(k);
            }
        }
        if (nudged) continue;

        if (!openings.empty() && pts.size() >= 2 && pts.size() % 2 == 0) {
            std::vector<sys::Point2d> extra;
            const sys::Point2d a0 = pts.front();
            const sys::Point2d a1 = pts.back();
            const sys::Line2d l2 = sys::Line2d::Through(a0, a1);
            Sweep next = sweep;
            next.Move(d.Multiply(s));
            const bool lastLine = CrossesNoEdge(next, edges);
            for (const auto& ring : openings) {
                if (ring.size() == 1) {
                    const double radius = ring[0].bulge;
                    if (!(radius >= kCircleRadius)) continue;
                    sys::Point2d first, second;
                    if (SegmentCircleIntersections(a0, a1, ring[0].point, radius, first, second, gap)) {
                        extra.push_back(first);
                        extra.push_back(second);
                        markers.push_back(line + 20);
                        markers.push_back(line + 21);
                    }
                    continue;
                }
                if (ring.size() < 3) continue;
                const bool rectangular = IsRectangularOpening(ring, n);
                const std::size_t count = ring.size();
                for (std::size_t k = 1; k <= count; ++k) {
                    const sys::Point2d a = ring[k - 1].point;
                    const sys::Point2d b = ring[k % count].point;
                    const sys::Point2d ab = a.Subtract(b);
                    if (rectangular && ab.Length() <= kSmallRectangularOpening) continue;
                    if (SameOrOppositeDirection(ab.Normalized(), n, 0.01f)) continue;
                    sys::Point2d x;
                    if (l2.IntersectSegment(sys::Segment2d(a, b), &x) != 1) continue;
                    const double da = DistanceToSegmentLine(a, a0, a1, 5);
                    const double db = DistanceToSegmentLine(b, a0, a1, 5);
                    // A side with an end nearer to the line than gap is not cut: with a gap of 49,
                    // an end 30 away is passed over. The last line before the outline ends is
                    // exempt, and so is a side met after an earlier cut, which keeps that cut's
                    // partner.
                    if ((da < gap || db < gap) && !lastLine && extra.empty()) continue;
                    extra.push_back(x);
                    markers.push_back(static_cast<int>(k) + 20);
                }
                if (extra.size() % 2 == 1 && !markers.empty()) markers.pop_back();
            }
            // An odd number of cuts cannot be paired, so the line then ignores its openings.
            if (extra.size() >= 2 && extra.size() % 2 == 0) pts.insert(pts.end(), extra.begin(), extra.end());
        }

        // Opening cuts were appended last, but bars are read off in pairs: 0, 6000, 2000, 3000
        // must become 0, 2000, 3000, 6000.
        std::sort(pts.begin(), pts.end(),
                  [&n](const sys::Point2d& p, const sys::Point2d& q) { return n.Dot(p) < n.Dot(q); });

        const bool sameEdges = line == 0 || (rb.size() == ra.size() && !rb.empty() && rb.front() == ra.front() &&
                                             rb.back() == ra.back());
        if (pts.size() >= 2 && sameEdges) {
            if (pts.back().Subtract(pts.front()).Length() > kShortestBar) group.push_back(pts);
            ++line;
        } else if (!group.empty()) {
            // Once per scan, an empty line is tried again 0.35 of a spacing back: at spacing 200
            // it moves from 200 to 130 past the previous line, which can still catch a last strip.
            if (pts.empty() && !retried) {
                sweep.Move(d.Multiply(-0.35 * s));
                retried = true;
                continue;
            }
            // A lone row would make a range of no width, so it becomes two rows, each 0.15 of a
            // spacing off the original: 30 either way at spacing 200.
            if (group.size() == 1) {
                std::vector<sys::Point2d> second;
                for (auto& p : group.front()) {
                    p = p.Add(d.Multiply(-0.15 * s));
                    second.push_back(p.Add(d.Multiply(0.3 * s)));
                }
                group.push_back(std::move(second));
            }
            const auto& firstRow = group.front();
            const auto& lastRow = group.back();
            // Points 0 and 1 bound one bar, 2 and 3 the next. One long enough row keeps the range,
            // so a bar tapering to nothing still counts.
            for (std::size_t c = 0; c + 1 < firstRow.size() && c + 1 < lastRow.size(); c += 2) {
                const sys::Point2d f0 = firstRow[c], f1 = firstRow[c + 1];
                const sys::Point2d l0 = lastRow[c], l1 = lastRow[c + 1];
                if (f0.Subtract(f1).Length() > kShortestBar || l0.Subtract(l1).Length() > kShortestLastBar) {
                    BarRange range{f0, f1, l0, l1};
                    ExtendRangeToOutline(range, frame);
                    ranges.push_back(range);
                }
            }
            group.clear();
            // The line that ended the group also starts the next one, with its own markers.
            if (pts.size() >= 2) {
                group.push_back(pts);
                ra = rb;
            }
        }

        // An open group has been written out by now, since too few crossings also lead to the
        // branch above.
        if (pts.size() < 2) return;
        sweep.Move(d.Multiply(s));
    }
}

} // namespace gravik
