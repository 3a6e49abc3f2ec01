// The partial clears of the wall commands: the bars of the lists named are erased through the
// transaction, the other lists and the colour stay.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_yd_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::WallHost;

// Works through the single clears and then the combined one on a refilled wall. The ids are saved
// before the lists are emptied, since afterwards the wall can no longer name its bars.
TEST(WallPartialClear, OnlyTheListsNamedLoseTheirBars) {
    WallHost host;
    auto bar = [&]() { return host.database.Put(std::make_unique<CQiang_YDJin>(), WallHost::kFloor); };
    CQiangGouJian wall;
    wall.SetColor(sys::Color::FromRgb(9, 8, 7));
    // Refills the lists with newly stored bars, so ids have to be read after each call; those of
    // an earlier fill no longer belong to the wall.
    auto fill = [&]() {
        wall.verticalBars = {bar()};
        wall.strengtheningBars = {bar()};
        wall.horizontalBars.assign(1, HorizontalBarEntry{});
        wall.horizontalBars[0].barId = bar();
        wall.copingBars = {bar()};
    };
    // The database answers no object for an erased one.
    auto erased = [&](std::uint64_t id) { return host.database.GetObject(id) == nullptr; };

    fill();
    const std::uint64_t vertical = wall.verticalBars[0], horizontal = wall.horizontalBars[0].barId;
    wall.ClearVerticalBars(nullptr);
    EXPECT_EQ(wall.verticalBars.size(), 1u) << "nothing without a transaction";
    // The database itself serves as the transaction. A clear has to empty the list and also erase
    // the stored bar, and the checks look at both.
    wall.ClearVerticalBars(&host.database);
    EXPECT_TRUE(wall.verticalBars.empty());
    EXPECT_TRUE(erased(vertical));
    EXPECT_FALSE(erased(horizontal));
    wall.ClearHorizontalBars(&host.database);
    EXPECT_TRUE(wall.horizontalBars.empty());
    EXPECT_TRUE(erased(horizontal));
    // Neither single clear touches the strengthening bars; the combined clear below takes them
    // along with the vertical and horizontal ones.
    EXPECT_EQ(wall.strengtheningBars.size(), 1u);

    fill();
    const std::uint64_t strengthening = wall.strengtheningBars[0], coping = wall.copingBars[0];
    wall.ClearVerticalAndHorizontalBars(&host.database);
    EXPECT_TRUE(wall.verticalBars.empty());
    EXPECT_TRUE(wall.horizontalBars.empty());
    EXPECT_TRUE(wall.strengtheningBars.empty());
    EXPECT_TRUE(erased(strengthening));
    EXPECT_EQ(wall.copingBars, std::vector<std::uint64_t>{coping}) << "the coping bars stay";
    EXPECT_FALSE(erased(coping));
    EXPECT_EQ(wall.GetColor().Red(), 9) << "the colour stays";
}

} // namespace
} // namespace durvane
