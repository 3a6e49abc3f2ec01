// Bar dots into details: groups farther apart than the cluster distance are two details, a
// chain of close bars is one however long, and a lone bar makes none.
#include "plugins/pellimor/library/detail_grouping.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/pellimor/library/recognition_tolerances.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"

namespace pellimor {
namespace {

// Checks that GroupBarsIntoDetails joins bars linked by steps shorter than the cluster distance
// and gives each group a frame grown by the margin. The call takes the bars over: the input list
// ends up empty, and a bar without a neighbour is lost. The tolerances are shared state, so the
// fixture resets them around each test.
std::vector<std::unique_ptr<DianJin_Base>> Bars(const std::vector<sys::Point2d>& at) {
    std::vector<std::unique_ptr<DianJin_Base>> bars;
    for (const sys::Point2d& p : at)
        bars.push_back(std::make_unique<DianJin_Base>(static_cast<float>(p.x), static_cast<float>(p.y), false,
                                                      sys::GradeDiameter{3, 20}));
    return bars;
}

class DetailGroupingTest : public ::testing::Test {
protected:
    // The initial set: cluster distance 400, margin 280.
    void SetUp() override { ResetRecognitionTolerancesToInitial(); }
    void TearDown() override { ResetRecognitionTolerancesToInitial(); }
    // Filled in parallel with details: frames[i] surrounds the bars of details[i].
    std::vector<DetailFrame> frames;
    std::vector<std::unique_ptr<ZhuDaYang>> details;
};

TEST_F(DetailGroupingTest, TwoGroupsFarApartAreTwoDetailsWithTheirFrames) {
    // The gap of 1000 between the second and third bar exceeds 400 and separates the groups.
    auto bars = Bars({{0, 0}, {300, 0}, {1300, 0}, {1600, 100}});
    GroupBarsIntoDetails(bars, frames, details);
    EXPECT_TRUE(bars.empty());
    ASSERT_EQ(details.size(), 2u);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(details[0]->barDots.size(), 2u);
    EXPECT_EQ(details[1]->barDots.size(), 2u);
    EXPECT_EQ(frames[0].minX, -280);
    // 300 + 280; the top of the second frame is 100 + 280 = 380.
    EXPECT_EQ(frames[0].maxX, 580);
    EXPECT_EQ(frames[1].minY, -280);
    EXPECT_EQ(frames[1].maxY, 380);
}

TEST_F(DetailGroupingTest, AChainOfCloseBarsIsOneDetail) {
    // Each step of 390 is below 400, although the ends are 1560 apart.
    auto bars = Bars({{0, 0}, {390, 0}, {780, 0}, {1170, 0}, {1560, 0}});
    GroupBarsIntoDetails(bars, frames, details);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]->barDots.size(), 5u);
}

TEST_F(DetailGroupingTest, ALoneBarMakesNoDetail) {
    auto bars = Bars({{5000, 5000}});
    GroupBarsIntoDetails(bars, frames, details);
    EXPECT_TRUE(details.empty());
    EXPECT_TRUE(frames.empty());
    EXPECT_TRUE(bars.empty()) << "the lone bar is dropped";

    auto more = Bars({{0, 0}, {200, 0}, {5000, 5000}});
    GroupBarsIntoDetails(more, frames, details);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]->barDots.size(), 2u);
}

} // namespace
} // namespace pellimor
