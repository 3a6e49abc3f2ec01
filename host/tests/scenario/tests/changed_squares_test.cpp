#include "host/tests/scenario/changed_squares.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A grid of 5 x 4 squares of 32 pixels, drawn as rows of '#' (set) and '.' (clear).
constexpr int kTilesX = 5, kTilesY = 4, kTile = 32;

std::vector<unsigned char> Grid(const std::vector<std::string>& rows) {
    std::vector<unsigned char> grid;
    for (const std::string& row : rows)
        for (char c : row)
            grid.push_back(c == '#');
    return grid;
}

struct Case {
    const char* what;
    std::vector<std::string> changed;
    int windowWidth, windowHeight;
    std::vector<std::string> touching;
};

TEST(ChangedSquares, AWindowLooksAgainWhenItReachesAChangedSquareFromItsCorner) {
    const Case cases[] = {
        // Square (2, 1) changed, a 40 x 20 window. A corner in square column x lies at x*32 to
        // x*32+31 and its window ends 39 further, at x*32+70 at most: squares x to x+2, so
        // columns 0, 1 and 2 reach column 2. In row y the window ends at y*32+31+19 = y*32+50:
        // rows y and y+1, so rows 0 and 1 reach row 1.
        {"a change reached from the left and above",
         {".....", "..#..", ".....", "....."},
         40,
         20,
         {"###..", "###..", ".....", "....."}},
        // A one-pixel window covers only the square its corner is in.
        {"a window of one pixel",
         {".....", "..#..", ".....", "....."},
         1,
         1,
         {".....", "..#..", ".....", "....."}},
        // 32 x 32: a corner at the square's last pixel (x*32+31) reaches x*32+62, the next square.
        {"a window of one square reaches the next square",
         {".....", ".....", "...#.", "....."},
         32,
         32,
         {".....", "..##.", "..##.", "....."}},
        // The last square changed, a 200 x 200 window: from square 0 it ends at 31+199 = 230,
        // square 7, past the grid's last column and row, so every corner reaches the change.
        {"a window larger than the screen",
         {".....", ".....", ".....", "....#"},
         200,
         200,
         {"#####", "#####", "#####", "#####"}},
        {"nothing changed",
         {".....", ".....", ".....", "....."},
         40,
         20,
         {".....", ".....", ".....", "....."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scenario::CornersTouchingChange(Grid(c.changed), kTilesX, kTilesY, kTile, c.windowWidth,
                                                  c.windowHeight),
                  Grid(c.touching))
            << c.what;
}

TEST(ChangedSquares, AGridOfTheWrongSizeMarksNothing) {
    const std::vector<unsigned char> shortGrid(7, 1);
    EXPECT_EQ(scenario::CornersTouchingChange(shortGrid, kTilesX, kTilesY, kTile, 40, 20),
              std::vector<unsigned char>(7, 0));
    EXPECT_EQ(scenario::CornersTouchingChange({}, 0, 0, kTile, 40, 20), std::vector<unsigned char>{});
}

} // namespace
