// The connection schematic window's tool strip as Pellimor.kvx carries it: bitmap 181, nine
// 16 x 16 cells on white (the colour key the toolbar takes), each cell with a picture.
#include <string>

#include <gtest/gtest.h>

#include "platform/windows.h"

namespace {

TEST(SchematicToolStrip, BitmapOneHundredEightyOneHoldsNinePicturesOnWhite) {
    const std::string narrow = PELLIMOR_MODULE_PATH;
    const std::wstring path(narrow.begin(), narrow.end());
    HMODULE module = LoadLibraryW(path.c_str());
    ASSERT_NE(module, nullptr);
    auto* strip = static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(181), IMAGE_BITMAP, 0, 0, 0));
    ASSERT_NE(strip, nullptr);
    BITMAP info{};
    ASSERT_NE(GetObjectW(strip, sizeof info, &info), 0);
    EXPECT_EQ(info.bmWidth, 9 * 16);
    EXPECT_EQ(info.bmHeight, 16);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, strip);
    for (int cell = 0; cell < 9; ++cell) {
        EXPECT_EQ(GetPixel(dc, cell * 16, 0), RGB(255, 255, 255)) << "the key at the corner of cell " << cell;
        int drawn = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) drawn += GetPixel(dc, cell * 16 + x, y) != RGB(255, 255, 255);
        EXPECT_GT(drawn, 10) << "cell " << cell;
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(strip);
    FreeLibrary(module);
}

} // namespace
