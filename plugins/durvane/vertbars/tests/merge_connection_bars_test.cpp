// Folding a wall's new vertical bars: equal bars join, and lengths in even steps become one
// graded bar named by its step.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/vertbars/merge_connection_bars.h"

namespace durvane {
namespace {

using testing::WallHost;

// One bar of that length (bottom 0, stored top = length) at x, marked 立筋@200,下插600.
std::unique_ptr<CQiang_LiJin> MergeConnectionBarsBar(double x, double length) {
    auto bar = std::make_unique<CQiang_LiJin>(1, 200, 600, 0);
    QiangBarPoint p;
    p.bottom = sys::Point3d(x, 0, 0);
    p.top = sys::Point3d(x, 0, length);
    p.direction = sys::Point2d(0, 1);
    bar->points = {p};
    return bar;
}

std::vector<std::unique_ptr<CQiang_LiJin>> Bars(const std::vector<double>& lengths) {
    std::vector<std::unique_ptr<CQiang_LiJin>> bars;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        bars.push_back(MergeConnectionBarsBar(200.0 * static_cast<double>(i), lengths[i]));
    return bars;
}

std::vector<std::size_t> Sizes(const std::vector<std::unique_ptr<CQiang_LiJin>>& bars) {
    std::vector<std::size_t> sizes;
    for (const auto& b : bars)
        sizes.push_back(b->points.size());
    return sizes;
}

TEST(MergeConnectionBars, EvenStepsBecomeOneGradedBarNamedByItsStep) {
    WallHost host;
    const std::wstring mark = MergeConnectionBarsBar(0, 0)->name;
    struct Case {
        std::vector<double> lengths;
        std::vector<std::size_t> sizes; // bars per surviving entity
        std::wstring firstMark;         // of the first survivor
    };
    const std::vector<Case> cases{
        {{1000, 950, 900, 850}, {4}, L"△50," + mark},
        // 1200/1000 sets the step 200: 900 is skipped and 800 continues it.
        {{1200, 1000, 900, 800}, {3, 1}, L"△200," + mark},
        // An even step of 1 joins, but 2 mm from first to last is no graded bar.
        {{1000, 999, 998}, {3}, mark},
        {{1000, 900}, {1, 1}, mark},
        // Equal lengths join in the first pass.
        {{1000, 1000, 1000}, {3}, mark},
    };
    for (const Case& c : cases) {
        auto bars = Bars(c.lengths);
        EXPECT_EQ(MergeConnectionBars(bars), static_cast<int>(c.sizes.size())) << c.lengths.front();
        EXPECT_EQ(Sizes(bars), c.sizes) << c.lengths.front();
        ASSERT_FALSE(bars.empty());
        EXPECT_EQ(bars.front()->name, c.firstMark) << c.lengths.front();
        for (std::size_t i = 1; i < bars.size(); ++i)
            EXPECT_EQ(bars[i]->name, mark) << "a bar left alone keeps its mark";
    }
}

TEST(MergeConnectionBars, OnlyBarsOfOneKindAndCountGrade) {
    WallHost host;
    auto bars = Bars({1000, 950, 900, 850});
    bars[2]->spec.diameter = 25; // of another kind: 1000, 950 and 850 are no even run
    std::vector<std::unique_ptr<CQiang_LiJin>> more = Bars({1000, 950, 900});
    more[1]->AppendPointsOf(*MergeConnectionBarsBar(0, 950)); // two bars: another group
    EXPECT_EQ(MergeConnectionBars(bars), 4);
    EXPECT_EQ(MergeConnectionBars(more), 3);
    std::vector<std::unique_ptr<CQiang_LiJin>> none;
    EXPECT_EQ(MergeConnectionBars(none), 0);
}

} // namespace
} // namespace durvane
