// Decoding and encoding of PNG, JPEG and BMP pictures to and from the layer's pixel words.
// Internal to the layer. Every decoder treats its input as hostile: a truncated, oversized
// or corrupt picture gives an error status, never an out-of-bounds read.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdiplus/gdiplus_types.h"

namespace platform::gdiplus {

// Larger pictures are refused before anything is allocated for them.
inline constexpr int kMaxImageSide = 16384;
inline constexpr std::int64_t kMaxImagePixels = 64ll * 1024 * 1024;

inline bool ImageSizeAllowed(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

struct DecodedImage {
    int width = 0;
    int height = 0;
    Gdiplus::PixelFormat format = Gdiplus::PixelFormat32bppARGB;
    // Premultiplied ARGB words for formats with alpha, 0xFFRRGGBB otherwise; rows top-down.
    std::vector<std::uint32_t> pixels;
    double dpiX = 96;
    double dpiY = 96;
    GUID rawFormat{};
};

// The picture's rows as the encoders take them.
struct ImageView {
    int width = 0;
    int height = 0;
    const std::uint32_t* pixels = nullptr; // as DecodedImage::pixels
    bool alpha = false;
    double dpiX = 96;
    double dpiY = 96;
};

Gdiplus::Status DecodeImage(const std::uint8_t* data, std::size_t size, DecodedImage* out);
Gdiplus::Status DecodePng(const std::uint8_t* data, std::size_t size, DecodedImage* out);
Gdiplus::Status DecodeJpeg(const std::uint8_t* data, std::size_t size, DecodedImage* out);
// A .bmp file, or (fileHeader false) a packed DIB: the info header, masks, palette, rows.
Gdiplus::Status DecodeBmp(const std::uint8_t* data, std::size_t size, bool fileHeader, DecodedImage* out);

Gdiplus::Status EncodePng(const ImageView& image, std::vector<std::uint8_t>* out);
Gdiplus::Status EncodeJpeg(const ImageView& image, int quality, std::vector<std::uint8_t>* out);
Gdiplus::Status EncodeBmp(const ImageView& image, std::vector<std::uint8_t>* out);

// Pixel word conversions.
inline std::uint32_t Premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xff) << 16) | (mul((argb >> 8) & 0xff) << 8) | mul(argb & 0xff);
}

inline std::uint32_t Unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 255)
        return p;
    if (a == 0)
        return 0;
    auto div = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xff) << 16) | (div((p >> 8) & 0xff) << 8) | div(p & 0xff);
}

} // namespace platform::gdiplus
