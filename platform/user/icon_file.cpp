// Reading .ico and .cur files, and scaling their pictures. All fields little-endian.
//
// Header (6 bytes):
//   offset  size  field
//   0       2     reserved, 0
//   2       2     kind: 1 icon, 2 cursor
//   4       2     number of pictures n (at least 1)
// Directory: n entries of 16 bytes from offset 6:
//   0       1     width (0: 256)
//   1       1     height (0: 256)
//   2       1     palette colours (not used here)
//   3       1     reserved
//   4       2     icon: colour planes; cursor: hot spot x
//   6       2     icon: bits per pixel; cursor: hot spot y
//   8       4     size of the picture's bytes
//   12      4     offset of the picture's bytes from the start of the file
// Picture: a PNG file (it starts with 89 50 4E 47), or a DIB without a file header:
//   a BITMAPINFOHEADER (40 bytes or more: size u32, width i32, height i32 = twice the
//   picture's, planes u16, bits u16 = 1, 4, 8, 24 or 32, compression u32 = 0, ...,
//   colours used u32 at 32), the palette for 8 bits and fewer (4-byte entries blue, green,
//   red, 0; "colours used" of them, else 2^bits), then the colour (XOR) rows and the
//   one-bit mask (AND) rows, each row padded to 4 bytes, both running bottom-up. 32-bit
//   pictures carry straight alpha in their fourth bytes; when every alpha is 0 the mask is
//   used instead.
// Nothing in a file is trusted: every size and offset is checked against the bytes there.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdiplus/image_codec.h"
#include "platform/user/icon_image.h"

namespace platform::user {

using platform::wm::CursorShape;

namespace {

std::uint16_t Le16(const BYTE* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t Le32(const BYTE* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

struct Entry {
    int width;
    int height;
    int bits; // from the directory (icons); 0 when it does not say
    int hotX;
    int hotY;
    std::uint32_t size;
    std::uint32_t offset;
};

bool IsPng(const BYTE* p, std::size_t n) {
    static const BYTE kSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return n >= sizeof kSignature && std::memcmp(p, kSignature, sizeof kSignature) == 0;
}

bool DecodePng(const BYTE* p, std::size_t n, CursorShape* out) {
    platform::gdiplus::DecodedImage image;
    if (platform::gdiplus::DecodePng(p, n, &image) != Gdiplus::Ok) return false;
    if (image.width <= 0 || image.height <= 0 || image.width > kMaxIconSide || image.height > kMaxIconSide)
        return false;
    out->width = image.width;
    out->height = image.height;
    out->argb.resize(image.pixels.size());
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t straight = platform::gdiplus::Unpremultiply(image.pixels[i]);
        out->argb[i] = (straight >> 24) == 0 ? 0 : straight;
    }
    return true;
}

bool DecodeDib(const BYTE* p, std::size_t n, CursorShape* out) {
    if (n < 40) return false;
    const std::uint32_t headerSize = Le32(p);
    if (headerSize < 40 || headerSize > n) return false;
    const auto width = static_cast<std::int32_t>(Le32(p + 4));
    const auto doubled = static_cast<std::int32_t>(Le32(p + 8));
    const int bits = Le16(p + 14);
    const std::uint32_t compression = Le32(p + 16);
    const std::uint32_t used = Le32(p + 32);
    if (width <= 0 || width > kMaxIconSide || doubled <= 0 || doubled % 2 != 0 || doubled / 2 > kMaxIconSide)
        return false;
    if (compression != 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) return false;
    const int height = doubled / 2;

    std::size_t pos = headerSize;
    std::uint32_t palette[256] = {};
    if (bits <= 8) {
        const std::uint32_t colours = used == 0 || used > (1u << bits) ? (1u << bits) : used;
        if (n - pos < colours * 4u) return false;
        for (std::uint32_t i = 0; i < colours; ++i) {
            const BYTE* e = p + pos + i * 4;
            palette[i] = (std::uint32_t(e[2]) << 16) | (std::uint32_t(e[1]) << 8) | e[0];
        }
        pos += colours * 4u;
    }
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const std::size_t maskStride = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
    const auto rows = static_cast<std::size_t>(height);
    if (pos > n || stride * rows > n - pos) return false;
    const BYTE* colour = p + pos;
    // Some 32-bit pictures leave the mask out; their alpha then says everything.
    const BYTE* mask = n - pos - stride * rows >= maskStride * rows ? colour + stride * rows : nullptr;
    if (!mask && bits != 32) return false;

    out->width = width;
    out->height = height;
    out->argb.assign(static_cast<std::size_t>(width) * rows, 0);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const BYTE* row = colour + stride * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t rgb = 0, alpha = 0;
            switch (bits) {
            case 32: {
                const BYTE* q = row + 4 * x;
                rgb = (std::uint32_t(q[2]) << 16) | (std::uint32_t(q[1]) << 8) | q[0];
                alpha = q[3];
                break;
            }
            case 24: {
                const BYTE* q = row + 3 * x;
                rgb = (std::uint32_t(q[2]) << 16) | (std::uint32_t(q[1]) << 8) | q[0];
                break;
            }
            default: {
                const std::size_t bit = static_cast<std::size_t>(x) * bits;
                const unsigned index =
                    (row[bit / 8] >> (8 - bits - static_cast<int>(bit % 8))) & ((1u << bits) - 1);
                rgb = palette[index];
                break;
            }
            }
            anyAlpha |= alpha != 0;
            out->argb[static_cast<std::size_t>(y) * width + x] = (alpha << 24) | rgb;
        }
    }
    if (bits == 32 && anyAlpha) {
        for (DWORD& px : out->argb)
            if ((px >> 24) == 0) px = 0; // transparent, never inverting
        return true;
    }
    if (!mask) return false;
    for (int y = 0; y < height; ++y) {
        const BYTE* row = mask + maskStride * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            DWORD& px = out->argb[static_cast<std::size_t>(y) * width + x];
            const bool keep = (row[x / 8] >> (7 - x % 8)) & 1;
            px = keep ? (px & 0x00FFFFFFu) : (0xFF000000u | (px & 0x00FFFFFFu));
        }
    }
    return true;
}

// The entry to use for cx x cy: one of that size (the most bits among them), else the
// smallest larger one, else the largest.
std::size_t Choose(const std::vector<Entry>& entries, int cx, int cy) {
    std::size_t best = 0;
    auto score = [cx, cy](const Entry& e) {
        if (e.width == cx && e.height == cy) return 0;
        if (e.width >= cx && e.height >= cy) return 1;
        return 2;
    };
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const Entry& b = entries[best];
        const int se = score(e), sb = score(b);
        if (se != sb) {
            if (se < sb) best = i;
            continue;
        }
        if (se == 0 && e.bits > b.bits) best = i;
        if (se == 1 && e.width * e.height < b.width * b.height) best = i;
        if (se == 2 && e.width * e.height > b.width * b.height) best = i;
    }
    return best;
}

} // namespace

bool ReadIconFile(const BYTE* data, std::size_t size, bool cursor, int cx, int cy, CursorShape* out) {
    if (!data || !out || size < 6 || Le16(data) != 0 || Le16(data + 2) != (cursor ? 2 : 1)) return false;
    const std::size_t count = Le16(data + 4);
    if (count == 0 || (size - 6) / 16 < count) return false;
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const BYTE* e = data + 6 + 16 * i;
        Entry entry{e[0] ? e[0] : 256, e[1] ? e[1] : 256, cursor ? 0 : Le16(e + 6), 0, 0,
                    Le32(e + 8),       Le32(e + 12)};
        if (cursor) {
            entry.hotX = Le16(e + 4);
            entry.hotY = Le16(e + 6);
        }
        if (entry.offset > size || entry.size > size - entry.offset || entry.size == 0) return false;
        entries.push_back(entry);
    }
    const bool ownSize = cx <= 0 || cy <= 0;
    const Entry& e = entries[ownSize ? 0 : Choose(entries, cx, cy)];
    CursorShape shape;
    const BYTE* picture = data + e.offset;
    const bool decoded =
        IsPng(picture, e.size) ? DecodePng(picture, e.size, &shape) : DecodeDib(picture, e.size, &shape);
    if (!decoded) return false;
    // The directory's size and the picture's own may differ; the picture's counts, and the
    // hot spot is taken as given for it.
    shape.hotX = cursor ? std::clamp(e.hotX, 0, shape.width - 1) : shape.width / 2;
    shape.hotY = cursor ? std::clamp(e.hotY, 0, shape.height - 1) : shape.height / 2;
    if (ownSize || (shape.width == cx && shape.height == cy)) {
        *out = std::move(shape);
        return true;
    }
    if (cx > kMaxIconSide || cy > kMaxIconSide) return false;
    *out = ScaleShape(shape, cx, cy);
    return true;
}

CursorShape ScaleShape(const CursorShape& shape, int width, int height) {
    CursorShape out;
    out.systemId = 0;
    out.width = width;
    out.height = height;
    if (width <= 0 || height <= 0 || shape.width <= 0 || shape.height <= 0 ||
        shape.argb.size() != static_cast<std::size_t>(shape.width) * static_cast<std::size_t>(shape.height))
        return CursorShape{};
    out.hotX = std::min(width - 1, shape.hotX * width / shape.width);
    out.hotY = std::min(height - 1, shape.hotY * height / shape.height);
    out.argb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const bool inverting = std::any_of(shape.argb.begin(), shape.argb.end(),
                                       [](DWORD p) { return (p >> 24) == 0 && (p & 0xFFFFFFu) != 0; });
    const bool shrinks = width < shape.width || height < shape.height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            DWORD& target = out.argb[static_cast<std::size_t>(y) * width + x];
            if (inverting || !shrinks) {
                const int sx = static_cast<int>(static_cast<long long>(x) * shape.width / width);
                const int sy = static_cast<int>(static_cast<long long>(y) * shape.height / height);
                target = shape.argb[static_cast<std::size_t>(sy) * shape.width + sx];
                continue;
            }
            // The source pixels under this one, averaged with their alpha as weight.
            const int x0 = static_cast<int>(static_cast<long long>(x) * shape.width / width);
            const int x1 =
                std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * shape.width / width));
            const int y0 = static_cast<int>(static_cast<long long>(y) * shape.height / height);
            const int y1 =
                std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * shape.height / height));
            std::uint64_t a = 0, r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1 && sy < shape.height; ++sy) {
                for (int sx = x0; sx < x1 && sx < shape.width; ++sx) {
                    const DWORD p = shape.argb[static_cast<std::size_t>(sy) * shape.width + sx];
                    const std::uint64_t pa = p >> 24;
                    a += pa;
                    r += ((p >> 16) & 0xFF) * pa;
                    g += ((p >> 8) & 0xFF) * pa;
                    b += (p & 0xFF) * pa;
                    ++n;
                }
            }
            if (a == 0 || n == 0) continue;
            target = static_cast<DWORD>(((a + n / 2) / n) << 24 | ((r + a / 2) / a) << 16 |
                                        ((g + a / 2) / a) << 8 | ((b + a / 2) / a));
        }
    }
    return out;
}

} // namespace platform::user
