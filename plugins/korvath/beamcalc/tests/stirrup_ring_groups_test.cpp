/*
 * Checks how stirrup rings are labelled by span, gathered and turned into ZrdGroupRing entities.
 * Two routes are driven. CollectRings adds the rings of one calculator after another to a shared
 * bundle list, from which FormRingGroups makes new entities; MakeRingGroups works on the rings of
 * a single calculator and extends a list of groups that may already hold some. The tests write the
 * rings straight into the calculators' fields, so torsion, the foundation flag and the rings
 * themselves have to be set after the context is made and before anything is collected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/beamcalc/stirrup_ring_groups.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// Rings made here share bar, width 250, height 550 and direction, so a test that changes one
// property knows that this property decides the outcome. The position list may be empty, which two
// tests use for a ring that must be dropped.
StirrupRing Ring(int spanIndex, std::vector<std::uint32_t> positions, double x = 0) {
    StirrupSetValues v;
    v.spec = RebarSpec{3, 8};
    v.width = 250;
    v.height = 550;
    v.direction = sys::Point3d(1, 0, 0);
    StirrupRing ring(1, spanIndex, 50, sys::Point3d(x, 0, 0), v);
    ring.positions = std::move(positions);
    return ring;
}

// Spans along x between the given points, each from face to face of a 600 column where a
// point has one, else from the point itself (a free end).
std::unique_ptr<BeamCalcContext> Beam(CalcBeamFixture& f, const std::vector<double>& ends,
                                      const std::vector<bool>& columns) {
    // Points 0, 2000, 8000, 14000 with only the first one free give spans 0 to 1700, 2300 to 7700
    // and 8300 to 13700. The columns list is indexed without a check and needs an entry for each
    // point. The bound is written i + 1 < size because size - 1 would wrap around for an empty
    // list.
    for (std::size_t i = 0; i + 1 < ends.size(); ++i)
        f.AddSpan(ends[i] + (columns[i] ? 300 : 0), ends[i + 1] - (columns[i + 1] ? 300 : 0));
    for (std::size_t i = 0; i < ends.size(); ++i)
        if (columns[i]) f.ColumnAt(ends[i]);
    return f.Context();
}

std::wstring Label(BeamRebarCalculator& c, int* kindOut = nullptr) {
    std::wstring text;
    int kind = 0;
    c.SpanLabel(text, kind);
    if (kindOut != nullptr) *kindOut = kind;
    return text;
}

// The number in a label is not the calculator's index plus one: a cantilever at the start takes no
// number, so the calculator at index 1 is labelled as span 1. The kind tells the cases apart: 1
// for a left cantilever, 2 for a right one, 0 for a numbered span.
TEST(StirrupRingGroups, SpanLabelsSkipALeadingCantilever) {
    {
        CalcBeamFixture f;
        auto context = Beam(f, {0, 2000, 8000, 14000}, {false, true, true, true});
        ASSERT_EQ(context->calculators.size(), 3u);
        int kind = 0;
        EXPECT_EQ(Label(*context->calculators[0], &kind), L"左挑");
        EXPECT_EQ(kind, 1);
        EXPECT_EQ(Label(*context->calculators[1]), L"1跨");
        EXPECT_EQ(Label(*context->calculators[2]), L"2跨");
    }
    {
        CalcBeamFixture f;
        auto context = Beam(f, {0, 6000, 12000, 14000}, {true, true, true, false});
        int kind = 0;
        EXPECT_EQ(Label(*context->calculators[0]), L"1跨");
        EXPECT_EQ(Label(*context->calculators[1]), L"2跨");
        EXPECT_EQ(Label(*context->calculators[2], &kind), L"右挑");
        EXPECT_EQ(kind, 2);
    }
    {
        // A span free at both ends counts as neither cantilever, although its start is as free as
        // that of the left cantilever above.
        CalcBeamFixture f;
        auto context = Beam(f, {0, 6000}, {false, false});
        int kind = 0;
        EXPECT_EQ(Label(*context->calculators[0], &kind), L"1跨") << "both ends free";
        EXPECT_EQ(kind, 0);
    }
}

TEST(StirrupRingGroups, EqualRingsOfTwoSpansFormOneGroupUnlessTheirTorsionDiffers) {
    for (const bool sameTorsion : {true, false}) {
        SCOPED_TRACE(sameTorsion ? "same torsion" : "torsion differs");
        CalcBeamFixture f;
        auto context = Beam(f, {0, 6000, 12000}, {true, true, true});
        BeamRebarCalculator& a = *context->calculators[0];
        BeamRebarCalculator& b = *context->calculators[1];
        // Torsion belongs to the calculator, not to the ring, so the two rings stay equal in size
        // and positions and this value alone must keep them apart.
        b.sideBarsTorsion = sameTorsion ? 0 : 1;
        a.keyedStirrupRings = {{-1, Ring(0, {0, 100, 200})}, {-1, Ring(0, {})}};
        b.keyedStirrupRings = {{-1, Ring(1, {0, 100, 200}, 6000)}};
        // One list serves both calculators: the second span's ring can join the first span's
        // bundle only because that bundle is already in it. With equal torsion this leaves one
        // bundle holding two rings.
        std::vector<RingBundle> bundles;
        for (auto& c : context->calculators)
            c->CollectRings(bundles);
        ASSERT_EQ(bundles.size(), sameTorsion ? 1u : 2u) << "the ring without positions is left out";

        std::vector<std::unique_ptr<sys::Entity>> out;
        FormRingGroups(*context, bundles, 99, out);
        ASSERT_EQ(out.size(), sameTorsion ? 1u : 2u);
        const auto& first = static_cast<const ZrdGroupRing&>(*out[0]);
        EXPECT_EQ(first.OwnerId(), 99u);
        EXPECT_EQ(first.GetColor().Value(), ZrdGroupRing::kColor.Value());
        if (sameTorsion) {
            ASSERT_EQ(first.Sets().size(), 2u);
            EXPECT_EQ(first.Sets()[0].label, L"1跨");
            EXPECT_EQ(first.Sets()[1].label, L"2跨");
            EXPECT_EQ(first.Sets()[1].locations.front(), sys::Point3d(6000, 0, 0))
                << "the ring's own location";
        } else {
            EXPECT_EQ(static_cast<const ZrdGroupRing&>(*out[1]).Sets()[0].label, L"2跨");
        }
    }
}

// Six rings end in three groups of 4, 1 and 1 sets. The first group takes 1 + 2 + 1 rings from the
// three bundles of key -1 and width 250, though their positions differ; a different key or width
// starts a group of its own.
TEST(StirrupRingGroups, LaterBundlesJoinAGroupByKeyAndAcceptance) {
    CalcBeamFixture f;
    auto context = Beam(f, {0, 6000, 12000, 18000}, {true, true, true, true});
    StirrupRing other = Ring(2, {0, 150});
    other.width = 200;
    std::vector<RingBundle> bundles = {
        {-1, {Ring(0, {0, 100})}},
        {-1, {Ring(1, {0, 100, 200}), Ring(1, {0, 100, 200}, 1)}}, // other positions: the group takes it
        {-1, {Ring(2, {0, 300})}},                                 // moves into the place of the one above
        {7, {Ring(2, {0, 100})}},                                  // another key
        {-1, {other}},                                             // another width
    };
    std::vector<std::unique_ptr<sys::Entity>> out;
    FormRingGroups(*context, bundles, 5, out);
    ASSERT_EQ(out.size(), 3u);
    const auto& g = static_cast<const ZrdGroupRing&>(*out[0]);
    ASSERT_EQ(g.Sets().size(), 4u);
    EXPECT_EQ(g.Sets()[1].spanIndex, 1);
    EXPECT_EQ(g.Sets()[2].locations.front().x, 1) << "the bundle's further rings follow";
    EXPECT_EQ(g.Sets()[3].spanIndex, 2);
    EXPECT_EQ(static_cast<const ZrdGroupRing&>(*out[1]).Sets().size(), 1u);
    EXPECT_EQ(static_cast<const ZrdGroupRing&>(*out[2]).Sets()[0].width, 200u);
}

// The flags hold the second height from bit 3 upwards, with bit 0 for the left cantilever and bit
// 2 for a foundation beam. A ring without a second height keeps 0, even on a cantilever of a
// foundation beam.
TEST(StirrupRingGroups, CantileverRingsGetSideBitsOnlyWhenTapered) {
    for (const bool foundation : {false, true}) {
        SCOPED_TRACE(foundation ? "foundation beam" : "frame beam");
        CalcBeamFixture f;
        auto context = Beam(f, {0, 2000, 8000}, {false, true, true});
        context->isFoundationBeam = foundation ? 1 : 0;
        BeamRebarCalculator& tip = *context->calculators[0];
        StirrupRing flat = Ring(0, {0, 100});
        StirrupRing tapered = Ring(0, {0, 100});
        tapered.width = 240;
        tapered.SetSecondHeight(400);
        StirrupRing span = Ring(1, {0, 100, 200});
        span.SetSecondHeight(400);
        tip.keyedStirrupRings = {{-1, flat}, {-1, tapered}};
        context->calculators[1]->keyedStirrupRings = {{-1, span}};
        std::vector<RingBundle> bundles;
        for (auto& c : context->calculators)
            c->CollectRings(bundles);
        // The indices below rely on the three rings staying in separate bundles in the order they
        // were collected: flat, tapered, span.
        ASSERT_EQ(bundles.size(), 3u);
        EXPECT_EQ(bundles[0].rings[0].flags, 0u);
        // 400 << 3 is 3200, so the tapered cantilever ring has 3201 on a frame beam and 3205 on a
        // foundation beam; the span ring below has 3200 and 3204.
        EXPECT_EQ(bundles[1].rings[0].flags, (400u << 3) | 1u | (foundation ? 4u : 0u));
        EXPECT_EQ(bundles[2].rings[0].flags, (400u << 3) | (foundation ? 4u : 0u)) << "an ordinary span";
    }
}

// Equal rings within one span are not kept as separate sets: the first one collects the locations
// of the others, here x = 1, 2 and 3, and goes into the group as one set with three locations.
TEST(StirrupRingGroups, SingleSpanMergeJoinsEqualRingsIntoLocations) {
    CalcBeamFixture f;
    auto context = Beam(f, {0, 6000, 12000}, {true, true, true});
    BeamRebarCalculator& c = *context->calculators[1];
    StirrupRing inner = Ring(1, {0, 100, 200}, 3);
    inner.kind = 0; // the kind is not compared when gathering
    StirrupRing lower = Ring(1, {0, 100});
    // Its positions equal those of the group's first ring, so the height of 500 against 550 is
    // what makes the group refuse it.
    lower.height = 500;
    c.stirrupRings = {Ring(1, {0, 100, 200}, 1), Ring(1, {}, 9), Ring(1, {0, 100, 200}, 2), inner, lower};
    std::vector<std::unique_ptr<ZrdGroupRing>> groups;
    groups.push_back(std::make_unique<ZrdGroupRing>(3, Ring(0, {0, 100})));
    c.MakeRingGroups(groups, 3);
    ASSERT_EQ(groups.size(), 2u);
    const StirrupRing& merged = c.stirrupRings[0];
    EXPECT_EQ(merged.label, L"2跨");
    ASSERT_EQ(merged.locations.size(), 3u);
    EXPECT_EQ(merged.locations[1].x, 2);
    EXPECT_EQ(merged.locations[2].x, 3);
    // A ring that was merged away stays in the vector with its positions cleared, so indices into
    // stirrupRings remain valid and an empty ring has to be read as nothing to place.
    EXPECT_TRUE(c.stirrupRings[2].positions.empty());
    // The existing group takes the merged ring; the lower ring, which it refuses, makes a
    // new group of the owner.
    ASSERT_EQ(groups[0]->Sets().size(), 2u);
    EXPECT_EQ(groups[0]->Sets()[1].locations.size(), 3u);
    ASSERT_EQ(groups[1]->Sets().size(), 1u);
    EXPECT_EQ(groups[1]->Sets()[0].height, 500u);
    EXPECT_EQ(groups[1]->OwnerId(), 3u);
}

// The handle is set before copying so that the 0 in the copy shows it was reset, while owner and
// sets carry over. The position added to the original afterwards must not show up in the copy,
// which still has its two.
TEST(StirrupRingGroups, GroupCopyIsDeepAndNew) {
    ZrdGroupRing group(42, Ring(0, {0, 100}));
    group.SetHandle(77);
    group.Sets()[0].label = L"1跨";
    ZrdGroupRing copy(group);
    EXPECT_EQ(copy.Handle(), 0u);
    EXPECT_EQ(copy.OwnerId(), 42u);
    EXPECT_EQ(copy.Sets(), group.Sets());
    group.Sets()[0].positions.push_back(300);
    EXPECT_EQ(copy.Sets()[0].positions.size(), 2u);
}

} // namespace
} // namespace korvath
