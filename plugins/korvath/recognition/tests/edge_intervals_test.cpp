// Edge lines of the plan along a drawn run: intervals, their merging, the width read from a
// section text and the pairs of edges one width apart.
#include <gtest/gtest.h>

#include "plugins/korvath/recognition/tests/drawn_beam_fixture.h"

namespace korvath {
namespace {

using namespace korvath::testing;

// Groups the lines of a plan, lays a DrawnRun over the context's first segment and lets it find
// the edge lines beside it. The result is a list of intervals measured along the run, each with
// the offsets of its lines across the run. AssignTexts then hands texts to the intervals and
// DetectWidth settles the width and pairs the edges, so the calls have to come in that order. The
// context needs at least one segment. The last tests call EdgeInterval::Overlap directly, without
// a plan.
DrawnRun RunWith(DrawnBeamContext& context, const std::vector<sys::Segment2d>& lines) {
    context.GroupLines(lines);
    DrawnRun run(&context.segments.front());
    // For the 300 wide section the search reaches 750 to each side of the run, which is why an
    // edge at -760 is not found.
    run.FindEdgeLines(context.lineGroups, context.lineGroupDirs, 2.5 * context.section.width);
    return run;
}

TEST(EdgeLines, TwoEdgesAlongTheWholeRunGiveOneIntervalWithOnePair) {
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    // Both edges overshoot the run by 200 at each end and are clipped to it. The second is drawn
    // backwards, which must make no difference.
    DrawnRun run = RunWith(context, {Line(-200, 150, 6200, 150), Line(6200, -150, -200, -150)});
    ASSERT_EQ(run.intervals.size(), 1u);
    EXPECT_DOUBLE_EQ(run.intervals[0].from, 0);
    EXPECT_DOUBLE_EQ(run.intervals[0].to, 6000);
    run.DetectWidth(300);
    ASSERT_EQ(run.intervals[0].pairs.size(), 1u);
    // A pair holds the lower offset first, and -150 to 150 is the width of 300 asked for.
    EXPECT_DOUBLE_EQ(run.intervals[0].pairs[0].first, -150);
    EXPECT_DOUBLE_EQ(run.intervals[0].pairs[0].second, 150);
}

struct EdgeCase {
    const char* name;
    std::vector<sys::Segment2d> lines;
    std::size_t intervals;
};

class EdgeCaseTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeCaseTest, IntervalCount) {
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    const DrawnRun run = RunWith(context, GetParam().lines);
    EXPECT_EQ(run.intervals.size(), GetParam().intervals);
}

// An interval needs lines at both sides of the run, or one side and the axis: offsets 150 and 450
// give none, 0 and 300 give one. A break of 3 is bridged and one of 200 is not. Lines that cover
// just 4 of the run, such as 5996 to 6000, give nothing.
INSTANTIATE_TEST_SUITE_P(
    Plans, EdgeCaseTest,
    ::testing::Values(
        EdgeCase{"OneSideOnly", {Line(0, 150, 6000, 150), Line(0, 450, 6000, 450)}, 0},
        EdgeCase{"AxisAndOneSide", {Line(0, 0, 6000, 0), Line(0, 300, 6000, 300)}, 1},
        EdgeCase{"FartherThanTwoAndAHalfWidths", {Line(0, 150, 6000, 150), Line(0, -760, 6000, -760)}, 0},
        // Stopping at a crossing beam and going on after it: joined again, they meet.
        EdgeCase{"BrokenAndJoined",
                 {Line(0, 150, 3000, 150), Line(3003, 150, 6000, 150), Line(0, -150, 3000, -150),
                  Line(3003, -150, 6000, -150)},
                 1},
        EdgeCase{"BrokenByAGap",
                 {Line(0, 150, 2900, 150), Line(3100, 150, 6000, 150), Line(0, -150, 2900, -150),
                  Line(3100, -150, 6000, -150)},
                 2},
        // One edge has two drawn copies half a millimetre apart.
        EdgeCase{"CopiesCountOnce", {Line(0, 150, 6000, 150), Line(0, 149.5, 6000, 149.5)}, 0},
        EdgeCase{"StartsJustBeforeTheRunEnds", {Line(5996, 150, 9000, 150), Line(5996, -150, 9000, -150)}, 0},
        EdgeCase{"EndsJustAfterTheRunStarts", {Line(-3000, 150, 4, 150), Line(-3000, -150, 4, -150)}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EdgeLines, OverlappingLinesAreCutSoEachPieceKnowsItsLines) {
    // The lower edge is missing over the first 1000: that stretch is no beam.
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    const DrawnRun run = RunWith(context, {Line(0, 150, 6000, 150), Line(1000, -150, 6000, -150)});
    ASSERT_EQ(run.intervals.size(), 1u);
    EXPECT_DOUBLE_EQ(run.intervals[0].from, 1000);
    EXPECT_DOUBLE_EQ(run.intervals[0].to, 6000);
    // The offsets come out in rising order, though the upper edge was given first.
    EXPECT_EQ(run.intervals[0].offsets, (std::vector<double>{-150, 150}));
}

TEST(EdgeLines, CopiesOfOneEdgeAreOneOffset) {
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    const DrawnRun run =
        RunWith(context, {Line(0, 150, 6000, 150), Line(0, 149.5, 6000, 149.5), Line(0, -150, 6000, -150)});
    ASSERT_EQ(run.intervals.size(), 1u);
    // 150 and 149.5 merge into one offset, so three lines leave two.
    EXPECT_EQ(run.intervals[0].offsets.size(), 2u);
}

struct WidthCase {
    const char* name;
    int width;
    double textOffset;
    int expectedWidth;
};

class SectionTextTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(SectionTextTest, ReadWithinFiveAndAHalfWidths) {
    const WidthCase& c = GetParam();
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(c.width, 600));
    // Edges 250 apart, as the text says; wide search so that both are taken.
    context.GroupLines({Line(0, 125, 6000, 125), Line(0, -125, 6000, -125)});
    // The run is built by hand here because RunWith would tie the search width to the section.
    DrawnRun run(&context.segments.front());
    run.FindEdgeLines(context.lineGroups, context.lineGroupDirs, 500);
    ASSERT_EQ(run.intervals.size(), 1u);
    // Centre c.textOffset beside the run.
    context.GroupTexts({TextAt(L"250x500", 2500, c.textOffset - 125, 250, 1000)});
    run.AssignTexts(context.textGroups, context.textGroupDirs);
    // The text is assigned at every tested section width. Its distance is judged later, in
    // DetectWidth.
    ASSERT_EQ(run.intervals[0].texts.size(), 1u);
    // At width 100 the limit is 550, so the text 500 away is read and gives 250. At 80 it is 440,
    // so the text is passed over, the width stays 80 and edges 250 apart form no pair.
    run.DetectWidth(c.width);
    EXPECT_EQ(run.intervals[0].width, c.expectedWidth);
    EXPECT_EQ(run.intervals[0].pairs.size(), c.expectedWidth == 250 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Widths, SectionTextTest,
                         ::testing::Values(WidthCase{"At100", 100, 500, 250}, WidthCase{"At80", 80, 500, 80},
                                           WidthCase{"At300", 300, 500, 250},
                                           WidthCase{"BelowAt100", 100, -500, 250}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each stretch carries a single offset as a tag, so a result shows which stretches went into it.
EdgeInterval Stretch(double from, double to, double offset) {
    EdgeInterval iv;
    iv.from = from;
    iv.to = to;
    iv.offsets = {offset};
    return iv;
}

TEST(EdgeInterval, OverlapKeepsEveryLineOfTheCommonStretch) {
    EdgeInterval p = Stretch(0, 100, 1);
    EdgeInterval iv = Stretch(40, 160, 2);
    EdgeInterval out;
    // A result of 1 means that out was filled. Here it takes the common stretch 40 to 100, while p
    // shrinks to 0 to 40 and iv to 100 to 160, so no part is covered twice.
    ASSERT_EQ(p.Overlap(iv, out), 1);
    EXPECT_DOUBLE_EQ(p.to, 40);
    EXPECT_DOUBLE_EQ(iv.from, 100);
    EXPECT_DOUBLE_EQ(out.from, 40);
    EXPECT_DOUBLE_EQ(out.to, 100);
    EXPECT_EQ(out.offsets, (std::vector<double>{2, 1}));
}

TEST(EdgeInterval, OverlapOfTheSameOrOfDisjointStretches) {
    EdgeInterval out;
    EdgeInterval disjoint = Stretch(100, 200, 3);
    EdgeInterval p = Stretch(0, 100, 1);
    // Stretches that only touch, here at 100, do not overlap, and p keeps its single offset.
    EXPECT_EQ(p.Overlap(disjoint, out), -1);
    EdgeInterval same = Stretch(2, 98, 3);
    // Both ends differ by only 2, so the stretches count as the same: p takes over the other's
    // offset and nothing is cut.
    EXPECT_EQ(p.Overlap(same, out), 0);
    EXPECT_EQ(p.offsets, (std::vector<double>{1, 3}));
}

TEST(EdgeInterval, InnerStretchSplitsTheOuter) {
    EdgeInterval p = Stretch(0, 100, 1);
    EdgeInterval inner = Stretch(30, 60, 2);
    EdgeInterval out;
    // The result is 1 again, but out now holds the piece before the inner stretch and p the piece
    // after it. The common part stays in inner, which gathers both offsets.
    ASSERT_EQ(p.Overlap(inner, out), 1);
    EXPECT_DOUBLE_EQ(out.from, 0);
    EXPECT_DOUBLE_EQ(out.to, 30);
    EXPECT_DOUBLE_EQ(p.from, 60);
    EXPECT_DOUBLE_EQ(p.to, 100);
    EXPECT_EQ(inner.offsets, (std::vector<double>{2, 1}));
}

} // namespace
} // namespace korvath
