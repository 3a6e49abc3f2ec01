/*
 * Draws a toolbar text centred on one line in the system's button text colour, and nothing at all
 * without a device context or a text.
 */
#include "host/print/toolbar_label.h"

#include "platform/windows.h"

namespace host::print {

IMPLEMENT_DYNCREATE(ToolBar_Label, CMFCToolBarButton)

ToolBar_Label::ToolBar_Label(const wchar_t* text) : CMFCToolBarButton(static_cast<UINT>(-1), -1, text) {
    m_bImage = FALSE;
    m_bText = TRUE;
}

void ToolBar_Label::OnDraw(CDC* pDC, const RECT& rect, CMFCToolBarImages*, BOOL, BOOL, BOOL, BOOL, BOOL) {
    if (!pDC || m_strText.empty()) return;
    HDC dc = *pDC;
    RECT box = rect;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // DT_NOPREFIX keeps an "&" in the text visible instead of underlining the next character.
    DrawTextW(dc, m_strText.c_str(), static_cast<int>(m_strText.size()), &box,
              DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
}

} // namespace host::print
