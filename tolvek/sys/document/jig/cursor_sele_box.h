// sys::CursorSeleBox: the selection rectangle that the default tool and the entity tools
// drag, a jig holding the model point where the drag began. The view draws it from there to
// the cursor: green with a dashed outline when dragged from right to left (crossing), blue
// with a solid outline otherwise.
#pragma once

#include "tolvek/sys/document/jig/draw_jig.h"

namespace sys {

class CursorSeleBox final : public DrawJig {
public:
    // The rectangle in window pixels (top-left origin) between the start's window position
    // (sx, sy) and the cursor's (cx, cy), clipped to a viewport of width x height.
    struct Rect {
        double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
        bool crossing = false; // dragged from right to left
    };

    void SetStartPoint(const Point3d& start) { start_ = start; }
    const Point3d& StartPoint() const { return start_; }

    // Draws through the view's GL context in window pixels, so it is only used with the
    // view's own sink; nothing into any other sink.
    void Draw(const JigCursor& cursor, WorldDraw* draw) override;

    // False when the clipped rectangle is empty.
    static bool Clip(double sx, double sy, double cx, double cy, double width, double height, Rect* out);

private:
    Point3d start_;
};

} // namespace sys
