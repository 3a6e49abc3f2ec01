// Bitmap storage, and the packed rows of 8- and 24-bit DIB sections.
#include "platform/gdi/bitmap_object.h"

#include <algorithm>
#include <new>

#include "platform/gdi/dib_format.h"
#include "platform/gdi/rect_region.h"

namespace platform::gdi {

namespace {
// 2^26 pixels (256 MiB) is far beyond any view or image of the program and keeps a forged
// size from exhausting memory.
constexpr long long kMaxPixels = 1LL << 26;
// Both limits apply: 65536 x 1024 is exactly 2^26 pixels and passes, 65536 x 1025 does not.
constexpr int kMaxSide = 1 << 16;
} // namespace

BitmapObject::BitmapObject(int width, int height, int bitsPixel, bool dibSection, bool bottomUp)
    : width_(width), height_(height), bitsPixel_(bitsPixel), dibSection_(dibSection), bottomUp_(bottomUp) {}

// Each refusal and each failed pixel allocation comes back as null, which callers have to test.
std::shared_ptr<BitmapObject> BitmapObject::Make(int width, int height, int bitsPixel, bool dibSection,
                                                 bool bottomUp) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    if ((bitsPixel == 8 || bitsPixel == 24) && !dibSection) return nullptr;
    // Multiplied in 64 bits, since two sides of 65536 already exceed an int.
    long long n = static_cast<long long>(width) * height;
    if (n > kMaxPixels) return nullptr;
    std::shared_ptr<BitmapObject> b(new BitmapObject(width, height, bitsPixel, dibSection, bottomUp));
    // The trailing () zeroes the words, so a new bitmap is black with a fourth byte of 0.
    b->pixels_.reset(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(n)]());
    if (!b->pixels_) return nullptr;
    if (bitsPixel == 8 || bitsPixel == 24) {
        b->packed_.reset(new (std::nothrow)
                             std::uint8_t[b->StorageStride() * static_cast<std::size_t>(height)]());
        if (!b->packed_) return nullptr;
        // All entries are black until the creator puts its own table in.
        if (bitsPixel == 8) b->colorTable_.assign(256, 0);
    }
    return b;
}

// Built on first use and held by the static pointer, so every caller shares the same object.
std::shared_ptr<BitmapObject> BitmapObject::Stock() {
    static std::shared_ptr<BitmapObject> stock = [] {
        std::shared_ptr<BitmapObject> b = Make(1, 1, 1);
        b->stock = true;
        InsertObject(b);
        return b;
    }();
    return stock;
}

void* BitmapObject::Storage() {
    return packed_ ? static_cast<void*>(packed_.get()) : static_cast<void*>(pixels_.get());
}

std::size_t BitmapObject::StorageStride() const {
    // The depth is tested besides packed_ because Make needs this stride to allocate packed_ in
    // the first place.
    return packed_ || bitsPixel_ == 8 || bitsPixel_ == 24 ? DibStride(width_, bitsPixel_)
                                                          : static_cast<std::size_t>(width_) * 4;
}

void BitmapObject::Prepare(const RECT& r) {
    // Depths 1 and 32 have no packed rows; their words are the only storage, so there is nothing
    // to bring over.
    if (!packed_) return;
    RECT a = IntersectRects(r, RECT{0, 0, width_, height_});
    if (RectEmpty(a)) return;
    DibFormat f;
    f.bitCount = bitsPixel_;
    f.colors = colorTable_;
    std::size_t bytes = static_cast<std::size_t>(bitsPixel_ / 8);
    for (LONG y = a.top; y < a.bottom; ++y) {
        // Packed rows follow the section's own order while y counts from the top: with height 10
        // and bottom-up, y = 2 is stored row 7.
        std::size_t stored = static_cast<std::size_t>(bottomUp_ ? height_ - 1 - y : y);
        // The column offset is in bytes, so a left edge of 5 at 24 bits starts 15 bytes into the
        // row.
        const std::uint8_t* src =
            packed_.get() + stored * StorageStride() + static_cast<std::size_t>(a.left) * bytes;
        UnpackRow(f, src, Row(y) + a.left, a.right - a.left, false);
    }
}

// The counterpart of Prepare, to be called after drawing. Only the given rectangle is packed, so a
// pixel drawn outside it never reaches the owner's rows and is lost at the next Prepare there.
void BitmapObject::Changed(const RECT& r) {
    if (!packed_) return;
    RECT a = IntersectRects(r, RECT{0, 0, width_, height_});
    if (RectEmpty(a)) return;
    DibFormat f;
    f.bitCount = bitsPixel_;
    f.colors = colorTable_;
    std::size_t bytes = static_cast<std::size_t>(bitsPixel_ / 8);
    for (LONG y = a.top; y < a.bottom; ++y) {
        std::size_t stored = static_cast<std::size_t>(bottomUp_ ? height_ - 1 - y : y);
        std::uint8_t* dst =
            packed_.get() + stored * StorageStride() + static_cast<std::size_t>(a.left) * bytes;
        PackRow(f, Row(y) + a.left, dst, a.right - a.left);
        // What an 8-bit section holds is the table's colour, whatever was drawn.
        UnpackRow(f, dst, Row(y) + a.left, a.right - a.left, false);
    }
}

std::shared_ptr<BitmapObject> BitmapObject::Copy() {
    // The copy is stored top-down whatever the original's order; going through Row on both sides
    // keeps the picture upright.
    std::shared_ptr<BitmapObject> b = Make(width_, height_, bitsPixel_ == 1 ? 1 : 32, false, false);
    if (!b) return nullptr;
    // Picks up what the owner wrote through the section pointer before the words are copied.
    Prepare(RECT{0, 0, width_, height_});
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* src = Row(y);
        std::copy(src, src + width_, b->Row(y));
    }
    return b;
}

} // namespace platform::gdi
