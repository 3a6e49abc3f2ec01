// Where a cover bar lies over walls and beams: the supports a line finds, the measuring
// points and hooks with and without a drawn bar (the reference), and the lengths that a bar
// end standing in a support gives up.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/forms/cover_bar_commands.h"
#include "plugins/korvath/roof/cover_bar_layout.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath {
namespace {

using testing::SupportScene;

::testing::AssertionResult Near(const sys::Point2d& got, const sys::Point2d& want) {
    if (std::fabs(got.x - want.x) < 1e-6 && std::fabs(got.y - want.y) < 1e-6) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") instead of (" << want.x << ", "
                                         << want.y << ")";
}

// A beam of one span along x over 0..6000, its sides at y0 ± width/2.
BeamSupport& Beam(SupportScene& scene, double y0, int width, int outlineWidth = -1) {
    testing::SupportMemberDouble& beam = scene.Add("ZrdFoucs");
    const double half = (outlineWidth < 0 ? width : outlineWidth) / 2.0;
    beam.outlines = MemberOutlineList{testing::Rectangle(0, y0 - half, 6000, y0 + half)};
    beam.spanCount = 1;
    beam.spanWidths = {width};
    return scene.Gather(beam);
}

struct Laid {
    bool made = false;
    CoverBarPlacement at;
    RoofCoverBarSet data;
};

Laid Lay(std::vector<BeamSupport*> members, sys::Point2d s, sys::Point2d t, const DirectedSegment* reference,
         int left, int right, const RoofSlabProjectSettings& settings = {}) {
    const CoverLine line = MakeCoverLine(s, t, reference);
    std::vector<CoverSupport> supports;
    std::vector<DirectedSegment> loose;
    for (BeamSupport* member : members)
        CollectCoverSupports(*member, line, &supports, &loose);
    Laid laid;
    laid.data.leftLength = static_cast<std::uint16_t>(left);
    laid.data.rightLength = static_cast<std::uint16_t>(right);
    laid.made = PlaceCoverBar(line, supports, loose, settings, &laid.data, &laid.at);
    return laid;
}

TEST(CoverBarLayout, ABarDrawnAcrossABeamMeasuresFromItsSidesAndKeepsItsLengths) {
    SupportScene scene;
    BeamSupport& beam = Beam(scene, 0, 300);
    // The drawn bar crosses the beam from below; the line is picked along the beam, either way.
    const DirectedSegment drawn({2000, -1000}, {2000, 1000});
    for (const auto& [s, t] : {std::pair{sys::Point2d(1000, 0), sys::Point2d(4000, 0)}, {{4000, 0}, {1000, 0}}}) {
        const Laid laid = Lay({&beam}, s, t, &drawn, 800, 900);
        ASSERT_TRUE(laid.made);
        EXPECT_TRUE(Near(laid.at.leftPoint, {4000, -150})) << "the near side, where the line starts";
        EXPECT_TRUE(Near(laid.at.rightPoint, {4000, 150}));
        EXPECT_EQ(laid.data.leftLength, 800);
        EXPECT_EQ(laid.data.rightLength, 900);
        EXPECT_EQ(laid.at.leftHook, 70) << "板中弯钩 at both ends";
        EXPECT_EQ(laid.at.rightHook, 70);
        EXPECT_TRUE(Near(laid.at.lineMid, {4000, 0}));
        EXPECT_TRUE(Near(laid.at.lineFar, {1000, 0})) << "the support line runs the picked length";
    }
}

TEST(CoverBarLayout, ABarStartingInsideABeamHasNoLeftLengthAndASupportHookThere) {
    SupportScene scene;
    BeamSupport& beam = Beam(scene, 0, 300);
    const DirectedSegment drawn({2000, 0}, {2000, 1500});
    struct Case {
        int edgeMode;
        int deduction;
        double leftY;
    };
    // 到支座边: the deduction into the support (50 when it is not less than the width);
    // 到支座中 and 钢筋长: half the width.
    for (const Case& c : {Case{0, 50, -100}, Case{0, 120, -30}, Case{0, 300, -100}, Case{1, 50, 0}, Case{2, 50, 0}}) {
        RoofSlabProjectSettings settings;
        settings.coverLabelModes = static_cast<std::uint8_t>(c.edgeMode);
        settings.coverSupportDeduction = static_cast<std::uint16_t>(c.deduction);
        const Laid laid = Lay({&beam}, {1000, 0}, {4000, 0}, &drawn, 1200, 0, settings);
        ASSERT_TRUE(laid.made);
        EXPECT_EQ(laid.data.leftLength, 0);
        EXPECT_EQ(laid.data.rightLength, 1200) << "the right length takes the left one";
        EXPECT_TRUE(Near(laid.at.leftPoint, {4000, c.leftY})) << c.edgeMode << " " << c.deduction;
        EXPECT_TRUE(Near(laid.at.rightPoint, laid.at.leftPoint)) << "one support: both points there";
        EXPECT_EQ(laid.at.leftHook, 120) << "支座弯钩 15d of the C8 bar";
        EXPECT_EQ(laid.at.rightHook, 70);
    }
    // The same beam seen twice (two members on one line) is one support: both points in it.
    BeamSupport& twin = Beam(scene, 0, 300);
    const Laid twice = Lay({&beam, &twin}, {1000, 0}, {4000, 0}, &drawn, 1200, 0);
    ASSERT_TRUE(twice.made);
    EXPECT_TRUE(Near(twice.at.rightPoint, twice.at.leftPoint)) << "merged into one support";
}

TEST(CoverBarLayout, WithoutADrawnBarTheLineRunsAlongTheSupportsAndTheMiddleModeMovesToTheirMiddle) {
    SupportScene scene;
    BeamSupport& first = Beam(scene, 0, 300);
    BeamSupport& second = Beam(scene, 3000, 300);
    // A line between the two beams' sides finds neither; one along a beam finds it.
    EXPECT_FALSE(Lay({&first, &second}, {1000, 1500}, {4000, 1500}, nullptr, 800, 900).made);
    for (const int middle : {0, 1}) {
        RoofSlabProjectSettings settings;
        settings.coverLabelModes = static_cast<std::uint8_t>(middle << 2);
        // The beam 3000 away lies beyond a width from the line: left out.
        const Laid laid = Lay({&first, &second}, {1000, 0}, {4000, 0}, nullptr, 800, 900, settings);
        ASSERT_TRUE(laid.made);
        // The support sides ordered across the line: the right point on the first side.
        const double shift = middle == 1 ? 150 : 0;
        EXPECT_TRUE(Near(laid.at.leftPoint, {1000, 150 - shift})) << middle;
        EXPECT_TRUE(Near(laid.at.rightPoint, {1000, -150 + shift})) << middle;
        EXPECT_EQ(laid.data.leftLength, 800);
    }
}

TEST(CoverBarLayout, MembersThatAreNoSupportGiveNothing) {
    SupportScene scene;
    // A beam outline whose sides lie 400 apart while its span is 300 wide.
    BeamSupport& misfit = Beam(scene, 0, 300, 400);
    EXPECT_FALSE(Lay({&misfit}, {1000, 0}, {4000, 0}, nullptr, 800, 900).made);
    // A column's edges along the line are loose edges, never a support of their own.
    BeamSupport& column = scene.Column(1000, -300, 1600, 300);
    EXPECT_FALSE(Lay({&column}, {1000, 0}, {4000, 0}, nullptr, 800, 900).made);
    // A wall is a support by its thickness; a line shorter than the 5 mm overlap finds nothing.
    BeamSupport& wall = scene.Wall(0, -100, 6000, 100, 200);
    EXPECT_TRUE(Lay({&wall}, {1000, 0}, {4000, 0}, nullptr, 800, 900).made);
    EXPECT_FALSE(Lay({&wall}, {1000, 0}, {1004, 0}, nullptr, 800, 900).made);
    // A drawn bar that lies wholly beside the wall leaves it out.
    const DirectedSegment beside({2000, 500}, {2000, 1500});
    EXPECT_FALSE(Lay({&wall}, {1000, 0}, {4000, 0}, &beside, 800, 900).made);
}

TEST(BeamCoverLines, StraightSpansGiveTheirCentreLinesArcsAndChainedSpansNone) {
    ZrdFoucs beam;
    const auto span = [](std::vector<sys::PolyVertex> line, std::uint8_t flags = 0) {
        BeamSpanModel model;
        model.centreLine = std::move(line);
        model.flags = flags;
        return model;
    };
    beam.spans.push_back(span({{0, 0}, {2000, 0}, {3000, 0}}));
    sys::PolyVertex bent(3000, 0);
    bent.bulge = 0.3f;
    beam.spans.push_back(span({bent, {6000, 0}}));
    beam.spans.push_back(span({{6000, 0}, {9000, 0}}, 0x20));
    beam.spans.push_back(span({{9000, 0}, {9000, 4000}}, 0x01));
    beam.spans.push_back(span({{9000, 4000}}));
    const auto lines = BeamCoverLines(beam);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(Near(lines[0].first, {0, 0}));
    EXPECT_TRUE(Near(lines[0].second, {3000, 0})) << "first to last point of the centre line";
    EXPECT_TRUE(Near(lines[1].second, {9000, 4000})) << "the span kind bits do not matter";
}

} // namespace
} // namespace korvath
