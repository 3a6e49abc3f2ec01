// CMFCRibbonApplicationButton: its picture and the application menu.
#include "platform/afx/ribbon_application_button.h"

#include <algorithm>

#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_category.h"
#include "platform/afx/ribbon_flat_look.h"
#include "platform/afx/win_app.h"
#include "platform/windows.h"

// Draws the button that opens the application menu and hands the opening on to the ribbon bar. The
// bar knows the menu and whether it is open, so without a parent bar the button opens nothing and
// reads as closed. Size and drawing both ask the bar for its look each time; the bitmap belongs to
// the button.
IMPLEMENT_DYNCREATE(CMFCRibbonApplicationButton, CMFCRibbonButton)

CMFCRibbonApplicationButton::~CMFCRibbonApplicationButton() {
    if (m_hBitmap) DeleteObject(m_hBitmap);
}

BOOL CMFCRibbonApplicationButton::SetImage(UINT uiBmpResID) {
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(uiBmpResID), IMAGE_BITMAP, 0, 0, 0));
    // The old picture is dropped only once the new one has loaded, so a failed load leaves the
    // button as it was.
    if (!bitmap) return FALSE;
    if (m_hBitmap) DeleteObject(m_hBitmap);
    m_hBitmap = bitmap;
    return TRUE;
}

void CMFCRibbonApplicationButton::OnShowPopupMenu() {
    if (m_pRibbonBar) m_pRibbonBar->ShowMainPanel();
}

BOOL CMFCRibbonApplicationButton::IsDroppedDown() const {
    return m_pRibbonBar && m_pRibbonBar->IsMainPanelShown();
}

SIZE CMFCRibbonApplicationButton::GetRegularSize(CDC* pDC) {
    if (m_pRibbonBar && m_pRibbonBar->IsWindows7Look()) {
        std::wstring name;
        if (CMFCRibbonCategory* main = m_pRibbonBar->GetMainCategory()) name = main->GetName();
        SIZE text{0, 0};
        if (pDC && pDC->GetSafeHdc() && !name.empty())
            GetTextExtentPoint32W(pDC->GetSafeHdc(), name.c_str(), static_cast<int>(name.size()), &text);
        // The caption gets 12 pixels on each side and the tab at least 48: a 30-pixel name gives
        // 54, a 10-pixel one 48.
        return SIZE{std::max<LONG>(text.cx + 24, 48), kRowHeight + 2};
    }
    return SIZE{kRowHeight + 14, kRowHeight + 2};
}

void CMFCRibbonApplicationButton::OnDraw(CDC* pDC) {
    if (!pDC || !pDC->GetSafeHdc()) return;
    HDC hdc = pDC->GetSafeHdc();
    const bool active = m_bIsHighlighted || IsDroppedDown();
    RibbonFlatLook::Fill(hdc, m_rect, active ? 0x00D08A45 : RibbonFlatLook::kAccent);
    if (m_pRibbonBar && m_pRibbonBar->IsWindows7Look()) {
        std::wstring name;
        if (CMFCRibbonCategory* main = m_pRibbonBar->GetMainCategory()) name = main->GetName();
        RibbonFlatLook::Text(hdc, name, m_rect, RibbonFlatLook::kAccentText, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        return;
    }
    if (!m_hBitmap) return;
    BITMAP info{};
    GetObjectW(m_hBitmap, sizeof(info), &info);
    HDC mem = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(mem, m_hBitmap);
    // The square picture leaves 2 pixels free on the tighter axis: a button of 38 by 24 gives a
    // size of 20.
    const int size = std::min<int>(m_rect.bottom - m_rect.top - 4, m_rect.right - m_rect.left - 4);
    const int x = (m_rect.left + m_rect.right - size) / 2;
    const int y = (m_rect.top + m_rect.bottom - size) / 2;
    TransparentBlt(hdc, x, y, size, size, mem, 0, 0, info.bmWidth, info.bmHeight, CMFCRibbonCategory::kTransparentColor);
    // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
    // first.
    SelectObject(mem, old);
    DeleteDC(mem);
}
