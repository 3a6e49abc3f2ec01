// Bar dots on a detail: their order around the bar line with alternating stubs, spreading
// on circles and along sides, snapping to the bar line, overlaps and the direction in which
// recognition moves a bar found at a stirrup corner.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/da_yang.h"

namespace pellimor {
namespace {

constexpr double kPi = 3.141592653589793;

void AddOutline(DaYang& drawing, std::initializer_list<sys::PolyVertex> vertices) {
    const std::vector<sys::PolyVertex> v(vertices);
    auto outline = std::make_unique<BianKuang_Base>(v.data(), static_cast<int>(v.size()));
    outline->OffsetEdges(kDetailCover);
    drawing.AddItem(std::move(outline));
}

void AddBars(DaYang& drawing, std::initializer_list<sys::Point2d> positions, int diameter = 20) {
    for (const sys::Point2d& p : positions) {
        drawing.AddItem(std::make_unique<DianJin_Base>(static_cast<float>(p.x), static_cast<float>(p.y), true,
                                                       sys::GradeDiameter(3, diameter)));
    }
}

std::vector<sys::Point2d> Positions(const DaYang& drawing) {
    std::vector<sys::Point2d> out;
    for (const auto& bar : drawing.barDots)
        out.push_back(bar->Position());
    return out;
}

std::vector<bool> Stubs(const DaYang& drawing) {
    std::vector<bool> out;
    for (const auto& bar : drawing.barDots)
        out.push_back(bar->IsHighStub());
    return out;
}

TEST(BarDots, OrderRunsAroundTheBarLineWithAlternatingStubs) {
    DaYang drawing;
    AddOutline(drawing, {{0, 0}, {400, 0}, {400, 600}, {0, 600}});
    AddBars(drawing, {{40, 300}, {360, 560}, {40, 40}, {360, 300}, {40, 560}, {360, 40}});
    drawing.barDots[1]->SetLabel(L"角");
    drawing.OrderBarDots();
    EXPECT_EQ(Positions(drawing),
              (std::vector<sys::Point2d>{{40, 40}, {360, 40}, {360, 300}, {360, 560}, {40, 560}, {40, 300}}));
    EXPECT_EQ(Stubs(drawing), (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(drawing.barDots[3]->Label(), L"角") << "labels travel with their bars";
}

TEST(BarDots, ADotOffTheLineTakesTheOppositeOfItsNearestBar) {
    DaYang drawing;
    AddOutline(drawing, {{0, 0}, {400, 0}, {400, 600}, {0, 600}});
    // (240, 40) is 200 mm inside the bar line's corner (40, 40).
    AddBars(drawing, {{240, 240}, {40, 40}, {360, 40}, {360, 560}, {40, 560}});
    drawing.OrderBarDots();
    const std::vector<sys::Point2d> order = Positions(drawing);
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order.back(), sys::Point2d(240, 240)) << "off the line: after the dots on it";
    // Nearest by squared distance plus place in the order: (360, 40), low (54400 + 1 against
    // 80000 + 0 for (40, 40)); so it is high.
    EXPECT_EQ(Stubs(drawing), (std::vector<bool>{true, false, true, false, true}));
}

TEST(BarDots, TwoDotsAtOnePlaceStopTheOrdering) {
    DaYang drawing;
    AddOutline(drawing, {{0, 0}, {400, 0}, {400, 600}, {0, 600}});
    AddBars(drawing, {{360, 40}, {200, 40}, {200, 40}, {40, 40}});
    drawing.OrderBarDots();
    EXPECT_EQ(Positions(drawing), (std::vector<sys::Point2d>{{360, 40}, {200, 40}, {200, 40}, {40, 40}}))
        << "the list keeps its order";
    // The flags given before the stop stay: (40, 40) high, the later (200, 40) low (it took
    // the earlier one's place), (360, 40) high; the earlier (200, 40) keeps its own.
    EXPECT_EQ(Stubs(drawing), (std::vector<bool>{true, true, false, true}));
}

TEST(BarDots, ACornerDotBelongsToTheSegmentThatStartsThere) {
    DaYang drawing;
    AddOutline(drawing, {{0, 0}, {400, 0}, {400, 600}, {0, 600}});
    // (360, 40) ends the bottom segment and starts the right one: it is ordered with the
    // right side's dots, after (200, 40) and before (360, 300).
    AddBars(drawing, {{360, 300}, {360, 40}, {200, 40}, {40, 40}});
    drawing.OrderBarDots();
    EXPECT_EQ(Positions(drawing), (std::vector<sys::Point2d>{{40, 40}, {200, 40}, {360, 40}, {360, 300}}));
}

TEST(BarDots, ADotJustBeforeASegmentsEndWaitsForTheNextSegment) {
    DaYang drawing;
    AddOutline(drawing, {{0, 0}, {400, 0}, {400, 600}, {0, 600}});
    // (358.5, 40) lies at t = 0.995 on the bottom segment: left for the right one, which it
    // is not on (1.5 mm before the corner), so it follows as a dot off the line.
    AddBars(drawing, {{358.5, 40}, {360, 300}, {40, 40}});
    drawing.OrderBarDots();
    EXPECT_EQ(Positions(drawing), (std::vector<sys::Point2d>{{40, 40}, {360, 300}, {358.5, 40}}));
}

TEST(BarDots, BarsSpreadEvenlyOnACircle) {
    DaYang drawing;
    AddOutline(drawing, {{sys::Point2d(300, 0), 1.0f}, {sys::Point2d(300, 600), 1.0f}});
    // Eight bars, the first near the top.
    AddBars(drawing,
            {{300, 555}, {100, 300}, {500, 300}, {300, 50}, {200, 200}, {400, 400}, {200, 400}, {400, 200}});
    drawing.SpreadBarsOnCircle();
    for (std::size_t i = 0; i < 8; ++i) {
        const double a = kPi / 2 + 2 * kPi * static_cast<double>(i) / 8;
        EXPECT_NEAR(drawing.barDots[i]->Position().x, 300 + 260 * std::cos(a), 1e-9) << i;
        EXPECT_NEAR(drawing.barDots[i]->Position().y, 300 + 260 * std::sin(a), 1e-9) << i;
    }
    // A first bar near the left edge starts at pi; far bars are not collected.
    DaYang other;
    AddOutline(other, {{sys::Point2d(300, 0), 1.0f}, {sys::Point2d(300, 600), 1.0f}});
    AddBars(other, {{50, 290}, {550, 310}, {5000, 5000}});
    other.SpreadBarsOnCircle();
    EXPECT_NEAR(other.barDots[0]->Position().x, 40, 1e-9);
    EXPECT_NEAR(other.barDots[1]->Position().x, 560, 1e-9);
    EXPECT_EQ(other.barDots[2]->Position(), sys::Point2d(5000, 5000));
}

TEST(BarDots, SnapsToTheBarLineAndRefusesTakenPlaces) {
    DaYang drawing;
    AddOutline(drawing, {{0, 0}, {400, 0}, {400, 600}, {0, 600}});
    const struct {
        sys::Point2d p;
        float tolerance;
        bool accepted;
        sys::Point2d expected;
    } cases[] = {
        {{35, 300}, 10, true, {40, 300}}, // onto the left side's line
        {{52, 300}, 10, true, {52, 300}}, // 12 mm off: too far
        {{45, 48}, 10, true, {40, 40}},   // then onto the corner
        {{35, 300}, 0, true, {35, 300}},  // tolerance 0 changes nothing
    };
    for (const auto& c : cases) {
        sys::Point2d p = c.p;
        EXPECT_EQ(drawing.SnapBarPoint(p, c.tolerance), c.accepted);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.p.x << ", " << c.p.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.p.x << ", " << c.p.y;
    }
    AddBars(drawing, {{40, 300}});
    sys::Point2d near(37, 303);
    EXPECT_FALSE(drawing.SnapBarPoint(near, 10)) << "another bar within 5 mm";
    EXPECT_EQ(near, sys::Point2d(37, 303));
    sys::Point2d zero(43, 303);
    EXPECT_FALSE(drawing.SnapBarPoint(zero, 0)) << "refused also without snapping";
    sys::Point2d self(40, 300);
    EXPECT_TRUE(drawing.SnapBarPoint(self, 10)) << "the bar's own place";
    DianJin_Base& bar = *drawing.barDots[0];
    bar.SetPosition({38, 300});
    EXPECT_TRUE(bar.SnapToBarLine(drawing, 40));
    EXPECT_EQ(bar.Position(), sys::Point2d(40, 300));
    DaYang empty;
    sys::Point2d p(1, 1);
    EXPECT_FALSE(empty.SnapBarPoint(p, 10));
}

TEST(BarDots, SnapsOntoArcsWithTwiceTheTolerance) {
    DaYang drawing;
    AddOutline(drawing, {{sys::Point2d(300, 0), 1.0f}, {sys::Point2d(300, 600), 1.0f}});
    sys::Point2d p(300 + 275, 300); // 15 mm outside the 260 mm bar circle
    EXPECT_TRUE(drawing.SnapBarPoint(p, 10));
    EXPECT_NEAR(p.x, 560, 1e-9);
    sys::Point2d far(300 + 285, 300);
    EXPECT_TRUE(drawing.SnapBarPoint(far, 10));
    EXPECT_NEAR(far.x, 585, 1e-9) << "25 mm is beyond twice 10";
}

TEST(BarDots, OverlapsByHalfTheTwoDiameters) {
    DaYang drawing;
    AddBars(drawing, {{0, 0}}, 25);
    EXPECT_TRUE(drawing.BarOverlaps(DianJin_Base(22.4f, 0, true, sys::GradeDiameter(3, 20))));
    EXPECT_FALSE(drawing.BarOverlaps(DianJin_Base(22.5f, 0, true, sys::GradeDiameter(3, 20))));
    EXPECT_TRUE(drawing.BarOverlaps(*drawing.barDots[0])) << "a bar in the drawing overlaps itself";
}

TEST(BarDots, SpreadAlongSidesDragsStirrupVertices) {
    DaYang drawing;
    AddOutline(drawing, {{0, 0}, {500, 0}, {500, 600}, {0, 600}});
    AddBars(drawing, {{40, 40}, {100, 40}, {460, 40}, {100, 40.5}});
    const sys::PolyVertex path[] = {{100, 40}, {100, 560}};
    drawing.AddItem(std::make_unique<GuJin_Base>(path, 2, sys::RebarAltDenseSpacingSpec(), 3, 3, nullptr));
    drawing.SpreadBarsAlongSides();
    EXPECT_EQ(drawing.barDots[1]->Position(), sys::Point2d(250, 40));
    EXPECT_EQ(drawing.stirrups[0]->PathVertex(0).point, sys::Point2d(250, 40));
    EXPECT_EQ(drawing.stirrups[0]->PathVertex(1).point, sys::Point2d(100, 560));
    EXPECT_EQ(drawing.barDots[3]->Position(), sys::Point2d(100, 40.5)) << "not on the edge";
    // Two bars on a side are left alone.
    DaYang two;
    AddOutline(two, {{0, 0}, {500, 0}, {500, 600}, {0, 600}});
    AddBars(two, {{40, 40}, {100, 40}});
    two.SpreadBarsAlongSides();
    EXPECT_EQ(two.barDots[1]->Position(), sys::Point2d(100, 40));
    EXPECT_DOUBLE_EQ(two.LongestOutlineChord(), 600);
    EXPECT_EQ(DaYang().LongestOutlineChord(), 0);
}

TEST(BarDots, OffsetDirectionInARectangle) {
    DaYang drawing;
    AddOutline(drawing, {{0, 0}, {400, 0}, {400, 600}, {0, 600}});
    AddBars(drawing, {{40, 40}, {200, 40}, {360, 40}, {40, 560}, {200, 560}, {360, 560}, {38, 563}});
    const struct {
        sys::Point2d p, d, expected;
    } cases[] = {
        {{200, 40}, {0, -1}, {0, 1}},  // bottom row: up
        {{360, 40}, {1, 0}, {-1, 0}},  // index 2 of 3, not below 1.5
        {{40, 40}, {-1, 0}, {1, 0}},   // index 0: right
        {{40, 300}, {0, 1}, {0, -1}},  // left column; 300 matches no row: index 2, not below 1
        {{360, 300}, {1, 0}, {-1, 0}}, // right column: inwards
        {{200, 560}, {0, 1}, {0, -1}}, // top row: down
        {{200, 300}, {0, 1}, {0, 1}},  // no rule applies
    };
    for (const auto& c : cases) {
        sys::Point2d d = c.d;
        drawing.AdjustBarOffsetDirection(c.p, d);
        EXPECT_EQ(d, c.expected) << c.p.x << ", " << c.p.y;
    }
}

TEST(BarDots, OffsetDirectionInACircleAndInAnL) {
    DaYang round;
    AddOutline(round, {{sys::Point2d(300, 0), 1.0f}, {sys::Point2d(300, 600), 1.0f}});
    sys::Point2d d(1, 0);
    round.AdjustBarOffsetDirection({300, 40}, d);
    EXPECT_NEAR(d.x, 0, 1e-12);
    EXPECT_NEAR(d.y, 1, 1e-12);

    DaYang l;
    AddOutline(l, {{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}});
    sys::Point2d out(-1, 0);
    l.AdjustBarOffsetDirection({40, 300}, out);
    EXPECT_EQ(out, sys::Point2d(1, 0)) << "30 mm to the left leaves the corners' box: reversed";
    sys::Point2d in(1, 0);
    l.AdjustBarOffsetDirection({40, 300}, in);
    EXPECT_EQ(in, sys::Point2d(1, 0));

    // A hoop corner at an outline corner: the direction against a leg is reversed.
    const sys::PolyVertex hoop[] = {{40, 40}, {300, 40}, {300, 160}, {40, 160}, {40, 40}};
    l.AddItem(std::make_unique<GuJin_Base>(hoop, 5, sys::RebarAltDenseSpacingSpec(), 3, 3, nullptr));
    sys::Point2d against(-1, 0);
    l.AdjustBarOffsetDirection({40, 40}, against);
    EXPECT_EQ(against, sys::Point2d(1, 0));
    // A hoop vertex away from the corners is moved 40 along the direction.
    sys::Point2d along(0, 1);
    l.AdjustBarOffsetDirection({300, 160}, along);
    EXPECT_EQ(along, sys::Point2d(0, 1));
    EXPECT_EQ(l.stirrups[0]->PathVertex(2).point, sys::Point2d(300, 200));
}

// Hoops of one or two vertices at the bar: both ends of a closed two-vertex hoop are its
// neighbours, so its first vertex moves 40 along the direction (160 + 40 = 200), after which
// the path no longer closes and its second vertex is left; a single vertex has no neighbours.
TEST(BarDots, OffsetDirectionWithAShortHoopAtTheBar) {
    const struct {
        std::vector<sys::PolyVertex> path;
        std::vector<sys::Point2d> expected;
    } cases[] = {
        {{{300, 160}, {300, 160}}, {{300, 200}, {300, 160}}},
        {{{300, 160}}, {{300, 160}}},
    };
    for (const auto& c : cases) {
        DaYang l;
        AddOutline(l, {{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}});
        l.AddItem(std::make_unique<GuJin_Base>(c.path.data(), static_cast<int>(c.path.size()),
                                               sys::RebarAltDenseSpacingSpec(), 3, 3, nullptr));
        sys::Point2d d(0, 1);
        l.AdjustBarOffsetDirection({300, 160}, d);
        EXPECT_EQ(d, sys::Point2d(0, 1));
        ASSERT_EQ(l.stirrups[0]->PathVertexCount(), static_cast<int>(c.expected.size()));
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(l.stirrups[0]->PathVertex(static_cast<int>(i)).point, c.expected[i]) << c.path.size() << " " << i;
    }
}

TEST(BarDots, OffsetDirectionWithoutAnOutlineLeavesItAlone) {
    DaYang drawing;
    AddBars(drawing, {{40, 40}});
    sys::Point2d d(0, -1);
    drawing.AdjustBarOffsetDirection({40, 40}, d);
    EXPECT_EQ(d, sys::Point2d(0, -1));
}

} // namespace
} // namespace pellimor
