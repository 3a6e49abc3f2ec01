/*
 * Turns the section's bar dots into longitudinal bars running along the node's path. Each dot is
 * first projected onto every path piece, neighbouring pieces are mitred where they can join, and
 * the anchorage beyond the two path ends is measured. Then each dot gets one bar per unbroken
 * stretch of pieces, with its ends either extended or cut back by the cover. Bars that can merge
 * are combined before being split into stock lengths. The side lists carry data through all these
 * steps, and the float of their vertices is a bulge in even entries but a height in odd ones.
 */
#include "plugins/pellimor/node/node_longitudinal_bars.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/geometry/arc_measures.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_frames.h"
#include "plugins/pellimor/node/node_supports.h"
#include "plugins/pellimor/node/node_sweep.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace pellimor {
namespace {

constexpr int kNodeLongitudinalBarsQueryCover = 9;
constexpr int kFamilyOther = 6;
// A last vertex this close (squared) to the first closes the path.
constexpr double kClosingDistance2 = 10;

// Flatter pieces than the threshold count as straight throughout, so the choice between line and
// arc handling must go through this one test.
bool NodeLongitudinalBarsIsArc(double bulge) { return std::fabs(bulge) > kNodeArcBulge; }

// The centre of the piece's arc; false for a straight piece or no arc.
bool ArcOf(const sys::PolyVertex& start, const sys::Point2d& end, sys::Arc2d& arc) {
    return NodeLongitudinalBarsIsArc(start.bulge) && sys::Arc2d::FromBulge(start.point, end, start.bulge, arc);
}

// Entry 2k of a side list: a dot's start on the piece; entry 2k+1: its end, its float the
// dot's height.
std::vector<sys::PolyVertex> BarSideList(const CZaoXingGouJian& node, int i) {
    const auto& path = node.fields.path;
    const sys::PolyVertex& a = path[static_cast<std::size_t>(i)];
    const sys::Point2d& b = path[static_cast<std::size_t>(i) + 1].point;
    const double length = a.point.Subtract(b).Length();
    sys::Matrix44 frame;
    SegmentFrame(node, frame, i);
    sys::Arc2d arc;
    const bool isArc = ArcOf(a, b, arc);
    std::vector<sys::PolyVertex> side;
    for (const DianJin_Base& dot : node.fields.barDots) {
        const double x = dot.Position().x, y = dot.Position().y;
        // The far point is needed for arcs too, where only its height is used.
        const sys::Point3d far = frame.TransformPoint3d({x, y, length});
        if (isArc) {
            // Positive section x is left of travel, which is towards the centre on a
            // counter-clockwise arc (positive bulge) and away from it on a clockwise one. With
            // radius 1000 and x = 50 the bar's radius is 950 or 1050.
            const double s = a.bulge > kNodeArcBulge ? 1 : -1;
            const sys::Point2d u0 = a.point.Subtract(arc.center).Normalized();
            const sys::Point2d u1 = b.Subtract(arc.center).Normalized();
            // Both ends move along their own radii, so the included angle and with it the bulge
            // stay the same.
            side.emplace_back(a.point - u0 * (x * s), a.bulge);
            side.emplace_back(b - u1 * (x * s), static_cast<float>(std::trunc(far.z)));
        } else {
            const sys::Point3d near = frame.TransformPoint3d({x, y, 0});
            side.emplace_back(sys::Point2d(near.x, near.y), a.bulge);
            side.emplace_back(sys::Point2d(far.x, far.y), static_cast<float>(far.z));
        }
    }
    return side;
}

// The unit tangent at a point of the arc about the centre, counter-clockwise.
sys::Point2d TurnedRadius(const sys::Point2d& point, const sys::Point2d& centre) {
    return point.Subtract(centre).Normalized().Perpendicular();
}

// The arc from p to q with the bulge, shortened at both ends by asin(cover / radius): the
// new start and end points and the bulge of the shortened arc. False when the cover is not
// shorter than the radius.
bool ShortenedArc(const sys::Point2d& p, const sys::Point2d& q, double bulge, int cover, sys::Point2d& ps,
                  sys::Point2d& pe, double& shortenedBulge) {
    sys::Arc2d arc;
    // Written as a negated comparison so that a NaN radius fails as well; past it, cover / radius
    // is below 1 and asin is defined.
    if (!sys::Arc2d::FromBulge(p, q, bulge, arc) || !(arc.radius > cover)) return false;
    // This angle puts the new end exactly the cover away from the radius through the old end,
    // measured square to it: cover 30 on radius 1000 gives about 0.03 radians.
    const double a = std::asin(cover / arc.radius);
    const double alpha = arc.startAngle, beta = arc.endAngle;
    const auto at = [&](double angle) {
        return arc.center + sys::Point2d(std::cos(angle), std::sin(angle)) * arc.radius;
    };
    ps = at(alpha + a);
    pe = at(beta - a);
    double middleAngle = alpha + (beta - alpha) / 2;
    // An arc that passes angle zero has its end angle below its start angle. From 350 to 10
    // degrees the plain mean is 180, on the wrong side; adding half a turn gives 360.
    if (beta < alpha) middleAngle += std::numbers::pi;
    shortenedBulge = ArcBulge(ps, at(middleAngle), pe, arc.center);
    return true;
}

struct Ends {
    bool first = false, last = false; // the run starts at piece 0, ends at the last piece
    int startLength = 0, endLength = 0;
};

// Both ends are worked out on the run as built (`original`), so that shortening one end of
// an arc does not move the circle the other end is shortened on.
void ShapeStart(std::vector<sys::PolyVertex>& run, const std::vector<sys::PolyVertex>& original, const Ends& ends,
                bool closed, int cover) {
    const sys::PolyVertex p0 = original[0];
    const sys::Point2d p1 = original[1].point;
    sys::PolyVertex& out = run[0];
    if (!NodeLongitudinalBarsIsArc(p0.bulge)) {
        const sys::Point2d u = p1.Subtract(p0.point).Normalized();
        // On a closed path a zero length leaves the point at its mitred corner. On an open path,
        // or at a break between runs, zero anchorage means cutting back by the cover instead.
        if (ends.first && (ends.startLength != 0 || closed))
            out.point = p0.point - u * ends.startLength;
        else
            out.point = p0.point + u * cover;
        return;
    }
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(p0.point, p1, p0.bulge, arc)) return;
    if (ends.first && ends.startLength != 0) {
        sys::Point2d back = TurnedRadius(p0.point, arc.center);
        // The tangent points counter-clockwise, which is the direction of travel for a positive
        // bulge, so going backwards needs the opposite.
        if (p0.bulge > 0) back = back.Negated();
        // The anchorage leaves the arc as a straight piece: the new vertex has bulge 0 and the old
        // start keeps the arc's bulge.
        run.insert(run.begin(), sys::PolyVertex(p0.point + back * ends.startLength, 0.0f));
        return;
    }
    sys::Point2d ps, pe;
    double bulge = 0;
    // If the arc cannot be shortened, for instance when the cover is not below the radius, the
    // start stays where it was.
    if (!ShortenedArc(p0.point, p1, p0.bulge, cover, ps, pe, bulge)) return;
    // The shortened arc runs counter-clockwise from ps to pe. A clockwise piece travels it the
    // other way, so it starts at pe with the bulge negated.
    if (p0.bulge > 0)
        out = sys::PolyVertex(ps, static_cast<float>(bulge));
    else
        out = sys::PolyVertex(pe, static_cast<float>(-bulge));
}

void ShapeEnd(std::vector<sys::PolyVertex>& run, const std::vector<sys::PolyVertex>& original, const Ends& ends,
              bool closed, int cover) {
    const std::size_t n = original.size();
    const sys::PolyVertex pm = original[n - 2];
    const sys::PolyVertex pn = original[n - 1];
    sys::PolyVertex& out = run.back();
    if (!NodeLongitudinalBarsIsArc(pm.bulge)) {
        const sys::Point2d u = pn.point.Subtract(pm.point).Normalized();
        if (ends.last && (ends.endLength != 0 || closed))
            out.point = pn.point + u * ends.endLength;
        else
            out.point = pn.point - u * cover;
        return;
    }
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(pm.point, pn.point, pm.bulge, arc)) return;
    if (ends.last && ends.endLength != 0) {
        sys::Point2d on = TurnedRadius(pn.point, arc.center);
        // Forward travel is clockwise for a negative bulge, against the tangent; this is the
        // reverse of the test at the start.
        if (pm.bulge < 0) on = on.Negated();
        // The former last vertex already has bulge 0, so the piece added after it is straight.
        run.push_back(sys::PolyVertex(pn.point + on * ends.endLength, 0.0f));
        return;
    }
    sys::Point2d ps, pe;
    double bulge = 0;
    if (!ShortenedArc(pm.point, pn.point, pm.bulge, cover, ps, pe, bulge)) return;
    out = sys::PolyVertex(pm.bulge > 0 ? pe : ps, 0.0f);
}

} // namespace

// The result is 0 when no document is open, and a byte limits it to 255.
int QueryOtherCover() {
    std::uint8_t cover = 0;
    if (sys::Document* document = OpenDocument()) document->Query(kNodeLongitudinalBarsQueryCover, &cover, kFamilyOther);
    return cover;
}

std::vector<std::unique_ptr<CZaoXing_SpJin>> BuildNodeLongitudinalBars(const CZaoXingGouJian& node, int cover) {
    std::vector<std::unique_ptr<CZaoXing_SpJin>> bars;
    const auto& path = node.fields.path;
    const auto& dots = node.fields.barDots;
    // Later code reads the first dot's entries in every side list and needs at least one piece, so
    // both must exist.
    if (path.size() < 2 || dots.empty()) return bars;
    const int pieces = static_cast<int>(path.size()) - 1;
    // The limit is a squared distance, so the ends may lie about 3.16 apart. A path whose first or
    // last piece is an arc is treated as open even if its ends meet.
    const bool closed = path.back().point.Subtract(path.front().point).LengthSquared() < kClosingDistance2 &&
                        !NodeLongitudinalBarsIsArc(path.front().bulge) && !NodeLongitudinalBarsIsArc(path[path.size() - 2].bulge);

    std::vector<std::vector<sys::PolyVertex>> sides;
    for (int i = 0; i < pieces; ++i) sides.push_back(BarSideList(node, i));
    std::vector<int> broken(static_cast<std::size_t>(pieces), 0);
    for (int i = 0; i < pieces; ++i) {
        const int j = i + 1 < pieces ? i + 1 : 0;
        // The last piece has a neighbour, the first one, only on a closed path.
        if (i + 1 == pieces && !closed) continue;
        auto& p = sides[static_cast<std::size_t>(i)];
        auto& q = sides[static_cast<std::size_t>(j)];
        // The joint is judged on the first dot's lines, and the answer holds for all dots, so
        // every dot breaks at the same places.
        if (!PiecesJoinable(p[0], p[1], q[0], q[1]))
            broken[static_cast<std::size_t>(i)] = 1;
        else
            MiterPieces(p, q);
    }

    // Anchorage at the two ends of the path.
    std::vector<int> startLength(dots.size(), 0), endLength(dots.size(), 0);
    {
        const auto& first = sides.front();
        // One direction serves all dots: their lines on a piece are parallel or concentric, so dot
        // 0 stands for the rest.
        sys::Point2d back = first[0].point.Subtract(first[1].point).Normalized();
        sys::Arc2d arc;
        if (ArcOf(first[0], first[1].point, arc)) {
            back = TurnedRadius(first[0].point, arc.center);
            if (first[0].bulge > 0) back = back.Negated();
        }
        const auto& last = sides.back();
        sys::Point2d on = last[1].point.Subtract(last[0].point).Normalized();
        if (ArcOf(last[0], last[1].point, arc)) {
            on = TurnedRadius(last[1].point, arc.center);
            if (last[0].bulge < 0) on = on.Negated();
        }
        for (std::size_t k = 0; k < dots.size(); ++k) {
            const sys::PolyVertex& s = first[2 * k];
            // The height comes from the odd entry, because the float of the start entry holds the
            // piece's bulge.
            AnchorageIntoSupport({s.point.x, s.point.y, std::trunc(first[2 * k + 1].bulge)}, back, &node,
                                 &startLength[k], &dots[k]);
            const sys::PolyVertex& e = last[2 * k + 1];
            AnchorageIntoSupport({e.point.x, e.point.y, std::trunc(e.bulge)}, on, &node, &endLength[k], &dots[k]);
        }
    }

    for (std::size_t k = 0; k < dots.size(); ++k) {
        // Each pass takes the longest stretch without a broken joint. With 4 pieces and a break
        // after piece 1, the bars cover pieces 0 to 1 and 2 to 3.
        for (int a = 0; a < pieces;) {
            int b = a;
            while (b + 1 < pieces && broken[static_cast<std::size_t>(b)] == 0) ++b;
            auto bar = std::make_unique<CZaoXing_SpJin>(node.Handle());
            bar->barType = dots[k].Spec();
            NodeBarRun run;
            // Only the start of each piece is added, since a joined piece ends where the next one
            // starts; the end of the last piece closes the run.
            for (int i = a; i <= b; ++i) run.vertices.push_back(sides[static_cast<std::size_t>(i)][2 * k]);
            const sys::PolyVertex& end = sides[static_cast<std::size_t>(b)][2 * k + 1];
            run.vertices.emplace_back(end.point, 0.0f);
            run.elevation = static_cast<int>(std::trunc(end.bulge));
            // Anchorage applies only at the true ends of the path; ends at a break inside it are
            // cut back by the cover.
            const Ends ends{a == 0, b == pieces - 1, startLength[k], endLength[k]};
            const std::vector<sys::PolyVertex> original = run.vertices;
            ShapeEnd(run.vertices, original, ends, closed, cover);
            ShapeStart(run.vertices, original, ends, closed, cover);
            bar->runs.push_back(std::move(run));
            bars.push_back(std::move(bar));
            a = b + 1;
        }
    }

    for (std::size_t i = 0; i < bars.size(); ++i) {
        for (std::size_t j = i + 1; j < bars.size();) {
            if (bars[i]->CanMergeWith(*bars[j])) {
                bars[i]->AppendRuns(*bars[j]);
                // The next bar slides into position j, so j must not advance after an erase.
                bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
    // Splitting waits until merging is done, so that it sees each bar with all its appended runs.
    for (auto& bar : bars) bar->SplitIntoStockLengths();
    return bars;
}

} // namespace pellimor
