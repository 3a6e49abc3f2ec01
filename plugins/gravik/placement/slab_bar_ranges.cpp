/*
 * Bar ranges are planned here along two routes. For one slab, AnalyseSlabOutline fixes the
 * directions and sweep starts, and PlanSlabBars either writes two ranges straight from the corners
 * or passes the edges to the scan. For several slabs, CheckThroughBarGroup collects the edges and
 * the group's corners, and PlanThroughBars reads those edges in the order they were collected.
 */
#include "plugins/gravik/placement/slab_bar_ranges.h"

#include <algorithm>
#include <cmath>

#include "plugins/gravik/slab/slab_geometry.h"

namespace gravik {

namespace {

// Serves both as the search radius and as the distance a search point is set back, which is why a
// vertex has to lie behind the start to be found.
constexpr double kFar = 100000.0;
constexpr double kThroughBarLimit = 12000.0;

// The vertex nearest to from among those nearer than kFar; false without one.
bool NearestVertex(const std::vector<sys::Point2d>& outline, const sys::Point2d& from, sys::Point2d& out) {
    double best = kFar;
    bool found = false;
    for (const auto& v : outline) {
        const double d = v.Subtract(from).Length();
        if (d < best) {
            best = d;
            out = v;
            found = true;
        }
    }
    return found;
}

} // namespace

SlabOutlineAnalysis AnalyseSlabOutline(const std::vector<sys::Point2d>& outline, bool hasOpenings,
                                       const sys::Point2d& q) {
    SlabOutlineAnalysis a;
    a.outline = outline;
    const auto& p = outline;
    // The diagonals may differ by less than 10; ProjectNearStart must accept the corner p[1] as
    // well. This route leaves edges, startA and startB unset, so they must not be read when
    // rectangle is true.
    if (!hasOpenings && p.size() == 4 &&
        std::fabs(p[2].Subtract(p[0]).Length() - p[3].Subtract(p[1]).Length()) < 10.0 &&
        ProjectNearStart(p[0], p[1], p[2])) {
        a.rectangle = true;
        a.dB = p[1].Subtract(p[0]).Normalized();
        a.dA = p[2].Subtract(p[1]).Normalized();
        return a;
    }
    if (p.size() < 3) return a;
    double best = kFar;
    std::size_t nearest = 0;
    bool any = false;
    // Edge i ends at vertex i, so edges[0] is the closing edge and nearest indexes both lists
    // alike.
    for (std::size_t i = 0; i < p.size(); ++i) {
        const sys::Point2d& from = p[(i + p.size() - 1) % p.size()];
        a.edges.emplace_back(from, p[i]);
        const double d = DistanceToSegmentLine(q, from, p[i], 1);
        if (d < best) {
            best = d;
            nearest = i;
            any = true;
        }
    }
    if (!any) nearest = 0;
    sys::Point2d foot = q;
    ProjectOntoSegment(foot, a.edges[nearest].start, a.edges[nearest].end, 1);
    a.startA = foot;
    // Points from the nearest edge towards the picked point, so the sweep runs into the slab.
    a.dA = q.Subtract(foot).Normalized();
    sys::Point2d beyond;
    // Moves the start back to a vertex behind the foot, so that parts of the slab there are swept
    // too. With the foot at (0,0) and dA (1,0) the search point is (−100000,0): a vertex at
    // (−500,0) is 99500 away and is taken, one at (0,3000) is about 100045 away and is not.
    if (NearestVertex(p, a.startA.Subtract(a.dA.Multiply(kFar)), beyond)) a.startA = beyond;
    a.dB = a.dA.Perpendicular();
    // The sense of dB has to be settled before startB is searched, since the start must lie behind
    // it.
    CanonicalDirection(a.dB);
    if (!NearestVertex(p, q.Subtract(a.dB.Multiply(kFar)), a.startB)) a.startB = p[0];
    return a;
}

SlabBarPlan PlanSlabBars(const SlabOutlineAnalysis& a, int spacingA, int startA, int spacingB, int startB,
                         const std::vector<OpeningRing>& openings) {
    SlabBarPlan plan;
    plan.aTakesY = IsNearHorizontal(a.dA);
    if (a.rectangle) {
        const auto& p = a.outline;
        // Run layout: the bar line, then the spread. Corners (0,0), (3000,0), (3000,4000),
        // (0,4000) give A bars 3000 long spread over 4000, and B bars 4000 long spread over 3000.
        if (spacingA >= 1) plan.rangesA.push_back({p[0], p[1], p[1], p[2]});
        if (spacingB >= 1) plan.rangesB.push_back({p[1], p[2], p[0], p[1]});
        return plan;
    }
    // Scanned ranges hold the first and the last bar instead of a bar and its spread, so the
    // offset must go with them.
    plan.kindOffset = 10;
    ScanBarRanges(a.edges, a.startA, a.dA, spacingA, startA, openings, plan.rangesA);
    ScanBarRanges(a.edges, a.startB, a.dB, spacingB, startB, openings, plan.rangesB);
    return plan;
}

void AddDistinctPoint(std::vector<sys::Point2d>& list, const sys::Point2d& p) {
    for (const auto& q : list)
        if (q.Subtract(p).Length() < 10.0) return;
    list.push_back(p);
}

// The corners r are written only on success, but edges is cleared once the slab count fits and may
// be partly filled when the result is false.
bool CheckThroughBarGroup(const std::vector<SlabOutlineInput>& slabs, bool top, std::vector<sys::Segment2d>& edges,
                          sys::Point2d r[4]) {
    if (slabs.size() < 2 || slabs.size() > 16) return false;
    // Each corner starts at the far opposite extreme, so coordinates have to stay within ±1000000
    // for the vertices to replace it.
    sys::Point2d A{1000000, 1000000}, B{1000000, -1000000}, C{-1000000, 1000000}, D{-1000000, -1000000};
    edges.clear();
    for (const auto& slab : slabs) {
        if (!top && slab.hasOpenings) return false;
        const auto& p = slab.outline;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const sys::Point2d& v = p[i];
            // A vertex must be no worse than 2 in both coordinates to take over: with A at (0,0),
            // a vertex at (1,−500) still replaces it although its x is larger.
            if (v.x - 2 < A.x && v.y - 2 < A.y) A = v;
            if (v.x - 2 < B.x && B.y < v.y + 2) B = v;
            if (C.x < v.x + 2 && v.y - 2 < C.y) C = v;
            if (D.x < v.x + 2 && D.y < v.y + 2) D = v;
            edges.emplace_back(p[(i + p.size() - 1) % p.size()], v);
        }
    }
    // Equal diagonals, within 50, stand for the group forming a rectangle.
    if (std::fabs(D.Subtract(A).Length() - C.Subtract(B).Length()) > 50.0) return false;
    if (!top && (C.Subtract(A).Length() > kThroughBarLimit || D.Subtract(C).Length() > kThroughBarLimit)) return false;
    r[0] = A;
    r[1] = B;
    r[2] = D;
    r[3] = C;
    return true;
}

// Relies on edges 1 and 2 being neighbouring sides of the first slab, which give the two
// directions. Edges that cross e1 mark positions along it in l1; those parallel to it mark
// positions along e2 in l2.
ThroughBarPlan PlanThroughBars(const std::vector<sys::Segment2d>& edges) {
    ThroughBarPlan plan;
    if (edges.size() < 3) return plan;
    const sys::Segment2d& e1 = edges[1];
    const sys::Segment2d& e2 = edges[2];
    std::vector<sys::Point2d> l1, l2;
    for (const auto& e : edges) {
        sys::Point2d foot = e.start;
        if (!SegmentsParallel(e.start, e.end, e1.start, e1.end)) {
            ProjectOntoSegment(foot, e1.start, e1.end, 5);
            AddDistinctPoint(l1, foot);
        } else {
            ProjectOntoSegment(foot, e2.start, e2.end, 5);
            AddDistinctPoint(l2, foot);
        }
    }
    sys::Point2d d = e1.end.Subtract(e1.start).Normalized();
    CanonicalDirection(d);
    // Points arrive in edge order, but front, back and the pairing below are only meaningful in
    // order along the direction.
    std::sort(l1.begin(), l1.end(), [&d](const sys::Point2d& a, const sys::Point2d& b) { return d.Dot(a) < d.Dot(b); });
    sys::Point2d d2 = d.Perpendicular();
    CanonicalDirection(d2);
    std::sort(l2.begin(), l2.end(),
              [&d2](const sys::Point2d& a, const sys::Point2d& b) { return d2.Dot(a) < d2.Dot(b); });
    plan.firstTakesX = IsNearHorizontal(d2);
    if (l1.empty() || l2.empty()) return plan;
    // Points pair up as the two sides of one slab, and the step of 2 skips the support between.
    // With l1 at 0, 3000, 3200 and 6200 the spreads are 0 to 3000 and 3200 to 6200, each bar
    // reaching over the whole of l2.
    for (std::size_t k = 0; k + 1 < l1.size(); k += 2) plan.first.push_back({l2.front(), l2.back(), l1[k], l1[k + 1]});
    for (std::size_t k = 0; k + 1 < l2.size(); k += 2)
        plan.second.push_back({l1.front(), l1.back(), l2[k], l2[k + 1]});
    return plan;
}

} // namespace gravik
