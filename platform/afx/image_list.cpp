/*
 * Wraps one image list handle and fills it from bitmaps, a resource strip or icons. Create and
 * Attach work only while no list is held, so replacing a list takes DeleteImageList or Detach
 * first. The resource form of Create builds on the plain one and the masked Add, and the icon form
 * of Add renders an image and mask pair for the two-bitmap Add.
 */
#include "platform/afx/image_list.h"

#include <cstring>

#include "platform/afx/dc.h"
#include "platform/afx/win_app.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/module/resource.h"
#include "platform/user/icon.h"

CImageList::~CImageList() {
    DeleteImageList();
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    // Overwriting a held handle would leak its list.
    if (m_hImageList) return FALSE;
    m_hImageList = ImageList_Create(cx, cy, nFlags, nInitial, nGrow);
    return m_hImageList != nullptr;
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
    if (m_hImageList) return FALSE;
    // Sizes of 0 without LR_DEFAULTSIZE load the strip at its own size, and the DIB section keeps
    // its own colour format instead of the display's.
    auto* strip = static_cast<HBITMAP>(LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nBitmapID),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!strip) return FALSE;
    BITMAP info{};
    GetObjectW(strip, sizeof(info), &info);
    const int cy = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    // Only the width is cut: with cx 16, a 64 by 16 strip gives four 16 by 16 images. The list
    // needs ILC_MASK to hold the transparency made from crMask.
    BOOL ok = Create(cx, cy, ILC_COLOR24 | ILC_MASK, 0, nGrow) && Add(strip, crMask) >= 0;
    // The list has its own copy of the pixels, so the strip goes whether or not Add succeeded.
    DeleteObject(strip);
    // A list left empty by a failed Add would make the next Create refuse.
    if (!ok) DeleteImageList();
    return ok;
}

BOOL CImageList::Attach(HIMAGELIST hImageList) {
    if (m_hImageList || !hImageList) return FALSE;
    m_hImageList = hImageList;
    return TRUE;
}

HIMAGELIST CImageList::Detach() {
    HIMAGELIST h = m_hImageList;
    m_hImageList = nullptr;
    return h;
}

BOOL CImageList::DeleteImageList() {
    if (!m_hImageList) return FALSE;
    const BOOL ok = ImageList_Destroy(m_hImageList);
    // Cleared even when destroying fails, so the handle is not destroyed twice.
    m_hImageList = nullptr;
    return ok;
}

int CImageList::Add(HBITMAP hbmImage, HBITMAP hbmMask) {
    return ImageList_Add(m_hImageList, hbmImage, hbmMask);
}

int CImageList::Add(HBITMAP hbmImage, COLORREF crMask) {
    return ImageList_AddMasked(m_hImageList, hbmImage, crMask);
}

int CImageList::Add(HICON hIcon) {
    int cx = 0, cy = 0;
    if (!hIcon || !ImageList_GetIconSize(m_hImageList, &cx, &cy)) return -1;
    // The icon's colours over black and its mask (black where it shows) over white, both at
    // the list's size, go in as an image and its mask.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = cx;
    // The negative height makes the rows run top-down.
    info.bmiHeader.biHeight = -cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* imageBits = nullptr;
    void* maskBits = nullptr;
    HBITMAP image = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &imageBits, nullptr, 0);
    HBITMAP mask = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &maskBits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    int index = -1;
    if (image && mask && imageBits && maskBits && dc) {
        // Pixels of 32 bits need no row padding: a 16 by 16 image takes 16 * 16 * 4 = 1024 bytes.
        const std::size_t bytes = static_cast<std::size_t>(cx) * static_cast<std::size_t>(cy) * 4;
        std::memset(imageBits, 0x00, bytes);
        std::memset(maskBits, 0xFF, bytes);
        HGDIOBJ old = SelectObject(dc, image);
        const bool drawn = DrawIconEx(dc, 0, 0, hIcon, cx, cy, 0, nullptr, DI_IMAGE) &&
                           SelectObject(dc, mask) && DrawIconEx(dc, 0, 0, hIcon, cx, cy, 0, nullptr, DI_MASK);
        // Takes out whichever bitmap is still selected, so that Add can read both and the deletes
        // below succeed.
        SelectObject(dc, old);
        if (drawn) index = Add(image, mask);
    }
    if (dc) DeleteDC(dc);
    if (image) DeleteObject(image);
    if (mask) DeleteObject(mask);
    return index;
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
    if (!pDC) return FALSE;
    return ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle);
}
