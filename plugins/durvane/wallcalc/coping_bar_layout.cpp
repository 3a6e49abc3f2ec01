// The coping bars and coping-beam stirrups of one wall segment.
#include "plugins/durvane/wallcalc/coping_bar_layout.h"

#include <cmath>
#include <cstdlib>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/common/unit_or_zero.h"
#include "plugins/durvane/horzbars/row_levels.h"
#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {
namespace {

// Computes where the coping bars and beam stirrups of one segment lie and appends them as plain
// records to the caller's lists. Both bar layouts reduce their lists to layers, and one routine
// spreads a layer across the wall, sets heights and hooks, cuts the bars into pieces and collects
// the joints. The stirrup layout works from the same rows and the same height line, but corrects
// the segment's ends first and then steps along an arc or a straight stretch. Empty rows or lists
// and a stirrup spacing of 0 end a layout early with nothing added.
constexpr double kInset = 20.0;
// Taken off the interpolated height for bars and stirrups alike, in both modes.
constexpr double kBelowTop = 10.0;
constexpr int kHookFactor = 15;

int TotalCount(const sys::RebarCountSpecList& list) {
    int n = 0;
    for (const sys::RebarCountSpec& item : list.Items()) {
        n += item.count;
    }
    return n;
}

int StoreyHeight(const CQiangGouJian& wall) {
    int h = 0;
    if (!GetFloorInfo(wall.BlockId(), nullptr, &h, nullptr)) {
        // A failed floor lookup counts as height 0, whatever the call left in h; the wall top then
        // lies at its offset alone.
        h = 0;
    }
    return h;
}

// The two ends of the segment's height line: the wall top above the floor level (mode -1) or
// the wall bottom (mode -2).
void HeightLine(const CQiangGouJian& wall, int i, double mode, float bulge, QiangBarVertex& m0, QiangBarVertex& m1) {
    // An empty path leaves m0 and m1 as the caller made them, and it would also make the modulo
    // below divide by zero.
    const std::size_t n = wall.path.size();
    if (n == 0) {
        return;
    }
    const WallPathVertex& a = wall.path[static_cast<std::size_t>(i) % n];
    // The index wraps, so on a path of 4 vertices segment 3 runs from vertex 3 back to vertex 0.
    const WallPathVertex& b = wall.path[static_cast<std::size_t>(i + 1) % n];
    const int h = StoreyHeight(wall);
    // The mode is a double holding -1 or -2, so it is split halfway instead of being tested for
    // equality.
    const bool top = mode > -1.5;
    m0 = QiangBarVertex(a.point.x, a.point.y, top ? h + a.topOffset : a.bottomOffset);
    // Only the first vertex needs the bulge: a vertex carries the bulge of the edge that starts at
    // it, and InterpolateMark reads it from there.
    m0.bulge = bulge;
    m1 = QiangBarVertex(b.point.x, b.point.y, top ? h + b.topOffset : b.bottomOffset);
}

QiangBarVertex BarVertex(const sys::Point2d& p, float bulge, double mark) {
    // The cast cuts the fraction off, so a height of 2990.7 becomes 2990.
    QiangBarVertex v(p.x, p.y, static_cast<std::int32_t>(mark));
    v.bulge = bulge;
    return v;
}

// One level of bars across the wall. The count, not the length of entries, sets how many bars are
// laid and their pitch; bottom lowers the layer by the beam height and turns a beam's hooks the
// other way.
struct Layer {
    std::vector<sys::GradeDiameter> entries;
    int count = 0;
    bool bottom = false;
};

// Lays the bars of one layer from the first row to the last. The bar's position comes from the
// pitch, its height from the segment's height line, and its joints from the splitter, run piece by
// piece. The layer must have at least one entry, which the callers check.
void LayLayer(std::uint8_t sectionFlag, double mode, int segment, CQiangGouJian& wall, const QiangSegmentRows& rows,
              const QiangSegmentEnd ends[2], const Layer& layer, bool beam, std::int32_t beamHeight,
              std::vector<CopingBar>& out, const std::vector<sys::PartitionEdge>* partitionEdges) {
    const int n = layer.count;
    if (n <= 0 || rows.empty()) {
        return;
    }
    const auto& first = rows.front();
    const auto& last = rows.back();
    // The direction across the wall is taken separately at the start and the end, so the bars fan
    // out correctly when the two ends are cut at different angles.
    const sys::Point2d u0 = UnitOrZero(last[0].point - first[0].point);
    const sys::Point2d u1 = UnitOrZero(last[1].point - first[1].point);
    const sys::Point2d a0 = first[0].point + u0 * kInset;
    const sys::Point2d a1 = last[0].point - u0 * kInset;
    const sys::Point2d b0 = first[1].point + u1 * kInset;
    const sys::Point2d b1 = last[1].point - u1 * kInset;
    // n bars have n - 1 gaps. With the outer rows 200 apart, 160 is left between the insets, and 5
    // bars get a pitch of 40: they lie at 20, 60, 100, 140 and 180. A single bar has pitch 0 and
    // stays at the first inset.
    const double sA = n > 1 ? (a1 - a0).Length() / (n - 1) : 0.0;
    const double sB = n > 1 ? (b1 - b0).Length() / (n - 1) : 0.0;
    const float bulge = first[0].bulge;
    const float arcBulge = first[2].bulge;
    QiangBarVertex m0, m1;
    HeightLine(wall, segment, mode, bulge, m0, m1);
    // For a beam 400 high the upper layer lies 10 below the height line and the lower one 410.
    const double drop = kBelowTop + (layer.bottom ? beamHeight : 0);
    auto height = [&](const sys::Point2d& p) { return InterpolateMark(m0, m1, p) - drop; };
    // When the row edge and the reference arc differ in bulge, one edge cannot describe the bar;
    // it then runs along the arc in the middle with a further edge at each end.
    const bool fourVertices = std::fabs(bulge - arcBulge) > 0.01;

    for (int j = 0; j < n; ++j) {
        CopingBar bar;
        bar.sectionFlag = sectionFlag;
        // The list can be shorter than the layer's count; bars past its end take the last entry,
        // which keeps the index in range.
        bar.spec = j < static_cast<int>(layer.entries.size()) ? layer.entries[static_cast<std::size_t>(j)]
                                                                 : layer.entries.back();
        const int hook = kHookFactor * bar.spec.DiameterInt();
        // The sign gives the hook's direction. In a beam the layer decides it, in a plain coping
        // the mode, so a bar of diameter 16 gets 240 in an upper layer and -240 in a lower one.
        const bool negative = beam ? layer.bottom : mode < -1.5;
        bar.startHook = bar.endHook = negative ? -hook : hook;

        const sys::Point2d pa = a0 + u0 * (sA * j);
        const sys::Point2d pb = b0 + u1 * (sB * j);
        const QiangBarVertex o = BarVertex(pa, bulge, height(pa));
        const QiangBarVertex p = BarVertex(pb, 0.0f, height(pb));
        QiangBarVertex s, v;
        if (fourVertices) {
            const sys::Point2d ps = first[2].point + u0 * kInset + u0 * (sA * j);
            const sys::Point2d pv = first[3].point + u1 * kInset + u1 * (sB * j);
            s = BarVertex(ps, arcBulge, height(ps));
            v = BarVertex(pv, 0.0f, height(pv));
            bar.run = {o, s, v, p};
        } else {
            bar.run = {o, p};
        }

        const int kind = QueryJointType(bar.spec, true);
        // Only joints of kind 3 have a lap; for the others the pieces are cut and joined with a
        // lap of 0.
        const std::int32_t lap =
            kind == 3 ? EvalLapFormula(bar.spec.grade, bar.spec.DiameterInt(), wall.ConcreteGrade(), wall.BlockId()) : 0;
        std::vector<QiangBarVertex> pieces;
        std::int32_t legStart = 0, legEnd = 0;
        if (partitionEdges != nullptr && std::fabs(o.bulge) < 0.001) {
            // The parity of the bar's index switches how far it runs past an edge, so that
            // neighbouring bars are not cut at the same place.
            CutLineAtOpenings(sys::PolyVertex(o.point), p.point, partitionEdges, lap, (j % 2) == 1, pieces);
            // Each piece end takes its height from where it lies between the bar's ends.
            for (QiangBarVertex& end : pieces) end.mark = static_cast<std::int32_t>(InterpolateMark(o, p, end.point));
        } else if (fourVertices) {
            // Only the middle edge goes to the splitter; the edges before and after it count as
            // extra length at the ends, added to the hooks below.
            pieces = {s, v};
            legStart = static_cast<std::int32_t>(o.DistanceTo(s));
            legEnd = static_cast<std::int32_t>(v.DistanceTo(p));
        } else {
            pieces = {o, p};
        }
        QiangBarJoint boundary{legStart != 0 ? 1 : 0, 0, lap, -kind};
        // The vertices come in pairs, two per piece: 6 vertices make 3 pieces, at m = 0, 2 and 4.
        // An empty list leaves the bar without joints, but it is still added.
        for (std::size_t m = 0; m + 1 < pieces.size(); m += 2) {
            const bool isFirst = m == 0;
            const bool isLast = m + 2 >= pieces.size();
            // Ends at a cut keep the default record of kind -1, without extension; only the bar's
            // real ends get the segment's end records and hooks.
            QiangSegmentEnd pieceEnds[2];
            if (isFirst) {
                pieceEnds[0] = ends[0];
            }
            if (isLast) {
                pieceEnds[1] = ends[1];
            }
            const std::int32_t startHook = isFirst ? bar.startHook : 0;
            const std::int32_t endHook = isLast ? bar.endHook : 0;
            const bool firstOfSeveral = m == 0 && pieces.size() > 2;
            // Odd bars are staggered by the splitter only when they are in one piece. Bars in
            // several pieces already differ through the alternating cuts.
            const bool stagger = pieces.size() == 2 && (j % 2) == 1;
            std::vector<QiangBarJoint> pieceJoints;
            // The splitter needs lengths, so the hooks go in without their sign. A hook of -240
            // with a leg of 100 adds 340 at that end.
            LayoutBarJoints(wall, pieceEnds, std::abs(startHook) + legStart, std::abs(endHook) + legEnd, pieces[m],
                            pieces[m + 1], bar.spec, pieceJoints, 0, stagger, firstOfSeveral, nullptr);
            // The splitter saw the middle edge alone, but in the four-vertex run that is the
            // second edge, so its joints move up by one to name the right edge.
            if (legStart != 0) {
                for (QiangBarJoint& joint : pieceJoints) {
                    ++joint.segment;
                }
            }
            AppendPieceJoints(static_cast<int>(m), pieces, bar.joints, pieceJoints, boundary);
        }
        out.push_back(std::move(bar));
    }
}

} // namespace

// For 2 bars of A and 3 of B the result is A B, then B for the odd one, then B A. The total must
// be the sum of the items' counts, as its parity decides whether the middle bars are added.
std::vector<sys::GradeDiameter> ExpandBarListSymmetric(const sys::RebarCountSpecList& list, int total) {
    std::vector<sys::GradeDiameter> out;
    const auto& items = list.Items();
    for (const sys::RebarCountSpec& item : items) {
        out.insert(out.end(), item.count / 2, item.Spec());
    }
    if (total % 2 == 1) {
        for (const sys::RebarCountSpec& item : items) {
            if (item.count % 2 == 1) {
                out.push_back(item.Spec());
            }
        }
    }
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        out.insert(out.end(), it->count / 2, it->Spec());
    }
    return out;
}

double InterpolateMark(const QiangBarVertex& a, const QiangBarVertex& b, const sys::Point2d& p) {
    // A nearly flat edge, or one from which no arc can be built, is measured as a straight line
    // further down.
    if (std::fabs(a.bulge) > 0.01) {
        sys::Arc2d arc;
        if (sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) {
            // A bulge is the tangent of a quarter of the arc's angle, so four times its arctangent
            // gives the full sweep; bulge 1 is a half circle.
            const double sweep = 4.0 * std::atan(std::fabs(static_cast<double>(a.bulge)));
            if (sweep < 0.01) {
                return a.mark;
            }
            const sys::Point2d ra = a.point - arc.center;
            const sys::Point2d rp = p - arc.center;
            // The cross and dot products of the two radii give the signed turn from a to p,
            // between -pi and pi.
            double angle = std::atan2(ra.x * rp.y - ra.y * rp.x, ra.x * rp.x + ra.y * rp.y);
            // A negative bulge runs clockwise. The sign is flipped so that the angle grows from a
            // towards b in both cases.
            if (a.bulge < 0) {
                angle = -angle;
            }
            // Arcs longer than a half circle have points whose turn comes out negative; a full
            // turn brings these into the range of the sweep.
            if (angle < 0) {
                angle += 2.0 * 3.14159265358979323846;
            }
            // On a half circle with marks 3000 and 3200, a point a quarter turn from a gets 3100.
            return a.mark + (b.mark - a.mark) * (angle / sweep);
        }
    }
    const sys::Point2d edge = b.point - a.point;
    const double l = edge.Length();
    if (l < 0.01) {
        return a.mark;
    }
    const sys::Point2d d = p - a.point;
    // The fraction is not clamped, so a point beyond either end is extrapolated. On an edge 4000
    // long with marks 3000 and 3200, a point 1000 along gets 3050, however far it lies to the
    // side.
    const double f = (d.x * edge.x + d.y * edge.y) / (l * l);
    return a.mark + (b.mark - a.mark) * f;
}

void LayoutCopingBars(std::uint8_t sectionFlag, double mode, double segmentIndex, CQiangGouJian& wall,
                      const QiangSegmentRows& rows, const QiangSegmentEnd ends[2], const sys::RebarCountSpecList& spec,
                      std::vector<CopingBar>& out, const std::vector<sys::PartitionEdge>* partitionEdges) {
    Layer layer;
    layer.count = TotalCount(spec);
    layer.entries = ExpandBarListSymmetric(spec, layer.count);
    // LayLayer falls back on the last entry, so an empty list has to stop here.
    if (layer.entries.empty()) {
        return;
    }
    LayLayer(sectionFlag, mode, static_cast<int>(std::lround(segmentIndex)), wall, rows, ends, layer, false, 0, out,
             partitionEdges);
}

void LayoutCopingBeamBars(std::uint8_t sectionFlag, double mode, double segmentIndex, CQiangGouJian& wall,
                          const QiangSegmentRows& rows, const QiangSegmentEnd ends[2], const QiangCopingSpec& spec,
                          std::vector<CopingBar>& out, const std::vector<sys::PartitionEdge>* partitionEdges) {
    // Working copies, because the split below rewrites both lists while the specification stays as
    // given.
    sys::RebarCountSpecList top = spec.topBars;
    sys::RebarCountSpecList bottom = spec.bottomBars;
    int nTop = TotalCount(top);
    int nBottom = TotalCount(bottom);
    // A single top item without bottom bars stands for the whole beam and is shared between the
    // layers: 8 bars become 4 above and 4 below. With several top items nothing is split, and the
    // lower layer stays empty.
    if (bottom.Empty() && top.Size() == 1) {
        sys::RebarCountSpec item = top.At(0);
        const int half = item.count / 2;
        item.count = static_cast<std::uint16_t>(half);
        top.Clear();
        top.Append(item);
        bottom = top;
        nTop = nBottom = half;
    }
    const int segment = static_cast<int>(std::lround(segmentIndex));
    Layer upper;
    upper.count = nTop;
    upper.entries = ExpandBarListSymmetric(top, nTop);
    if (!upper.entries.empty()) {
        // The upper layer is added before the lower one, and each layer numbers its bars from 0,
        // so the alternation of the cuts starts anew.
        LayLayer(sectionFlag, mode, segment, wall, rows, ends, upper, true, spec.height, out, partitionEdges);
    }
    Layer lower;
    lower.count = nBottom;
    lower.bottom = true;
    lower.entries = ExpandBarListSymmetric(bottom, nBottom);
    if (!lower.entries.empty()) {
        LayLayer(sectionFlag, mode, segment, wall, rows, ends, lower, true, spec.height, out, partitionEdges);
    }
}

namespace {

// The stirrups of an arc segment: stepped along the longer of the two arcs (p3 -> c on the
// row-0 side, p4 -> d on the last row's), each paired with the point across the wall on the
// same radius, heights stepping by stirrup number; one point pair per stirrup.
// A coping beam's stirrups: the outer ties and, for three or four legs, the inner ones, each
// inner tie's cross line laid inside the outer tie from a to b; beamWidth is the distance across.
struct CopingTieLayers {
    // The inner set is copied from the outer while that has no points yet, so the two share the
    // specification, height and flag but no geometry.
    CopingTieLayers(std::uint8_t sectionFlag, const QiangCopingSpec& coping, double beamWidth)
        : legs(coping.legs), hasInner(coping.legs == 3 || coping.legs == 4), cross(beamWidth) {
        outer.spec = coping.stirrup;
        outer.beamHeight = coping.height;
        outer.sectionFlag = sectionFlag;
        inner = outer;
    }

    // Four legs: the inner tie's legs a third of the width in from each of the outer's (the
    // width taken 40 wider); three legs: one short leg at the middle.
    void InnerLine(const sys::Point2d& a, const sys::Point2d& b, sys::Point2d& e0, sys::Point2d& e1) const {
        const sys::Point2d u = UnitOrZero(b - a);
        if (legs == 4) {
            // The width passed in has already lost an inset of 20 on each side, and the 40
            // restores it. For 260 the third is 100; less the inset, the inner legs lie 80 in from
            // a and b and 100 apart.
            const double w = (cross + 40.0) / 3.0;
            e0 = a + u * (w - kInset);
            e1 = b - u * (w - kInset);
        } else {
            // The line starts at the middle and is only 2 long: for a width of 260 it runs from
            // 130 to 132.
            e0 = a + u * (cross / 2.0);
            e1 = e0 + u * 2.0;
        }
    }

    // One tie from a to b at level z, with its inner tie where there is one.
    void Add(const sys::Point2d& a, const sys::Point2d& b, double z) {
        outer.points.push_back({a.x, a.y, z});
        outer.points.push_back({b.x, b.y, z});
        // Keeps one offset list per pair of points; the single 0 means that this tie stands only
        // where its points are.
        outer.offsets.push_back({0});
        if (!hasInner) return;
        sys::Point2d e0, e1;
        InnerLine(a, b, e0, e1);
        inner.points.push_back({e0.x, e0.y, z});
        inner.points.push_back({e1.x, e1.y, z});
        inner.offsets.push_back({0});
    }

    // Empties the collected sets, so it is the last call on the object. The outer set always
    // precedes the inner one.
    void MoveTo(std::vector<CopingStirrups>& out) {
        out.push_back(std::move(outer));
        if (hasInner) out.push_back(std::move(inner));
    }

    const int legs;
    const bool hasInner;
    const double cross;
    CopingStirrups outer, inner;
};

template <typename Height>
void LayArcStirrups(std::uint8_t sectionFlag, const QiangCopingSpec& spec, double beta, const sys::Point2d& p3,
                    const sys::Point2d& p4, const sys::Point2d& c, const sys::Point2d& d, const Height& height,
                    std::vector<CopingStirrups>& out) {
    sys::Arc2d outerArc, innerArc;
    // Both sides are built with the same bulge; if either gives no arc, no stirrup is laid.
    if (!sys::Arc2d::FromBulge(p3, c, beta, outerArc) || !sys::Arc2d::FromBulge(p4, d, beta, innerArc)) {
        return;
    }
    const double lo = outerArc.Length(), li = innerArc.Length();
    // Stepping along the longer side keeps the spacing from being exceeded on the shorter one,
    // where the ties stand closer together.
    const bool outerLeads = lo > li;
    const sys::Arc2d& arc = outerLeads ? outerArc : innerArc;
    const sys::Point2d start = outerLeads ? p3 : p4;
    const sys::Point2d end = outerLeads ? c : d;
    const double length = outerLeads ? lo : li;
    const int s = spec.stirrup.Spacing();
    if (!(length > 0.0) || s <= 0) {
        return;
    }
    double across = (p3 - p4).Length();
    // The spacing as an angle: 200 on an arc 3000 long with a sweep of 1.5 gives 0.1 per stirrup.
    double step = s / length * arc.Sweep();
    if (beta < 0) {
        step = -step;
        across = -across;
    }
    const auto z0 = static_cast<std::int32_t>(height(start) - kBelowTop);
    const auto z1 = static_cast<std::int32_t>(height(end) - kBelowTop);
    std::vector<std::pair<sys::Point2d, sys::Point2d>> pairs;
    sys::Point2d r = start - arc.center;
    // The end itself is excluded: a length of 1000 at spacing 200 gives ties at 0, 200, 400, 600
    // and 800.
    for (double at = 0; at < length; at += s) {
        const sys::Point2d lead = arc.center + r;
        const sys::Point2d partner = outerLeads ? lead - UnitOrZero(r) * across : lead + UnitOrZero(r) * across;
        pairs.emplace_back(lead, partner);
        const double cs = std::cos(step), sn = std::sin(step);
        // Turns the radius by one step about the centre, so the next leading point stays on the
        // same circle.
        r = sys::Point2d(r.x * cs - r.y * sn, r.x * sn + r.y * cs);
    }
    if (pairs.empty()) {
        return;
    }
    const auto n = static_cast<std::int32_t>(pairs.size());
    // Integer division cuts the step: from 3000 to 3100 over 4 ties it is 33, and the last tie
    // lies at 3099. A single tie has step 0 and avoids dividing by zero.
    const std::int32_t zstep = n > 1 ? (z1 - z0) / (n - 1) : 0;
    CopingTieLayers ties(sectionFlag, spec, (p4 - p3).Length());
    for (std::int32_t i = 0; i < n; ++i) {
        const auto& [a, b] = pairs[static_cast<std::size_t>(i)];
        ties.Add(a, b, zstep * i + z0);
    }
    ties.MoveTo(out);
}

} // namespace

// At spacing 200 and threshold 5 the remainder must exceed 0.4995 spacings: a length of 1150 gives
// 0 to 1000 and then 1150, while 1050 stops at 1000. The factor lies just below 0.1 so that at
// threshold 10 a full spacing, 1 against 0.999, still brings a tie at the end. A length of 0 gives
// no offsets.
std::vector<std::int32_t> CopingStirrupOffsets(double length, std::int32_t spacing, std::int32_t threshold) {
    std::vector<std::int32_t> offsets;
    if (spacing <= 0) {
        return offsets;
    }
    // The counter has 64 bits, so adding the spacing near the top of the 32-bit range cannot
    // overflow.
    for (std::int64_t d = 0; static_cast<double>(d) < length; d += spacing) {
        offsets.push_back(static_cast<std::int32_t>(d));
        if (static_cast<double>(d + spacing) >= length &&
            (length - static_cast<double>(d)) / spacing > threshold * 0.0999) {
            offsets.push_back(static_cast<std::int32_t>(length));
        }
    }
    return offsets;
}

// Finds the four corners p3, p4 at the start and c, d at the end, the first of each pair on the
// first row and the second on the last. The corners are squared up and inset, then the ties are
// laid between them along an arc or a straight stretch.
void LayoutCopingBeamStirrups(std::uint8_t sectionFlag, std::int32_t segmentIndex, double mode, CQiangGouJian& wall,
                              const QiangSegmentRows& rows, const QiangSegmentEnd ends[2], const QiangCopingSpec& spec,
                              const std::vector<std::vector<sys::PolyVertex>>* outlines,
                              std::vector<CopingStirrups>& out) {
    const int spacing = spec.stirrup.Spacing();
    if (rows.empty() || spacing <= 0) {
        return;
    }
    const auto& first = rows.front();
    const auto& last = rows.back();
    const std::size_t lastRow = rows.size() - 1;
    const sys::Point2d t = UnitOrZero(first[1].point - first[0].point);
    const sys::Point2d perp(-t.y, t.x);
    // The distance between the outer faces of the bars, used to rebuild a corner when an end is
    // squared up.
    const double w = wall.thickness - wall.OuterCover() - wall.InnerCover();

    sys::Point2d p3 = first[0].point, p4 = last[0].point;
    // For these kinds the end record's points replace the row's own start, provided that it has a
    // point for the last row.
    if (ends[0].kind >= 0 && ends[0].kind <= 3 && lastRow < ends[0].rowPoints.size()) {
        p3 = ends[0].rowPoints[0];
        p4 = ends[0].rowPoints[lastRow];
        const sys::Point2d a = UnitOrZero(p4 - p3);
        // Both directions are units, so this is the cosine of their angle. Above 0.1, about 6
        // degrees off square, one corner is kept and the other is set straight across from it.
        if (std::fabs(a.x * t.x + a.y * t.y) > 0.1) {
            const sys::Point2d e3 = UnitOrZero(first[0].point - p3), e4 = UnitOrZero(first[0].point - p4);
            const double c3 = e3.x * t.x + e3.y * t.y, c4 = e4.x * t.x + e4.y * t.y;
            // Keeps the corner from which the direction to the first row's start agrees better
            // with the direction of the segment.
            if (c4 < c3) {
                p4 = p3 + perp * w;
            } else {
                p3 = p4 - perp * w;
            }
        }
    }
    sys::Point2d c = first[1].point, d = last[1].point;
    // The end side accepts only kinds 0 and 1, fewer than the start; the signs below are reversed
    // because the segment arrives here instead of leaving.
    if ((ends[1].kind == 0 || ends[1].kind == 1) && lastRow < ends[1].rowPoints.size()) {
        c = ends[1].rowPoints[0];
        d = ends[1].rowPoints[lastRow];
        const sys::Point2d a = UnitOrZero(d - c);
        if (std::fabs(a.x * t.x + a.y * t.y) > 0.1) {
            const sys::Point2d ec = UnitOrZero(first[1].point - c), ed = UnitOrZero(first[1].point - d);
            const double cc = -(ec.x * t.x + ec.y * t.y), cd = -(ed.x * t.x + ed.y * t.y);
            if (cd < cc) {
                d = c + perp * w;
            } else {
                c = d - perp * w;
            }
        }
    }
    // The direction is taken before either corner moves, and the sloped case below uses it again.
    const sys::Point2d a34 = UnitOrZero(p4 - p3);
    p3 = p3 + a34 * kInset;
    p4 = p4 - a34 * kInset;
    const sys::Point2d acd = UnitOrZero(d - c);
    c = c + acd * kInset;
    d = d - acd * kInset;

    QiangBarVertex m0, m1;
    HeightLine(wall, segmentIndex, mode, first[2].bulge, m0, m1);
    auto height = [&](const sys::Point2d& p) { return InterpolateMark(m0, m1, p); };

    const double beta = first[2].bulge;
    // The same limit as in InterpolateMark, so the ties follow an arc exactly when their heights
    // are measured on one.
    if (std::fabs(beta) > 0.01) {
        LayArcStirrups(sectionFlag, spec, beta, p3, p4, c, d, height, out);
        return;
    }
    // The shorter of the two sides limits the offsets, so that no tie runs past the end on either
    // side.
    const double length = std::min((c - p3).Length(), (d - p4).Length());
    std::vector<std::int32_t> offsets = CopingStirrupOffsets(length, spacing, CountRoundingThreshold());
    if (outlines != nullptr) {
        std::vector<std::int32_t> kept;
        for (std::int32_t offset : offsets) {
            const sys::Point2d q3 = p3 + t * offset, q4 = p4 + t * offset;
            for (const auto& outline : *outlines) {
                // Both points must lie in the same outline; one in each of two outlines does not
                // count. The break keeps an offset from being stored twice where outlines overlap.
                if (LocatePointInPolygon(q3, outline) != 0 && LocatePointInPolygon(q4, outline) != 0) {
                    kept.push_back(offset);
                    break;
                }
            }
        }
        offsets = std::move(kept);
    }
    if (offsets.empty()) {
        return;
    }
    const auto z0 = static_cast<std::int32_t>(height(p3) - kBelowTop);
    const auto z1 = static_cast<std::int32_t>(height(c) - kBelowTop);

    CopingTieLayers ties(sectionFlag, spec, (p4 - p3).Length());
    // The heights are compared after their fractions are cut off, so a slope of less than one unit
    // can still count as level.
    if (z0 == z1) {
        // One tie stands for all of them, repeated at the offsets.
        ties.outer.points = {{p3.x, p3.y, double(z0)}, {p4.x, p4.y, double(z0)}};
        // One pair of points carries the whole list here: 6 stirrups need 2 points and one list of
        // 6 offsets, against 12 points and 6 lists on a slope.
        ties.outer.offsets = {offsets};
        if (ties.hasInner) {
            sys::Point2d e0, e1;
            ties.InnerLine(p3, p4, e0, e1);
            ties.inner.points = {{e0.x, e0.y, double(z0)}, {e1.x, e1.y, double(z0)}};
            ties.inner.offsets = {offsets};
        }
    } else {
        // The across direction turned a quarter clockwise, which points along the segment: (0, 1)
        // becomes (1, 0).
        const sys::Point2d v(a34.y, -a34.x);
        const std::int32_t n = static_cast<std::int32_t>(offsets.size());
        const std::int32_t zstep = n > 1 ? (z1 - z0) / (n - 1) : 0;
        for (std::int32_t k = 0; k < n; ++k) {
            // The height rises by stirrup number, not by distance, so all steps are equal even
            // where the gaps between the offsets are not.
            const double z = zstep * k + z0;
            const sys::Point2d a = p3 + v * offsets[static_cast<std::size_t>(k)];
            const sys::Point2d b = p4 + v * offsets[static_cast<std::size_t>(k)];
            ties.Add(a, b, z);
        }
    }
    ties.MoveTo(out);
}

} // namespace durvane
