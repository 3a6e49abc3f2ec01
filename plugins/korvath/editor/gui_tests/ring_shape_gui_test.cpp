// The stirrup shapes on a real display: a two-span beam with a ring group laid out with one
// stirrup drawing per span below its rows; a click on a span's zone line picks it (the
// status bar names it); the zone labels typed over: "=C10" on a count gives the span's rings
// the new spec, "==@150(4)" spaces that zone of both spans at 150 with four legs, and
// "=300x600" on a ring size resizes the span's rings, each one undo step. When
// QUARNEL_EDITOR_SHOT names a PNG file, the screen is saved beside it as "-rings.png" and,
// after the edits, "-ring-labels.png".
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

TEST_F(RingShapesOnScreen, TypingOverAZonesLabelsChangesTheSpansRingsOrEverySpansZone) {
    rings.Sets().push_back(Hoops(1, 6100, 1));
    for (int span = 0; span < 2; ++span)
        stored.GetSpan(span)->stirrupZones = {{1, 900, 100, 0, 2}, {0, 4200, 200, 0, 2}, {1, 900, 100, 0, 2}};
    stored.rebarIds.push_back(host.database.AddObject(&rings));
    form = Open();
    form->ShowModeless(nullptr);
    ASSERT_NE(form->Hwnd(), nullptr);
    SetForegroundWindow(form->Hwnd());
    for (int i = 0; i < 100 && form->helpDraw.renderer == nullptr; ++i) Settle(1);
    ASSERT_NE(form->helpDraw.renderer, nullptr);
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    ASSERT_FALSE(shapes[0]->ringCountLabels.at(1).empty()) << "the middle zone shows its count";
    ASSERT_EQ(shapes[0]->ringSizeLabels1.at(1), L"250x550");
    const Polyline2d middle = shapes[0]->zoneLines.at(1);
    const double x = (middle.front().x + middle.back().x) / 2;
    const double y = middle.front().y;

    // The count stands on its baseline 30 above the zone line, 150 high.
    TypeOver(sys::Point2d(x, y + 100), L"=C10");
    shapes = form->helpDraw.RingShapes();
    for (const StirrupSet& set : shapes[0]->kind1Rings) EXPECT_EQ(set.spec, (RebarSpec{3, 10}));
    for (const StirrupSet& set : shapes[1]->kind1Rings) EXPECT_EQ(set.spec, (RebarSpec{3, 8})) << "the other span stays";

    // The spacing hangs 20 under the line, the ring size 160 lower.
    TypeOver(sys::Point2d(x, y - 90), L"==@150(4)");
    shapes = form->helpDraw.RingShapes();
    for (const QuickRingShape* shape : shapes) {
        EXPECT_EQ(shape->zones.at(1).spacing, 150u);
        EXPECT_EQ(shape->zones.at(1).legs, 4u);
    }
    TypeOver(sys::Point2d(x, y - 250), L"=300x600");
    shapes = form->helpDraw.RingShapes();
    for (const StirrupSet& set : shapes[0]->kind1Rings) {
        EXPECT_EQ(set.width, 300u);
        EXPECT_EQ(set.height, 600u);
    }
    if (const char* shot = std::getenv("QUARNEL_EDITOR_SHOT")) {
        std::string path = shot;
        const std::size_t dot = path.rfind(".png");
        EXPECT_TRUE(SaveScreen((dot == std::string::npos ? path : path.substr(0, dot)) + "-ring-labels.png"));
    }

    // Three edits, three steps: the size, both spans' spacing, then the spec come back.
    for (int step = 0; step < 3; ++step) ASSERT_TRUE(form->helpDraw.Undo()) << step;
    shapes = form->helpDraw.RingShapes();
    EXPECT_EQ(shapes[0]->zones.at(1).spacing, 200u);
    EXPECT_EQ(shapes[1]->zones.at(1).spacing, 200u);
    for (const StirrupSet& set : shapes[0]->kind1Rings) EXPECT_EQ(set.spec, (RebarSpec{3, 8}));
}

} // namespace
} // namespace korvath
