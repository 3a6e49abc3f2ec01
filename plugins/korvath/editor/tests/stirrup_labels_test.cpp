// The stirrup zone label texts and their bounds.
#include "plugins/korvath/editor/stirrup_labels.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// Checks label texts built from packed lengths. One number can carry two lengths, the first times
// 65536 plus the second; with nothing in the upper half a single length is printed. The kind 10
// label shows the lower one, 650, after the entry's own text.
TEST(StirrupLabels, LegBarLengths) {
    EXPECT_EQ(LegBarLabelText({{600u * 65536 + 650, {}}}), L"L-600/650");
    EXPECT_EQ(LegBarLabelText({{600, {}}}), L"L-600");
    EXPECT_EQ(LegBarLabelText({{600, {}}, {650, {}}}), L"L-600/L-650");
    EXPECT_EQ(Kind10LabelText({{600u * 65536 + 650, L"C12"}}), L"LC12-650");
}

TEST(StirrupLabels, ScreenAndExportSpacing) {
    EXPECT_EQ(SpacingLegsText(100, 4), L"@100(4)");
    EXPECT_EQ(SpacingExportText(100), L"@100");
    // Written out in full, "@65535(255)" would take 11 characters, so the largest values must come
    // out shorter.
    EXPECT_LE(SpacingLegsText(65535, 255).size(), 9u);
}

TEST(StirrupLabels, LongLabelsAreBounded) {
    // In full these entries would need 60 x 13 characters and 59 slashes, 839 in all.
    std::vector<TalliedLength> many(60, {12345u * 65536 + 23456, {}});
    const std::wstring label = LegBarLabelText(many);
    EXPECT_LE(label.size(), kStirrupLabelMax);
    EXPECT_GT(label.size(), 200u);
    // Only whole entries: the label ends on a full length.
    EXPECT_EQ(label.substr(label.size() - 11), L"12345/23456");
    // A single entry that is too long is cut to the entry limit, not left out.
    std::vector<TalliedLength> wide{{600, std::wstring(80, L'C')}};
    EXPECT_EQ(Kind10LabelText(wide).size(), kStirrupLabelEntryMax);
}

} // namespace
} // namespace korvath
