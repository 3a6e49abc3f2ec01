/*
 * Lays one line of bars as a single undo step. LayBars does the shared work, recording the
 * existing dots, clearing the segment, filling the ends and then the inside, and takes the inner
 * positions from a callable; the two public functions differ only in that callable, by count or by
 * spacing.
 */
#include "plugins/pellimor/detail_editor/bar_laying.h"

#include <memory>
#include <vector>

#include "plugins/pellimor/detail_editor/bar_positions.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"

namespace pellimor {
namespace {

// The snap tolerance of laid bars.
constexpr float kSnap = 12.0f;

// A new dot of the bar type's grade and whole-millimetre diameter at p, snapped to the bar
// line; answers the snapped point.
sys::Point2d AddSnappedDot(DaYang_Quick& canvas, sys::GradeDiameter barType, sys::Point2d p) {
    sys::GradeDiameter whole = barType;
    whole.diameter = static_cast<std::uint8_t>(whole.DiameterInt());
    auto dot = std::make_unique<DianJin_TuY>(
        DianJin_Base(static_cast<float>(p.x), static_cast<float>(p.y), true, whole));
    dot->ownerDrawing = &canvas;
    DianJin_TuY* added = dot.get();
    canvas.AddShape(dot.release()); // the canvas owns it from here on
    canvas.SnapToBarLine(p, kSnap);
    added->SetPosition(p);
    return p;
}

// inner is called after new end dots have been snapped, so the inner bars divide the line between
// the snapped ends, not between the picked points. An end whose flag came back true gets no new
// dot and keeps its picked point for this division.
template <typename Inner>
void LayBars(DaYang_Quick& canvas, sys::GradeDiameter barType, sys::Point2d a, sys::Point2d b, Inner inner) {
    canvas.BeginRecord();
    std::vector<DianJin_TuY*> dots;
    canvas.CollectBarDots(dots);
    for (DianJin_TuY* dot : dots)
        canvas.RecordModify(dot);
    bool ends[2] = {false, false};
    canvas.RemoveBarDotsOnSegment(a, b, true, ends);
    if (!ends[0])
        a = AddSnappedDot(canvas, barType, a);
    if (!ends[1])
        b = AddSnappedDot(canvas, barType, b);
    for (const sys::Point2d& q : inner(a, b))
        AddSnappedDot(canvas, barType, q);
    // Levels are assigned once, when the last dot is in place, and still inside the record.
    canvas.AssignStubLevels();
    canvas.EndRecord();
}

} // namespace

void LayBarsByCount(DaYang_Quick& canvas, sys::GradeDiameter barType, sys::Point2d a, sys::Point2d b, int n) {
    LayBars(canvas, barType, a, b,
            [n](const sys::Point2d& p, const sys::Point2d& q) { return InnerBarsByCount(p, q, n); });
}

void LayBarsBySpacing(DaYang_Quick& canvas, sys::GradeDiameter barType, sys::Point2d a, sys::Point2d b, int s) {
    LayBars(canvas, barType, a, b,
            [s](const sys::Point2d& p, const sys::Point2d& q) { return SpacingPositions(p, q, s); });
}

} // namespace pellimor
