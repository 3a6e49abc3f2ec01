// BMP pictures: our own reader and writer. All fields little-endian.
//
// File header (absent in a packed DIB):
//   offset  size  field
//   0       2     "BM"
//   2       4     file size (not trusted)
//   6       4     reserved
//   10      4     offset of the pixel rows from the start of the file
// Info header, at 14 (file) or 0 (packed DIB); its first field gives its size:
//   12 (core):   width u16, height u16, planes u16, bits u16; palette entries of 3 bytes
//   40 and more: width i32, height i32 (negative: rows top-down), planes u16, bits u16,
//                compression u32 (0 RGB, 3 bit fields, 6 bit fields with alpha), image size,
//                x and y pixels per metre i32, colours used u32, colours important u32;
//                52 and more hold the red, green, blue masks at 40, 44, 48; 56 and more the
//                alpha mask at 52 (the 108-byte V4 and 124-byte V5 headers among them)
// With a 40-byte header and bit-field compression the masks follow the header (12 bytes, 16
// with alpha). Each mask is one run of set bits (or 0); a mask with a gap is refused. Then
// the palette (1, 4 and 8 bits: 4-byte entries blue, green, red, 0; as many as "colours
// used", else 2^bits). Rows are padded to 4 bytes and run bottom-up unless the height is
// negative. Read here: 1, 4, 8, 16, 24 and 32 bits, uncompressed or bit fields. Written: 24
// bits (no alpha) or 32 bits with bit fields in a V4 header (alpha).
#include <bit>
#include <cstring>

#include "platform/gdiplus/image.h"
#include "platform/gdiplus/image_codec.h"

namespace platform::gdiplus {
namespace {

std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

// One channel of a bit-field pixel scaled to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    explicit Channel(std::uint32_t m) : mask(m) {
        if (!m)
            return;
        while (!((m >> shift) & 1))
            ++shift;
        while (bits + shift < 32 && ((m >> (shift + bits)) & 1))
            ++bits;
    }
    std::uint32_t Get(std::uint32_t v) const {
        if (!mask)
            return 0;
        std::uint32_t c = (v & mask) >> shift;
        if (bits >= 8)
            return c >> (bits - 8);
        std::uint32_t max = (1u << bits) - 1;
        return (c * 255 + max / 2) / max;
    }
};

void Put16(std::vector<std::uint8_t>& v, std::uint16_t x) {
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}

} // namespace

Gdiplus::Status DecodeBmp(const std::uint8_t* data, std::size_t size, bool fileHeader, DecodedImage* out) {
    std::size_t info = fileHeader ? 14 : 0;
    if (size < info + 4 || (fileHeader && (data[0] != 'B' || data[1] != 'M')))
        return Gdiplus::InvalidParameter;
    std::uint32_t hsize = Le32(data + info);
    if ((hsize != 12 && hsize < 40) || hsize > 4096 || info + hsize > size)
        return Gdiplus::InvalidParameter;
    const std::uint8_t* h = data + info;
    std::int64_t width, height;
    int bits;
    std::uint32_t compression = 0, used = 0;
    std::int32_t xppm = 0, yppm = 0;
    if (hsize == 12) {
        width = Le16(h + 4);
        height = Le16(h + 6);
        bits = Le16(h + 10);
    } else {
        width = static_cast<std::int32_t>(Le32(h + 4));
        height = static_cast<std::int32_t>(Le32(h + 8));
        bits = Le16(h + 14);
        compression = Le32(h + 16);
        xppm = static_cast<std::int32_t>(Le32(h + 24));
        yppm = static_cast<std::int32_t>(Le32(h + 28));
        used = Le32(h + 32);
    }
    bool topDown = height < 0;
    if (topDown)
        height = -height;
    if (!ImageSizeAllowed(width, height))
        return width <= 0 || height <= 0 ? Gdiplus::InvalidParameter : Gdiplus::OutOfMemory;
    bool fields = compression == 3 || compression == 6;
    if (compression != 0 && !fields)
        return Gdiplus::UnknownImageFormat; // run-length and embedded JPEG/PNG are not read
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return Gdiplus::InvalidParameter;
    if (fields && bits != 16 && bits != 32)
        return Gdiplus::InvalidParameter;

    std::size_t pos = info + hsize;
    std::uint32_t masks[4] = {0, 0, 0, 0};
    if (fields) {
        if (hsize >= 52) {
            for (int i = 0; i < 3; ++i)
                masks[i] = Le32(h + 40 + 4 * i);
            if (hsize >= 56)
                masks[3] = Le32(h + 52);
        } else {
            int n = compression == 6 ? 4 : 3;
            if (pos + 4u * n > size)
                return Gdiplus::InvalidParameter;
            for (int i = 0; i < n; ++i)
                masks[i] = Le32(data + pos + 4 * i);
            pos += 4u * n;
        }
    } else if (bits == 16) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
    }

    // Each channel is one run of set bits. A mask with a gap would carry bits beyond its run
    // into the channel's byte, which then spills into the other channels.
    for (std::uint32_t m : masks) {
        const std::uint32_t run = m != 0 ? m >> std::countr_zero(m) : 0;
        if ((run & (run + 1)) != 0)
            return Gdiplus::InvalidParameter;
    }

    std::uint32_t palette[256];
    std::uint32_t colours = 0;
    if (bits <= 8) {
        colours = used ? used : (1u << bits);
        if (colours > (1u << bits))
            colours = 1u << bits;
        std::size_t entry = hsize == 12 ? 3 : 4;
        if (pos + colours * entry > size)
            return Gdiplus::InvalidParameter;
        for (std::uint32_t i = 0; i < colours; ++i) {
            const std::uint8_t* e = data + pos + i * entry;
            palette[i] = 0xFF000000u | (std::uint32_t(e[2]) << 16) | (std::uint32_t(e[1]) << 8) | e[0];
        }
        pos += colours * entry;
    }
    if (fileHeader) {
        std::uint32_t off = Le32(data + 10);
        if (off >= pos && off <= size)
            pos = off;
    }
    std::size_t stride = ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32) * 4;
    if (pos > size || stride * static_cast<std::size_t>(height) > size - pos)
        return Gdiplus::InvalidParameter;

    Channel r(masks[0]), g(masks[1]), b(masks[2]), a(masks[3]);
    bool alpha = masks[3] != 0;
    bool anyAlpha = false;
    int w = static_cast<int>(width), hgt = static_cast<int>(height);
    out->pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(hgt), 0);
    for (int y = 0; y < hgt; ++y) {
        const std::uint8_t* row = data + pos + stride * static_cast<std::size_t>(topDown ? y : hgt - 1 - y);
        std::uint32_t* dst = out->pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p;
            switch (bits) {
            case 1:
            case 4:
            case 8: {
                std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
                std::uint32_t index = (row[bit / 8] >> (8 - bits - static_cast<int>(bit % 8))) & ((1u << bits) - 1);
                p = index < colours ? palette[index] : 0xFF000000u;
                break;
            }
            case 24:
                p = 0xFF000000u | (std::uint32_t(row[3 * x + 2]) << 16) | (std::uint32_t(row[3 * x + 1]) << 8) |
                    row[3 * x];
                break;
            default: {
                std::uint32_t v = bits == 16 ? Le16(row + 2 * x) : Le32(row + 4 * x);
                if (!fields && bits == 32) {
                    p = 0xFF000000u | (v & 0xFFFFFF);
                } else {
                    std::uint32_t av = alpha ? a.Get(v) : 255;
                    anyAlpha |= av != 0;
                    p = (av << 24) | (r.Get(v) << 16) | (g.Get(v) << 8) | b.Get(v);
                }
                break;
            }
            }
            dst[x] = p;
        }
    }
    if (alpha && !anyAlpha) {
        // An alpha mask whose every value is 0 marks a picture that does not use it.
        alpha = false;
        for (std::uint32_t& p : out->pixels)
            p |= 0xFF000000u;
    } else if (alpha) {
        for (std::uint32_t& p : out->pixels)
            p = Premultiply(p);
    }
    out->width = w;
    out->height = hgt;
    out->format = alpha ? Gdiplus::PixelFormat32bppARGB
                        : (bits == 32 ? Gdiplus::PixelFormat32bppRGB : Gdiplus::PixelFormat24bppRGB);
    if (xppm > 0 && yppm > 0) {
        out->dpiX = xppm * 0.0254;
        out->dpiY = yppm * 0.0254;
    }
    out->rawFormat = Gdiplus::ImageFormatBMP;
    return Gdiplus::Ok;
}

Gdiplus::Status EncodeBmp(const ImageView& image, std::vector<std::uint8_t>* out) {
    int bits = image.alpha ? 32 : 24;
    std::uint32_t header = image.alpha ? 108 : 40;
    std::size_t stride = ((static_cast<std::size_t>(image.width) * bits + 31) / 32) * 4;
    std::size_t pixels = stride * static_cast<std::size_t>(image.height);
    std::size_t total = 14 + header + pixels;
    if (total > 0xFFFFFFFFu)
        return Gdiplus::ValueOverflow;
    std::vector<std::uint8_t>& v = *out;
    v.clear();
    v.reserve(total);
    v.push_back('B');
    v.push_back('M');
    Put32(v, static_cast<std::uint32_t>(total));
    Put32(v, 0);
    Put32(v, 14 + header);
    Put32(v, header);
    Put32(v, static_cast<std::uint32_t>(image.width));
    Put32(v, static_cast<std::uint32_t>(image.height)); // bottom-up
    Put16(v, 1);
    Put16(v, static_cast<std::uint16_t>(bits));
    Put32(v, image.alpha ? 3 : 0);
    Put32(v, static_cast<std::uint32_t>(pixels));
    Put32(v, static_cast<std::uint32_t>(image.dpiX / 0.0254 + 0.5));
    Put32(v, static_cast<std::uint32_t>(image.dpiY / 0.0254 + 0.5));
    Put32(v, 0);
    Put32(v, 0);
    if (image.alpha) {
        Put32(v, 0x00FF0000);
        Put32(v, 0x0000FF00);
        Put32(v, 0x000000FF);
        Put32(v, 0xFF000000);
        Put32(v, 0x73524742); // "sRGB"
        v.insert(v.end(), 36 + 12, 0); // end points and gamma, unused for sRGB
    }
    for (int y = image.height - 1; y >= 0; --y) {
        const std::uint32_t* src = image.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
        std::size_t start = v.size();
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t p = image.alpha ? Unpremultiply(src[x]) : src[x];
            v.push_back(static_cast<std::uint8_t>(p));
            v.push_back(static_cast<std::uint8_t>(p >> 8));
            v.push_back(static_cast<std::uint8_t>(p >> 16));
            if (image.alpha)
                v.push_back(static_cast<std::uint8_t>(p >> 24));
        }
        v.insert(v.end(), stride - (v.size() - start), 0);
    }
    return Gdiplus::Ok;
}

Gdiplus::Status DecodeImage(const std::uint8_t* data, std::size_t size, DecodedImage* out) {
    if (!data || size < 4)
        return Gdiplus::InvalidParameter;
    if (data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G')
        return DecodePng(data, size, out);
    if (data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return DecodeJpeg(data, size, out);
    if (data[0] == 'B' && data[1] == 'M')
        return DecodeBmp(data, size, true, out);
    return Gdiplus::UnknownImageFormat;
}

} // namespace platform::gdiplus
