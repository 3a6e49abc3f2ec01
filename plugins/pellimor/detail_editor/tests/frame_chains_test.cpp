// The frame dimension chains: their coordinates, where their dimensions stand, and a size
// typed over a dimension.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail/sill_support_depth.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/da_yang_shapes.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/zhu_wai_kang_bz.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace pellimor {
namespace {

// Builds an outline from exact vertices: the constructor's rounded positions are overwritten one
// by one before the bar line is laid out.
std::unique_ptr<BianKuang_Base> Polygon(std::initializer_list<sys::PolyVertex> vertices) {
    const std::vector<sys::PolyVertex> v(vertices);
    auto outline = std::make_unique<BianKuang_Base>(v.data(), static_cast<int>(v.size()));
    // The constructor keeps whole millimetres; a test may want a fraction.
    for (std::size_t i = 0; i < v.size(); ++i)
        outline->Vertex(static_cast<int>(i)).vertex = v[i];
    outline->OffsetEdges(40);
    return outline;
}

// With x0 < x1 and y0 < y1 the corners run counter-clockwise from the lower left, so vertex 1 is
// the lower right one. The expected x lists, such as {0, 700, 700, 0}, rely on this order.
std::unique_ptr<BianKuang_Base> Rectangle(double x0, double y0, double x1, double y1) {
    return Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// Dots are read back by index in the order they were added here, so adding one in between shifts
// the expectations of a test.
void AddDot(DaYang& drawing, double x, double y) {
    drawing.AddItem(std::make_unique<DianJin_Base>(static_cast<float>(x), static_cast<float>(y), true,
                                                   sys::GradeDiameter(3, 25)));
}

// The coordinates are floats and are compared exactly, which is why a fractional expectation needs
// its f suffix, as in 1300.6f.
std::vector<float> Coordinates(const ZhuWaiKangBZ* chain) {
    std::vector<float> c;
    for (int i = 0; i < chain->CoordinateCount(); ++i)
        c.push_back(chain->Coordinate(i));
    return c;
}

// Reads the positions from the canvas's shapes and not from the drawing's items, so a call after
// an edit or an undo sees the current state.
std::vector<sys::Point2d> Dots(const DaYang_Quick& canvas) {
    std::vector<DianJin_TuY*> dots;
    canvas.CollectBarDots(dots);
    std::vector<sys::Point2d> p;
    for (const DianJin_TuY* d : dots)
        p.push_back(d->Position());
    return p;
}

// Lists the x values in vertex order. An outline must have been loaded, as the result of
// FirstOutline() is used without a check.
std::vector<double> OutlineXs(const DaYang_Quick& canvas) {
    std::vector<double> xs;
    for (const OutlineVertex& v : canvas.FirstOutline()->Vertices())
        xs.push_back(v.vertex.point.x);
    return xs;
}

TEST(FrameChains, ARectangleDimensionsBelowAndLeftOfItsBox) {
    DaYang drawing;
    drawing.AddItem(Rectangle(0, 0, 600, 400));
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    const ZhuWaiKangBZ* h = canvas.HorizontalChain();
    const ZhuWaiKangBZ* v = canvas.VerticalChain();
    EXPECT_EQ(Coordinates(h), (std::vector<float>{0, 600}));
    EXPECT_EQ(Coordinates(v), (std::vector<float>{0, 400}));
    sys::Point2d p1, p2;
    double offset = 0;
    ASSERT_TRUE(h->SegmentPoints(0, p1, p2, offset));
    // The measured points stand 100 below the box's lower side at y = 0. The offset of -40 then
    // carries the dimension line further down, to y = -140.
    EXPECT_EQ(p1.y, -100);
    EXPECT_EQ(p2.y, -100);
    EXPECT_EQ(p2.x - p1.x, 600);
    EXPECT_EQ(offset, -40);
    ASSERT_TRUE(v->SegmentPoints(0, p1, p2, offset));
    // The vertical chain stands 200 left of the box, twice as far away as the horizontal one
    // stands below it.
    EXPECT_EQ(p1.x, -200);
    EXPECT_EQ(p2.y - p1.y, 400);
    // Two coordinates enclose one segment, so index 1 is past the end and is answered with false.
    EXPECT_FALSE(v->SegmentPoints(1, p1, p2, offset));

    sys::Bound2d box;
    // The frame's bounds leave the chains out: the left limit is 0 although the vertical chain
    // stands at x = -200.
    canvas.FrameBounds(box);
    EXPECT_EQ(box.min.x, 0);
    EXPECT_EQ(box.max.y, 400);
}

// A stroke counts in either direction and within 1e-6, so a test does not depend on which end the
// chain draws first.
bool HasStroke(const quicktest::StrokeSink& sink, sys::Point2d a, sys::Point2d b) {
    const auto near = [](sys::Point2d p, sys::Point2d q) { return std::abs(p.x - q.x) < 1e-6 && std::abs(p.y - q.y) < 1e-6; };
    for (const quicktest::Stroke& s : sink.strokes)
        if ((near(s.a, a) && near(s.b, b)) || (near(s.a, b) && near(s.b, a))) return true;
    return false;
}

// The chain's dimensions: no gap at the measured points, extension and dimension lines running
// 40 past each other (the points stand 100 under the box, the dimension line 40 below them).
TEST(FrameChains, ExtensionLinesRiseFromTheMeasuredPointsAndLinesRunFortyPastEachOther) {
    DaYang drawing;
    drawing.AddItem(Rectangle(0, 0, 600, 400));
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    quicktest::StrokeSink sink;
    canvas.HorizontalChain()->Draw(&sink, false);
    // From the point at -100 the dimension line is 40 down at -140, and the extension line runs
    // another 40 to -180.
    EXPECT_TRUE(HasStroke(sink, {0, -100}, {0, -180})) << "from the point to 40 past the dimension line";
    EXPECT_TRUE(HasStroke(sink, {600, -100}, {600, -180}));
    EXPECT_TRUE(HasStroke(sink, {-40, -140}, {640, -140})) << "the dimension line 40 past either side";
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0].text, L"600");
}

TEST(FrameChains, TheGapBetweenTwoOutlinesIsSkippedAndNearEqualCoordinatesMerge) {
    DaYang drawing;
    drawing.AddItem(Rectangle(0, 0, 500, 300));
    drawing.AddItem(Polygon({{800, 0}, {1300, 0}, {1300.6, 300}, {800, 300}}));
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    const ZhuWaiKangBZ* h = canvas.HorizontalChain();
    // 1300 and 1300.6 give one coordinate, the larger.
    EXPECT_EQ(Coordinates(h), (std::vector<float>{0, 500, 800, 1300.6f}));
    sys::Point2d p1, p2;
    double offset = 0;
    EXPECT_TRUE(h->SegmentPoints(0, p1, p2, offset));
    // The gap from 500 to 800 belongs to neither outline. It still keeps its index, so the second
    // outline's width is segment 2 and not 1.
    EXPECT_FALSE(h->SegmentPoints(1, p1, p2, offset));
    EXPECT_TRUE(h->SegmentPoints(2, p1, p2, offset));
}

TEST(FrameChains, ACircleSpansItsDiameterOnBothAxes) {
    DaYang drawing;
    // A bulge of 1 makes each side a half circle, here with centre (0, 300) and radius 300. Both
    // vertices have x = 0, so the horizontal extent of -300 to 300 has to come from the arcs.
    drawing.AddItem(Polygon({{sys::Point2d(0, 0), 1.0f}, {sys::Point2d(0, 600), 1.0f}}));
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    EXPECT_EQ(Coordinates(canvas.HorizontalChain()), (std::vector<float>{-300, 300}));
    EXPECT_EQ(Coordinates(canvas.VerticalChain()), (std::vector<float>{0, 600}));
}

struct StretchCase {
    int mode;
    std::vector<double> xs; // the outline's x after typing 700 over its width
    // Where the dot that starts at x = 560 on the right bar line ends up.
    double rightDotX;
    // Where the dot that starts at x = 300, the middle of the bottom bar line, ends up.
    double bottomDotX;
};

TEST(FrameChains, TypingAWidthMovesTheRightSideOrInANodeTheLeftAndTheBarLineFollows) {
    const StretchCase cases[] = {
        {kColumnDetail, {0, 700, 700, 0}, 660, 350},
        {kShapedNodeDetail, {-100, 600, 600, -100}, 560, 250},
    };
    for (const StretchCase& c : cases) {
        DaYang drawing;
        drawing.AddItem(Rectangle(0, 0, 600, 400));
        AddDot(drawing, 560, 200); // on the right bar line
        AddDot(drawing, 300, 40);  // halfway along the bottom bar line
        AddDot(drawing, 300, 200); // inside, on no bar line
        DaYang_Quick canvas;
        canvas.mode = c.mode;
        LoadDaYangShapes(canvas, &drawing);
        ZhuWaiKangBZ* h = canvas.HorizontalChain();
        // The stack is measured after loading, so the comparison below counts just the step made
        // by the typed size.
        const std::size_t undoBefore = canvas.undoStack.Size();
        // SetText counts segments from 1, unlike SegmentPoints, which counts from 0; the 3 matches
        // the number of characters typed.
        h->SetText(1, L"700", 3, &canvas);
        EXPECT_EQ(canvas.undoStack.Size(), undoBefore + 1) << c.mode;
        EXPECT_EQ(OutlineXs(canvas), c.xs) << c.mode;
        const std::vector<sys::Point2d> dots = Dots(canvas);
        EXPECT_NEAR(dots[0].x, c.rightDotX, 1e-3) << c.mode;
        EXPECT_NEAR(dots[0].y, 200, 1e-3) << c.mode;
        EXPECT_NEAR(dots[1].x, c.bottomDotX, 1e-3) << c.mode;
        // The inner dot lies on no bar line and keeps its place, even in the column, where the
        // middle of the frame moves.
        EXPECT_NEAR(dots[2].x, 300, 1e-9) << c.mode;
        // The chain is fetched again after the edit. Its span is 700 in both modes, though it runs
        // from 0 to 700 in one and from -100 to 600 in the other.
        EXPECT_EQ(Coordinates(canvas.HorizontalChain()).back() - Coordinates(canvas.HorizontalChain()).front(), 700);
        // The bar line is rebuilt 40 inside the new outline.
        const auto& edges = canvas.FirstOutline()->Edges();
        double maxX = -1e9;
        for (const auto& e : edges)
            maxX = std::max({maxX, e->Start().x, e->End().x});
        // Vertex 1 is the lower right corner, so the rightmost bar line is expected at 660 in the
        // column and at 560 in the node.
        EXPECT_NEAR(maxX, c.xs[1] - 40, 1e-6) << c.mode;

        // One undo brings the whole change back.
        EXPECT_TRUE(canvas.Undo());
        EXPECT_EQ(OutlineXs(canvas), (std::vector<double>{0, 600, 600, 0})) << c.mode;
        // The dot has to return with the outline in the same step, otherwise it would be left off
        // the restored bar line.
        EXPECT_NEAR(Dots(canvas)[0].x, 560, 1e-9);
    }
}

TEST(FrameChains, TypingOverACircleScalesItAndWhatLiesInside) {
    DaYang drawing;
    drawing.AddItem(Polygon({{sys::Point2d(0, 0), 1.0f}, {sys::Point2d(0, 600), 1.0f}}));
    AddDot(drawing, -260, 300); // 40 inside the left edge
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    // The vertex at the origin stays and the other one goes from y = 600 to 800, which puts the
    // centre at (0, 400) and the radius at 400.
    canvas.HorizontalChain()->SetText(1, L"800", 3, &canvas);
    EXPECT_EQ(canvas.FirstOutline()->Vertex(1).vertex.point.y, 800);
    EXPECT_EQ(Coordinates(canvas.HorizontalChain()), (std::vector<float>{-400, 400}));
    const std::vector<sys::Point2d> dots = Dots(canvas);
    // The dot keeps its 40 to the edge: -400 + 40 = -360. Plain scaling by 800 / 600 would give
    // -346.7 instead. Its height stays level with the centre, which goes from 300 to 400.
    EXPECT_NEAR(dots[0].x, -360, 1e-3);
    EXPECT_NEAR(dots[0].y, 400, 1e-3);
}

TEST(FrameChains, ZeroOverTheOnlySegmentAndSegmentsOutOfRangeChangeNothing) {
    DaYang drawing;
    drawing.AddItem(Rectangle(0, 0, 600, 400));
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    ZhuWaiKangBZ* h = canvas.HorizontalChain();
    h->SetText(1, L"0", 1, &canvas);
    // Segments are counted from 1 here, so 0 and 2 are the numbers just before and just after the
    // single one.
    h->SetText(0, L"700", 3, &canvas);
    h->SetText(2, L"700", 3, &canvas);
    EXPECT_EQ(OutlineXs(canvas), (std::vector<double>{0, 600, 600, 0}));
    // A refused entry must not leave an empty undo step behind.
    EXPECT_TRUE(canvas.undoStack.Empty());
}

TEST(FrameChains, TheDoorSillChainShowsItsBaseSlabFirst) {
    DaYang drawing;
    drawing.AddItem(Rectangle(0, 0, 600, 1000));
    DaYang_Quick canvas;
    canvas.mode = kDoorSillDetail;
    LoadDaYangShapes(canvas, &drawing);
    // The 200 comes from the slab's depth and not from a vertex, as the rectangle has corners at 0
    // and 1000 alone.
    EXPECT_EQ(Coordinates(canvas.VerticalChain()), (std::vector<float>{0, 200, 1000}));
    EXPECT_TRUE(canvas.HorizontalChain()->SkippedSegments().empty());
    sys::Point2d p1, p2;
    double offset = 0;
    ASSERT_TRUE(canvas.HorizontalChain()->SegmentPoints(0, p1, p2, offset));
    // In this mode the horizontal chain stands above the box, at 1000 + 100, and the positive
    // offset carries its dimension line further up.
    EXPECT_EQ(p1.y, 1100);
    // The second measured point lies 0.1 beyond the box's right side at 600.
    EXPECT_NEAR(p2.x, 600.1, 1e-9);
    EXPECT_EQ(offset, 40);
}

// A door-frame stirrup's hook tails keep their offsets from the corners they hang on when the
// frame is widened; the same stirrup with a tail 5 off level has none and its end slides along
// the stretched bar line like any point on it.
TEST(FrameChains, WideningADoorFrameKeepsTheHookTailsOfItsStirrup) {
    const struct {
        // Height of the first vertex above the corner at y = 960. The last vertex is 2 above it in
        // both cases, yet at a rise of 5 both ends slide: one tail too far off level costs the
        // other its offset too.
        double firstRise;
        double firstX, firstY; // where the first and the last vertex end up
        double lastX, lastY;
    } cases[] = {
        // The tails (60, 3) off the corner (40, 960), which stays, and (-60, 2) off the corner
        // (560, 960), which goes to (660, 960).
        {3, 100, 963, 600, 962},
        // Tracked on the top bar-line edge (560,960)-(40,960), 520 long, as the parts
        // t = 460.01 / 520 = 0.8846 and 60.03 / 520 = 0.11545 of the new edge (660,960)-(40,960):
        // x = 660 - 0.8846 * 620 = 111.5 and 660 - 0.11545 * 620 = 588.4.
        {5, 111.5, 960, 588.4, 960},
    };
    for (const auto& c : cases) {
        DaYang drawing;
        drawing.AddItem(Rectangle(0, 0, 600, 1000));
        const std::vector<sys::PolyVertex> path{{100, 960 + c.firstRise}, {40, 960}, {40, 40},
                                                {560, 40},                 {560, 960}, {500, 962}};
        drawing.AddItem(std::make_unique<GuJin_Base>(path.data(), 6, sys::RebarAltDenseSpacingSpec::FromText(L"C8@200"),
                                                     3, 3, nullptr));
        DaYang_Quick canvas;
        canvas.mode = kDoorSillDetail;
        LoadDaYangShapes(canvas, &drawing);
        canvas.HorizontalChain()->SetText(1, L"700", 3, &canvas);
        ASSERT_EQ(OutlineXs(canvas), (std::vector<double>{0, 700, 700, 0}));
        std::vector<GuJin_TuY*> stirrups;
        canvas.CollectStirrups(stirrups);
        ASSERT_EQ(stirrups.size(), 1u);
        const std::vector<sys::PolyVertex>& after = stirrups[0]->Path();
        ASSERT_EQ(after.size(), 6u);
        // The tolerance of 0.1 covers the sliding case, whose expected values are rounded to one
        // decimal.
        EXPECT_NEAR(after[0].point.x, c.firstX, 0.1) << "rise " << c.firstRise;
        EXPECT_NEAR(after[0].point.y, c.firstY, 0.1) << "rise " << c.firstRise;
        EXPECT_NEAR(after[5].point.x, c.lastX, 0.1) << "rise " << c.firstRise;
        EXPECT_NEAR(after[5].point.y, c.lastY, 0.1) << "rise " << c.firstRise;
    }
}

// A door member drawing its detail sets its own slab depth for the time of the drawing: the
// chain shows that slab, and the default again afterwards.
TEST(FrameChains, TheDoorSillsBaseSlabIsTheOneItsMemberSets) {
    DaYang drawing;
    drawing.AddItem(Rectangle(0, 0, 600, 1000));
    DaYang_Quick canvas;
    canvas.mode = kDoorSillDetail;
    // Set before loading, because the chain takes the depth when its coordinates are computed.
    SetSillSupportDepth(350);
    LoadDaYangShapes(canvas, &drawing);
    // The depth is shared state outside the canvas, so it is put back before the checks. The chain
    // still shows 350 below because it holds the coordinates computed while loading.
    SetSillSupportDepth(kDefaultSillSupportDepth);
    EXPECT_EQ(Coordinates(canvas.VerticalChain()), (std::vector<float>{0, 350, 1000}));
    // Computing again picks up the depth in force now, so the middle coordinate falls back to the
    // default of 200.
    canvas.VerticalChain()->Recompute();
    EXPECT_EQ(Coordinates(canvas.VerticalChain()), (std::vector<float>{0, 200, 1000}));
}

TEST(FrameChains, TheAnchoredNodeKeepsItsReferenceCornerAtTheOrigin) {
    DaYang drawing;
    // An L of eight vertices; vertex 5 is its reference corner.
    drawing.AddItem(Polygon({{100, 100}, {700, 100}, {700, 300}, {400, 300}, {400, 500}, {300, 500}, {300, 700},
                             {100, 700}}));
    // The dot stands 40 right of and 40 above the reference corner at (300, 500).
    AddDot(drawing, 340, 540);
    DaYang_Quick canvas;
    // The mode is set before loading, since loading is what moves the drawing to the origin.
    canvas.mode = kAnchoredShapedNodeDetail;
    LoadDaYangShapes(canvas, &drawing);
    const sys::Point2d corner = canvas.FirstOutline()->Vertex(5).vertex.point;
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
    // The dot is shifted by the same (-300, -500) as the outline, so its distance to the corner is
    // kept.
    EXPECT_NEAR(Dots(canvas)[0].x, 40, 1e-9);
    EXPECT_NEAR(Dots(canvas)[0].y, 40, 1e-9);
}

} // namespace
} // namespace pellimor

#include "tolvek/sys/quick/vector_image.h"

namespace pellimor {
namespace {

TEST(FrameChains, OnlyTheDoorChainsGoIntoTheMembersPictureAndNotWhenHidden) {
    DaYang drawing;
    drawing.AddItem(Rectangle(0, 0, 600, 400));
    DaYang_Quick canvas;
    canvas.mode = kDoorLintelDetail;
    LoadDaYangShapes(canvas, &drawing);
    sys::VectorImage image;
    canvas.HorizontalChain()->AddToImage(&image);
    // Dimension line, two extension lines, two ticks and the value.
    ASSERT_EQ(image.items.size(), 6u);
    EXPECT_EQ(image.items[0].kind, sys::VectorImage::kLine);
    EXPECT_FLOAT_EQ(image.items[0].values[0], -24.0f); // 0.3 · 80 before the first point
    EXPECT_FLOAT_EQ(image.items[0].values[1], 500.0f); // 100 above the box
    EXPECT_EQ(image.items[5].kind, sys::VectorImage::kText);
    EXPECT_EQ(image.items[5].text, L"600");
    EXPECT_EQ(image.items[0].color, 0xFFFFFF);

    // Hiding takes effect on the next call, without loading the shapes again.
    canvas.hidden = true;
    sys::VectorImage hidden;
    canvas.HorizontalChain()->AddToImage(&hidden);
    EXPECT_TRUE(hidden.items.empty());

    // Shown again, so that the empty picture below is due to the mode and not to the hidden flag.
    // The mode too is read at the time of the call, as the shapes were loaded as a door lintel.
    canvas.hidden = false;
    canvas.mode = kColumnDetail;
    sys::VectorImage column;
    canvas.VerticalChain()->AddToImage(&column);
    EXPECT_TRUE(column.items.empty());
}

} // namespace
} // namespace pellimor
