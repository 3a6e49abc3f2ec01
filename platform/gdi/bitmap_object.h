// A bitmap: its pixels, its declared depth and whether it is a DIB section. Internal to the layer.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/gdi/gdi_object_table.h"
#include "platform/gdi/pixel_surface.h"

namespace platform::gdi {

class DeviceContext;

class BitmapObject : public GdiObject, public PixelSurface {
public:
    // Null when a side is not positive or the bitmap would be unreasonably large.
    static std::shared_ptr<BitmapObject> Make(int width, int height, int bitsPixel, bool dibSection = false,
                                              bool bottomUp = false);
    // The stock 1 x 1 monochrome bitmap every new memory DC holds.
    static std::shared_ptr<BitmapObject> Stock();

    ObjectKind Kind() const override { return ObjectKind::Bitmap; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    std::uint32_t* Row(int y) override {
        int r = bottomUp_ ? height_ - 1 - y : y;
        return pixels_.get() + static_cast<std::size_t>(r) * static_cast<std::size_t>(width_);
    }
    bool Monochrome() const override { return bitsPixel_ == 1; }

    int BitsPixel() const { return bitsPixel_; }
    bool DibSection() const { return dibSection_; }
    bool BottomUp() const { return bottomUp_; }
    // The rows as stored (what CreateDIBSection hands out).
    std::uint32_t* Storage() { return pixels_.get(); }
    std::shared_ptr<BitmapObject> Copy() const;

    DeviceContext* selectedInto = nullptr;

private:
    BitmapObject(int width, int height, int bitsPixel, bool dibSection, bool bottomUp);

    int width_, height_, bitsPixel_;
    bool dibSection_, bottomUp_;
    std::unique_ptr<std::uint32_t[]> pixels_;
};

} // namespace platform::gdi
