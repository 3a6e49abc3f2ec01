// Editing a bar row: move-step snaps, label ids, typed hook segments and counts.
#include "plugins/korvath/editor/row_text_edit.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// Feeds literal input to the row-editing helpers and compares the results. Snapping rounds to the
// nearest multiple of the step and a positive half goes up: 75/50 = 1.5 becomes 2 steps, 100,
// while 74/50 = 1.48 gives 50. A step of 0 leaves the value as it is, fraction included.
TEST(RowTextEdit, MoveStep) {
    const struct {
        double value;
        int step;
        double snapped;
    } cases[] = {{74, 50, 50}, {75, 50, 100}, {74, 0, 74}, {24, 50, 0}, {25, 50, 50}, {149, 100, 100},
                 {150, 100, 200}, {-74, 50, -50}, {33.7, 0, 33.7}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(SnapToMoveStep(c.value, c.step), c.snapped) << c.value << "/" << c.step;
    }
}

TEST(RowTextEdit, LabelIdAndCounts) {
    // The low three bits hold the item and the top byte the point; the index sits from bit 3 up,
    // stored one higher than it is returned, so 5 reads as 4.
    const RowLabelId id = DecodeRowLabelId((3u << 24) | (5u << 3) | 6u);
    EXPECT_EQ(id.item, 6);
    EXPECT_EQ(id.index, 4);
    EXPECT_EQ(id.point, 3);
    EXPECT_EQ(RowBarCountAfterText(5, 6, 4), 6);
    EXPECT_EQ(RowBarCountAfterText(4, 6, 4), 4);
    EXPECT_EQ(RowBarCountAfterText(5, 0, 4), 4); // "C25" changes only the spec
}

TEST(RowTextEdit, HookSegmentTexts) {
    auto t = ParseHookSegmentText(L"J90 300");
    ASSERT_TRUE(t.has_value());
    EXPECT_DOUBLE_EQ(t->angle, 90);
    EXPECT_DOUBLE_EQ(t->length, 300);
    t = ParseHookSegmentText(L"300");
    ASSERT_TRUE(t.has_value());
    // Without a J prefix the angle comes back as -180, a marker for the caller and not a typed
    // angle.
    EXPECT_DOUBLE_EQ(t->angle, -180); // keeps the angle
    EXPECT_DOUBLE_EQ(t->length, 300);
    t = ParseHookSegmentText(L"j-45");
    ASSERT_TRUE(t.has_value());
    EXPECT_DOUBLE_EQ(t->angle, -45);
    EXPECT_DOUBLE_EQ(t->length, 0);
    EXPECT_FALSE(ParseHookSegmentText(L"abc").has_value());
    // A bare 0 is refused, yet "J" below is accepted with both values 0: the prefix makes the
    // difference.
    EXPECT_FALSE(ParseHookSegmentText(L"0").has_value());
    EXPECT_FALSE(ParseHookSegmentText(L"").has_value());
    t = ParseHookSegmentText(L"J");
    ASSERT_TRUE(t.has_value()) << "the prefix alone turns the segment to 0";
    EXPECT_DOUBLE_EQ(t->angle, 0);
    EXPECT_DOUBLE_EQ(t->length, 0);
    t = ParseHookSegmentText(L"12.9ab");
    ASSERT_TRUE(t.has_value());
    // Reading stops at the first character that is not part of a whole number, so ".9ab" is
    // dropped without failing the parse.
    EXPECT_DOUBLE_EQ(t->length, 12);
}

} // namespace
} // namespace korvath
