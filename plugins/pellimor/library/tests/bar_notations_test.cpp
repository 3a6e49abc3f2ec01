// Which text gives each recognised bar its grade and diameter: count notations, leaders,
// corner boxes, marked groups, middle bars of the sides and the overall notation.
#include "plugins/pellimor/library/bar_notations.h"

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/library/bar_count_notation.h"
#include "plugins/pellimor/library/bar_notation_marks.h"
#include "plugins/pellimor/library/edge_middle_bars.h"
#include "plugins/pellimor/library/tests/recognition_fixture.h"

namespace pellimor {
namespace {

// The grade that the letter C in a notation stands for: 4C25 is read as grade 3, diameter 25.
constexpr std::uint8_t C = 3;

std::unique_ptr<BianKuang_Base> Square(double side) {
    const sys::PolyVertex v[] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
    auto outline = std::make_unique<BianKuang_Base>(v, 4);
    // Sets the cover line as well, on which the bars of these tests lie.
    outline->OffsetEdges(kDetailCover);
    return outline;
}

// The detail takes ownership and the returned pointer is good for as long as the detail keeps the
// bar. The bar starts with an empty spec, so a diameter of 0 later means that no notation reached
// it.
DianJin_Base* Bar(DaYang& detail, double x, double y) {
    auto bar = std::make_unique<DianJin_Base>(static_cast<float>(x), static_cast<float>(y), true, sys::GradeDiameter());
    DianJin_Base* raw = bar.get();
    detail.AddItem(std::move(bar));
    return raw;
}

// A 600 × 600 section with four bars on each side (corners and two middle bars).
std::vector<DianJin_Base*> TwelveBars(DaYang& detail) {
    // The tests address the bars by the order of adding: 0 to 3 along the bottom from the left, 4
    // and 6 up the right side, 5 and 7 up the left, 8 to 11 along the top from the left. The
    // corners are therefore 0, 3, 8 and 11.
    detail.AddItem(Square(600));
    std::vector<DianJin_Base*> bars;
    // Four bars between the cover lines at 40 and 560, so the spacing is 520 / 3 = 173.33.
    const double at[] = {40, 213.33, 386.67, 560};
    for (double x : at) bars.push_back(Bar(detail, x, 40));
    for (double y : {213.33, 386.67}) {
        bars.push_back(Bar(detail, 560, y));
        bars.push_back(Bar(detail, 40, y));
    }
    for (double x : at) bars.push_back(Bar(detail, x, 560));
    return bars;
}

sys::GradeDiameter Spec(std::uint8_t grade, std::uint8_t diameter) {
    sys::GradeDiameter g;
    g.grade = grade;
    g.diameter = diameter;
    return g;
}

// Found only by code in this namespace. The templates of gtest look in the namespace of the type,
// sys, and would not see it, which is why the tests write EXPECT_TRUE with == and not EXPECT_EQ.
bool operator==(const sys::GradeDiameter& a, const sys::GradeDiameter& b) {
    return a.grade == b.grade && a.diameter == b.diameter;
}

// ---- count notations ----

TEST(BarCountNotation, TheItemWithTheLargestCountIsApplied) {
    // The counts are compared, not added up: 12 beats 4 whatever the diameters, and a later part
    // must have a larger count to replace an earlier one.
    const struct {
        const wchar_t* text;
        int count;
        sys::GradeDiameter spec;
    } cases[] = {
        {L"4C25+12C20", 12, Spec(C, 20)},
        {L"4C25+4C20", 4, Spec(C, 25)},  // equal counts: the first
        {L"2C1", 2, Spec(C, 1)},
        {L"(2C16)", 2, Spec(C, 16)},
        {L"KZ1", 0, Spec(2, 9)},  // untouched
    };
    for (const auto& c : cases) {
        // The bar and the output start with a spec that no notation in the table gives, so a text
        // without a count can be seen to leave both alone.
        DianJin_Base bar(0, 0, true, Spec(2, 9));
        sys::GradeDiameter out = Spec(2, 9);
        EXPECT_EQ(ApplyBarCountNotation(c.text, &bar, &out), c.count) << c.text;
        EXPECT_TRUE(bar.Spec() == c.spec) << c.text;
        EXPECT_TRUE(out == c.spec) << c.text;
    }
}

TEST(BarCountNotation, PartsAreCutAtEveryPlusButALeadingOne) {
    std::vector<BarCountPart> parts;
    SplitBarCountParts(L"2C22+1C20+2C18", parts);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1].count, 1);
    EXPECT_EQ(parts[1].diameter, 20);
    EXPECT_EQ(parts[2].grade, C);
    EXPECT_EQ(TotalBarCount(parts), 5);
    // Emptied between the calls so that each size is that of one text alone.
    parts.clear();
    SplitBarCountParts(L"+2C22", parts);
    // The leading plus yields no empty part in front of the notation.
    EXPECT_EQ(parts.size(), 1u);
    parts.clear();
    SplitBarCountParts(L"2C22+角", parts);
    ASSERT_EQ(parts.size(), 2u);
    // A piece without a count is kept as a part with count 0, so the number of parts still tells
    // that there was a plus.
    EXPECT_EQ(parts[1].count, 0);
}

// Each part is spread evenly to both ends and what is odd stays in the middle: {4, 1} for 5 bars
// gives two of part 0, then part 1, then two of part 0.
TEST(BarCountNotation, MiddleBarsAreArrangedSymmetrically) {
    const struct {
        std::vector<int> counts;
        int n;
        std::vector<int> order;  // part numbers, bar by bar
    } cases[] = {
        {{2, 1}, 3, {0, 1, 0}},
        {{4, 1}, 5, {0, 0, 1, 0, 0}},
        {{1, 1, 1}, 3, {0, 1, 2}},
        // An even total of odd parts: both meet in the middle and no bar is lost.
        {{1, 1}, 2, {0, 1}},
        {{3, 1}, 4, {0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        std::vector<BarCountPart> parts;
        // The diameter carries the number of the part, so that after the arrangement each bar
        // shows which part it came from.
        for (std::size_t k = 0; k < c.counts.size(); ++k) parts.push_back({c.counts[k], C, static_cast<int>(k)});
        ArrangeMiddleBars(c.n, parts);
        std::vector<int> order;
        for (const BarCountPart& p : parts) {
            order.push_back(p.diameter);
            // The result is one entry per bar, each with count 1, in place of one entry per part.
            EXPECT_EQ(p.count, 1);
        }
        EXPECT_EQ(order, c.order) << c.n;
    }
    // A total of 4 for 3 bars: left as it was.
    std::vector<BarCountPart> parts{{2, C, 0}, {2, C, 1}};
    // The total has to equal the number of bars, or the parts stay as read; the unchanged count of
    // 2 shows that nothing was split.
    ArrangeMiddleBars(3, parts);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].count, 2);
}

// ---- marks ----

TEST(BarNotationMarks, ALeaderFromABarGivesItsTextAndACountlessTextGivesNothing) {
    // The same bar and line twice, with only the text changed: the leader reaches its text in
    // both, but a text without a count gives -1 and leaves the bar's diameter at 0.
    for (const bool countless : {false, true}) {
        testing::ImportedDrawing drawing;
        DaYang detail;
        DianJin_Base* bar = Bar(detail, 100, 100);
        // Starts about 14 from the bar's centre, within the limit of 24, and ends about 14 from
        // the text.
        drawing.Line({110, 110}, {800, 800});
        drawing.Text(countless ? L"见说明" : L"1C28", {810, 810}, 50);
        // The answer is the index of the text used, 0 for the first one drawn, or -1 for none.
        EXPECT_EQ(NotationByLeader(*bar, drawing.Geometry(), drawing.Texts()), countless ? -1 : 0);
        EXPECT_EQ(bar->Diameter(), countless ? 0 : 28);
    }
    testing::ImportedDrawing drawing;
    DaYang detail;
    DianJin_Base* bar = Bar(detail, 100, 100);
    drawing.Line({100, 125}, {800, 800});  // 25 from the bar: beyond StirrupGapLimit 24
    drawing.Text(L"1C28", {810, 810}, 50);
    EXPECT_EQ(NotationByLeader(*bar, drawing.Geometry(), drawing.Texts()), -1);
}

TEST(BarNotationMarks, ARedundantVertexIsNoCorner) {
    testing::ImportedDrawing drawing;
    const sys::CadPolyline* box = drawing.Poly({{0, 0}, {300, 0}, {600, 0}, {600, 600}, {0, 600}}, true);
    // The old content must go: the 9 is not in the result.
    std::vector<int> corners{9};
    EXPECT_EQ(CornerVertexIndices(corners, *box), 4);
    // Vertex 1 at (300, 0) lies on the straight line from vertex 0 to vertex 2, so it is left out,
    // while the others keep their original indices.
    EXPECT_EQ(corners, (std::vector<int>{0, 2, 3, 4}));
}

// The notation is tried with and without a second part. The corners get the first part in both;
// the second part, when there is one, goes to the rest of the bars in the box.
TEST(BarNotationMarks, ACornerBoxGivesItsCornerBarsTheFirstPartAndTheOthersTheRest) {
    for (const bool withPlus : {false, true}) {
        testing::ImportedDrawing drawing;
        DaYang detail;
        std::vector<DianJin_Base*> bars = TwelveBars(detail);
        // Far from the box, to show that it neither takes the notation nor drops out of the
        // pending bars.
        DianJin_Base* outside = Bar(detail, 5000, 5000);
        bars.push_back(outside);
        // A box of the wrong corner count first: skipped.
        drawing.Poly({{10, 10}, {590, 10}, {300, 590}}, true);
        drawing.Poly({{10, 10}, {590, 10}, {590, 590}, {10, 590}}, true);
        // Runs from inside the box to the text, which ties the two together.
        drawing.Line({300, 300}, {1200, 1200});
        const sys::CadText* text = drawing.Text(withPlus ? L"4C25角+12C20" : L"4C25角", {1210, 1210}, 50);
        EXPECT_TRUE(NotationByCornerBox(*text, drawing.Geometry(), bars));
        for (DianJin_Base* corner : {detail.barDots[0].get(), detail.barDots[3].get(), detail.barDots[8].get(),
                                     detail.barDots[11].get()})
            EXPECT_EQ(corner->Diameter(), 25);
        EXPECT_EQ(detail.barDots[1]->Diameter(), withPlus ? 20 : 0);
        // Of 13 pending bars the box holds 12. With a second part all 12 are served and 1 is left;
        // without one only the 4 corners are served, and 8 middle bars and the outside one remain.
        EXPECT_EQ(bars.size(), withPlus ? 1u : 9u) << "the outside bar stays, the middle bars come back without +";
        EXPECT_EQ(outside->Diameter(), 0);
    }
}

// Separates three cases in one box: a bar near a corner, bars inside it but near none, and a bar
// exactly on its boundary.
TEST(BarNotationMarks, ABarOnTheCornerBoxIsNoGroupBarAndACornerWithNoBarNearItGivesNothing) {
    testing::ImportedDrawing drawing;
    DaYang detail;
    DianJin_Base* nearCorner = Bar(detail, 40, 40);  // 40² + 40² = 3200 from (0, 0): below 300²
    DianJin_Base* middle = Bar(detail, 500, 200);    // 500² + 200² = 290000 from (1000, 0): beyond 300²
    DianJin_Base* inner = Bar(detail, 600, 600);     // 400² + 400² = 320000 from (1000, 1000): beyond 300²
    DianJin_Base* onEdge = Bar(detail, 1000, 500);   // on the right side of the box
    std::vector<DianJin_Base*> bars{nearCorner, middle, inner, onEdge};
    drawing.Poly({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, true);
    drawing.Line({500, 900}, {500, 1500});
    const sys::CadText* text = drawing.Text(L"4C25角+2C20", {500, 1500}, 50);
    // Succeeds even though just one of the four corners has a bar to serve.
    EXPECT_TRUE(NotationByCornerBox(*text, drawing.Geometry(), bars));
    // Only the corner (0, 0) has a group bar within 300; the other three corners give nothing.
    EXPECT_EQ(nearCorner->Diameter(), 25);
    // Also 538 from the corner (0, 0), so it is no corner bar and takes the part after the plus,
    // as does the inner one.
    EXPECT_EQ(middle->Diameter(), 20);
    EXPECT_EQ(inner->Diameter(), 20);
    // The bar on the boundary is not in the group: it keeps no notation and stays pending.
    EXPECT_EQ(onEdge->Diameter(), 0);
    EXPECT_EQ(bars, (std::vector<DianJin_Base*>{onEdge}));
}

// ---- middle bars of the sides ----

TEST(EdgeMiddleBars, ATextBelowTheBottomSideServesItsMiddleBarsAndTheTopOnes) {
    testing::ImportedDrawing drawing;
    DaYang detail;
    std::vector<DianJin_Base*> bars = TwelveBars(detail);
    drawing.Text(L"1C22+1C20", {300, -100}, 50);  // counts 1 and 1: total 2 with two middle bars
    drawing.Text(L"2C18", {300, 300}, 50);       // inside the outline: never an edge text
    std::vector<int> used;
    EdgeMiddleBarNotations(drawing.Texts(), used, *detail.FirstOutline(), bars, 1.0);
    // Holds the index of the text that was used; the one inside the outline is not claimed.
    EXPECT_EQ(used, std::vector<int>{0});
    // Right to left: the middle bar at x 386.67 takes the first part, at 213.33 the second.
    EXPECT_EQ(detail.barDots[2]->Diameter(), 22);
    EXPECT_EQ(detail.barDots[1]->Diameter(), 20);
    // The top side has no text of its own and repeats the bottom one, position by position: bar 10
    // stands above bar 2 and bar 9 above bar 1.
    EXPECT_EQ(detail.barDots[10]->Diameter(), 22);
    EXPECT_EQ(detail.barDots[9]->Diameter(), 20);
    EXPECT_EQ(detail.barDots[0]->Diameter(), 0) << "corner bars keep theirs";
    // Of 12 pending bars the two middle ones at the bottom and the two at the top are done. The
    // middle bars of the left and right sides wait, and so do the corners.
    EXPECT_EQ(bars.size(), 8u);
}

TEST(EdgeMiddleBars, ANotationThatDoesNotCountTheSidesMiddleBarsIsReleased) {
    testing::ImportedDrawing drawing;
    DaYang detail;
    std::vector<DianJin_Base*> bars = TwelveBars(detail);
    // Counts 3 bars where the bottom side has two middle ones.
    drawing.Text(L"3C22", {300, -100}, 50);
    std::vector<int> used{5};
    EdgeMiddleBarNotations(drawing.Texts(), used, *detail.FirstOutline(), bars, 1.0);
    // The text's entry stays in the list but is turned to -1, so the text is free for another use;
    // the 5 of an earlier step is untouched.
    EXPECT_EQ(used, (std::vector<int>{5, -1}));
    EXPECT_EQ(bars.size(), 12u);
}

TEST(EdgeMiddleBars, OnlyARectangleHasSides) {
    DaYang detail;
    // The sides run at 45° and meet at right angles, so the test can't be one for sides parallel
    // to the axes.
    const sys::PolyVertex rhombus[] = {{300, 0}, {600, 300}, {300, 600}, {0, 300}};
    const sys::PolyVertex five[] = {{0, 0}, {600, 0}, {600, 600}, {300, 700}, {0, 600}};
    EXPECT_TRUE(IsRectangularOutline(*Square(600)));
    EXPECT_TRUE(IsRectangularOutline(BianKuang_Base(rhombus, 4))) << "a square turned 45° is still one";
    // Four vertices are not enough: the corner moved out to (700, 700) leaves sides of 600 and
    // about 707 and no right angle there.
    const sys::PolyVertex kite[] = {{0, 0}, {600, 0}, {700, 700}, {0, 600}};
    EXPECT_FALSE(IsRectangularOutline(BianKuang_Base(kite, 4)));
    EXPECT_FALSE(IsRectangularOutline(BianKuang_Base(five, 5)));
}

// ---- one detail ----

TEST(RecognizeBarNotations, WithoutTextsEveryBarGetsTwoC1) {
    testing::ImportedDrawing drawing;
    DaYang detail;
    TwelveBars(detail);
    RecognizeBarNotations(detail, drawing.Geometry(), drawing.Texts(), 1.0, {}, {});
    // Bars that no notation reaches end up with grade C and diameter 1, not with the empty spec
    // they started with.
    for (const auto& bar : detail.barDots) EXPECT_TRUE(bar->Spec() == Spec(C, 1));
}

// Two sources compete for bar 2. Its own leader is the more particular one and wins; the overall
// notation fills the bars that are still without a spec.
TEST(RecognizeBarNotations, ALeaderBeatsTheOverallNotationAndCornerNotationsSplitAtThePlus) {
    testing::ImportedDrawing drawing;
    DaYang detail;
    TwelveBars(detail);
    // Begins about 14 from the bar at (386.67, 40), within the leader limit, and ends next to the
    // text.
    drawing.Line({386.67 + 10, 40 + 10}, {1500, -900});
    drawing.Text(L"1C32", {1510, -910}, 50);
    // The part before the plus goes to the corners, the one after it to the middle bars that are
    // left.
    drawing.Text(L"4C25角+11C20", {300, -1500}, 50);
    drawing.Text(L"4C12", {300, -9000}, 50);  // farther from the outline
    RecognizeBarNotations(detail, drawing.Geometry(), drawing.Texts(), 1.0, {}, {});
    EXPECT_EQ(detail.barDots[2]->Diameter(), 32) << "the leader's bar";
    for (std::size_t corner : {0u, 3u, 8u, 11u}) EXPECT_EQ(detail.barDots[corner]->Diameter(), 25) << corner;
    for (std::size_t middle : {1u, 4u, 5u, 6u, 7u, 9u, 10u}) EXPECT_EQ(detail.barDots[middle]->Diameter(), 20) << middle;
}

TEST(RecognizeBarNotations, TheOverallTextNearestTheOutlineWinsAndItsCornerPartAloneChangesOnlyTheCorners) {
    testing::ImportedDrawing drawing;
    DaYang detail;
    TwelveBars(detail);
    drawing.Text(L"4C12", {300, -9000}, 50);
    // Much closer to the outline than the text at y = -9000, though drawn after it, so the
    // distance decides and not the order.
    drawing.Text(L"4C28角", {700, -200}, 50);
    RecognizeBarNotations(detail, drawing.Geometry(), drawing.Texts(), 1.0, {}, {});
    for (std::size_t corner : {0u, 3u, 8u, 11u}) EXPECT_EQ(detail.barDots[corner]->Diameter(), 28) << corner;
    // The notation has no second part, so the middle bars get nothing; and since an overall text
    // was found, they don't get C1 either, as they do without any text.
    EXPECT_EQ(detail.barDots[1]->Diameter(), 0) << "a middle bar keeps what it had";
}

TEST(RecognizeBarNotations, AMarkedGroupTakesItsText) {
    testing::ImportedDrawing drawing;
    DaYang detail;
    TwelveBars(detail);
    // Holds x 150 to 450 and y 0 to 80, hence the bars at 213.33 and 386.67 on the bottom line,
    // numbers 1 and 2.
    const sys::CadPolyline* box = drawing.Poly({{150, 0}, {450, 0}, {450, 80}, {150, 80}}, true);
    // Placed far away on purpose: the group is tied to its text by the index passed below, not by
    // nearness.
    drawing.Text(L"2C16", {5000, 5000}, 50);
    drawing.Text(L"4C25", {300, -300}, 50);
    // The two lists at the end match by position: the box goes with text 0. The geometry is empty,
    // so no leader or corner box can take part.
    RecognizeBarNotations(detail, {}, drawing.Texts(), 1.0, {box}, {0});
    EXPECT_EQ(detail.barDots[1]->Diameter(), 16);
    EXPECT_EQ(detail.barDots[2]->Diameter(), 16);
    // A bar outside the group falls to the overall notation.
    EXPECT_EQ(detail.barDots[0]->Diameter(), 25);
}

} // namespace
} // namespace pellimor
