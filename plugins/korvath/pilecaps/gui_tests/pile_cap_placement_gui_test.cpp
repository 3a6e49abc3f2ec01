// The pile-cap jigs in the host's own view, on the display, with the user's clicks and keys
// injected: a cap by two corners (100 mm wide accepted, an equal cap on it refused), a cage
// at its centre after four presses of the space bar (an equal cage on it refused), a beam-type cap
// along a line that is its left edge, property rows on the placed members, and the five
// kinds in 3D.
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace drawgui {
namespace {

class PileCapPlacementOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return PILE_CAP_PLACER_MODULE_PATH_W; }
    double Scale() const override { return 20.0; }
    sys::Point2d Centre() const override { return {2500.0, 2500.0}; }
    void SetUp() override {
        ModuleOnScreen::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(host_.commands.count("PileByCorners"), 1u);
    }

    std::vector<sys::Bound2d> Boxes(const char* cls) {
        std::vector<sys::Bound2d> out;
        for (sys::HandledObject* member : Members(cls)) {
            sys::Bound2d box;
            EXPECT_TRUE(member->GetProperty(2, &box));
            out.push_back(box);
        }
        return out;
    }

    std::wstring Apply(sys::HandledObject* member, const wchar_t* row, const wchar_t* text) {
        sys::Variant v = sys::Variant::FromString(text);
        static_cast<sys::Entity*>(member)->SetProperty(row, &v);
        return v.GetString() != nullptr ? v.GetString() : L"";
    }
};

TEST_F(PileCapPlacementOnScreen, CornersOfACapAndAnEqualCapOnIt) {
    Doc().RunCommand(host_.commands.at("PileByCorners"));
    const double corners[][2] = {{1000, 1000}, {2400, 2400}, // placed
                                 {0, 0},       {1000, 100},  // 100 wide: 100.5 when checked, placed as 100
                                 {1000, 1000}, {2400, 2400}}; // on the first: refused
    for (const auto& c : corners)
        ASSERT_TRUE(ClickPoint(c[0], c[1])) << c[0] << "," << c[1];
    ASSERT_TRUE(RightClickPoint(-3000, -2000));
    ASSERT_TRUE(WaitForCommandEnd());
    const std::vector<sys::Bound2d> caps = Boxes("ZrdPile");
    ASSERT_EQ(caps.size(), 2u);
    EXPECT_DOUBLE_EQ(caps[0].min.x, 1000);
    EXPECT_DOUBLE_EQ(caps[0].Width(), 1400);
    EXPECT_DOUBLE_EQ(caps[1].Height(), 100);

    // The placed cap takes its rows: an angle within a turn, and beyond it brought back into
    // the turn, 400 as 40.
    EXPECT_EQ(Apply(Members("ZrdPile")[0], L"旋转角度", L"330"), L"330");
    EXPECT_EQ(Apply(Members("ZrdPile")[0], L"旋转角度", L"400"), L"40");
}

TEST_F(PileCapPlacementOnScreen, ACageAtItsCentreAndABeamTypeCapAlongItsLeftEdge) {
    Doc().RunCommand(host_.commands.at("CageAtPoint"));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(KeyAtPoint(VK_SPACE)) << i;
    ASSERT_TRUE(ClickPoint(5000, 5000));
    // Two clicks on one pixel would make a double click: the second cage goes 200 off (it
    // only overlaps the first), the third exactly on the first.
    ASSERT_TRUE(ClickPoint(5200, 5000));
    ASSERT_TRUE(ClickPoint(5000, 5000)) << "an equal cage on the first is refused";
    ASSERT_TRUE(KeyAtPoint(VK_ESCAPE));
    ASSERT_TRUE(WaitForCommandEnd());
    const std::vector<sys::Bound2d> cages = Boxes("ZrdPileCage");
    ASSERT_EQ(cages.size(), 2u);
    EXPECT_DOUBLE_EQ(cages[0].min.x, 4300);
    EXPECT_DOUBLE_EQ(cages[0].min.y, 4300);
    // The pile heads of a cage 1400 high stay below its top: 300 taken, 2500 held at 2000,
    // which is not below 1400, so none.
    EXPECT_EQ(Apply(Members("ZrdPileCage")[0], L"桩头高度", L"300"), L"300");
    EXPECT_EQ(Apply(Members("ZrdPileCage")[0], L"桩头高度", L"2500"), L"0") << "not below 1400";

    Doc().RunCommand(host_.commands.at("BeamAlongLine"));
    ASSERT_TRUE(ClickPoint(0, 0));
    ASSERT_TRUE(ClickPoint(3000, 0));
    ASSERT_TRUE(RightClickPoint(-3000, -2000));
    ASSERT_TRUE(WaitForCommandEnd());
    const std::vector<sys::Bound2d> beams = Boxes("ZrdPileBeam");
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_DOUBLE_EQ(beams[0].min.y, -600);
    EXPECT_DOUBLE_EQ(beams[0].max.y, 0) << "the picked line is the left edge: the axis at y -300";
    EXPECT_EQ(Apply(Members("ZrdPileBeam")[0], L"长度", L"2500"), L"2500");
}

TEST_F(PileCapPlacementOnScreen, TheFiveKindsInThreeD) {
    Doc().RunCommand(host_.commands.at("PileFiveKinds"));
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(Members("ZrdPile").size(), 3u);
    EXPECT_EQ(Members("ZrdPileBeam").size(), 1u);
    EXPECT_EQ(Members("ZrdPileCage").size(), 1u);
    Shot("QUARNEL_PILECAP_SHOT");
    if (std::getenv("QUARNEL_PILECAP_SHOT_3D") != nullptr) {
        Doc().SetStandardView(5, true); // 西南视图
        Shot("QUARNEL_PILECAP_SHOT_3D");
        Doc().SetStandardView(0, true);
    }
}

} // namespace
} // namespace drawgui
