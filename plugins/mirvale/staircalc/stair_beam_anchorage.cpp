/*
 * Measures how far the first-row bars of a stair beam run on past its two ends. At each end it
 * places one point per bar, looks for a column, then a wall, then a beam, and turns the crossings
 * of the bar lines with the support's outline into extensions. Each support found works on the
 * same results, so the order of the kinds counts; an end without any takes its length from the
 * neighbouring beam's width.
 */
#include "plugins/mirvale/staircalc/stair_beam_anchorage.h"

#include <algorithm>
#include <cmath>

#include "plugins/mirvale/common/project_queries.h"
#include "plugins/mirvale/common/stair_supports.h"

namespace mirvale {

namespace {

using sys::Point2d;

double Distance(const Point2d& a, const Point2d& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double StairBeamAnchorageDot(const Point2d& a, const Point2d& b) {
    return a.x * b.x + a.y * b.y;
}

Point2d Minus(const Point2d& a, const Point2d& b) {
    return {a.x - b.x, a.y - b.y};
}

struct Crossing {
    Point2d near, far;
};

// One end of the beam: each bar's line point there, and what the search found.
struct EndWork {
    std::vector<Point2d> bottom, top;
    std::vector<Crossing> bottomHits;
};

int La(const sys::RebarCountSpec& spec, int concreteGrade) {
    const sys::GradeDiameter g = spec.Spec();
    return QueryLa(concreteGrade, g.grade, g.DiameterInt());
}

// Caps an extension at la, marking the end straight.
void Cap(double& ext, bool& straight, int la) {
    // The flag is only ever set here, so a bar once marked straight stays so through later calls
    // on the same flag. An extension equal to la is not marked.
    if (ext > la) {
        ext = la;
        straight = true;
    }
}

} // namespace

int RowY(int i, int n, int width, int cover) {
    // The division drops the remainder, so the last bar can stand a little short of the far cover
    // line: 4 bars in a width of 250 with cover 25 give a step of 66 and y = 25, 91, 157, 223.
    const int spacing = n > 1 ? (width - 2 * cover) / (n - 1) : 0;
    return i * spacing + cover;
}

BeamAnchorage AnchorBeamEnds(const sys::Matrix44& m, int length, int width, int cover, int c, int d,
                             const StairBeamBars& bars) {
    BeamAnchorage out;
    // At least one point per row, so that front() and back() below have an element even for a
    // count of zero.
    const int nb = std::max<int>(bars.bottom.count, 1);
    const int nt = std::max<int>(bars.top.count, 1);
    out.bottom.assign(static_cast<std::size_t>(nb), {});
    out.top.assign(static_cast<std::size_t>(nt), {});
    const int level = static_cast<int>(m.m[3][2] + 0.5);
    const Point2d p00 = m.TransformPoint2d({0, 0});
    const Point2d p0w = m.TransformPoint2d({0, double(width)});
    const Point2d plw = m.TransformPoint2d({double(length), double(width)});
    const Point2d pl0 = m.TransformPoint2d({double(length), 0});
    Point2d l = Minus(pl0, p00);
    const double len = std::hypot(l.x, l.y);
    if (len > 0) l = {l.x / len, l.y / len};
    const Point2d back{-l.x, -l.y};
    const double fallback = c - cover;

    for (int side = 0; side < 2; ++side) {
        const bool start = side == 0;
        const double x = start ? 0 : length;
        std::vector<Point2d> bottom, top;
        for (int i = 0; i < nb; ++i) bottom.push_back(m.TransformPoint2d({x, double(RowY(i, nb, width, cover))}));
        for (int i = 0; i < nt; ++i) top.push_back(m.TransformPoint2d({x, double(RowY(i, nt, width, cover))}));
        const Point2d corner1 = start ? p00 : plw;
        const Point2d corner2 = start ? p0w : pl0;
        bool found = false;
        // The column comes first because its branch overwrites the extension, while the wall and
        // beam branches start from the value already there and only raise it before capping.
        for (SupportKind kind : {SupportKind::kColumn, SupportKind::kWall, SupportKind::kBeam}) {
            const StairSupport support = FindStairSupports(kind, level, corner1, corner2);
            if (support.entity == nullptr) continue;
            found = true;
            const std::vector<Point2d> outline = SupportOutline(support, kind);
            const int grade = SupportConcreteGrade(support);
            // The bars are anchored in the support, so la follows that support's concrete and is
            // looked up anew for each one.
            const int laBottom = La(bars.bottom, grade);
            const int laTop = La(bars.top, grade);
            const auto crossings = [&](const Point2d& s, const Point2d& dir) {
                Crossing k;
                OutlineCrossings(outline, s, dir, fallback, k.near, k.far);
                return k;
            };
            std::vector<Crossing> bottomHits;
            // A column is crossed from outside inwards at both ends, so near is its outer face and
            // far its inner one. Walls and beams are crossed along the beam, which is why they
            // take near at the start and far at the other end.
            const Point2d along = kind == SupportKind::kColumn && !start ? back : l;
            for (const Point2d& s : bottom) bottomHits.push_back(crossings(s, along));
            // The outer bars of the top row take the crossings of the outer bottom bars.
            const auto topHit = [&](int i) {
                if (i == 0) return bottomHits.front();
                if (i == nt - 1) return bottomHits.back();
                return crossings(top[static_cast<std::size_t>(i)], along);
            };
            const auto apply = [&](std::vector<BarEnds>& ends, const std::vector<Point2d>& points, int la,
                                   const auto& hitOf) {
                for (std::size_t i = 0; i < ends.size(); ++i) {
                    const Crossing k = hitOf(static_cast<int>(i));
                    const Point2d& p = points[i];
                    double& ext = start ? ends[i].start : ends[i].end;
                    bool& straight = start ? ends[i].straightStart : ends[i].straightEnd;
                    if (kind == SupportKind::kColumn) {
                        const Point2d v = Minus(p, k.far);
                        const double inward = start ? StairBeamAnchorageDot(v, back) : StairBeamAnchorageDot(v, l);
                        double e = 0;
                        bool flag = false;
                        // Here the column's inner face lies inside the beam, so the length is
                        // counted from that face and the part before the bar's line point is taken
                        // off again. A column 500 deep with 200 of it inside gives 450; an la of
                        // 400 caps that, and 200 remains beyond the end. The result is negative
                        // when la is less than the part inside.
                        if (StairBeamAnchorageDot(v, v) > 10 && inward > 0) {
                            e = Distance(k.near, k.far) - 50;
                            Cap(e, flag, la);
                            e -= Distance(k.far, p);
                        } else {
                            e = Distance(k.near, p) - 50;
                            Cap(e, flag, la);
                        }
                        ext = e;
                        straight = flag;
                    } else {
                        const Point2d& face = start ? k.near : k.far;
                        ext = std::max(ext, Distance(face, p) - 50);
                        Cap(ext, straight, la);
                    }
                }
            };
            apply(out.bottom, bottom, laBottom, [&](int i) { return bottomHits[static_cast<std::size_t>(i)]; });
            apply(out.top, top, laTop, topHit);
            if (kind == SupportKind::kColumn) {
                const int offset = static_cast<int>(Distance(bottom.front(), bottomHits.front().far) + 0.5);
                (start ? out.startOffset : out.endOffset) = offset;
            }
        }
        // Both rows get the same length and their straight flags stay false: a neighbouring width
        // of 250 with cover 25 gives 200.
        if (!found) {
            const double e = (start ? c : d) - 2.0 * cover;
            for (BarEnds& b : out.bottom) (start ? b.start : b.end) = e;
            for (BarEnds& b : out.top) (start ? b.start : b.end) = e;
        }
    }
    return out;
}

} // namespace mirvale
