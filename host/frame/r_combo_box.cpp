#include "host/frame/r_combo_box.h"

RComboBox::RComboBox(sys::Application* application, const wchar_t* caption, const wchar_t*, int width,
                     std::int32_t* selectionIndex)
    : CMFCRibbonComboBox(TakeRegisteredElementId(), FALSE, width, caption), app(application),
      selection(selectionIndex) {}

std::unique_ptr<CMFCRibbonBaseElement> RComboBox::Clone() const {
    return std::make_unique<RComboBox>(app, GetText().c_str(), L"", GetWidth(), selection);
}

void RComboBox::OnSelectItem(int nItem) {
    if (selection != nullptr)
        *selection = nItem;
    CMFCRibbonComboBox::OnSelectItem(nItem);
}
