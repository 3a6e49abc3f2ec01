/*
 * Cuts face polygons by a plan line or arc and joins the line's crossings into section outlines.
 * CutFaceGroupsByLine passes each wall group to CutFacesByLine, which collects the hits of its
 * bottom and top polygons through LineFaceHits, sorts them along the line and chains them. Whether
 * a count is asked for decides between one outline per group and one per bottom piece. Each hit
 * carries in z the height interpolated from the marks of its edge, so the later steps need no
 * access to the polygons. ArcFaceHits yields the same kind of points, unsorted and unjoined.
 */
#include "plugins/durvane/horzbars/wall_sections.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "plugins/durvane/common/outline_tests.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace durvane {

namespace {

constexpr double kLineReach = 10000000.0;

double PlanDistanceSquared(const sys::Point3d& a, const sys::Point3d& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Interpolates linearly on one plan coordinate. From (0,0) with mark 0 to (4000,0) with mark 300,
// a point at x 1000 gives t = 0.25 and 75. On a bulged edge the fraction follows the chord's
// coordinate, not the arc length.
double MarkAt(const QiangBarVertex& from, const QiangBarVertex& to, const sys::Point2d& at) {
    const double m0 = from.mark, m1 = to.mark;
    if (std::fabs(m1 - m0) <= 1.0) return m0;
    const sys::Point2d span = to.point - from.point;
    // Stays 0 for an edge without plan extent, which then answers its start mark instead of
    // dividing by zero.
    double t = 0.0;
    if (std::fabs(span.x) > 1.0)
        t = (at.x - from.point.x) / span.x;
    else if (std::fabs(span.y) > 0.0)
        t = (at.y - from.point.y) / span.y;
    return m0 + (m1 - m0) * t;
}

// A crossing at a vertex is a real one only where the line passes from one side of the
// polygon to the other there.
bool CrossesAtVertex(const sys::Point2d& at, const sys::Point2d& unit,
                     const std::vector<sys::PolyVertex>& plan) {
    // The probes lie 10 mm away only if unit has length 1. A line that merely touches a corner
    // from outside finds both probes outside, so the corner is no crossing.
    const int before = LocatePointInPolygon(at - unit * 10.0, plan);
    const int after = LocatePointInPolygon(at + unit * 10.0, plan);
    return before != after;
}

} // namespace

void LineFaceHits(const sys::Line2d& line, const QiangBarPath& polygon, std::vector<sys::Point3d>& out) {
    const std::size_t n = polygon.size();
    if (n < 2) return;
    const sys::Point2d unit = line.direction.Normalized();
    if (unit.LengthSquared() == 0.0) return;
    std::vector<sys::PolyVertex> plan;
    // The side test at vertices needs the whole outline with its bulges, so it is copied once
    // before the edges are walked.
    plan.reserve(n);
    for (const QiangBarVertex& v : polygon)
        plan.push_back(v.ToPolyVertex());
    const sys::Point2d far0 = line.origin - unit * kLineReach;
    const sys::Point2d far1 = line.origin + unit * kLineReach;
    for (std::size_t i = 0; i < n; ++i) {
        const QiangBarVertex& from = polygon[i];
        const QiangBarVertex& to = polygon[(i + 1) % n];
        sys::Point2d found[2];
        int count = 0;
        sys::Arc2d arc;
        // A bulged edge from which no arc can be built is handled as its chord in the other
        // branch.
        if (std::fabs(from.bulge) > 0.001 && sys::Arc2d::FromBulge(from.point, to.point, from.bulge, arc)) {
            sys::Point2d raw[2];
            const int k = arc.IntersectLine(sys::Line2d(line.origin, unit), raw);
            for (int h = 0; h < k; ++h) {
                // The intersection may lie on the circle but outside the part that the edge
                // covers.
                if (!arc.ContainsPointAngle(raw[h])) continue;
                if (count == 1 && (raw[h] - found[0]).LengthSquared() < 1e-6) continue; // a tangent
                found[count++] = raw[h];
            }
        } else {
            const sys::Point2d e = to.point - from.point;
            const sys::Point2d d = far1 - far0;
            const double denom = d.Cross(e);
            if (std::fabs(denom) < 1e-12) continue; // parallel: no crossing
            // Solves far0 + d·t = from + e·s. Crossing both sides with d leaves s, and crossing
            // them with e leaves t.
            const sys::Point2d w = from.point - far0;
            const double s = w.Cross(d) / denom; // along the edge
            const double t = w.Cross(e) / denom; // along the line
            // The small slack keeps a hit at an edge's end from being lost to rounding; the clamp
            // below then puts it back on the edge.
            if (s < -1e-9 || s > 1.0 + 1e-9 || t < 0.0 || t > 1.0) continue;
            found[count++] = from.point + e * std::clamp(s, 0.0, 1.0);
        }
        for (int h = 0; h < count; ++h) {
            const sys::Point2d& x = found[h];
            // The vertex an edge ends at is the next edge's start: it is taken there.
            if ((x - to.point).LengthSquared() < 1.0) continue;
            // Within 1 mm of the start the hit counts as the vertex itself and needs a change of
            // side; hits further along the edge are taken without that test.
            if ((x - from.point).LengthSquared() < 1.0 && !CrossesAtVertex(x, unit, plan)) continue;
            out.emplace_back(x.x, x.y, MarkAt(from, to, x));
        }
    }
}

// No vertex test is made here: a hit reported at a shared vertex by both of its edges is kept
// twice.
void ArcFaceHits(const sys::Arc2d& arc, const QiangBarPath& polygon, std::vector<sys::Point3d>& out) {
    const std::size_t n = polygon.size();
    if (n < 2) return;
    for (std::size_t i = 0; i < n; ++i) {
        const QiangBarVertex& from = polygon[i];
        const QiangBarVertex& to = polygon[(i + 1) % n];
        sys::Point2d found[2];
        int count = 0;
        sys::Arc2d edge;
        if (std::fabs(from.bulge) > 0.001 && sys::Arc2d::FromBulge(from.point, to.point, from.bulge, edge))
            count = sys::Arc2d::IntersectArc(arc, edge, found);
        else if ((to.point - from.point).LengthSquared() > 0.0)
            count = arc.IntersectSegment(sys::Segment2d(from.point, to.point), found);
        for (int h = 0; h < count; ++h)
            out.emplace_back(found[h].x, found[h].y, MarkAt(from, to, found[h]));
    }
}

namespace {

// Only the sign of the projection matters, so d need not be a unit vector. Hits at the same
// position keep their edge order, which FixSteps may then correct.
void SortAlong(std::vector<sys::Point3d>& hits, const sys::Point2d& d, bool ascending) {
    std::stable_sort(hits.begin(), hits.end(), [&](const sys::Point3d& a, const sys::Point3d& b) {
        const double along = (b.x - a.x) * d.x + (b.y - a.y) * d.y;
        return ascending ? along > 0.0 : along < 0.0;
    });
}

// The two points of a vertical step put in the order that continues their neighbours.
void FixSteps(std::vector<sys::Point3d>& hits) {
    // A step is only judged with a neighbour on both sides, so fewer than four hits are left
    // alone.
    for (std::size_t i = 1; i + 2 < hits.size(); ++i) {
        sys::Point3d& p = hits[i];
        sys::Point3d& q = hits[i + 1];
        // Heights 0, 300, 0, 300 with the middle two within 10 mm in plan become 0, 0, 300, 300.
        // Only the heights change places; the plan positions stay.
        if (std::fabs(p.z - q.z) > 10.0 && PlanDistanceSquared(p, q) < 100.0 &&
            std::fabs(hits[i - 1].z - p.z) > 10.0 && std::fabs(hits[i + 2].z - q.z) > 10.0) {
            const double moved = p.z;
            p.z = q.z;
            q.z = std::trunc(moved);
        }
    }
}

void AppendApart(WallSectionOutline& outline, const std::vector<sys::Point3d>& hits) {
    // The first hit is taken unconditionally because the outline may still be empty. Later ones
    // are measured in space from the last point kept, so a vertical step higher than 10 mm keeps
    // both its ends.
    for (std::size_t k = 0; k < hits.size(); ++k)
        if (k == 0 || (hits[k] - outline.back()).LengthSquared() > 100.0) outline.push_back(hits[k]);
}

} // namespace

void CutFacesByLine(const std::vector<QiangBarPath>& bottom, const std::vector<QiangBarPath>& top,
                    const sys::Line2d& line, std::vector<WallSectionOutline>& out, int* count) {
    std::vector<sys::Point3d> low, high;
    for (const QiangBarPath& polygon : bottom)
        LineFaceHits(line, polygon, low);
    for (const QiangBarPath& polygon : top)
        LineFaceHits(line, polygon, high);
    const sys::Point2d d = line.direction;
    if (count != nullptr) {
        // Opposite directions make the outline run out along the bottom and back along the top.
        // The steps can be put right only once neighbours are in order.
        SortAlong(low, d, true);
        SortAlong(high, d, false);
        FixSteps(low);
        FixSteps(high);
        // Added even when the line misses the faces, so that every call with a count yields
        // exactly one outline.
        WallSectionOutline& outline = out.emplace_back();
        AppendApart(outline, low);
        *count = static_cast<int>(outline.size());
        // The first top hit is taken even where it meets the last bottom one.
        for (std::size_t k = 0; k < high.size(); ++k)
            if (k == 0 || (high[k] - outline.back()).LengthSquared() > 100.0) outline.push_back(high[k]);
        return;
    }
    // Piece mode. Hits closer than √10 in the plan come in either order.
    SortAlong(low, d, true);
    SortAlong(high, d, true);
    const std::size_t first = out.size();
    // Successive hits pair up as entry and exit of one piece; an odd last hit is dropped.
    const std::size_t made = low.size() / 2;
    // Sized before joining, so outlines no longer needed once pieces are joined stay empty at the
    // end.
    out.resize(first + made);
    const auto near = [](const sys::Point3d& a, const sys::Point3d& b) {
        // The distance includes height, so pieces that meet in plan at different levels are not
        // joined.
        return (a - b).LengthSquared() <= 10.0;
    };
    // Level hits at 0, 1000, 1000 and 3000 first give 1000, 0; the second piece meets the front,
    // so 3000 goes before it and the outline reads 3000, 1000, 0.
    for (std::size_t j = 0, i = 0; j + 1 < low.size() && i < made; ++i) {
        WallSectionOutline& outline = out[first + i];
        outline.push_back(low[j + 1]);
        outline.push_back(low[j]);
        j += 2;
        // The pieces that follow on without a gap belong to the same outline.
        for (; j + 1 < low.size() && near(low[j], outline.front()); j += 2)
            outline.insert(outline.begin(), low[j + 1]);
    }
    // Top pieces go to the outlines by order, not by position, and those beyond the number of
    // bottom pairs are dropped. They extend at the back, continuing from where the bottom run
    // ended.
    for (std::size_t j = 0, i = 0; j + 1 < high.size() && i < made; ++i) {
        WallSectionOutline& outline = out[first + i];
        outline.push_back(high[j]);
        outline.push_back(high[j + 1]);
        j += 2;
        for (; j + 1 < high.size() && near(high[j], outline.back()); j += 2)
            outline.push_back(high[j + 1]);
    }
}

void CutFaceGroupsByLine(const WallBarFaceGroups& bottom, const WallBarFaceGroups& top,
                         const sys::Line2d& line, std::vector<WallSectionOutline>& out,
                         std::vector<int>* counts) {
    // Stands in for a group without tops, whose outline then consists of bottom points alone.
    static const std::vector<QiangBarPath> kNoTop;
    for (std::size_t g = 0; g < bottom.size(); ++g) {
        if (bottom[g].empty() || bottom[g].front().empty()) continue;
        const std::vector<QiangBarPath>& topGroup = g < top.size() ? top[g] : kNoTop;
        if (counts == nullptr) {
            CutFacesByLine(bottom[g], topGroup, line, out, nullptr);
            continue;
        }
        const QiangBarPath& first = bottom[g].front();
        // Only the first two vertices are examined, so an arc further round the polygon does not
        // exclude the group.
        const bool arc =
            std::fabs(first[0].bulge) > 0.01 || (first.size() > 1 && std::fabs(first[1].bulge) > 0.01);
        if (arc) continue;
        int count = 0;
        CutFacesByLine(bottom[g], topGroup, line, out, &count);
        // Appended together with the outline, so the two lists stay in step with each other,
        // though not with the group indices once a group is skipped.
        counts->push_back(count);
    }
}

} // namespace durvane
