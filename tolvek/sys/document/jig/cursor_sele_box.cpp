/*
 * Draws the selection rectangle between a fixed model point and the cursor, projecting the point
 * anew on each draw so that it follows the view.
 */
#include "tolvek/sys/document/jig/cursor_sele_box.h"

#include <algorithm>

#include "tolvek/sys/gl/gl_context.h"

namespace sys {

bool CursorSeleBox::Clip(double sx, double sy, double cx, double cy, double width, double height, Rect* out) {
    // A view without size gives no rectangle, and neither does a drag without width or height.
    if (!(width > 0.0) || !(height > 0.0)) return false;
    Rect r;
    r.x0 = std::clamp(std::min(sx, cx), 0.0, width);
    r.x1 = std::clamp(std::max(sx, cx), 0.0, width);
    r.y0 = std::clamp(std::min(sy, cy), 0.0, height);
    r.y1 = std::clamp(std::max(sy, cy), 0.0, height);
    // Dragging leftwards, say from x 300 to x 100, makes a crossing box.
    r.crossing = sx > cx;
    // Written so that a NaN anywhere gives no rectangle.
    if (!(r.x0 < r.x1) || !(r.y0 < r.y1)) return false;
    if (out) *out = r;
    return true;
}

void CursorSeleBox::Draw(const JigCursor& cursor, WorldDraw* draw) {
    // The cast below relies on this check of the kind.
    if (!draw || draw->Kind() != 1) return;
    auto& gl = static_cast<GLContext&>(*draw);
    Point3d start;
    gl.Project(start_, &start, true);
    const double* viewport = gl.Viewport();
    const double width = viewport[2], height = viewport[3];
    Rect r;
    if (!Clip(start.x, start.y, cursor.x, cursor.y, width, height, &r)) return;
    // The overlay counts y from the bottom.
    gl.PushMatrix();
    gl.BeginOverlay();
    // With height 600, window y 100 to 250 becomes 350 to 500.
    gl.DrawSelectionRect(r.crossing, r.x0, height - r.y1, r.x1, height - r.y0);
    gl.EndOverlay();
    gl.PopMatrix();
}

} // namespace sys
