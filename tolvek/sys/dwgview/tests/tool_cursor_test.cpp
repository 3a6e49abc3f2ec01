// The tools' cursor shapes, pixel by pixel, at the sheet view's size and the document
// view's.
#include <gtest/gtest.h>

#include "platform/windows.h"
#include "tolvek/sys/dwgview/tool_cursor.h"

namespace {

// The colour image of a cursor as white (true) or black, and its hot spot.
struct Shape {
    int side = 0;
    POINT hot{0, 0};
    std::vector<bool> white;
    bool At(int x, int y) const { return white[static_cast<std::size_t>(y) * side + x]; }
};

Shape Read(HCURSOR cursor, int side) {
    Shape shape;
    ICONINFO info{};
    EXPECT_TRUE(GetIconInfo(cursor, &info));
    shape.side = side;
    shape.hot = POINT{static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)};
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, info.hbmColor);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            shape.white.push_back((GetPixel(dc, x, y) & 0xFFFFFF) == 0xFFFFFF);
    // The mask keeps every pixel of the screen, so that the strokes invert it.
    SelectObject(dc, info.hbmMask);
    for (int y = 0; y < side; y += 7)
        for (int x = 0; x < side; x += 5)
            EXPECT_EQ(GetPixel(dc, x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return shape;
}

// What each kind shows, computed from the description: crosshair arms, frame, full lines.
bool Expected(int kind, int side, int half, int x, int y) {
    const int c = side / 2;
    const bool onArms =
        (y == c && (x < c - half || x >= c + half)) || (x == c && (y < c - half || y >= c + half));
    const bool onFrame = (x >= c - half && x <= c + half && (y == c - half || y == c + half)) ||
                         (y >= c - half && y <= c + half && (x == c - half || x == c + half));
    const bool onFull = x == c || y == c;
    switch (kind) {
    case 0:
        return onArms || onFrame;
    case 1:
        return onFrame;
    default:
        return onFull;
    }
}

TEST(ToolCursor, ShapesOfTheThreeKinds) {
    struct Size {
        int side, half;
    };
    for (const Size size : {Size{64, 6}, Size{128, 10}}) {
        for (int kind = 0; kind <= 2; ++kind) {
            SCOPED_TRACE(testing::Message() << "side " << size.side << " kind " << kind);
            HCURSOR cursor = MakeToolCursor(kind, size.side, size.half);
            ASSERT_NE(cursor, nullptr);
            const Shape shape = Read(cursor, size.side);
            EXPECT_EQ(shape.hot.x, size.side / 2);
            EXPECT_EQ(shape.hot.y, size.side / 2);
            int wrong = 0;
            for (int y = 0; y < size.side; ++y)
                for (int x = 0; x < size.side; ++x)
                    if (shape.At(x, y) != Expected(kind, size.side, size.half, x, y)) ++wrong;
            EXPECT_EQ(wrong, 0);
            DestroyCursor(cursor);
        }
    }
    // The 64-pixel crosshair stops 6 short of the middle, at the frame.
    HCURSOR made = MakeToolCursor(0, 64, 6);
    const Shape cross = Read(made, 64);
    DestroyCursor(made);
    EXPECT_TRUE(cross.At(25, 32));
    EXPECT_TRUE(cross.At(26, 32)); // the frame's left side
    EXPECT_FALSE(cross.At(27, 32));
    EXPECT_FALSE(cross.At(32, 32));
    EXPECT_TRUE(cross.At(63, 32));
}

TEST(ToolCursor, OtherKindsMakeNone) {
    EXPECT_EQ(MakeToolCursor(3, 64, 6), nullptr);
    EXPECT_EQ(MakeToolCursor(-1, 64, 6), nullptr);
    EXPECT_EQ(MakeToolCursor(0, 0, 6), nullptr);
}

} // namespace
