// A bar's plan view: colour and width from its view state, the bar it shows, its title.
#include "plugins/korvath/editor/plan_view_stroke.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(PlanViewStroke, StateBitsChooseColourAndWidth) {
    const struct {
        int state;
        bool draws;
        std::uint32_t colour;
        int width;
    } cases[] = {{0, false, 0, 0}, {1, true, 0xFF0000, 20}, {3, true, 0xFF0000, 20}, {2, true, 0x009B4C, 9}};
    for (const auto& c : cases) {
        const PlanViewStroke s = PlanViewStrokeFor(c.state);
        EXPECT_EQ(s.draws, c.draws) << c.state;
        EXPECT_EQ(s.colour, c.colour) << c.state;
        EXPECT_EQ(s.planWidth, c.width) << c.state;
        if (c.draws) {
            EXPECT_EQ(s.profileWidth, 9) << c.state;
        }
    }
}

TEST(PlanViewStroke, BarIndexWrapsAndTitle) {
    EXPECT_EQ(PlanViewBarIndex(5, 3), 2);
    EXPECT_EQ(PlanViewBarIndex(-1, 3), 2);
    EXPECT_EQ(PlanViewBarIndex(-4, 3), 2);
    EXPECT_EQ(PlanViewBarIndex(0, 0), -1);
    EXPECT_EQ(PlanViewTitle(L"【底筋】3C20"), L"[俯视]【底筋】3C20");
}

} // namespace
} // namespace korvath
