#include "plugins/korvath/forms/pile_form/pile_default_motion.h"

#include "tolvek/ui/shape/shape_control.h"

namespace korvath {

bool PileDefaultMotion::OnMouseDown(int button, ui::PointF point) {
    ui::ShapeControl* control = OwningControl();
    if (control == nullptr || button != 1) return false;
    return control->StartValueEdit(point);
}

void PileDefaultMotion::OnDoubleClick(int button, ui::PointF point) {
    ui::ShapeControl* control = OwningControl();
    if (control == nullptr) return;
    if (button == 1) control->StartValueEdit(point);
    if (button == 16) control->ZoomExtents();
}

} // namespace korvath
