// The pictures of a toolbar: one bitmap strip cut into same-sized images, drawn by index.
// Pixels of the transparent colour are not drawn: the strip's top-left colour unless one
// is set.
#pragma once

#include "platform/afx/image_list.h"

class CDC;

class PLATFORM_API CMFCToolBarImages {
public:
    CMFCToolBarImages() = default;
    CMFCToolBarImages(const CMFCToolBarImages&) = delete;
    CMFCToolBarImages& operator=(const CMFCToolBarImages&) = delete;

    // The size the next Load cuts the strip into.
    void SetImageSize(SIZE sizeImage) { m_sizeImage = sizeImage; }
    SIZE GetImageSize() const { return m_sizeImage; }
    // The colour left out of the pictures loaded from now on; (COLORREF)-1: the top-left one.
    void SetTransparentColor(COLORREF clrTransparent) { m_clrTransparent = clrTransparent; }
    // Replaces the pictures by those of the program's bitmap resource uiResID; FALSE (and no
    // pictures) when the resource is missing or not as high as an image.
    BOOL Load(UINT uiResID);
    void Clear();
    int GetCount() const;
    BOOL IsValid() const { return GetCount() > 0; }
    // Draws picture iImage at (x, y); a disabled picture is drawn faded.
    BOOL Draw(CDC* pDC, int x, int y, int iImage, BOOL bDisabled = FALSE);

private:
    CImageList m_images;
    SIZE m_sizeImage{16, 15};
    COLORREF m_clrTransparent = static_cast<COLORREF>(-1);
};
