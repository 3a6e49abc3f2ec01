// The raft's tie bars and chairs: the bar area (the inset outline less the overlapping rafts
// that clip it), the start distances and the two grid layouts; and the raft's elevations and
// bar direction the layout works with.
#include <cfloat>
#include <cmath>
#include <limits>

#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/raft/foundation_calc_model.h"
#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/raft/tie_bar_layout.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/rules/raft_setting_values.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace nostrel {

namespace {

// Tie bars and chairs are laid into the plan area that remains of the raft after its cover and the
// rafts cutting into it are taken off. ComputeTieBars obtains this area from BarArea, hands it to
// one layout object and runs that once for the ties and once for the chairs, each with its own
// grid settings. Both results end up in tieBars, ties first. The levels that decide which rafts
// cut are measured from the floor's elevation.
constexpr double kDegree = 0.017453;
constexpr double kLeastCutArea = 100.0; // mm²: a smaller overlap cuts nothing

// The evaluator's DBL_MAX for an error (and anything beyond int) gives 0.
int DoubleToIntOrZero(double value) {
    if (value == DBL_MAX || !std::isfinite(value) || value >= static_cast<double>(std::numeric_limits<int>::max()) ||
        value <= static_cast<double>(std::numeric_limits<int>::min()))
        return 0;
    // The cast cuts towards zero, and the range test above keeps it defined.
    return static_cast<int>(value);
}

// Both j and s stand for the spacing, so an expression may use either: s/2 at a spacing of 500
// gives 250.
int StartDistance(const std::wstring& text, int spacing) {
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "j", spacing);
    sys::SetExpressionVariable(variables, "s", spacing);
    return DoubleToIntOrZero(sys::EvaluateExpression(variables, text.c_str(), &sys::ExpressionBuiltinFunction));
}

sys::Bound2d BoxOf(const std::vector<sys::Point2d>& points) {
    sys::Bound2d box;
    for (const sys::Point2d& p : points) box.Extend(p);
    return box;
}

} // namespace

int ZrdRaft::TopElevation() const { return FloorElevation(BlockId()) + topOffset; }

int ZrdRaft::BottomElevation() const { return FloorElevation(BlockId()) + topOffset - thickness; }

// Ties measure their start from tieSpacingY, the value ComputeTieBars passes as spacingAcross.
int ZrdRaft::TieStartDistance() const { return StartDistance(tieStartDistance, tieSpacingY); }

int ZrdRaft::ChairStartDistance() const { return StartDistance(chairStartDistance, chairSpacing); }

// A unit vector at barAngle degrees from the x axis, or the one at right angles to it.
void ZrdRaft::BarDirection(sys::Point2d* out, bool along) const {
    const sys::Point2d a(std::cos(kDegree * barAngle), std::sin(kDegree * barAngle));
    *out = along ? a : a.Perpendicular();
}

// The result tells whether the polygon work succeeded; the area can still be empty then, so a
// caller has to test both.
bool ZrdRaft::BarArea(const FoundationCalcModel& model, const std::vector<ZrdRaft*>& rafts, PlanPolygons* area) const {
    area->clear();
    std::vector<sys::Point2d> own;
    GetOutline(&own);
    // The inset comes before the box and the overlap test, so both work with the area bars may
    // really occupy.
    OffsetPolygon(own, model.cover, false);
    const sys::Bound2d ownBox = BoxOf(own);
    const int top = TopElevation();
    const int bottom = BottomElevation();
    PlanPolygons cuts;
    for (const ZrdRaft* other : rafts) {
        if (other == nullptr || other == this || !other->ClipsOverlap()) continue;
        std::vector<sys::Point2d> cut;
        other->GetOutline(&cut);
        // A cheap test that spares distant rafts the polygon work.
        if (!BoxOf(cut).Intersects(ownBox)) continue;
        const int otherTop = other->TopElevation();
        const int otherBottom = otherTop - other->thickness;
        // A raft strictly inside the other's height is not cut by it: with the other from 0 to
        // -500, levels -100 to -400 are passed over, while 0 to -600 goes on to the next tests.
        if (!(top >= otherTop || bottom <= otherBottom)) continue;
        // The levels are whole numbers, so this means equal: a raft standing exactly on the
        // other's top is not cut.
        if (std::abs(bottom - otherTop) < 1) continue;
        // The negative distance grows the cutting outline, which keeps the cover free around it
        // too.
        OffsetPolygon(cut, -model.cover, false);
        double overlap = 0;
        if (IntersectionArea(own, cut, &overlap) && overlap >= kLeastCutArea) cuts.push_back(std::move(cut));
    }
    return BarAreaDifference(own, cuts, area);
}

void ZrdRaft::ComputeTieBars(const FoundationCalcModel& model, const std::vector<ZrdRaft*>& rafts, int,
                             const std::vector<sys::PartitionEdge>* partitionEdges,
                             const sys::PartitionObj* partitions) {
    // A locked raft keeps the groups it has, so this test must come before the clear.
    if (IsLocked()) return;
    // Cleared before the early returns, so a raft without valid bars or without area ends with no
    // groups instead of outdated ones.
    tieBars.clear();
    const bool ties = tieBar.IsValid() && tieSpacingX != 0 && tieSpacingY != 0;
    const bool chairs = chairBar.IsValid() && chairSpacing != 0;
    if (!ties && !chairs) return;
    PlanPolygons area;
    if (!BarArea(model, rafts, &area) || area.empty()) return;
    const TieBarRaft raft{Handle(), static_cast<double>(barAngle), thickness, TopElevation(), BottomElevation()};
    // One layout serves both grids, as raft, area and partitions are the same for them.
    const TieBarLayout layout(raft, area, model, partitionEdges, partitions);
    if (ties) {
        TieBarGrid grid;
        grid.kindFlags = static_cast<std::uint8_t>(((flags & kSHook) ? LGRebar::kSHookKind : 0) |
                                                   (IsTieStaggered() ? LGRebar::kStaggered : 0));
        grid.deduction = tieHeightDeduction;
        grid.spacingAlong = tieSpacingX;
        grid.spacingAcross = tieSpacingY;
        grid.bar = tieBar;
        grid.staggered = IsTieStaggered();
        grid.startDistance = TieStartDistance();
        for (LGRebar& group : layout.Lay(grid)) tieBars.push_back(std::move(group));
    }
    if (chairs) {
        TieBarGrid grid;
        grid.kindFlags = LGRebar::kChairKind;
        grid.deduction = chairHeightDeduction;
        // Chairs have a single spacing, used in both directions.
        grid.spacingAlong = chairSpacing;
        grid.spacingAcross = chairSpacing;
        grid.bar = chairBar;
        grid.startDistance = ChairStartDistance();
        for (LGRebar& group : layout.Lay(grid)) {
            // The size is set while the group is still here; after the move it belongs to tieBars.
            group.SetChairSize(chairTopWidth, chairFootLength);
            tieBars.push_back(std::move(group));
        }
    }
}

} // namespace nostrel
