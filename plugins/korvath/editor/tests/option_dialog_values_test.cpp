// The option dialogs' values: number boxes, merge toggles, continuity fields, load values.
#include "plugins/korvath/editor/option_dialog_values.h"

#include "plugins/korvath/editor/editor_state.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// A fraction is cut, not rounded, and a value past the int range stops at its top: 1e300 gives
// 2147483647.
TEST(OptionDialogValues, WholeNumberBoxes) {
    EXPECT_EQ(NormalizeWholeNumberText(L"-5"), L"0");
    EXPECT_EQ(NormalizeWholeNumberText(L"12.7"), L"12");
    EXPECT_EQ(NormalizeWholeNumberText(L"abc"), L"0");
    EXPECT_EQ(NormalizeWholeNumberText(L"1e300"), L"2147483647");
    EXPECT_EQ(WholeNumberOfText(L"250"), 250);
}

// The result is a bit mask of the boxes that differ from their loaded state, so equal sets give 0.
// Clearing the first box alone gives bit 1; changing the other two gives bits 3 and 2 and leaves
// bit 1 clear.
TEST(OptionDialogValues, MergeBoxesLeftAsLoadedChangeNothing) {
    const MergeBoxes loaded{true, false, true};
    EXPECT_EQ(MergeGroupsToToggle(loaded, loaded), 0u);
    EXPECT_EQ(MergeGroupsToToggle(loaded, {false, false, true}), 1u << 1);
    EXPECT_EQ(MergeGroupsToToggle(loaded, {true, true, false}), (1u << 3) | (1u << 2));
}

// One byte holds all three fields, and each With function returns the byte with only its own field
// replaced.
TEST(OptionDialogValues, ContinuityFieldsLiveApart) {
    std::uint8_t b = 0;
    b = WithBottomBarContinuity(b, true, 2);
    EXPECT_EQ(BottomBarContinuity(b, true), 2);
    EXPECT_EQ(BottomBarContinuity(b, false), 0);
    b = WithBottomBarContinuity(b, false, 7); // stored as 2
    EXPECT_EQ(BottomBarContinuity(b, false), 2);
    b = WithSideBarContinuity(b, 1);
    EXPECT_EQ(SideBarContinuity(b), 1);
    // Still 2 after both later writes, so neither spilled into this field.
    EXPECT_EQ(BottomBarContinuity(b, true), 2);
}

TEST(OptionDialogValues, FirstOpenValues) {
    const LayoutExportOptions fresh;
    EXPECT_EQ(fresh.order, 0);
    EXPECT_EQ(fresh.maxWidth, 0);
    EXPECT_EQ(fresh.textHeight, 250);
    BeamEditorState s;
    EXPECT_TRUE(s.recalcTop && s.recalcBottom && s.recalcSide && s.recalcStirrups);
}

} // namespace
} // namespace korvath
