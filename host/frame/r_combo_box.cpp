#include "host/frame/r_combo_box.h"

#include <string>

namespace {

constexpr std::size_t kMaxItemLength = 49;

} // namespace

RComboBox::RComboBox(sys::Application* application, const wchar_t* caption, const wchar_t* items, int width,
                     std::int32_t* selectionIndex)
    : CMFCRibbonComboBox(TakeRegisteredElementId(), FALSE, width, caption), app(application),
      selection(selectionIndex) {
    std::wstring piece;
    for (const wchar_t* c = items; c != nullptr; ++c) {
        if (*c == L'\r' || *c == L'\n' || *c == L'\0') {
            if (!piece.empty()) AddItem(piece.substr(0, kMaxItemLength).c_str());
            piece.clear();
            if (*c == L'\0') break;
        } else {
            piece.push_back(*c);
        }
    }
    if (selection != nullptr) SelectItem(*selection);
}

std::unique_ptr<CMFCRibbonBaseElement> RComboBox::Clone() const {
    auto copy = std::make_unique<RComboBox>(app, GetText().c_str(), nullptr, GetWidth(), nullptr);
    for (INT_PTR i = 0; i < GetCount(); ++i)
        copy->AddItem(GetItem(static_cast<int>(i)));
    copy->selection = selection;
    if (selection != nullptr) copy->SelectItem(*selection);
    return copy;
}

void RComboBox::OnSelectItem(int nItem) {
    if (selection != nullptr) *selection = nItem;
    CMFCRibbonComboBox::OnSelectItem(nItem);
}
