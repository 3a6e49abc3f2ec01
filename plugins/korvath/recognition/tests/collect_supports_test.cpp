// Which crossing members cut a drawn beam's path into spans and which only border it, and how
// the plan's lines and texts around the path are grouped by direction.
#include <gtest/gtest.h>

#include "plugins/korvath/recognition/tests/drawn_beam_fixture.h"

namespace korvath {
namespace {

using namespace korvath::testing;

// Checks how DrawnBeamContext sorts the members around a path. The constructor takes the path's
// segments and drops short ones. CollectSupports then puts a crossing member among the supports,
// where it cuts the segments, or a beam that does not cut among the side members, where the path
// stays whole. Unless a test says otherwise, the drawn beam runs from x = 0 to 6000 and is 600
// deep under a top of 3000, so it fills the levels 2400 to 3000. The tables vary the crossing
// member and keep the beam fixed.
constexpr int kCollectSupportsFloorTop = 3000;

// One beam crossing the path, with its kind and depth. The name becomes the test's suffix, so it
// may hold only letters, digits and underscores and must be unique in its table.
struct CrossingCase {
    const char* name;
    BeamKind kind;
    int depth;
    bool cuts;
};

class CrossingBeamTest : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(CrossingBeamTest, CutsThePathOrBordersIt) {
    const CrossingCase& c = GetParam();
    // The crossing beam is 200 wide, at right angles to the path and level with it at the top, so
    // kind and depth alone decide the outcome.
    BeamMemberDouble crossing(2900, -1000, 3100, 1000, kCollectSupportsFloorTop, c.depth, c.kind);
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    context.CollectSupports({&crossing}, 0, kCollectSupportsFloorTop, 0, 0, false);
    EXPECT_EQ(context.supports.size(), c.cuts ? 1u : 0u);
    EXPECT_EQ(context.sideMembers.size(), c.cuts ? 0u : 1u);
    // A fatal check, because the lines below index the segments.
    ASSERT_EQ(context.segments.size(), c.cuts ? 2u : 1u);
    if (c.cuts) {
        // The cut follows the faces of the crossing beam, not its axis, so the 200 between 2900
        // and 3100 belongs to neither span.
        EXPECT_NEAR(context.segments[0].end.x, 2900, 1e-6);
        EXPECT_NEAR(context.segments[1].start.x, 3100, 1e-6);
        EXPECT_EQ(context.segments[0].mark, 0);
        // The mark is the distance from the start of the path to the start of the segment.
        EXPECT_EQ(context.segments[1].mark, 3100);
    }
}

// At the drawn beam's own depth of 600 the kind decides: KL cuts and L only borders. At 800 both
// cut, and at 400 neither does. An L of 595 is a case of its own, expected to cut although 594 and
// 596 do not.
INSTANTIATE_TEST_SUITE_P(Kinds, CrossingBeamTest,
                         ::testing::Values(CrossingCase{"L600", kBeamKindL, 600, false},
                                           CrossingCase{"KL600", kBeamKindKL, 600, true},
                                           CrossingCase{"KL602", kBeamKindKL, 602, true},
                                           CrossingCase{"L400", kBeamKindL, 400, false},
                                           CrossingCase{"KL400", kBeamKindKL, 400, false},
                                           CrossingCase{"L596", kBeamKindL, 596, false},
                                           CrossingCase{"L595", kBeamKindL, 595, true},
                                           CrossingCase{"L594", kBeamKindL, 594, false},
                                           CrossingCase{"L800", kBeamKindL, 800, true},
                                           CrossingCase{"KL800", kBeamKindKL, 800, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CollectSupports, BeamWithoutSectionCountsAsShallow) {
    BeamMemberDouble crossing(2900, -1000, 3100, 1000, kCollectSupportsFloorTop, 600, kBeamKindKL);
    // A KL of depth 600 cuts in the table above. Refusing the section query is the only difference
    // here, and it turns the beam into a side member.
    crossing.answersSection = false;
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    context.CollectSupports({&crossing}, 0, kCollectSupportsFloorTop, 0, 0, false);
    EXPECT_EQ(context.sideMembers.size(), 1u);
}

struct ColumnCase {
    const char* name;
    int bottom;
    int top;
    bool support;
};

class ColumnLevelTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnLevelTest, OnlyColumnsReachingTheBeamCount) {
    const ColumnCase& c = GetParam();
    SupportScene scene;
    // The column stands across the path from x = 2800 to 3200, so its plan position always fits
    // and only its levels vary.
    SupportMemberDouble& column = AddColumn(scene, 2800, -300, 3200, 300, c.bottom, c.top);
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    context.CollectSupports({&column}, 0, kCollectSupportsFloorTop, 0, 0, false);
    EXPECT_EQ(context.supports.size(), c.support ? 1u : 0u);
    EXPECT_EQ(context.segments.size(), c.support ? 2u : 1u);
}

// The column has to share some height with the beam. A top of 2400 or a bottom of 3000 merely
// touches and does not count, while 2401 and 2999 reach in by 1 and do.
INSTANTIATE_TEST_SUITE_P(Levels, ColumnLevelTest,
                         ::testing::Values(ColumnCase{"Through", 0, 3000, true},
                                           ColumnCase{"BelowBottom", 0, 2400, false},
                                           ColumnCase{"IntoBeam", 0, 2401, true},
                                           ColumnCase{"AboveTop", 3000, 6000, false},
                                           ColumnCase{"UpperPart", 2999, 6000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty answer means that the footing does not answer the question at all, which is not the
// same as a no.
struct CollectSupportsFootingCase {
    const char* name;
    bool withFoundations;
    std::optional<bool> answer;
    bool kept;
};

class FootingTest : public ::testing::TestWithParam<CollectSupportsFootingCase> {};

TEST_P(FootingTest, FootingsNeedTheOptionOrTheirOwnYes) {
    const CollectSupportsFootingCase& c = GetParam();
    SupportScene scene;
    SupportMemberDouble& footing = scene.Add("ZrdFoot");
    footing.outlines = MemberOutlineList{Rectangle(2500, -800, 3500, 800)};
    // The top at 2800 lies above the beam's bottom of 2400, so the levels cannot be what rules the
    // footing out.
    footing.solid = sys::Bound3d(sys::Point3d(2500, -800, 2000), sys::Point3d(3500, 800, 2800));
    // The flag is written only when the case has an answer, so that the double can leave the
    // question open.
    if (c.answer) footing.flags[1008] = *c.answer;
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    context.CollectSupports({&footing}, 0, kCollectSupportsFloorTop, 0, 0, c.withFoundations);
    EXPECT_EQ(context.supports.size(), c.kept ? 1u : 0u);
}

// With the option off, only a plain no drops the footing. One that gives no answer is kept.
INSTANTIATE_TEST_SUITE_P(Answers, FootingTest,
                         ::testing::Values(CollectSupportsFootingCase{"OptionOn", true, false, true},
                                           CollectSupportsFootingCase{"AnswersNo", false, false, false},
                                           CollectSupportsFootingCase{"AnswersYes", false, true, true},
                                           CollectSupportsFootingCase{"NoAnswer", false, std::nullopt, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CollectSupports, ShortPiecesAreDroppedAndMarksFollowThePath) {
    SupportScene scene;
    // The column leaves 50 mm of path before it: too short to be a span.
    SupportMemberDouble& column = AddColumn(scene, 50, -300, 450, 300, 0, 3000);
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    context.CollectSupports({&column}, 0, kCollectSupportsFloorTop, 0, 0, false);
    ASSERT_EQ(context.segments.size(), 1u);
    EXPECT_NEAR(context.segments[0].start.x, 450, 1e-6);
    // The mark still counts from the start of the path at 0, although the first 50 was dropped and
    // the column covers the next 400.
    EXPECT_EQ(context.segments[0].mark, 450);
}

TEST(DrawnBeamContext, ShortPathSegmentsAreDropped) {
    DrawnBeamContext context({Line(0, 0, 99, 0), Line(99, 0, 99, 5000), Line(99, 5000, 150, 5000)},
                             Section(300, 600));
    // The pieces are 99, 5000 and 51 long, and only the middle one is kept.
    ASSERT_EQ(context.segments.size(), 1u);
    EXPECT_NEAR(context.segments[0].length, 5000, 1e-9);
}

TEST(DrawnBeamContext, LinesGroupByDirectionWithOppositeSensesReversed) {
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    // |x| + |y| of 9 is no line; the second edge drawn right to left joins the first
    // reversed; a line across the path opens a group of its own.
    context.GroupLines({Line(0, 0, 9, 0), Line(0, 150, 6000, 150), Line(6000, -150, 0, -150), Line(3000, -500, 3000, 500)});
    ASSERT_EQ(context.lineGroups.size(), 2u);
    ASSERT_EQ(context.lineGroups[0].size(), 2u);
    EXPECT_EQ(context.lineGroups[0][1].start, sys::Point2d(0, -150));
    EXPECT_EQ(context.lineGroups[0][1].end, sys::Point2d(6000, -150));
    EXPECT_EQ(context.lineGroupDirs[1], sys::Point2d(0, 1));
    ASSERT_NE(context.LineGroupAlong(sys::Point2d(-1, 0)), nullptr);
    // The path may run against the group's direction and still find it. A fatal null check comes
    // first, so that this comparison means something.
    EXPECT_EQ(context.LineGroupAlong(sys::Point2d(-1, 0)), &context.lineGroups[0]);
    EXPECT_EQ(context.LineGroupAlong(sys::Point2d(1, 1).Normalized()), nullptr);
}

TEST(DrawnBeamContext, ATextReadUpsideDownOpensItsOwnGroup) {
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    CadTextPick along = TextAt(L"4C25", 1000, 200, 200, 800);
    CadTextPick also = TextAt(L"2C20", 4000, 200, 200, 800);
    CadTextPick upsideDown = TextAt(L"C8@100", 3000, -200, 200, 1200);
    // Only the direction is turned, while corner and centre stay as TextAt set them. The grouping
    // therefore has to go by the direction.
    upsideDown.direction = sys::Point2d(-1, 0);
    context.GroupTexts({along, also, upsideDown});
    ASSERT_EQ(context.textGroups.size(), 2u);
    EXPECT_EQ(context.textGroups[0].size(), 2u);
    // The new group keeps the text's own direction. Lines of opposite sense are reversed into one
    // group, but texts are not.
    EXPECT_EQ(context.textGroupDirs[1], sys::Point2d(-1, 0));
}

} // namespace
} // namespace korvath
