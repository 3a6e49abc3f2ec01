// Finding the drawn outline a column name's detail fits, for automatic placement.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/library/outline_matching.h"
#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"

namespace pellimor {
namespace {

using Points = std::vector<sys::Point2d>;

sys::CadPolyline MatchPoly(const Points& points, bool closed) {
    std::vector<sys::PolyVertex> v;
    for (const sys::Point2d& p : points)
        v.push_back(sys::PolyVertex{p});
    return sys::CadPolyline(v.data(), static_cast<int>(v.size()), closed, 0.0F);
}

// Takes the lower left corner, width and height. The corners run counter-clockwise from there, an
// order that tests comparing corner lists rely on.
sys::CadPolyline Rect(double x, double y, double w, double h) {
    return MatchPoly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, true);
}

// A 400 x 600 column detail.
std::unique_ptr<DaYang> RectDetail(double w = 400, double h = 600) {
    auto detail = std::make_unique<DaYang>();
    const sys::PolyVertex v[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    detail->AddItem(std::make_unique<BianKuang_Base>(v, 4));
    return detail;
}

// Two half circles between points one diameter apart on the y axis: a diameter of 800 gives radius
// 400 about (0, 400).
std::unique_ptr<DaYang> CircleDetail(double diameter) {
    auto detail = std::make_unique<DaYang>();
    const sys::PolyVertex v[] = {{sys::Point2d(0, 0), 1.0F}, {sys::Point2d(0, diameter), 1.0F}};
    detail->AddItem(std::make_unique<BianKuang_Base>(v, 2));
    return detail;
}

Points Corners(const sys::CadPolyline& poly, const sys::Matrix44& offset = {}) {
    Points k;
    PolylineCorners(poly, offset, k);
    return k;
}

// Each case is matched as a closed polyline, so the last vertex also joins the first. The expected
// lists fix the order too: corners come in drawing order from the first vertex that is a real
// corner, which is (400, 0) when the drawing starts at (200, 0) in mid-side.
TEST(PolylineCornersTest, DrawnRectanglesGiveTheCleanCorners) {
    const Points clean{{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    struct Case {
        const char* name;
        Points drawn;
        Points corners;
    };
    const Case cases[] = {
        {"clean", clean, clean},
        {"first vertex repeated at the end", {{0, 0}, {400, 0}, {400, 600}, {0, 600}, {0, 0.5}}, clean},
        {"extra vertex in a side", {{0, 0}, {200, 0}, {400, 0}, {400, 600}, {0, 600}}, clean},
        {"extra vertex in the closing side", {{0, 0}, {400, 0}, {400, 600}, {0, 600}, {0, 300}}, clean},
        {"starting in the middle of a side",
         {{200, 0}, {400, 0}, {400, 600}, {0, 600}, {0, 0}},
         {{400, 0}, {400, 600}, {0, 600}, {0, 0}}},
        // A jog of 3 mm (9 mm², below 10) says nothing about the side's direction.
        {"short jog in a side", {{0, 0}, {200, 0}, {200, 3}, {400, 3}, {400, 600}, {0, 600}},
         {{0, 0}, {400, 3}, {400, 600}, {0, 600}}},
        {"one vertex", {{5, 5}}, {}},
        {"all on one spot", {{5, 5}, {5.5, 5}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Corners(MatchPoly(c.drawn, true)), c.corners);
    }
}

TEST(PolylineCornersTest, AJogOfFourMillimetresIsACorner) {
    // 16 mm² is above the short-edge limit: both ends of the jog turn.
    const Points k = Corners(MatchPoly({{0, 0}, {200, 0}, {200, 4}, {400, 4}, {400, 600}, {0, 600}}, true));
    // The four outer corners and both ends of the jog remain. With the 3 mm jog in the table
    // above, the same six vertices come down to four.
    EXPECT_EQ(k.size(), 6U);
}

TEST(PolylineCornersTest, VerticesGoThroughTheOffset) {
    const Points k = Corners(Rect(0, 0, 400, 600), sys::Matrix44::Translation(1000, 2000, 0));
    EXPECT_EQ(k, (Points{{1000, 2000}, {1400, 2000}, {1400, 2600}, {1000, 2600}}));
}

// Names, strokes and circles each keep the order of the selection. The arc and the null entry end
// up in none of the three lists.
TEST(AutoPlaceSelectionTest, NamesStrokesAndCirclesInSelectionOrder) {
    const sys::CadText kz1(L"KZ1", -1, {0, 0}, 300, 0, 1, 0);
    const sys::CadText lower(L"kz2", -1, {0, 0}, 300, 0, 1, 0);
    const sys::CadText gbz(L"GBZ3", -1, {0, 0}, 300, 0, 1, 0);
    const sys::CadLine line({0, 0}, {1, 1});
    const sys::CadPolyline poly = Rect(0, 0, 1, 1);
    const sys::CadCircle circle({0, 0}, 5);
    const sys::CadArc arc({0, 0}, 5, 0, 1);
    const AutoPlaceSelection s =
        SortAutoPlaceSelection({&poly, &kz1, &arc, &lower, &circle, &line, nullptr, &gbz});
    EXPECT_EQ(s.names, (std::vector<const sys::CadText*>{&kz1, &gbz})) << "a lower-case z is no name";
    EXPECT_EQ(s.strokes, (std::vector<const sys::CadEntity*>{&poly, &line}));
    EXPECT_EQ(s.circles, (std::vector<const sys::CadCircle*>{&circle}));
}

// The end must come back to less than 1 from the start: a gap of 0.99 passes and a gap of 1 does
// not. The line starts and ends on one point, yet only polylines can be candidates.
TEST(ClosedCandidatesTest, ClosedOrComingBackWithinOne) {
    const sys::CadPolyline closed = Rect(0, 0, 400, 600);
    const sys::CadPolyline back = MatchPoly({{0, 0}, {400, 0}, {400, 600}, {0, 600}, {0, 0.99}}, false);
    const sys::CadPolyline open = MatchPoly({{0, 0}, {400, 0}, {400, 600}, {0, 600}, {0, 1}}, false);
    const sys::CadLine line({0, 0}, {0, 0});
    EXPECT_EQ(ClosedCandidates({&closed, &back, &open, &line}),
              (std::vector<const sys::CadPolyline*>{&closed, &back}));
}

TEST(UsedBoxesTest, GrownByOneAndInclusive) {
    // The box grows by 1 on each side, so 0..400 becomes -1..401; the touching and near-miss
    // values below are measured from that 401.
    const sys::Bound2d box = UsedBoxOf({{0, 0}, {400, 600}});
    EXPECT_EQ(box.min, sys::Point2d(-1, -1));
    EXPECT_EQ(box.max, sys::Point2d(401, 601));
    const std::vector<sys::Bound2d> used{box};
    EXPECT_TRUE(BoxOverlapsUsedBox(sys::Bound2d({401, 0}, {800, 600}), used)) << "touching counts";
    EXPECT_FALSE(BoxOverlapsUsedBox(sys::Bound2d({401.5, 0}, {800, 600}), used));
    EXPECT_FALSE(BoxOverlapsUsedBox(sys::Bound2d(), used)) << "an empty box meets nothing";
    EXPECT_TRUE(BoxContainsCentre(used, {401, 601}));
    EXPECT_FALSE(BoxContainsCentre(used, {401.01, 300}));
    EXPECT_FALSE(BoxContainsCentre({}, {0, 0}));
    // Without points there is nothing to grow, and the box stays empty instead of becoming a small
    // one about the origin.
    EXPECT_TRUE(UsedBoxOf({}).IsEmpty());
}

// The index counts in the candidate list as it was passed, with -1 for no match; corners are those
// of the matched outline after the offset.
struct MatchResult {
    int index;
    Points corners;
};

MatchResult Match(const std::vector<const sys::CadPolyline*>& candidates, const sys::Point2d& c, const DaYang& d,
                  const std::vector<sys::Bound2d>& used = {}, const sys::Matrix44& offset = {}) {
    MatchResult r;
    r.index = MatchOutlinePolyline(candidates, c, d, used, offset, r.corners);
    return r;
}

// The centres lie 0 (square), about 2178 (far), 552 (near) and 652 (turned) from the name at (250,
// 250). Distance sets the order of trying and shape decides, so the square is passed over. The far
// outline is twice the detail's size: proportions count, not lengths.
TEST(MatchOutlinePolylineTest, TheNearestOfTheDetailsShapeWins) {
    const auto detail = RectDetail();
    const sys::CadPolyline square = Rect(0, 0, 500, 500);        // nearest, wrong shape
    const sys::CadPolyline far = Rect(2000, 0, 800, 1200);        // the shape, farther
    const sys::CadPolyline near = Rect(600, 0, 400, 600);         // the shape, nearer
    const sys::CadPolyline turned = Rect(-700, 0, 600, 400);      // the shape lying down
    const MatchResult r = Match({&square, &far, &near, &turned}, {250, 250}, *detail);
    EXPECT_EQ(r.index, 2);
    EXPECT_EQ(r.corners, Corners(near));
    // Without the near outline the turned one is next at 652, ahead of the upright one at 2178.
    // Its 600 x 400 has to match the detail's 400 x 600 for it to win.
    const MatchResult lying = Match({&square, &far, &turned}, {250, 250}, *detail);
    EXPECT_EQ(lying.index, 2) << "a turned outline has the same shape";
}

TEST(MatchOutlinePolylineTest, OutOfReachOrUsedIsNotMatched) {
    const auto detail = RectDetail();
    // Centre (3200, 300) from (200, 300): 3000 away exactly is within reach; beyond not.
    const sys::CadPolyline edge = Rect(3000, 0, 400, 600);
    EXPECT_EQ(Match({&edge}, {200, 300}, *detail).index, 0);
    // Moving the name by 0.1 makes the distance 3000.1, just past the reach.
    EXPECT_EQ(Match({&edge}, {199.9, 300}, *detail).index, -1);
    // The second name next to the same outline finds its box used.
    const std::vector<sys::Bound2d> used{UsedBoxOf(Corners(edge))};
    const MatchResult second = Match({&edge}, {3200, 300}, *detail, used);
    EXPECT_EQ(second.index, -1);
    // A failed match leaves no corners behind, so a caller can't take those of a rejected
    // candidate.
    EXPECT_TRUE(second.corners.empty());
    // A used box only touching the outline's box still claims it.
    const std::vector<sys::Bound2d> beside{sys::Bound2d({3400, 0}, {3500, 600})};
    EXPECT_EQ(Match({&edge}, {3200, 300}, *detail, beside).index, -1);
    // The gap is only 0.5, so the candidate's own box is compared without being grown; the margin
    // of 1 comes from UsedBoxOf alone.
    const std::vector<sys::Bound2d> apart{sys::Bound2d({3400.5, 0}, {3500, 600})};
    EXPECT_EQ(Match({&edge}, {3200, 300}, *detail, apart).index, 0);
}

TEST(MatchOutlinePolylineTest, OnlyTheTwelveNearestAreTried) {
    const auto detail = RectDetail();
    // Twelve wrong squares nearer than the one right outline.
    std::vector<sys::CadPolyline> drawn;
    // The squares' centres lie 0 to 110 from the name, in steps of 10, and the right outline's
    // centre (1200, 300) about 951. It is therefore thirteenth in line and never reached.
    for (int k = 0; k < 12; ++k)
        drawn.push_back(Rect(k * 10.0, 0, 500, 500));
    drawn.push_back(Rect(1000, 0, 400, 600));
    // The pointers are collected only once drawn is complete, because a growing vector moves its
    // elements and would leave earlier pointers dangling.
    std::vector<const sys::CadPolyline*> candidates;
    for (const auto& p : drawn)
        candidates.push_back(&p);
    EXPECT_EQ(Match(candidates, {250, 250}, *detail).index, -1);
    // With one square gone the right outline is the twelfth nearest and gets its turn, now at
    // index 11.
    candidates.erase(candidates.begin());
    EXPECT_EQ(Match(candidates, {250, 250}, *detail).index, 11);
}

// The centres (-300, 300) and (300, 300) are both 300 from the name. Swapping the list swaps the
// winner, so the place in the list breaks the tie, not the position in the drawing.
TEST(MatchOutlinePolylineTest, OfTwoEquallyNearTheLaterIsTried) {
    const auto detail = RectDetail();
    const sys::CadPolyline left = Rect(-500, 0, 400, 600);
    const sys::CadPolyline right = Rect(100, 0, 400, 600);
    EXPECT_EQ(Match({&left, &right}, {0, 300}, *detail).index, 1);
    EXPECT_EQ(Match({&right, &left}, {0, 300}, *detail).index, 1);
}

TEST(MatchOutlinePolylineTest, CentresAndCornersThroughTheOffset) {
    const auto detail = RectDetail();
    const sys::CadPolyline drawn = Rect(0, 0, 400, 600);
    const sys::Matrix44 offset = sys::Matrix44::Translation(10000, 0, 0);
    // The name is in shifted coordinates: the outline's centre goes from (200, 300) to (10200,
    // 300), 10000 away from a name left at the unshifted place.
    EXPECT_EQ(Match({&drawn}, {200, 300}, *detail, {}, offset).index, -1);
    const MatchResult r = Match({&drawn}, {10200, 300}, *detail, {}, offset);
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(r.corners.front(), sys::Point2d(10000, 0));
}

TEST(MatchOutlinePolylineTest, NoOutlineOrEmptyCandidatesMatchNothing) {
    const DaYang bare;
    const sys::CadPolyline drawn = Rect(0, 0, 400, 600);
    EXPECT_EQ(Match({&drawn}, {200, 300}, bare).index, -1);
    const sys::CadPolyline empty;
    const auto detail = RectDetail();
    // Null and empty candidates are skipped but still counted, so the index fits the list the
    // caller passed.
    EXPECT_EQ(Match({&empty, nullptr, &drawn}, {200, 300}, *detail).index, 2);
}

TEST(MatchOutlineCircleTest, RadiusWithinTenAndCentreInNoUsedBox) {
    const auto detail = CircleDetail(800);  // radius 400
    struct Case {
        double radius;
        bool matched;
    };
    // The difference in radius must stay below 10: against 400, a circle of 409.9 fits and one of
    // 410 does not.
    for (const Case& c : {Case{400, true}, Case{409.9, true}, Case{390.1, true}, Case{410, false}, Case{390, false}}) {
        SCOPED_TRACE(c.radius);
        const sys::CadCircle circle({1000, 1000}, c.radius);
        Points k;
        const int i = MatchOutlineCircle({&circle}, {1000, 1500}, *detail, {}, {}, k);
        EXPECT_EQ(i, c.matched ? 0 : -1);
        if (c.matched) {
            // The corners are the top and then the bottom of the circle, taken with the drawn
            // radius and not the detail's 400.
            EXPECT_EQ(k, (Points{{1000, 1000 + c.radius}, {1000, 1000 - c.radius}}));
        }
    }
    const sys::CadCircle taken({1000, 1000}, 400);
    const sys::CadCircle free({2000, 1000}, 400);
    Points k;
    // The box reaches only to x = 1000, where the first circle has its centre; a centre on the
    // edge counts as inside. The second circle, about 1118 from the name, is taken instead.
    const std::vector<sys::Bound2d> used{sys::Bound2d({600, 600}, {1000, 1400})};
    EXPECT_EQ(MatchOutlineCircle({&taken, &free}, {1000, 1500}, *detail, used, {}, k), 1);
    EXPECT_EQ(k.front(), sys::Point2d(2000, 1400));
}

TEST(MatchOutlineCircleTest, ThroughTheOffsetAndOutOfReach) {
    const auto detail = CircleDetail(800);
    const sys::CadCircle circle({0, 0}, 400);
    Points k;
    const sys::Matrix44 offset = sys::Matrix44::Translation(0, 5000, 0);
    // The offset puts the centre at (0, 5000), which is out of reach from (0, 0).
    EXPECT_EQ(MatchOutlineCircle({&circle}, {0, 0}, *detail, {}, offset, k), -1);
    EXPECT_EQ(MatchOutlineCircle({&circle}, {0, 5000}, *detail, {}, offset, k), 0);
    EXPECT_EQ(k, (Points{{0, 5400}, {0, 4600}}));
    const DaYang bare;
    EXPECT_EQ(MatchOutlineCircle({&circle}, {0, 5000}, bare, {}, offset, k), -1);
    // The list still held the two points of the match before, so a failed call clears it.
    EXPECT_TRUE(k.empty());
}

} // namespace
} // namespace pellimor
