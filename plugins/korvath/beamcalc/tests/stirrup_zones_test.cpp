/*
 * Checks how a group of spans is divided into stirrup zones and how those zones are then changed.
 * LayOutSingleGroupZones builds two parallel lists, one for the calculation and one for the span;
 * MarkZoneIn cuts stretches for additional stirrups or extra ranges into the first, and
 * MergeEqualZones joins neighbours that match. Starts and lengths run along the group from 0, and
 * in the expected lists the zones follow each other without gap or overlap, so a change to one
 * length has to show up in the next start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/beam/span_mark.h"
#include "plugins/korvath/beamcalc/stirrup_zone_layout.h"

namespace korvath {
namespace {

// A normal spacing of 0 means that the dense spacing applies throughout. The casts narrow to the
// field types, so spacings must fit 16 bits and legs 8.
StirrupSpec Spec(int dense, int normal, int legs = 2) {
    StirrupSpec s;
    s.dense.Set(3, 8);
    s.denseSpacing = static_cast<std::uint16_t>(dense);
    s.normalSpacing = static_cast<std::uint16_t>(normal);
    s.legs = static_cast<std::uint8_t>(legs);
    return s;
}

// The four values that most tests compare; legs, extra count, source and group are left out and
// need their own checks.
struct Shape {
    int start;
    int length;
    int kind;
    int spacing;
};

std::vector<Shape> ShapesOf(const std::vector<CalcStirrupZone>& zones) {
    std::vector<Shape> out;
    for (const CalcStirrupZone& z : zones)
        out.push_back({z.start, z.length, z.kind, z.spacing});
    return out;
}

// Returns void because ASSERT_EQ requires it. The size check leaves this helper before the loop
// can index past the shorter list; the calling test goes on.
void ExpectShapes(const std::vector<CalcStirrupZone>& zones, const std::vector<Shape>& expected) {
    const std::vector<Shape> got = ShapesOf(zones);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].start, expected[i].start);
        EXPECT_EQ(got[i].length, expected[i].length);
        EXPECT_EQ(got[i].kind, expected[i].kind);
        EXPECT_EQ(got[i].spacing, expected[i].spacing);
    }
}

TEST(StirrupZones, DenseEndsAroundANormalMiddleOrOneDenseZone) {
    SingleGroupZoneInput in;
    in.spec = Spec(100, 200);
    in.denseAtEnds = true;
    in.denseLength = 900;
    in.groupLength = 3000;
    std::vector<CalcStirrupZone> zones;
    std::vector<StirrupZone> span;
    LayOutSingleGroupZones(in, &zones, &span);
    // The middle is what the dense ends leave: 3000 - 2 x 900 = 1200, starting at 900.
    ExpectShapes(zones, {{0, 900, 1, 100}, {900, 1200, 0, 200}, {2100, 900, 1, 100}});
    ASSERT_EQ(span.size(), 3u);
    EXPECT_EQ(span[0].kind, 1);
    EXPECT_EQ(span[1].kind, 0);
    EXPECT_EQ(span[1].length, 1200u);
    EXPECT_EQ(span[1].spacing, 200);
    EXPECT_EQ(zones[0].group, 1);
    EXPECT_EQ(zones[1].group, 0);
    EXPECT_EQ(zones[1].source, 2);

    // 900 + 900 + 1.5 x 200 reaches the 2000 of the group: all of it is dense.
    in.groupLength = 2000;
    // The same two vectors are passed again and end with one zone each: the layout replaces their
    // content instead of adding to it.
    LayOutSingleGroupZones(in, &zones, &span);
    ExpectShapes(zones, {{0, 2000, 1, 100}});
    ASSERT_EQ(span.size(), 1u);
    EXPECT_EQ(span[0].kind, 1);
    EXPECT_EQ(span[0].length, 2000u);
}

TEST(StirrupZones, SpecialCasesOfTheSingleGroup) {
    std::vector<CalcStirrupZone> zones;
    std::vector<StirrupZone> span;
    SingleGroupZoneInput in;
    in.groupLength = 3000;
    in.denseAtEnds = true;
    in.denseLength = 900;

    // One spacing throughout: one zone taking the dense spec.
    in.spec = Spec(150, 0);
    // The dense ends requested above are ignored here: with a single spacing there is nothing to
    // set them apart from. The zone is of the normal kind but carries group 1, as the dense zones
    // do.
    LayOutSingleGroupZones(in, &zones, &span);
    ExpectShapes(zones, {{0, 3000, 0, 150}});
    EXPECT_EQ(zones[0].group, 1);

    // A close normal spacing between dense ends is laid out like additional stirrups; the
    // span keeps a normal zone.
    in.spec = Spec(50, 90);
    // The two lists disagree on purpose in the middle: kind 2 for the calculation, kind 0 for the
    // span. Code that reads one list must not assume the kinds of the other.
    LayOutSingleGroupZones(in, &zones, &span);
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_EQ(zones[1].kind, CalcStirrupZone::kAdditional);
    EXPECT_EQ(span[1].kind, 0);

    // A cantilever (one end free) has no dense ends.
    in.spec = Spec(100, 200);
    in.denseAtEnds = false;
    LayOutSingleGroupZones(in, &zones, &span);
    ExpectShapes(zones, {{0, 3000, 0, 200}});

    // A counted dense zone is at least the count of stirrups long.
    in.denseAtEnds = true;
    // 12 stirrups at 100 need 1200, more than the 900 asked for, so both ends grow to 1200 and the
    // middle shrinks to 6000 - 2400 = 3600.
    in.spec.count = 12;
    in.groupLength = 6000;
    LayOutSingleGroupZones(in, &zones, &span);
    ExpectShapes(zones, {{0, 1200, 1, 100}, {1200, 3600, 0, 200}, {4800, 1200, 1, 100}});

    // An empty spec gives no zones.
    in.spec = StirrupSpec{};
    LayOutSingleGroupZones(in, &zones, &span);
    EXPECT_TRUE(zones.empty());
    EXPECT_TRUE(span.empty());
}

// Only the start has a haunch. Its 500 come first, then a dense zone of haunchDense, 600, in place
// of the usual 900; the plain end keeps 900 and starts at 5100. That leaves 5100 - 1100 = 4000 for
// the middle.
TEST(StirrupZones, HaunchesTakeTheEndsOfTheGroup) {
    SingleGroupZoneInput in;
    in.spec = Spec(100, 200);
    in.groupLength = 6000;
    in.denseAtEnds = true;
    in.denseLength = 900;
    in.startHaunch = 500;
    in.haunchDense = 600;
    in.haunchSpacing = 100;
    std::vector<CalcStirrupZone> zones;
    std::vector<StirrupZone> span;
    LayOutSingleGroupZones(in, &zones, &span);
    ExpectShapes(zones, {{0, 500, 3, 100}, {500, 600, 1, 100}, {1100, 4000, 0, 200}, {5100, 900, 1, 100}});
    // The span list has its own kind codes: a haunch is 3 in the calculation list and 4 here,
    // while 4 in the calculation list is an extra range.
    EXPECT_EQ(span[0].kind, 4);
}

std::vector<CalcStirrupZone> ThreeZones() {
    // The arguments are spacing, legs, start, length, kind, extra count, source and group.
    return {CalcStirrupZone(100, 2, 0, 900, 1, 0, 1, 1), CalcStirrupZone(200, 2, 900, 1200, 0, 0, 2, 0),
            CalcStirrupZone(100, 2, 2100, 900, 1, 0, 1, 1)};
}

// Dense zones are never cut or changed; only the part of the stretch that lies in the normal zone
// is marked. From 800 to 1100 this leaves 900 to 1100. The marked part gets spacing 50 only where
// it lies strictly inside the normal zone; where it touches the zone's start it keeps 200.
TEST(StirrupZones, MarkingAStretch) {
    struct Case {
        const char* name;
        int start;
        int length;
        std::vector<Shape> expected;
    };
    const std::vector<Case> cases = {
        {"inside the normal zone: split in three",
         1000,
         100,
         {{0, 900, 1, 100},
          {900, 100, 0, 200},
          {1000, 100, 2, 50},
          {1100, 1000, 0, 200},
          {2100, 900, 1, 100}}},
        {"inside a dense zone: unchanged",
         300,
         100,
         {{0, 900, 1, 100}, {900, 1200, 0, 200}, {2100, 900, 1, 100}}},
        {"at the normal zone's start",
         900,
         100,
         {{0, 900, 1, 100}, {900, 100, 2, 200}, {1000, 1100, 0, 200}, {2100, 900, 1, 100}}},
        {"covering the whole normal zone",
         900,
         1200,
         {{0, 900, 1, 100}, {900, 1200, 2, 200}, {2100, 900, 1, 100}}},
        {"from a dense zone into the normal one",
         800,
         300,
         {{0, 900, 1, 100}, {900, 200, 2, 200}, {1100, 1000, 0, 200}, {2100, 900, 1, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Marking changes the list in place, so each case starts from a fresh copy.
        std::vector<CalcStirrupZone> zones = ThreeZones();
        MarkZoneIn(zones, c.start, c.length, CalcStirrupZone::kAdditional, 1, 0);
        ExpectShapes(zones, c.expected);
    }
}

TEST(StirrupZones, AStretchNearTheGroupStartIsIgnoredInTheFirstZone) {
    std::vector<CalcStirrupZone> zones = {CalcStirrupZone(200, 2, 0, 3000, 0, 0, 1, 0)};
    MarkZoneIn(zones, 20, 100, CalcStirrupZone::kExtraRange, 0, 0);
    ExpectShapes(zones, {{0, 3000, 0, 200}});
    // A start at 20 was ignored, one at 60 is accepted and leaves a first zone only 60 long.
    // Unlike additional stirrups, an extra range cut out of the middle of a zone keeps the spacing
    // of 200.
    MarkZoneIn(zones, 60, 100, CalcStirrupZone::kExtraRange, 0, 0);
    ExpectShapes(zones, {{0, 60, 0, 200}, {60, 100, 4, 200}, {160, 2840, 0, 200}});
}

// The mark's position is the crossing beam's centre: 3000 with width 250 puts its faces at 2875
// and 3125, and a stretch lies outside each face. Three stirrups at 50 take two gaps, so 100,
// which starts the left stretch at 2775; a single one still gets 50.
TEST(StirrupZones, AdditionalStirrupsBesideACrossingBeam) {
    struct Case {
        int extra;
        std::vector<ZoneStretch> expected;
    };
    const Case cases[] = {
        {0, {}},
        {1, {{2825, 50}, {3125, 50}}},
        {3, {{2775, 100}, {3125, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        SpanMark mark;
        mark.position = 3000;
        mark.width = 250;
        mark.extraStirrups = static_cast<std::uint8_t>(c.extra);
        EXPECT_EQ(AdditionalStirrupStretches(mark), c.expected);
    }

    // Both stretches laid over a normal zone: two kind-2 zones at spacing 50.
    std::vector<CalcStirrupZone> zones = {CalcStirrupZone(200, 2, 0, 6000, 0, 0, 1, 0)};
    SpanMark mark;
    mark.position = 3000;
    mark.width = 250;
    mark.extraStirrups = 3;
    // The second stretch is cut into the list already split by the first. The 250 between them,
    // the width of the crossing beam, stays a normal zone.
    for (const ZoneStretch& s : AdditionalStirrupStretches(mark))
        MarkZoneIn(zones, s.start, s.length, CalcStirrupZone::kAdditional, mark.extraStirrups, 0);
    ExpectShapes(zones, {{0, 2775, 0, 200},
                         {2775, 100, 2, 50},
                         {2875, 250, 0, 200},
                         {3125, 100, 2, 50},
                         {3225, 2775, 0, 200}});
    EXPECT_EQ(zones[1].extra, 3);
    EXPECT_EQ(zones[3].extra, 3);
}

TEST(StirrupZones, MergingAdjacentEqualZones) {
    std::vector<CalcStirrupZone> zones = {
        CalcStirrupZone(200, 2, 0, 1000, 0, 0, 1, 0),
        CalcStirrupZone(50, 2, 1000, 100, 2, 2, 0, 0),
        CalcStirrupZone(50, 2, 1100, 100, 2, 3, 1, 0),
        CalcStirrupZone(50, 2, 1200, 100, 2, 1, 0, 0),
        CalcStirrupZone(200, 2, 1300, 500, 0, 0, 1, 0),
        CalcStirrupZone(200, 2, 1800, 500, 0, 0, 1, CalcStirrupZone::RunGroup(0)),
        CalcStirrupZone(200, 2, 2300, 500, 0, 0, 1, CalcStirrupZone::RunGroup(0)),
    };
    // The three kind-2 zones become one of 300. Their counts are 2, 3 and 1, but the third has
    // source 0 like the first, so the sum is 2 + 3 = 5. The last two zones are equal and adjacent,
    // yet their run group keeps them apart from each other and from the plain zone before them.
    MergeEqualZones(zones);
    ExpectShapes(zones, {{0, 1000, 0, 200},
                         {1000, 300, 2, 50},
                         {1300, 500, 0, 200},
                         {1800, 500, 0, 200},
                         {2300, 500, 0, 200}});
    // Different marks add their counts; the same mark's do not.
    EXPECT_EQ(zones[1].extra, 5);
}

} // namespace
} // namespace korvath
