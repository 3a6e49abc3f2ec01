// Stirrups as drawn, turned into shapes: closed polylines as they are, open ones closed, two
// half circles a circle on the cover line, two strokes either side of the bars a rectangle.
#include "plugins/pellimor/library/stirrup_shapes.h"

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/library/stirrup_from_shape.h"
#include "plugins/pellimor/library/tests/recognition_fixture.h"

namespace pellimor {
namespace {

// A 600 × 600 section at scale 1 with a bar in each corner at the cover.
void SquareDetail(DaYang& detail) {
    const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
    auto outline = std::make_unique<BianKuang_Base>(v, 4);
    outline->OffsetEdges(kDetailCover);
    detail.AddItem(std::move(outline));
    // The order fixes the bar indexes expected further down: 0 lower left, 1 lower right, 2 upper
    // right, 3 upper left.
    for (const sys::Point2d& p : {sys::Point2d(40, 40), sys::Point2d(560, 40), sys::Point2d(560, 560),
                                  sys::Point2d(40, 560)})
        detail.AddItem(std::make_unique<DianJin_Base>(static_cast<float>(p.x), static_cast<float>(p.y), true,
                                                      sys::GradeDiameter(3, 25)));
}

// The reference cast throws for anything but a polyline, so a shape of the wrong kind fails the
// test instead of giving an empty list. Bulges are not compared.
std::vector<sys::Point2d> Points(const sys::CadEntity& e) {
    std::vector<sys::Point2d> out;
    const auto& poly = dynamic_cast<const sys::CadPolyline&>(e);
    for (int k = 0; k < poly.VertexCount(); ++k) out.push_back(poly.GetVertex(k).point);
    return out;
}

// The loose entries point at entities of the drawing and must not be used after it is gone; the
// built ones belong to this struct.
struct Shapes {
    std::vector<const sys::CadEntity*> loose;
    std::vector<std::unique_ptr<sys::CadEntity>> built;
};

Shapes Collect(const testing::ImportedDrawing& drawing, const DaYang& detail, double scale = 1) {
    Shapes s;
    CollectStirrupShapes(drawing.Geometry(), detail, scale, s.loose, s.built);
    return s;
}

// The right stroke is drawn once in each direction. Joining end to start blindly would go from
// (20, 500) to (580, 100) when both strokes run upwards and cross itself; both directions must
// give the same four corners.
TEST(StirrupShapes, TwoStrokesEitherSideOfTheBarsBecomeOneRectangleThatDoesNotCrossItself) {
    const std::vector<sys::Point2d> rectangle{{20, 100}, {20, 500}, {580, 500}, {580, 100}};
    for (const bool opposite : {false, true}) {
        testing::ImportedDrawing drawing;
        DaYang detail;
        SquareDetail(detail);
        const sys::CadLine* left = drawing.Line({20, 100}, {20, 500}, L"箍筋");
        if (opposite)
            drawing.Line({580, 500}, {580, 100});
        else
            drawing.Line({580, 100}, {580, 500});
        // The side is seen along the stroke: going up at x = 20, all bars, at 40 and 560, lie to
        // the right.
        EXPECT_EQ(StirrupSideCode({20, 100}, {20, 500}, detail), kBarsRight);
        const Shapes s = Collect(drawing, detail);
        // Strokes joined into a rectangle are used up and not also passed on as drawn.
        EXPECT_TRUE(s.loose.empty());
        ASSERT_EQ(s.built.size(), 1u) << opposite;
        EXPECT_EQ(Points(*s.built[0]), rectangle) << opposite;
        EXPECT_TRUE(dynamic_cast<const sys::CadPolyline&>(*s.built[0]).IsClosed());
        // The rectangle takes over the layer of the left stroke, the first one drawn.
        EXPECT_EQ(s.built[0]->LayerName(), left->LayerName());
    }
}

TEST(StirrupShapes, TheNearerOfTwoPartnersOnTheBarSideIsTakenAndStrokesFacingOneWayNeverPair) {
    {
        testing::ImportedDrawing drawing;
        DaYang detail;
        SquareDetail(detail);
        // From x = 20 the stroke at 250 is 230 away and the one at 580 is 560 away, so the nearer
        // one closes the rectangle and the last stroke gives no shape of its own.
        drawing.Line({20, 100}, {20, 500});
        drawing.Line({580, 100}, {580, 500});
        drawing.Line({250, 100}, {250, 500});
        const Shapes s = Collect(drawing, detail);
        ASSERT_EQ(s.built.size(), 1u);
        EXPECT_EQ(Points(*s.built[0]), (std::vector<sys::Point2d>{{20, 100}, {20, 500}, {250, 500}, {250, 100}}));
    }
    {
        testing::ImportedDrawing drawing;
        DaYang detail;
        SquareDetail(detail);
        // Both strokes lie left of every bar, so neither is on the other's bar side, however close
        // they are.
        drawing.Line({20, 100}, {20, 500});
        drawing.Line({25, 100}, {25, 500});
        const Shapes s = Collect(drawing, detail);
        EXPECT_TRUE(s.built.empty());
        EXPECT_TRUE(s.loose.empty()) << "unpaired strokes are dropped";
    }
}

// Covers the routes through the collector: passed on unchanged, rebuilt as a closed polyline, or
// left out for reaching beyond the 600 wide section.
TEST(StirrupShapes, WhatIsPassedOnAsDrawnAndWhatIsBuilt) {
    testing::ImportedDrawing drawing;
    DaYang detail;
    SquareDetail(detail);
    const sys::CadLine* shortLine = drawing.Line({300, 100}, {300, 320});  // exactly StirrupMinLength
    const sys::CadPolyline* closed = drawing.Poly({{30, 30}, {570, 30}, {570, 570}, {30, 570}}, true);
    drawing.Poly({{35, 35}, {565, 35}, {565, 565}, {35, 565}}, false);
    const sys::CadCircle* circle = drawing.Circle({300, 300}, 5000);  // a circle counts as inside
    drawing.Poly({{30, 30}, {900, 30}}, false);                       // not inside the outline
    const Shapes s = Collect(drawing, detail);
    // The same pointers in drawing order, not copies. The open polyline is missing here because
    // its closed copy goes to the built shapes.
    EXPECT_EQ(s.loose, (std::vector<const sys::CadEntity*>{shortLine, closed, circle}));
    ASSERT_EQ(s.built.size(), 1u);
    EXPECT_EQ(Points(*s.built[0]), (std::vector<sys::Point2d>{{35, 35}, {565, 35}, {565, 565}, {35, 565}}));
    EXPECT_TRUE(dynamic_cast<const sys::CadPolyline&>(*s.built[0]).IsClosed());
}

// A bulge of 1 is a half circle, so the two-vertex outline is a circle of radius 300 about (300,
// 300).
TEST(StirrupShapes, TwoHalfCirclesBecomeACircleOnTheCoverLineInDrawingUnits) {
    for (const double scale : {1.0, 0.25}) {
        testing::ImportedDrawing drawing;
        DaYang detail;
        const sys::PolyVertex v[] = {{sys::Point2d(300, 0), 1.0F}, {sys::Point2d(300, 600), 1.0F}};
        detail.AddItem(std::make_unique<BianKuang_Base>(v, 2));
        drawing.Poly({{sys::Point2d(300 / scale, 60 / scale), 1.0F}, {sys::Point2d(300 / scale, 540 / scale), 1.0F}},
                     false);
        const Shapes s = Collect(drawing, detail, scale);
        ASSERT_EQ(s.built.size(), 1u);
        const auto& c = dynamic_cast<const sys::CadCircle&>(*s.built[0]);
        // The radius comes from the outline less the cover, 300 - 40 = 260, not from the drawn
        // 240. Dividing by the scale returns it to drawing units: at 0.25 the radius is 1040 and
        // the centre (1200, 1200).
        EXPECT_DOUBLE_EQ(c.Radius(), 260 / scale);
        EXPECT_EQ(c.Center(), sys::Point2d(300 / scale, 300 / scale));
    }
}

// ---- stirrup paths ----

TEST(StirrupFromShape, AnOpenHoopLosesItsShortEndLegsAndItsCornersSitOnTheBars) {
    // The first and last edges are 120 long and are cut off with their outer vertices. The four
    // corners left, each 10 off in x and y, move onto the bars, so (30, 30) becomes (40, 40).
    testing::ImportedDrawing drawing;
    DaYang detail;
    SquareDetail(detail);
    const sys::CadPolyline* hoop =
        drawing.Poly({{150, 30}, {30, 30}, {30, 570}, {570, 570}, {570, 30}, {450, 30}}, false);
    // The entry already present shows that bar indexes are appended, not written over.
    std::vector<int> bars{7};
    const std::unique_ptr<GuJin_Base> s = StirrupFromShape(*hoop, detail, bars);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(bars, (std::vector<int>{7, 0, 3, 2, 1}));
    std::vector<sys::Point2d> path;
    for (const sys::PolyVertex& v : s->Path()) path.push_back(v.point);
    EXPECT_EQ(path, (std::vector<sys::Point2d>{{40, 40}, {40, 560}, {560, 560}, {560, 40}}));
    EXPECT_EQ(s->StartHook(), kStirrupHookedEnd);
    EXPECT_EQ(s->EndHook(), kStirrupHookedEnd);
}

// The path repeats its start instead of carrying a closed flag, so bar 2 stands at both ends of
// the index list and four vertices give five entries.
TEST(StirrupFromShape, AClosedHoopIsClosedByItsFirstVertexAndItsFirstBar) {
    testing::ImportedDrawing drawing;
    DaYang detail;
    SquareDetail(detail);
    const sys::CadPolyline* hoop = drawing.Poly({{560, 560}, {30, 570}, {30, 30}, {570, 30}}, true);
    std::vector<int> bars;
    const std::unique_ptr<GuJin_Base> s = StirrupFromShape(*hoop, detail, bars);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(bars, (std::vector<int>{2, 3, 0, 1, 2}));
    EXPECT_EQ(s->Path().back().point, sys::Point2d(560, 560));
}

TEST(StirrupFromShape, AnEndEdgeNeedsFiftyMoreThanAnInnerOneAndAFarVertexStaysWhereItIs) {
    testing::ImportedDrawing drawing;
    DaYang detail;  // no bars: every vertex stays
    // The first and second edges are both 250 long, yet only the first is dropped, because it is
    // an end edge. The last, at 350, is long enough to stay.
    const sys::CadPolyline* tie = drawing.Poly({{0, 0}, {250, 0}, {250, 250}, {250, 600}}, false);
    std::vector<int> bars;
    const std::unique_ptr<GuJin_Base> s = StirrupFromShape(*tie, detail, bars);
    ASSERT_NE(s, nullptr);
    std::vector<sys::Point2d> path;
    for (const sys::PolyVertex& v : s->Path()) path.push_back(v.point);
    EXPECT_EQ(path, (std::vector<sys::Point2d>{{250, 0}, {250, 250}, {250, 600}}));
    // An index of -1 marks a vertex with no bar near it, which keeps the two lists the same
    // length.
    EXPECT_EQ(bars, (std::vector<int>{-1, -1, -1}));
}

TEST(StirrupFromShape, ACircleAndATie) {
    testing::ImportedDrawing drawing;
    DaYang detail;
    SquareDetail(detail);
    std::vector<int> bars;
    const std::unique_ptr<GuJin_Base> round = StirrupFromShape(*drawing.Circle({300, 300}, 260), detail, bars);
    ASSERT_NE(round, nullptr);
    // A circle becomes two half circles from the bottom, 300 - 260 = 40, over the top at 560 and
    // back. The third vertex only ends the path, so its bulge is 0.
    ASSERT_EQ(round->Path().size(), 3u);
    EXPECT_EQ(round->Path()[0].point, sys::Point2d(300, 40));
    EXPECT_EQ(round->Path()[1].point, sys::Point2d(300, 560));
    EXPECT_EQ(round->Path()[0].bulge, 1.0F);
    EXPECT_EQ(round->Path()[2].bulge, 0.0F);
    EXPECT_EQ(round->StartHook(), kStirrupPlainEnd);
    EXPECT_EQ(bars, (std::vector<int>{-1, -1, -1}));

    // Results are appended, so the three entries of the circle have to go before the next check.
    bars.clear();
    // The line is 210 long, too short for a stirrup: no shape is returned and the index list is
    // left alone.
    EXPECT_EQ(StirrupFromShape(*drawing.Line({40, 300}, {250, 300}), detail, bars), nullptr);
    EXPECT_TRUE(bars.empty()) << "a short line touches nothing";
    // At 540 the line is long enough, and its ends, 10 away from the lower bars in each direction,
    // are matched to bars 0 and 1.
    const std::unique_ptr<GuJin_Base> tie = StirrupFromShape(*drawing.Line({30, 50}, {570, 50}), detail, bars);
    ASSERT_NE(tie, nullptr);
    EXPECT_EQ(bars, (std::vector<int>{0, 1}));
    EXPECT_EQ(tie->Path().size(), 2u);
}

} // namespace
} // namespace pellimor
