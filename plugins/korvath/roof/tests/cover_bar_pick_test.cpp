// The cover-bar pick: the texts along a picked line give the spec and the two end lengths.
#include <gtest/gtest.h>

#include "plugins/korvath/roof/cover_bar_pick.h"

namespace korvath {
namespace {

CadTextPick Text(const wchar_t* text, double x, double y, double angle = 0.0) {
    CadTextPick pick;
    pick.Place(sys::Point2d(x, y), angle, 250.0, 400.0);
    pick.text = text;
    return pick;
}

// The vertical piece comes first and is longer, 4000 against 3000, yet the reference ends at x
// 3000: the piece with texts beside it wins over list order and length. Sorted by x the texts read
// 1200, C10@150, L=1000, 900, so the numbers before and after the spec become the left and right
// lengths, and L=1000 goes into neither.
TEST(CoverBarPick, TextsAlongTheLineGiveTheSpecAndTheLengthsInTheirOrder) {
    CoverBarPick pick;
    pick.pieces = {DirectedSegment({0, -2000}, {0, 2000}), DirectedSegment({0, 0}, {3000, 0})};
    // Picked in any order; along the horizontal piece: 1200, C10@150, 900.
    pick.texts = {Text(L"900", 2500, 50), Text(L"C10@150", 1200, 50), Text(L"1200", 300, 50),
                  Text(L"L=1000", 1500, 50)};
    pick.Read();
    ASSERT_TRUE(pick.hasReference);
    EXPECT_EQ(pick.reference.end.x, 3000.0);
    EXPECT_EQ(pick.data.bars.FormatSpacing(), L"C10@150");
    EXPECT_EQ(pick.data.leftLength, 1200);
    EXPECT_EQ(pick.data.rightLength, 900);
}

TEST(CoverBarPick, ATextReadingAgainstTheLineTurnsItAndWithoutTextsTheLongestPieceIsTheReference) {
    CoverBarPick reversed;
    // The piece runs from x 3000 to 0 while its texts read at angle 0. Unturned, it would meet 600
    // first and swap the two lengths.
    reversed.pieces = {DirectedSegment({3000, 0}, {0, 0})};
    reversed.texts = {Text(L"800", 300, 50), Text(L"600", 2500, 50)};
    reversed.Read();
    EXPECT_EQ(reversed.reference.start.x, 0.0) << "reversed to read with its first text";
    EXPECT_EQ(reversed.data.leftLength, 800);
    EXPECT_EQ(reversed.data.rightLength, 600);

    CoverBarPick bare;
    bare.pieces = {DirectedSegment({0, 0}, {1000, 0}), DirectedSegment({0, 0}, {0, 2500})};
    bare.texts = {Text(L"C8@200", 9000, 9000)};
    bare.Read();
    ASSERT_TRUE(bare.hasReference);
    EXPECT_EQ(bare.reference.length, 2500.0);
    EXPECT_FALSE(bare.data.bars.IsSet()) << "a text beside no piece is not read";
    EXPECT_EQ(bare.data.leftLength, 0);
}

} // namespace
} // namespace korvath
