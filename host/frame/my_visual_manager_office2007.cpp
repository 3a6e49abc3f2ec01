#include "host/frame/my_visual_manager_office2007.h"

IMPLEMENT_DYNCREATE(CMyVisualManagerOffice2007, CMFCVisualManagerOffice2007)

BOOL CMyVisualManagerOffice2007::DrawTextOnGlass(CDC* pDC, const std::wstring& strText, RECT rect, DWORD dwFlags,
                                                 int nGlowSize, COLORREF clrText) {
    if (clrText == RGB(255, 255, 255)) clrText = RGB(0, 0, 0);
    return CMFCVisualManagerOffice2007::DrawTextOnGlass(pDC, strText, rect, dwFlags, nGlowSize, clrText);
}
