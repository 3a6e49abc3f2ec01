// Helpers of the Direct2D tests: owned COM references, a memory render target with its
// pixels, text formats and layouts, and golden-image comparison.
#pragma once

#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/d2d/image_target.h"
#include "platform/windows.h"

template <class T> struct ComReleaser {
    void operator()(T* p) const {
        if (p) p->Release();
    }
};
template <class T> using Owned = std::unique_ptr<T, ComReleaser<T>>;

// Pixel words are premultiplied 0xAARRGGBB; on an opaque target they are plain colours.
inline int Red(std::uint32_t p) {
    return (p >> 16) & 0xFF;
}
inline int Green(std::uint32_t p) {
    return (p >> 8) & 0xFF;
}
inline int Blue(std::uint32_t p) {
    return p & 0xFF;
}

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive; empty when equal
    bool Empty() const { return right <= left || bottom <= top; }
};

class ImageTarget {
public:
    ImageTarget(int width, int height);

    ID2D1Factory* Factory() const { return factory_.get(); }
    ID2D1RenderTarget* Target() const { return target_.get(); }
    ID2D1RenderTarget* operator->() const { return target_.get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Reads the pixels again (after EndDraw).
    const std::vector<std::uint32_t>& Pixels();
    std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // Bounding box of the pixels that differ from `background` (after Pixels()).
    Box InkBox(std::uint32_t background = 0xFFFFFFFF) const;
    Box InkBoxWithin(const Box& area, std::uint32_t background = 0xFFFFFFFF) const;
    // Begins a frame cleared to white.
    void BeginWhite();

    Owned<ID2D1SolidColorBrush> Brush(std::uint32_t rgb, float alpha = 1.0f);
    Owned<ID2D1PathGeometry> Polygon(const std::vector<D2D1_POINT_2F>& points, bool closed = true);

private:
    int width_, height_;
    Owned<ID2D1Factory> factory_;
    Owned<ID2D1RenderTarget> target_;
    std::vector<std::uint32_t> pixels_;
};

Owned<IDWriteFactory> WriteFactory();
Owned<IDWriteTextFormat> Format(IDWriteFactory* factory, const wchar_t* family, float size,
                                DWRITE_FONT_WEIGHT weight = DWRITE_FONT_WEIGHT_NORMAL,
                                DWRITE_FONT_STYLE style = DWRITE_FONT_STYLE_NORMAL);
Owned<IDWriteTextLayout> Layout(IDWriteFactory* factory, const std::wstring& text, IDWriteTextFormat* format,
                                float maxWidth = FLT_MAX, float maxHeight = FLT_MAX);

// Compares the target's pixels with tests/golden/<name>.png: a pixel differs when one of its
// channels is off by more than 24, and at most 0.3% of the pixels may differ (font
// rasterisers of other versions move a few edge pixels). With QUARNEL_UPDATE_GOLDEN=1 in the
// environment the golden image is written instead. On a mismatch the drawn image is kept in
// the build folder for a look.
void ExpectMatchesGolden(const std::string& name, ImageTarget& image);
