// The pick renderer: segment classes, window and crossing selection, item picks, extents,
// snaps and text searches, on a view where world units are client pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "tolvek/sys/quick/quick_pack_draw.h"
#include "tolvek/sys/quick/quick_tessellation.h"
#include "tolvek/sys/quick/quick_text_box.h"
#include "tolvek/sys/quick/tests/quick_test_support.h"

namespace {

using sys::Point2d;
using sys::Quick_Pack_Draw;

// The world point at the centre of client pixel (x, y), so that truncation is never on edge.
Point2d W(double x, double y) {
    return {x + 0.5, 200.0 - y - 0.5};
}

void Start(Quick_Pack_Draw& r, RECT pick, int mode) {
    r.Reset(quicktest::Viewport(), quicktest::PixelView(), pick, mode);
}

// 0 outside, 1 crossing, 2 inside, as window and crossing selection read one stroke.
int ClassOf(Point2d a, Point2d b, RECT pick) {
    Quick_Pack_Draw r;
    Start(r, pick, 0);
    r.DrawLine(a, b);
    const bool window = r.Command(1, nullptr) != 0;
    Start(r, pick, 1);
    r.DrawLine(a, b);
    const bool crossing = r.Command(1, nullptr) != 0;
    return window ? 2 : crossing ? 1 : 0;
}

TEST(QuickPackDraw, ClassifiesStrokeSegments) {
    const RECT square{40, 60, 50, 70};
    const struct {
        const char* name;
        double x1, y1, x2, y2;
        RECT pick;
        int cls;
    } cases[] = {
        {"diagonal passing beside the corners", 0, 0, 100, 100, square, 0},
        {"slanted segment cutting through", 30, 60, 60, 70, square, 1},
        {"wholly inside", 42, 62, 48, 68, square, 2},
        {"horizontal through", 0, 65, 100, 65, square, 1},
        {"one end inside", 45, 65, 100, 100, square, 1},
        {"boxes apart", 0, 0, 10, 10, square, 0},
        {"falling diagonal beside", 100, 0, 0, 100, RECT{40, 30, 50, 40}, 0},
        {"falling diagonal through", 100, 0, 0, 100, RECT{45, 45, 60, 60}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassOf(W(c.x1, c.y1), W(c.x2, c.y2), c.pick), c.cls) << c.name;
}

TEST(QuickPackDraw, WindowSelectionWantsEveryStrokeInside) {
    const RECT pick{40, 40, 120, 120};
    const Point2d path[] = {W(50, 50), W(60, 60), W(150, 60)}; // inside, then crossing
    Quick_Pack_Draw r;
    Start(r, pick, 0);
    r.DrawPolyline(path, 3, 0, false);
    EXPECT_EQ(r.Command(1, nullptr), 0);
    Start(r, pick, 1);
    r.DrawPolyline(path, 3, 0, false);
    EXPECT_EQ(r.Command(1, nullptr), 1);
    // The answer starts the counters again for the next shape.
    EXPECT_EQ(r.Command(1, nullptr), 0);
    Start(r, pick, 0);
    r.DrawPolyline(path, 2, 0, false);
    EXPECT_EQ(r.Command(1, nullptr), 1);
}

TEST(QuickPackDraw, ItemPickListsTouchedItemsOnceInOrder) {
    Quick_Pack_Draw r;
    std::vector<std::intptr_t> items;
    Start(r, RECT{90, 90, 110, 110}, 4);
    r.Command(3, &items);
    const Point2d a = W(0, 100), b = W(200, 100), c = W(0, 0), d = W(10, 10);
    r.SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(7)));
    r.DrawLine(c, d); // misses
    r.SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(5)));
    r.DrawLine(a, b);
    r.SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(7)));
    const Point2d centre = W(100, 100);
    r.FillCircle(centre, 30);
    r.SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(5)));
    r.DrawCircle(centre, 5); // touches again: listed once
    r.SetItem(nullptr);
    r.DrawLine(a, b); // no item
    EXPECT_EQ(items, (std::vector<std::intptr_t>{5, 7}));
    EXPECT_EQ(r.Command(1, &items), 0);
}

TEST(QuickPackDraw, FilledDiscsAgainstTheRectangle) {
    const RECT pick{100, 100, 120, 120};
    const struct {
        const char* name;
        double cx, cy, r;
        int cls;
    } cases[] = {
        {"wholly inside", 110, 110, 5, 2},
        {"over an edge", 110, 130, 15, 1},
        {"beside an edge, within the radius", 110, 140, 21, 1},
        {"beyond a corner, too far", 130, 130, 12, 0},
        {"beyond a corner, close", 125, 125, 12, 1},
        {"enclosing the rectangle", 110, 110, 50, 1},
    };
    for (const auto& c : cases) {
        const Point2d centre = W(c.cx, c.cy);
        Quick_Pack_Draw r;
        Start(r, pick, 0);
        r.FillCircle(centre, c.r);
        const bool window = r.Command(1, nullptr) != 0;
        Start(r, pick, 1);
        r.FillCircle(centre, c.r);
        const bool crossing = r.Command(1, nullptr) != 0;
        EXPECT_EQ(window ? 2 : crossing ? 1 : 0, c.cls) << c.name;
    }
}

// ---- extents ----

TEST(QuickPackDraw, ExtentsOfARecordedDrawing) {
    quicktest::LoadTestFonts();
    Quick_Pack_Draw r;
    Start(r, RECT{0, 0, 0, 0}, 2);
    sys::Bound2d box;
    box.Extend(Point2d(-1, -1));
    EXPECT_EQ(r.Command(1, &box), 0) << "nothing drawn";
    EXPECT_EQ(box.min.x, -1);

    const Point2d a(0, 0), b(10, 5);
    r.DrawLine(a, b);
    r.PushMatrix();
    r.Translate(100, 0);
    r.Scale(2, 2);
    const Point2d c(0, 0);
    r.DrawCircle(c, 10); // box 80..120 x -20..20
    r.PopMatrix();
    r.PushMatrix();
    r.Translate(0, 50);
    r.Rotate(std::numbers::pi / 2);
    r.DrawText(L"BB", 2, c, 10, 0, 0, 1); // 40 x 10 box turned: x -10..0, y 50..90
    r.PopMatrix();
    const Point2d arcCentre(0, -30);
    r.DrawArc(arcCentre, 10, 0, 0.1, 0); // one step: (10, -30) to (10 cos .1, -30 + 10 sin .1)
    ASSERT_EQ(r.Command(1, &box), 1);
    EXPECT_NEAR(box.min.x, -10, 1e-9);
    EXPECT_NEAR(box.min.y, -30, 1e-9);
    EXPECT_NEAR(box.max.x, 120, 1e-9);
    EXPECT_NEAR(box.max.y, 90, 1e-9);
}

TEST(QuickPackDraw, ExtentsOfArcsFollowTheSharedSteps) {
    Quick_Pack_Draw r;
    Start(r, RECT{0, 0, 0, 0}, 2);
    const Point2d c(0, 0);
    r.DrawArc(c, 10, 0, 0.1, 0);
    sys::Bound2d box;
    ASSERT_EQ(r.Command(1, &box), 1);
    // One segment: only the two end points count.
    EXPECT_DOUBLE_EQ(box.min.x, 10 * std::cos(0.1));
    EXPECT_DOUBLE_EQ(box.max.y, 10 * std::sin(0.1));
    // Half a circle as a bulge: the extents reach the top of the arc.
    Start(r, RECT{0, 0, 0, 0}, 2);
    const Point2d a(10, 0), b(-10, 0);
    r.DrawBulgeSegment(a, b, 1.0, 0);
    ASSERT_EQ(r.Command(1, &box), 1);
    EXPECT_NEAR(box.max.y, 10, 1e-9);
    EXPECT_NEAR(box.min.y, 0, 1e-9);
}

// ---- snaps ----

struct Snap {
    int kind = 0;
    Point2d at;
};

Snap Answer(Quick_Pack_Draw& r) {
    Snap s;
    s.kind = static_cast<int>(r.Command(1, &s.at));
    return s;
}

TEST(QuickPackDraw, SnapEndPointWinsOverMidpoint) {
    Quick_Pack_Draw r;
    Start(r, RECT{95, 95, 106, 106}, 5);
    Point2d cursor = W(100, 100);
    r.Command(4, &cursor);
    const Point2d a = W(100, 100), b = W(102, 100); // a short line: both end and middle inside
    r.DrawLine(a, b);
    const Snap s = Answer(r);
    EXPECT_EQ(s.kind, 1);
    EXPECT_EQ(s.at, a);
}

TEST(QuickPackDraw, SnapKindsOfLines) {
    const RECT pick{95, 95, 106, 106};
    const struct {
        const char* name;
        Point2d a, b;
        bool base;
        int kind;
        Point2d at;
    } cases[] = {
        {"middle", W(50, 100), W(150, 100), false, 4, W(100, 100)},
        {"perpendicular foot", W(0, 100), W(150, 100), true, 16, Point2d(101.5, 99.5)},
        {"nearest", W(0, 100), W(150, 100), false, 32, Point2d(100.5, 99.5)},
        {"beside the rectangle", W(0, 10), W(150, 10), false, 0, Point2d()},
    };
    for (const auto& c : cases) {
        Quick_Pack_Draw r;
        Start(r, pick, 5);
        Point2d cursor = W(100, 97), base = W(101, 150);
        r.Command(4, &cursor);
        if (c.base) r.Command(5, &base);
        r.DrawLine(c.a, c.b);
        const Snap s = Answer(r);
        EXPECT_EQ(s.kind, c.kind) << c.name;
        if (c.kind != 0) {
            EXPECT_NEAR(s.at.x, c.at.x, 1e-9) << c.name;
            EXPECT_NEAR(s.at.y, c.at.y, 1e-9) << c.name;
        }
    }
}

TEST(QuickPackDraw, SnapIntersectionComesBeforeTheSecondLinesEnds) {
    Quick_Pack_Draw r;
    Start(r, RECT{90, 90, 111, 111}, 5);
    Point2d cursor = W(100, 100);
    r.Command(4, &cursor);
    const Point2d a = W(0, 100), b = W(150, 100);
    r.DrawLine(a, b); // only a nearest snap so far
    EXPECT_EQ(r.Command(1, nullptr), 32);
    // The second line ends inside the rectangle, yet the crossing is found first.
    const Point2d c = W(100, 0), d = W(100, 105);
    r.DrawLine(c, d);
    const Snap s = Answer(r);
    EXPECT_EQ(s.kind, 8);
    EXPECT_NEAR(s.at.x, 100.5, 1e-9);
    EXPECT_NEAR(s.at.y, 99.5, 1e-9);
    // Found: later shapes change nothing.
    const Point2d e = W(91, 91), f = W(92, 91);
    r.DrawLine(e, f);
    EXPECT_EQ(Answer(r).kind, 8);
}

TEST(QuickPackDraw, SnapCentreReplacesNearestAndStopsTheQuery) {
    Quick_Pack_Draw r;
    Start(r, RECT{90, 90, 111, 111}, 5);
    Point2d cursor = W(100, 100);
    r.Command(4, &cursor);
    const Point2d a = W(0, 101), b = W(150, 101);
    r.DrawLine(a, b);
    EXPECT_EQ(r.Command(1, nullptr), 32);
    const Point2d centre = W(95, 95);
    r.DrawCircle(centre, 50);
    const Point2d other = W(105, 105);
    r.FillCircle(other, 3);
    r.DrawLine(a, b);
    const Snap s = Answer(r);
    EXPECT_EQ(s.kind, 2);
    EXPECT_EQ(s.at, centre);
    // Command 4 starts over with a new cursor.
    r.Command(4, &cursor);
    EXPECT_EQ(r.Command(1, nullptr), 0);
}

TEST(QuickPackDraw, SnapOnBulgeArcsTakesOnlyTheirEnds) {
    Quick_Pack_Draw r;
    Start(r, RECT{90, 90, 111, 111}, 5);
    Point2d cursor = W(100, 100);
    r.Command(4, &cursor);
    const Point2d a = W(50, 100), b = W(150, 100); // the arc passes far above the rectangle
    r.DrawBulgeSegment(a, b, 1.0, 0);
    EXPECT_EQ(r.Command(1, nullptr), 0);
    const Point2d c = W(100, 100), d = W(150, 150);
    r.DrawBulgeSegment(d, c, -0.5, 0);
    const Snap s = Answer(r);
    EXPECT_EQ(s.kind, 1);
    EXPECT_EQ(s.at, c);
}

// ---- text search ----

TEST(QuickPackDraw, TextSearchFindsOnlyTaggedTextsItStrokes) {
    quicktest::LoadTestFonts();
    quicktest::TextShape shape(L"BB", 0x55);
    Quick_Pack_Draw r;
    const Point2d at(100, 100); // "BB" at height 10 covers x 100..140, y 100..110: pixels 90..100
    // Untagged: ignored.
    Start(r, RECT{95, 93, 106, 98}, 3);
    r.DrawText(L"BB", 2, at, 10, 0, 0, 1);
    EXPECT_EQ(r.Mode(), 3);
    EXPECT_EQ(r.Command(1, &shape), 0);
    // Tagged but outside the rectangle: not found, and the tag is spent.
    Start(r, RECT{0, 0, 20, 20}, 3);
    r.SetTextKey(0x55);
    r.DrawText(L"BB", 2, at, 10, 0, 0, 1);
    EXPECT_EQ(r.Mode(), 3);
    // Tagged, its box inside the rectangle but no stroke there (between the two squares'
    // sides): not found either.
    Start(r, RECT{112, 93, 118, 98}, 3);
    r.SetTextKey(0x55);
    r.DrawText(L"BB", 2, at, 10, 0, 0, 1);
    EXPECT_EQ(r.Mode(), 3);
    // Tagged and stroked through the rectangle: found; later texts are ignored.
    Start(r, RECT{95, 93, 106, 98}, 3);
    r.SetTextKey(0x55);
    r.DrawText(L"BBB", 2, at, 10, 0, 0, 1);
    EXPECT_EQ(r.Mode(), -3);
    const Point2d other(0, 0);
    r.SetTextKey(0x66);
    r.DrawText(L"I", 1, other, 10, 0, 0, 1);
    EXPECT_EQ(r.Found().text, L"BB");
    EXPECT_EQ(r.Found().linePitch, 10);
    EXPECT_FALSE(r.Found().multiLine);
    EXPECT_EQ(r.Found().transform.m[3][0], 100);

    std::unique_ptr<sys::Quick_TextBox> box(
        static_cast<sys::Quick_TextBox*>(reinterpret_cast<sys::QuickDraw::ITextBox*>(r.Command(1, &shape))));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Text(), L"BB");
    EXPECT_EQ(box->Tag(), 0x55);
    EXPECT_EQ(box->Owner(), &shape);
    EXPECT_EQ(box->Anchor(), 0);
    EXPECT_EQ(box->Caret(), 2);
}

TEST(QuickPackDraw, TextSearchOfMultiLineTexts) {
    quicktest::LoadTestFonts();
    Quick_Pack_Draw r;
    // Two lines 15 apart, top-aligned at (100, 100): the bar of the second line stands at
    // x 100, y 70..80, which is pixels 120..130 of column 100.
    const Point2d at(100, 100);
    Start(r, RECT{98, 122, 103, 128}, 3);
    r.SetTextKey(9);
    r.DrawMText(L"B\nI", 3, &at, 10, 0, 8, 1, 15);
    ASSERT_EQ(r.Mode(), -3);
    EXPECT_EQ(r.Found().text, L"B\nI");
    EXPECT_EQ(r.Found().linePitch, 15);
    EXPECT_TRUE(r.Found().multiLine);
}

TEST(QuickPackDraw, CommandsAnswerTheirKind) {
    Quick_Pack_Draw r;
    EXPECT_EQ(r.Command(100, nullptr), 2);
    EXPECT_EQ(r.Command(2, nullptr), 0);
    EXPECT_EQ(r.Command(6, nullptr), 0);
    EXPECT_EQ(r.Command(-1, nullptr), 0);
    EXPECT_EQ(r.MeasureText(nullptr, 10, 1), 0);
    EXPECT_EQ(r.MeasureText(L"", 10, 1), 0);
}

TEST(QuickPackDraw, DamagedInputStaysDefined) {
    Quick_Pack_Draw r;
    Start(r, RECT{0, 0, 200, 200}, 1);
    const double huge = 1e300, nan = std::nan("");
    const Point2d far(huge, -huge), bad(nan, nan), o(0, 0);
    r.DrawLine(far, bad);
    r.DrawArc(o, 10, 0, huge, 0);
    r.DrawArc(o, 10, 0, nan, 0);
    r.DrawBulgeSegment(o, far, nan, 0);
    r.DrawBulgeSegment(o, far, huge, 0);
    r.FillCircle(o, huge);
    r.PopMatrix(); // unbalanced
    r.DrawBulgePolyline(nullptr, 5, 0, true);
    r.DrawText(nullptr, 4, o, 10, 0, 0, 1);
    SUCCEED();
}

} // namespace
