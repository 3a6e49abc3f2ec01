/*
 * Runs the life of the pop-up picture: a record is copied into the shape list, shown and edited on
 * the canvas, and handed to the owner when the pop-up closes. Showing loads no record, so
 * SetParams has to come first.
 */
#include "plugins/korvath/forms/foot_form/foot_shape_form.h"

#include "plugins/korvath/forms/foot_form/foot_form.h"

namespace korvath {

FootShapeForm::FootShapeForm() {
    AddChild(&canvas);
    SetStartPosition(0);
}

FootShapeForm::~FootShapeForm() {
    // Done here, while the list and motion_ that the canvas was given still exist.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void FootShapeForm::SetParams(const FootingParams& params, bool barsHidden) {
    list.barsHidden = barsHidden;
    // The list makes a new hook, so edits not yet handed back are dropped.
    list.SetParams(params);
    canvas.ZoomExtents();
}

void FootShapeForm::ShowPictureAt(HWND owner, int x, int y, int width, int height) {
    ShowPopup(owner, x, y, width, height);
    if (Hwnd() == nullptr) return;
    // Fitted again at the size the pop-up shows with.
    canvas.ZoomExtents();
}

void FootShapeForm::OnLoad() {
    SetText(L"-");
    canvas.SetDocument(&list, &motion_, 0xFFFFFF, ui::ShapeControl::kYUp);
    canvas.ZoomExtents();
    ui::DropDownHolder::OnLoad();
}

void FootShapeForm::OnSize(int width, int height) {
    canvas.SetBounds(1, 1, width - 4, height - 4);
    canvas.ZoomExtents();
}

void FootShapeForm::OnClosed() {
    // Nothing clears the note, so every later closing hands the copy back again.
    if (list.changed && owner != nullptr) {
        FootingParams edited;
        list.Hook().CopyParamsTo(&edited);
        owner->ApplySectionParams(edited);
    }
    ui::DropDownHolder::OnClosed();
}

} // namespace korvath
