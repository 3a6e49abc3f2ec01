#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/beamcalc/inner_stirrup_layout.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {
namespace {

TEST(InnerStirrupLayout, WidthsAndOffsets) {
    struct Case {
        int legs;
        int bars;
        int width;
        int innerWidth;
        std::vector<double> offsets;
    };
    const Case cases[] = {
        // Bar interval 52, two bars enclosed over one interval: 92 rounds to 90, kept
        // centred by 3.
        {4, 6, 300, 90, {107.0}},
        // Even spread: (300 - 40) / 3 + 40 = 126, rounded 130, centred.
        {4, 4, 300, 130, {85.0}},
        // Five legs on five bars take the four-leg row: x 65, w 170, no rounding.
        {5, 5, 300, 170, {65.0}},
        // Five legs on four bars: the even spread with one ring, 105 rounded up, centred.
        {5, 4, 300, 110, {95.0}},
        // Six legs, twelve bars: no table entry, two rings spread evenly: 124 rounds to
        // 120, gaps of 86.
        {6, 12, 500, 120, {86.0, 292.0}},
        // Six legs, nine bars: two rings from the table, bar interval 45.
        {6, 9, 400, 130, {45.0, 225.0}},
        // Two legs: no inner ring.
        {2, 4, 300, 340, {}},
    };
    BeamSettings settings;
    settings.innerStirrupWidening = 0;
    settings.innerStirrupRounding.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.legs << " legs " << c.bars << " bars");
        std::vector<double> offsets = {-1.0};
        int inner = -1;
        InnerStirrupLayout(settings, c.legs, c.bars, c.width, offsets, inner);
        EXPECT_EQ(inner, c.innerWidth);
        ASSERT_EQ(offsets.size(), c.offsets.size());
        for (std::size_t i = 0; i < offsets.size(); ++i)
            EXPECT_DOUBLE_EQ(offsets[i], c.offsets[i]);
    }
}

} // namespace
} // namespace korvath
