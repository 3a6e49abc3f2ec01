// The plan of a footing block: its outlines (a sloped block with its four slope edges), and
// the six second-tier dimensions under the run of keys its member gives.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/foundation/footing_block_plan.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace korvath {
namespace {

FootingBlock FootingBlockPlanOfKind(int kind) {
    FootingBlock block;
    block.flags = static_cast<std::uint8_t>(kind);
    block.tiers[0] = {0, 0, 1200, 900, 300};
    block.tiers[1] = {300, 300, 600, 300, 200};
    return block;
}

TEST(FootingBlockPlan, ASlopedBlockAddsItsFourSlopeEdgesToBothOutlines) {
    // Both outlines are polylines; the only lines are the sloped block's four, one from each
    // base corner to the platform's.
    const struct {
        int kind;
        std::size_t lines;
    } cases[] = {{FootingBlock::kStepped, 0}, {FootingBlock::kSloped, 4}};
    for (const auto& c : cases) {
        const FootingBlock block = FootingBlockPlanOfKind(c.kind);
        std::vector<std::vector<sys::Point2d>> outlines;
        block.AppendOutlines(&outlines);
        drawtest::RecordingSink sink;
        DrawFootingBlockOutlines(&sink, block, outlines);
        EXPECT_EQ(sink.CallsOf("DrawPolyline").size(), 2u) << c.kind;
        EXPECT_EQ(sink.CallsOf("DrawLine2d").size(), c.lines) << c.kind;
    }
}

TEST(FootingBlockPlan, TheSixDimensionsTakeTheKeysFromTheFirstOnInOrder) {
    const FootingBlock block = FootingBlockPlanOfKind(FootingBlock::kStepped);
    for (const std::uint64_t first : {std::uint64_t{2}, std::uint64_t{0x102}}) {
        drawtest::RecordingSink sink;
        DrawSecondTierDimensions(&sink, block, block.BaseOutline(), first);
        EXPECT_EQ(sink.CallsOf("DrawDimensionEx").size(), 6u);
        const std::vector<drawtest::Call> keys = sink.CallsOf("SetTextKey");
        ASSERT_EQ(keys.size(), 6u);
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(keys[i].args[0], static_cast<double>(first + i)) << first;
    }
}

} // namespace
} // namespace korvath
