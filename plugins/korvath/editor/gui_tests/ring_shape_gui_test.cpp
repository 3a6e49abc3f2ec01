// The stirrup shapes on a real display: a two-span beam with a ring group laid out with one
// stirrup drawing per span below its rows; a click on a span's zone line picks it (the
// status bar names it). When QUARNEL_EDITOR_SHOT names a PNG file, the screen is saved beside
// it as "-rings.png".
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/editor/gui_tests/canvas_on_screen.h"
#include "plugins/korvath/editor/quick_ring_shape.h"

namespace korvath {
namespace {

StirrupSet Hoops(int span, double x, std::uint8_t kind) {
    StirrupSet set;
    set.kind = kind;
    set.spanIndex = span;
    set.spec = RebarSpec{3, 8};
    set.width = 250;
    set.height = 550;
    for (std::uint32_t p = 50; p < 5800; p += 200) set.positions.push_back(p);
    set.locations = {{x, 0, 0}};
    set.direction = sys::Point3d(1, 0, 0);
    return set;
}

class RingShapesOnScreen : public screen::BeamEditCanvasOnScreen {
protected:
    ZrdGroupRing rings{0, Hoops(0, 100, 1)};
};

TEST_F(RingShapesOnScreen, EachSpansStirrupsAreDrawnBelowTheRowsAndPickedByAClick) {
    rings.Sets().push_back(Hoops(1, 6100, 1));
    stored.GetSpan(0)->stirrupZones = {{1, 900, 100, 0, 2}, {0, 4200, 200, 0, 2}, {1, 900, 100, 0, 2}};
    stored.GetSpan(1)->stirrupZones = {{1, 900, 100, 0, 2}, {0, 4200, 200, 0, 2}, {1, 900, 100, 0, 2}};
    stored.rebarIds.push_back(host.database.AddObject(&rings));
    form = Open();
    form->ShowModeless(nullptr);
    ASSERT_NE(form->Hwnd(), nullptr);
    SetForegroundWindow(form->Hwnd());
    for (int i = 0; i < 100 && form->helpDraw.renderer == nullptr; ++i) Settle(1);
    ASSERT_NE(form->helpDraw.renderer, nullptr);
    form->helpDraw.ZoomExtents();
    form->helpDraw.Redraw();
    Settle();
    if (const char* shot = std::getenv("QUARNEL_EDITOR_SHOT")) {
        std::string path = shot;
        const std::size_t dot = path.rfind(".png");
        EXPECT_TRUE(SaveScreen((dot == std::string::npos ? path : path.substr(0, dot)) + "-rings.png"));
    }
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    const Polyline2d& middleZone = shapes[1]->zoneLines.at(1);
    const sys::Point2d at((middleZone.front().x + middleZone.back().x) / 2 + 37, middleZone.front().y);
    screen::Press(OnScreen(at), true);
    screen::Press(OnScreen(at), false);
    Settle(3);
    EXPECT_EQ(screen::StatusOf(form->StatusBar()), L"【箍筋】");
}

} // namespace
} // namespace korvath
