#include <gtest/gtest.h>

#include <utility>

#include "plugins/korvath/roof/span_line_group.h"

namespace korvath {
namespace {

TEST(SpanHalfWidth, HalfMillimetresRoundUp) {
    for (const auto& [width, half] : {std::pair{251, 126}, {250, 125}, {300, 150}, {1, 1}, {0, 0}, {249, 125}})
        EXPECT_EQ(SpanHalfWidth(width), half) << width;
}

} // namespace
} // namespace korvath
