#include "tolvek/sys/document/grip/grip_draw_work.h"

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

namespace {

// A filled square of half side h about the origin.
void Square(WorldDraw& context, double h) {
    const Point2d corners[4] = {Point2d(-h, -h), Point2d(h, -h), Point2d(h, h), Point2d(-h, h)};
    context.FillPolygon2d(corners, 4, 0, 1.0);
}

} // namespace

void GripDrawWork::Draw() {
    if (!context_) return;
    if (highlight) {
        context_->SetColor(255, 0, 0);
        Square(*context_, 6.0);
        Square(*context_, 5.0);
    } else {
        context_->SetColor(91, 91, 91);
        Square(*context_, 6.0);
        context_->SetColor(0, 127, 255);
        Square(*context_, 5.0);
    }
}

} // namespace sys
