// The layout of a slab rebar group: the layout line across its bars, the bar count, whether
// the region is a trapezoid, and where the representative bars lie.
#include <cmath>

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/rules/slab_formulas.h"
#include "plugins/gravik/settings/slab_floor_settings.h"

namespace gravik {

namespace {

// The start distance is one byte; an expression that gives more is held to it.
std::uint8_t StartDistanceByte(std::int32_t value) {
    if (value < 0) return 0;
    return static_cast<std::uint8_t>(value > 255 ? 255 : value);
}

} // namespace

// With flag 0 the start distance is evaluated anew from the spacing; any other value keeps the
// present one, as joins and merges do.
void ZSteel::Relayout(std::uint8_t flag) {
    spacing = spec.Spacing();
    if (flag == 0) startDistance = StartDistanceByte(EvalStartDistance(spacing));
    barStart = firstStart;
    barEnd = firstEnd;
    if (kind == kStrengtheningBars || kind == kHiddenBeam) {
        skewed = false;
        // For these two kinds the layout line is the last edge itself, so layoutDirection runs
        // along it instead of across the bars, and the bar count stays as it was.
        layoutFrom = lastStart;
        layoutTo = lastEnd;
    } else {
        ComputeLayoutFrame();
        // When 50 mm or less remains between the two start distances, a single bar lies in the
        // middle: a width of 150 with a start distance of 50 gives one bar, 151 goes on to the
        // count. One bar needs no second list.
        if (layoutWidth - 2 * startDistance <= 50) {
            barCount = 1;
            barStart = sys::Point2d::MidPoint(firstStart, lastStart);
            barEnd = sys::Point2d::MidPoint(firstEnd, lastEnd);
            segments2.clear();
        } else {
            barCount = static_cast<std::uint16_t>(BarCountInLength(layoutWidth, spacing, startDistance));
            // The alternate bar is put on the other side of the region from the main one: a ratio
            // of 0.3 gives 0.7, a ratio of 0.7 gives 0.3.
            const double c = barRatio > 0.6f ? 0.3 : 0.7;
            const double across = (lastStart - firstStart).Length(), acrossEnd = (lastEnd - firstEnd).Length();
            // Each end is taken at the same fraction of its own edge, so that in a trapezoid the
            // bar still reaches both slanting sides.
            barStart = firstStart + startEdgeDirection * (across * barRatio);
            barEnd = firstEnd + endEdgeDirection * (acrossEnd * barRatio);
            altBarStart = firstStart + startEdgeDirection * (across * c);
            altBarEnd = firstEnd + endEdgeDirection * (acrossEnd * c);
        }
    }
    layoutDirection = (layoutTo - layoutFrom).Normalized();
    // A thickness of zero or less means none is set yet. Only in this case are end texts reset,
    // and the length of leftEnd decides for both.
    if (leftThickness <= 0) {
        leftThickness = CurrentFloorSlabThickness();
        rightThickness = leftThickness;
        if (leftEnd.size() > 10) {
            leftEnd = L"0";
            rightEnd = L"0";
        }
    }
}

void ZSteel::ComputeLayoutFrame() {
    layoutFrom = sys::Point2d::MidPoint(firstStart, firstEnd);
    layoutTo = sys::Point2d::MidPoint(lastStart, lastEnd);
    const double a = std::fabs(direction.Dot(firstStart - firstEnd));
    const double b = std::fabs(direction.Dot(lastStart - lastEnd));
    // The edges are compared by their extent along the bar; more than 5 mm of difference makes the
    // region a trapezoid.
    skewed = std::fabs(a - b) > 5;
    if (skewed) {
        startEdgeDirection = (lastStart - firstStart).Normalized();
        endEdgeDirection = (lastEnd - firstEnd).Normalized();
        // The midpoint of the shorter edge stays, and the other end of the layout line is found
        // from it on the longer edge. Joining both midpoints would give a slanting line and too
        // large a width.
        if ((lastEnd - lastStart).Length() > (firstEnd - firstStart).Length()) {
            layoutTo = layoutFrom;
            ProjectOntoLine(layoutTo, lastStart, lastEnd, 0);
        } else {
            layoutFrom = layoutTo;
            ProjectOntoLine(layoutFrom, firstStart, firstEnd, 0);
        }
    } else {
        startEdgeDirection = (lastStart - firstStart).Normalized();
        endEdgeDirection = startEdgeDirection;
    }
    layoutWidth = WholeMm((layoutTo - layoutFrom).Length());
}

std::vector<double> ZSteel::BarPositions() const {
    std::vector<double> positions;
    double at = startDistance;
    for (int i = 0; i < barCount; ++i) {
        if (i > 0) at += spacing;
        // Only the last bar is pulled back to the far start distance. With start distance 50,
        // spacing 200, width 1000 and six bars the positions are 50, 250, 450, 650, 850 and 950,
        // not 1050.
        if (i == barCount - 1 && at > layoutWidth - startDistance) at = layoutWidth - startDistance;
        positions.push_back(at);
    }
    return positions;
}

} // namespace gravik
