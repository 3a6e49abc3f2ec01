// A property row typed with spacing bars, as the footing, the pile cage and the strip
// footing take it: the bars found replace the old ones and are shown; no bars clear them.
#include <gtest/gtest.h>

#include <string>

#include "plugins/korvath/specs/rebar_spec_n.h"

namespace korvath {
namespace {

constexpr int kGradeC = 3; // HRB400, written "C"

TEST(TypedSpacing, TheFirstSpacingFormTakesOverAndNoneClearsTheBars) {
    const struct {
        const wchar_t* typed;
        const wchar_t* shown; // nullptr: the bars are cleared and the shown text stays
        int diameter;
        int spacing;
    } cases[] = {
        {L"C12@150", L"C12@150", 12, 150},
        {L"X向 C10@200 Y向 C8@100", L"C10@200", 10, 200}, // the first form found
        {L"C8@1000", L"C8@100", 8, 100},                  // three digits at most
        {L"", nullptr, 0, 0},
        {L"无", nullptr, 0, 0},
        {L"C@150", nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        RebarSpecN bars;
        bars.Set(kGradeC, 16, 250); // what the row held before
        std::wstring shown = L"before";
        bars.TakeTypedSpacing(c.typed, &shown);
        EXPECT_EQ(shown, c.shown != nullptr ? c.shown : L"before") << c.typed;
        EXPECT_EQ(bars.spec.DiameterMm(), c.diameter) << c.typed;
        EXPECT_EQ(bars.number, c.spacing) << c.typed;
        EXPECT_EQ(bars.SpacingTextOrEmpty(), c.shown != nullptr ? c.shown : L"") << c.typed;
    }
}

} // namespace
} // namespace korvath
