// The tools' cursor shapes, drawn pixel by pixel into a colour image and an all-ones mask.
#include "tolvek/sys/dwgview/tool_cursor.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kStroke = 0xFFFFFF; // white, no alpha: the mask decides

struct Image {
    int side;
    std::vector<std::uint32_t> pixels;

    void Set(int x, int y) {
        if (x >= 0 && x < side && y >= 0 && y < side)
            pixels[static_cast<std::size_t>(y) * side + x] = kStroke;
    }
    // Row y from x0 up to, not including, x1; and the same along column x.
    void Row(int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            Set(x, y);
    }
    void Column(int x, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            Set(x, y);
    }
    // The frame of the square between the two corners, both included.
    void Frame(int lo, int hi) {
        Row(lo, lo, hi + 1);
        Row(hi, lo, hi + 1);
        Column(lo, lo, hi + 1);
        Column(hi, lo, hi + 1);
    }
};

} // namespace

HCURSOR MakeToolCursor(int kind, int side, int half) {
    if (kind < 0 || kind > 2 || side <= 0) return nullptr;
    const int c = side / 2;
    Image image{side, std::vector<std::uint32_t>(static_cast<std::size_t>(side) * side, 0)};
    if (kind == 0) {
        image.Row(c, 0, c - half);
        image.Row(c, c + half, side);
        image.Column(c, 0, c - half);
        image.Column(c, c + half, side);
    }
    if (kind == 0 || kind == 1) image.Frame(c - half, c + half);
    if (kind == 2) {
        image.Row(c, 0, side);
        image.Column(c, 0, side);
    }
    // Monochrome rows are padded to 16 bits.
    const int stride = (side + 15) / 16 * 2;
    const std::vector<BYTE> ones(static_cast<std::size_t>(stride) * side, 0xFF);
    HBITMAP colour = CreateBitmap(side, side, 1, 32, image.pixels.data());
    HBITMAP mask = CreateBitmap(side, side, 1, 1, ones.data());
    HCURSOR cursor = nullptr;
    if (colour != nullptr && mask != nullptr) {
        ICONINFO info{FALSE, static_cast<DWORD>(c), static_cast<DWORD>(c), mask, colour};
        cursor = CreateIconIndirect(&info);
    }
    if (colour != nullptr) DeleteObject(colour);
    if (mask != nullptr) DeleteObject(mask);
    return cursor;
}
