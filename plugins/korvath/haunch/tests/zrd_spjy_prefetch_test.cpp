// The floor loops' prefetch of a haunch reads only what the haunch holds.
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/haunch/zrd_spjy.h"
#include "tolvek/sys/entity/draw_prefetch.h"

namespace korvath {
namespace {

// No piece outline, one, or more than the prefetch asks for, the array and each outline held
// without spare room, so that a read past any of them is one past its block; a number long
// enough to be held apart from the haunch; in the plan and the solid mode and at both steps.
TEST(HaunchPrefetch, ThePrefetchReadsNoOutlineTheHaunchDoesNotHold) {
    const std::vector<sys::Point2d> square = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
    for (const std::size_t count : {0u, 1u, 6u}) {
        ZrdSPJY haunch;
        haunch.number = L"SPJY-0001 of a floor with a long name";
        haunch.pieceOutlines.assign(count, square);
        haunch.pieceOutlines.shrink_to_fit();
        for (std::vector<sys::Point2d>& outline : haunch.pieceOutlines) outline.shrink_to_fit();
        for (const int mode : {0, 1})
            for (const int step : {sys::kPrefetchOwnBlocks, sys::kPrefetchTheirBlocks})
                ZrdSPJY::PrefetchDrawing(haunch, mode, step);
        ASSERT_EQ(haunch.pieceOutlines.size(), count) << "the haunch itself is untouched";
        for (const std::vector<sys::Point2d>& outline : haunch.pieceOutlines) EXPECT_EQ(outline.size(), 4u);
    }
}

} // namespace
} // namespace korvath
