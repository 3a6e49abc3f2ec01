#include "platform/afx/tool_bar_images.h"

#include "platform/afx/dc.h"
#include "platform/afx/win_app.h"
#include "platform/gdi/gdi_object.h"
#include "platform/module/resource.h"
#include "platform/user/icon.h"
#include "platform/windows.h"

BOOL CMFCToolBarImages::Load(UINT uiResID) {
    Clear();
    auto* strip = static_cast<HBITMAP>(LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(uiResID), IMAGE_BITMAP,
                                                  0, 0, LR_CREATEDIBSECTION));
    if (!strip) return FALSE;
    BITMAP info{};
    GetObjectW(strip, sizeof(info), &info);
    const LONG height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    BOOL ok = FALSE;
    if (height == m_sizeImage.cy && info.bmWidth >= m_sizeImage.cx &&
        m_images.Create(m_sizeImage.cx, m_sizeImage.cy, ILC_COLOR24 | ILC_MASK, 0, 4)) {
        // Unless told, the top-left pixel names the transparent colour, as strips are drawn.
        COLORREF mask = m_clrTransparent;
        if (mask == static_cast<COLORREF>(-1)) {
            HDC dc = CreateCompatibleDC(nullptr);
            HGDIOBJ old = SelectObject(dc, strip);
            mask = GetPixel(dc, 0, 0);
            SelectObject(dc, old);
            DeleteDC(dc);
        }
        ok = m_images.Add(strip, mask) >= 0;
    }
    DeleteObject(strip);
    if (!ok) Clear();
    return ok;
}

void CMFCToolBarImages::Clear() {
    m_images.DeleteImageList();
}

int CMFCToolBarImages::GetCount() const {
    return m_images.GetSafeHandle() ? m_images.GetImageCount() : 0;
}

BOOL CMFCToolBarImages::Draw(CDC* pDC, int x, int y, int iImage, BOOL bDisabled) {
    if (!pDC || iImage < 0 || iImage >= GetCount()) return FALSE;
    if (!bDisabled) return ImageList_Draw(m_images.GetSafeHandle(), iImage, pDC->GetSafeHdc(), x, y, ILD_TRANSPARENT);
    // Faded half-way into the button face.
    return ImageList_DrawEx(m_images.GetSafeHandle(), iImage, pDC->GetSafeHdc(), x, y, 0, 0, CLR_NONE,
                            GetSysColor(COLOR_BTNFACE), ILD_TRANSPARENT | ILD_BLEND50);
}
