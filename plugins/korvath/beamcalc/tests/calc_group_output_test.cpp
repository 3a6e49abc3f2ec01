#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"
#include "tolvek/sys/entity/variant.h"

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
// length is 5400. No in-situ note names other support bars, so the bars over the supports
// are the through bars themselves: the pieces over the start support, in the middle and
// over the end support are one bar from support to support (kinds 2 and 4), 2 bars, as the
// 4 bottom bars are; the side bars make 2 rows a face.
// The names, from the kinds at the bar's ends (span numbers from 1, no cantilever):
//   start row (2, 2) "支座k右"; middle row (3, 3) "k跨中"; end row (4, 4) "支座k+1左".
//   A bottom row of a beam of one span runs through the whole beam from support to support:
//     no span part; of a span among several (2, 4) "k跨". Side rows of a span among
//     several "k跨", of a beam of one span no name.
// Grouping: the rows of like bars (same kinds at their ends, spec, end shapes and length) of
// every span share one entity, one item per row; the shared bottom bars go over once; the
// side rows of both faces share one entity.
// Anchorage decides which rows are alike (laE = 40d = 1000 for C25, 15d for C12):
//   At a column at an end of the beam 600 - 25 < 1000: the top and bottom bars stop 50 inside
//     its far face and bend down (up) 15d = 375.
//   At the middle column of two spans the bars of each span would run on straight into the
//     next span by laE; alike at equal levels, they are joined there instead.
//   The side bars run 15d = 180 straight into both supports of their span, 5760 long in
//   either span. The top and bottom bars that run on over the middle column are joined there
//   (see the case).
// Side-bar ties (kind 10, the group output): spaced twice the normal stirrup spacing, 400;
// the stirrup positions of a span are split into two staggered sets for the two side-bar
// rows, 14 and 13 ties in a clear span of 5400: one item of 27 ties per span of the group, and
// 57 in the clear 11400 of spans joined without a support between them; a cantilever of
// 1700 takes 9.
// A left cantilever (a span whose start has no support) is named "左挑", and the span
// numbers of the names start after it: the span after it is span 1, its supports 1 and 2.
struct OutputCase {
    const char* name;
    std::vector<double> columns;
    // Spans, from x to x; drawn between the column faces.
    std::vector<std::pair<double, double>> spans;
    std::vector<GroupSeen> bars;
    std::vector<GroupSeen> ties;
};

TEST(CalcGroupOutput, RowsBecomeGroupedBarEntitiesWithTheirNames) {
    const OutputCase cases[] = {
        // The top bars run from support to support, -250..6250, bent at both ends: a beam of
        // one span names them, as its bottom row, without a span part.
        {"one span between two columns",
         {0, 6000},
         {{0, 6000}},
         {{1, {{L"上1排", 2}}}, {3, {{L"", 2}, {L"", 2}}}, {2, {{L"下1排", 4}}}},
         {{10, {{L"(1跨)", 27}}}}},
        // Over the middle column the bars of the two spans meet at equal levels and specs and
        // are joined there: top and bottom bars become bars from end to end, "通长", 12500
        // long (-250..12250): longer than the first stock length (12000) they take a sleeve
        // each, staggered, and the two joint places make two entities, of one top bar and of
        // two bottom bars each.
        {"two spans over three columns",
         {0, 6000, 12000},
         {{0, 5700}, {6300, 12000}},
         {{1, {{L"上1排(通长)", 1}}},
          {1, {{L"上1排(通长)", 1}}},
          {3, {{L"(1跨)", 2}, {L"(1跨)", 2}, {L"(2跨)", 2}, {L"(2跨)", 2}}},
          {2, {{L"下1排(通长)", 2}}},
          {2, {{L"下1排(通长)", 2}}}},
         {{10, {{L"(1跨)", 27}, {L"(2跨)", 27}}}}},
        // Spans that meet on the axis with no column between them are computed as one group
        // (300..11700); its pieces over the supports and in the middle are joined bar by bar
        // into bars from the first support to the last: through bars, "通长".
        {"two spans joined without a support between them",
         {0, 12000},
         {{0, 6000}, {6000, 12000}},
         {{1, {{L"上1排(通长)", 2}}},
          {3, {{L"(通长)", 2}, {L"(通长)", 2}}},
          {2, {{L"下1排(通长)", 4}}}},
         {{10, {{L"(1跨)", 57}}}}},
        // Over the column at the cantilever's root the cantilever's top bars and the through
        // bars of span 1, alike, are joined into bars from the tip to the far column, "通长";
        // so are the bottom bars of the cantilever and of the span.
        {"a left cantilever before a span",
         {0, 6000},
         {{-2000, -300}, {300, 6000}},
         {{1, {{L"上1排(通长)", 2}}},
          {3, {{L"(左挑)", 2}, {L"(左挑)", 2}}},
          {3, {{L"(1跨)", 2}, {L"(1跨)", 2}}},
          {2, {{L"下1排(通长)", 4}}}},
         {{10, {{L"(左挑)", 9}, {L"(1跨)", 27}}}}},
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
        EXPECT_EQ(Seen(groups, 77), c.ties);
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

// A coupling beam's diagonal bars (对角斜筋, the crossing pairs) and bent bars (折线筋) typed
// in the property pane become bar entities of their own kinds, 11 and 12, in a calculation
// of everything: LL1 200x500 between walls 200 thick, "2C22" and "2C14". Each crossing
// pair is two runs, one bar of each per bar of the count; the bent bars four runs. A
// calculation of part of the bars, and a beam without them, make none.
TEST(CalcGroupOutput, CouplingBeamDiagonalBarsTypedInThePaneBecomeEntities) {
    const struct {
        const char* name;
        const wchar_t* diagonal;
        const wchar_t* bent;
        int flags;
        std::vector<int> kinds; // of the coupling-beam bar entities
    } cases[] = {
        {"both typed", L"2C22", L"2C14", -1, {11, 12}},
        {"diagonal bars alone", L"2C22", L"", -1, {11}},
        {"none typed", L"", L"", -1, {}},
        {"top and bottom bars only", L"2C22", L"2C14", 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcBeamFixture f;
        notation::BeamNotation& n = f.beam->notation;
        n.Kind = kBeamKindLL;
        n.NameText = L"LL1";
        n.Section.Set(200, 500);
        n.TopBars = L"2C20";
        n.BottomBars = L"2C20";
        n.SideBars.SetCount(3, 12, 4, false);
        for (const auto& [name, text] : {std::pair{L"对角斜筋", c.diagonal}, std::pair{L"折线筋", c.bent}}) {
            sys::Variant value = sys::Variant::FromString(text);
            ASSERT_TRUE(f.beam->SetProperty(name, &value));
        }
        f.scene.Wall(-100, -1500, 100, 1500, 200, 0, CalcBeamFixture::kStorey);
        f.scene.Wall(2300, -1500, 2500, 1500, 200, 0, CalcBeamFixture::kStorey);
        f.AddSpan(0, 2400);
        auto context = f.Context();
        std::vector<std::unique_ptr<sys::Entity>> bars;
        ASSERT_EQ(context->Calculate(&bars, nullptr, nullptr, nullptr, nullptr, 9, c.flags), 0);
        std::vector<int> kinds;
        for (const GroupSeen& g : Seen(bars, 9)) {
            if (g.kind == 11 || g.kind == 12) kinds.push_back(g.kind);
            int count = 0;
            for (const auto& item : g.items)
                count += item.second;
            if (g.kind == 11) {
                EXPECT_EQ(count, 4) << "two runs of two bars";
            }
            if (g.kind == 12) {
                EXPECT_EQ(count, 8) << "four runs of two bars";
            }
        }
        EXPECT_EQ(kinds, c.kinds);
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

// A span of 15000 between two 600 columns: the bottom bars are anchored into both columns
// (600 - 25 < laE = 1000): they run from 50 inside the far face of one to 50 inside the
// far face of the other, -250..15250, 15500 long, and bend 15d = 375 at both ends. Longer
// than the first stock length of the rules (12000; then 9000, 8000, 6000, 4000, 3000), each
// gets sleeves (joint length 0). A joint's distance is the length of bar from the previous
// joint or from the bar's start; the first piece also carries the start bend.
//   Without zones each bar is cut by stock length: 12000 - 375 = 11625 from its start, and
//   the 3875 left fit one stock bar: one joint, all four bars alike, one entity whose item
//   carries the joint.
//   With zones the bottom bars take the end thirds of the clear span, [0, 4800] and
//   [9600, 14400] measured from the clear span's start (x 300); a bar starts at -550 there
//   and ends at 14950. The first bar's first cut, 11625, ends at 11075, inside the second
//   zone: one joint at 11625, and the rest fits. The sleeve's stagger distance on a 25 bar,
//   35 x 25 = 875, keeps the next bar out of [10200, 11950]: its zones are [0, 4800],
//   [9600, 10200] and [11950, 14400]. Its cuts of 11625, 8625, 7625 and 5625 end outside
//   them, that of the 4000 stock bar (3625) ends at 3075, inside the first zone: a joint at
//   3625. From there a full 12000 would end past the last zone and not leave a piece; 9000
//   ends at 12075, inside the last zone: a joint 9000 further, and the rest fits. The third
//   bar is kept out of the second bar's joints only ([2200, 3950], [11200, 12950]) and is
//   cut like the first, the fourth like the second: two joint patterns, two entities of two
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
        std::vector<std::vector<int>> at;
        for (const BeamBar* bar : row) {
            EXPECT_NEAR(bar->vertices.front().x, -250, 1e-6);
            EXPECT_NEAR(bar->vertices.back().x, 15250, 1e-6);
            at.emplace_back();
            for (const RebarJoint& joint : bar->joints) {
                EXPECT_EQ(joint.Type(), RebarJoint::kSleeve);
                at.back().push_back(joint.gap);
            }
        }
        const std::vector<int> first{11625};
        const std::vector<int> second{3625, 9000};
        if (!zoned) {
            EXPECT_EQ(at, (std::vector<std::vector<int>>{first, first, first, first}));
            ASSERT_EQ(bars.size(), 1u);
        } else {
            EXPECT_EQ(at, (std::vector<std::vector<int>>{first, second, first, second}));
            ASSERT_EQ(bars.size(), 2u);
        }
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const auto* g = dynamic_cast<const ZrdGroupRebar*>(bars[i].get());
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->kind, 2);
            ASSERT_EQ(g->records.size(), 1u);
            EXPECT_EQ(g->records[0].lines.size(), zoned ? 2u : 4u);
            EXPECT_EQ(g->records[0].joints.size(), i == 0 ? 1u : 2u) << "the item carries its bars' joints";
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
