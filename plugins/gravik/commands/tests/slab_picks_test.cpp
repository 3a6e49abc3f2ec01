// The two-point pick of the slab bar commands: each prompt on the prompt line and at the
// cursor, the second with a rubber line from the first point, the points ordered, and a
// cancelled pick ending it; the commands ask for the bar range with it.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/commands/manual_top_bars.h"
#include "plugins/gravik/commands/slab_picks.h"
#include "plugins/gravik/commands/two_support_placement.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"

namespace gravik {
namespace {

using testing::SlabHost;

TEST(SlabPicks, TheBarRangeAsksForItsStartAndEndAndComesBackOrdered) {
    SlabHost host;
    host.editor.Pick(5000, 0);
    host.editor.Pick(0, 10);
    sys::Point2d a, b;
    ASSERT_TRUE(PickBarRange(a, b));
    // The range runs left to right: (0, 10) first.
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, 10);
    EXPECT_EQ(b.x, 5000);
    EXPECT_EQ(b.y, 0);
    EXPECT_EQ(host.editor.prompts, (std::vector<std::wstring>{L"拾取布筋起点", L"拾取布筋终点"}));
    // On the prompt line each prompt shows in the host's prompt style, "?" in front.
    EXPECT_EQ(host.app.prompts, (std::vector<std::wstring>{L"?拾取布筋起点", L"?拾取布筋终点"}));
    EXPECT_EQ(host.editor.withJig, (std::vector<bool>{false, true})) << "a rubber line for the end only";
    ASSERT_EQ(host.editor.rubberFrom.size(), 1u);
    EXPECT_EQ(host.editor.rubberFrom[0].x, 5000) << "the line runs from the point picked first";
}

TEST(SlabPicks, AnUprightRangeRunsBottomToTopAndACancelledPickEndsIt) {
    SlabHost host;
    host.editor.Pick(100, 4000);
    host.editor.Pick(0, 0);
    sys::Point2d a, b;
    ASSERT_TRUE(PickTwoPoints(a, b, L"选择起点", L"选择终点"));
    EXPECT_EQ(a.y, 0);
    EXPECT_EQ(b.y, 4000);
    EXPECT_EQ(host.app.prompts.back(), L"?选择终点");

    SlabHost first;
    first.editor.End();
    EXPECT_FALSE(PickBarRange(a, b));
    EXPECT_EQ(first.editor.prompts.size(), 1u) << "no second prompt after a cancelled first";
    SlabHost second;
    second.editor.Pick(0, 0);
    second.editor.End();
    EXPECT_FALSE(PickBarRange(a, b));
    EXPECT_EQ(second.editor.prompts.size(), 2u);
}

// Only picks are ends: a typed text at either prompt, coordinates too, returns false as any
// answer but a pick does, and nothing is said but the prompts.
TEST(SlabPicks, ATypedEndIsNoPickAndEndsThePick) {
    for (int typedAt = 0; typedAt < 2; ++typedAt) {
        SlabHost host;
        if (typedAt == 1) host.editor.Pick(0, 10);
        host.editor.Type(L"5000,0");
        host.editor.Pick(5000, 0);
        sys::Point2d a, b;
        EXPECT_FALSE(PickBarRange(a, b)) << typedAt;
        EXPECT_EQ(host.editor.prompts.size(), static_cast<std::size_t>(typedAt + 1)) << "never asked again";
        const std::vector<std::wstring> shown = typedAt == 0
                                                    ? std::vector<std::wstring>{L"?拾取布筋起点"}
                                                    : std::vector<std::wstring>{L"?拾取布筋起点", L"?拾取布筋终点"};
        EXPECT_EQ(host.app.prompts, shown);
    }
}

TEST(SlabPicks, TheSlabBarCommandsTakeTheirRangeWithIt) {
    SlabHost host;
    const SlabRebarPageData kept = ModuleSlabRebarPageData();
    ModuleSlabRebarPageData().SupportTop = L"C10@200,800,0";
    host.editor.Pick(3000, 0); // picked right to left: ordered before the bar is planned
    host.editor.Pick(0, 0);
    PlaceTopBarManual();
    ASSERT_GE(host.editor.prompts.size(), 2u);
    EXPECT_EQ(host.editor.prompts[0], L"拾取布筋起点");
    EXPECT_EQ(host.editor.prompts[1], L"拾取布筋终点");
    EXPECT_NE(std::find(host.app.prompts.begin(), host.app.prompts.end(), L"?拾取布筋起点"), host.app.prompts.end());
    EXPECT_EQ(host.editor.withJig[1], true);
    ModuleSlabRebarPageData() = kept;
}

} // namespace
} // namespace gravik
