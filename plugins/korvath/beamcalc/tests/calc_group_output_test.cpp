#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// A grouped bar entity as the test reads it: its kind, and per bar item its name and its
// number of bars.
struct GroupSeen {
    int kind = 0;
    std::vector<std::pair<std::wstring, int>> items;

    bool operator==(const GroupSeen&) const = default;
};

void PrintTo(const GroupSeen& g, std::ostream* os) {
    *os << "kind " << g.kind << ":";
    for (const auto& [name, n] : g.items) {
        *os << " [";
        for (wchar_t c : name)
            *os << (c < 128 ? std::string(1, static_cast<char>(c)) : "U+" + std::to_string(static_cast<int>(c)));
        *os << " x" << n << "]";
    }
}

std::vector<GroupSeen> Seen(const std::vector<std::unique_ptr<sys::Entity>>& out, std::uint64_t owner) {
    std::vector<GroupSeen> seen;
    for (const auto& e : out) {
        const auto* g = dynamic_cast<const ZrdGroupRebar*>(e.get());
        if (g == nullptr) {
            seen.push_back({-1, {}});
            continue;
        }
        EXPECT_EQ(g->OwnerId(), owner);
        GroupSeen s;
        s.kind = g->kind;
        for (const RebarShapeEdit& item : g->records)
            s.items.emplace_back(item.name, static_cast<int>(item.lines.size()));
        seen.push_back(std::move(s));
    }
    return seen;
}

// KL1 300x600, top 2C25, bottom 4C25, side bars G4C12, C8 stirrups, storey 3300, 600
// columns (the set-up test derives the bars of such a span in full). Each span's clear
// length is 5400: the top rows are separate, over the start support (300..2100 of the span:
// start kind 2 at both ends), in the middle (kinds 3 and 3) and over the end support (kinds
// 4 and 4), 2 bars each; the 4 bottom bars run from support to support (kinds 2 and 4) and
// the three bottom groups share them; the side bars make 2 rows a face.
// The names, from the kinds at the bar's ends (span numbers from 1, no cantilever):
//   start row (2, 2) "支座k右"; middle row (3, 3) "k跨中"; end row (4, 4) "支座k+1左".
//   A bottom row of a beam of one span runs through the whole beam from support to support:
//     no span part; of a span among several (2, 4) "k跨". Side rows of a span among
//     several "k跨", of a beam of one span no name.
// Grouping: the rows of like bars (same spec, shape and length) of every span share one
// entity, one item per row; the shared bottom bars go over once; the side rows of both
// faces share one entity.
// A left cantilever (a span whose start has no support) is named "左挑", and the span
// numbers of the names start after it: the span after it is span 1, its supports 1 and 2.
struct OutputCase {
    const char* name;
    std::vector<double> columns;
    // Spans, from x to x; drawn between the column faces.
    std::vector<std::pair<double, double>> spans;
    std::vector<GroupSeen> bars;
};

TEST(CalcGroupOutput, RowsBecomeGroupedBarEntitiesWithTheirNames) {
    const OutputCase cases[] = {
        {"one span between two columns",
         {0, 6000},
         {{0, 6000}},
         {{1, {{L"上1排(支座1右)", 2}}},
          {1, {{L"上1排(1跨中)", 2}}},
          {1, {{L"上1排(支座2左)", 2}}},
          {3, {{L"", 2}, {L"", 2}}},
          {2, {{L"下1排", 4}}}}},
        {"two spans over three columns",
         {0, 6000, 12000},
         {{0, 5700}, {6300, 12000}},
         {{1, {{L"上1排(支座1右)", 2}, {L"上1排(支座2右)", 2}}},
          {1, {{L"上1排(1跨中)", 2}, {L"上1排(2跨中)", 2}}},
          {1, {{L"上1排(支座2左)", 2}, {L"上1排(支座3左)", 2}}},
          {3, {{L"(1跨)", 2}, {L"(1跨)", 2}, {L"(2跨)", 2}, {L"(2跨)", 2}}},
          {2, {{L"下1排(1跨)", 4}, {L"下1排(2跨)", 4}}}}},
        // Spans that meet on the axis with no column between them are computed as one group
        // (300..11700); its pieces over the supports and in the middle are joined bar by bar
        // into bars from the first support to the last: through bars, "通长".
        {"two spans joined without a support between them",
         {0, 12000},
         {{0, 6000}, {6000, 12000}},
         {{1, {{L"上1排(通长)", 2}}},
          {3, {{L"(通长)", 2}, {L"(通长)", 2}}},
          {2, {{L"下1排(通长)", 4}}}}},
        {"a left cantilever before a span",
         {0, 6000},
         {{-2000, -300}, {300, 6000}},
         {{1, {{L"上1排(左挑)", 2}}},
          {1, {{L"上1排(支座1右)", 2}}},
          {1, {{L"上1排(1跨中)", 2}}},
          {1, {{L"上1排(支座2左)", 2}}},
          {3, {{L"(左挑)", 2}, {L"(左挑)", 2}}},
          {3, {{L"(1跨)", 2}, {L"(1跨)", 2}}},
          {2, {{L"下1排(左挑)", 4}}},
          {2, {{L"下1排(1跨)", 4}}}}},
    };
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.name);
        CalcBeamFixture f;
        f.beam->notation.SideBars.SetCount(3, 12, 4, false);
        for (double x : c.columns)
            f.ColumnAt(x);
        for (const auto& [x0, x1] : c.spans)
            f.AddSpan(x0, x1);
        auto context = f.Context();
        std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
        ASSERT_EQ(context->Calculate(&bars, &rings, &groups, &fixed, nullptr, 77, -1), 0);
        EXPECT_EQ(Seen(bars, 77), c.bars);
        EXPECT_TRUE(groups.empty());
        EXPECT_TRUE(fixed.empty());
        // The rows merged into an entity are emptied; the first row of each keeps its bars.
        std::size_t kept = 0;
        for (const BarRun& run : context->TopBars().runs)
            kept += run.bars.empty() ? 0 : 1;
        EXPECT_EQ(kept, 0u) << "rows made into entities are emptied";

        // Without outputs the lists stay with the context for the caller to read: a row per
        // entity item above.
        ASSERT_EQ(context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 77, -1), 0);
        std::size_t items = 0;
        for (const GroupSeen& g : c.bars)
            items += g.kind == 1 ? g.items.size() : 0;
        EXPECT_EQ(context->TopBars().runs.size(), items);
    }
}

// Only the requested groups become entities: bottom bars alone.
TEST(CalcGroupOutput, OnlyTheRequestedGroupsAreOutput) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    std::vector<std::unique_ptr<sys::Entity>> bars;
    ASSERT_EQ(context->Calculate(&bars, nullptr, nullptr, nullptr, nullptr, 5, 2), 0);
    EXPECT_EQ(Seen(bars, 5), (std::vector<GroupSeen>{{2, {{L"下1排", 4}}}}));
}

// A span of 15000 between two 600 columns: the bottom bars run 300..14700, 14400 long,
// longer than the first stock length of the rules (12000), so each gets one sleeve.
//   Without zones each bar is cut by stock length: the joint 12000 from its start, all
//   four bars alike, one entity whose item carries the joint.
//   With zones the bottom bars take the end thirds of the clear span, [0, 4800] and
//   [9600, 14400] from the span's start; the first bar's joint (12000) lies in the second;
//   the stagger distance of a sleeve on a 25 bar, 35 x 25 = 875, keeps the next bar's joint
//   out of [11125, 12875], and so on alternately: two joint places, two entities of two
//   bars each.
TEST(CalcGroupOutput, LongBarsAreSplicedBeforeTheyAreGrouped) {
    for (const bool zoned : {false, true}) {
        SCOPED_TRACE(zoned ? "zoned" : "by stock length");
        CalcBeamFixture f;
        ModuleBeamSettings().SetBottomBarJointZoned(zoned);
        f.ColumnAt(0);
        f.ColumnAt(15000);
        f.AddSpan(0, 15000);
        auto context = f.Context();
        std::vector<std::unique_ptr<sys::Entity>> bars;
        ASSERT_EQ(context->Calculate(&bars, nullptr, nullptr, nullptr, nullptr, 5, 2), 0);
        const BeamRebarCalculator& c = *context->calculators[0];
        ASSERT_EQ(c.bottomMidBars.runs.size(), 1u);
        const std::vector<BeamBar*>& row = c.bottomMidBars.runs[0].bars;
        ASSERT_EQ(row.size(), 4u);
        std::vector<int> at;
        for (const BeamBar* bar : row) {
            ASSERT_EQ(bar->joints.size(), 1u);
            EXPECT_EQ(bar->joints[0].Type(), RebarJoint::kSleeve);
            at.push_back(bar->joints[0].gap);
        }
        EXPECT_EQ(at[0], 12000);
        if (!zoned) {
            EXPECT_EQ(at, (std::vector<int>{12000, 12000, 12000, 12000}));
            ASSERT_EQ(bars.size(), 1u);
        } else {
            for (std::size_t i = 1; i < at.size(); ++i) {
                EXPECT_GE(std::abs(at[i] - at[i - 1]), 875) << "neighbouring joints staggered";
                EXPECT_TRUE(at[i] <= 4800 || at[i] >= 9600) << "joint inside an end third";
                EXPECT_EQ(at[i], at[i % 2 == 0 ? 0 : 1]);
            }
            ASSERT_EQ(bars.size(), 2u);
        }
        for (const auto& e : bars) {
            const auto* g = dynamic_cast<const ZrdGroupRebar*>(e.get());
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->kind, 2);
            ASSERT_EQ(g->records.size(), 1u);
            EXPECT_EQ(g->records[0].lines.size(), zoned ? 2u : 4u);
            EXPECT_EQ(g->records[0].joints.size(), 1u) << "the item carries the bars' joint";
        }
    }
}

// The facts naming and grouping read: a left cantilever, two spans joined into the group
// of the first (no support between them) with a free end, and the torsion mark of a span's
// side bars as its stirrup flag.
TEST(CalcRowContext, FactsComeFromTheChain) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.AddSpan(-2000, -300);
    f.AddSpan(300, 4000);
    f.AddSpan(4000, 7000);
    auto context = f.Context();
    ASSERT_EQ(context->calculators.size(), 3u);
    BeamRebarCalculator* tip = context->calculators[0].get();
    BeamRebarCalculator* a = context->calculators[1].get();
    BeamRebarCalculator* b = context->calculators[2].get();
    ASSERT_EQ(b->owner, a) << "the fixture joins the last two spans";
    b->sideBarsTorsion = 1;
    const RowContext facts = RowContext::FromCalculators(context->calculators, 1);
    EXPECT_EQ(facts.flagByte, 1);
    EXPECT_TRUE(facts.Facts(tip).leftCantilever);
    EXPECT_FALSE(facts.Facts(tip).rightCantilever);
    EXPECT_EQ(facts.Facts(tip).owner, nullptr);
    EXPECT_FALSE(facts.Facts(a).leftCantilever);
    EXPECT_TRUE(facts.Facts(a).hasMembers);
    EXPECT_EQ(facts.Facts(b).owner, a);
    EXPECT_TRUE(facts.Facts(b).rightCantilever);
    EXPECT_EQ(facts.OwnerSpanIndex(b), 1);
    EXPECT_EQ(facts.stirrupFlags, (std::vector<std::uint8_t>{0, 0, 1}));
}

} // namespace
} // namespace korvath
