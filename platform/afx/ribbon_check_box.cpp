// CMFCRibbonCheckBox: the box and its text, drawn flat; the accessibility data of a check
// button.
#include "platform/afx/ribbon_check_box.h"

#include <algorithm>

#include "platform/afx/ribbon_flat_look.h"
#include "platform/afx/wnd.h"
#include "platform/windows.h"

namespace {
// Measures and draws a tick box with optional text and describes it to accessibility clients.
// Measuring and drawing share the same paddings, so a change to one must be matched in the other
// or the text gets cut. The tick is read through IsChecked each time, for drawing and for the
// accessibility data alike, so a derived class that overrides it changes both.
constexpr int kPadX = 3;    // room left of the box and right of the text
constexpr int kPadY = 3;    // room above and below
constexpr int kTextGap = 4; // between the box and the text
} // namespace

IMPLEMENT_DYNCREATE(CMFCRibbonCheckBox, CMFCRibbonBaseElement)

CMFCRibbonCheckBox::CMFCRibbonCheckBox(UINT nID, LPCWSTR lpszText) {
    m_nID = nID;
    m_strText = lpszText ? lpszText : L"";
}

// Text 50 wide and 16 high gives 3 + 13 + 4 + 50 + 3 = 73 by 16 + 6 = 22. Without text the gap is
// dropped and the width is 19; without a device context the height falls back to the box, 13 + 6 =
// 19.
SIZE CMFCRibbonCheckBox::GetRegularSize(CDC* pDC) {
    SIZE text{0, kBoxSize};
    if (pDC && pDC->GetSafeHdc()) {
        TEXTMETRICW tm{};
        if (::GetTextMetricsW(pDC->GetSafeHdc(), &tm)) text.cy = tm.tmHeight;
        SIZE extent{};
        if (!m_strText.empty() && ::GetTextExtentPoint32W(pDC->GetSafeHdc(), m_strText.c_str(),
                                                          static_cast<int>(m_strText.size()), &extent))
            text.cx = extent.cx;
    }
    const int width = kPadX + kBoxSize + (text.cx > 0 ? kTextGap + text.cx : 0) + kPadX;
    return SIZE{width, std::max<LONG>(text.cy, kBoxSize) + 2 * kPadY};
}

void CMFCRibbonCheckBox::OnDraw(CDC* pDC) {
    if (!pDC || !pDC->GetSafeHdc()) return;
    HDC hdc = pDC->GetSafeHdc();
    const bool disabled = IsDisabled();
    // The element's face shows the mouse over it; the box shows the tick.
    RibbonFlatLook::ElementFace(hdc, m_rect, !disabled && IsHighlighted(), !disabled && IsPressed(), FALSE);
    // Centres the box vertically: in an element from 0 to 22 the top is (22 - 13) / 2 = 4, and the
    // box spans 4 to 17.
    const int top = (m_rect.top + m_rect.bottom - kBoxSize) / 2;
    const RECT box{m_rect.left + kPadX, top, m_rect.left + kPadX + kBoxSize, top + kBoxSize};
    RibbonFlatLook::Fill(hdc, box, RGB(255, 255, 255));
    RibbonFlatLook::Frame(hdc, box, disabled ? RibbonFlatLook::kBorder : RibbonFlatLook::kCaptionText);
    const COLORREF ink = disabled ? RibbonFlatLook::kDisabledText : RibbonFlatLook::kText;
    if (IsChecked()) RibbonFlatLook::CheckMark(hdc, box, FALSE, ink);
    if (m_strText.empty()) return;
    RECT text = m_rect;
    text.left = box.right + kTextGap;
    text.right -= kPadX;
    // DT_NOPREFIX draws an ampersand as it stands, which agrees with the measured width, where it
    // counts as an ordinary character.
    RibbonFlatLook::Text(hdc, m_strText, text, ink, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

BOOL CMFCRibbonCheckBox::SetACCData(CWnd* pParent, CAccessibilityData& data) {
    // Clearing first keeps values from an earlier element out of a reused structure.
    data.Clear();
    data.m_strAccName = m_strText;
    data.m_strAccDescription = GetDescription();
    // Read once, so that the action and the checked state always agree.
    const BOOL checked = IsChecked();
    data.m_strAccDefAction = checked ? L"Uncheck" : L"Check";
    data.m_nAccRole = ROLE_SYSTEM_CHECKBUTTON;
    data.m_nAccState = STATE_SYSTEM_FOCUSABLE;
    if (checked) data.m_nAccState |= STATE_SYSTEM_CHECKED;
    if (IsDisabled()) data.m_nAccState |= STATE_SYSTEM_UNAVAILABLE;
    data.m_rectAccLocation = m_rect;
    HWND shownOn = pParent && pParent->GetSafeHwnd() ? pParent->GetSafeHwnd() : GetParentWnd();
    // Maps the rectangle as two points from the window to the screen. When neither a parent nor an
    // own window exists, the location stays in the element's own coordinates.
    if (shownOn) ::MapWindowPoints(shownOn, nullptr, reinterpret_cast<POINT*>(&data.m_rectAccLocation), 2);
    return TRUE;
}
