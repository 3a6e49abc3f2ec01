// The cap's side of the column's bar computation: the generation context, the passes of each
// kind, and the hand-over of each pass's bars (merged where their class merges) to the
// transaction and the column's floor.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/cap_bar_hand_over.h"
#include "plugins/pellimor/caps/cap_grid_bars.h"
#include "plugins/pellimor/caps/cap_grid_rows.h"
#include "plugins/pellimor/caps/cap_hoop_fitting.h"
#include "plugins/pellimor/caps/cap_hoop_levels.h"
#include "plugins/pellimor/caps/cap_panel_hoop_pieces.h"
#include "plugins/pellimor/caps/cap_radial_layout.h"
#include "plugins/pellimor/caps/cap_rebar_context.h"
#include "plugins/pellimor/caps/cap_slope_hoop_ring.h"
#include "plugins/pellimor/caps/cap_solid_faces.h"
#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace pellimor {

namespace {

// The pass's bars go into the database, onto the floor and into the ids, alike ones merged.
template <typename Bar>
void HandOver(std::vector<std::unique_ptr<Bar>>& bars, sys::Transaction* transaction, std::uint64_t floorId,
              std::vector<std::uint64_t>& ids) {
    // Without a transaction the bars stay with the caller's list and are destroyed with it, and no
    // ids are added.
    if (transaction == nullptr) return;
    // The floor is requested anew for each pass. The id must name a sys::BlockTable, which the
    // cast takes for granted.
    HandOverCapBars(bars, *transaction, static_cast<sys::BlockTable*>(transaction->GetObject(floorId, true)), ids);
}

// The slope's angle from its rise over its run; a slope without run stands upright.
double SlopeAngle(std::int32_t rise, std::int32_t run) {
    // Handled apart because the quotient below has no value for a run of 0.
    if (run == 0) return rise >= 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    // The cast keeps the division from being done in integers: a rise of 300 over a run of 600
    // gives atan(0.5), about 0.46 radians, where integer division would give 0.
    return std::atan(static_cast<double>(rise) / run);
}

// The last vertex in the column, else the first in a beam (every beam, whatever its levels),
// else -1: where the panel's hoops open too.
int BlockedVertex(const std::vector<sys::PolyVertex>& ring, const CapRebarContext& c) {
    // The test works on bare points, so bulges play no part in it. The index returned still fits
    // the ring, as the points keep its order and number.
    std::vector<sys::Point2d> points;
    points.reserve(ring.size());
    for (const sys::PolyVertex& v : ring) points.push_back(v.point);
    return HoopRingBlockedVertex(points, c.columnOutline, c.beamOutlines);
}

// The nearest crossing of the plan segment from a to b with the closed polygon, leaving out
// crossings within √10 mm of a.
std::optional<sys::Point2d> NearestCrossing(const sys::Point2d& a, const sys::Point2d& b,
                                            const std::vector<sys::Point2d>& polygon) {
    std::optional<sys::Point2d> best;
    const sys::Segment2d piece(a, b);
    const std::size_t n = polygon.size();
    // The modulo adds the edge from the last point back to the first, so the polygon is passed
    // without repeating its first point.
    for (std::size_t k = 0; k < n; ++k) {
        sys::Point2d x;
        if (piece.Intersect(sys::Segment2d(polygon[k], polygon[(k + 1) % n]), x) == 0) continue;
        const double d = x.Subtract(a).LengthSquared();
        // The distance is squared, hence 10 and not its root. The bar's lower end lies on or near
        // the layer polygon it is tested against, and that crossing at its own start would
        // otherwise win as the nearest.
        if (d < 10) continue;
        if (!best || d < best->Subtract(a).LengthSquared()) best = x;
    }
    return best;
}

// Restores the cap's parameters a pass changed for its duration.
class ParametersKept {
public:
    // Must be constructed before the pass changes its first parameter, since the copy taken here
    // is what comes back at the end of the scope.
    explicit ParametersKept(ZhuMao_Data& data) : data_(data), kept_(data) {}
    // Runs on every way out of the scope, exceptions included. Just these four fields are put
    // back, so a pass that changes another parameter needs it added here.
    ~ParametersKept() {
        data_.panelHeight = kept_.panelHeight;
        data_.panelWidth = kept_.panelWidth;
        data_.slopeHeight = kept_.slopeHeight;
        data_.slopeWidth = kept_.slopeWidth;
    }
    ParametersKept(const ParametersKept&) = delete;
    ParametersKept& operator=(const ParametersKept&) = delete;

private:
    ZhuMao_Data& data_;
    ZhuMao_Data kept_;
};

} // namespace

void CZhuMao_ZuJian::GenerateRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                                   sys::PartitionObj* partitions) {
    (void)edges;
    (void)partitions;
    if (owner_ == nullptr) return;
    // Comes before the passes because they append to rebarIds; the old ids would otherwise stay in
    // the list beside the new ones.
    ClearBars(transaction);
    CapRebarContext context;
    std::int32_t grade = 0;
    // When the column does not answer, the context keeps its own default grade. The shared
    // variable is therefore read only after a successful call.
    if (owner_->GetProperty(1001, &grade)) context.seismicGrade = grade;
    if (owner_->GetProperty(1002, &grade)) context.concreteGrade = grade;
    context.cut = !cutOutline.empty();
    // Has to precede GetOutlines, which cuts the middle outline of a two-part cap out of this
    // solid. For an uncut cap the solid stays empty and null is passed instead.
    BuildSolid(context.capSolid);
    GetOutlines(&context.outerOutline, &context.middleOutline, &context.columnOutline,
                context.cut ? &context.capSolid : nullptr, false);
    // Needs the column outline filled in just above. The grid rows are later laid out about this
    // point.
    context.centre = OutlineCentroid(context.columnOutline);
    context.slabThickness = data.slabThickness;
    context.capTop = TopLevel();
    FindBeams(context.beamOutlines, context.beamLevels);
    // A kind not listed here ends with its old bars cleared and no new ones made.
    switch (data.kind) {
    case SingleSlope:
        GenerateSingleSlopeBars(transaction, context);
        break;
    case VariableSlope:
        GenerateVariableSlopeBars(transaction, context);
        break;
    case DropPanel:
    case Cage:
        GeneratePanelBars(transaction, context);
        break;
    case SlopeAndPanel:
        GenerateSlopeAndPanelBars(transaction, context);
        break;
    default:
        break;
    }
}

void CZhuMao_ZuJian::GenerateSingleSlopeBars(sys::Transaction* transaction, CapRebarContext& context) {
    const ParametersKept kept(data);
    // A single slope begins right under the slab. A panel height left in the parameters would
    // lower the slope's top and make GenerateRadialBars take the middle outline, which the
    // standard outlines of this kind leave empty, so no radial bars would come out.
    data.panelHeight = 0;
    GenerateSlopeHoops(transaction, context);
    GenerateRadialBars(transaction, context);
}

void CZhuMao_ZuJian::GenerateVariableSlopeBars(sys::Transaction* transaction, CapRebarContext& context) {
    // The hoops of both slopes and the radial bars of the lower one need the true parameters, so
    // these two passes run before anything is changed.
    GenerateSlopeHoops(transaction, context);
    GenerateRadialBars(transaction, context);
    const ParametersKept kept(data);
    // For the second radial pass the upper slope is presented as a single slope: it runs from the
    // outer outline down to the middle one, which here plays the column's part. The context is not
    // restored, so a pass that needs the real column outline must come earlier.
    context.columnOutline = context.middleOutline;
    // Saved before the panel height is zeroed, as it becomes the slope height below. With an upper
    // part 300 high and 600 wide, the pass sees panel height 0, slope height 300 and slope width
    // 600, and so works from capTop down to capTop - 300.
    const std::int32_t upperHeight = data.panelHeight;
    data.panelHeight = 0;
    data.slopeWidth = data.panelWidth;
    data.slopeHeight = upperHeight;
    GenerateRadialBars(transaction, context);
}

void CZhuMao_ZuJian::GeneratePanelBars(sys::Transaction* transaction, CapRebarContext& context) {
    GeneratePanelHoops(transaction, context);
    GenerateGridBars(transaction, context);
}

void CZhuMao_ZuJian::GenerateSlopeAndPanelBars(sys::Transaction* transaction, CapRebarContext& context) {
    GeneratePanelHoops(transaction, context);
    GenerateGridBars(transaction, context);
    // The panel height stays as it is here, so the two slope passes start at the panel's underside
    // and not at the slab.
    GenerateSlopeHoops(transaction, context);
    GenerateRadialBars(transaction, context);
}

void CZhuMao_ZuJian::GenerateGridBars(sys::Transaction* transaction, const CapRebarContext& c) {
    if (c.columnOutline.size() < 2 || c.outerOutline.size() < 3) return;
    // The first edge of the column's outline sets the X direction, so the grid turns with the
    // column and not with the plan axes.
    const sys::Point2d dX = c.columnOutline[1].point.Subtract(c.columnOutline[0].point).Normalized();
    const sys::Point2d dY = dX.Perpendicular();
    const std::vector<bool> attached = AttachedOuterEdges(c.outerOutline, c.columnOutline);
    const int digit = GetCountRoundingThreshold();
    // Bars that run along X are spread across it, so their rows are laid out along Y, and the
    // other way round below.
    const CapRowLayout xRows =
        LayOutRowPositions(c.outerOutline, c.centre, dY, data.xBars.Spacing(), c.edgeCover, digit);
    const CapRowLayout yRows =
        LayOutRowPositions(c.outerOutline, c.centre, dX, data.yBars.Spacing(), c.edgeCover, digit);
    // Each family's length range comes from the other family's layout: the extent along X was
    // measured while placing the Y rows. Both layouts must therefore exist before either family is
    // cut.
    const std::vector<sys::Point3d> xPieces =
        CutRowsByOutline(yRows.tmax, yRows.tmin, dX, xRows.rows, c.outerOutline, attached);
    const std::vector<sys::Point3d> yPieces =
        CutRowsByOutline(xRows.tmax, xRows.tmin, dY, yRows.rows, c.outerOutline, attached);

    CapGridFrame frame;
    frame.owner = ColumnId();
    frame.capTop = c.capTop;
    frame.panelHeight = data.panelHeight;
    frame.slabThickness = c.slabThickness;
    frame.edgeCover = c.edgeCover;
    frame.bottomCover = c.bottomCover;
    frame.topCover = c.topCover;
    frame.columnOutline = c.columnOutline;
    struct Family {
        const sys::RebarSpacingSpec& spec;
        sys::Point2d d;
        const std::vector<sys::Point3d>& pieces;
        const wchar_t* name;
    };
    for (const Family& f : {Family{data.xBars, dX, xPieces, L"X向"}, Family{data.yBars, dY, yPieces, L"Y向"}}) {
        const sys::GradeDiameter bar = f.spec.Spec();
        // Grade and diameter can differ between the two families, so the anchorage length is set
        // again before the bars are created.
        frame.la = c.La(bar.grade, bar.DiameterInt());
        // A cage gets upright stirrups from the same rows and pieces that give a drop panel its
        // U-bars.
        if (data.kind == Cage) {
            auto bars = CreateLongGuJinBars(f.spec, f.d, f.pieces, f.name, frame);
            HandOver(bars, transaction, FloorId(), rebarIds);
        } else {
            auto bars = CreateSpJinBars(f.spec, f.d, f.pieces, f.name, frame);
            HandOver(bars, transaction, FloorId(), rebarIds);
        }
    }
}

void CZhuMao_ZuJian::GeneratePanelHoops(sys::Transaction* transaction, const CapRebarContext& c) {
    // An invalid specification means no horizontal hoops; the caller's other passes still run.
    if (!data.panelHoops.IsValid()) return;
    const std::vector<std::int32_t> levels =
        PanelHoopLevels(c.capTop, data.panelHeight, c.bottomCover, data.panelHoops.count);
    const int setting = CurrentColumnSettings().capHorizontalBars;
    const bool cage = data.kind == Cage;
    const CapPanelHoops hoops =
        LayOutPanelHoops(c.outerOutline, c.columnOutline, c.beamOutlines, setting, cage, c.edgeCover);
    const sys::GradeDiameter bar = data.panelHoops.Spec();

    CZM_TBGuJin model(ColumnId());
    model.name = L"水平筋";
    model.gradeDiameter = bar;
    if (setting == 2 || cage) model.startHook = model.endHook = 2;
    // One bar object carries all levels, since the panel's outline is the same at each of them.
    // The slope hoops differ by level and get an object apiece.
    model.layers = levels;
    CapHoopObstacles obstacles;
    obstacles.column = &c.columnOutline;
    // The obstacles hold pointers into the context, which must outlive them. Beams are taken here
    // whatever their levels, because one hoop shape serves the whole depth.
    for (const auto& beam : c.beamOutlines) obstacles.beams.push_back(&beam);
    obstacles.la = c.La(bar.grade, bar.DiameterInt());
    // Corner pieces under setting 2 are fitted with a zero lap; other open pieces are extended by
    // their lap direction times the anchorage length.
    const bool laps = !(hoops.layout == CapHoopLayout::kCorners && setting == 2);

    std::vector<std::unique_ptr<CZM_TBGuJin>> bars;
    for (const CapHoopPiece& piece : hoops.pieces) {
        auto hoop = std::make_unique<CZM_TBGuJin>(ColumnId());
        hoop->Assign(model);
        // The layout's piece is const, so the fitting works on a copy that then moves into the
        // bar.
        std::vector<sys::PolyVertex> points = piece.points;
        // Only a closed ring is tested against the column and beams here; open pieces get just
        // their lap. A piece that cannot be fitted is left out and the rest go on.
        const bool kept = hoops.layout == CapHoopLayout::kRing
                              ? FitHoopRing(points, obstacles, hoop->startHook, hoop->endHook)
                              : FitOpenHoopPiece(points, laps ? piece.lap.Multiply(obstacles.la) : sys::Point2d());
        if (!kept) continue;
        hoop->outlines.push_back(std::move(points));
        bars.push_back(std::move(hoop));
    }
    HandOver(bars, transaction, FloorId(), rebarIds);
}

void CZhuMao_ZuJian::GenerateSlopeHoops(sys::Transaction* transaction, const CapRebarContext& c) {
    const RebarCountOrSpacingSpec& spec = data.slopeHoops;
    std::vector<std::int32_t> levels;
    // Only this kind has a sloped upper part; a straight panel gets its hoops from
    // GeneratePanelHoops. With capTop 3000, panel height 300 and slope height 400, the upper part
    // spans 3000 to 2700 and the lower one 2700 to 2300.
    if (data.kind == VariableSlope)
        levels = LayOutSlopeHoopLevels(data.panelWidth, data.panelHeight, c.capTop, spec.value, c.edgeCover,
                                       c.bottomCover);
    for (std::int32_t level : LayOutSlopeHoopLevels(data.slopeWidth, data.slopeHeight, c.capTop - data.panelHeight,
                                                    spec.value, c.edgeCover, c.bottomCover))
        levels.push_back(level);

    CapSlopeHoopFrame frame;
    frame.capTop = c.capTop;
    frame.panelHeight = data.panelHeight;
    frame.panelWidth = data.panelWidth;
    frame.slopeHeight = data.slopeHeight;
    frame.slopeWidth = data.slopeWidth;
    frame.edgeCover = c.edgeCover;
    const double la = c.La(spec.gradeDiameter.grade, spec.gradeDiameter.DiameterInt());

    std::vector<std::unique_ptr<CZM_QJGuJin>> bars;
    for (std::int32_t level : levels) {
        std::vector<sys::PolyVertex> ring;
        if (c.cut) {
            // A level exactly on the boundary between the parts counts as lower and takes the
            // lower slope's angle. Without a panel height there is no upper part.
            const bool upper = data.panelHeight != 0 && level > c.capTop - data.panelHeight;
            const double theta = upper ? SlopeAngle(data.panelHeight, data.panelWidth)
                                       : SlopeAngle(data.slopeHeight, data.slopeWidth);
            // A cut cap no longer follows the standard outlines, so its ring comes from the
            // solid's real section at this level.
            InsetSection(c.capSolid, level, c.edgeCover, theta, ring);
        } else {
            ring = SlopeHoopRing(frame, level, c.outerOutline, c.middleOutline, c.columnOutline);
        }
        if (ring.empty()) continue;
        const int f = BlockedVertex(ring, c);
        // The hoop should open where it is blocked, so that vertex is brought to the front.
        // Results 0 and -1 need no turn.
        if (f > 0) std::rotate(ring.begin(), ring.begin() + f, ring.end());
        // Closes the ring and must follow the rotation, or the doubled point would end up in the
        // middle. A ring A B C D blocked at index 2 becomes C D A B C.
        ring.push_back(ring.front());

        CapHoopObstacles obstacles;
        obstacles.column = &c.columnOutline;
        // Outlines and levels are paired by index, so the loop stops at the shorter list. A beam
        // counts when the hoop's level lies within its depth, both ends included: one with levels
        // {2900, 2500} blocks a hoop at 2500 but not one at 2450.
        for (std::size_t i = 0; i < c.beamOutlines.size() && i < c.beamLevels.size(); ++i)
            if (c.beamLevels[i].second <= level && level <= c.beamLevels[i].first)
                obstacles.beams.push_back(&c.beamOutlines[i]);
        obstacles.la = la;
        auto hoop = std::make_unique<CZM_QJGuJin>(ColumnId());
        hoop->name = L"环";
        hoop->gradeDiameter = spec.gradeDiameter;
        hoop->elevation = level;
        // A ring that cannot be fitted drops this level's hoop; the other levels are still made.
        if (!FitHoopRing(ring, obstacles, hoop->startHook, hoop->endHook)) continue;
        hoop->outline = std::move(ring);
        bars.push_back(std::move(hoop));
    }
    HandOver(bars, transaction, FloorId(), rebarIds);
}

void CZhuMao_ZuJian::GenerateRadialBars(sys::Transaction* transaction, const CapRebarContext& c) {
    CapSlope slope;
    slope.slopeHeight = data.slopeHeight;
    slope.slopeWidth = data.slopeWidth;
    // A panel height other than 0 marks a slope that starts below another part. The callers set it
    // to 0 to have the slope start at the slab, so it also decides the top outline and the bar
    // name below.
    slope.underPanel = data.panelHeight != 0;
    slope.topLevel = c.capTop - data.panelHeight;
    slope.bottomLevel = slope.topLevel - data.slopeHeight;
    slope.edgeCover = c.edgeCover;
    const double theta = CapSlopeAngle(slope);
    // Both the cosine and the slope height are divisors further down, so an upright or flat slope
    // leaves without bars.
    if (!std::isfinite(theta) || std::abs(std::cos(theta)) < 1e-9 || data.slopeHeight == 0) return;
    const std::vector<sys::PolyVertex>& top = slope.underPanel ? c.middleOutline : c.outerOutline;
    if (top.size() < 3) return;

    std::vector<sys::Point3d> lower;
    // The lower ends must match the top vertices by index. In a cut cap each is found by following
    // the solid from its top vertex; in an uncut one the standard outlines have one vertex per
    // column vertex, so the column outline already matches.
    if (c.cut) {
        for (const sys::PolyVertex& v : top)
            lower.push_back(FindLowerEdgeEnd(c.capSolid, c.capTop, c.slabThickness,
                                             sys::Point3d(v.point.x, v.point.y, slope.topLevel)));
    } else {
        lower = UncutLowerEnds(c.columnOutline, slope.bottomLevel);
    }
    const RebarCountOrSpacingSpec& spec = data.radialBars;
    const std::vector<CapRadialLine> lines =
        LayOutRadialLines(top, lower, slope, spec.value, GetCountRoundingThreshold());
    if (lines.empty()) return;

    // The bar layer at the bottom: each lower end moved in as the bar lines are.
    const double k = (c.edgeCover / std::cos(theta)) / data.slopeHeight;
    std::vector<sys::Point2d> bottomLayer;
    for (std::size_t i = 0; i < top.size() && i < lower.size(); ++i) {
        const sys::Point2d t(lower[i].x, lower[i].y);
        bottomLayer.push_back(t.Add(t.Subtract(top[i].point).Multiply(k)));
    }

    const double la = c.La(spec.gradeDiameter.grade, spec.gradeDiameter.DiameterInt());
    // The height a bar can climb from the slope's top until it reaches the cover under the slab's
    // top. With slab 200 and top cover 20 that is 180, or 480 when a panel of 300 lies between.
    const std::int32_t rise = slope.topLevel == c.capTop ? c.slabThickness - c.topCover
                                                         : data.panelHeight + c.slabThickness - c.topCover;
    const wchar_t* name = data.kind != VariableSlope ? L"放射筋" : (slope.underPanel ? L"下放射筋" : L"上放射筋");
    std::vector<std::unique_ptr<CZM_XieJin>> bars;
    for (const CapRadialLine& line : lines) {
        const sys::Point3d d = line.top.Subtract(line.bottom).Normalized();
        // The bar must climb towards its top end, because the climb is divided by d.z below.
        if (d.z <= 0) continue;
        auto bar = std::make_unique<CZM_XieJin>(ColumnId());
        bar->name = name;
        bar->gradeDiameter = spec.gradeDiameter;
        sys::Point3d a = line.top;
        // The length along the bar that uses up the climb. With rise 180 and d.z 0.6 it is 300: an
        // anchorage of 280 fits and runs straight, while one of 400 is stopped at 300 and takes
        // the cap's radial anchorage.
        const double g = rise / d.z;
        if (la <= g) {
            bar->topHook = L"Lae";
            a = a.Add(d.Multiply(la));
        } else {
            bar->topHook = data.radialAnchorage;
            a = a.Add(d.Multiply(g));
        }
        // First the full anchorage length down into the column, shortened below if it would leave
        // the bar layer on the far side.
        sys::Point3d h = line.bottom.Subtract(d.Multiply(la));
        const sys::Point2d cPlan(line.bottom.x, line.bottom.y);
        const double planStep = std::hypot(d.x, d.y);
        // An upright bar does not move in plan, so it can cross nothing, and the division by
        // planStep is avoided.
        const std::optional<sys::Point2d> far =
            planStep > 1e-9 ? NearestCrossing(cPlan, sys::Point2d(h.x, h.y), bottomLayer) : std::nullopt;
        if (far) {
            bar->bottomHook = data.radialAnchorage;
            // The crossing is known in plan only, so its distance is turned back into length along
            // the bar: 240 in plan with a plan step of 0.8 gives 300.
            h = line.bottom.Subtract(d.Multiply(cPlan.Subtract(*far).Length() / planStep));
        } else {
            bar->bottomHook = L"Lae";
        }
        // The order is top end first, then bottom end, as with the hooks set above.
        bar->bars.push_back({a, h});
        bars.push_back(std::move(bar));
    }
    HandOver(bars, transaction, FloorId(), rebarIds);
}

} // namespace pellimor
