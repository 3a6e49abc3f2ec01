// The footing form's two drawing commands in the host's own view, on the display, with the
// user's clicks and keys injected: two corners, a pair too narrow, a footing on an equal one,
// and the insertion point moved by the space bar.
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace drawgui {
namespace {

class FootingPlacementOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return FOOTING_PLACER_MODULE_PATH_W; }
    // Round hundreds of millimetres land on whole pixels; the view shows -7500..12500 across.
    double Scale() const override { return 20.0; }
    sys::Point2d Centre() const override { return {2500.0, 2500.0}; }
    void SetUp() override {
        ModuleOnScreen::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(host_.commands.count("FootingByCorners"), 1u);
        ASSERT_EQ(host_.commands.count("FootingAtPoint"), 1u);
    }

    std::vector<sys::Bound2d> Footings() {
        std::vector<sys::Bound2d> out;
        for (sys::HandledObject* footing : Members("ZrdFoot")) {
            sys::Bound2d box;
            EXPECT_TRUE(footing->GetProperty(2, &box));
            out.push_back(box);
        }
        return out;
    }
};

TEST_F(FootingPlacementOnScreen, TwoCornersGiveTheBoxAndNarrowOrEqualFootingsAreRefused) {
    Doc().RunCommand(host_.commands.at("FootingByCorners"));
    const double corners[][2] = {{1000, 1000}, {2500, 1800}, // placed
                                 {0, 0},       {100, 500},   // 100 wide: refused
                                 {1000, 1000}, {2500, 1800}}; // on the first: refused
    for (const auto& c : corners)
        ASSERT_TRUE(ClickPoint(c[0], c[1])) << c[0] << "," << c[1];
    ASSERT_TRUE(RightClickPoint(-3000, -2000)) << "the command asks again until cancelled";
    ASSERT_TRUE(WaitForCommandEnd());

    const std::vector<sys::Bound2d> footings = Footings();
    ASSERT_EQ(footings.size(), 1u);
    EXPECT_DOUBLE_EQ(footings[0].min.x, 1000);
    EXPECT_DOUBLE_EQ(footings[0].min.y, 1000);
    EXPECT_DOUBLE_EQ(footings[0].Width(), 1500);
    EXPECT_DOUBLE_EQ(footings[0].Height(), 800);
}

TEST_F(FootingPlacementOnScreen, TheFourthInsertionPointPutsTheCentreOnTheClick) {
    Doc().RunCommand(host_.commands.at("FootingAtPoint"));
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(KeyAtPoint(VK_SPACE)) << i;
    }
    ASSERT_TRUE(ClickPoint(5000, 5000));
    ASSERT_TRUE(KeyAtPoint(VK_ESCAPE));
    ASSERT_TRUE(WaitForCommandEnd());
    // A second footing beside it, by its two corners.
    Doc().RunCommand(host_.commands.at("FootingByCorners"));
    ASSERT_TRUE(ClickPoint(1000, 1000));
    ASSERT_TRUE(ClickPoint(2500, 1800));
    ASSERT_TRUE(RightClickPoint(-3000, -2000));
    ASSERT_TRUE(WaitForCommandEnd());

    const std::vector<sys::Bound2d> footings = Footings();
    ASSERT_EQ(footings.size(), 2u);
    EXPECT_DOUBLE_EQ(footings[0].min.x, 4300);
    EXPECT_DOUBLE_EQ(footings[0].min.y, 4300);
    EXPECT_DOUBLE_EQ(footings[0].Width(), 1400);
    EXPECT_DOUBLE_EQ(footings[0].Height(), 1400);

    Shot("QUARNEL_FOOTING_SHOT");
    if (std::getenv("QUARNEL_FOOTING_SHOT_3D") != nullptr) {
        Doc().SetStandardView(5, true); // 西南视图
        Shot("QUARNEL_FOOTING_SHOT_3D");
        Doc().SetStandardView(0, true);
    }
}

} // namespace
} // namespace drawgui
