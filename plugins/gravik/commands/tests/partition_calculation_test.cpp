// 分区计算: joints of slab bar groups at the partition boundaries, the bars running on past a
// boundary by the extension length less half a lap; a second, different length staggers the
// second bar line; without partitions nothing is computed.
#include <gtest/gtest.h>

#include <memory>

#include "plugins/gravik/bars/stock_pieces.h"
#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/partition_calculation.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "tolvek/sys/partition/partition_edge.h"

namespace gravik {
namespace {

using testing::SlabHost;

class PartitionCalculation : public ::testing::Test {
protected:
    void SetUp() override { saved = ModuleSlabProjectSettings(); }
    void TearDown() override { ModuleSlabProjectSettings() = saved; }
    // Bottom bars C10 along x from 0 to 20000 over y 0..2000: a lap of 420, half 210.
    static ZDJSteel Group() {
        ZDJSteel group(11, L"C10@200", {0, 0}, {20000, 0}, {0, 2000}, {20000, 2000}, 0.3f);
        group.leftEnd = group.rightEnd = L"0";
        return group;
    }
    // A boundary across the bars at x, upwards.
    static sys::PartitionEdge Across(double x) { return {{x, -1000}, {x, 3000}, {0, 1}}; }
    SlabProjectSettings saved;
};

TEST_F(PartitionCalculation, TwoExtensionsStaggerFrom11Apart) {
    SlabHost host;
    const struct {
        const wchar_t* second;
        bool staggered;
    } cases[] = {{L"1000", false}, {L"1010", false}, {L"1011", true}, {L"2000", true}};
    for (const auto& c : cases) {
        ModuleSlabProjectSettings().PartitionStub1 = L"1000";
        ModuleSlabProjectSettings().PartitionStub2 = c.second;
        std::vector<sys::Point2d> first, second;
        EXPECT_EQ(PartitionJointPositions(Group(), {Across(10000)}, first, second), c.staggered) << c.second;
        ASSERT_EQ(first.size(), 1u);
        EXPECT_NEAR(first[0].x, 10000 + 1000 - 210, 1e-9);
        EXPECT_NEAR(first[0].y, 1000, 1e-9);
        EXPECT_EQ(second.size(), c.staggered ? 1u : 0u);
    }
}

TEST_F(PartitionCalculation, EdgesAlongTheBarsOrReversedOrBeyondTheGroup) {
    SlabHost host;
    std::vector<sys::Point2d> first, second;
    PartitionJointPositions(Group(), {{{-1000, 1000}, {21000, 1000}, {1, 0}}}, first, second);
    EXPECT_TRUE(first.empty()) << "an edge along the bars";
    PartitionJointPositions(Group(), {{{10000, 3000}, {10000, -1000}, {0, -1}}}, first, second);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0].x, 10000 - 790, 1e-9) << "the other side of a reversed boundary";
    PartitionJointPositions(Group(), {Across(19500)}, first, second);
    EXPECT_TRUE(first.empty()) << "past the end of the bars";
    // An edge that the centre line crosses 40 from its end: the long side y = 0 is tried.
    PartitionJointPositions(Group(), {{{5000, -1000}, {5000, 1040}, {0, 1}}}, first, second);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0].y, 1000, 1e-9) << "projected onto the centre line";
}

TEST_F(PartitionCalculation, TheCommandPlacesMarkedJointsAndNeedsPartitions) {
    SlabHost host;
    ModuleSlabProjectSettings().PartitionStub1 = ModuleSlabProjectSettings().PartitionStub2 = L"1000";
    const std::uint64_t id = host.database.Put(std::make_unique<ZDJSteel>(Group()), SlabHost::kFloor);
    host.editor.selections.push_back({id});
    FenQuJiSuan();
    ASSERT_FALSE(host.app.prompts.empty());
    EXPECT_EQ(host.app.prompts.back(), L"?画分区后才能计算");
    EXPECT_TRUE(host.editor.prompts.empty());

    host.document.partitionEdges = {Across(10000)};
    FenQuJiSuan();
    EXPECT_EQ(host.editor.prompts.front(), L"^选取要计算的钢筋");
    const auto& group = *static_cast<const ZDJSteel*>(host.database.GetObject(id));
    ASSERT_GE(group.segments1.size(), 2u);
    // The first span, 10790 from the start, worked back from the joint: a stock piece ending
    // at it (marked), then 10790 + 420 − 9000 and half a lap in front.
    EXPECT_TRUE(group.segments1[1].marked);
    EXPECT_EQ(group.segments1[1].length, 9000);
    EXPECT_EQ(group.segments1[0].length, 2420);
    EXPECT_FALSE(group.segments1[0].marked);
    EXPECT_FALSE(group.splitInTwo);
}

TEST_F(PartitionCalculation, ATypedTextStaysInTheBracketsAndThePickStillComputes) {
    SlabHost host;
    ModuleSlabProjectSettings().PartitionStub1 = ModuleSlabProjectSettings().PartitionStub2 = L"1000";
    const std::uint64_t id = host.database.Put(std::make_unique<ZDJSteel>(Group()), SlabHost::kFloor);
    host.document.partitionEdges = {Across(10000)};
    host.editor.typedAtSelection = {L"abc", L"x1"};
    host.editor.selections.push_back({id});
    FenQuJiSuan();
    const std::vector<std::wstring> expected = {L"^选取要计算的钢筋", L"^选取要计算的钢筋[abc]",
                                                L"^选取要计算的钢筋[x1]", L"^选取要计算的钢筋[x1]"};
    EXPECT_EQ(host.editor.prompts, expected);
    const auto& group = *static_cast<const ZDJSteel*>(host.database.GetObject(id));
    ASSERT_GE(group.segments1.size(), 2u);
    EXPECT_TRUE(group.segments1[1].marked) << "the typed texts do not change the calculation";
    EXPECT_EQ(group.segments1[0].length, 2420);
}

TEST(PieceSpans, AMiddleSpanJustOverTheStock) {
    ZSteelSpliceParams p;
    p.stockLength = 9000;
    p.jointKind = 0;
    p.lapLength = 500;
    p.halfLap = 250;
    std::vector<ZSteelSegment> list;
    PieceSpan(list, p, 9050, 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].length, 7050);
    EXPECT_EQ(list[1].length, 3000);
}

} // namespace
} // namespace gravik
