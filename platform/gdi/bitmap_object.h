// A bitmap: its pixels, its declared depth and whether it is a DIB section. Internal to the layer.
//
// Drawing always works on 32-bit words (PixelSurface). A DIB section of 8 or 24 bits keeps its
// rows in that format as well, because that is what its owner reads and writes through the
// pointer CreateDIBSection gave: Prepare brings a rectangle of those rows into the words before
// GDI reads it, Changed writes the words back (8-bit pixels as the nearest colour of the
// section's colour table) after GDI drew.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/gdi_object_table.h"
#include "platform/gdi/pixel_surface.h"

namespace platform::gdi {

class DeviceContext;

class BitmapObject : public GdiObject, public PixelSurface {
public:
    // Null when a side is not positive or the bitmap would be unreasonably large. Depths 8 and
    // 24 are for DIB sections only.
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
    void Prepare(const RECT& r) override;
    void Changed(const RECT& r) override;

    int BitsPixel() const { return bitsPixel_; }
    bool DibSection() const { return dibSection_; }
    bool BottomUp() const { return bottomUp_; }
    // Whether the fourth byte of the words is the bitmap's own (32-bit colour bitmaps), so that
    // copies between such bitmaps keep it.
    bool KeepsAlpha() const { return bitsPixel_ == 32; }
    // The rows as stored (what CreateDIBSection hands out) and their length in bytes.
    void* Storage();
    std::size_t StorageStride() const;
    // The colour table of an 8-bit section as 0x00RRGGBB words (empty for other bitmaps).
    std::vector<std::uint32_t>& ColorTable() { return colorTable_; }
    // A plain 32-bit (or monochrome) copy of the pixels.
    std::shared_ptr<BitmapObject> Copy();

    DeviceContext* selectedInto = nullptr;

private:
    BitmapObject(int width, int height, int bitsPixel, bool dibSection, bool bottomUp);

    int width_, height_, bitsPixel_;
    bool dibSection_, bottomUp_;
    std::unique_ptr<std::uint32_t[]> pixels_;
    std::unique_ptr<std::uint8_t[]> packed_; // 8- and 24-bit sections: the rows as stored
    std::vector<std::uint32_t> colorTable_;
};

} // namespace platform::gdi
