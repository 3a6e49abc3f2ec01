// The insertion point's offset from a text's lower-left corner for every alignment code, on a
// text 100 wide and 10 high.
#include <gtest/gtest.h>

#include "tolvek/sys/plugin/cad_text_alignment.h"

namespace {

struct AlignmentCase {
    int code;
    double along;
    double up;
};

TEST(CadTextAlignmentOffset, EachCodeOnAText100By10) {
    // Centred: 0.48 x 100 = 48; right: 0.96 x 100 = 96; middle: 10 / 2 = 5, code 4 0.48 x 10 =
    // 4.8; top: 10.
    const AlignmentCase cases[] = {
        {0, 0, 0}, {1, 48, 0}, {2, 96, 0},  {3, 0, 0},    {4, 0, 4.8}, {5, 48, 5}, {6, 96, 5},
        {7, 0, 0}, {8, 0, 10}, {9, 48, 10}, {10, 96, 10}, {11, 0, 0},  {-1, 0, 0},
    };
    for (const AlignmentCase& c : cases) {
        const sys::CadTextAlignmentOffset o = sys::CadTextAlignmentOffsetOf(c.code, 100.0, 10.0);
        EXPECT_DOUBLE_EQ(o.along, c.along) << c.code;
        EXPECT_DOUBLE_EQ(o.up, c.up) << c.code;
    }
}

} // namespace
