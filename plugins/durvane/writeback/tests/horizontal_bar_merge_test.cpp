// The horizontal bars of a segment compacted before they are stored: the editing form's one-level
// copies of a run come back together as one run, and straight single-level bars whose lengths
// fall by 50 join into one graded bar marked with the step before "水平筋@<spacing>".
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/writeback/horizontal_bar_merge.h"

namespace durvane {
namespace {

std::unique_ptr<CQiang_SPGangJin> Bar(double length, std::int32_t level, double y = 0) {
    auto bar = std::make_unique<CQiang_SPGangJin>(0, 200);
    bar->spec = sys::RebarSpacingSpec::FromText(L"C12@200");
    bar->runs.emplace_back(QiangBarPath{QiangBarVertex(0, y, 0), QiangBarVertex(length, y, 0)},
                           std::vector<std::int32_t>{level}, kRunSame);
    return bar;
}

TEST(HorizontalBarMerge, OneLevelCopiesOfARunComeBackAsOneRun) {
    testing::WallHost host;
    std::vector<std::unique_ptr<CQiang_SPGangJin>> list;
    list.push_back(Bar(3000, 100));
    list.push_back(Bar(3000, 300));
    list.push_back(Bar(3000, 500));
    MergeHorizontalBars(list);
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list[0]->runs.size(), 1u);
    EXPECT_EQ(list[0]->runs[0].levels, (std::vector<std::int32_t>{100, 300, 500}));
    EXPECT_EQ(list[0]->name, L"水平筋@200") << "one length: the mark stays";
}

TEST(HorizontalBarMerge, LengthsFallingByAnEvenStepJoinIntoOneGradedBar) {
    testing::WallHost host;
    std::vector<std::unique_ptr<CQiang_SPGangJin>> list;
    list.push_back(Bar(1000, 100, 0));
    list.push_back(Bar(950, 300, 0));
    list.push_back(Bar(900, 500, 0));
    list.push_back(Bar(850, 700, 0));
    MergeHorizontalBars(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->runs.size(), 4u);
    EXPECT_EQ(list[0]->name, L"△50,水平筋@200");

    // Three lengths 1 mm apart join without a graded mark.
    std::vector<std::unique_ptr<CQiang_SPGangJin>> close;
    close.push_back(Bar(1000, 100));
    close.push_back(Bar(999, 300));
    close.push_back(Bar(998, 500));
    MergeHorizontalBars(close);
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(close[0]->name, L"水平筋@200");
}

} // namespace
} // namespace durvane
