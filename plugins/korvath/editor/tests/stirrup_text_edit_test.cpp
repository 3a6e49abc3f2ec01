// Typing over stirrup labels: spacing and legs, leg-bar lengths, ring sizes, reach.
#include "plugins/korvath/editor/stirrup_text_edit.h"

#include "plugins/korvath/editor/leg_lengths.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// Checks how typed label text becomes new values or is refused. Low numbers are raised, 30 to 50
// and 1 leg to 2, and high spacing is held at 500, even for digits too many for an integer. A part
// that is not typed keeps its old value: "@800" leaves the 4 legs.
TEST(StirrupTextEdit, SpacingAndLegs) {
    struct Case {
        const wchar_t* typed;
        bool changed;
        unsigned spacing, legs;
    } cases[] = {
        {L"@30(1)", true, 50, 2},  {L"@800", true, 500, 4}, {L"@100(4)", false, 100, 4},
        {L"@", false, 100, 4},     {L"", false, 100, 4},    {L"@150(6)", true, 150, 6},
        {L"@99999999999999", true, 500, 4},
    };
    for (const Case& c : cases) {
        // A fresh zone for each case, because the call edits it in place.
        ShapeStirrupZone z{0, 1500, 100, 0, 4};
        EXPECT_EQ(ApplySpacingLegsText(c.typed, z), c.changed) << c.typed;
        EXPECT_EQ(z.spacing, c.spacing) << c.typed;
        EXPECT_EQ(z.legs, c.legs) << c.typed;
    }
}

// The smaller number comes first whatever the typed order. A second of 0 means one length, which
// is also what two equal numbers give.
TEST(StirrupTextEdit, TrailingPair) {
    EXPECT_EQ(TrailingNumberPair(L"L-12/10").first, 10);
    EXPECT_EQ(TrailingNumberPair(L"L-12/10").second, 12);
    EXPECT_EQ(TrailingNumberPair(L"L-10/12").first, 10);
    EXPECT_EQ(TrailingNumberPair(L"L-600").first, 600);
    EXPECT_EQ(TrailingNumberPair(L"L-600").second, 0);
    EXPECT_EQ(TrailingNumberPair(L"L-600/600").second, 0);
    EXPECT_EQ(TrailingNumberPair(L"7").first, 0);
}

TEST(StirrupTextEdit, LegLengthsBySupportSide) {
    EXPECT_EQ(StirrupSupportSide(true, true), 0);
    EXPECT_EQ(StirrupSupportSide(false, true), 1);
    EXPECT_EQ(StirrupSupportSide(true, false), 2);
    EXPECT_EQ(StirrupSupportSide(false, false), 0);

    // Side 0 has one length for all legs, so the typed 700 is dropped; side 1 keeps both.
    EXPECT_EQ(LegLengthChangeText(L"L-500", L"L-600/700", 0), L"L-600");
    EXPECT_EQ(LegLengthChangeText(L"L-500", L"L-600/700", 1), L"L-600/700");
    EXPECT_FALSE(LegLengthChangeText(L"L-600", L"L-600", 0));
    EXPECT_FALSE(LegLengthChangeText(L"L-600", L"L-0", 0));
    EXPECT_FALSE(LegLengthChangeText(L"L-600/700", L"L-0", 1)) << "no bar is made 0 long";

    // The lengths run evenly between the two, here in steps of 50, and side 2 reverses the run.
    EXPECT_EQ(LegLengthsAlong(600, 700, 3, 1), (std::vector<int>{600, 650, 700}));
    EXPECT_EQ(LegLengthsAlong(600, 700, 3, 2), (std::vector<int>{700, 650, 600}));
    EXPECT_EQ(LegLengthsAlong(600, 0, 3, 0), (std::vector<int>{600, 600, 600}));
    // With 4 legs the step is 33.3, yet the last leg must still reach exactly 700.
    EXPECT_EQ(LegLengthsAlong(600, 700, 4, 1).back(), 700);
}

// No change is reported for a height of 30, for the same size again or for an empty old text.
TEST(StirrupTextEdit, RingSizes) {
    EXPECT_FALSE(RingSizeChange(L"200x500", L"200x30"));
    EXPECT_FALSE(RingSizeChange(L"200x500", L"200x500"));
    EXPECT_FALSE(RingSizeChange(L"", L"200x600"));
    const auto s = RingSizeChange(L"200x500", L"250x600");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width, 250);
    EXPECT_EQ(s->height, 600);
}

TEST(StirrupTextEdit, ReachOfTheText) {
    std::wstring_view rest;
    EXPECT_EQ(ReachOfTypedText(L"C10", &rest), StirrupEditReach::Zone);
    EXPECT_EQ(ReachOfTypedText(L"=C10", &rest), StirrupEditReach::Span);
    EXPECT_EQ(ReachOfTypedText(L"==C10", &rest), StirrupEditReach::EverySpan);
    // One "=" is taken off even when the reach is every span, so the second is still in the rest.
    EXPECT_EQ(rest, L"=C10");
    // With nothing after it, the second "=" does not widen the reach.
    EXPECT_EQ(ReachOfTypedText(L"==", &rest), StirrupEditReach::Span);
}

} // namespace
} // namespace korvath
