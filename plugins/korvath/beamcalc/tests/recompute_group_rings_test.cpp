// The single-group recalculation of the beam rebar editor merges the recomputed span's rings
// into the stirrup groups the beam already has.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/beamcalc/recompute_group.h"
#include "plugins/korvath/beamcalc/run_beam_calculation.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// Runs the whole calculation on a beam of three columns and two spans, then recalculates the
// second span alone and checks where its stirrup set ends up. The first test cuts the calculated
// group down to the first span's set and hands it to RecomputeGroup, which has to extend that
// group or append another. The second passes no groups and reads the rings from the returned
// calculator, which belongs to the same context that RunBeamCalculation was given before.
TEST(RecomputeGroupRings, TheSpansRingsJoinAnAcceptingGroupElseANewOne) {
    struct Case {
        const char* what;
        RebarSpec groupSpec;
        std::size_t groups;
        std::size_t setsInFirst;
    };
    const Case cases[] = {
        {"the beam's group of like stirrups takes the ring", RebarSpec{3, 8}, 1, 2},
        {"a group of other stirrups does not", RebarSpec{3, 10}, 2, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CalcBeamFixture f;
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.ColumnAt(12000);
        f.AddSpan(0, 5700);
        f.AddSpan(6300, 12000);
        auto context = f.Context();
        BeamCalcOutputs outputs;
        RunBeamCalculation(*context, outputs, 77, 0, -1);
        ASSERT_EQ(outputs.rings.size(), 1u);
        EXPECT_EQ(static_cast<const ZrdGroupRing*>(outputs.rings[0].get())->OwnerId(), 77u)
            << "the calculation's groups belong to the beam it was given";
        // The beam's groups as the editor holds them: the first span's set only.
        std::vector<std::unique_ptr<ZrdGroupRing>> groups;
        // The copy is what gets cut down and changed, so the group in outputs keeps the sets of
        // both spans.
        groups.push_back(
            std::make_unique<ZrdGroupRing>(*static_cast<const ZrdGroupRing*>(outputs.rings[0].get())));
        ASSERT_EQ(groups[0]->Sets().size(), 2u);
        groups[0]->Sets().pop_back();
        // This spec alone decides the case: the recomputed set is {3, 8}, so a group holding {3,
        // 8} grows to two sets, while one holding {3, 10} keeps its single set and a second group
        // appears.
        groups[0]->Sets()[0].spec = k.groupSpec;

        BeamRebarCalculator* c = RecomputeGroup(*context, 1, 77, nullptr, &groups);
        ASSERT_EQ(c, context->calculators[1].get());
        ASSERT_EQ(groups.size(), k.groups);
        ASSERT_EQ(groups[0]->Sets().size(), k.setsInFirst);
        // With one group back() is the group that was joined, with two it is the new one, so the
        // checks below serve both cases.
        const ZrdGroupRing& target = *groups.back();
        const StirrupSet& set = target.Sets().back();
        EXPECT_EQ(set.label, L"2跨");
        EXPECT_EQ(set.spanIndex, 1);
        EXPECT_EQ(set.spec, (RebarSpec{3, 8}));
        EXPECT_EQ(target.OwnerId(), 77u);
        EXPECT_EQ(c->singleGroup, 0);
    }
}

// Without the beam's groups the recomputed rings are still labelled.
TEST(RecomputeGroupRings, WithoutGroupsTheRingsAreLabelled) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.ColumnAt(12000);
    f.AddSpan(0, 5700);
    f.AddSpan(6300, 12000);
    auto context = f.Context();
    BeamCalcOutputs outputs;
    RunBeamCalculation(*context, outputs, 77, 0, -1);
    BeamRebarCalculator* c = RecomputeGroup(*context, 1, 77, nullptr);
    ASSERT_NE(c, nullptr);
    ASSERT_FALSE(c->stirrupRings.empty());
    EXPECT_EQ(c->stirrupRings.front().label, L"2跨");
}

} // namespace
} // namespace korvath
