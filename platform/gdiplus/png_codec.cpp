// PNG pictures through cairo's PNG reader and writer.
//
// Before cairo sees the data the header is checked here:
//   offset  size  field
//   0       8     signature 89 50 4E 47 0D 0A 1A 0A
//   8       4     length of the first chunk (13), big-endian
//   12      4     chunk type "IHDR"
//   16      4     width, big-endian
//   20      4     height, big-endian
// so that a picture too large to hold is refused before anything is allocated for it.
#include <cairo.h>

#include <cstring>

#include "platform/gdiplus/image.h"
#include "platform/gdiplus/image_codec.h"

namespace platform::gdiplus {
namespace {

// Converts between PNG bytes and 32-bit pixel rows, with cairo doing the compression work through
// two callbacks. DecodePng checks the header, lets cairo pull bytes through ReadChunk, which moves
// this cursor forward, and copies the finished surface into the caller's image. EncodePng goes the
// other way, with WriteChunk appending to the output vector. Pixels with alpha keep cairo's
// premultiplied form in both directions.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
};

cairo_status_t ReadChunk(void* closure, unsigned char* buffer, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // pos never passes size, so the subtraction cannot wrap, as the sum pos + length might. A
    // request beyond the end fails outright; nothing is copied short.
    if (length > r->size - r->pos)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(buffer, r->data + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t WriteChunk(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

std::uint32_t Be32(const std::uint8_t* p) {
    // The bytes are widened before shifting, since a byte of 0x80 or more shifted by 24 would not
    // fit a signed int. Bytes 00 00 01 2C give 300.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

} // namespace

Gdiplus::Status DecodePng(const std::uint8_t* data, std::size_t size, DecodedImage* out) {
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The size test comes first: 24 bytes reach the end of the height field, so the reads at 12,
    // 16 and 20 stay inside the data.
    if (size < 24 || std::memcmp(data, sig, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return Gdiplus::InvalidParameter;
    if (!ImageSizeAllowed(Be32(data + 16), Be32(data + 20)))
        return Gdiplus::OutOfMemory;
    Reader r{data, size, 0};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadChunk, &r);
    // On failure cairo returns a surface in an error state, not null, so it is checked by status
    // and still destroyed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return Gdiplus::InvalidParameter;
    }
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* px = cairo_image_surface_get_data(s);
    // The loop below reads four bytes per pixel, so any other surface format is refused. out is
    // first written after this check and stays untouched when decoding fails.
    if (!px || !ImageSizeAllowed(w, h) ||
        (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32 &&
         cairo_image_surface_get_format(s) != CAIRO_FORMAT_RGB24)) {
        cairo_surface_destroy(s);
        return Gdiplus::InvalidParameter;
    }
    out->width = w;
    out->height = h;
    out->format = alpha ? Gdiplus::PixelFormat32bppARGB : Gdiplus::PixelFormat24bppRGB;
    out->pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        // Source rows are stride bytes apart and may be padded, while the destination rows are
        // packed at w pixels each.
        const auto* row = reinterpret_cast<const std::uint32_t*>(px + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint32_t* dst = out->pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        // The top byte of an RGB24 pixel is undefined in cairo, so it is set to opaque.
        for (int x = 0; x < w; ++x)
            dst[x] = alpha ? row[x] : (row[x] | 0xFF000000u);
    }
    out->rawFormat = Gdiplus::ImageFormatPNG;
    // px points into the surface's memory, so the surface must outlive the copy loop.
    cairo_surface_destroy(s);
    return Gdiplus::Ok;
}

Gdiplus::Status EncodePng(const ImageView& image, std::vector<std::uint8_t>* out) {
    cairo_format_t fmt = image.alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
    cairo_surface_t* s = cairo_image_surface_create(fmt, image.width, image.height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return Gdiplus::OutOfMemory;
    }
    cairo_surface_flush(s);
    unsigned char* px = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // Copied row by row because the source is packed at width * 4 bytes and the surface's stride
    // may be larger.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(px + static_cast<std::ptrdiff_t>(y) * stride,
                    image.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width),
                    static_cast<std::size_t>(image.width) * 4);
    cairo_surface_mark_dirty(s);
    // WriteChunk only appends, so earlier contents must go first or they would precede the PNG
    // signature.
    out->clear();
    cairo_status_t st = cairo_surface_write_to_png_stream(s, WriteChunk, out);
    cairo_surface_destroy(s);
    return st == CAIRO_STATUS_SUCCESS ? Gdiplus::Ok : Gdiplus::Win32Error;
}

} // namespace platform::gdiplus
