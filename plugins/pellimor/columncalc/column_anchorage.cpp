/*
 * Works out how a column's bars are anchored at the foot and at the top, by looking up the members
 * below and above and writing lengths, hooks and directions into a ColumnBarPlan.
 * ResolveColumnBase has to run before SetBarBendDirection, which uses the dowel bend it sets to
 * test whether the bend fits the support. At the top, the two Anchor functions start topExtension
 * afresh from 0, whereas ClipBarsToRoof adjusts the value already there. EstimateFoundationDepth
 * goes the other way and derives a foundation depth from existing dowel bars. Covers come from the
 * current project settings.
 */
#include "plugins/pellimor/columncalc/column_anchorage.h"

#include <cmath>
#include <cstdint>

#include "plugins/pellimor/column/column_bar_plan.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/floor_below.h"
#include "plugins/pellimor/column/support_lookup.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {

namespace {

// A marker stored in dowelBend, not a length; code that does arithmetic with the bend must test
// for it first.
constexpr std::int32_t kStraightDowel = 65535;

bool IsConstructionColumn(const CZhuGouJian& column) {
    const int type = column.ColumnType();
    return type == 1 || type == 2;
}

// The anchorage length of the base: the member's grades when it has a concrete grade, else
// the project's (as for a non-frame column unless the column is a frame column).
std::int32_t BaseLae(const ColumnSupport& support, const CZhuGouJian& column, int steel, int d) {
    if (support.concrete != 0) return QueryLae(support.seismic, support.concrete, steel, d);
    return QueryColumnLae(column.BlockId(), 0, 0, steel, d, !column.IsFrameColumn());
}

// Lae as the expression "Lae" evaluates it: whole mm, halves up.
std::int32_t EvaluatedLae(std::int32_t lae) {
    return EvalFormulaWithLae(0, 0, 0, 0, std::to_wstring(lae));
}

// Height is a magnitude, so the top never comes out below the bottom. With the floor bottom at
// 3000, a storey of 3000, bottomOffset -50 and topOffset 0, the bottom is 2950, the height 3050
// and the top 6000.
int ColumnTopLevel(const CZhuGouJian& column) {
    return static_cast<int>(std::int64_t{column.section.BottomElevation(column.BlockId())} +
                            column.section.Height(column.BlockId()));
}

int Truncated(double v) {
    return Whole(v);
}

// The top piece or top anchorage into a member of depth D above, with the member's grades.
void TopPiece(ColumnBarPlan& plan, const CZhuGouJian& column, int D, int seismic, int concrete) {
    const ColumnProjectSettings& s = CurrentColumnSettings();
    const int steel = plan.spec.grade;
    const int d = plan.spec.DiameterInt();
    const std::int32_t L = QueryColumnLae(column.BlockId(), seismic, concrete, steel, d, true);
    plan.hasTopPiece = 1;
    // With a cover of 30 and L = 400 the limit is 430. A member 600 deep takes the straight 400
    // without a hook; one 350 deep gives 350 - 30 + 20 = 340 plus a hook. The added 20 equals the
    // gap AnchorSecondaryColumnTop leaves between the bar end and the member.
    if (D < s.beamColumnCover + L) {
        plan.topPieceLength = D - s.beamColumnCover + 20;
        plan.topPieceHook = EvalBeamColumnHook(s, steel, d, true, column.BlockId(), seismic, concrete);
    } else {
        plan.topPieceLength = L;
        plan.topPieceHook = 0;
    }
    // The last argument differs from the query for L: the lap is asked for with false, the value
    // BaseLae passes for a frame column.
    plan.topPieceLap = QueryColumnLae(column.BlockId(), seismic, concrete, steel, d, false);
}

} // namespace

// The first member found wins: on the column's own floor a support, a beam, then a wall; after
// that on the floor below a support, a column, a beam, then a wall. The kind found then selects
// the rule for the dowel's depth and bend.
ColumnSupport ResolveColumnBase(ColumnBarPlan& plan, const CZhuGouJian& column, int stamp) {
    ColumnSupport support;
    // The finders write straight into support through these pointers, and the depth through a
    // separate one.
    SupportOutputs out{&support.kind, &support.seismic, &support.concrete};
    const std::uint64_t floor = column.BlockId();
    const int bottomOffset = column.section.bottomOffset;
    sys::HandledObject* found = FindSupportBelow(stamp, column, floor, plan.worldPos, out, &support.depth, bottomOffset);
    if (found == nullptr) found = FindBeamBelow(stamp, column, floor, plan.worldPos, out, &support.depth);
    if (found == nullptr) found = FindWallBelow(stamp, column, floor, plan.worldPos, out);
    if (found == nullptr) {
        sys::Matrix44 toBelow;
        const std::uint64_t below = FindFloorBelow(floor, &toBelow);
        // The floor below can have its own coordinate system, so the bar position must be
        // transformed before searching there.
        const sys::Point2d p = toBelow.TransformPoint2d(plan.worldPos);
        if (below != 0) {
            found = FindSupportBelow(stamp, column, below, p, out, &support.depth, bottomOffset);
            if (found == nullptr) found = FindColumnBelow(stamp, column, below, p, out);
            if (found == nullptr) found = FindBeamBelow(stamp, column, below, p, out, &support.depth);
            if (found == nullptr) found = FindWallBelow(stamp, column, below, p, out);
        }
    }
    // Discards whatever unsuccessful searches may have written, so that the default rules below
    // apply.
    if (found == nullptr) support = ColumnSupport();
    support.member = found;

    const ColumnProjectSettings& s = CurrentColumnSettings();
    const int steel = plan.spec.grade;
    const int d = plan.spec.DiameterInt();
    const bool hidden = !column.IsFrameColumn();
    // The formulas take the member's grades when it has a concrete grade.
    const int seismic = support.concrete != 0 ? support.seismic : 0;
    const int concrete = support.concrete;
    // Column types 1 and 2 have rules of their own and return before the switch.
    if (IsConstructionColumn(column)) {
        if (support.kind == 1 || support.kind == 2) {
            plan.dowelDepth = support.depth - s.beamColumnCover;
            // The depth must be set first, as the bend depends on it. With a support depth of 600
            // and a cover of 30 the dowel has 570; an Lae of 640 doesn't fit, so a bar of 20 bends
            // by 15 * 20 = 300. An Lae of 570 or less gives 150.
            plan.dowelBend = EvaluatedLae(BaseLae(support, column, steel, d)) > plan.dowelDepth ? 15 * d : 150;
        } else {
            plan.dowelBend = EvalBeamColumnHook(s, steel, d, hidden, floor, support.seismic, support.concrete);
            plan.dowelDepth = 500 - s.beamColumnCover;
        }
        return support;
    }
    switch (support.kind) {
    case 1: {
        bool plus = false;
        plan.dowelBend = EvalLengthFormula(s, steel, d, hidden, &plus, floor, seismic, concrete);
        plan.dowelDepth = support.depth - s.foundationBottomCover;
        // The formula's bend is replaced by 15 diameters when the depth is too short for Lae,
        // unless the formula reported plus, in which case its own result stands.
        if (!plus && EvaluatedLae(BaseLae(support, column, steel, d)) > plan.dowelDepth) plan.dowelBend = 15 * d;
        break;
    }
    case 2:
        plan.dowelBend = EvalBeamColumnHook(s, steel, d, hidden, floor, seismic, concrete);
        plan.dowelDepth = support.depth - s.beamColumnCover;
        break;
    case 3:
        // A dowel into a column below has no bend; its depth comes from the section change formula
        // instead of a support depth.
        plan.dowelBend = kStraightDowel;
        plan.dowelDepth = EvalSectionChangeDowel(s, steel, d, hidden, floor, seismic, concrete);
        break;
    default:
        plan.dowelBend = 150;
        plan.dowelDepth = column.section.FootingThicknessValue() - s.foundationBottomCover;
        // A code of 1 or 2 reads as thickness 0, which less the cover is negative, so a thickness
        // of 500 is used instead. The default of -500 reads as 500 and with a cover of 40 gives
        // 460.
        if (plan.dowelDepth < 0) plan.dowelDepth = 500 - s.foundationBottomCover;
        break;
    }
    return support;
}

// Finds the outline edges nearest to the bar and points the bend along their combined normal, then
// tests whether the bend's end stays inside the support. An empty outline gives a zero direction.
void SetBarBendDirection(const CZhuGouJian&, ColumnBarPlan& plan, const std::vector<sys::PolyVertex>& outline,
                         const sys::HandledObject* support) {
    const sys::Point2d P = plan.sectionPos;
    const std::size_t n = outline.size();
    struct Edge {
        double distance;
        std::size_t index;
    };
    std::vector<Edge> edges;
    double m = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& A = outline[i].point;
        const sys::Point2d& B = outline[(i + 1) % n].point;
        const sys::Point2d AB = B.Subtract(A), AP = P.Subtract(A), BA = A.Subtract(B), BP = P.Subtract(B);
        double d2 = 0;
        // A negative dot product means the bar projects beyond A, so the distance to that corner
        // counts; the next branch does the same for B. Otherwise it is the distance to the line: A
        // (0,0), B (400,0), P (100,30) give c = -12000 and 144000000 / 160000 = 900, which is 30
        // squared.
        if (AB.x * AP.x + AB.y * AP.y < 0) {
            d2 = AP.LengthSquared();
        } else if (BA.x * BP.x + BA.y * BP.y < 0) {
            d2 = BP.LengthSquared();
        } else {
            const double c = (A.x - B.x) * (P.y - B.y) - (A.y - B.y) * (P.x - B.x);
            const double l2 = AB.LengthSquared();
            d2 = l2 > 0 ? c * c / l2 : AP.LengthSquared();
        }
        if (edges.empty() || d2 < m) m = d2;
        edges.push_back({d2, i});
        // The first arc ends the scan once it is recorded, so edges after it don't compete.
        if (std::fabs(outline[i].bulge) > 0.01) break;
    }
    sys::Point2d v(0, 0);
    for (const Edge& e : edges) {
        // Edges within 1 of the smallest squared distance count as equally near. A bar 30 from
        // both the bottom and the right side of a counter-clockwise square adds (0,-1) and (1,0)
        // and so bends diagonally, along (0.707,-0.707).
        if (std::fabs(e.distance - m) >= 1) continue;
        const sys::PolyVertex& A = outline[e.index];
        const sys::Point2d& B = outline[(e.index + 1) % n].point;
        if (std::fabs(A.bulge) < 0.01) {
            const sys::Point2d along = B.Subtract(A.point);
            const double l = along.Length();
            // This is the right-hand normal of the edge, which points outwards on a
            // counter-clockwise outline.
            if (l > 0) v = sys::Point2d(v.x + along.y / l, v.y - along.x / l);
        } else {
            // An arc replaces the direction gathered so far instead of adding to it. For a half
            // circle the chord midpoint is the centre, so the bend points radially outwards.
            const sys::Point2d mid = sys::Point2d::MidPoint(A.point, B);
            const sys::Point2d out = P.Subtract(mid);
            const double l = out.Length();
            v = l > 0 ? sys::Point2d(out.x / l, out.y / l) : sys::Point2d(0, 0);
        }
    }
    // Normals of opposite edges cancel out, as for a bar midway in a thin wall shape; the
    // direction then stays zero.
    const double l = v.Length();
    plan.bendDirection = l > 0 ? sys::Point2d(v.x / l, v.y / l) : sys::Point2d(0, 0);

    // The marker for a straight dowel must be ruled out here, or it would be used as a bend of
    // 65535.
    if (support == nullptr || plan.dowelBend == kStraightDowel || !IsSupportClassName(support->ClassName())) return;
    const sys::Point2d end(plan.worldPos.x + plan.bendDirection.x * plan.dowelBend,
                           plan.worldPos.y + plan.bendDirection.y * plan.dowelBend);
    // One outline that doesn't contain the end is enough to clear the flag. Nothing here sets it
    // back, so otherwise the plan's earlier value stands.
    for (const auto& o : Outlines(*support)) {
        if (PointInOutline(o.data(), static_cast<int>(o.size()), end) == 0) {
            plan.dowelBendFits = 0;
            break;
        }
    }
}

// Roofs of the column's own floor are tried first, with levels counted from the floor bottom, then
// those above, with levels counted from the floor top.
void ClipBarsToRoof(ColumnBarPlan& plan, const CZhuGouJian& column, const std::vector<sys::HandledObject*>& roofsHere,
                    const std::vector<std::vector<sys::PolyVertex>>& outlinesHere,
                    const std::vector<sys::HandledObject*>& roofsAbove,
                    const std::vector<std::vector<sys::PolyVertex>>& outlinesAbove) {
    const int b = column.section.bottomOffset;
    const int t = column.section.topOffset;
    int H = 0;
    GetFloorInfo(column.BlockId(), nullptr, &H, nullptr);
    bool roofFound = false;
    for (std::size_t i = 0; i < outlinesHere.size() && i < roofsHere.size(); ++i) {
        if (LocatePointInPolygon(plan.worldPos, outlinesHere[i]) == 0) continue;
        const double z = roofsHere[i] != nullptr ? RoofLevelAt(*roofsHere[i], plan.worldPos) : 0;
        // A roof at or below the column's bottom is ignored, and the roofs above get their turn.
        // The extension is relative to the column top: a storey of 3000, a topOffset of 0 and a
        // roof at 2800 give -200.
        if (z > b) {
            plan.topExtension = static_cast<std::int32_t>(std::int64_t{Truncated(z)} - H - t);
            roofFound = true;
        }
        // The first outline containing the bar decides, even if its roof was just ignored.
        break;
    }
    if (!roofFound) {
        for (std::size_t i = 0; i < outlinesAbove.size() && i < roofsAbove.size(); ++i) {
            if (LocatePointInPolygon(plan.worldPos, outlinesAbove[i]) == 0) continue;
            const double z = roofsAbove[i] != nullptr ? RoofLevelAt(*roofsAbove[i], plan.worldPos) : 0;
            // A roof above can lower the bar top but not raise it.
            if (z < static_cast<double>(t) + plan.topExtension) plan.topExtension = Truncated(z - t);
            break;
        }
    }
    const std::int64_t T = std::int64_t{t} + H;
    // When less than 20 would remain above the lower joint, the joint takes the whole bar and the
    // body is dropped. With the column top at 3000, an extension of -2000 and a bottomOffset of 0,
    // a joint of 990 exceeds 980 and becomes 1000.
    if (std::int64_t{plan.bottomOffset} + plan.lowerJointHeight > T + plan.topExtension - 20) {
        plan.lowerJointHeight = static_cast<std::int32_t>(T + plan.topExtension - plan.bottomOffset);
        plan.hasBody = 0;
    }
}

// The bar stops 20 short of the member above and a separate top piece makes the anchorage. A beam
// is preferred to a column; with neither, the extension is 0 and the top piece fields are left
// alone.
void AnchorSecondaryColumnTop(ColumnBarPlan& plan, const CZhuGouJian& column, int stamp) {
    plan.topExtension = 0;
    const int C = ColumnTopLevel(column);
    int seismic = 0, concrete = 0, Bt = 0, Bb = 0;
    SupportOutputs out{nullptr, &seismic, &concrete};
    if (FindBeamAbove(stamp, column, column.BlockId(), plan.worldPos, out, &Bt, &Bb) != nullptr) {
        // For a column top at 6000 and a beam from 6100 to 6600 the extension is 80 and the beam
        // depth passed on is 500.
        plan.topExtension = Bb - C - 20;
        TopPiece(plan, column, Bt - Bb, seismic, concrete);
        return;
    }
    int D = 0;
    if (FindColumnAbove(stamp, column, column.BlockId(), plan.worldPos, out, &D) != nullptr) {
        plan.topExtension = -20;
        TopPiece(plan, column, D, seismic, concrete);
    }
}

// Here the bar itself runs on into the member, without a separate piece. If nothing is found
// above, topHook keeps its value.
void AnchorCastColumnTop(ColumnBarPlan& plan, const CZhuGouJian& column, int stamp) {
    const ColumnProjectSettings& s = CurrentColumnSettings();
    plan.topExtension = 0;
    const int steel = plan.spec.grade;
    const int d = plan.spec.DiameterInt();
    const int C = ColumnTopLevel(column);
    int seismic = 0, concrete = 0, Bt = 0, Bb = 0, D = 0;
    SupportOutputs out{nullptr, &seismic, &concrete};
    if (FindBeamAbove(stamp, column, column.BlockId(), plan.worldPos, out, &Bt, &Bb) != nullptr) {
        std::int32_t L = QueryColumnLae(column.BlockId(), seismic, concrete, steel, d, true);
        // The anchorage is cut to the depth less the cover: L = 600 in a beam 500 deep with a
        // cover of 30 becomes 470. The distance from the column top to the beam's underside is
        // then added.
        if (Bt - Bb < s.beamColumnCover + L) L = Bt - Bb - s.beamColumnCover;
        plan.topExtension = (Bb - C) + L;
    } else if (FindColumnAbove(stamp, column, column.BlockId(), plan.worldPos, out, &D) != nullptr) {
        std::int32_t L = QueryColumnLae(column.BlockId(), seismic, concrete, steel, d, true);
        if (D < s.beamColumnCover + L) L = D - s.beamColumnCover;
        plan.topExtension = L;
    } else {
        return;
    }
    plan.topHook = EvalBeamColumnHook(s, steel, d, true, column.BlockId(), seismic, concrete);
}

// Returns 0 without dowels, 1 when dowel runs are in the minority, both with depth 0, and 2 when
// depth holds an estimate. An empty list returns 2 and leaves depth unchanged.
int EstimateFoundationDepth(const std::vector<const CZhuJin_GangJin*>& bars, int& depth) {
    const int cover = CurrentColumnSettings().foundationBottomCover;
    std::size_t all = 0, dowels = 0;
    for (const CZhuJin_GangJin* bar : bars) {
        all += bar->runs.size();
        if (bar->barSet.isDowel) dowels += bar->runs.size();
    }
    // Dividing by 2.0 keeps the half: of five runs, two dowels fall short of 2.5 and three don't.
    if (dowels < all / 2.0) {
        depth = 0;
        return dowels > 0 ? 1 : 0;
    }
    bool found = false;
    int smallest = 0;
    for (const CZhuJin_GangJin* bar : bars) {
        if (!bar->barSet.isDowel || bar->HasBottomLap()) continue;
        if (!found || bar->barSet.dowelDepth < smallest) smallest = bar->barSet.dowelDepth;
        found = true;
    }
    // Adds back the bottom cover that ResolveColumnBase subtracts for a foundation, so a smallest
    // dowel depth of 460 with a cover of 40 gives 500. If every dowel has a bottom lap, the
    // caller's depth stands.
    depth = (found ? smallest : depth - cover) + cover;
    return 2;
}

} // namespace pellimor
