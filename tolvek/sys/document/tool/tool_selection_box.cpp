/*
 * Keeps the box's start as a model point and projects it back to pixels when the rectangle is
 * asked for, so the start stays on the model if the view moves meanwhile.
 */
#include "tolvek/sys/document/tool/tool_selection_box.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/pick/pick_pixel.h"

namespace sys {

bool ToolSelectionBox::IsOpen(const DocumentA& document) const {
    return document.RubberCursor() == &cursor_;
}

void ToolSelectionBox::Start(DocumentA& document, int x, int y) {
    Point3d start;
    document.ScreenToWorld(static_cast<float>(x), static_cast<float>(y), 0.0f, &start);
    cursor_.SetStartPoint(start);
    document.SetRubberCursor(&cursor_);
    tick_ = GetTickCount();
}

bool ToolSelectionBox::Rectangle(DocumentA& document, int x, int y, RECT* rect, int* mode) const {
    // Preset to the current pixel: WorldToScreen leaves it untouched when there is no projection,
    // and the box then counts as too small.
    Point3d start(x, y, 0.0);
    document.WorldToScreen(cursor_.StartPoint(), &start, 1);
    // Pixels far outside every window are held at a bound rather than converted blindly.
    const auto sx = static_cast<int>(TruncatePixel(start.x));
    const auto sy = static_cast<int>(TruncatePixel(start.y));
    // From (100, 100) to (105, 130) passes on height alone: 30 is over 10, giving {100, 100, 105,
    // 130} and mode 2.
    if (std::abs(static_cast<long long>(x) - sx) <= kBoxMinPixels &&
        std::abs(static_cast<long long>(y) - sy) <= kBoxMinPixels)
        return false;
    if (rect) *rect = RECT{std::min(sx, x), std::min(sy, y), std::max(sx, x), std::max(sy, y)};
    if (mode) *mode = x < sx ? 1 : 2;
    return true;
}

void ToolSelectionBox::Close(DocumentA& document) {
    if (IsOpen(document)) document.SetRubberCursor(nullptr);
}

} // namespace sys
