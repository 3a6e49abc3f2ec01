#include "host/frame/r_check_box.h"

RCheckBox::RCheckBox(sys::Application* application, const wchar_t* caption, std::uint8_t* stateByte)
    : CMFCRibbonCheckBox(TakeRegisteredElementId(), caption), app(application), state(stateByte) {}

std::unique_ptr<CMFCRibbonBaseElement> RCheckBox::Clone() const {
    return std::make_unique<RCheckBox>(app, GetText().c_str(), state);
}

void RCheckBox::OnClick(CPoint) {
    // Placeholder until the click is wired.
    if (state != nullptr)
        *state = *state == 0 ? 1 : 0;
}

BOOL RCheckBox::IsChecked() const { return state != nullptr && *state != 0; }

BOOL RCheckBox::SetACCData(CWnd* pParent, CAccessibilityData& data) {
    return CMFCRibbonCheckBox::SetACCData(pParent, data);
}
