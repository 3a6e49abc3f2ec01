/*
 * Decides which bars of a column get the high stub and which the low one, and tells corner bars
 * from the rest. Each outline is shrunk to the line its bars should lie on, the segments and bars
 * are mapped into plan, and the bars found on the segments are flagged in turn from the lowest
 * corner on. Bars off that line are then flagged against their nearest flagged neighbour. The bar
 * list is rewritten in the order of flagging, so an index into it does not survive a pass.
 */
#include "plugins/pellimor/column/bar_stagger.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"

namespace pellimor {

namespace {

constexpr double kInset = 40;

struct Segment2 {
    sys::Point2d start, end;
};

double Squared(const sys::Point2d& a, const sys::Point2d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Where two lines (point and unit direction) meet; the fallback where they are parallel.
sys::Point2d Meet(const sys::Point2d& p, const sys::Point2d& u, const sys::Point2d& q, const sys::Point2d& w,
                  const sys::Point2d& fallback) {
    // For unit directions this is the sine of the angle between them, so lines within about 0.6
    // degrees count as parallel. An edge of zero length has a zero direction and takes the
    // fallback too.
    const double cross = u.x * w.y - u.y * w.x;
    if (std::fabs(cross) <= 0.01) return fallback;
    const double t = ((q.x - p.x) * w.y - (q.y - p.y) * w.x) / cross;
    return {p.x + u.x * t, p.y + u.y * t};
}

// Each edge shifted 40 mm to its left (the inside of a counter-clockwise outline), cut where
// it meets its neighbours; between collinear edges the shifted shared vertex.
std::vector<Segment2> InsetSegments(const BianKuang_Base& outline) {
    const int n = outline.VertexCount();
    std::vector<sys::Point2d> points(static_cast<std::size_t>(n)), units(static_cast<std::size_t>(n)),
        normals(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const sys::Point2d& a = outline.Vertex(i).vertex.point;
        const sys::Point2d& b = outline.Vertex((i + 1) % n).vertex.point;
        const sys::Point2d d = b.Subtract(a);
        const double l = d.Length();
        const sys::Point2d u = l > 0 ? sys::Point2d(d.x / l, d.y / l) : sys::Point2d(0, 0);
        const sys::Point2d p(-u.y, u.x);
        const auto k = static_cast<std::size_t>(i);
        units[k] = u;
        normals[k] = p;
        // The midpoint of the shifted edge. For the edge (0,0) to (400,0) of a counter-clockwise
        // square this is (200,40), and cutting it with its neighbours gives the segment (40,40) to
        // (360,40).
        points[k] = sys::Point2d(a.x + kInset * p.x + l / 2 * u.x, a.y + kInset * p.y + l / 2 * u.y);
    }
    std::vector<Segment2> segments;
    for (int j = 0; j < n; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const auto before = static_cast<std::size_t>((j + n - 1) % n);
        const auto after = static_cast<std::size_t>((j + 1) % n);
        const sys::Point2d& a = outline.Vertex(j).vertex.point;
        const sys::Point2d& b = outline.Vertex((j + 1) % n).vertex.point;
        const sys::Point2d shiftedA(a.x + kInset * normals[k].x, a.y + kInset * normals[k].y);
        const sys::Point2d shiftedB(b.x + kInset * normals[k].x, b.y + kInset * normals[k].y);
        segments.push_back({Meet(points[k], units[k], points[before], units[before], shiftedA),
                            Meet(points[k], units[k], points[after], units[after], shiftedB)});
    }
    return segments;
}

// The detour over the point is under 1 mm on a segment at least 1 mm long; t along it.
bool OnSegment(const sys::Point2d& p, const Segment2& s, float& t) {
    const double length = s.end.Subtract(s.start).Length();
    if (length < 1) return false;
    const double toStart = p.Subtract(s.start).Length();
    // The allowance is an ellipse, wide in the middle and narrow at the ends: on a 320 mm segment
    // a bar may sit about 12 mm off the line halfway along, but hardly 1 mm beside an end.
    if (toStart + p.Subtract(s.end).Length() - length >= 1) return false;
    t = static_cast<float>(toStart / length);
    return true;
}

// Lower in y first, then in x; the earliest on a tie.
bool LowerStart(const sys::Point2d& a, const sys::Point2d& b) {
    // The tolerance keeps rounding in the plan mapping from choosing between two corners of equal
    // height; x then decides, the smaller winning.
    if (std::fabs(a.y - b.y) >= 0.001) return a.y < b.y;
    return b.x - a.x > 0.001;
}

void StaggerPass(CZhuGouJian& column, const BianKuang_Base& outline, int& parity) {
    std::vector<Segment2> segments = InsetSegments(outline);
    if (segments.empty()) return;
    // The start of the walk is looked for in plan, so turning the column can change which bar
    // comes first.
    const sys::Matrix44& m = column.placement;
    for (Segment2& s : segments) {
        s.start = m.TransformPoint2d(s.start);
        s.end = m.TransformPoint2d(s.end);
    }
    std::vector<DianJin_Base>& bars = column.sectionBarDots;
    std::vector<sys::Point2d> at;
    for (const DianJin_Base& bar : bars)
        at.push_back(m.TransformPoint2d(bar.Position()));

    std::size_t first = 0;
    for (std::size_t i = 1; i < segments.size(); ++i)
        if (LowerStart(segments[i].start, segments[first].start)) first = i;

    std::vector<bool> takenFlag(bars.size(), false);
    std::vector<std::size_t> taken;
    std::vector<DianJin_Base> ordered;
    // The flag is set on the bar before it is copied, so both the copy in the new order and the
    // original, which the nearest-bar rule reads, carry it.
    const auto flag = [&](std::size_t b, bool high) {
        bars[b].SetHighStub(high);
        ordered.push_back(bars[b]);
    };
    const auto take = [&](std::size_t b, bool high) {
        takenFlag[b] = true;
        taken.push_back(b);
        flag(b, high);
    };
    for (std::size_t k = 0; k < segments.size(); ++k) {
        // The walk wraps around: with four segments and first = 2 the order is 2, 3, 0, 1.
        const Segment2& s = segments[(first + k) % segments.size()];
        std::vector<std::pair<float, std::size_t>> here;
        for (std::size_t b = 0; b < bars.size(); ++b) {
            float t = 0;
            // A corner bar lies on two segments and goes to the one walked first. The bound on t
            // drops a bar beyond the end of a short segment: 0.4 mm past a 10 mm segment gives
            // 1.04.
            if (takenFlag[b] || !OnSegment(at[b], s, t) || !(t < 1.01f)) continue;
            // A segment's bars join the taken list in list order, before they are sorted along
            // it: the nearest-bar rule below weighs each taken bar by that position.
            takenFlag[b] = true;
            taken.push_back(b);
            here.emplace_back(t, b);
        }
        std::stable_sort(here.begin(), here.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        for (const auto& [t, b] : here) {
            // The parity runs on across segments and, being a reference, into the next outline;
            // bars off the walk do not advance it.
            flag(b, parity % 2 != 0);
            ++parity;
        }
    }
    // Bars off the walk: each takes the flag opposite to its nearest bar already placed.
    const auto nearness = [&](std::size_t b) {
        float best = FLT_MAX;
        std::size_t index = 0;
        for (std::size_t k = 0; k < taken.size(); ++k) {
            // The position in the taken list is added to the squared distance as a small handicap:
            // of two bars 200 mm away at positions 0 and 5, 40000 beats 40005.
            const float v = static_cast<float>(Squared(at[b], at[taken[k]]) + static_cast<double>(k));
            if (v <= best) {
                best = v;
                index = taken[k];
            }
        }
        return std::make_pair(best, index);
    };
    std::vector<std::pair<float, std::size_t>> rest;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        if (takenFlag[b]) continue;
        // With nothing on the walk the first bar in the list becomes a low stub, and the others
        // are measured from it.
        if (taken.empty()) {
            take(b, false);
            continue;
        }
        float key = FLT_MAX;
        for (std::size_t k = 0; k < taken.size(); ++k)
            key = std::min(key, static_cast<float>(Squared(at[b], at[taken[k]]) + static_cast<double>(k)));
        rest.emplace_back(key, b);
    }
    // The keys were fixed before any of these bars was placed, so the order goes by distance to
    // the bars known at that time.
    std::stable_sort(rest.begin(), rest.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    // The nearest bar is looked up afresh for each one, so a bar placed a moment ago counts, and a
    // row of stray bars alternates too.
    for (const auto& [key, b] : rest)
        take(b, !bars[nearness(b).second].IsHighStub());
    // The walk ran in plan; the bars kept their section positions.
    bars = std::move(ordered);
}

} // namespace

void AssignBarStubsAlongOutline(CZhuGouJian& column, int parity) {
    for (std::size_t i = 0; i < column.sectionOutlines.size(); ++i) {
        const BianKuang_Base outline = column.sectionOutlines[i];
        StaggerPass(column, outline, parity);
    }
}

bool IsCornerBarPoint(const CZhuGouJian& column, const sys::Point2d& P) {
    // Kept across the outlines, so a later outline is looked at only if it has a vertex nearer to
    // the point than all before it.
    double best = 1.79769e+308;
    for (const BianKuang_Base& outline : column.sectionOutlines) {
        bool improved = false;
        sys::Point2d V;
        for (const OutlineVertex& v : outline.Vertices()) {
            const double d = Squared(v.vertex.point, P);
            if (d < best) {
                best = d;
                V = v.vertex.point;
                improved = true;
            }
        }
        if (!improved) continue;
        double nearest = DBL_MAX;
        for (const DianJin_Base& bar : column.sectionBarDots) {
            const sys::Point2d& q = bar.Position();
            // A bar within 0.1 mm in both directions is the bar at the point itself and must not
            // compete with it.
            if (std::fabs(q.x - P.x) < 0.1 && std::fabs(q.y - P.y) < 0.1) continue;
            nearest = std::min(nearest, Squared(V, q));
        }
        // Both are squared distances. With a vertex at (0,0), a bar at (40,40) gives 3200 against
        // 41600 for one at (200,40), so it is a corner bar. With no other bar nearest stays at
        // DBL_MAX and the answer is true.
        if (nearest > best) return true;
    }
    return false;
}

sys::Point2d LocalToWorld(const CZhuGouJian& column, const sys::Point2d& point) {
    return column.placement.TransformPoint2d(point);
}

} // namespace pellimor
