// Whole drawing steps: a path over a small plan with edge lines, columns, side beams and
// strip footings, cut into spans.
#include <gtest/gtest.h>

#include <climits>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/recognition/tests/drawn_beam_fixture.h"

namespace korvath {
namespace {

using namespace korvath::testing;

// Tops elsewhere in these tests are absolute, while a span's noted elevation is measured from this
// level.
constexpr int kFloorTop = 3000;

using Spans = std::vector<std::unique_ptr<BeamSpanModel>>;

// The tests take the first point as the span's start and the last as its end; a straight span
// gives just these two.
std::vector<sys::Point2d> Points(const BeamSpanModel& span) {
    std::vector<sys::Point2d> p;
    span.CollectEdgePoints(p, false);
    return p;
}

// Edge lines of a beam of the given width centred on y, from x0 to x1.
std::vector<sys::Segment2d> Edges(double x0, double x1, double width, double y = 0) {
    // Half the width goes to each side: 300 about y 0 gives lines at 150 and -150.
    return {Line(x0, y + width / 2, x1, y + width / 2), Line(x0, y - width / 2, x1, y - width / 2)};
}

// Takes a context through the whole sequence. BuildSpans comes last because it is handed nothing
// but the list to fill and works from the supports, lines and texts the context has gathered. The
// context stays with the caller, so a test can look at what was collected.
Spans Build(DrawnBeamContext& context, const std::vector<sys::Entity*>& members,
            const std::vector<sys::Segment2d>& lines, std::vector<CadTextPick> texts = {}) {
    context.floorTop = kFloorTop;
    context.CollectSupports(members, 0, kFloorTop, 0, 0, false);
    context.GroupLines(lines);
    context.GroupTexts(std::move(texts));
    Spans spans;
    context.BuildSpans(spans);
    return spans;
}

struct EndCase {
    // Becomes the suffix of the test's name, so it must be letters and digits only and differ
    // within the suite.
    const char* name;
    // Distance from the path's end at x 6000 to the near face of the column.
    double gap;
    double expectedEnd;
};

class ColumnFaceTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(ColumnFaceTest, ShortEndMovesOntoTheFace) {
    const EndCase& c = GetParam();
    SupportScene scene;
    // The near face is at 6000 + gap. The column reaches 300 to each side of the path, so it
    // stands squarely in front of the path's end.
    SupportMemberDouble& column = AddColumn(scene, 6000 + c.gap, -300, 6400 + c.gap, 300, 0, kFloorTop);
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    const Spans spans = Build(context, {&column}, Edges(0, 6000, 300));
    ASSERT_EQ(spans.size(), 1u);
    const std::vector<sys::Point2d> p = Points(*spans[0]);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].x, 0, 1e-6);
    EXPECT_NEAR(p[1].x, c.expectedEnd, 1e-6);
    EXPECT_NEAR(p[1].y, 0, 1e-6);
}

// Gaps of 100 and 190 are closed, 6000 + 190 giving 6190. At 250 and 400 the column is too far
// away, and at 4 the difference is too small to act on, so the end stays at 6000. The limits thus
// lie between 190 and 250 and between 4 and 100.
INSTANTIATE_TEST_SUITE_P(Gaps, ColumnFaceTest,
                         ::testing::Values(EndCase{"Short100", 100, 6100}, EndCase{"Short190", 190, 6190},
                                           EndCase{"Short250OutsideTheSearchBox", 250, 6000},
                                           EndCase{"Short400", 400, 6000}, EndCase{"Short4", 4, 6000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuildSpans, StartMovesBackOntoAColumnFaceToo) {
    SupportScene scene;
    // The face towards the path is at -100, so the start moves back by 100 and the span grows
    // longer than the clicked path.
    SupportMemberDouble& column = AddColumn(scene, -500, -300, -100, 300, 0, kFloorTop);
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    const Spans spans = Build(context, {&column}, Edges(0, 6000, 300));
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_NEAR(Points(*spans[0]).front().x, -100, 1e-6);
}

TEST(BuildSpans, SpanFollowsTheMiddleBetweenTheEdgesOverTheWholeRun) {
    // The plan's beam lies 40 mm off the clicked path and its edges stop short of its ends.
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    // Edges centred on y 40 lie at 190 and -110. They fix only the sideways place of the span; its
    // ends at 0 and 6000 come from the path, not from the edges' 500 and 5500.
    const Spans spans = Build(context, {}, Edges(500, 5500, 300, 40));
    ASSERT_EQ(spans.size(), 1u);
    const std::vector<sys::Point2d> p = Points(*spans[0]);
    EXPECT_NEAR(p[0].x, 0, 1e-6);
    EXPECT_NEAR(p[0].y, 40, 1e-6);
    EXPECT_NEAR(p[1].x, 6000, 1e-6);
    EXPECT_NEAR(p[1].y, 40, 1e-6);
}

TEST(BuildSpans, ColumnsCutThePathIntoSpans) {
    SupportScene scene;
    // The 400 inside the column belongs to neither span: the first ends at its near face, the
    // second starts at its far one.
    SupportMemberDouble& column = AddColumn(scene, 2800, -300, 3200, 300, 0, kFloorTop);
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    const Spans spans = Build(context, {&column}, Edges(0, 6000, 300));
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_NEAR(Points(*spans[0]).back().x, 2800, 1e-6);
    EXPECT_NEAR(Points(*spans[1]).front().x, 3200, 1e-6);
}

TEST(BuildSpans, EdgesOfTheWiderPlanBeamWinWhenLonger) {
    // 300 wide edges over 4000, 250 wide over 2000; no section text: both widths are tried
    // only through the drawn width, so give the drawn width 300.
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    std::vector<sys::Segment2d> lines = Edges(0, 4000, 300);
    // This pair is centred on y 100, at 225 and -25, so a span that followed it would not lie on y
    // 0 as expected below.
    for (const sys::Segment2d& l : Edges(4000, 6000, 250, 100))
        lines.push_back(l);
    const Spans spans = Build(context, {}, lines);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_NEAR(Points(*spans[0]).front().y, 0, 1e-6);
}

TEST(BuildSpans, WithoutEdgesTheRunIsTheSpan) {
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    const Spans spans = Build(context, {}, {});
    ASSERT_EQ(spans.size(), 1u);
    const std::vector<sys::Point2d> p = Points(*spans[0]);
    // Compared without a tolerance: with neither edges nor supports, the path's own end points
    // must come through unchanged.
    EXPECT_EQ(p.front(), sys::Point2d(0, 0));
    EXPECT_EQ(p.back(), sys::Point2d(6000, 0));
}

TEST(BuildSpans, BetweenParallelSideBeamsTheSpanRunsSquareFromTheirCommonStretch) {
    // Two secondary beams as deep as the drawn one; the clicked path runs slanted from the
    // face of the first to the face of the second.
    BeamMemberDouble first(-200, -1000, 0, 1000, kFloorTop, 600, kBeamKindL);
    BeamMemberDouble second(6000, -500, 6200, 1500, kFloorTop, 600, kBeamKindL);
    DrawnBeamContext context(Path(0, -200, 6000, 200), Section(300, 600));
    const Spans spans = Build(context, {&first, &second}, {});
    // Build leaves the collected side beams in the context; both must be there before the faces at
    // x 0 and 6000 can be matched with each other.
    ASSERT_EQ(context.sideMembers.size(), 2u);
    ASSERT_EQ(spans.size(), 1u);
    const std::vector<sys::Point2d> p = Points(*spans[0]);
    // Common stretch of the faces: y -500..1000, middle 250.
    EXPECT_NEAR(p.front().x, 0, 1e-6);
    EXPECT_NEAR(p.back().x, 6000, 1e-6);
    // The stretch runs from the larger of -1000 and -500 to the smaller of 1000 and 1500, so its
    // middle is (-500 + 1000) / 2 = 250. The path's own -200 and 200 are both given up.
    EXPECT_NEAR(p.front().y, 250, 1e-6);
    EXPECT_NEAR(p.back().y, 250, 1e-6);
}

struct FootingCase {
    const char* name;
    int footingTop;
    // Elevation relative to the floor top; INT_MAX stands for none noted.
    int expected;
};

class StripFootingTest : public ::testing::TestWithParam<FootingCase> {};

TEST_P(StripFootingTest, SpanTakesTheFootingsTop) {
    const FootingCase& c = GetParam();
    SupportScene scene;
    std::vector<sys::Entity*> members;
    // One footing is centred on each end of the path, reaching 400 past it and 400 under the span.
    for (double x : {-400.0, 5600.0}) {
        SupportMemberDouble& footing = scene.Add("ZrdShapeBasic");
        footing.outlines = MemberOutlineList{Rectangle(x, -600, x + 800, 600)};
        footing.solid = sys::Bound3d(sys::Point3d(x, -600, 1000), sys::Point3d(x + 800, 600, c.footingTop));
        // The pointer is kept while the next footing is added, so the scene must not move its
        // members as it grows.
        members.push_back(&footing);
    }
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    const Spans spans = Build(context, members, Edges(0, 6000, 300));
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0]->topNote.GetElevation(), c.expected);
}

// 3500 - 3000 gives 500 and 2990 - 3000 gives -10. A top 8 above the floor is ignored and one 10
// below is not, so small differences leave the span without an elevation.
INSTANTIATE_TEST_SUITE_P(Tops, StripFootingTest,
                         ::testing::Values(FootingCase{"Above500", 3500, 500},
                                           FootingCase{"Above8Ignored", 3008, INT_MAX},
                                           FootingCase{"Below10", 2990, -10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuildSpans, TextsBesideTheEdgesBecomeTheSpansAnnotation) {
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    // Both bar texts sit at y 200, 50 outside the upper edge at 150. Their place along the span
    // decides their role: x 200 is near the start and becomes the first support's note, x 2700 is
    // near the middle and becomes the top note.
    std::vector<CadTextPick> texts{TextAt(L"4C25", 200, 200, 250, 700), TextAt(L"2C25", 2700, 200, 250, 700),
                                   TextAt(L"KL1(1) 300x600", 2000, 700, 250, 2500)};
    const Spans spans = Build(context, {}, Edges(0, 6000, 300), std::move(texts));
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0]->supportNotes[0].Text(), L"4C25");
    EXPECT_EQ(spans[0]->topNote.Text(), L"2C25");
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

using namespace korvath::testing;

// Filled in by hand because the test below skips the grouping of lines. Offsets, pair and width
// must agree: 150 - (-150) = 300.
EdgeInterval Paired(double from, double to) {
    EdgeInterval iv;
    iv.from = from;
    iv.to = to;
    iv.offsets = {-150, 150};
    iv.pairs = {{-150, 150}};
    iv.width = 300;
    return iv;
}

struct GapCase {
    const char* name;
    bool column;
    std::size_t spans;
};

class SeparatedIntervalsTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(SeparatedIntervalsTest, JoinedUnlessAColumnStandsBetween) {
    SupportScene scene;
    // The column fills exactly the 400 between the two intervals, 2800 to 3200, where no edges are
    // drawn.
    if (GetParam().column) scene.Column(2800, -300, 3200, 300);
    DrawnRun run = DrawnRun::FromPoints(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    run.intervals = {Paired(0, 2800), Paired(3200, 6000)};
    std::vector<std::unique_ptr<BeamSpanModel>> spans;
    run.BuildSpansFromEdges(scene.supports, spans);
    ASSERT_EQ(spans.size(), GetParam().spans);
    std::vector<sys::Point2d> p;
    spans[0]->CollectEdgePoints(p, false);
    // Joined, the first span is the only one and bridges the gap to 6000; cut, it ends at the
    // column's face at 2800.
    EXPECT_NEAR(p.back().x, GetParam().column ? 2800 : 6000, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Between, SeparatedIntervalsTest,
                         ::testing::Values(GapCase{"Nothing", false, 1}, GapCase{"Column", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvath
