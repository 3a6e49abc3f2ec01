// Three small beams computed through Calculate to their bar entities, each checked against
// the bars worked out by hand from the anchorage, hook, cover and lap rules with the default
// settings. The rule host answers laE = 40d (la = 35d); the floor is 3300 high from 0, so
// the beams' tops lie at 3300.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/bars/zrd_group_rebar.h"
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

std::vector<EntitySeen> Seen(const std::vector<std::unique_ptr<sys::Entity>>& out) {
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
//   Top: no support texts, so the support rows are the through text and reach Ln/3 = 733:
//     start row -70..833 (903, bent 300 at the start), end row 1567..2470 (903, bent at the
//     end). The middle row 833..1567 laps 1.4 laE = 1120 with them at both cuts: from the
//     cut the wall's faces lie at 733 and 933, and 200 - 30 < 1120 - 733, so the lap stops at
//     933 - 30 = 903 with a 15d bend: -70..2470 (2540), bent 300 at both ends.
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
//   above -1.5): the start row -250..2100 (Ln/3 = 1800; 2350, bent 1000), the end row
//   3900..6250. The middle row laps 1400 at both cuts, well short of the columns: 700..5300
//   (4600), straight.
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
//   Top: start row -100..2050 (Ln/3 = 1900; 2150), end row 3950..6100, middle row laps 1400
//   at both cuts: 650..5350 (4700), straight.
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
    const std::wstring start = L"上1排(支座1右)";
    const std::wstring middle = L"上1排(1跨中)";
    const std::wstring end = L"上1排(支座2左)";
    const std::wstring bottom = L"下1排";
    const MemberCase cases[] = {
        {"coupling beam between walls",
         CouplingBeamBetweenWalls,
         {{1, {{start, 2, 903, {300}, {}}}},
          {1, {{middle, 2, 2540, {300}, {300}}}},
          {1, {{end, 2, 903, {}, {300}}}},
          {3, {{L"", 2, 2540, {180}, {180}}, {L"", 2, 2540, {180}, {180}}}},
          {2, {{bottom, 2, 2540, {300}, {300}}}}}},
        {"roof beam on column tops",
         RoofBeamOnColumnTops,
         {{1, {{start, 2, 2350, {1000}, {}}}},
          {1, {{middle, 2, 4600, {}, {}}}},
          {1, {{end, 2, 2350, {}, {1000}}}},
          {3, {{L"", 2, 5760, {}, {}}, {L"", 2, 5760, {}, {}}}},
          {2, {{bottom, 4, 6500, {375}, {375}}}}}},
        {"roof beam on walls",
         RoofBeamOnWalls,
         {{1, {{start, 2, 2150, {375}, {}}}},
          {1, {{middle, 2, 4700, {}, {}}}},
          {1, {{end, 2, 2150, {}, {375}}}},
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
        EXPECT_EQ(Seen(bars), c.bars);
        EXPECT_FALSE(f.beam->IsCalcIncomplete()) << "every end found its support";
    }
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
