/*
 * Runs the end-shape pop-up: SetShape loads one bar end into the list that the canvas draws, and
 * OnClosed sends an edited shape back to the owner as notation text. The side given to SetShape is
 * kept until closing, because it decides which of the owner's pickers gets the result.
 */
#include "plugins/korvath/freebar/edit_alone_hook_form.h"

#include <string>

#include "plugins/korvath/freebar/alone_form.h"

namespace korvath {

EditAloneHookForm::EditAloneHookForm() {
    AddChild(&canvas);
    SetStartPosition(0);
    SetBorderStyle(0);
}

EditAloneHookForm::~EditAloneHookForm() {
    // Destroyed here, while the canvas, list and motion members still exist for messages sent
    // during the teardown.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

namespace {

std::wstring Caption(int side) { return std::wstring(L"造型编辑") + L"-" + (side == 1 ? L"左端部" : L"右端部"); }

} // namespace

void EditAloneHookForm::SetShape(const EndShape& shape, int side) {
    side_ = side;
    list.SetShape(shape, side == 1);
    // The window outlives one showing: its caption follows the side it shows.
    if (Hwnd() != nullptr) SetText(Caption(side_).c_str());
    canvas.ZoomExtents();
}

void EditAloneHookForm::OnLoad() {
    SetText(Caption(side_).c_str());
    canvas.SetDocument(&list, &motion_, 0xFFFFFF, ui::ShapeControl::kYUp);
    canvas.ZoomExtents();
    ui::DropDownHolder::OnLoad();
}

void EditAloneHookForm::OnSize(int width, int height) {
    canvas.SetBounds(1, 1, width - 4, height - 4);
    canvas.ZoomExtents();
}

void EditAloneHookForm::OnClosed() {
    // Closing without an edit sends nothing, so the picker's text is not rewritten.
    if (list.modified && owner_ != nullptr) {
        EndShape edited;
        GetShape(&edited);
        owner_->SetEndShapeText(edited.Format(), side_);
    }
    ui::DropDownHolder::OnClosed();
}

} // namespace korvath
