// The X- and Y-direction notations of the slab rebar panel and how picked texts fill them.
#include <numbers>

#include <gtest/gtest.h>

#include "plugins/gravik/placement/direction_notations.h"

namespace gravik {
namespace {

const std::wstring kBox = L"C8@200";

TEST(DirectionNotations, ATextRotated90SetsOnlyTheYNotation) {
    DirectionNotations n;
    n.AssignFromTexts({{L"C10@150", std::numbers::pi / 2}}, false, kBox);
    EXPECT_EQ(n.y, NotationBoxText(L"C10@150"));
    EXPECT_EQ(n.x, NotationBoxText(kBox)) << "X keeps the box's notation";
    n.AssignFromTexts({{L"C10@150", 0}}, false, kBox);
    EXPECT_EQ(n.x, NotationBoxText(L"C10@150"));
    EXPECT_EQ(n.y, NotationBoxText(kBox));
}

TEST(DirectionNotations, ADashIsWrittenAsAt) {
    EXPECT_EQ(NotationBoxText(L"C10-200"), NotationBoxText(L"C10@200"));
    EXPECT_FALSE(NotationBoxText(L"C10@200").empty());
    EXPECT_TRUE(NotationBoxText(L"B1").empty());
}

TEST(DirectionNotations, OneSpecFillsBothTwoSpecsOneEach) {
    DirectionNotations n;
    n.Reset({}, L"C8@200");
    EXPECT_EQ(n.x, n.y);
    n.Reset(L"X C10@150 Y C12@200", kBox);
    EXPECT_EQ(n.x, NotationBoxText(L"C10@150"));
    EXPECT_EQ(n.y, NotationBoxText(L"C12@200"));
    // Two texts, neither vertical: the second naming X makes the first the Y text.
    n.AssignFromTexts({{L"C12@100", 0}, {L"XC10@150", 0}}, false, kBox);
    EXPECT_EQ(n.x, NotationBoxText(L"C10@150"));
    EXPECT_EQ(n.y, NotationBoxText(L"C12@100"));
}

} // namespace
} // namespace gravik
