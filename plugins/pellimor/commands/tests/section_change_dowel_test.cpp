// The dowel a bar gets down into the column below when nothing there goes on under it.
#include <cstdint>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "plugins/pellimor/commands/section_change_dowel.h"
#include "plugins/pellimor/common/tests/project_doubles.h"

namespace pellimor {
namespace {

TEST(SectionChangeDowel, AStraightBarDownThroughTheJointAndTheDowelDepth) {
    testing::OpenProject project(L"/tmp");
    ColumnProjectSettings settings;
    settings.sectionChangeDowel = L"700";
    settings.hiddenSectionChangeDowel = L"450";
    struct Case {
        const char* what;
        std::uint8_t columnType;
        double barBottom;
        std::int32_t jointHeight, dowelDepth;
        double dowelBottom;
    };
    // The column bottom is at 3000. A bar from 3500: joint 3500 - 3000 = 500, and the dowel
    // from 3500 down to 3500 - 500 - 700 = 2300 in a frame column (type 3); the hidden column
    // takes its own 450, down to 3500 - 500 - 450 = 2550. A bar level beyond the 32-bit range
    // gives the largest joint, not a wrapped one.
    const Case cases[] = {
        {"frame column", 3, 3500, 500, 700, 2300},
        {"hidden column", 1, 3500, 500, 450, 2550},
        {"a level out of range", 3, 1e12, std::numeric_limits<std::int32_t>::max(), 700,
         1e12 - std::numeric_limits<std::int32_t>::max() - 700.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CZhuGouJian column;
        column.columnType = c.columnType;
        column.section.bottomOffset = 3000;
        CZhuJin_GangJin bar;
        bar.barSet.gradeDiameter = sys::GradeDiameter(3, 25);
        bar.barSet.topHook = 2;
        bar.barSet.jointType = 2;
        bar.barSet.jointLength = 900;
        ZhuJinRun run;
        run.position = {50, 50};
        run.bottom = c.barBottom;
        run.top = 6000;
        run.crankOffset = {20, 0};
        bar.runs = {run};
        const std::unique_ptr<CZhuJin_GangJin> dowel = SectionChangeDowel(bar, column, settings, 2, 30);
        ASSERT_NE(dowel, nullptr);
        EXPECT_EQ(bar.runs.front().crankOffset.x, 0) << "the bar loses its crank";
        const S_X_ZhuJin& set = dowel->barSet;
        EXPECT_TRUE(set.isDowel);
        EXPECT_EQ(set.topHook, kTopContinues);
        EXPECT_EQ(set.dowelBend, kTopStraight);
        EXPECT_EQ(set.jointType, 0);
        EXPECT_EQ(set.jointLength, 0);
        EXPECT_EQ(set.jointHeight, c.jointHeight);
        EXPECT_EQ(set.dowelDepth, c.dowelDepth);
        ASSERT_EQ(dowel->runs.size(), 1u);
        EXPECT_EQ(dowel->runs[0].position.x, 50);
        EXPECT_EQ(dowel->runs[0].crankOffset.x, 0);
        EXPECT_EQ(dowel->runs[0].top, c.barBottom);
        EXPECT_DOUBLE_EQ(dowel->runs[0].bottom, c.dowelBottom);
    }
}

} // namespace
} // namespace pellimor
