// CMFCRibbonLabel: text drawn flat, measured with the font its window selected.
#include "platform/afx/ribbon_label.h"

#include "platform/afx/ribbon_flat_look.h"
#include "platform/windows.h"

namespace {
// Horizontal padding is added twice in GetRegularSize and taken off each side in OnDraw, so a
// label at its regular width gets exactly its measured text width.
constexpr int kLabelPadX = 4; // room left and right of the text
constexpr int kLabelPadY = 3; // room above and below
} // namespace

IMPLEMENT_DYNCREATE(CMFCRibbonLabel, CMFCRibbonBaseElement)

CMFCRibbonLabel::CMFCRibbonLabel(LPCWSTR lpszText) {
    m_strText = lpszText ? lpszText : L"";
}

SIZE CMFCRibbonLabel::GetRegularSize(CDC* pDC) {
    // Without a DC the height falls back to 16 and the width to zero, so the answer is 8 by 22
    // once the padding is added.
    SIZE text{0, 16};
    if (pDC && pDC->GetSafeHdc()) {
        TEXTMETRICW tm{};
        if (::GetTextMetricsW(pDC->GetSafeHdc(), &tm)) text.cy = tm.tmHeight;
        SIZE extent{};
        if (!m_strText.empty() && ::GetTextExtentPoint32W(pDC->GetSafeHdc(), m_strText.c_str(),
                                                          static_cast<int>(m_strText.size()), &extent))
            text.cx = extent.cx;
    }
    return SIZE{text.cx + 2 * kLabelPadX, text.cy + 2 * kLabelPadY};
}

void CMFCRibbonLabel::OnDraw(CDC* pDC) {
    if (!pDC || !pDC->GetSafeHdc() || m_strText.empty()) return;
    RECT text = m_rect;
    text.left += kLabelPadX;
    text.right -= kLabelPadX;
    // DT_NOPREFIX shows an ampersand as itself; DT_END_ELLIPSIS shortens text that a narrower
    // rectangle cannot hold.
    RibbonFlatLook::Text(pDC->GetSafeHdc(), m_strText, text, IsDisabled() ? RibbonFlatLook::kDisabledText : RibbonFlatLook::kText,
                         DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}
