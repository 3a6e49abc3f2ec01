// Bitmap storage.
#include "platform/gdi/bitmap_object.h"

#include <algorithm>
#include <new>

namespace platform::gdi {

namespace {
// 2^26 pixels (256 MiB) is far beyond any view or image of the program and keeps a forged
// size from exhausting memory.
constexpr long long kMaxPixels = 1LL << 26;
constexpr int kMaxSide = 1 << 16;
} // namespace

BitmapObject::BitmapObject(int width, int height, int bitsPixel, bool dibSection, bool bottomUp)
    : width_(width), height_(height), bitsPixel_(bitsPixel), dibSection_(dibSection), bottomUp_(bottomUp) {}

std::shared_ptr<BitmapObject> BitmapObject::Make(int width, int height, int bitsPixel, bool dibSection,
                                                 bool bottomUp) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    long long n = static_cast<long long>(width) * height;
    if (n > kMaxPixels) return nullptr;
    std::shared_ptr<BitmapObject> b(new BitmapObject(width, height, bitsPixel, dibSection, bottomUp));
    b->pixels_.reset(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(n)]());
    if (!b->pixels_) return nullptr;
    return b;
}

std::shared_ptr<BitmapObject> BitmapObject::Stock() {
    static std::shared_ptr<BitmapObject> stock = [] {
        std::shared_ptr<BitmapObject> b = Make(1, 1, 1);
        b->stock = true;
        InsertObject(b);
        return b;
    }();
    return stock;
}

std::shared_ptr<BitmapObject> BitmapObject::Copy() const {
    std::shared_ptr<BitmapObject> b = Make(width_, height_, bitsPixel_, false, false);
    if (!b) return nullptr;
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* src = const_cast<BitmapObject*>(this)->Row(y);
        std::copy(src, src + width_, b->Row(y));
    }
    return b;
}

} // namespace platform::gdi
