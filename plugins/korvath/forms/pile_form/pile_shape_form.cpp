/*
 * Carries a record into the section picture and, after an edit, back to the form. The setters give
 * the list a new shape, the canvas shows it through the list, and closing reads the edited record
 * from the shape of the shown kind. The list's changed flag decides whether anything is handed
 * back, so closing an untouched picture leaves the owner alone.
 */
#include "plugins/korvath/forms/pile_form/pile_shape_form.h"

#include "plugins/korvath/forms/pile_form/pile_form.h"

namespace korvath {

PileShapeForm::PileShapeForm() {
    AddChild(&canvas);
    SetStartPosition(0);
}

PileShapeForm::~PileShapeForm() {
    // The window goes first, while the canvas, list and motion members it uses still exist.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void PileShapeForm::SetCapSettings(const PileCapParams& record, bool barsHidden) {
    // The list must hold the new shape before the canvas is fitted, or the fit would measure the
    // previous one.
    list.SetCapSettings(record);
    list.barsHidden = barsHidden;
    canvas.ZoomExtents();
}

void PileShapeForm::SetCageSettings(const PileCageSettings& record, bool barsHidden) {
    list.SetCageSettings(record);
    list.barsHidden = barsHidden;
    canvas.ZoomExtents();
}

void PileShapeForm::ShowPictureAt(HWND ownerWindow, int x, int y, int width, int height) {
    ShowPopup(ownerWindow, x, y, width, height);
    // Without a window there is nothing to fit.
    if (Hwnd() == nullptr) return;
    // Fitted again at the size the pop-up shows with.
    canvas.ZoomExtents();
}

void PileShapeForm::OnLoad() {
    canvas.SetDocument(&list, &motion_, 0xFFFFFF, ui::ShapeControl::kYUp);
    canvas.ZoomExtents();
    ui::DropDownHolder::OnLoad();
}

void PileShapeForm::OnSize(int width, int height) {
    canvas.SetBounds(1, 1, width - 4, height - 4);
    canvas.ZoomExtents();
}

void PileShapeForm::OnClosed() {
    if (list.changed && owner != nullptr) {
        switch (list.Shown()->Kind()) {
        case PileShapeUntilIO::kCapKind: {
            PileCapParams edited;
            list.CapShape().GetParams(&edited);
            owner->SetPileCapParams(edited);
            break;
        }
        case PileShapeUntilIO::kCageKind: {
            PileCageSettings edited;
            list.CageShape().GetParams(&edited);
            owner->SetCageParams(edited);
            break;
        }
        case PileShapeUntilIO::kBeamKind: {
            PileBeamSettings edited;
            list.BeamShape().GetParams(&edited);
            owner->SetBeamParams(edited);
            break;
        }
        default:
            break;
        }
    }
    ui::DropDownHolder::OnClosed();
}

} // namespace korvath
