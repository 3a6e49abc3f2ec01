// CMFCRibbonMainPanelButton: a small button with a frame.
#include "platform/afx/ribbon_main_panel_button.h"

#include "platform/afx/ribbon_flat_look.h"

// Draws the base button between a panel-coloured fill beneath it and a frame on top, so the base's
// background cannot cover the frame.
IMPLEMENT_DYNCREATE(CMFCRibbonMainPanelButton, CMFCRibbonButton)

void CMFCRibbonMainPanelButton::OnDraw(CDC* pDC) {
    if (!pDC || !pDC->GetSafeHdc()) return;
    RibbonFlatLook::Fill(pDC->GetSafeHdc(), m_rect, RibbonFlatLook::kCategoryFace);
    CMFCRibbonButton::OnDraw(pDC);
    RibbonFlatLook::Frame(pDC->GetSafeHdc(), m_rect, RibbonFlatLook::kBorder);
}
