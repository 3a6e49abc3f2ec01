#include "plugins/korvath/freebar/hook_default_motion.h"

#include "tolvek/ui/shape/shape_control.h"

namespace korvath {

bool HookDefaultMotion::OnMouseDown(int button, ui::PointF point) {
    ui::ShapeControl* control = OwningControl();
    if (control == nullptr || button != 1) return false;
    if (control->HitGrip(point)) return true;
    const bool had = control->ClearSelection();
    // A point is widened by five pixels by the canvas.
    const float at[4] = {point.X, point.Y, point.X, point.Y};
    control->Select(at, true, false, true, nullptr);
    return had;
}

} // namespace korvath
