#include <array>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beamcalc/bar_joint_cut.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/joint_span.h"
#include "plugins/korvath/beamcalc/joint_zone_record.h"
#include "plugins/korvath/beamcalc/staggered_run_split.h"
#include "plugins/korvath/beamcalc/stock_length_joint_placement.h"
#include "plugins/korvath/beamcalc/zoned_joint_placement.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"

namespace korvath {
namespace {

using Zones = std::vector<JointZone>;

// ---- zone lists ----

TEST(FindJointZone, ContainingBeforeAndAfter) {
    const Zones zones{{1000, 2000}, {5000, 6000}};
    const struct {
        int position;
        int containing, before, after;
    } cases[] = {
        {5500, 2, 1, 0}, {3000, 0, 1, 2}, {500, 0, 0, 1},  {1000, 1, 0, 2},
        {2000, 1, 0, 2}, {6000, 2, 1, 0}, {6001, 0, 2, 0},
    };
    for (const auto& c : cases) {
        const int packed = FindJointZone(zones, c.position);
        EXPECT_EQ(ContainingZone(packed), c.containing) << c.position;
        EXPECT_EQ(ZoneBefore(packed), c.before) << c.position;
        EXPECT_EQ(ZoneAfter(packed), c.after) << c.position;
    }
    EXPECT_EQ(FindJointZone({}, 100), 0);
}

TEST(FindJointZone, LooksAtNoMoreZonesThanItsFieldsHold) {
    Zones many;
    for (int i = 0; i < 1100; ++i)
        many.push_back({i * 10, i * 10 + 5});
    // Zone 1051 holds the position but lies past the 1023 the answer can name.
    const int packed = FindJointZone(many, 10502);
    EXPECT_EQ(ContainingZone(packed), 0);
    EXPECT_EQ(ZoneBefore(packed), 1023);
    EXPECT_EQ(ZoneAfter(packed), 0);
}

TEST(JointZoneRecord, ExclusionsRemoveSplitAndTrimZones) {
    const struct {
        JointZone exclusion;
        Zones free;
    } cases[] = {
        {{900, 2100}, {}},
        {{1200, 1500}, {{1000, 1200}, {1500, 2000}}},
        {{1800, 2500}, {{1000, 1800}}},
        {{500, 1500}, {{1500, 2000}}},
        {{1000, 2500}, {{1000, 1000}}},
        {{2000, 2500}, {{1000, 2000}}},
        {{2001, 2500}, {{1000, 2000}}},
        {{3000, 4000}, {{1000, 2000}}},
    };
    for (const auto& c : cases) {
        JointZoneRecord record;
        record.zones = {{1000, 2000}};
        record.AddExclusion(c.exclusion.from, c.exclusion.to);
        Zones out{{-5, -1}};
        record.AppendFreeZones(out);
        Zones expected{{-5, -1}};
        expected.insert(expected.end(), c.free.begin(), c.free.end());
        EXPECT_EQ(out, expected) << c.exclusion.from << ".." << c.exclusion.to;
        EXPECT_TRUE(record.exclusions.empty()) << "exclusions are consumed";
        EXPECT_EQ(record.zones, (Zones{{1000, 2000}})) << "the zones themselves stay";
    }
}

// ---- a beam of spans along x ----

class JointBeamTest : public ::testing::Test {
protected:
    JointBeam beam;
    std::vector<std::unique_ptr<BeamRebarCalculator>> calculators;
    std::vector<std::unique_ptr<std::array<BarRunList, JointSpan::kRunListCount>>> lists;
    std::vector<std::unique_ptr<BeamBar>> bars;

    // A span from x0 to x1 with both lists kinds set as the calculator sets them.
    JointSpan& Span(double x0, double x1, bool startSupported = true, bool endSupported = true) {
        calculators.push_back(std::make_unique<BeamRebarCalculator>());
        calculators.back()->spanIndex = static_cast<int>(calculators.size()) - 1;
        lists.push_back(std::make_unique<std::array<BarRunList, JointSpan::kRunListCount>>());
        auto& l = *lists.back();
        const int kinds[] = {1, 1, 1, 3, 2, 2, 2};
        for (int i = 0; i < JointSpan::kRunListCount; ++i)
            l[i].kind = kinds[i];
        JointSpan& span =
            beam.AddSpan(calculators.back().get(), {{x0, 0}, {x1, 0}}, x1 - x0, startSupported, endSupported);
        for (int i = 0; i < JointSpan::kRunListCount; ++i)
            span.runs[i] = &l[i];
        return span;
    }

    BarRunList& List(int span, JointSpan::RunList which) { return (*lists[span])[which]; }

    // A straight bar from x0 to x1 with a lap joint rule of the given length.
    BeamBar& Bar(double x0, double x1, int startSpan, int endSpan, std::vector<int> stock, int lap) {
        bars.push_back(std::make_unique<BeamBar>());
        BeamBar& bar = *bars.back();
        bar.vertices = {{x0, 0, 0}, {x1, 0, 0}};
        bar.startCalc = calculators[startSpan].get();
        bar.endCalc = calculators[endSpan].get();
        bar.kindSpec = KindSpec::FromSpec(RebarSpec{3, 25});
        bar.pieceLengths = std::move(stock);
        bar.joint.SetType(RebarJoint::kLap);
        bar.joint.length = static_cast<std::int16_t>(lap);
        return bar;
    }

    void AddRun(BarRunList& list, std::vector<BeamBar*> runBars, int code = 1) {
        BarRun run;
        run.bars = std::move(runBars);
        run.code = code;
        list.runs.push_back(std::move(run));
    }

    static std::vector<int> Gaps(const BeamBar& bar) {
        std::vector<int> out;
        for (const RebarJoint& j : bar.joints)
            out.push_back(j.gap);
        return out;
    }
};

TEST_F(JointBeamTest, EndThirdsReachOverTheGapAndFreeEndsOpenTheWholeSpan) {
    Span(0, 6000);
    Span(6400, 12400);
    beam.SpanAt(0)->ComputeJointZones(false);
    EXPECT_EQ(beam.SpanAt(0)->zones.zones, (Zones{{0, 2000}, {4000, 6400}}));
    EXPECT_EQ(beam.SpanAt(1)->zones.zones, (Zones{{6400, 8400}, {10400, 12400}}));
    beam.SpanAt(0)->ComputeJointZones(true);
    EXPECT_EQ(beam.SpanAt(0)->zones.zones, (Zones{{2000, 4000}}));
    EXPECT_EQ(beam.SpanAt(1)->zones.zones, (Zones{{8400, 10400}}));

    // A span with a support at one end only.
    beam.SpanAt(1)->endSupported = false;
    beam.SpanAt(0)->ComputeJointZones(false);
    EXPECT_EQ(beam.SpanAt(1)->zones.zones, (Zones{{6400, 12400}}));
    beam.SpanAt(0)->ComputeJointZones(true);
    EXPECT_TRUE(beam.SpanAt(1)->zones.zones.empty());
}

TEST_F(JointBeamTest, MergedSpansAreSkippedAlongTheChain) {
    Span(0, 3000);
    JointSpan& merged = Span(3000, 6000);
    Span(6000, 9000);
    merged.mergedInto = 0;
    merged.spanLength = 0;
    beam.SpanAt(0)->spanLength = 6000;
    EXPECT_EQ(beam.SpanAt(0)->Next(), beam.SpanAt(2));
    EXPECT_EQ(merged.Next(), beam.SpanAt(2));
    EXPECT_EQ(merged.Previous(), nullptr);
    EXPECT_EQ(beam.SpanAt(2)->Next(), nullptr);
    EXPECT_EQ(beam.SpanAt(2)->First(), beam.SpanAt(0));

    beam.SpanAt(0)->ComputeJointZones(true);
    EXPECT_EQ(beam.SpanAt(0)->zones.zones, (Zones{{2000, 4000}}));
    EXPECT_TRUE(merged.zones.zones.empty());
}

// Three 6 m spans; two top bars through all of them from 300 before the first support,
// 9 m stock, 800 laps (stagger 1040). Worked by hand from the placement rules:
// bar 1: the first stock bar ends (with its lap) at 8700, inside the middle third
//   [8000, 10000]: joint at 8200. The next reaches 16900, past [14000, 16000]: the joint
//   goes to that zone's middle less the cursor, 6300, rounded to 6000, less two laps: 4400.
// bar 2: the first bar's joints keep [6860, 9740] and [12060, 14940] clear, leaving
//   [9740, 10000] and [14940, 16000]. Its first stock bar ends at 8700, before the trimmed
//   zone: the joint goes back to the first zone's middle, 3300 from the start, rounded to
//   3000, less one lap: 2200; then to the middles of the trimmed zones: 7170 -> 7000 -> 5400,
//   and 6570 -> 7000 -> 5400.
TEST_F(JointBeamTest, TopBarsTakeStaggeredJointsInTheMiddleThirds) {
    Span(0, 6000);
    Span(6000, 12000);
    Span(12000, 18000);
    beam.topZoned = true;
    BeamBar& first = Bar(-300, 18300, 0, 2, {9000}, 800);
    BeamBar& second = Bar(-300, 18300, 0, 2, {9000}, 800);
    AddRun(List(0, JointSpan::kTopRunsA), {&first, &second});

    beam.SpanAt(0)->PlaceJoints(false, JointSpan::kTopLayer, 0);
    EXPECT_EQ(Gaps(first), (std::vector<int>{8200, 4400}));
    EXPECT_EQ(Gaps(second), (std::vector<int>{2200, 5400, 5400}));
    for (const RebarJoint& j : second.joints) {
        EXPECT_EQ(j.Type(), RebarJoint::kLap);
        EXPECT_EQ(j.Length(), 800);
    }
}

TEST_F(JointBeamTest, FoundationBeamsSwapTheZonesOfTopAndBottomBars) {
    // One 9 m span; 5 m stock, 500 laps. In the middle third [3000, 6000] the first stock
    // bar's end (5000) lies inside: joint at 4500. In the end thirds it lies between them:
    // the joint goes to the first third's middle (1500 rounds down to 1000, less the lap:
    // 500), then full stock bars lead to the second third: 4000.
    const std::vector<int> middleThird{4500};
    const std::vector<int> endThirds{500, 4000};
    const struct {
        bool foundation;
        bool stockOnly;
        std::vector<int> top, bottom;
    } cases[] = {
        {false, false, middleThird, endThirds},
        {true, false, endThirds, middleThird},
        // Cut by stock length only: the first stock bar ends the same way for both.
        {false, true, {4500}, {4500}},
    };
    for (const auto& c : cases) {
        calculators.clear();
        lists.clear();
        bars.clear();
        beam.spans.clear();
        beam.foundation = c.foundation;
        beam.topZoned = beam.bottomZoned = true;
        Span(0, 9000);
        BeamBar& top = Bar(0, 9000, 0, 0, {5000}, 500);
        BeamBar& bottom = Bar(0, 9000, 0, 0, {5000}, 500);
        AddRun(List(0, JointSpan::kTopRunsB), {&top});
        AddRun(List(0, JointSpan::kBottomRunsC), {&bottom});
        beam.SpanAt(0)->PlaceJoints(c.stockOnly, -1, 0);
        EXPECT_EQ(Gaps(top), c.top) << c.foundation << c.stockOnly;
        EXPECT_EQ(Gaps(bottom), c.bottom) << c.foundation << c.stockOnly;
    }
}

TEST_F(JointBeamTest, TopAndBottomInOneCallKeepTheTopBarsOfLaterSpansOnTopZones) {
    // Two 9 m spans, bars as in the test above. The top bar of the second span belongs in
    // its middle third (joint at 4500), not in the end thirds computed for the bottom bars.
    Span(0, 9000);
    Span(9000, 18000);
    beam.topZoned = beam.bottomZoned = true;
    BeamBar& top = Bar(9000, 18000, 1, 1, {5000}, 500);
    BeamBar& bottom = Bar(0, 9000, 0, 0, {5000}, 500);
    AddRun(List(1, JointSpan::kTopRunsA), {&top});
    AddRun(List(0, JointSpan::kBottomRunsA), {&bottom});
    beam.SpanAt(0)->PlaceJoints(false, JointSpan::kTopLayer | JointSpan::kBottomLayer, 0);
    EXPECT_EQ(Gaps(top), (std::vector<int>{4500}));
    EXPECT_EQ(Gaps(bottom), (std::vector<int>{500, 4000}));
}

TEST_F(JointBeamTest, BarThatOneStockBarHoldsGetsNoJoint) {
    // An 18 m span with its end thirds from 0 to 6000 and from 12000.
    Span(0, 18000);
    beam.bottomZoned = true;
    // 8700 of path and a 300 end shape fill one 9 m stock bar exactly.
    BeamBar& bar = Bar(0, 8700, 0, 0, {9000}, 800);
    bar.endShape.SetSingleSegment(300, 0);
    ASSERT_EQ(EndShapeLength(bar.endShape, bar), 300);
    AddRun(List(0, JointSpan::kBottomRunsA), {&bar});
    beam.SpanAt(0)->PlaceJoints(false, JointSpan::kBottomLayer, 0);
    EXPECT_TRUE(bar.joints.empty());

    // One millimetre more: the first stock bar ends between the zones, and full stock
    // bars are cut towards the next zone.
    bar.vertices.back().x = 8701;
    beam.SpanAt(0)->PlaceJoints(false, JointSpan::kBottomLayer, 0);
    EXPECT_EQ(Gaps(bar), (std::vector<int>{8200}));
}

TEST(ZonedJointPlacement, StaggerDistanceAndRounding) {
    const struct {
        int type, length, diameter, stagger;
    } staggers[] = {
        {RebarJoint::kLap, 800, 25, 1040},       {RebarJoint::kSleeve, 0, 12, 500},
        {RebarJoint::kSleeve, 0, 25, 875},       {RebarJoint::kButtWeld, 0, 14, 500},
        {RebarJoint::kDoubleWeld, 200, 20, 700},
    };
    for (const auto& s : staggers) {
        BeamBar bar;
        bar.joint.SetType(s.type);
        bar.joint.length = static_cast<std::int16_t>(s.length);
        bar.kindSpec = KindSpec::FromSpec(RebarSpec{3, static_cast<std::uint8_t>(s.diameter)});
        EXPECT_EQ(JointStaggerDistance(bar), s.stagger) << s.type << " d" << s.diameter;
    }
    const struct {
        std::int64_t in, out;
    } roundings[] = {{12600, 13000}, {12500, 12000}, {12400, 12000}, {501, 1000}, {500, 0}, {-1700, -1000}};
    for (const auto& r : roundings)
        EXPECT_EQ(RoundToThousands(r.in), r.out) << r.in;
}

TEST(ZonedJointPlacement, SecondPassDropsJointsOfNoLengthAndPastTheBarEnd) {
    const struct {
        std::vector<int> gaps;
        std::vector<int> kept;
    } cases[] = {
        // After the first joint the sum is 9800, its middle 10200 lies on the bar; after
        // the second it is 19200, past 18000.
        {{9000, 9000}, {9000}},
        {{0, 9000, 9000}, {9000}},
        {{6000, 0, 6000}, {6000, 6000}},
        {{8000, 8000}, {8000, 8000}},
    };
    for (const auto& c : cases) {
        BeamBar bar;
        bar.vertices = {{0, 0, 0}, {18000, 0, 0}};
        for (int gap : c.gaps)
            bar.joints.emplace_back(gap, std::uint8_t{RebarJoint::kLap}, std::int16_t{800});
        DropJointsPastBarEnd(bar);
        std::vector<int> kept;
        for (const RebarJoint& j : bar.joints)
            kept.push_back(j.gap);
        EXPECT_EQ(kept, c.kept) << c.gaps.size();
    }
}

TEST_F(JointBeamTest, StockBelowTheJointLengthEndsWithoutJointsBehindTheCursor) {
    // Rules that leave nothing of a stock bar after its laps: every placement must still
    // end, and no joint may lie behind the one before it.
    Span(0, 9000);
    for (const bool zoned : {true, false}) {
        beam.topZoned = zoned;
        BeamBar& bar = Bar(0, 30000, 0, 0, {600}, 800);
        List(0, JointSpan::kTopRunsA).runs.clear();
        AddRun(List(0, JointSpan::kTopRunsA), {&bar});
        beam.SpanAt(0)->PlaceJoints(false, JointSpan::kTopLayer, 0);
        EXPECT_LE(bar.joints.size(), kMaxJointsPerBar);
        for (const RebarJoint& j : bar.joints)
            EXPECT_GE(j.gap, 0) << zoned;
    }
}

TEST_F(JointBeamTest, JointRulesReachTheSelectedListsOfEveryLaterSpan) {
    testing::ScopedFakeRuleHost scope;
    Span(0, 6000);
    Span(6000, 12000);
    BeamBar& top = Bar(0, 6000, 0, 0, {}, 0);
    BeamBar& bottom = Bar(0, 6000, 0, 0, {}, 0);
    BeamBar& side = Bar(6000, 12000, 1, 1, {}, 0);
    for (BeamBar* bar : {&top, &bottom, &side})
        bar->joint = RebarJoint();
    AddRun(List(0, JointSpan::kTopRunsB), {&top});
    AddRun(List(0, JointSpan::kBottomRunsC), {&bottom});
    AddRun(List(1, JointSpan::kSideRuns), {&side});

    beam.SpanAt(0)->AssignJointRules(JointSpan::kBottomLayer | JointSpan::kSideLayer);
    EXPECT_EQ(top.joint.Type(), 0) << "top bars were not asked for";
    EXPECT_TRUE(top.pieceLengths.empty());
    for (const BeamBar* bar : {&bottom, &side}) {
        EXPECT_NE(bar->joint.Type(), 0);
        ASSERT_FALSE(bar->pieceLengths.empty());
        EXPECT_EQ(bar->joint.gap, bar->pieceLengths.front())
            << "the template starts at the first stock length";
    }
}

// ---- placement by stock length ----

TEST_F(JointBeamTest, ShortSectionPastAJointLineIsCutAsAPlainBar) {
    // The settings' stub lengths 1000 and 2000 give a merge limit of 3000.
    Span(0, 9000);
    BeamSettings settings;
    settings.projectingLength2 = 1800;
    settings.SetTopBarJointZoned(false);
    settings.SetBottomBarJointZoned(true);
    beam.TakeSettings(settings);
    EXPECT_FALSE(beam.topZoned);
    EXPECT_TRUE(beam.bottomZoned);
    EXPECT_EQ(beam.MergeLimit(), 2700);
    settings.projectingLength2 = 2000;
    beam.TakeSettings(settings);
    ASSERT_EQ(beam.MergeLimit(), 3000);
    const struct {
        int first, last;
        std::vector<int> gaps;
        bool marked;
    } cases[] = {
        // As one stretch: a 6 m stock bar less its lap.
        {6000, 3000, {5500}, false},
        // By sections: the first section's shifted end gets a marked joint.
        {5999, 3001, {5499}, true},
    };
    for (const auto& c : cases) {
        BeamBar& bar = Bar(0, 9000, 0, 0, {6000}, 500);
        bar.jointCrossings = {{1, c.first, 0}, {-1, c.last, 1}};
        BarRunList& list = List(0, JointSpan::kSideRuns);
        list.runs.clear();
        AddRun(list, {&bar});
        PlaceJointsByStockLength(list, beam);
        EXPECT_EQ(Gaps(bar), c.gaps) << c.last;
        ASSERT_FALSE(bar.joints.empty());
        EXPECT_EQ(bar.joints.back().IsMarked(), c.marked) << c.last;
    }
}

TEST_F(JointBeamTest, SectionBoundariesShiftByTheStubOfTheBarsPlaceInItsGroup) {
    Span(0, 11000);
    const struct {
        int middle;
        int placeInGroup;
        std::vector<int> sections;
        std::vector<int> gaps;
    } cases[] = {
        // Below the merge limit the section goes whole to its neighbour.
        {2999, 0, {4000, 0, 6999}, {5500}},
        // At the limit the stub moves: 1000 for an even place, 2000 for an odd one, and the
        // shifted section ends in a marked joint.
        {3000, 0, {4000, 2000, 5000}, {1500}},
        {3000, 1, {4000, 1000, 6000}, {500}},
    };
    for (const auto& c : cases) {
        BeamBar& other = Bar(0, 11000, 0, 0, {6000}, 500);
        BeamBar& bar = Bar(0, 4000 + c.middle + 4000, 0, 0, {6000}, 500);
        bar.jointCrossings = {{0, 4000, 0}, {-1, c.middle, 1}, {0, 4000, -1}};
        beam.staggerGroups.clear();
        // The group of the run (code 7) and list kind (3) at joint line 1.
        if (c.placeInGroup == 1) AddBarToJointGroup(beam.staggerGroups, other, 3, 7, 1);
        AddBarToJointGroup(beam.staggerGroups, bar, 3, 7, 1);
        BarRunList& list = List(0, JointSpan::kSideRuns);
        list.runs.clear();
        AddRun(list, {&bar}, 7);
        PlaceJointsByStockLength(list, beam);
        std::vector<int> sections;
        for (const JointCrossing& s : bar.jointCrossings)
            sections.push_back(s.pieceLength);
        EXPECT_EQ(sections, c.sections) << c.middle << "/" << c.placeInGroup;
        EXPECT_EQ(Gaps(bar), c.gaps) << c.middle << "/" << c.placeInGroup;
        EXPECT_EQ(bar.joints.back().IsMarked(), c.middle >= 3000);
    }
}

TEST_F(JointBeamTest, PresetJointLinesCutBarsAndFileThemForStaggering) {
    Span(0, 9000);
    beam.presetJoints = {sys::DirectedSegment2d::Through({3000, -500}, {3000, 500})};
    BeamBar& bar = Bar(0, 9000, 0, 0, {6000}, 500);
    BeamBar& sideBar = Bar(0, 9000, 0, 0, {6000}, 500);
    AddRun(List(0, JointSpan::kTopRunsA), {&bar}, 7);
    AddRun(List(0, JointSpan::kSideRuns), {&sideBar}, 4);
    beam.SpanAt(0)->ApplyPresetJoints();
    ASSERT_EQ(bar.jointCrossings.size(), 2u);
    EXPECT_EQ(bar.jointCrossings[0].pieceLength, 3000);
    ASSERT_EQ(beam.staggerGroups.size(), 2u);
    EXPECT_EQ(beam.staggerGroups[0].key, (std::array<std::int32_t, 3>{7, 1, 0}));
    EXPECT_EQ(beam.staggerGroups[1].key, (std::array<std::int32_t, 3>{4, 3, 0}));
    int place = -1;
    EXPECT_EQ(StubLengthForBar(beam.staggerGroups, sideBar, {4, 3, 0}, &place, 1000, 2000), 1000);
    EXPECT_EQ(place, 0);
    EXPECT_EQ(StubLengthForBar(beam.staggerGroups, sideBar, {4, 3, 9}, &place, 1000, 2000), 0);
    EXPECT_EQ(place, 0) << "untouched without a group";
}

TEST_F(JointBeamTest, SplitStaggeredRunsMovesEverySecondBarIntoARunBeforeIt) {
    Span(0, 9000);
    BarRunList& list = List(0, JointSpan::kTopRunsA);
    BeamBar& untouched = Bar(0, 9000, 0, 0, {6000}, 500);
    AddRun(list, {&untouched, &untouched}, 1);
    std::vector<BeamBar*> four;
    for (int i = 0; i < 4; ++i)
        four.push_back(&Bar(0, 9000, 0, 0, {6000}, 500));
    four[0]->endShape.SetSingleSegment(300, 0);
    four[1]->joints.emplace_back(5500, std::uint8_t{RebarJoint::kLap}, std::int16_t{500});
    AddRun(list, four, 5);
    BeamBar& single = Bar(0, 9000, 0, 0, {6000}, 500);
    AddRun(list, {&single}, 6);

    SplitStaggeredRuns(list, 1);
    ASSERT_EQ(list.runs.size(), 4u);
    EXPECT_EQ(list.runs[0].bars.size(), 2u) << "runs before the first index stay";
    EXPECT_EQ(list.runs[1].bars, (std::vector<BeamBar*>{four[1], four[3]}));
    EXPECT_EQ(list.runs[1].code, 5);
    EXPECT_EQ(list.runs[2].bars, (std::vector<BeamBar*>{four[0], four[2]}));
    EXPECT_EQ(list.runs[3].bars, (std::vector<BeamBar*>{&single}));
    // Re-cut from the other end: one 5500 piece, the 3000 remainder first.
    EXPECT_EQ(Gaps(*four[1]), (std::vector<int>{3000}));

    // A second bar whose start is shaped like the first bar's end stays in its run.
    BarRunList alike;
    BeamBar& a = Bar(0, 9000, 0, 0, {6000}, 500);
    BeamBar& b = Bar(0, 9000, 0, 0, {6000}, 500);
    b.joints.emplace_back(5500, std::uint8_t{RebarJoint::kLap}, std::int16_t{500});
    AddRun(alike, {&a, &b});
    SplitStaggeredRuns(alike, 0);
    EXPECT_EQ(alike.runs.size(), 1u);
    EXPECT_EQ(Gaps(b), (std::vector<int>{5500}));
}

} // namespace
} // namespace korvath
