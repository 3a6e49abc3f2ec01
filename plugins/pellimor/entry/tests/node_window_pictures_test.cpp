// The pictures the node library and the node detail editor take from Pellimor.kvx: the tree
// tool bar's strip 172 and the drawing tool bar's strip 179, cut into 16 x 16 cells on white
// (their colour key), and the drawing tree's images 195 and 197. A tool whose cell is missing
// or blank shows an empty box, so each cell a node window uses must hold a picture.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"

namespace {

struct Picture {
    int resource;
    int width, height;
    std::vector<int> usedCells; // 16 x 16 cells from the left
};

int DrawnPixels(HDC dc, int left, int size) {
    int drawn = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) drawn += GetPixel(dc, left + x, y) != RGB(255, 255, 255);
    return drawn;
}

TEST(NodeWindowPictures, EveryCellTheNodeWindowsUseHoldsAPictureOnWhite) {
    const std::string narrow = PELLIMOR_MODULE_PATH;
    const std::wstring path(narrow.begin(), narrow.end());
    HMODULE module = LoadLibraryW(path.c_str());
    ASSERT_NE(module, nullptr);
    const Picture pictures[] = {
        {172, 4 * 16, 16, {0}},                                                    // the template button
        {179, 23 * 16, 16, {0, 1, 2, 5, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20}}, // the drawing tools
        {195, 32, 32, {}},
        {197, 32, 32, {}},
    };
    for (const Picture& p : pictures) {
        auto* bitmap = static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(p.resource), IMAGE_BITMAP, 0, 0, 0));
        ASSERT_NE(bitmap, nullptr) << p.resource;
        BITMAP info{};
        ASSERT_NE(GetObjectW(bitmap, sizeof info, &info), 0);
        EXPECT_EQ(info.bmWidth, p.width) << p.resource;
        EXPECT_EQ(info.bmHeight, p.height) << p.resource;
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255)) << "the key at the corner of " << p.resource;
        if (p.usedCells.empty()) {
            EXPECT_GT(DrawnPixels(dc, 0, p.width), 20) << p.resource;
        }
        for (int cell : p.usedCells) EXPECT_GT(DrawnPixels(dc, cell * 16, 16), 10) << p.resource << " cell " << cell;
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    FreeLibrary(module);
}

} // namespace
