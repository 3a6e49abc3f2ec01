// ui::AddRoundedRectangle: the figure of the grid's drop-down button and of rounded frames.
#include "tolvek/ui/draw/rounded_rectangle.h"

namespace ui {

// Each straight side stops a full diameter short of a rounded corner, while the arc begins one
// radius from it; the path bridges the rest. With width 20 and radius 3 the top line runs from 6
// to 14 and the arc starts at 17.
void AddRoundedRectangle(float x, float y, float width, float height, float radius, int corners,
                         Gdiplus::GraphicsPath* path) {
    if (path == nullptr) return;
    const float d = 2 * radius;
    const float d1 = (corners & 1) != 0 ? d : 0; // top-left
    const float d2 = (corners & 2) != 0 ? d : 0; // top-right
    const float d3 = (corners & 4) != 0 ? d : 0; // bottom-right
    const float d4 = (corners & 8) != 0 ? d : 0; // bottom-left
    const float right = x + width;
    const float bottom = y + height;

    path->AddLine(x + d1, y, right - d2, y);
    // A square corner needs no arc: with d2 at 0 both lines meet in the corner point.
    if (d2 > 0) path->AddArc(right - d2, y, d2, d2, -90.0f, 90.0f);
    path->AddLine(right, y + d2, right, bottom - d3);
    if (d3 > 0) path->AddArc(right - d3, bottom - d3, d3, d3, 0.0f, 90.0f);
    path->AddLine(right - d3, bottom, x + d4, bottom);
    if (d4 > 0) path->AddArc(x, bottom - d4, d4, d4, 90.0f, 90.0f);
    path->AddLine(x, bottom - d4, x, y + d1);
    if (d1 > 0) path->AddArc(x, y, d1, d1, 180.0f, 90.0f);
    path->CloseFigure();
}

} // namespace ui
