/*
 * Converts pixel sizes to world units once, at construction, so a dimension keeps its world size
 * when the canvas is zoomed later.
 */
#include "plugins/testform/tests/sketch_plugin/dimension_item.h"

namespace sketchplugin {

namespace {

constexpr double kLineOffset = 40.0; // pixels from the measured points to the dimension line
constexpr double kTextHeight = 14.0;
constexpr double kMarks = 6.0; // extension-line gap, overshoot and tick size
constexpr int kColour = 0xFFFF00;

} // namespace

DimensionItem::DimensionItem(const sys::Point2d& from, const sys::Point2d& to, double pixelSize)
    : p1(from), p2(to), through(to + sys::Point2d(0, kLineOffset * pixelSize)) {
    // At 0.5 world units per pixel the text is 14 * 0.5 = 7 units high, and `through` lies 40 *
    // 0.5 = 20 units from `to`.
    style.textHeight = kTextHeight * pixelSize;
    style.textGap = 3.0 * pixelSize;
    style.pointGap = style.overshoot = style.tickSize = kMarks * pixelSize;
    style.color = kColour;
}

sys::QuickDraw::IShape* DimensionItem::Clone(IShape* target) {
    // A given target must already be a DimensionItem, because the cast below does not check it.
    if (target == nullptr) return new DimensionItem(*this);
    *static_cast<DimensionItem*>(target) = *this;
    return target;
}

void DimensionItem::Draw(sys::QuickDraw::IRender* renderer, bool) {
    style.DrawAligned(renderer, p1, p2, through);
}

} // namespace sketchplugin
