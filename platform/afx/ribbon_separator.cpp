// CMFCRibbonSeparator: one border-coloured line through the middle of its rectangle.
#include "platform/afx/ribbon_separator.h"

#include "platform/afx/ribbon_flat_look.h"

namespace {
constexpr int kInset = 3; // the line stops short of the rectangle's ends
} // namespace

IMPLEMENT_DYNCREATE(CMFCRibbonSeparator, CMFCRibbonBaseElement)

CMFCRibbonSeparator::CMFCRibbonSeparator(BOOL bIsHorizontal) : m_bIsHorizontal(bIsHorizontal) {}

SIZE CMFCRibbonSeparator::GetRegularSize(CDC*) {
    // The other side is whatever the row or column gives; one pixel asks for nothing more.
    return m_bIsHorizontal ? SIZE{1, kThickness} : SIZE{kThickness, 1};
}

void CMFCRibbonSeparator::OnDraw(CDC* pDC) {
    if (!pDC || !pDC->GetSafeHdc()) return;
    const RECT& r = m_rect;
    if (m_bIsHorizontal) {
        const int y = (r.top + r.bottom) / 2;
        RibbonFlatLook::Line(pDC->GetSafeHdc(), r.left + kInset, y, r.right - kInset, y, RibbonFlatLook::kBorder);
    } else {
        const int x = (r.left + r.right) / 2;
        RibbonFlatLook::Line(pDC->GetSafeHdc(), x, r.top + kInset, x, r.bottom - kInset, RibbonFlatLook::kBorder);
    }
}

void CMFCRibbonSeparator::CopyFrom(const CMFCRibbonBaseElement& src) {
    CMFCRibbonBaseElement::CopyFrom(src);
    if (const auto* separator = dynamic_cast<const CMFCRibbonSeparator*>(&src))
        m_bIsHorizontal = separator->m_bIsHorizontal;
}
