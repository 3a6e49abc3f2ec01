/*
 * Builds the stirrup bars of a node whose stirrups are spaced along its path. Each piece is first
 * offset to both sides of the section, and neighbouring offset lines are mitred or marked as
 * broken; every later step measures on these lines, so that must come first. Straight pieces then
 * get a regular group, arcs get copies placed by angle, short inner pieces get a fan, and joined
 * straight corners get fans in the wedge plus a stirrup in the mitre plane. Bars of the same shape
 * are merged at the end.
 */
#include "plugins/pellimor/node/node_spaced_stirrups.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/geometry/stirrup_paths.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_count_rule.h"
#include "plugins/pellimor/node/same_shape_stirrups.h"
#include "plugins/pellimor/node/node_sweep.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/plugin/miter_vector.h"

namespace pellimor {
namespace {

// The stirrup line of the outline lies this far inside it.
constexpr double kStirrupEdgeOffset = 40;
// How far a stirrup that stays within the outline stands beyond a joined corner.
constexpr int kDefaultCornerOffset = 50;
// A notation whose second diameter is this holds a number of stirrups in its spacing field.
constexpr int kCountMarkerDiameter = 56;

// The sign is dropped, so arcs turning either way count; a bulge of exactly the limit is straight.
bool NodeSpacedStirrupsIsArc(double bulge) { return std::fabs(bulge) > kNodeArcBulge; }

// The side pair of piece i offset by x to the left of travel.
std::vector<sys::PolyVertex> SidePair(const sys::PolyVertex& a, const sys::Point2d& b, double x) {
    sys::Arc2d arc;
    if (NodeSpacedStirrupsIsArc(a.bulge) && sys::Arc2d::FromBulge(a.point, b, a.bulge, arc)) {
        // The vectors u0 and u1 point outward from the centre. With a positive bulge the centre
        // lies left of travel, so going left means going inward; a negative bulge reverses this.
        // For x = 100 a radius of 1000 becomes 900 or 1100. The bulge is kept because the offset
        // arc spans the same angle.
        const double sigma = a.bulge >= kNodeArcBulge ? x : -x;
        const sys::Point2d u0 = a.point.Subtract(arc.center).Normalized();
        const sys::Point2d u1 = b.Subtract(arc.center).Normalized();
        return {sys::PolyVertex(a.point - u0 * sigma, a.bulge), sys::PolyVertex(b - u1 * sigma, 0.0f)};
    }
    // Also reached by an arc-like bulge from which no arc can be formed.
    const sys::Point2d n = b.Subtract(a.point).Normalized().Perpendicular();
    return {sys::PolyVertex(a.point + n * x, a.bulge), sys::PolyVertex(b + n * x, 0.0f)};
}

double Dot(const sys::Point2d& a, const sys::Point2d& b) { return a.x * b.x + a.y * b.y; }

// Infinite, undefined or very large values give 0, since converting a double outside the range of
// int is undefined behaviour.
int Truncated(double v) { return std::isfinite(v) && std::fabs(v) < 1e9 ? static_cast<int>(std::trunc(v)) : 0; }

bool CarriesCount(const sys::RebarAltDenseSpacingSpec& notation) {
    return notation.SecondSpec().DiameterInt() == kCountMarkerDiameter;
}

// 1 when the path turns left at vertex k (from k − 1 over k to k + 1), else −1.
int TurnAt(const std::vector<sys::PolyVertex>& path, std::size_t k) {
    // The path's end vertices have no corner and answer as a right turn does; callers act only on
    // the value 1.
    if (k == 0 || k + 1 >= path.size()) return -1;
    return IsCounterClockwise(std::vector<sys::Point2d>{path[k - 1].point, path[k].point, path[k + 1].point}) ? 1 : -1;
}

// A bar of the stirrup against the outline, with the notation's spacing label.
std::unique_ptr<CZaoXing_GuJin> StirrupBarAgainst(const CZaoXingGouJian& node, const BianKuang_Base& outline,
                                                  const GuJin_Base& g, const sys::RebarAltDenseSpacingSpec& notation,
                                                  int cover1, int cover2) {
    auto bar = std::make_unique<CZaoXing_GuJin>(node.Handle());
    bar->barType.SetFrom(notation.Spec().grade, notation.Spec().Diameter());
    bar->SetSpacingLabel(notation);
    bar->startHook = static_cast<std::int8_t>(g.StartHook());
    bar->endHook = static_cast<std::int8_t>(g.EndHook());
    // The legs are measured between g and the outline, so a caller that stretches one must stretch
    // the other alike beforehand.
    bar->SetLegsFromSectionStirrup(outline, g, cover1, cover2);
    bar->kind = static_cast<std::uint8_t>(ClassifyStirrupPath(g.Path()));
    return bar;
}

// A bar of the section stirrup with the notation (its spacing possibly written back), no
// groups yet.
std::unique_ptr<CZaoXing_GuJin> StirrupBar(const CZaoXingGouJian& node, const GuJin_Base& g,
                                           const sys::RebarAltDenseSpacingSpec& notation, int cover) {
    return StirrupBarAgainst(node, node.fields.outline, g, notation, cover, cover);
}

// Single stretched copies between the points pA[t] and pB[t] across the section: the outline
// and the stirrup scaled across by |pA − pB| / w, standing at the maxX point between them and
// facing along the path (turn 1: from pB towards pA, else from pA towards pB).
struct FanCopy {
    sys::Point2d a, b;
};

void AddFan(const CZaoXingGouJian& node, const GuJin_Base& g, const sys::RebarAltDenseSpacingSpec& notation,
            const std::vector<FanCopy>& copies, int turn, int maxX, double w, int cover, const wchar_t* label,
            std::vector<std::unique_ptr<CZaoXing_GuJin>>& bars) {
    for (const FanCopy& c : copies) {
        // With w = 300 and the two points 450 apart, the factor is 1.5 and a vertex at x = 100
        // moves to 150. Only x is scaled, as it runs across the path; heights stay.
        const double lambda = c.a.Subtract(c.b).Length() / w;
        // A copy, because each fan position stretches by its own factor and the node's outline
        // must stay as it is for the next.
        BianKuang_Base outline = node.fields.outline;
        for (OutlineVertex& v : outline.Vertices()) v.vertex.point.x *= lambda;
        outline.OffsetEdges(kStirrupEdgeOffset);
        GuJin_Base stretched = g;
        for (sys::PolyVertex& v : stretched.MutablePath()) v.point.x *= lambda;
        auto bar = StirrupBarAgainst(node, outline, stretched, notation, cover, cover - 10);
        if (label != nullptr) bar->label = label;
        NodeStirrupGroup group;
        // Marks a group that stands by its own position and direction instead of by a piece or
        // corner index.
        group.placement = -1;
        group.count = 1;
        // In both turns this starts at the point on the maxX side, so going maxX / w of the way
        // across reaches the path line: with minX -100 and maxX 200 that is two thirds of the
        // width.
        const sys::Point2d from = turn == 1 ? c.b : c.a;
        const sys::Point2d to = turn == 1 ? c.a : c.b;
        group.position = from + (to - from) * (maxX / w);
        group.direction = to.Subtract(from).Normalized().Perpendicular();
        group.path = stretched.Path();
        group.drawnPath = g.Kind() != 0;
        bar->groups.push_back(std::move(group));
        // Each copy has its own width, so each becomes a bar of its own rather than one more group
        // of a shared bar.
        bars.push_back(std::move(bar));
    }
}

// A notation with the count marker holds N stirrups over the length: the spacing written
// back is the length over N − 1 (the whole length for one). False when no spacing results.
bool FanSpacing(sys::RebarAltDenseSpacingSpec& notation, double length, bool integerDivision, double& spacing) {
    const int field = notation.Spacing();
    if (CarriesCount(notation)) {
        const int N = field;
        if (N <= 0) return false;
        // Four stirrups over 1000 have three gaps of 333.33, which is cut to 333. A single stirrup
        // is kept apart because N - 1 would be zero.
        double s = N == 1 ? length : (integerDivision ? std::trunc(length) / (N - 1) : length / (N - 1));
        s = std::trunc(s);
        // The field changes its meaning here from a number of stirrups to a spacing. Callers pass
        // their own copy of the notation, so the section's stirrup keeps its count.
        notation.SetSpacings(Truncated(s), 0);
        spacing = s;
    } else {
        spacing = field;
    }
    // The callers divide by the spacing, so one that is zero, whether written so or cut down to it
    // by a very high count, must end here.
    return spacing > 0;
}

// The fan of a short straight piece between two joined corners.
void ShortPieceFan(const CZaoXingGouJian& node, const std::vector<sys::PolyVertex>& side,
                   const std::vector<sys::PolyVertex>& tSide, const std::vector<sys::PolyVertex>& next, int turnPrev,
                   int maxX, double w, int cover, std::vector<std::unique_ptr<CZaoXing_GuJin>>& bars) {
    const sys::Point2d d = side[1].point.Subtract(side[0].point).Normalized();
    // Points back along the next piece towards the shared corner, so that both directions given to
    // the mitre run into the corner.
    const sys::Point2d dn = next[0].point.Subtract(next[1].point).Normalized();
    const sys::Point2d m = sys::MiterVector(dn, d);
    const sys::Point2d end = side[1].point;
    const sys::Point2d A = turnPrev == 1 ? end - m * w : end;
    const sys::Point2d B = turnPrev == 1 ? end : end - m * w;
    const double Ls = side[1].point.Subtract(side[0].point).Length();
    const double Lt = tSide[1].point.Subtract(tSide[0].point).Length();
    // The two side lines differ in length after mitring; the longer one sets the count, so the
    // gaps there do not exceed the spacing.
    const double Lm = std::max(Ls, Lt);
    for (const GuJin_Base& g : node.fields.stirrups) {
        sys::RebarAltDenseSpacingSpec notation = g.GetSpec();
        double s = 0;
        if (!FanSpacing(notation, Lm, false, s)) continue;
        // For Lm = 900 and a spacing of 200 this gives 4 copies in 5 gaps of 180. The copies run
        // from 1 to k, which leaves out both ends of the piece, where the corners are.
        const int k = Truncated(Lm / s);
        std::vector<FanCopy> copies;
        for (int j = 1; j <= k; ++j)
            copies.push_back({A - d * (Ls / (k + 1) * j), B - d * (Lt / (k + 1) * j)});
        AddFan(node, g, notation, copies, turnPrev, maxX, w, cover, nullptr, bars);
    }
}

// The fans that fill the wedge on both sides of the joined corner after piece i.
void CornerFans(const CZaoXingGouJian& node, const std::vector<sys::PolyVertex>& si, const std::vector<sys::PolyVertex>& sj,
                bool skipSide0, bool skipSide1, int minO, int maxX, double w, int cover,
                std::vector<std::unique_ptr<CZaoXing_GuJin>>& bars) {
    // Both d1 and d2 point into the corner, so subtracting a multiple of either walks away from
    // the corner along its own piece.
    const sys::Point2d d1 = si[1].point.Subtract(si[0].point).Normalized();
    const sys::Point2d d2 = sj[0].point.Subtract(sj[1].point).Normalized();
    const sys::Point2d m = sys::MiterVector(d2, d1);
    const int turn = IsCounterClockwise(std::vector<sys::Point2d>{si[0].point, si[1].point, sj[1].point}) ? 1 : -1;
    const sys::Point2d end = si[1].point;
    // The maxX line lies left of travel. At a left turn it therefore holds the inner corner and
    // becomes B; at a right turn it holds the outer corner and becomes A.
    const sys::Point2d A = turn == 1 ? end - m * w : end;
    const sys::Point2d B = turn == 1 ? end : end - m * w;
    for (int sideIndex = 0; sideIndex < 2; ++sideIndex) {
        if (sideIndex == 0 ? skipSide0 : skipSide1) continue;
        const sys::Point2d dir = sideIndex == 0 ? d1 : d2;
        for (const GuJin_Base& g : node.fields.stirrups) {
            int off = kDefaultCornerOffset;
            const int stirrupMin = SectionMinX(g.Path());
            // A stirrup that reaches beyond the outline needs as much room as it sticks out: with
            // the outline at -100 and the stirrup at -160 the offset is 60 instead of 50.
            if (stirrupMin < minO) off = minO - stirrupMin;
            // How far the wedge reaches along this piece on the outside of the turn: the mitre's
            // extent in that direction plus the corner offset. On the inside only the offset
            // remains.
            const int depth = Truncated(std::fabs(Dot(dir, m) * w) + off);
            sys::RebarAltDenseSpacingSpec notation = g.GetSpec();
            double s = 0;
            if (!FanSpacing(notation, depth, true, s)) continue;
            // Rounded to the nearest count: a depth of 350 at spacing 100 gives 4 copies. With an
            // offset of 50 the outer ends then step by 70 and the inner ends by 10, which opens
            // the fan.
            const int k = Truncated(depth / s + 0.5);
            const double stepB = static_cast<double>(off) / (k + 1);
            const int stepA = depth / (k + 1);
            std::vector<FanCopy> copies;
            for (int t = 1; t <= k; ++t) copies.push_back({A - dir * (static_cast<double>(stepA) * t), B - dir * (stepB * t)});
            AddFan(node, g, notation, copies, turn, maxX, w, cover, L"转角", bars);
        }
    }
}

// The stirrup standing in the mitre plane of the joined corner after piece i: the outline
// and the stirrup stretched across by the mitre's length, the stirrup 10 further to the
// turn's outside, framed by the corner's frame.
void CornerStirrups(const CZaoXingGouJian& node, int i, const std::vector<sys::PolyVertex>& si,
                    const std::vector<sys::PolyVertex>& sj, int cover, std::vector<std::unique_ptr<CZaoXing_GuJin>>& bars) {
    const sys::Point2d d1 = si[1].point.Subtract(si[0].point).Normalized();
    const sys::Point2d d2 = sj[0].point.Subtract(sj[1].point).Normalized();
    const double mu = sys::MiterVector(d2, d1).Length();
    const int turn =
        IsCounterClockwise(std::vector<sys::Point2d>{si[0].point, si[1].point, sj[1].point}) ? 1 : -1;
    BianKuang_Base outline = node.fields.outline;
    // The mitre plane cuts the section at a slant, so its width there is that of the square
    // section times mu; this is done on a copy.
    for (OutlineVertex& v : outline.Vertices()) v.vertex.point.x *= mu;
    outline.OffsetEdges(kStirrupEdgeOffset);
    for (const GuJin_Base& g : node.fields.stirrups) {
        GuJin_Base stretched = g;
        // The shift is added after the scaling, so it stays 10 whatever the corner's angle. The
        // outline does not take part in it.
        for (sys::PolyVertex& v : stretched.MutablePath()) v.point.x = v.point.x * mu + 10.0 * turn;
        auto bar = StirrupBarAgainst(node, outline, stretched, stretched.GetSpec(), cover, cover - 10);
        bar->label = L"转角";
        NodeStirrupGroup group;
        // Starting at the vertex count keeps corner numbers apart from piece numbers: with 4
        // vertices the pieces are 0 to 2, and the corner after piece 1 is 5.
        group.placement = static_cast<std::int32_t>(node.fields.path.size()) + i;
        group.count = 1;
        group.path = stretched.Path();
        group.drawnPath = g.Kind() != 0;
        bar->groups.push_back(std::move(group));
        bars.push_back(std::move(bar));
    }
}

// Single copies spread by angle along the arc piece: one end the cover in where the path
// ends or breaks, one spacing in before a following arc.
void ArcCopies(const CZaoXingGouJian& node, const GuJin_Base& g, const std::vector<sys::PolyVertex>& side, bool free0,
               bool nextIsArc, bool free1, int maxX, int cover, std::vector<std::unique_ptr<CZaoXing_GuJin>>& bars) {
    sys::Arc2d arc;
    const double bulge = side[0].bulge;
    // The test is written so that a radius that is not a number fails as well; R is a divisor
    // below.
    if (!sys::Arc2d::FromBulge(side[0].point, side[1].point, bulge, arc) || !(arc.radius > 0)) return;
    const double R = arc.radius;
    // The angles run counterclockwise and may pass zero: from 350° to 10° the difference is -340°,
    // which the loop brings to 20°.
    double phi = arc.endAngle - arc.startAngle;
    while (phi < 0) phi += 2 * std::numbers::pi;
    const double La = arc.Length() + 0.5;
    // The side line lies maxX off the path, and this takes the copies back onto it. For a path
    // radius of 1000, maxX 200 and a positive bulge, R is 800 and R + kappa is 1000 again.
    const double kappa = bulge >= kNodeArcBulge ? maxX : -maxX;
    sys::RebarAltDenseSpacingSpec notation = g.GetSpec();
    const int s = notation.Spacing();
    const bool counted = CarriesCount(notation);
    double ds = 0, de = 0;
    if (free0) ds = cover;
    if (nextIsArc) ds = counted ? 200 : s;
    if (free1) de = cover;
    // Divided by R, a length along the arc becomes an angle. The arc's start angle belongs to the
    // path's end when the bulge is negative, so the end's inset applies there.
    const double theta0 = arc.startAngle + (bulge <= 0 ? de : ds) / R;
    const double sweep = phi - ds / R - de / R;
    const double length = La - ds - de;
    int count = 0;
    if (counted) {
        const int N = s;
        if (N <= 0) return;
        // An arc too short for one interval of the count takes no copies, whatever the count.
        double n = std::trunc(length / N + 0.5);
        if (n * N < length - 20) n += 1;
        if (n == 0) return;
        const double spread = N == 1 ? La : La / (N - 1);
        notation.SetSpacings(Truncated(spread), 0);
        count = N;
    } else {
        if (s <= 0) return; // no spacing, no copies
        const NodeCopyCount rule = NodeCountRule(length, s);
        if (rule.intervals == 0) return;
        count = rule.copies;
    }
    // The copies on an arc all have the same shape, so one bar carries them, with a group for each
    // position.
    auto bar = StirrupBar(node, g, notation, cover);
    for (int k = 0; k < count; ++k) {
        // A single copy stands at the start.
        const double theta = theta0 + (count > 1 ? k * sweep / (count - 1) : 0.0);
        const sys::Point2d u(std::cos(theta), std::sin(theta));
        NodeStirrupGroup group;
        group.placement = -1;
        group.count = 1;
        group.position = arc.center + u * (R + kappa);
        // The perpendicular of u follows the arc counterclockwise, so it is turned round for a
        // clockwise piece to face along the path.
        group.direction = bulge < kNodeArcBulge ? u.Perpendicular().Negated() : u.Perpendicular();
        group.path = g.Path();
        group.drawnPath = g.Kind() != 0;
        bar->groups.push_back(std::move(group));
    }
    bars.push_back(std::move(bar));
}

} // namespace

std::vector<std::unique_ptr<CZaoXing_GuJin>> BuildNodeSpacedStirrups(CZaoXingGouJian& node, int cover) {
    std::vector<std::unique_ptr<CZaoXing_GuJin>> bars;
    auto& fields = node.fields;
    // This changes the node's own outline, even when the call then returns no bars. The section
    // range below and the bars' legs are taken from the offset outline.
    fields.outline.OffsetEdges(kStirrupEdgeOffset);
    const auto& path = fields.path;
    if (path.size() < 2 || fields.stirrups.empty()) return bars;
    const std::vector<sys::PolyVertex> outline = fields.outline.GetPolyVertices();
    const int minO = SectionMinX(outline);
    auto [minX, maxX] = SectionXRange(outline);
    if (outline.empty()) minX = maxX = 0;
    // Without any width w would be zero, and it is a divisor in the fans; minX = -100 makes it
    // 100.
    if (minX == 0 && maxX == 0) minX = -100;
    const double w = std::abs(static_cast<double>(minX)) + std::abs(static_cast<double>(maxX));
    const int pieces = static_cast<int>(path.size()) - 1;

    // S holds each piece's line on the maxX side and T the one on the minX side, both indexed by
    // piece.
    std::vector<std::vector<sys::PolyVertex>> S, T;
    for (int i = 0; i < pieces; ++i) {
        S.push_back(SidePair(path[static_cast<std::size_t>(i)], path[static_cast<std::size_t>(i) + 1].point, maxX));
        T.push_back(SidePair(path[static_cast<std::size_t>(i)], path[static_cast<std::size_t>(i) + 1].point, minX));
    }
    // G[i] is 1 when the corner after piece i is broken on at least one side line. The last entry
    // is never set, so the path's end has to be tested apart from it.
    std::vector<int> G(static_cast<std::size_t>(pieces), 0);
    for (auto* sides : {&S, &T})
        for (int i = 0; i + 1 < pieces; ++i) {
            auto& p = (*sides)[static_cast<std::size_t>(i)];
            auto& q = (*sides)[static_cast<std::size_t>(i) + 1];
            if (!PiecesJoinable(p[0], p[1], q[0], q[1]))
                G[static_cast<std::size_t>(i)] = 1;
            else
                MiterPieces(p, q);
        }

    for (int i = 0; i < pieces; ++i) {
        const auto& side = S[static_cast<std::size_t>(i)];
        if (NodeSpacedStirrupsIsArc(side[0].bulge)) {
            const bool free0 = i == 0 || G[static_cast<std::size_t>(i) - 1] == 1;
            const bool nextIsArc = i + 1 < pieces && NodeSpacedStirrupsIsArc(S[static_cast<std::size_t>(i) + 1][0].bulge);
            const bool free1 = i == pieces - 1 || G[static_cast<std::size_t>(i)] == 1;
            for (const GuJin_Base& g : fields.stirrups)
                ArcCopies(node, g, side, free0, nextIsArc, free1, maxX, cover, bars);
            continue;
        }
        const double chord2 = side[1].point.Subtract(side[0].point).LengthSquared();
        // An inner piece shorter than the section is wide has no room for a regular group between
        // its two wedges. Lengths are compared squared, with 10 as tolerance; a piece within that
        // band gets no bars here but is still served by the fans of its corners, which are left
        // out only below it.
        if (i != 0 && i != pieces - 1 && chord2 < w * w + 10) {
            if (chord2 <= w * w - 10)
                ShortPieceFan(node, side, T[static_cast<std::size_t>(i)], S[static_cast<std::size_t>(i) + 1],
                              TurnAt(path, static_cast<std::size_t>(i)), maxX, w, cover, bars);
            continue;
        }
        const sys::Point2d d = side[1].point.Subtract(side[0].point).Normalized();
        const sys::Point2d n = d.Perpendicular();
        // Vertex i is the corner where the piece starts and i + 1 the one where it ends.
        const int turnPrev = pieces > 1 ? TurnAt(path, static_cast<std::size_t>(i)) : -1;
        const int turnNext = pieces > 1 ? TurnAt(path, static_cast<std::size_t>(i) + 1) : -1;
        for (const GuJin_Base& g : fields.stirrups) {
            sys::RebarAltDenseSpacingSpec notation = g.GetSpec();
            const int s0 = notation.Spacing();
            int off = kDefaultCornerOffset;
            const int stirrupMin = SectionMinX(g.Path());
            if (stirrupMin < minO) off = minO - stirrupMin;

            sys::Point2d A = side[0].point, B = side[1].point;
            double startOffset = cover;
            if (i == 0 || G[static_cast<std::size_t>(i) - 1] == 1) {
                // At a free end the point goes in by the cover and across from the maxX line to
                // the minX line, where the end at a straight joined corner is put too, so that L
                // is measured along one line.
                A = A + d * cover - n * w;
            } else {
                const auto& prev = S[static_cast<std::size_t>(i) - 1];
                if (!NodeSpacedStirrupsIsArc(prev[0].bulge)) {
                    const sys::Point2d dp = prev[0].point.Subtract(prev[1].point).Normalized();
                    const sys::Point2d m = sys::MiterVector(d, dp);
                    A = A + m * w + d * off;
                    // At a left turn the minX line is the outer one and its corner lies further
                    // back. This brings the start level with the inner corner, so the group stays
                    // clear of the wedge that the corner fans fill.
                    if (turnPrev == 1) A = A + d * (Dot(m.Negated(), d) * w);
                } else {
                    A = A + d * s0;
                }
                // The projection onto the travel direction drops the sideways shift and leaves the
                // distance from the path's vertex along the piece.
                startOffset = Dot(A - path[static_cast<std::size_t>(i)].point, d);
            }
            if (i == pieces - 1 || G[static_cast<std::size_t>(i)] == 1) {
                B = B - d * cover - n * w;
            } else {
                const auto& next = S[static_cast<std::size_t>(i) + 1];
                if (!NodeSpacedStirrupsIsArc(next[0].bulge)) {
                    const sys::Point2d dn = next[0].point.Subtract(next[1].point).Normalized();
                    const sys::Point2d m = sys::MiterVector(d, dn);
                    B = B + m * w - d * off;
                    // The same correction at the piece's other end, with the signs reversed
                    // because the corner now lies ahead.
                    if (turnNext == 1) B = B - d * (Dot(m, d) * w);
                } else {
                    B = B - d * s0;
                }
            }
            const double L = A.Subtract(B).Length() + 0.5;
            int spacing = 0, count = 0;
            if (CarriesCount(notation)) {
                const int N = s0;
                // Five stirrups over a length of 1000.5 give 250.125, stored as 250. The count
                // itself is kept as written, whatever the cutting does to the spacing.
                const double s = N == 1 ? L : L / (N - 1);
                spacing = std::isfinite(s) && std::fabs(s) < 1e9 ? static_cast<int>(std::trunc(s)) : 0;
                notation.SetSpacings(spacing, 0);
                count = N;
            } else {
                // The notation is left alone here, so the bar's label shows the spacing as written
                // even if the rule places the copies at another.
                const NodeCopyCount rule = NodeCountRule(L, s0);
                spacing = rule.spacing;
                count = rule.copies;
            }

            auto bar = StirrupBar(node, g, notation, cover);
            NodeStirrupGroup group;
            group.placement = i;
            group.startOffset = std::isfinite(startOffset) && std::fabs(startOffset) < 1e9
                                    ? static_cast<std::int32_t>(std::trunc(startOffset))
                                    : 0;
            group.spacing = spacing;
            group.count = count;
            group.path = g.Path();
            group.drawnPath = g.Kind() != 0;
            bar->groups.push_back(std::move(group));
            bars.push_back(std::move(bar));
        }
    }

    // The path closes when its ends lie within about 3.2 of each other (10 squared) and both
    // pieces that meet there are straight.
    const bool closed = path.back().point.Subtract(path.front().point).LengthSquared() < 10 &&
                        !NodeSpacedStirrupsIsArc(path.front().bulge) && !NodeSpacedStirrupsIsArc(path[path.size() - 2].bulge);
    const auto joined = [&](int i) {
        // The last piece wraps round to piece 0, which counts as a corner only on a closed path.
        const int j = i + 1 < pieces ? i + 1 : 0;
        return pieces >= 2 && G[static_cast<std::size_t>(i)] != 1 && (i + 1 < pieces || closed) &&
               !NodeSpacedStirrupsIsArc(S[static_cast<std::size_t>(i)][0].bulge) && !NodeSpacedStirrupsIsArc(S[static_cast<std::size_t>(j)][0].bulge);
    };
    for (int i = 0; i < pieces; ++i) {
        if (!joined(i)) continue;
        const int j = i + 1 < pieces ? i + 1 : 0;
        const auto& si = S[static_cast<std::size_t>(i)];
        const auto& sj = S[static_cast<std::size_t>(j)];
        const double e1 = si[1].point.Subtract(si[0].point).LengthSquared();
        const double e2 = sj[0].point.Subtract(sj[1].point).LengthSquared();
        // A short inner piece already has a fan over its length, so its side of the wedge is left
        // out. The first piece on its near side and the last on its far side are exempt, since
        // they get no such fan.
        CornerFans(node, si, sj, i != 0 && e1 < w * w - 10, j != pieces - 1 && e2 < w * w - 10, minO, maxX, w, cover,
                   bars);
    }
    for (int i = 0; i < pieces; ++i) {
        const int j = i + 1 < pieces ? i + 1 : 0;
        // The same conditions as in the fan pass. As a pass of its own it puts the mitre stirrups
        // after all the fans in the list.
        if (G[static_cast<std::size_t>(i)] == 1 || (i + 1 == pieces && !closed) || pieces < 2) continue;
        const auto& si = S[static_cast<std::size_t>(i)];
        const auto& sj = S[static_cast<std::size_t>(j)];
        if (NodeSpacedStirrupsIsArc(si[0].bulge) || NodeSpacedStirrupsIsArc(sj[0].bulge)) continue;
        CornerStirrups(node, i, si, sj, cover, bars);
    }

    // Comes last so that it sees the bars of every step; the fans alone add one bar for each copy.
    MergeSameShapeStirrups(bars);
    return bars;
}

} // namespace pellimor
