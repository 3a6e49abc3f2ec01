// The detail editor's prompt texts show their values whole.
#include <string>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail_editor/editor_prompts.h"

namespace pellimor {
namespace {

// Both diameters carry a fraction and both spacings have four digits, so the length adds up as 1
// for the letter, 4 + 1 + 4 for the diameters, 1 for the @ and 4 + 1 + 4 for the spacings: 20.
TEST(EditorPrompts, ATwentyCharacterStirrupNotationIsShownWhole) {
    sys::RebarAltDenseSpacingSpec notation;
    notation.SetSpecs(3, 12.5f, 10.5f);
    notation.SetSpacings(1000, 2000);
    const std::wstring text = StirrupNotationText(notation);
    ASSERT_EQ(text, L"C12.5/10.5@1000/2000");
    ASSERT_EQ(text.size(), 20u);
    EXPECT_EQ(StirrupPrompt(notation), L"选择箍筋:C12.5/10.5@1000/2000");
}

TEST(EditorPrompts, BarPromptsCarryCountTypeAndSpacing) {
    const sys::GradeDiameter c20(3, 20);
    EXPECT_EQ(PlaceBarPrompt(c20), L"指定点:C20");
    // The half bit is or-ed into the whole diameter, so 12 with the bit set reads 12.5; grade 2
    // gives the letter B where grade 3 gives C.
    EXPECT_EQ(ModifyBarsPrompt(sys::GradeDiameter(2, 12 | sys::GradeDiameter::kHalfBit)), L"选择柱筋:B12.5");
    EXPECT_EQ(CountLinePrompt(true, 4, c20), L"指定起点:4C20");
    EXPECT_EQ(CountLinePrompt(false, 4, c20), L"指定终点:4C20");
    EXPECT_EQ(SpacingLinePrompt(true, c20, 150), L"指定起点:C20@150");
    EXPECT_EQ(PlacementLinePrompt(3, c20), L"指定放置线:3C20");
}

} // namespace
} // namespace pellimor
