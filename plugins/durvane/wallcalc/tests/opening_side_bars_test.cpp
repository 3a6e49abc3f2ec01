// Which sides of an opening get a bar: the left side only when the opening starts more than
// 10 from the segment's first vertex, the right side only when it ends short of the segment's
// far end; the bottom and top bars always.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wallcalc/opening_bar_layout.h"

namespace durvane {
namespace {

using testing::WallHost;

// A vertical bar (one standing at one x) at x.
bool HasVerticalBarAt(const std::vector<OpeningBarLayout>& bars, double x) {
    for (const OpeningBarLayout& b : bars)
        if (std::fabs(b.start.x - b.end.x) < 1e-9 && std::fabs(b.start.x - x) < 1e-9) return true;
    return false;
}

int HorizontalBars(const std::vector<OpeningBarLayout>& bars) {
    int n = 0;
    for (const OpeningBarLayout& b : bars)
        if (std::fabs(b.start.y - b.end.y) < 1e-9) ++n;
    return n;
}

TEST(OpeningSideBars, TheLeftBarNeedsMoreThan10BeforeTheOpeningAndTheRightOneRoomAfterIt) {
    WallHost host;
    ModuleWallSettings() = MakeDefaultWallSettings();
    CQiangGouJian wall;
    wall.SetBlockHandle(WallHost::kFloor);
    wall.path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(3000, 0), 0, 0)};
    wall.segments.resize(1);
    const double c = ModuleWallSettings().EndCover;
    struct Case {
        double from, to;
        bool left, right;
    };
    const Case cases[] = {{0, 2000, false, true},   {10, 2000, false, true}, {10.5, 2000, true, true},
                          {1000, 2000, true, true}, {1000, 3000, true, false}};
    for (const Case& k : cases) {
        WallOpening opening;
        opening.from = k.from;
        opening.to = k.to;
        opening.bottom = 800;
        opening.height = 1000;
        opening.bars = sys::RebarCountSpec::FromText(L"2C16");
        wall.segments[0].openings = {opening};
        std::vector<OpeningBarLayout> bars;
        LayoutOpeningBars(wall, bars);
        EXPECT_EQ(HorizontalBars(bars), 2) << k.from << " " << k.to << ": bottom and top";
        EXPECT_EQ(HasVerticalBarAt(bars, k.from - c - 10), k.left) << k.from << " " << k.to;
        EXPECT_EQ(HasVerticalBarAt(bars, k.to + c + 10), k.right) << k.from << " " << k.to;
        for (const OpeningBarLayout& b : bars) EXPECT_EQ(b.count, 2);
    }
}

} // namespace
} // namespace durvane
