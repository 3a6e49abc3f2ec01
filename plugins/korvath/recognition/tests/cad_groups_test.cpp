// Grouping the plan's lines by direction and its texts by reading direction.
#include <gtest/gtest.h>

#include <cmath>

#include "plugins/korvath/recognition/tests/drawn_beam_fixture.h"

namespace korvath {
namespace {

using namespace korvath::testing;

// The grouping tests build a DrawnBeamContext over a 6000 long path along +x, feed it hand-placed
// lines or texts and read back its public lists. Groups stand in the order in which they were
// opened, and a group and its direction share one index. LineGroupAlong answers with a pointer
// into lineGroups, so grouping has to run first. The last test needs no context, as it checks the
// name test for a text on its own.
TEST(GroupLines, ShortLinesAreIgnored) {
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    context.GroupLines({Line(0, 0, 9, 0), Line(0, 0, 5, 4.9)});
    EXPECT_TRUE(context.lineGroups.empty());
    context.GroupLines({Line(0, 0, 10, 0)});
    EXPECT_EQ(context.lineGroups.size(), 1u);
}

TEST(GroupLines, OppositeSensesShareOneGroupTheSecondReversed) {
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    // The second line runs right to left and must come out with its ends swapped, so that one
    // direction serves the whole group.
    context.GroupLines({Line(0, 150, 6000, 150), Line(6000, -150, 0, -150), Line(100, 0, 100, 400)});
    ASSERT_EQ(context.lineGroups.size(), 2u);
    ASSERT_EQ(context.lineGroups[0].size(), 2u);
    EXPECT_EQ(context.lineGroups[0][1].start, sys::Point2d(0, -150));
    EXPECT_EQ(context.lineGroups[0][1].end, sys::Point2d(6000, -150));
    EXPECT_EQ(context.lineGroupDirs[1], sys::Point2d(0, 1));
}

sys::Segment2d LineAtAngle(double radians) {
    return Line(0, 0, 1000 * std::cos(radians), 1000 * std::sin(radians));
}

TEST(GroupLines, SlightlySkewLineJoinsOnlyAGroupWithAParallelLine) {
    // 0.07 rad: cos 0.9976 to the group's direction, between the two limits.
    const sys::Segment2d skew = LineAtAngle(0.07);
    DrawnBeamContext lonely(Path(0, 0, 6000, 0), Section(300, 600));
    lonely.GroupLines({LineAtAngle(0), skew});
    EXPECT_EQ(lonely.lineGroups.size(), 2u);

    // A second member at 0.04 rad (cos 0.9992, in the group) runs along the skew line.
    DrawnBeamContext withParallel(Path(0, 0, 6000, 0), Section(300, 600));
    // The skew line lies 0.03 rad from the second line, cos 0.99955, which is close enough to
    // count as parallel although the group's own direction is too far off.
    withParallel.GroupLines({LineAtAngle(0), LineAtAngle(0.04), skew});
    ASSERT_EQ(withParallel.lineGroups.size(), 1u);
    EXPECT_EQ(withParallel.lineGroups[0].size(), 3u);
}

TEST(GroupTexts, UpsideDownTextOpensItsOwnGroup) {
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    CadTextPick a = TextAt(L"KL1", 0, 0, 250, 600);
    CadTextPick b = TextAt(L"2C20", 0, 500, 250, 600);
    CadTextPick upsideDown;
    upsideDown.text = L"2C22";
    // Placed at half a turn by hand, because TextAt lays its texts at rotation 0.
    upsideDown.Place(sys::Point2d(1000, 0), 3.14159265358979, 250, 600);
    context.GroupTexts({a, b, upsideDown});
    ASSERT_EQ(context.textGroups.size(), 2u);
    EXPECT_EQ(context.textGroups[0].size(), 2u);
    // A beam name is flagged but stays in its group, so readers of the group have to check the
    // flag themselves.
    EXPECT_TRUE(context.textGroups[0][0].ignored);
    EXPECT_FALSE(context.textGroups[0][1].ignored);
}

TEST(LineGroupAlong, TakesTheClosestDirectionAboveTheLimit) {
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    context.GroupLines({Line(0, 0, 1000, 20), Line(0, 0, 0, 1000)});
    EXPECT_EQ(context.LineGroupAlong(sys::Point2d(1, 0)), &context.lineGroups[0]);
    // The group's direction is (0, 1), yet the opposite sense finds it too.
    EXPECT_EQ(context.LineGroupAlong(sys::Point2d(0, -1)), &context.lineGroups[1]);
    EXPECT_EQ(context.LineGroupAlong(sys::Point2d(1, 1).Normalized()), nullptr);
}

TEST(BeamNameLetter, NamesAreNotAnnotations) {
    // The true cases have a digit after their first L, in either case. The end of the text or a
    // closing bracket there, plain or full width, gives false.
    const struct {
        const wchar_t* text;
        bool name;
    } cases[] = {{L"KL1(2)", true}, {L"L", false},    {L"(L)", false}, {L"KL", false},
                 {L"2C25", false},  {L"AL）", false}, {L"l2", true},
                 // Only the first letter L decides; any L after it is never looked at.
                 {L"(L)KL1", false}, {L"KL)L2", false}};
    for (const auto& c : cases)
        EXPECT_EQ(HasBeamNameLetter(c.text), c.name) << static_cast<const void*>(c.text);
}

} // namespace
} // namespace korvath
