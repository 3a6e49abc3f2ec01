// An icon added to an image list: drawn whole at the list's image size, transparent where
// the icon does not show, and the icon left to its owner.
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/afx/image_list.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/user/icon.h"

namespace {

BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// A 32 x 64 alpha icon: red above row 32, blue below, its eight left columns clear.
HICON TwoHalvesIcon() {
    BITMAPINFO info = TopDown32(32, 64);
    void* bits = nullptr;
    HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (colour == nullptr || bits == nullptr) return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 32; ++x)
            pixels[y * 32 + x] = x < 8 ? 0u : y < 32 ? 0xFFC81E1Eu : 0xFF1E1EC8u;
    }
    ICONINFO icon{TRUE, 0, 0, colour, colour};
    HICON made = CreateIconIndirect(&icon);
    DeleteObject(colour);
    return made;
}

// Image `index` of a 16 x 16 list drawn transparently over white.
std::vector<std::uint32_t> DrawnOverWhite(CImageList& list, int index) {
    BITMAPINFO info = TopDown32(16, 16);
    void* bits = nullptr;
    HBITMAP target = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (target == nullptr || bits == nullptr) return {};
    std::memset(bits, 0xFF, 16 * 16 * 4);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, target);
    ImageList_Draw(list.GetSafeHandle(), index, dc, 0, 0, ILD_TRANSPARENT);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> drawn(pixels, pixels + 256);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(target);
    return drawn;
}

TEST(ImageListIconTest, AnIconGoesInWholeAtTheListsSize) {
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4));
    HICON icon = TwoHalvesIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(list.Add(icon), 0);
    EXPECT_EQ(list.Add(icon), 1);
    EXPECT_EQ(list.GetImageCount(), 2); // one image each, not a strip cut from the picture

    // Halved: red in rows 0-15 of the icon's 32 become rows 0-7, its clear columns 0-7 columns 0-3.
    const std::vector<std::uint32_t> drawn = DrawnOverWhite(list, 1);
    ASSERT_EQ(drawn.size(), 256u);
    const auto at = [&](int x, int y) { return drawn[static_cast<std::size_t>(y) * 16 + x] & 0xFFFFFFu; };
    EXPECT_EQ(at(8, 2), 0xC81E1Eu);
    EXPECT_EQ(at(15, 6), 0xC81E1Eu);
    EXPECT_EQ(at(8, 13), 0x1E1EC8u);
    EXPECT_EQ(at(5, 15), 0x1E1EC8u);
    EXPECT_EQ(at(0, 2), 0xFFFFFFu);
    EXPECT_EQ(at(2, 12), 0xFFFFFFu);

    // The icon is still the caller's.
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(list.Add(static_cast<HICON>(nullptr)), -1);
    CImageList none;
    HICON other = TwoHalvesIcon();
    EXPECT_EQ(none.Add(other), -1);
    DestroyIcon(other);
}

} // namespace
