/*
 * Turns pairs of piece ends into bars, one bar with one row for each pair. Both kinds share the
 * same elevation and rise and pull their ends in by the edge cover along d, which must have unit
 * length for the cover to hold. Only the U-bars then go through FitSpJinToColumn, which may
 * shorten, bend or refuse them.
 */
#include "plugins/pellimor/caps/cap_grid_bars.h"

#include "plugins/pellimor/caps/cap_anchor_in_plan.h"

namespace pellimor {

namespace {

// One bottom cover above the panel's underside: cap top 0, panel 300 and cover 50 give -250.
std::int32_t Elevation(const CapGridFrame& f) {
    return f.capTop + f.bottomCover - f.panelHeight;
}

// Added to Elevation this gives capTop + slabThickness - topCover. With slab 100, panel 300 and
// covers of 50 the rise is 300, so a bar starting at -250 ends at 50.
std::int32_t Rise(const CapGridFrame& f) {
    return f.slabThickness + f.panelHeight - f.bottomCover - f.topCover;
}

} // namespace

// Only the first row is looked at, and at most one end changes, the one that atStart names. A bar
// that needs no anchorage is kept as it is and answers true.
bool FitSpJinToColumn(CZM_SpJin& bar, const CapGridFrame& frame) {
    if (bar.rows.empty()) return false;
    CZM_BarRow& row = bar.rows.front();
    const CapPlanAnchorage a = AnchorInPlan(row.start, row.end, frame.columnOutline, frame.la);
    if (a.result == CapPlanAnchorage::kRejected) return false;
    if (a.result == CapPlanAnchorage::kUnchanged) return true;
    // The leg is cut to whole millimetres; 0 stands for an end that runs on straight.
    const auto leg = static_cast<std::int32_t>(a.straight ? 0 : a.leg);
    if (a.atStart) {
        row.start = a.end;
        bar.startLeg = leg;
        bar.startReturn = 0;
    } else {
        row.end = a.end;
        bar.endLeg = leg;
        bar.endReturn = 0;
    }
    return true;
}

std::vector<std::unique_ptr<CZM_SpJin>> CreateSpJinBars(const sys::RebarSpacingSpec& spec,
                                                        const sys::Point2d& d,
                                                        const std::vector<sys::Point3d>& ends,
                                                        const std::wstring& name,
                                                        const CapGridFrame& frame) {
    std::vector<std::unique_ptr<CZM_SpJin>> bars;
    // A 12 mm bar gets a return of 180.
    const std::int32_t hook = 15 * spec.Spec().DiameterInt();
    // The ends are taken two at a time, and a last end without a partner is ignored.
    for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {
        const sys::Point3d& s = ends[k];
        const sys::Point3d& t = ends[k + 1];
        auto bar = std::make_unique<CZM_SpJin>(frame.owner);
        bar->elevation = Elevation(frame);
        bar->startLeg = bar->endLeg = Rise(frame);
        // The z value is a flag and not a height: CutRowsByOutline writes 1 for a free edge and 0
        // for an attached one, so 0.01 just tells the two apart.
        bar->startReturn = s.z > 0.01 ? hook : 0;
        bar->endReturn = t.z > 0.01 ? hook : 0;
        bar->barSpec = spec;
        bar->name = name;
        bar->rows.push_back({sys::Point2d(s.x, s.y).Add(d.Multiply(frame.edgeCover)),
                             sys::Point2d(t.x, t.y).Subtract(d.Multiply(frame.edgeCover)), 0});
        // Fitting comes last because it overwrites the leg and return set above. A refused bar is
        // freed with its unique_ptr.
        if (FitSpJinToColumn(*bar, frame)) bars.push_back(std::move(bar));
    }
    return bars;
}

std::vector<std::unique_ptr<CZM_LongGuJin>> CreateLongGuJinBars(const sys::RebarSpacingSpec& spec,
                                                                const sys::Point2d& d,
                                                                const std::vector<sys::Point3d>& ends,
                                                                const std::wstring& name,
                                                                const CapGridFrame& frame) {
    std::vector<std::unique_ptr<CZM_LongGuJin>> bars;
    for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {
        auto bar = std::make_unique<CZM_LongGuJin>(frame.owner);
        bar->elevation = Elevation(frame);
        // A stirrup has a single height where the U-bar has two legs, so both sides rise equally.
        bar->height = Rise(frame);
        bar->barSpec = spec;
        bar->name = name;
        bar->rows.push_back({sys::Point2d(ends[k].x, ends[k].y).Add(d.Multiply(frame.edgeCover)),
                             sys::Point2d(ends[k + 1].x, ends[k + 1].y).Subtract(d.Multiply(frame.edgeCover)), 0});
        bars.push_back(std::move(bar));
    }
    return bars;
}

} // namespace pellimor
