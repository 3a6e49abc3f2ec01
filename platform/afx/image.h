// A picture held as a GDI bitmap: loaded from a PNG, JPEG or BMP file, stream or bitmap
// resource through the layer's decoders, or attached from a bitmap of the caller's, and
// drawn onto a device context. The object owns its bitmap until Detach hands it back.
#pragma once

#include "platform/gdiplus/com_stream.h"
#include "platform/types.h"

namespace Gdiplus {
class Bitmap;
}

class PLATFORM_API CImage {
public:
    CImage() = default;
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;
    ~CImage();

    // S_OK, or E_FAIL when the file or stream holds no picture the decoders read; the
    // image held before is released either way.
    HRESULT Load(LPCWSTR pszFileName);
    HRESULT Load(IStream* pStream);
    // A BITMAP resource of the module.
    void LoadFromResource(HINSTANCE hInstance, UINT nIDResource);
    void LoadFromResource(HINSTANCE hInstance, LPCWSTR pszResourceName);

    // Takes ownership of the bitmap (any image held before is released); a handle that is
    // no bitmap is not taken and stays the caller's.
    void Attach(HBITMAP hBitmap);
    // Hands the bitmap back to the caller, who then owns it.
    HBITMAP Detach();
    void Destroy();

    bool IsNull() const { return bitmap_ == nullptr; }
    operator HBITMAP() const { return bitmap_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    int GetBPP() const { return bpp_; }
    // True for pictures decoded with transparency; Draw then blends them.
    bool HasAlphaChannel() const { return hasAlpha_; }

    // The whole picture at (x, y), or stretched to the rectangle.
    BOOL Draw(HDC hDestDC, int xDest, int yDest) const;
    BOOL Draw(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight) const;
    BOOL Draw(HDC hDestDC, const RECT& rectDest) const;

private:
    // Decoded pictures come here; answers S_OK when one was taken.
    HRESULT TakeDecoded(Gdiplus::Bitmap& decoded);
    void Adopt(HBITMAP hBitmap, bool hasAlpha);

    HBITMAP bitmap_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int bpp_ = 0;
    bool hasAlpha_ = false;
};
