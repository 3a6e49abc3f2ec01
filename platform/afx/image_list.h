// A list of same-sized images that a tree or another control draws by index; the object
// owns the layer's image list and destroys it with itself unless it was detached.
#pragma once

#include "platform/controls/commctrl_image_list.h"
#include "platform/types.h"

class CDC;

class PLATFORM_API CImageList {
public:
    HIMAGELIST m_hImageList = nullptr;

    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    ~CImageList();

    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }

    // Fails when the object already holds a list.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // A list of cx-wide images cut from a bitmap resource of the program (a strip as high
    // as the images); pixels of crMask are transparent. Fails when the resource is missing.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();
    BOOL DeleteImageList();

    // As many images as the bitmap is wide; answers the first new index or -1.
    int Add(HBITMAP hbmImage, HBITMAP hbmMask);
    // Pixels of crMask become transparent.
    int Add(HBITMAP hbmImage, COLORREF crMask);
    // The icon drawn at the list's image size, transparent where it does not show; the icon
    // stays the caller's.
    int Add(HICON hIcon);
    BOOL Remove(int nImage) { return ImageList_Remove(m_hImageList, nImage); }
    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    COLORREF SetBkColor(COLORREF cr) { return ImageList_SetBkColor(m_hImageList, cr); }
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
};
