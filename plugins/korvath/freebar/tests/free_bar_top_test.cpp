// A free bar's top from the members under its ends: the highest top of the parts that hold
// an end point, on the outline counting too; nothing under either end gives no top.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/freebar/free_bar_top.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath {
namespace {

TEST(HighestSupportTopAt, TheHighestPartUnderEitherEnd) {
    testing::SupportScene scene;
    scene.Wall(-100, -1000, 100, 1000, 200, 0, 2800);
    scene.Column(3700, -300, 4300, 300, 0, 3300);
    scene.Column(9000, 9000, 9600, 9600, 0, 9000);
    struct Case {
        std::vector<sys::Point2d> ends;
        bool found;
        int top;
    };
    const Case cases[] = {
        {{{0, 0}, {4000, 0}}, true, 3300},   // one end on the wall, one on the column
        {{{0, 0}, {2000, 0}}, true, 2800},   // only the start under a member
        {{{0, 1000.05}, {2000, 0}}, true, 2800}, // within 0.1 of the wall's end
        {{{0, 1000.5}, {2000, 0}}, false, 0},    // beyond it
        {{{2000, 0}, {2500, 0}}, false, 0},
    };
    for (const Case& c : cases) {
        int top = -1;
        EXPECT_EQ(HighestSupportTopAt(scene.supports, c.ends, &top), c.found) << c.ends[0].x << ", " << c.ends[0].y;
        if (c.found) { EXPECT_EQ(top, c.top) << c.ends[0].x << ", " << c.ends[0].y; }
    }
}

} // namespace
} // namespace korvath
