// CMFCRibbonDefaultPanelButton: the collapsed panel's button.
#include "platform/afx/ribbon_default_panel_button.h"

#include <algorithm>

#include "platform/afx/ribbon_flat_look.h"
#include "platform/afx/ribbon_panel.h"
#include "platform/windows.h"

// Shows a collapsed panel as one large button and leaves the pop-up to the parent panel. No open
// state is kept here: OnShowPopupMenu and IsDroppedDown both ask the panel, so the pressed face
// follows whether the pop-up is showing.
IMPLEMENT_DYNAMIC(CMFCRibbonDefaultPanelButton, CMFCRibbonButton)

CMFCRibbonDefaultPanelButton::CMFCRibbonDefaultPanelButton(CMFCRibbonPanel* pPanel) {
    m_pParentPanel = pPanel;
    m_bIsDefaultCommand = FALSE;
}

void CMFCRibbonDefaultPanelButton::OnShowPopupMenu() {
    if (m_pParentPanel && !m_pParentPanel->IsShownInPopup()) m_pParentPanel->ShowPopup();
}

BOOL CMFCRibbonDefaultPanelButton::IsDroppedDown() const {
    return m_pParentPanel && m_pParentPanel->IsShownInPopup();
}

SIZE CMFCRibbonDefaultPanelButton::GetRegularSize(CDC* pDC) {
    // Must come first, as the width below uses the text size it measures.
    OnCalcTextSize(pDC);
    return SIZE{std::max<LONG>(kLargeImage + 16, m_sizeTextRight.cx + 12), 3 * kRowHeight};
}

void CMFCRibbonDefaultPanelButton::OnDraw(CDC* pDC) {
    if (!pDC || !pDC->GetSafeHdc()) return;
    HDC hdc = pDC->GetSafeHdc();
    RibbonFlatLook::ElementFace(hdc, m_rect, m_bIsHighlighted, IsDroppedDown(), FALSE);
    // A plain square stands for the panel's picture.
    const int cx = (m_rect.left + m_rect.right) / 2;
    // With the button's top at 0, the picture covers 6 to 30, the text 35 to 53, and the arrow is
    // centred between 53 and two pixels above the bottom.
    RECT picture{cx - 12, m_rect.top + 6, cx + 12, m_rect.top + 30};
    RibbonFlatLook::Fill(hdc, picture, RibbonFlatLook::kHighlight);
    RibbonFlatLook::Frame(hdc, picture, RibbonFlatLook::kAccent);
    RECT text{m_rect.left + 2, m_rect.top + 35, m_rect.right - 2, m_rect.top + 53};
    RibbonFlatLook::Text(hdc, m_strText, text, RibbonFlatLook::kText, DT_SINGLELINE | DT_CENTER | DT_TOP);
    RECT arrow{m_rect.left, text.bottom, m_rect.right, m_rect.bottom - 2};
    RibbonFlatLook::DropArrow(hdc, arrow, RibbonFlatLook::kText);
}
