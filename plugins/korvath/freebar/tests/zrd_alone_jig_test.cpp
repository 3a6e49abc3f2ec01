// The free bar's placement jig: the prompts it asks and when it completes.
#include "plugins/korvath/freebar/zrd_alone_jig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvath {
namespace {

// Returns the prompts the jig showed, each read before its pick is added, up to the pick that
// completes it. The fifth pick {9, 9} is reached only if four picks were not enough, and it would
// then show up as an extra prompt in the returned list.
std::vector<std::wstring> PromptsUntilComplete(const wchar_t* spec)
{
    ZrdAlone bar;
    EXPECT_TRUE(bar.SetSpec(spec, true));
    ZrdAlone::ZrdAloneJig jig(bar.IsSpacingForm() ? ZrdAlone::ZrdAloneJig::kSpacingMode
                                                  : ZrdAlone::ZrdAloneJig::kCountMode,
                              &bar);
    const sys::Point2d picks[] = {{0, 0}, {3000, 0}, {500, -200}, {500, 1200}, {9, 9}};
    std::vector<std::wstring> asked;
    for (const sys::Point2d& p : picks) {
        asked.push_back(jig.PromptText());
        jig.AddPoint(p);
        if (jig.TryComplete()) break;
    }
    // Both forms must give this vector, because the bar comes from the first two picks alone.
    EXPECT_EQ(bar.vector, (sys::Point2d{3000, 0}));
    return asked;
}

TEST(ZrdAloneJig, FourPointsInTheSpacingFormTwoInTheCountForm)
{
    EXPECT_EQ(PromptsUntilComplete(L"C8@200"),
              (std::vector<std::wstring>{L"指定钢筋起点", L"指定钢筋终点", L"指定布置起点", L"指定布置终点"}));
    EXPECT_EQ(PromptsUntilComplete(L"6C25"), (std::vector<std::wstring>{L"指定钢筋起点", L"指定钢筋终点"}));
}

} // namespace
} // namespace korvath
