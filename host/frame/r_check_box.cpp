#include "host/frame/r_check_box.h"

#include "host/frame/view_bridge.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/view.h"
#include "platform/afx/win_app.h"
#include "platform/windows.h"

namespace {

constexpr int kRoleCheckButton = 44;

} // namespace

RCheckBox::RCheckBox(sys::Application* application, const wchar_t* caption, std::uint8_t* stateByte)
    : CMFCRibbonCheckBox(TakeRegisteredElementId(), caption), app(application), state(stateByte) {}

std::unique_ptr<CMFCRibbonBaseElement> RCheckBox::Clone() const {
    return std::make_unique<RCheckBox>(app, GetText().c_str(), state);
}

void RCheckBox::OnClick(CPoint) {
    if (state == nullptr) return;
    *state = *state == 0 ? 1 : 0;
    // The module reads the byte while it draws: the view draws the model anew, not the
    // picture it kept.
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    RedrawViewDrawing(frame != nullptr ? frame->GetActiveView() : nullptr);
    Redraw();
}

BOOL RCheckBox::IsChecked() const {
    return state != nullptr && *state != 0;
}

BOOL RCheckBox::SetACCData(CWnd* pParent, CAccessibilityData& data) {
    CMFCRibbonBaseElement::SetACCData(pParent, data);
    data.m_strAccDefAction = IsChecked() ? L"Uncheck" : L"Check";
    data.m_nAccRole = kRoleCheckButton;
    return TRUE;
}
