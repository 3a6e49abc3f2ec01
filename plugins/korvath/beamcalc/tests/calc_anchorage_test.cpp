#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

BeamRebarCalculator& SetUpOnly(BeamCalcContext& context) { return testing::RunSetUpOnly(context); }

const BeamBar& BarAt(const BarGroup& group, std::size_t row, std::size_t index) {
    return *group.runs.at(row).bars.at(index);
}

// A column of the given depth along the beam (x), 600 across, centred at x.
void ColumnOfDepth(CalcBeamFixture& f, double x, double depth) {
    f.scene.Column(x - depth / 2, -300, x + depth / 2, 300, 0, CalcBeamFixture::kStorey);
}

// KL 300x600, bottom 4C25 through one span between two columns of depth D. The host's laE is
// 40d = 1000 for C25; at an edge column the anchorage is max(laE, 0.5 D + 5d) = 1000. The bar
// anchors straight when D - 25 >= 1000, that is from D = 1025 on; below it stops inside the
// far face and bends.
TEST(CalcAnchorage, StraightExactlyWhenTheSupportHoldsTheAnchorageAndTheCover) {
    struct Case {
        double depth;
        bool straight;
    };
    for (const Case& k : {Case{1025, true}, Case{1024, false}, Case{1200, true}, Case{600, false}}) {
        SCOPED_TRACE(k.depth);
        CalcBeamFixture f;
        ColumnOfDepth(f, 0, k.depth);
        ColumnOfDepth(f, 8000, k.depth);
        f.AddSpan(0, 8000);
        auto context = f.Context();
        BeamRebarCalculator& c = SetUpOnly(*context);
        const double nearFace = k.depth / 2;
        const double farFace = -k.depth / 2;
        const BeamBar& bar = BarAt(c.bottomLeftBars, 0, 0);
        ASSERT_NEAR(bar.vertices.front().x, nearFace, 1e-6) << "set-up starts the bar at the near face";
        c.AnchorBarEnds();
        EXPECT_FALSE(f.beam->IsCalcIncomplete());
        const double start = bar.vertices.front().x;
        if (k.straight) {
            EXPECT_NEAR(start, nearFace - 1000, 1e-6);
            EXPECT_EQ(bar.startShape.SegmentCount(), 0);
        } else {
            EXPECT_GT(start, farFace) << "clamped inside the far face";
            EXPECT_LT(start, farFace + 100);
            EXPECT_EQ(bar.startShape.SegmentCount(), 1) << "bent into the support";
        }
        // The finish end is the mirror image.
        const double end = bar.vertices.back().x;
        if (k.straight) EXPECT_NEAR(end, 8000 - nearFace + 1000, 1e-6);
        else EXPECT_LT(end, 8000 + k.depth / 2);
        EXPECT_EQ(bar.endShape.SegmentCount(), k.straight ? 0 : 1);
    }
}

// KL 300x600, bottom 4C25 between two end columns 600 deep along the beam; laE = 40d = 1000.
// Hand working for a bottom bar at an end support:
//   straight anchorage needs hc - c >= laE: 600 - 25 = 575 < 1000, so the bar is bent;
//   it runs to the column's outer face less the end cover: the support (600) is deeper than
//   the end-cover limit (300), so the larger cover 50 applies: 600 - 50 = 550 inside the
//   column, which is at least 0.4 laE = 0.4 x 1000 = 400;
//   then it turns 15d = 15 x 25 = 375.
TEST(CalcAnchorage, ABarBentAtAnEndColumnHasTheHandWorkingsStraightPartAndHook) {
    CalcBeamFixture f;
    ColumnOfDepth(f, 0, 600);
    ColumnOfDepth(f, 8000, 600);
    f.AddSpan(0, 8000);
    auto context = f.Context();
    BeamRebarCalculator& c = SetUpOnly(*context);
    c.AnchorBarEnds();
    const BeamBar& bar = BarAt(c.bottomLeftBars, 0, 0);
    // Column faces at -300 / 300 and 7700 / 8300.
    EXPECT_NEAR(bar.vertices.front().x, -300 + 50, 1e-6);
    EXPECT_NEAR(bar.vertices.back().x, 8300 - 50, 1e-6);
    EXPECT_GE(300 - bar.vertices.front().x, 0.4 * 1000);
    int startHook = 0;
    int endHook = 0;
    bar.startShape.SegmentLength(0, &startHook);
    bar.endShape.SegmentLength(0, &endHook);
    EXPECT_EQ(startHook, 375);
    EXPECT_EQ(endHook, 375);
}

// At a middle support too shallow for the anchorage, a bar that the next span lets run on is
// anchored straight into it instead of being bent.
TEST(CalcAnchorage, ShallowMiddleSupportLetsTheBarRunOnIntoTheNextSpan) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.ColumnAt(12000);
    f.AddSpan(0, 5700);
    f.AddSpan(6300, 12000);
    f.beam->spans[0].supportNotes[2].SetText(L"4C25");
    f.beam->spans[1].supportNotes[0].SetText(L"4C25");
    auto context = f.Context();
    BeamRebarCalculator& c = SetUpOnly(*context);
    BeamRebarCalculator& second = *context->calculators.at(1);
    const BeamBar& endBar = BarAt(c.topRightBars, 0, 0);
    const BeamBar& startBar = BarAt(second.topLeftBars, 0, 0);
    ASSERT_EQ(endBar.endKind, static_cast<std::uint32_t>(kBarAtEndSupport));
    ASSERT_EQ(startBar.startKind, static_cast<std::uint32_t>(kBarAtStartSupport));
    c.AnchorBarEnds();
    EXPECT_NEAR(endBar.vertices.back().x, 5700 + 1000, 1e-6);
    EXPECT_EQ(endBar.endShape.SegmentCount(), 0);
    EXPECT_NEAR(startBar.vertices.front().x, 6300 - 1000, 1e-6);
    EXPECT_EQ(startBar.startShape.SegmentCount(), 0);
    // The beam's end supports are no such case: there the bars bend.
    EXPECT_EQ(BarAt(c.topLeftBars, 0, 0).startShape.SegmentCount(), 1);
}

// "直锚附加" lengthens a straight anchorage only while the end stays more than 25 inside the
// far face: with D = 1100 there are 75 to spare, so 50 is added and 80 is not.
TEST(CalcAnchorage, StraightAnchorageExtraOnlyWhenItStillFits) {
    for (const int extra : {50, 74, 75, 80}) {
        SCOPED_TRACE(extra);
        CalcBeamFixture f;
        ModuleBeamSettings().straightAnchorageExtra = static_cast<std::uint8_t>(extra);
        ColumnOfDepth(f, 0, 1100);
        ColumnOfDepth(f, 8000, 1100);
        f.AddSpan(0, 8000);
        auto context = f.Context();
        BeamRebarCalculator& c = SetUpOnly(*context);
        c.AnchorBarEnds();
        const double added = extra < 75 ? extra : 0;
        EXPECT_NEAR(BarAt(c.bottomLeftBars, 0, 0).vertices.front().x, 550 - 1000 - added, 1e-6);
    }
}

// A bottom bar that does not reach into the support stops short of each supported end by a
// tenth of the group length; its neighbours are anchored as usual.
TEST(CalcAnchorage, BottomBarNotIntoTheSupportLosesATenthAtEachSupportedEnd) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    BeamRebarCalculator& c = SetUpOnly(*context);
    BeamBar& bar = *c.bottomLeftBars.runs.at(0).bars.at(1);
    bar.kindSpec.kind = KindSpec::kNotIntoSupport;
    ASSERT_DOUBLE_EQ(c.GroupLength(), 5400.0);
    c.AnchorBarEnds();
    EXPECT_NEAR(bar.vertices.front().x, 300 + 540, 1e-6);
    EXPECT_NEAR(bar.vertices.back().x, 5700 - 540, 1e-6);
    EXPECT_EQ(bar.startShape.SegmentCount(), 0);
    EXPECT_EQ(bar.endShape.SegmentCount(), 0);
    EXPECT_LT(BarAt(c.bottomLeftBars, 0, 0).vertices.front().x, 300.0) << "an ordinary bar runs into the column";
}

// A top bar's anchorage raises the span's stirrup extension at both ends.
TEST(CalcAnchorage, TopAnchorageRaisesTheStirrupExtensionAtBothEnds) {
    CalcBeamFixture f;
    ColumnOfDepth(f, 0, 1100);
    ColumnOfDepth(f, 8000, 1100);
    f.AddSpan(0, 8000);
    auto context = f.Context();
    BeamRebarCalculator& c = SetUpOnly(*context);
    c.AnchorBarEnds();
    EXPECT_EQ(f.beam->spans[0].startExtension, 1000);
    EXPECT_EQ(f.beam->spans[0].endExtension, 1000);
}

// A WKL top bar at a column whose top is the beam's top takes the roof-beam bend; at a wall,
// or at a column that goes on into the floor above, the same bar is bent as a KL bar at an
// edge support.
TEST(CalcAnchorage, RoofBeamTopBarsBendByTheSupportUnderThem) {
    enum Support { kRoofColumn, kWall, kColumnGoingOn };
    for (const Support support : {kRoofColumn, kWall, kColumnGoingOn}) {
        SCOPED_TRACE(support);
        CalcBeamFixture f;
        f.beam->notation.Kind = kBeamKindWKL;
        ModuleBeamSettings().wklMiddleTopHook = L"1234";
        ModuleBeamSettings().wklEndTopHook = L"1111";
        ModuleBeamSettings().klEndTopHook = L"777";
        if (support == kWall) {
            f.scene.Wall(-300, -1000, 300, 1000, 600, 0, CalcBeamFixture::kStorey);
        } else {
            f.ColumnAt(0);
        }
        if (support == kColumnGoingOn) {
            testing::SupportMemberDouble& above = f.scene.Add("CZhuGouJian");
            above.outlines = MemberOutlineList{testing::Rectangle(-300, -300, 300, 300)};
            above.solid = sys::Bound3d(sys::Point3d(-300, -300, 0), sys::Point3d(300, 300, CalcBeamFixture::kStorey));
            above.flags[kColumnIsFrame] = true;
            f.scene.Gather(above, CalcBeamFixture::kStorey, false);
        }
        f.ColumnAt(6000);
        f.AddSpan(0, 6000);
        auto context = f.Context();
        BeamRebarCalculator& c = SetUpOnly(*context);
        const BeamBar& bar = BarAt(c.topLeftBars, 0, 0);
        c.AnchorBarEnds();
        ASSERT_EQ(bar.startShape.SegmentCount(), 1);
        int bend = 0;
        bar.startShape.SegmentLength(0, &bend);
        EXPECT_EQ(bend, support == kRoofColumn ? 1234 : 777);
        EXPECT_LT(bar.vertices.front().x, 0.0) << "into the support, short of its far face";
        EXPECT_GT(bar.vertices.front().x, -300.0);
    }
}

// A bar with an arc keeps its end point at the face on a straight anchorage: the anchorage
// length stays on the bar as its straight length.
TEST(CalcAnchorage, ArcBarKeepsTheAnchorageAsItsStraightLength) {
    CalcBeamFixture f;
    ColumnOfDepth(f, 0, 1100);
    ColumnOfDepth(f, 8000, 1100);
    f.AddSpan(0, 8000);
    auto context = f.Context();
    BeamRebarCalculator& c = SetUpOnly(*context);
    BeamBar& bar = *c.bottomLeftBars.runs.at(0).bars.at(0);
    // A gentle arc in the middle of the bar; its ends stay straight.
    const sys::Point3d a = bar.vertices.front();
    const sys::Point3d b = bar.vertices.back();
    bar.vertices = {a, {3000, a.y, a.z}, {5000, a.y, a.z}, b};
    bar.bulges = {0.0, 0.01, 0.0, 0.0};
    ASSERT_TRUE(bar.HasArc());
    c.AnchorBarEnds();
    EXPECT_NEAR(bar.vertices.front().x, 550, 1e-6);
    EXPECT_EQ(bar.startStraight, 1000);
    EXPECT_NEAR(bar.vertices.back().x, 8000 - 550, 1e-6);
    EXPECT_EQ(bar.endStraight, 1000);
}

// A bar whose end is at a level change (code 6) or that has a single point is never touched.
TEST(CalcAnchorage, LevelChangeEndsAndSinglePointBarsStayAsTheyAre) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    BeamRebarCalculator& c = SetUpOnly(*context);
    BeamBar& levelChange = *c.bottomLeftBars.runs.at(0).bars.at(0);
    levelChange.startKind = kBarAtLevelChange;
    levelChange.endKind = kBarAtLevelChange;
    BeamBar& single = *c.bottomLeftBars.runs.at(0).bars.at(1);
    single.vertices.resize(1);
    const auto before = levelChange.vertices;
    const auto singleBefore = single.vertices;
    c.AnchorBarEnds();
    EXPECT_EQ(levelChange.vertices, before);
    EXPECT_EQ(single.vertices, singleBefore);
    EXPECT_EQ(levelChange.startShape.SegmentCount(), 0);
}

// ---- cantilever tips ----

// A right cantilever of length L beyond a 600 column at x 6000 (its face at 6300), after a
// span from a column at x 0; the support bars over the column run out to the tip.
struct Cantilever {
    CalcBeamFixture f;
    std::unique_ptr<BeamCalcContext> context;
    BeamRebarCalculator* first = nullptr;
    BeamRebarCalculator* tip = nullptr;

    Cantilever(int length, int height, const wchar_t* supportBars) {
        f.beam->notation.Section.Set(400, height);
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.AddSpan(0, 5700);
        f.AddSpan(6300, 6300 + length);
        f.beam->spans[1].supportNotes[0].SetText(supportBars);
        context = f.Context();
        first = &SetUpOnly(*context);
        tip = context->calculators.at(1).get();
    }
    const BarGroup& TipBars() { return tip->topLeftBars; }
    void Anchor() { first->AnchorBarEnds(); }
};

// With 2-leg stirrups the first top row sends only some bars to the tip (plain bend, the
// settings' kind 0 here); the others are bent down (kind 5).
TEST(CalcCantileverTips, FirstRowPatternFollowsTheStirrupLegs) {
    struct Case {
        const wchar_t* bars;
        std::string pattern;
    };
    for (const Case& k : {Case{L"3C25", "101"}, Case{L"4C25", "1001"}, Case{L"5C25", "10101"},
                          Case{L"6C25", "101101"}, Case{L"7C25", "1010101"}, Case{L"2C25", "11"}}) {
        SCOPED_TRACE(k.pattern);
        Cantilever t(3000, 600, k.bars);
        ASSERT_FALSE(t.TipBars().runs.empty());
        const BarRun& row = t.TipBars().runs.front();
        ASSERT_EQ(row.bars.size(), k.pattern.size());
        t.Anchor();
        std::string got;
        for (const BeamBar* bar : row.bars) {
            ASSERT_EQ(bar->endKind, static_cast<std::uint32_t>(kBarFreeEnd));
            // Kind 5 is the bent-down end; kind 1 with one segment the plain bend.
            got += bar->endShape.Kind() == 5 ? '0' : '1';
        }
        EXPECT_EQ(got, k.pattern);
    }
}

// With as many stirrup legs as bars every first-row bar runs to the tip, with the end kind
// the settings give (bits 4 to 7 of the option byte).
TEST(CalcCantileverTips, EnoughStirrupLegsSendEveryBarToTheTip) {
    for (const int legs : {2, 4}) {
        SCOPED_TRACE(legs);
        Cantilever t(3000, 600, L"4C25");
        t.f.beam->notation.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{}, 100, 200, legs);
        ModuleBeamSettings().label = 0x30;
        t.Anchor();
        std::string kinds;
        for (const BeamBar* bar : t.TipBars().runs.front().bars)
            kinds += bar->endShape.SegmentCount() == 4 ? 'T' : (bar->endShape.Kind() == 5 ? 'D' : '?');
        // The settings' kind 3 runs to the tip with four segments; the others are bent down.
        EXPECT_EQ(kinds, legs == 4 ? "TTTT" : "TDDT");
    }
}

// The second top row of a cantilever with h = 700 keeps a plain end at L = 3000 (below 3001
// and 5h + 1 = 3501) and is bent down at L = 3600, stopping a quarter of L from the tip.
TEST(CalcCantileverTips, SecondRowIsBentDownOnlyOnALongCantilever) {
    struct Case {
        int length;
        bool bentDown;
    };
    for (const Case& k : {Case{3000, false}, Case{3600, true}}) {
        SCOPED_TRACE(k.length);
        Cantilever t(k.length, 700, L"4C25 2/2");
        ASSERT_EQ(t.TipBars().runs.size(), 2u);
        const BeamBar& bar = BarAt(t.TipBars(), 1, 0);
        const double tipX = bar.vertices.back().x;
        ASSERT_NEAR(tipX, 6300 + k.length, 1e-6);
        t.Anchor();
        const double moved = tipX - bar.vertices.back().x;
        if (k.bentDown) {
            EXPECT_EQ(bar.endShape.Kind(), 5);
            EXPECT_NEAR(moved, k.length / 4, 1e-6);
        } else {
            EXPECT_EQ(bar.endShape.SegmentCount(), 1);
            EXPECT_NE(bar.endShape.Kind(), 5);
            // The cantilever cover plus one row indent.
            EXPECT_NEAR(moved, 25 + 50, 1e-6);
        }
    }
}

// The tip bend is "悬挑梁上弯钩" but never more than the smaller height less 50.
TEST(CalcCantileverTips, TipBendStaysBelowTheSectionHeight) {
    Cantilever t(3000, 600, L"2C25");
    ModuleBeamSettings().cantileverTopHook = L"30d";
    t.Anchor();
    int bend = 0;
    BarAt(t.TipBars(), 0, 0).endShape.SegmentLength(0, &bend);
    EXPECT_EQ(bend, 550);
}

// Hand working for the top bars at the tip of a cantilever (22G101-1): 2C25 in a 600 deep
// cantilever of 3000, both corner bars run to the tip:
//   end of the bar: the tip less the cantilever cover, 6300 + 3000 - 25 = 9275;
//   bend down at the tip: the default "悬挑梁上弯钩" 12d = 12 x 25 = 300 (below h - 50 = 550),
//   one 90-degree leg.
TEST(CalcCantileverTips, CornerBarsRunToTheTipAndBendDownTwelveD) {
    Cantilever t(3000, 600, L"2C25");
    t.Anchor();
    const BarRun& row = t.TipBars().runs.front();
    ASSERT_EQ(row.bars.size(), 2u);
    for (const BeamBar* bar : row.bars) {
        EXPECT_NEAR(bar->vertices.back().x, 9275.0, 1e-6);
        ASSERT_EQ(bar->endShape.SegmentCount(), 1);
        int bend = 0;
        bar->endShape.SegmentLength(0, &bend);
        EXPECT_EQ(bend, 300);
        EXPECT_EQ(std::abs(bar->endShape.SegmentTurn(0)), 90);
    }
}

// A tapered cantilever (600 at the support, 400 at the tip) lifts its bottom bars at the tip
// by the difference of the heights; they keep no end shape and stop the cover short of it.
TEST(CalcCantileverTips, TaperedCantileverLiftsTheBottomBars) {
    Cantilever t(2000, 600, L"2C25");
    t.tip->section.secondHeight = 400;
    ASSERT_FALSE(t.tip->bottomLeftBars.runs.empty());
    const BeamBar& bar = BarAt(t.tip->bottomLeftBars, 0, 0);
    ASSERT_EQ(bar.endKind, static_cast<std::uint32_t>(kBarFreeEnd));
    const sys::Point3d before = bar.vertices.back();
    t.Anchor();
    EXPECT_NEAR(bar.vertices.back().z - before.z, 200, 1e-6);
    EXPECT_NEAR(before.x - bar.vertices.back().x, 25, 1e-6);
    EXPECT_EQ(bar.endShape.SegmentCount(), 0);
}

// ---- laps of mid bars ----

// Through bars lap only with support bars that differ from them: C28 support bars at both
// ends of the fixture's 2C25 through bars. Their cut-offs stay Ln/3 and the laps are the
// thinner through bars' own.
void ThickerSupportBars(CalcBeamFixture& f) {
    f.beam->spans[0].supportNotes[0].SetText(L"2C28");
    f.beam->spans[0].supportNotes[2].SetText(L"2C28");
}

// The through bars over the middle of a span lap with the support bars at both cuts.
TEST(CalcLaps, MidBarsAreLengthenedByTheLapAtBothCuts) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    ThickerSupportBars(f);
    auto context = f.Context();
    BeamRebarCalculator& c = SetUpOnly(*context);
    const BeamBar& bar = BarAt(c.topMidBars, 0, 0);
    ASSERT_NEAR(bar.vertices.front().x, 2100, 1e-6);
    ASSERT_NEAR(bar.vertices.back().x, 3900, 1e-6);
    c.LapMidBars();
    // "1.4*lae" with laE = 40d = 1000.
    EXPECT_NEAR(bar.vertices.front().x, 2100 - 1400, 1e-6);
    EXPECT_NEAR(bar.vertices.back().x, 3900 + 1400, 1e-6);
    EXPECT_EQ(bar.startShape.SegmentCount(), 0);
}

// A thinner support bar sets the lap: C20 support bars at the start under C25 mid bars lap
// 1.4 x 40 x 20; at the end the C28 support bars leave the mid bars' own 1.4 x 40 x 25.
TEST(CalcLaps, ThinnerSupportBarSetsTheLap) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    ThickerSupportBars(f);
    auto context = f.Context();
    BeamRebarCalculator& c = SetUpOnly(*context);
    for (BeamBar* support : c.topLeftBars.runs.at(0).bars)
        support->kindSpec.spec.diameter = 20;
    const BeamBar& bar = BarAt(c.topMidBars, 0, 0);
    c.LapMidBars();
    EXPECT_NEAR(bar.vertices.front().x, 2100 - 1120, 1e-6);
    EXPECT_NEAR(bar.vertices.back().x, 3900 + 1400, 1e-6);
}

// A lap that would run past the far face less the cover stops there and bends 15d.
TEST(CalcLaps, LapPastTheFarFaceStopsAtItAndBends) {
    CalcBeamFixture f;
    ModuleBeamSettings().throughBarLap = L"3000";
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    ThickerSupportBars(f);
    auto context = f.Context();
    BeamRebarCalculator& c = SetUpOnly(*context);
    const BeamBar& bar = BarAt(c.topMidBars, 0, 0);
    c.LapMidBars();
    int cover = 0;
    ModuleBeamSettings().CoverForBar(600, 1, 0, &cover);
    EXPECT_NEAR(bar.vertices.front().x, -300 + cover, 1e-6);
    ASSERT_EQ(bar.startShape.SegmentCount(), 1);
    int bend = 0;
    bar.startShape.SegmentLength(0, &bend);
    EXPECT_EQ(bend, 15 * 25);
}

// Erection bars lap by "架立筋搭接".
TEST(CalcLaps, ErectionBarsUseTheirOwnLap) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    ThickerSupportBars(f);
    auto context = f.Context();
    BeamRebarCalculator& c = SetUpOnly(*context);
    BeamBar& bar = *c.topMidBars.runs.at(0).bars.at(0);
    bar.kindSpec.kind = KindSpec::kErection;
    bar.kindCopy = KindSpec::kErection;
    c.LapMidBars();
    EXPECT_NEAR(bar.vertices.front().x, 2100 - 150, 1e-6);
    EXPECT_NEAR(bar.vertices.back().x, 3900 + 150, 1e-6);
}

// Foundation beams carry their main bars at the bottom: their bottom mid bars lap too, those
// of other beams do not.
TEST(CalcLaps, FoundationBeamsLapTheirBottomMidBars) {
    for (const BeamKind kind : {kBeamKindJL, kBeamKindKL}) {
        SCOPED_TRACE(kind);
        CalcBeamFixture f;
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.AddSpan(0, 6000);
        auto context = f.Context();
        BeamRebarCalculator& c = SetUpOnly(*context);
        // The supports as a frame beam finds them; the lap step then sees the beam's kind.
        f.beam->notation.Kind = kind;
        const double z = c.bottomBarLevel + 4;
        auto owned = std::make_unique<BeamBar>();
        owned->vertices = {{2000, 100, z}, {4000, 100, z}};
        owned->startCalc = owned->endCalc = &c;
        owned->startKind = owned->endKind = kBarCutInSpan;
        owned->kindSpec.spec = RebarSpec{3, 25};
        BeamBar* bar = context->AdoptBar(std::move(owned));
        c.bottomMidBars.runs.clear();
        c.bottomMidBars.runs.emplace_back();
        c.bottomMidBars.runs.back().bars.push_back(bar);
        c.LapMidBars();
        int lap = 0;
        ModuleBeamSettings().ThroughBarLap(f.beam->ConcreteGrade(), RebarSpec{3, 25}, kind, &lap);
        ASSERT_GT(lap, 0);
        const double expected = kind == kBeamKindJL ? lap : 0;
        EXPECT_NEAR(bar->vertices.front().x, 2000 - expected, 1e-6);
        EXPECT_NEAR(bar->vertices.back().x, 4000 + expected, 1e-6);
    }
}

// A cantilever at the end of the beam is left alone: a mid bar cut inside it keeps its end,
// while the same bar in the span before it is lapped.
TEST(CalcLaps, RightCantileverIsSkipped) {
    for (const bool inTip : {true, false}) {
        SCOPED_TRACE(inTip);
        Cantilever t(3000, 600, L"2C25");
        BeamRebarCalculator* calc = inTip ? t.tip : t.first;
        const double x0 = inTip ? 7300 : 2000;
        auto owned = std::make_unique<BeamBar>();
        owned->vertices = {{x0, 100, 3265}, {x0 + 1000, 100, 3265}};
        owned->startCalc = owned->endCalc = calc;
        owned->startKind = kBarCutInSpan;
        owned->endKind = kBarAtEndSupport;
        owned->kindSpec.spec = RebarSpec{3, 25};
        BeamBar* bar = t.context->AdoptBar(std::move(owned));
        calc->topMidBars.runs.emplace_back();
        calc->topMidBars.runs.back().bars.push_back(bar);
        t.first->LapMidBars();
        EXPECT_NEAR(bar->vertices.front().x, inTip ? x0 : x0 - 1400, 1e-6);
    }
}

// ---- coupling-beam cross bars and haunch bars ----

// A coupling-beam cross bar C22 whose support is deeper than its anchorage laE = 40d = 880
// runs straight into it by exactly 880 along the bar beyond the near face; in a 600 column
// it stops inside the far face and is bent.
TEST(CalcExtraGroups, CouplingCrossBarAnchorsStraightIntoADeepSupport) {
    for (const double depth : {1000.0, 600.0}) {
        SCOPED_TRACE(depth);
        CalcBeamFixture f;
        f.beam->notation.Kind = kBeamKindLL;
        f.beam->notation.Diagonal.Set(2, 3, 22, 1, true);
        // Columns running on above the floor, so that the rising bar stays inside them.
        f.scene.Column(-depth / 2, -300, depth / 2, 300, 0, 2 * CalcBeamFixture::kStorey);
        f.scene.Column(8000 - depth / 2, -300, 8000 + depth / 2, 300, 0, 2 * CalcBeamFixture::kStorey);
        f.AddSpan(0, 8000);
        auto context = f.Context();
        BeamRebarCalculator& c = SetUpOnly(*context);
        ASSERT_FALSE(c.couplingCrossBars.runs.empty());
        const BeamBar& bar = BarAt(c.couplingCrossBars, 0, 0);
        const sys::Point3d p0 = bar.vertices.front();
        const sys::Point3d p1 = bar.vertices.back();
        const sys::Point3d dir = p0.Subtract(p1).Normalized();
        const double nearFace = depth / 2;
        ASSERT_NEAR(p0.x, nearFace, 1e-6);
        c.AnchorBarEnds();
        const sys::Point3d moved = bar.vertices.front();
        if (depth == 1000.0) {
            EXPECT_NEAR(moved.Subtract(p0).Dot(dir), 880, 1e-6) << "along the bar from the near face";
            EXPECT_NEAR(moved.Subtract(p0).Cross(dir).Length(), 0, 1e-6) << "on the bar's line";
            EXPECT_EQ(bar.startShape.SegmentCount(), 0);
        } else {
            EXPECT_GT(moved.x, -depth / 2) << "inside the far face";
            EXPECT_EQ(bar.startShape.SegmentCount(), 1);
        }
    }
}

// Haunch bars C25 (laE 1000) rise 400 over 500 from a 600 column into the span. Into the
// column the bar stops at the far face less the cover and the rest of its anchorage goes
// straight down; into the beam it rises until the level plane 35 below the top (about 600
// along the bar), then runs on level for the rest.
TEST(CalcExtraGroups, HaunchBarsStopAtTheSupportAndAtTheLevelPlane) {
    CalcBeamFixture f;
    notation::HaunchSpec haunch;
    haunch.length = 500;
    haunch.height = 400;
    haunch.bars.spec = RebarSpec{3, 25};
    haunch.bars.number = 4;
    f.beam->notation.Haunch = haunch;
    f.scene.Column(-600, -300, 0, 300, 0, CalcBeamFixture::kStorey);
    f.scene.Column(6000, -300, 6600, 300, 0, CalcBeamFixture::kStorey);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    BeamRebarCalculator& c = SetUpOnly(*context);
    ASSERT_FALSE(c.haunchBars.runs.empty());
    const BeamBar& bar = BarAt(c.haunchBars, 0, 0);
    ASSERT_EQ(bar.vertices.size(), 2u);
    const sys::Point3d low = bar.vertices.front();
    const sys::Point3d high = bar.vertices.back();
    c.AnchorBarEnds();
    const std::vector<sys::Point3d>& v = bar.vertices;
    ASSERT_EQ(v.size(), 4u);
    // Into the column: run along the bar, then the rest straight down.
    const sys::Point3d down = low.Subtract(high).Normalized();
    const double runIn = v[1].Subtract(low).Dot(down);
    EXPECT_GT(v[1].x, -600) << "inside the far face";
    EXPECT_NEAR(v[0].x, v[1].x, 1e-6);
    EXPECT_NEAR(v[1].z - v[0].z + runIn, 1000, 1.0) << "run and bend make the anchorage";
    // Into the beam: up to the level plane, then level.
    EXPECT_NEAR(v[2].z, 3300 - 25 - 10, 1.0) << "the run is whole millimetres";
    EXPECT_NEAR(v[3].z, v[2].z, 1e-6);
    const double runUp = v[2].Subtract(high).Length();
    EXPECT_LT(runUp, 1000) << "the level plane comes before the full anchorage";
    EXPECT_NEAR(runUp + (v[3].x - v[2].x), 1000, 1.0);
    EXPECT_GT(v[3].x, v[2].x);
}

// When the settings anchor bottom bars into the haunch, the bottom bars at a haunched end
// are left to the haunch cut; otherwise they are anchored into the column.
TEST(CalcExtraGroups, BottomBarsAtAHaunchAreLeftToTheHaunchCut) {
    for (const bool intoHaunch : {true, false}) {
        SCOPED_TRACE(intoHaunch);
        CalcBeamFixture f;
        ModuleBeamSettings().SetHaunchBottomIntoHaunch(intoHaunch);
        notation::HaunchSpec haunch;
        haunch.length = 500;
        haunch.height = 250;
        haunch.bars.spec = RebarSpec{3, 25};
        haunch.bars.number = 4;
        f.beam->notation.Haunch = haunch;
        f.scene.Column(-600, -300, 0, 300, 0, CalcBeamFixture::kStorey);
        f.scene.Column(6000, -300, 6600, 300, 0, CalcBeamFixture::kStorey);
        f.AddSpan(0, 6000);
        auto context = f.Context();
        BeamRebarCalculator& c = SetUpOnly(*context);
        ASSERT_TRUE(f.beam->spans[0].StartCondition());
        const BeamBar& bar = BarAt(c.bottomLeftBars, 0, 0);
        const double before = bar.vertices.front().x;
        c.AnchorBarEnds();
        if (intoHaunch) EXPECT_EQ(bar.vertices.front().x, before);
        else EXPECT_LT(bar.vertices.front().x, before);
    }
}

// A whole beam with cantilevers at both ends, two spans and side bars runs through every step:
// each bar end at a support or a tip has been anchored or cut back.
TEST(CalcAnchorage, WholeBeamWithCantileversAtBothEnds) {
    CalcBeamFixture f;
    f.beam->notation.SideBars.SetCount(3, 12, 4, false);
    f.ColumnAt(2000);
    f.ColumnAt(8000);
    f.ColumnAt(14000);
    f.AddSpan(0, 1700);
    f.AddSpan(2300, 7700);
    f.AddSpan(8300, 13700);
    f.AddSpan(14300, 16000);
    f.beam->spans[0].supportNotes[2].SetText(L"4C25 2/2");
    f.beam->spans[3].supportNotes[0].SetText(L"3C22");
    auto context = f.Context();
    ASSERT_EQ(context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1), 0);
    EXPECT_FALSE(f.beam->IsCalcIncomplete());
    const BeamRebarCalculator& left = *context->calculators.front();
    const BeamRebarCalculator& right = *context->calculators.back();
    int tips = 0;
    for (const BarRun& run : left.topRightBars.runs) {
        for (const BeamBar* bar : run.bars) {
            if (bar->startCalc != &left || bar->startKind != kBarFreeEnd) continue;
            EXPECT_GT(bar->vertices.front().x, 0.0) << "cut back from the tip";
            ++tips;
        }
    }
    for (const BarRun& run : right.topLeftBars.runs) {
        for (const BeamBar* bar : run.bars) {
            if (bar->endCalc != &right || bar->endKind != kBarFreeEnd) continue;
            EXPECT_LT(bar->vertices.back().x, 16000.0) << "cut back from the tip";
            EXPECT_NE(bar->endShape.SegmentCount(), 0);
            ++tips;
        }
    }
    EXPECT_EQ(tips, 4 + 3);
}

} // namespace
} // namespace korvath
