/*
 * Starts a text edit at the pointer for button 1, provided a control owns the motion.
 */
#include "plugins/korvath/forms/pile_form/pile_default_motion.h"

#include "tolvek/ui/shape/shape_control.h"

namespace korvath {

bool PileDefaultMotion::OnMouseDown(int button, ui::PointF point) {
    ui::ShapeControl* control = OwningControl();
    if (control == nullptr || button != 1) return false;
    return control->StartValueEdit(point);
}

} // namespace korvath
