// ui::HyperForm::Element: the default operations of the element base.
#include "tolvek/ui/hyper/hyper_element.h"

namespace ui {

HyperForm::Element::~Element() = default;

HWND HyperForm::Element::OwnerWindow() const {
    if (owner_ == nullptr) return nullptr;
    HWND hwnd = owner_->Hwnd();
    return hwnd != nullptr && IsWindow(hwnd) ? hwnd : nullptr;
}

void HyperForm::Element::Invalidate() {
    HWND hwnd = OwnerWindow();
    if (hwnd == nullptr) return;
    RECT bounds{};
    GetBounds(&bounds);
    InvalidateRect(hwnd, &bounds, TRUE);
}

void HyperForm::Element::OnLoseFocus() {}

void HyperForm::Element::OnMouseDown(int, int, int) {}

void HyperForm::Element::OnMouseUp(int, int, int) {}

void HyperForm::Element::OnMouseMove(int, int, int) {}

HCURSOR HyperForm::Element::GetCursor(int) {
    return nullptr;
}

void HyperForm::Element::OnChar(int) {}

void HyperForm::Element::OnKeyDown(int) {}

void HyperForm::Element::OnMouseEnter() {}

void HyperForm::Element::OnMouseLeave() {}

} // namespace ui
