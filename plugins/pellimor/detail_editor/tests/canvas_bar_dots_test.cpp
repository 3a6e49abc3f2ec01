// The canvas's bar dots: laying bars along a line, the ring of a circular section, overlaps
// and snapping.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail_editor/bar_dot_rules.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/bar_laying.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/da_yang_shapes.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"

namespace pellimor {
namespace {

// Exercises what the canvas does with bar dots: laying, spreading, levelling, snapping, aligning,
// swapping and building a stirrup round them. Most tests fill a DaYang drawing with an outline and
// dots, turn it into shapes with LoadDaYangShapes, call one operation and read the dots back from
// the canvas, often with the undo stack. Items must be in the drawing before the load, since the
// canvas works on the shapes made there. The stirrup builder needs no canvas and gets loose dots
// instead.
constexpr double kPi = 3.141592653589793;

std::unique_ptr<BianKuang_Base> Outline(std::initializer_list<sys::PolyVertex> vertices) {
    const std::vector<sys::PolyVertex> v(vertices);
    auto outline = std::make_unique<BianKuang_Base>(v.data(), static_cast<int>(v.size()));
    outline->OffsetEdges(40);
    return outline;
}

// Adds to the drawing and not to the canvas, so it has no effect on shapes already loaded. The dot
// starts as a high stub, and its position is narrowed to single precision.
void AddDot(DaYang& drawing, double x, double y, int diameter = 25) {
    drawing.AddItem(std::make_unique<DianJin_Base>(static_cast<float>(x), static_cast<float>(y), true,
                                                   sys::GradeDiameter(3, diameter)));
}

// The order is the canvas's own, and the tests index into it. AssignStubLevels re-sequences the
// dots, so the list is collected after that call, not before.
std::vector<DianJin_TuY*> Dots(const DaYang_Quick& canvas) {
    std::vector<DianJin_TuY*> dots;
    canvas.CollectBarDots(dots);
    return dots;
}

// Sorting makes the result independent of the order in which new dots join the canvas; y is
// dropped, so dots at the same x show up as equal values.
std::vector<double> SortedXs(const DaYang_Quick& canvas) {
    std::vector<double> xs;
    for (const DianJin_TuY* d : Dots(canvas))
        xs.push_back(d->Position().x);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// A section far from the line, so that its bar line does not come within 12 mm.
void LoadFarSection(DaYang_Quick& canvas, DaYang& drawing) {
    drawing.AddItem(Outline({{0, 1000}, {600, 1000}, {600, 1600}, {0, 1600}}));
    LoadDaYangShapes(canvas, &drawing);
}

// value is the number of inner bars, or the spacing when bySpacing is set; xs lists the bars
// expected, the two end bars included.
struct LayCase {
    bool bySpacing;
    int value;
    double length;
    std::vector<double> xs;
};

// Inner bars follow the same limits as the position functions, and the end bars are laid in any
// case. Count 3 over 90 fails the 24 · 4 = 96 limit and leaves the ends alone; spacing 100 over
// 250 rounds to 3 divisions of 83.33; over 140 it rounds to a single division, so again just the
// ends.
TEST(LayBars, EndsAndEvenlyBetweenByCountOrBySpacing) {
    const LayCase cases[] = {
        {false, 2, 100, {0, 100.0 / 3, 200.0 / 3, 100}},
        {false, 3, 90, {0, 90}},
        {true, 100, 250, {0, 250.0 / 3, 500.0 / 3, 250}},
        {true, 100, 140, {0, 140}},
        {true, 100, 160, {0, 80, 160}},
    };
    for (const LayCase& c : cases) {
        DaYang drawing;
        DaYang_Quick canvas;
        LoadFarSection(canvas, drawing);
        if (c.bySpacing)
            LayBarsBySpacing(canvas, sys::GradeDiameter(3, 20), {0, 0}, {c.length, 0}, c.value);
        else
            LayBarsByCount(canvas, sys::GradeDiameter(3, 20), {0, 0}, {c.length, 0}, c.value);
        const std::vector<double> xs = SortedXs(canvas);
        ASSERT_EQ(xs.size(), c.xs.size()) << c.length;
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], c.xs[i], 1e-3) << c.length;
        // Ends and inner bars together make one step.
        EXPECT_EQ(canvas.undoStack.Size(), 1u);
    }
}

TEST(LayBars, AnEndDotStaysTheDotsBetweenAreReplacedAndTheHalfMillimetreIsDropped) {
    DaYang drawing;
    AddDot(drawing, 5, 0);  // within 12 of the start: kept, no new dot there
    AddDot(drawing, 50, 3); // on the line: removed
    AddDot(drawing, 50, 30); // off the line: kept
    DaYang_Quick canvas;
    LoadFarSection(canvas, drawing);
    LayBarsByCount(canvas, sys::GradeDiameter(3, 12 | sys::GradeDiameter::kHalfBit), {0, 0}, {100, 0}, 2);
    std::vector<double> xs = SortedXs(canvas);
    // Five remain: the kept start dot at 5, new ones at 33.3, 66.7 and 100, and the dot at (50,
    // 30). A sixth would mean that the dot at (50, 3) survived or that the start was doubled.
    ASSERT_EQ(xs.size(), 5u);
    EXPECT_NEAR(xs[0], 5, 1e-9);
    EXPECT_NEAR(xs[1], 100.0 / 3, 1e-3);
    EXPECT_NEAR(xs[2], 50, 1e-9);
    for (const DianJin_TuY* d : Dots(canvas)) {
        // Past 60 lie just the new dots at 66.7 and 100. The loaded ones carry diameter 25 and
        // would not match the 12 that is left of 12.5.
        if (d->Position().x > 60) {
            EXPECT_EQ(d->Spec().diameter, 12);
        }
    }
    // One undo takes it all back.
    EXPECT_TRUE(canvas.Undo());
    EXPECT_EQ(SortedXs(canvas), (std::vector<double>{5, 50, 50}));
}

// The dots start uneven, 250 to 255 from the centre (0, 300), and must end on the 260 ring, 360 /
// 7 degrees apart counterclockwise. Dot 0 goes to the top because the last dot lies there.
TEST(BarRing, SevenDotsSpreadEvenlyFromTheTopHighAndLowInTurn) {
    DaYang drawing;
    drawing.AddItem(Outline({{sys::Point2d(0, 0), 1.0f}, {sys::Point2d(0, 600), 1.0f}}));
    for (int i = 0; i < 6; ++i)
        AddDot(drawing, 250 * std::cos(i), 300 + 250 * std::sin(i));
    AddDot(drawing, 5, 300 + 255); // the last dot lies at the top
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    canvas.SpreadBarRing();
    const std::vector<DianJin_TuY*> dots = Dots(canvas);
    ASSERT_EQ(dots.size(), 7u);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const sys::Point2d d = dots[i]->Position() - sys::Point2d(0, 300);
        EXPECT_NEAR(d.Length(), 260, 1e-9) << i;
        // atan2 answers within -180 to 180 degrees while the expected angle runs on to nearly 399,
        // so the difference is brought back to the nearest whole turn before it is compared with
        // 0.
        double a = std::atan2(d.y, d.x) - (kPi / 2 + 2 * kPi * static_cast<double>(i) / 7);
        a = std::remainder(a, 2 * kPi);
        EXPECT_NEAR(a, 0, 1e-9) << i;
        EXPECT_EQ(dots[i]->IsHighStub(), i % 2 == 0) << i;
    }
    // With an odd count the alternation cannot close: dots 0 and 6 are neighbours on the ring and
    // both high.
    EXPECT_TRUE(dots[0]->IsHighStub());
    EXPECT_TRUE(dots[6]->IsHighStub());
}

// Two dots are left for the ring, so they end up 180 degrees apart. The last one lies on the left,
// which makes the left the start, and the start goes to the first ring dot: the one from the
// bottom moves to x = -260 and the left one across to 260.
TEST(BarRing, TheLastDotChoosesTheStartSideAndAFarDotIsNotInTheRing) {
    DaYang drawing;
    drawing.AddItem(Outline({{sys::Point2d(0, 0), 1.0f}, {sys::Point2d(0, 600), 1.0f}}));
    AddDot(drawing, 0, 300);       // the centre: not in the ring
    AddDot(drawing, 0, 300 - 262); // bottom
    AddDot(drawing, -258, 300);    // left, last of the ring
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    canvas.SpreadBarRing();
    const std::vector<DianJin_TuY*> dots = Dots(canvas);
    EXPECT_EQ(dots[0]->Position().y, 300);
    EXPECT_NEAR(dots[1]->Position().x, -260, 1e-9);
    EXPECT_NEAR(dots[2]->Position().x, 260, 1e-9);
}

// The four probes are never put on the canvas; BarDotOverlaps compares each with the one loaded
// dot. Dots that just touch do not overlap: 24 is below (25 + 25) / 2 = 25, and 25 itself is not.
TEST(CanvasBarDots, ADotOverlapsBelowHalfTheSumOfTheDiameters) {
    DaYang drawing;
    AddDot(drawing, 0, 0, 25);
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    const DianJin_TuY at24(DianJin_Base(24, 0, true, sys::GradeDiameter(3, 25)));
    const DianJin_TuY at25(DianJin_Base(0, 25, true, sys::GradeDiameter(3, 25)));
    // A d25 and a d20 dot need 22.5.
    const DianJin_TuY at22(DianJin_Base(22, 0, true, sys::GradeDiameter(3, 20)));
    // 22.5 is exact in single precision, so this tests the limit itself and not a value rounded to
    // one side of it.
    const DianJin_TuY at22Half(DianJin_Base(0, -22.5f, true, sys::GradeDiameter(3, 20)));
    EXPECT_TRUE(canvas.BarDotOverlaps(at24));
    EXPECT_FALSE(canvas.BarDotOverlaps(at25));
    EXPECT_TRUE(canvas.BarDotOverlaps(at22));
    EXPECT_FALSE(canvas.BarDotOverlaps(at22Half));
}

// The corner is 21 · √2 = 29.7 away and the edge feet 21, all within the reach of 50, so distance
// alone would choose a foot.
TEST(CanvasBarDots, APointSnapsToACornerOverANearerFootUnlessADotSitsThere) {
    DaYang drawing;
    drawing.AddItem(Outline({{0, 0}, {600, 0}, {600, 600}, {0, 600}}));
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    sys::Point2d p(40 + 21, 40 + 21); // 30 from the corner (40, 40), 21 from both edges
    canvas.SnapToBarLine(p, 50);
    EXPECT_NEAR(p.x, 40, 1e-9);
    EXPECT_NEAR(p.y, 40, 1e-9);

    DaYang taken;
    taken.AddItem(Outline({{0, 0}, {600, 0}, {600, 600}, {0, 600}}));
    AddDot(taken, 40, 40);
    LoadDaYangShapes(canvas, &taken);
    sys::Point2d q(61, 61);
    canvas.SnapToBarLine(q, 50);
    // A dot on the corner stops the snap altogether: the point does not fall back to the nearer
    // foot on an edge but stays where it was.
    EXPECT_EQ(q.x, 61);
    EXPECT_EQ(q.y, 61);

    // (300, 45) is 5 from the bar line at y = 40, far within the reach of 50, so it is the mode
    // that keeps the point unmoved.
    canvas.mode = kShapedNodeDetail;
    sys::Point2d r(300, 45);
    canvas.SnapToBarLine(r, 50);
    EXPECT_EQ(r.y, 45);
}

// The eight dots are added out of order, corners and mid-sides mixed, so the alternation must come
// from their place along the bar line. Counterclockwise from (40, 40) the dot at (40, 300) is the
// last, index 7 and low, which makes the inner dot beside it high.
TEST(CanvasBarDots, ARectangleAlternatesFromTheBottomLeftAndAnInnerDotOpposesItsNeighbour) {
    DaYang drawing;
    drawing.AddItem(Outline({{0, 0}, {600, 0}, {600, 600}, {0, 600}}));
    const double line[][2] = {{300, 40}, {40, 40}, {560, 40}, {560, 300}, {560, 560}, {300, 560}, {40, 560}, {40, 300}};
    for (const auto& p : line)
        AddDot(drawing, p[0], p[1]);
    AddDot(drawing, 100, 300); // inside, nearest to (40, 300)
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    canvas.AssignStubLevels();
    const std::vector<DianJin_TuY*> dots = Dots(canvas);
    // Re-sequenced into the order round the bar line, high first at the bottom-left.
    EXPECT_EQ(dots[0]->Position().x, 40);
    EXPECT_EQ(dots[0]->Position().y, 40);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(dots[i]->IsHighStub(), i % 2 == 0) << i;
    // A dot off the bar line is sequenced after those on it, so its index is 8.
    EXPECT_EQ(dots[8]->Position().x, 100);
    EXPECT_EQ(dots[8]->IsHighStub(), !dots[7]->IsHighStub());

    // In this mode there is no alternation: the levels just assigned are overwritten and all dots
    // become high.
    canvas.mode = kShapedNodeDetail;
    canvas.AssignStubLevels();
    for (const DianJin_TuY* d : Dots(canvas))
        EXPECT_TRUE(d->IsHighStub());
}

TEST(CanvasBarDots, TwoCoincidentDotsOnTheBarLineBothTakeTheirLevels) {
    // The 600 × 600 section's bar line runs 40 inside: bottom (40, 40) → (560, 40) first, then
    // right, top, left. Both dots at (300, 40) lie at t = 0.5 of the bottom segment and count
    // 1 (high) and 2 (low) in their own order (the 25 before the 20); (560, 300) counts 3
    // high, (300, 560) 4 low, (40, 300) 5 high. The inner (100, 300) is nearest to (40, 300):
    // key 60² + 4 = 3604 against (300, 40) at 200² + 260² = 107600; it opposes it, low.
    DaYang drawing;
    drawing.AddItem(Outline({{0, 0}, {600, 0}, {600, 600}, {0, 600}}));
    AddDot(drawing, 40, 300);
    AddDot(drawing, 300, 560);
    AddDot(drawing, 300, 40, 25);
    AddDot(drawing, 100, 300);
    AddDot(drawing, 560, 300);
    AddDot(drawing, 300, 40, 20);
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    canvas.AssignStubLevels();
    const std::vector<DianJin_TuY*> dots = Dots(canvas);
    ASSERT_EQ(dots.size(), 6u);
    struct Expected {
        double x, y;
        int diameter;
        bool high;
    } const expected[] = {{300, 40, 25, true},  {300, 40, 20, false}, {560, 300, 25, true},
                          {300, 560, 25, false}, {40, 300, 25, true},  {100, 300, 25, false}};
    // Re-sequenced into that order, so every dot was assigned.
    for (std::size_t i = 0; i < 6; ++i) {
        // Position alone cannot tell the two dots at (300, 40) apart, so the diameter is compared
        // as well.
        EXPECT_EQ(dots[i]->Position().x, expected[i].x) << i;
        EXPECT_EQ(dots[i]->Position().y, expected[i].y) << i;
        EXPECT_EQ(dots[i]->Diameter(), expected[i].diameter) << i;
        EXPECT_EQ(dots[i]->IsHighStub(), expected[i].high) << i;
    }
}

// The accepted path has each of its corners 40 in from an outline corner in x and y. The diagonal
// has both ends at such corners and is still refused, so being near corners is not enough for an
// open two-point path.
TEST(BarDotRules, AnOuterStirrupRunsAlongTheOutlineAndLettersAreRaised) {
    const std::vector<sys::PolyVertex> outline = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
    EXPECT_TRUE(IsOuterStirrupPath({{40, 40}, {560, 40}, {560, 560}, {40, 560}, {40, 40}}, outline));
    EXPECT_FALSE(IsOuterStirrupPath({{40, 40}, {560, 560}}, outline));
    // Only the first vertex is near a corner; its closing repeat is not counted.
    EXPECT_FALSE(IsOuterStirrupPath({{40, 40}, {300, 100}, {100, 300}, {40, 40}}, outline));
    std::uint8_t b = 0;
    EXPECT_TRUE(AsciiUpper(L'q', b));
    EXPECT_EQ(b, 'Q');
    // The 7 is a marker: a character that is no letter returns false and must leave the output
    // byte as it was.
    b = 7;
    EXPECT_FALSE(AsciiUpper(L'5', b));
    EXPECT_EQ(b, 7);
}

} // namespace
} // namespace pellimor

#include "plugins/pellimor/detail_editor/build_stirrup_from_bars.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"

namespace pellimor {
namespace {

// The caller owns the dots. The result must be kept in a variable while the pointers from Raw are
// in use.
std::vector<std::unique_ptr<DianJin_TuY>> MakeDots(std::initializer_list<sys::Point2d> positions) {
    std::vector<std::unique_ptr<DianJin_TuY>> dots;
    for (const sys::Point2d& p : positions)
        dots.push_back(std::make_unique<DianJin_TuY>(
            DianJin_Base(static_cast<float>(p.x), static_cast<float>(p.y), true, sys::GradeDiameter(3, 20))));
    return dots;
}

// Borrowed pointers in the same order; for a row of dots that order decides the ends of the tie.
std::vector<DianJin_TuY*> Raw(const std::vector<std::unique_ptr<DianJin_TuY>>& dots) {
    std::vector<DianJin_TuY*> raw;
    for (const auto& d : dots)
        raw.push_back(d.get());
    return raw;
}

// The dot at (300, 300) lies inside the hull and gives no vertex, so four corners and the repeated
// first make 5. A row or a pair has no area and becomes an open tie of two vertices. A single dot
// gives a null pointer, which a caller has to check for.
TEST(StirrupFromBars, FourCornersCloseAHullARowGivesATieAndOneDotNothing) {
    const sys::RebarAltDenseSpacingSpec notation = sys::RebarAltDenseSpacingSpec::FromText(L"C10@100");
    const auto square = MakeDots({{560, 560}, {40, 40}, {560, 40}, {40, 560}, {300, 300}});
    const auto hoop = BuildStirrupFromBars(notation, Raw(square));
    ASSERT_NE(hoop, nullptr);
    ASSERT_EQ(hoop->PathVertexCount(), 5);
    EXPECT_EQ(hoop->PathVertex(0).point.x, hoop->PathVertex(4).point.x);
    EXPECT_EQ(hoop->PathVertex(0).point.y, hoop->PathVertex(4).point.y);
    EXPECT_EQ(hoop->StartHook(), 3);
    EXPECT_EQ(hoop->EndHook(), 3);
    EXPECT_EQ(hoop->GetSpec().Spacing(), 100);

    const auto row = MakeDots({{300, 40}, {40, 40}, {560, 40}});
    const auto tie = BuildStirrupFromBars(notation, Raw(row));
    ASSERT_NE(tie, nullptr);
    ASSERT_EQ(tie->PathVertexCount(), 2);
    // The ends are the first and the last dot as listed, 300 and 560, not the outermost ones.
    EXPECT_EQ(tie->PathVertex(0).point.x, 300);
    EXPECT_EQ(tie->PathVertex(1).point.x, 560);

    const auto two = MakeDots({{40, 40}, {560, 300}});
    ASSERT_EQ(BuildStirrupFromBars(notation, Raw(two))->PathVertexCount(), 2);
    const auto one = MakeDots({{40, 40}});
    EXPECT_EQ(BuildStirrupFromBars(notation, Raw(one)), nullptr);
}

TEST(StirrupFromBars, ManyDotsOfTwoSidesDrawnSlightlyOffStillGiveTheClosedHullRoundThem) {
    // Two sides of a wall-like section, 20 dots each, drawn up to 1 off their side line: the
    // dots of one side lie less than 2 apart in x and go by y, the sides 400 apart go by x.
    std::vector<std::unique_ptr<DianJin_TuY>> dots;
    // The sides are filled in turn, 400 then 0, from the top down, so neighbours in the list are
    // on opposite sides. The x offsets repeat 0, 0.5, 1, so the dots of a side are not quite in
    // line.
    for (int i = 0; i < 20; ++i)
        for (const double side : {400.0, 0.0})
            dots.push_back(std::make_unique<DianJin_TuY>(DianJin_Base(static_cast<float>(side + (i % 3) * 0.5),
                                                                      static_cast<float>(1000 - 50 * i), true,
                                                                      sys::GradeDiameter(3, 20))));
    const auto hoop = BuildStirrupFromBars(sys::RebarAltDenseSpacingSpec::FromText(L"C10@100"), Raw(dots));
    ASSERT_NE(hoop, nullptr);
    const int n = hoop->PathVertexCount();
    // A lower bound, since the offsets of up to 1 can make further dots corners of the hull.
    ASSERT_GE(n, 5);
    EXPECT_EQ(hoop->PathVertex(0).point.x, hoop->PathVertex(n - 1).point.x);
    EXPECT_EQ(hoop->PathVertex(0).point.y, hoop->PathVertex(n - 1).point.y);
    // The end dots of both sides are corners of the hull: i = 0 at x + 0, i = 19 at x + 0.5.
    for (const sys::Point2d corner : {sys::Point2d(0, 1000), sys::Point2d(0.5, 50), sys::Point2d(400, 1000),
                                      sys::Point2d(400.5, 50)}) {
        // Which corner the hull starts from is left open, so each expected one is looked for among
        // all vertices.
        bool found = false;
        for (int k = 0; k < n; ++k)
            found = found || (std::abs(hoop->PathVertex(k).point.x - corner.x) < 1e-3 &&
                              std::abs(hoop->PathVertex(k).point.y - corner.y) < 1e-3);
        EXPECT_TRUE(found) << corner.x << ", " << corner.y;
    }
}

} // namespace
} // namespace pellimor

#include "plugins/pellimor/detail_editor/align_bar_dots.h"

namespace pellimor {
namespace {

// The drag runs at y = 301, but the dots do not move to it. The dot at (200, 300) is nearer to the
// start (100, 301), so it gives the level and the other goes from 303 to 300 with its x unchanged.
TEST(AlignBars, TwoDotsAreLevelledToTheOneNearerTheDragsStart) {
    DaYang drawing;
    drawing.AddItem(Outline({{0, 0}, {600, 0}, {600, 600}, {0, 600}}));
    AddDot(drawing, 200, 300);
    AddDot(drawing, 400, 303);
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    AlignBarDotsAlongLine(canvas, {100, 301}, {500, 301}, 20);
    const auto dots = Dots(canvas);
    EXPECT_EQ(dots[0]->Position().y, 300);
    EXPECT_EQ(dots[1]->Position().y, 300);
    EXPECT_EQ(dots[1]->Position().x, 400);
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
}

// Sorted along the drag the dots are at 40, 100, 300, 480 and 560. The outer two stay and the rest
// divide 520 into four steps of 130, so 100 moves to 170 and 480 to 430. The dots are added out of
// order, which shows that the list order does not matter.
TEST(AlignBars, FiveDotsAreSpacedEvenlyAndAStirrupCornerOnAMovedDotFollows) {
    DaYang drawing;
    drawing.AddItem(Outline({{0, 0}, {600, 0}, {600, 600}, {0, 600}}));
    const double xs[] = {40, 300, 100, 560, 480};
    for (double x : xs)
        AddDot(drawing, x, 40);
    const sys::PolyVertex path[] = {{100, 40}, {101, 40}, {300, 300}};
    drawing.AddItem(std::make_unique<GuJin_Base>(path, 3, sys::RebarAltDenseSpacingSpec(), 3, 3, nullptr));
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    AlignBarDotsAlongLine(canvas, {20, 45}, {580, 45}, 20);
    std::vector<double> got = SortedXs(canvas);
    const std::vector<double> even = {40, 170, 300, 430, 560};
    for (std::size_t i = 0; i < even.size(); ++i)
        EXPECT_NEAR(got[i], even[i], 1e-9);
    std::vector<GuJin_TuY*> stirrups;
    canvas.CollectStirrups(stirrups);
    EXPECT_EQ(stirrups[0]->PathVertex(0).point.x, 170); // the corner on the dot at 100
    EXPECT_EQ(stirrups[0]->PathVertex(1).point.x, 101); // 1 mm off: stays
}

// Four dots are 90 degrees apart, so half a step is 45. Dot 0 starts at angle 0, which makes its
// new angle the turn itself: +45 for a click right of the centre, -45 for one on the left. A new
// canvas per click keeps the turns from adding up.
TEST(BarRing, ADoubleClickTurnsTheRingHalfAStepByTheSideOfTheClick) {
    for (const double clickX : {100.0, -100.0}) {
        DaYang drawing;
        drawing.AddItem(Outline({{sys::Point2d(0, 0), 1.0f}, {sys::Point2d(0, 600), 1.0f}}));
        for (int i = 0; i < 4; ++i)
            AddDot(drawing, 260 * std::cos(i * kPi / 2), 300 + 260 * std::sin(i * kPi / 2));
        DaYang_Quick canvas;
        LoadDaYangShapes(canvas, &drawing);
        canvas.RotateBarRing({clickX, 300});
        const sys::Point2d first = Dots(canvas)[0]->Position() - sys::Point2d(0, 300);
        EXPECT_NEAR(first.Length(), 260, 1e-9);
        EXPECT_NEAR(first.Angle(), clickX > 0 ? kPi / 4 : -kPi / 4, 1e-9) << clickX;
    }
}

} // namespace
} // namespace pellimor

namespace pellimor {
namespace {

TEST(AlignBars, ADragInTheShapedNodeModeTogglesTheEdgesItTouches) {
    DaYang drawing;
    drawing.AddItem(Outline({{0, 0}, {600, 0}, {600, 600}, {0, 600}}));
    DaYang_Quick canvas;
    canvas.mode = kShapedNodeDetail;
    LoadDaYangShapes(canvas, &drawing);
    // The drag crosses the bottom side from (0, 0) to (600, 0). An edge's mark is kept on its
    // start vertex, so vertex 0 gets it and vertex 1 does not.
    canvas.OnLine({300, -50}, {300, 50}, 20.7);
    EXPECT_EQ(canvas.FirstOutline()->Vertex(0).sideMark, 1);
    EXPECT_EQ(canvas.FirstOutline()->Vertex(1).sideMark, 0);
    canvas.OnLine({300, -50}, {300, 50}, 20.7);
    EXPECT_EQ(canvas.FirstOutline()->Vertex(0).sideMark, 0);
    canvas.mode = kColumnDetail;
    // The second drag has set the mark back to 0, so a toggle in the column mode would show up as
    // 1.
    canvas.OnLine({300, -50}, {300, 50}, 20.7);
    EXPECT_EQ(canvas.FirstOutline()->Vertex(0).sideMark, 0);
}

} // namespace
} // namespace pellimor

#include "plugins/pellimor/detail_editor/placement_edge.h"

namespace pellimor {
namespace {

// The two dots already on the ring sit at 0 and 180 degrees and must go, or six would be counted
// instead of four. The same count is passed to FindPlacementEdge and to LayBarsOnPlacementEdge.
TEST(PlacementEdge, FourBarsRoundACircleReplaceTheRingAtTheDiagonals) {
    DaYang drawing;
    drawing.AddItem(Outline({{sys::Point2d(0, 0), 1.0f}, {sys::Point2d(0, 600), 1.0f}}));
    AddDot(drawing, 260, 300);
    AddDot(drawing, -260, 300);
    AddDot(drawing, 0, 300); // inside: stays
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    PlacementEdge edge;
    ASSERT_TRUE(FindPlacementEdge(*canvas.FirstOutline(), {260, 300}, 4, 20, edge));
    LayBarsOnPlacementEdge(canvas, sys::GradeDiameter(3, 20), &edge, 4);
    std::vector<double> angles;
    int inside = 0;
    for (const DianJin_TuY* d : Dots(canvas)) {
        const sys::Point2d v = d->Position() - sys::Point2d(0, 300);
        if (v.Length() < 1) {
            ++inside;
            continue;
        }
        EXPECT_NEAR(v.Length(), 260, 1e-4); // the dots keep single precision
        // Taking off 45 degrees and reducing by 90 maps each diagonal to 0, so the check does not
        // depend on which dot has which corner. Four dots with remainder 0 could still share a
        // diagonal; the size check below counts them.
        angles.push_back(std::remainder(v.Angle() * 180 / kPi - 45, 90.0));
    }
    EXPECT_EQ(inside, 1);
    ASSERT_EQ(angles.size(), 4u);
    for (double a : angles)
        EXPECT_NEAR(a, 0, 1e-4);
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
}

// The bottom bar line runs from x = 40 to 560, and three inner bars divide its 520 into steps of
// 130. The corner dots are kept and not doubled, and the old dot at 200, which fits no division,
// is gone.
TEST(PlacementEdge, AStraightEdgeIsDividedItsEndDotsKeptAndTooShortAnEdgeIsRefused) {
    DaYang drawing;
    drawing.AddItem(Outline({{0, 0}, {600, 0}, {600, 600}, {0, 600}}));
    AddDot(drawing, 40, 40);
    AddDot(drawing, 560, 40);
    AddDot(drawing, 200, 40); // between the ends: removed
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    PlacementEdge edge;
    ASSERT_TRUE(FindPlacementEdge(*canvas.FirstOutline(), {300, 40}, 3, 20, edge));
    LayBarsOnPlacementEdge(canvas, sys::GradeDiameter(3, 20), &edge, 3);
    EXPECT_EQ(SortedXs(canvas), (std::vector<double>{40, 170, 300, 430, 560}));
    // 520 long: 26 bars of d20 need more than 54·20.
    EXPECT_FALSE(FindPlacementEdge(*canvas.FirstOutline(), {300, 40}, 26, 20, edge));
    EXPECT_FALSE(FindPlacementEdge(*canvas.FirstOutline(), {300, 60}, 3, 20, edge)); // off every edge
    // No edge: the cycle still leaves one undo step of its own.
    LayBarsOnPlacementEdge(canvas, sys::GradeDiameter(3, 20), nullptr, 3);
    EXPECT_EQ(canvas.undoStack.Size(), 2u);
}

// Loaded dots are high, so one is lowered first to see both directions of the swap. That direct
// SetHighStub is no undo step: the Undo takes back the swap and leaves the second dot low. The
// same pointers are read before and after.
TEST(PlacementEdge, SwappingLevelsTurnsThemOverAndUndoBringsThemBack) {
    DaYang drawing;
    AddDot(drawing, 0, 0);
    AddDot(drawing, 100, 0);
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    std::vector<DianJin_TuY*> dots = Dots(canvas);
    dots[1]->SetHighStub(false);
    SwapStubLevels(canvas, dots);
    EXPECT_FALSE(dots[0]->IsHighStub());
    EXPECT_TRUE(dots[1]->IsHighStub());
    EXPECT_TRUE(canvas.Undo());
    EXPECT_TRUE(dots[0]->IsHighStub());
    EXPECT_FALSE(dots[1]->IsHighStub());
}

} // namespace
} // namespace pellimor
