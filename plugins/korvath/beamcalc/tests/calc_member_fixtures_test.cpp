// Three small beams computed through Calculate to their bar entities, each checked against
// the bars worked out by hand from the anchorage, hook, cover and lap rules with the default
// settings. The rule host answers laE = 40d (la = 35d); the floor is 3300 high from 0, so
// the beams' tops lie at 3300.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// One bar item as the test reads it: its row label, its number of bars, the straight length
// of each bar's path, and the bend lengths of its start and end shapes. The cut length is
// the path plus the bends.
struct ItemSeen {
    std::wstring name;
    int bars = 0;
    int length = 0;
    std::vector<int> startBends;
    std::vector<int> endBends;

    bool operator==(const ItemSeen&) const = default;
};

struct EntitySeen {
    int kind = 0;
    std::vector<ItemSeen> items;

    bool operator==(const EntitySeen&) const = default;
};

void PrintTo(const EntitySeen& e, std::ostream* os) {
    *os << "kind " << e.kind << ":";
    for (const ItemSeen& i : e.items) {
        *os << " [";
        for (wchar_t c : i.name)
            *os << (c < 128 ? std::string(1, static_cast<char>(c))
                            : "U+" + std::to_string(static_cast<int>(c)));
        *os << " x" << i.bars << " " << i.length << " bends";
        for (int b : i.startBends)
            *os << " s" << b;
        for (int b : i.endBends)
            *os << " e" << b;
        *os << "]";
    }
}

std::vector<int> Bends(const RebarShapeCode& shape) {
    std::vector<int> out;
    for (int i = 0; i < shape.SegmentCount(); ++i) {
        int v = 0;
        shape.SegmentLength(i, &v);
        out.push_back(v);
    }
    return out;
}

std::vector<EntitySeen> CalcMemberFixturesSeen(const std::vector<std::unique_ptr<sys::Entity>>& out) {
    std::vector<EntitySeen> seen;
    for (const auto& e : out) {
        const auto* g = dynamic_cast<const ZrdGroupRebar*>(e.get());
        if (g == nullptr) {
            seen.push_back({-1, {}});
            continue;
        }
        EntitySeen s{g->kind, {}};
        for (const RebarShapeEdit& r : g->records) {
            ItemSeen item{r.name, static_cast<int>(r.lines.size()), 0, Bends(r.startShape),
                          Bends(r.endShape)};
            for (std::size_t i = 0; i < r.lines.size(); ++i) {
                const int length = static_cast<int>(PolylineLength3d(r.lines[i]));
                if (i == 0) item.length = length;
                EXPECT_EQ(length, item.length) << "the bars of one item are alike";
            }
            s.items.push_back(std::move(item));
        }
        seen.push_back(std::move(s));
    }
    return seen;
}

struct MemberCase {
    const char* name;
    void (*build)(CalcBeamFixture&);
    std::vector<EntitySeen> bars;
};

// LL1 200x500 between two walls 200 thick along y at x 0 and 2400: top and bottom 2C20,
// side bars G4C12, stirrups C8. Clear span 100..2300, Ln = 2200.
//   Anchorage at an end wall: laE = 800 (at least 0.5hc + 5d = 200, at least 600 for a
//   coupling beam) is more than the wall's 200 - 25: every bar is bent at the far face less
//   the end cover. Cover: 200 - 300 (end cover) is below -1.5, so the small cover 30; the
//   bars end at -70 and 2470. Top and bottom hooks "15d" = 300. Side bars: construction
//   anchorage 15d = 180, raised to 600 for a coupling beam, so bent too, "腰筋弯钩" 15d = 180.
//   Top: no support texts, so the support rows are the through bars themselves (2C20 at the
//     same places): one bar from wall to wall, -70..2470 (2540), bent 300 at both ends (not a
//     middle row lapped over the whole span plus two support rows of 903).
//   Side bars: bottom zone 8 + 25 = 33, zone 467, two rows a face, -70..2470 (2540).
//   Bottom: one row through the beam -70..2470 (2540), bent 300 at both ends; a beam of one
//   span names its bottom row without a span part.
void CouplingBeamBetweenWalls(CalcBeamFixture& f) {
    notation::BeamNotation& n = f.beam->notation;
    n.Kind = kBeamKindLL;
    n.NameText = L"LL1";
    n.Section.Set(200, 500);
    n.TopBars = L"2C20";
    n.BottomBars = L"2C20";
    n.SideBars.SetCount(3, 12, 4, false);
    f.scene.Wall(-100, -1500, 100, 1500, 200, 0, CalcBeamFixture::kStorey);
    f.scene.Wall(2300, -1500, 2500, 1500, 200, 0, CalcBeamFixture::kStorey);
    f.AddSpan(0, 2400);
}

// WKL1 300x600 (top 2C25, bottom 4C25, side bars G4C12) on 600 columns at x 0 and 6000 that
// stop at the beam's top: a roof beam on column tops. Ln = 5400 (300..5700).
//   Top bars at a column top take the roof-beam bend at an edge support with the middle
//   value: "WKL中上弯钩" laE = 1000, at the far face less the large cover 50 (600 - 300 is
//   above -1.5). No in-situ note: the support bars are the through bars, one bar of
//   -250..6250 (6500) bent 1000 at both ends, 8500 a bar; not 2350 + 4600 + 2350 with two
//   laps of 1400, bends included 3350 + 4600 + 3350 = 11300 a bar.
//   Side bars: 15d = 180 fits the column (575): straight 180 past the faces, 120..5880
//   (5760). Bottom zone 33, zone 567, two rows a face.
//   Bottom bars: laE = 1000 (0.5hc + 5d = 425 is less) > 575: bent at -250 and 6250 (6500);
//   a WKL bottom bar at an edge support has no hook text and takes 15d = 375.
void RoofBeamOnColumnTops(CalcBeamFixture& f) {
    notation::BeamNotation& n = f.beam->notation;
    n.Kind = kBeamKindWKL;
    n.NameText = L"WKL1";
    n.SideBars.SetCount(3, 12, 4, false);
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
}

// The same WKL1 on walls 300 thick at x 0 and 6000: Ln = 5700 (150..5850).
//   At a wall a frame beam's anchorage is taken as LLK's: laE = 1000 > 275, so every bar is
//   bent at the far face less the large cover 50 (300 - 300 = 0): -100 and 6100. The top
//   bars take the KL edge hook "KL边上弯钩" 15d = 375, not the roof-beam bend.
//   Top: the through bars from wall to wall, -100..6100 (6200), bent 375 at both ends.
//   Side bars: 15d = 180 is raised to 600 as for LLK, more than 275: bent 15d = 180 at
//   -100 and 6100 (6200); side rows take no row indent.
//   Bottom: "KL边下弯钩" 15d = 375 at both ends, -100..6100 (6200).
void RoofBeamOnWalls(CalcBeamFixture& f) {
    notation::BeamNotation& n = f.beam->notation;
    n.Kind = kBeamKindWKL;
    n.NameText = L"WKL1";
    n.SideBars.SetCount(3, 12, 4, false);
    f.scene.Wall(-150, -1500, 150, 1500, 300, 0, CalcBeamFixture::kStorey);
    f.scene.Wall(5850, -1500, 6150, 1500, 300, 0, CalcBeamFixture::kStorey);
    f.AddSpan(0, 6000);
}

TEST(CalcMemberFixtures, BarsMatchTheHandWorkedRows) {
    const std::wstring top = L"上1排";
    const std::wstring bottom = L"下1排";
    const MemberCase cases[] = {
        {"coupling beam between walls",
         CouplingBeamBetweenWalls,
         {{1, {{top, 2, 2540, {300}, {300}}}},
          {3, {{L"", 2, 2540, {180}, {180}}, {L"", 2, 2540, {180}, {180}}}},
          {2, {{bottom, 2, 2540, {300}, {300}}}}}},
        {"roof beam on column tops",
         RoofBeamOnColumnTops,
         {{1, {{top, 2, 6500, {1000}, {1000}}}},
          {3, {{L"", 2, 5760, {}, {}}, {L"", 2, 5760, {}, {}}}},
          {2, {{bottom, 4, 6500, {375}, {375}}}}}},
        {"roof beam on walls",
         RoofBeamOnWalls,
         {{1, {{top, 2, 6200, {375}, {375}}}},
          {3, {{L"", 2, 6200, {180}, {180}}, {L"", 2, 6200, {180}, {180}}}},
          {2, {{bottom, 4, 6200, {375}, {375}}}}}},
    };
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(c.name);
        CalcBeamFixture f;
        c.build(f);
        auto context = f.Context();
        std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
        ASSERT_EQ(context->Calculate(&bars, &rings, &groups, &fixed, nullptr, 7, -1), 0);
        EXPECT_EQ(CalcMemberFixturesSeen(bars), c.bars);
        EXPECT_FALSE(f.beam->IsCalcIncomplete()) << "every end found its support";
    }
}

// KL1 300x600 (top 2C25, bottom 4C25) on 600 columns at x 0 and 6000: Ln = 5400. The ends
// of the beam: laE = 1000 > 575, so top and bottom bars stop 50 inside the far faces (-250,
// 6250) and bend 15d = 375.
//   In-situ "4C25" over both supports: its corner bars are the through bars (C25 at the same
//   places), which run from column to column in one piece, -250..6250 (6500); the two inner
//   bars of each support row stop Ln/3 = 1800 past the face: -250..2100 and 3900..6250
//   (2350), bent 375 at the column.
void ExtraSupportBars(CalcBeamFixture& f) {
    f.ColumnAt(0);
    f.ColumnAt(6000);
    BeamSpanModel& span = f.AddSpan(0, 6000);
    span.supportNotes[0].SetText(L"4C25");
    span.supportNotes[2].SetText(L"4C25");
}

// KL1 with 2C22 through bars and 2C25 over every support, two spans between 600 columns at x
// 0, 6000 and 12000, drawn to the column faces: Ln = 5400 each.
//   The support bars are not the through bars (another diameter): they stop Ln/3 = 1800
//   past the faces, and the through bars lap with them there. Over the end columns:
//   -250..2100 and 9900..12250 (2350, bent 375). Over the middle column the support rows of
//   both spans, alike, are joined: 3900..8100 (4200), straight.
//   Through bars C22, cut at 2100 and 3900 (8100 and 9900), lap by their own diameter (the
//   support bars are thicker): 1.4 laE = 1.4 x 40 x 22 = 1232. Both laps end well inside
//   the span: 868..5132 and 6868..11132 (4264), straight.
//   Both beams: side bars from the side-bar table, two rows a face running 15d = 180 into
//   the columns (5760); bottom bars 4C25 as in the fixtures above, over two spans joined at
//   the middle column into bars -250..12250 whose staggered sleeves make two entities.
void ThinnerThroughBars(CalcBeamFixture& f) {
    f.beam->notation.TopBars = L"2C22";
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.ColumnAt(12000);
    for (auto [x0, x1] : {std::pair{0.0, 5700.0}, std::pair{6300.0, 12000.0}}) {
        BeamSpanModel& span = f.AddSpan(x0, x1);
        span.supportNotes[0].SetText(L"2C25");
        span.supportNotes[2].SetText(L"2C25");
    }
}

// Through bars run from support to support wherever the support bars are the through bars
// themselves; they lap only with support bars unlike them.
TEST(CalcMemberFixtures, ThroughBarsLapOnlyWithSupportBarsUnlikeThem) {
    const MemberCase cases[] = {
        {"extra bars over the supports",
         ExtraSupportBars,
         {{1, {{L"上1排", 2, 6500, {375}, {375}}}},
          {1, {{L"上1排(支座1右)", 2, 2350, {375}, {}}}},
          {1, {{L"上1排(支座2左)", 2, 2350, {}, {375}}}},
          {3, {{L"", 2, 5760, {}, {}}, {L"", 2, 5760, {}, {}}}},
          {2, {{L"下1排", 4, 6500, {375}, {375}}}}}},
        {"thinner through bars over two spans",
         ThinnerThroughBars,
         {{1, {{L"上1排(支座1右)", 2, 2350, {375}, {}}}},
          {1, {{L"上1排(1跨中)", 2, 4264, {}, {}}, {L"上1排(2跨中)", 2, 4264, {}, {}}}},
          {1, {{L"上1排(支座2)", 2, 4200, {}, {}}}},
          {1, {{L"上1排(支座3左)", 2, 2350, {}, {375}}}},
          {3,
           {{L"(1跨)", 2, 5760, {}, {}},
            {L"(1跨)", 2, 5760, {}, {}},
            {L"(2跨)", 2, 5760, {}, {}},
            {L"(2跨)", 2, 5760, {}, {}}}},
          {2, {{L"下1排(通长)", 2, 12500, {375}, {375}}}},
          {2, {{L"下1排(通长)", 2, 12500, {375}, {375}}}}}},
    };
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(c.name);
        CalcBeamFixture f;
        c.build(f);
        auto context = f.Context();
        std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
        ASSERT_EQ(context->Calculate(&bars, &rings, &groups, &fixed, nullptr, 7, -1), 0);
        EXPECT_EQ(CalcMemberFixturesSeen(bars), c.bars);
        EXPECT_FALSE(f.beam->IsCalcIncomplete());
    }
}

// The rebar list's stirrup text of KL1 (C8@100/200(2)) on 600 columns at x 0 and 6000: the
// clear span 5400 has dense zones of 1.5 x 600 = 900 at both ends and 3600 at 200 between.
// The calculation stands the first stirrup 50 off each face: 10 at 100 over the first dense
// zone (50..950), 17 at 200 between (1150..4350), 10 at 100 over the last (4450..5350). The
// text gives those counts, from the zone table as the calculation leaves it and, without it,
// from the stations; before, the last stirrup of each dense zone was counted 50 too far on,
// "9+18+10".
TEST(CalcMemberFixtures, StirrupListTextGivesTheCountsPlaced) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    const std::uint64_t owner = f.host.database.AddObject(f.beam.get());
    auto context = f.Context();
    std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
    ASSERT_EQ(context->Calculate(&bars, &rings, &groups, &fixed, nullptr, owner, -1), 0);
    ASSERT_EQ(rings.size(), 1u);
    const auto* ring = dynamic_cast<const ZrdGroupRing*>(rings.front().get());
    ASSERT_NE(ring, nullptr);
    std::vector<int> counts;
    for (const StirrupZone& zone : f.beam->spans[0].stirrupZones)
        counts.push_back(zone.stirrupCount);
    EXPECT_EQ(counts, (std::vector<int>{10, 17, 10})) << "the counts the calculation placed";
    std::wstring text;
    ring->AppendDescription(&text);
    EXPECT_EQ(text, L"@100/200 1跨10+17+10");
    for (StirrupZone& zone : f.beam->spans[0].stirrupZones)
        zone.stirrupCount = 0;
    text.clear();
    ring->AppendDescription(&text);
    EXPECT_EQ(text, L"@100/200 1跨10+17+10") << "counted from the stations";
}

// The dense zones of the default rule "1.5*H": 1.5h, never below 500. On 600 columns 6000
// apart (Ln 5400): a beam 300 deep gets 500 at each end (1.5 x 300 = 450 is too short), one
// 600 deep 900; the zones between fill the rest.
TEST(CalcMemberFixtures, DefaultDenseZonesAreAtLeast500) {
    const struct {
        int height;
        std::vector<std::uint32_t> zones;
    } cases[] = {{300, {500, 4400, 500}}, {400, {600, 4200, 600}}, {600, {900, 3600, 900}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        CalcBeamFixture f;
        f.beam->notation.Section.Set(250, c.height);
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.AddSpan(0, 6000);
        auto context = f.Context();
        ASSERT_EQ(context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 7, -1), 0);
        std::vector<std::uint32_t> lengths;
        for (const StirrupZone& zone : f.beam->spans[0].stirrupZones)
            lengths.push_back(zone.length);
        EXPECT_EQ(lengths, c.zones);
    }
}

// Two spans of KL1 over three 600 columns at x 0, 6000 and 12000, with "4C25" over the
// middle column, drawn centre to centre (meeting at 6000, inside the column) and drawn to the
// column faces: the spans meeting inside the column rest on it, so both give the same bars
// and stirrups, and neither loses the support.
TEST(CalcMemberFixtures, SpansMeetingInsideAColumnRestOnIt) {
    struct Drawn {
        std::vector<std::unique_ptr<sys::Entity>> bars, rings;
        std::vector<std::vector<StirrupZone>> zones;
        std::vector<std::wstring> texts;
        bool incomplete = false;
    };
    auto draw = [](double innerGap) {
        CalcBeamFixture f;
        for (double x : {0.0, 6000.0, 12000.0})
            f.ColumnAt(x);
        BeamSpanModel& first = f.AddSpan(0, 6000 - innerGap);
        first.supportNotes[2].SetText(L"4C25");
        BeamSpanModel& second = f.AddSpan(6000 + innerGap, 12000);
        second.supportNotes[0].SetText(L"4C25");
        const std::uint64_t owner = f.host.database.AddObject(f.beam.get());
        auto context = f.Context();
        Drawn d;
        std::vector<std::unique_ptr<sys::Entity>> groups, fixed;
        EXPECT_EQ(context->Calculate(&d.bars, &d.rings, &groups, &fixed, nullptr, owner, -1), 0);
        for (const BeamSpanModel& span : f.beam->spans)
            d.zones.push_back(span.stirrupZones);
        for (const auto& ring : d.rings) {
            std::wstring text;
            if (const auto* r = dynamic_cast<const ZrdGroupRing*>(ring.get())) r->AppendDescription(&text);
            d.texts.push_back(text);
        }
        d.incomplete = f.beam->IsCalcIncomplete();
        return d;
    };
    const Drawn faces = draw(300);
    const Drawn centres = draw(0);
    EXPECT_FALSE(faces.incomplete);
    EXPECT_FALSE(centres.incomplete);
    EXPECT_EQ(CalcMemberFixturesSeen(centres.bars), CalcMemberFixturesSeen(faces.bars));
    EXPECT_EQ(centres.zones, faces.zones);
    EXPECT_EQ(centres.texts, faces.texts);
    ASSERT_EQ(faces.texts.size(), 1u);
    EXPECT_EQ(faces.texts.front(), L"@100/200 1跨,2跨10+17+10");
    // Over the middle column the two inner bars of "4C25" reach Ln/3 = 1800 past both faces:
    // 3900..8100 (4200); the corner bars are the through bars, from end to end.
    bool middle = false;
    for (const EntitySeen& e : CalcMemberFixturesSeen(faces.bars)) {
        for (const ItemSeen& item : e.items)
            middle = middle || (item.name == L"上1排(支座2)" && item.bars == 2 && item.length == 4200);
    }
    EXPECT_TRUE(middle);
}

// Where the bars end in plan: at the far faces less the end cover, or (side bars of the
// roof beam on columns) straight 180 past the near faces; and the side rows' levels, from
// the top bar level 3271 down in steps of a third of the zone.
TEST(CalcMemberFixtures, BarsEndAtTheHandWorkedPoints) {
    struct Ends {
        const char* name;
        void (*build)(CalcBeamFixture&);
        double topFrom, topTo, sideFrom, sideTo;
        std::vector<double> sideLevels;
    };
    const Ends cases[] = {
        {"coupling beam between walls", CouplingBeamBetweenWalls, -70, 2470, -70, 2470, {3116, 2961}},
        {"roof beam on column tops", RoofBeamOnColumnTops, -250, 6250, 120, 5880, {3082, 2893}},
        {"roof beam on walls", RoofBeamOnWalls, -100, 6100, -100, 6100, {3082, 2893}},
    };
    for (const Ends& c : cases) {
        SCOPED_TRACE(c.name);
        CalcBeamFixture f;
        c.build(f);
        auto context = f.Context();
        ASSERT_EQ(context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 7, -1), 0);
        const BeamRebarCalculator& calc = *context->calculators.front();
        ASSERT_FALSE(calc.topLeftBars.runs.empty());
        ASSERT_FALSE(calc.topRightBars.runs.empty());
        for (const BeamBar* bar : calc.topLeftBars.runs[0].bars)
            EXPECT_NEAR(bar->vertices.front().x, c.topFrom, 1e-6);
        for (const BeamBar* bar : calc.topRightBars.runs[0].bars)
            EXPECT_NEAR(bar->vertices.back().x, c.topTo, 1e-6);
        ASSERT_EQ(calc.sideBars.runs.size(), 2u);
        for (const BarRun& run : calc.sideBars.runs) {
            std::vector<double> levels;
            for (const BeamBar* bar : run.bars) {
                EXPECT_NEAR(bar->vertices.front().x, c.sideFrom, 1e-6);
                EXPECT_NEAR(bar->vertices.back().x, c.sideTo, 1e-6);
                levels.push_back(bar->vertices.front().z);
            }
            EXPECT_EQ(levels, c.sideLevels);
        }
    }
}

} // namespace
} // namespace korvath
