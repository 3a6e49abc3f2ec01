#include "plugins/mirvale/editor/detail_dimension.h"

#include <cmath>

#include "tolvek/sys/quickcanvas/quick_dimension.h"

namespace mirvale {

namespace {
// Signed: negative lies to the right of the run from a to b.
constexpr double kOffset = -200.0;
} // namespace

void DrawDetailDimension(sys::QuickDraw::IRender* render, std::uint32_t key, const sys::Point2d& from,
                         const sys::Point2d& to, const std::wstring& format, int textColour, int textHeight) {
    if (render == nullptr) return;
    // Taken towards +x (or up): a flight drawn the other way, or mirrored, keeps its chain on
    // the same side, so that the mirrored drawing is the drawing mirrored.
    const bool backwards = to.x < from.x || (to.x == from.x && to.y < from.y);
    const sys::Point2d a = backwards ? to : from;
    const sys::Point2d b = backwards ? from : to;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0)) return;
    render->SetColor(kDimensionColour);
    sys::QuickDimension style;
    style.textHeight = textHeight;
    style.textFormat = format;
    style.color = textColour;
    // The library draws a dimension through a point: the offset from the middle, along the
    // run's left normal.
    const sys::Point2d through{(a.x + b.x) / 2.0 - dy / length * kOffset, (a.y + b.y) / 2.0 + dx / length * kOffset};
    render->SetTextKey(static_cast<std::uint64_t>(key));
    style.DrawAligned(render, a, b, through);
    render->SetTextKey(0);
}

} // namespace mirvale
