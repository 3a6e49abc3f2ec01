/*
 * Routes double clicks to the owning control, and ignores them while the motion belongs to none.
 */
#include "plugins/korvath/common/picture_motion.h"

namespace korvath {

void PictureMotion::OnDoubleClick(int button, ui::PointF point) {
    ui::ShapeControl* control = OwningControl();
    if (control == nullptr) return;
    if (button == 1) control->StartValueEdit(point);
    if (button == 16) control->ZoomExtents();
}

} // namespace korvath
