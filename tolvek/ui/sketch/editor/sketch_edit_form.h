// ui::SketchEditForm: the resizable modal dialog "简图编辑" holding the sketch editor above an
// OK and a Cancel button; OK closes it with result 1, Cancel with 0.
#pragma once

#include "tolvek/ui/control/form.h"
#include "tolvek/ui/sketch/editor/sketch_edit_control.h"
#include "tolvek/ui/widgets/button.h"

namespace ui {

class SketchEditForm : public Form {
public:
    SketchEditForm();
    ~SketchEditForm() override;

    // The editor fills the client area above a 40-unit strip; the buttons sit 34 units above
    // the bottom edge, 170 and 90 units from the right edge (units scaled by UiScale).
    void OnSize(int width, int height) override;

    // Destroyed in reverse: the editor, the Cancel button, the OK button.
    Button ok;
    Button cancel;
    SketchEditControl editor;
};

} // namespace ui
