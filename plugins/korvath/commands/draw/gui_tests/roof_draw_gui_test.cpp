// "ROOF" in the host's own view, on the display, with the module loaded as the host loads it:
// typed elevations and clicked corners, and a second roof whose first corners, clicked on
// the first roof's edge, take that roof's heights there.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace drawgui {
namespace {

class RoofDrawOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return KORVATH_MODULE_PATH_W; }
    // Round twenties of millimetres land on whole pixels; the view shows -5500..14500 across.
    double Scale() const override { return 20.0; }
    sys::Point2d Centre() const override { return {4500.0, 3000.0}; }
    void SetUp() override {
        ModuleOnScreen::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(host_.commands.count("ROOF"), 1u);
    }

    // Types the text into the view's typing box and ends it with Enter, as the answer to the
    // waiting point prompt.
    bool TypeAtPoint(const std::wstring& text) {
        return AnswerPointPrompt([&] {
            for (wchar_t c : text)
                PlatformInjectChar(static_cast<WCHAR>(c), 0);
            PlatformInjectKey(VK_RETURN, TRUE, 0, 0);
            PlatformInjectKey(VK_RETURN, FALSE, 0, 0);
        });
    }

    // The roof whose plan box starts at x, or null.
    sys::HandledObject* RoofStartingAt(double x) {
        for (sys::HandledObject* roof : Members("ZrdRoof")) {
            sys::Bound2d box;
            if (roof->GetProperty(2, &box) && box.min.x == x) return roof;
        }
        return nullptr;
    }
};

TEST_F(RoofDrawOnScreen, CornersOnARoofsEdgeTakeItsHeights) {
    Doc().RunCommand(host_.commands.at("ROOF"));
    // The first roof: 3.6 along y 0, 4.2 from its third corner on.
    ASSERT_TRUE(TypeAtPoint(L"3.6"));
    ASSERT_TRUE(ClickPoint(0, 0));
    ASSERT_TRUE(ClickPoint(6000, 0));
    ASSERT_TRUE(TypeAtPoint(L"4.2"));
    ASSERT_TRUE(ClickPoint(6000, 6000));
    ASSERT_TRUE(ClickPoint(0, 6000));
    ASSERT_TRUE(RightClickPoint(-3000, -2000));
    // The second roof: its first two corners on the first roof's edge x 6000, the second in
    // the middle of it; its third at the floor's top.
    ASSERT_TRUE(ClickPoint(6000, 0));
    ASSERT_TRUE(ClickPoint(6000, 3000));
    ASSERT_TRUE(ClickPoint(9000, 0));
    ASSERT_TRUE(RightClickPoint(-3000, -2000));
    ASSERT_TRUE(KeyAtPoint(VK_ESCAPE)) << "the command asks again until cancelled";
    ASSERT_TRUE(WaitForCommandEnd());

    ASSERT_EQ(Members("ZrdRoof").size(), 2u);
    sys::HandledObject* first = RoofStartingAt(0);
    sys::HandledObject* second = RoofStartingAt(6000);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    std::int32_t levels[2] = {};
    ASSERT_TRUE(first->GetProperty(1, levels));
    EXPECT_EQ(levels[0], 4200);
    EXPECT_EQ(levels[1], 3600);
    // The floor's base: the first roof's absolute low edge less its floor-frame height there.
    sys::Point3d low(0, 0, -1);
    ASSERT_TRUE(first->GetProperty(9, &low));
    const double base = levels[1] - low.z;

    // The view hands over whole millimetres toward zero, so the middle of the edge may come
    // a millimetre short: the second roof's corner there is wherever the click landed.
    sys::Bound2d box;
    ASSERT_TRUE(second->GetProperty(2, &box));
    EXPECT_EQ(box.min.x, 6000);
    EXPECT_NEAR(box.max.y, 3000, 1.0);
    sys::Point3d corner(6000, box.max.y, -1);
    ASSERT_TRUE(first->GetProperty(9, &corner)) << "the clicked corner lies on the first roof";
    ASSERT_TRUE(second->GetProperty(1, levels));
    EXPECT_EQ(levels[0], base + corner.z) << "the first roof's height where the corner was clicked";
    EXPECT_NEAR(levels[0], 3900, 1.0);
    // The third corner, typed nothing for, lies at the floor's top: 600 below 3.6.
    sys::Point3d third(9000, 0, -1);
    ASSERT_TRUE(second->GetProperty(9, &third));
    EXPECT_EQ(third.z, low.z - 600);
    EXPECT_EQ(levels[1], base + third.z);

    // Along the shared edge both roofs stand at the same height (floor frame), to the
    // millimetre their truncated corners allow.
    for (double y : {0.0, 1500.0, box.max.y}) {
        sys::Point3d onFirst(6000, y, -1);
        sys::Point3d onSecond(6000, y, -2);
        ASSERT_TRUE(first->GetProperty(9, &onFirst)) << y;
        ASSERT_TRUE(second->GetProperty(9, &onSecond)) << y;
        EXPECT_NEAR(onSecond.z, onFirst.z, 1.0) << y;
    }
    sys::Point3d outside(9001, 0, -3);
    EXPECT_FALSE(second->GetProperty(9, &outside));

    Shot("QUARNEL_ROOF_SHOT");
}

} // namespace
} // namespace drawgui
