// Beams that meet, measured by the host's formwork collector from the faces the beams hand
// over once each has recomputed its cuts against the floor, against a hand computation. The
// floor is 3000 high from base 0, without slab or columns; every beam is one span, its top
// at the floor top.
//
// A free 300 × 600 beam 6000 long: sides 2 × 6 × 0.6 = 7.2, bottom 6 × 0.3 = 1.8, ends
// 2 × 0.3 × 0.6 = 0.36: 9.36 m²; 6 × 0.3 × 0.6 = 1.08 m³.
//
// Where two beams meet, the junction is measured once, with the beam that runs through; the
// other is measured to its sides. Its end faces there lie on the side faces of the beam that
// runs through, so the collector lists neither: each such face takes its area off the side
// it covers.
//
// Two equal beams 6000 long crossing at their middles, A along x, B along y: A, the one along
// x, runs through whichever was drawn first, 9.36 less the two end faces of B on its sides (2 × 0.18): 9.0 m², 1.08 m³. B is
// two pieces of 3000 − 150 = 2850, each 2.85 × (0.3 + 0.6 + 0.6) + 0.3 × 0.6 (its free end)
// = 4.455: 8.91 m², 2 × 2.85 × 0.18 = 1.026 m³. Together 17.91 m² and 2.106 m³.
//
// A T of equal beams, B from 3000 beyond A to A's axis: B stops at A's side, 2850 long:
// 4.275 + 0.18 = 4.455 m², 0.513 m³; A loses one face of 0.18: 9.18 m², in either order.
//
// An L corner of equal beams 400 × 600 without a column, A (0, 0)-(6000, 0) and
// B (0, 0)-(0, 6000): the square [0, 200] × [0, 200] where both outlines lie is counted once,
// with B, whose middle (0, 3000) lies left of A's (3000, 0), whichever was drawn first.
// B whole: sides 2 × 6.0 × 0.6 = 7.2, ends 2 × 0.4 × 0.6 = 0.48, bottom 6.0 × 0.4 = 2.4, less
// A's faces on it (its cut face on B's side x = 200, 0.2 × 0.6, and its step at y = 0 on B's
// end, 0.2 × 0.6): 10.08 − 0.24 = 9.84 m², 6.0 × 0.4 × 0.6 = 1.44 m³. A without the square:
// sides 6.0 × 0.6 = 3.6 (y = −200) and 5.8 × 0.6 = 3.48 (y = 200), far end 0.4 × 0.6 = 0.24,
// its start x = 0 below B 0.2 × 0.6 = 0.12 (its faces on B are covered), bottom 2.4 − 0.04
// = 2.36: 9.8 m²; 2.36 × 0.6 = 1.416 m³. Together 19.64 m² and 2.856 m³ (the L's plan 4.76 m²
// times 0.6; its perimeter 24.8 × 0.6 = 14.88 plus the soffit 4.76 = 19.64).
//
// An L 250 × 500 crossing a KL 300 × 600: the L is two pieces of 2850, each
// 2.85 × (0.25 + 0.5 + 0.5) + 0.25 × 0.5 = 3.6875: 7.375 m²; each piece's concrete,
// 2.85 × 0.25 × 0.5 = 0.35625 m³, is written with three decimals: 0.356 + 0.356 = 0.712 m³.
// The KL loses the two end faces of the L on its sides: 9.36 − 2 × 0.125 = 9.11 m².
//
// A taller but narrower beam (250 × 700) crossing a lower, wider one (400 × 600): only the
// lower one is cut, at the other's sides 125 from its middle: 2 × 2.875 × 0.4 × 0.6
// = 1.38 m³, and the taller keeps its 6 × 0.25 × 0.7 = 1.05 m³.
#include <cfloat>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zelmont/beam/tests/floor_fixture.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/ui/text/expression_evaluator.h"
#include "tolvek/ui/text/text_string.h"

namespace zelmont {
namespace {

using testing::FloorFixture;

struct Measured {
    std::wstring area;
    std::wstring volume;
};

double Evaluate(const std::wstring& text) {
    const double v = sys::EvaluateExpression({}, text.c_str(), &sys::ExpressionBuiltinFunction);
    EXPECT_NE(v, DBL_MAX) << std::string(text.begin(), text.end());
    return v;
}

// Every beam recomputes its cuts against the others, as after drawing them, and the
// collector's first pass measures them all.
std::map<const sys::Entity*, Measured> Measure(const std::vector<ZrdMBFouces*>& beams) {
    for (ZrdMBFouces* beam : beams)
        beam->Rebuild(true);
    ClearBeamFormNeighbours();
    sys::MoldCollector collector(0);
    for (ZrdMBFouces* beam : beams)
        collector.AddEntity(beam);
    std::vector<sys::MoldResultRow> rows;
    collector.Compute(nullptr, rows);
    std::map<const sys::Entity*, Measured> out;
    for (const sys::MoldResultRow& row : rows) {
        ui::String area, volume;
        sys::MoldResultRow::AreaFormula(row, area);
        sys::MoldResultRow::VolumeFormula(row, volume);
        out[row.entity] = {area.c_str(), volume.c_str()};
    }
    return out;
}

struct Drawn {
    sys::Point2d a, b;
    const wchar_t* notation;
};

struct JunctionCase {
    const char* name;
    std::vector<Drawn> beams; // in the order drawn
    std::vector<double> areas;
    std::vector<double> volumes;
    double area;
    double volume;
};

TEST(BeamJunctionQuantities, EachJunctionIsMeasuredOnce) {
    const wchar_t* kl = L"KL1 300x600";
    const JunctionCase cases[] = {
        {"a free beam", {{{0, 0}, {6000, 0}, kl}}, {9.36}, {1.08}, 9.36, 1.08},
        {"equal beams crossing at their middles",
         {{{0, 0}, {6000, 0}, kl}, {{3000, -3000}, {3000, 3000}, L"KL2 300x600"}},
         {9.0, 8.91},
         {1.08, 1.026},
         17.91,
         2.106},
        {"the same drawn the other way round: the beam along x still runs through",
         {{{3000, -3000}, {3000, 3000}, L"KL2 300x600"}, {{0, 0}, {6000, 0}, kl}},
         {8.91, 9.0},
         {1.026, 1.08},
         17.91,
         2.106},
        {"a frame beam runs through an L of its section drawn before it",
         {{{3000, -3000}, {3000, 3000}, L"L1 300x600"}, {{0, 0}, {6000, 0}, kl}},
         {8.91, 9.0},
         {1.026, 1.08},
         17.91,
         2.106},
        {"a T of equal beams",
         {{{3000, 3000}, {3000, 0}, L"KL2 300x600"}, {{0, 0}, {6000, 0}, kl}},
         {4.455, 9.18},
         {0.513, 1.08},
         13.635,
         1.593},
        {"the T drawn the other way round",
         {{{0, 0}, {6000, 0}, kl}, {{3000, 3000}, {3000, 0}, L"KL2 300x600"}},
         {9.18, 4.455},
         {1.08, 0.513},
         13.635,
         1.593},
        {"an L corner of equal beams",
         {{{0, 0}, {6000, 0}, L"KL1 400x600"}, {{0, 0}, {0, 6000}, L"KL2 400x600"}},
         {9.8, 9.84},
         {1.416, 1.44},
         19.64,
         2.856},
        {"the L corner drawn the other way round",
         {{{0, 0}, {0, 6000}, L"KL2 400x600"}, {{0, 0}, {6000, 0}, L"KL1 400x600"}},
         {9.84, 9.8},
         {1.44, 1.416},
         19.64,
         2.856},
        {"a smaller beam crossing at mid-span",
         {{{3000, -3000}, {3000, 3000}, L"L1 250x500"}, {{0, 0}, {6000, 0}, kl}},
         {7.375, 9.11},
         {0.712, 1.08},
         16.485,
         1.792},
        {"a taller narrower beam crossing a lower wider one",
         {{{0, 0}, {6000, 0}, L"KL1 400x600"}, {{3000, -3000}, {3000, 3000}, L"KL2 250x700"}},
         {},
         {1.38, 1.05},
         0,
         2.43},
    };
    for (const JunctionCase& c : cases) {
        SCOPED_TRACE(c.name);
        FloorFixture floor;
        std::vector<ZrdMBFouces*> beams;
        for (const Drawn& d : c.beams)
            beams.push_back(floor.Beam(d.a, d.b, d.notation));
        const std::map<const sys::Entity*, Measured> rows = Measure(beams);
        double area = 0, volume = 0;
        for (std::size_t i = 0; i < beams.size(); ++i) {
            const auto row = rows.find(beams[i]);
            ASSERT_NE(row, rows.end()) << "beam " << i;
            const double a = Evaluate(row->second.area);
            const double v = Evaluate(row->second.volume);
            if (!c.areas.empty()) {
                EXPECT_NEAR(a, c.areas[i], 1e-9) << "beam " << i;
            }
            EXPECT_NEAR(v, c.volumes[i], 1e-9) << "beam " << i;
            area += a;
            volume += v;
        }
        if (!c.areas.empty()) {
            EXPECT_NEAR(area, c.area, 1e-9);
        }
        EXPECT_NEAR(volume, c.volume, 1e-9);
    }
}

// The report shows the pieces of the beam that stops at the crossing one by one, and the
// beam that runs through with the faces that cover its sides taken off.
TEST(BeamJunctionQuantities, TheFormulasNameTheCutPieces) {
    FloorFixture floor;
    ZrdMBFouces* through = floor.Beam({0, 0}, {6000, 0}, L"KL1 300x600");
    ZrdMBFouces* stopped = floor.Beam({3000, -3000}, {3000, 3000}, L"KL2 300x600");
    std::map<const sys::Entity*, Measured> rows = Measure({through, stopped});
    EXPECT_EQ(rows[through].area, L"0.6*(0.3+0.3+6.0+6.0)+0.3*6.0-0.3*(0.6+0.6)");
    EXPECT_EQ(rows[stopped].area, L"2.85*(0.3+0.3)+0.6*(0.3+0.3+2.85+2.85+2.85+2.85)");
    EXPECT_EQ(rows[through].volume, L"1.08");
    EXPECT_EQ(rows[stopped].volume, L"0.513+0.513");
}

// The joint pass counts a beam's concrete near columns of a higher grade with those columns,
// and leaves the crossing out of what stays with the beam. KL2 (C30) runs between two C40
// columns 600 square at (3000, -3000) and (3000, 3000), their faces at y -2700 and 2700, and
// crosses KL1, drawn before it, at y 0. Within max(600 / 2, 500) + 600 / 2 = 800 of each face
// its concrete goes to the column; of the rest, y -1900 .. 1900, the crossing [-150, 150]
// is KL1's: two pieces of 1750, 1.75 x 0.3 x 0.6 = 0.315 m³ each. KL1 keeps its 1.08.
TEST(BeamJunctionQuantities, TheJointPassLeavesTheCrossingOut) {
    FloorFixture floor;
    floor.Column({3000, -3000}, 40);
    floor.Column({3000, 3000}, 40);
    ZrdMBFouces* through = floor.Beam({0, 0}, {6000, 0}, L"KL1 300x600");
    ZrdMBFouces* stopped = floor.Beam({3000, -3000}, {3000, 3000}, L"KL2 300x600");
    ASSERT_EQ(through->Rebuild(true), 1);
    ASSERT_EQ(stopped->Rebuild(true), 1);
    ClearBeamFormNeighbours();
    sys::MoldCollector collector(1);
    collector.AddEntity(through);
    collector.AddEntity(stopped);
    std::vector<sys::MoldResultRow> rows;
    collector.Compute(nullptr, rows);
    std::map<const sys::Entity*, std::wstring> volumes;
    for (const sys::MoldResultRow& row : rows) {
        ui::String volume;
        sys::MoldResultRow::VolumeFormula(row, volume);
        volumes[row.entity] = volume.c_str();
    }
    EXPECT_EQ(volumes[through], L"1.08");
    EXPECT_EQ(volumes[stopped], L"0.315+0.315");
}

// The cuts are stored with the spans: a copy read back from its record measures the same.
TEST(BeamJunctionQuantities, CrossCutsAreKeptWithTheMember) {
    FloorFixture floor;
    ZrdMBFouces* through = floor.Beam({0, 0}, {6000, 0}, L"KL1 300x600");
    ZrdMBFouces* stopped = floor.Beam({3000, -3000}, {3000, 3000}, L"KL2 300x600");
    ASSERT_EQ(through->Rebuild(true), 1);
    ASSERT_EQ(stopped->Rebuild(true), 1);
    ClearBeamFormNeighbours();
    EXPECT_TRUE(through->spans[0].crossCuts.empty());
    ASSERT_EQ(stopped->spans[0].crossCuts.size(), 1u);
    std::vector<std::vector<sys::Point2d>> cuts;
    stopped->spans[0].CrossCuts(&cuts);
    sys::Bound2d box(cuts[0].data(), static_cast<int>(cuts[0].size()));
    EXPECT_NEAR(box.min.x, 2850, 1e-6);
    EXPECT_NEAR(box.max.x, 3150, 1e-6);
    EXPECT_NEAR(box.min.y, -150, 1e-6);
    EXPECT_NEAR(box.max.y, 150, 1e-6);
}

} // namespace
} // namespace zelmont

namespace zelmont {
namespace {

// One member of two spans that turn a corner with different sections: KL1(2), span 1
// 300 × 600 (0, 0)-(4000, 0) (x 0 .. 4000, y −150 .. 150, z 2400 .. 3000) and span 2
// 250 × 500 (4000, 0)-(4000, 3000) (x 3875 .. 4125, y 0 .. 3000, z 2500 .. 3000). Their
// bodies share x 3875 .. 4000, y 0 .. 150 in span 2's depth; it is counted once, with span 1,
// the larger, as between two beams: span 2 stops at span 1's side y = 150 where span 1 lies.
// Hand working (GB 50854):
//   span 1 whole: sides 2 × 4.0 × 0.6 = 4.8, ends 2 × 0.3 × 0.6 = 0.36, soffit 4.0 × 0.3 = 1.2,
//     less span 2 against its side y = 150, 0.125 × 0.5 = 0.0625, and against its end x = 4000,
//     0.15 × 0.5 = 0.075: 6.2225 m²; 4.0 × 0.3 × 0.6 = 0.72 m³.
//   span 2: side x = 3875 from y 150, 2.85 × 0.5 = 1.425; side x = 4125, 3.0 × 0.5 = 1.5; its
//     free end at y = 3000, 0.25 × 0.5 = 0.125; at y = 0 the part beside span 1's end,
//     0.125 × 0.5 = 0.0625; soffit 0.125 × 2.85 + 0.125 × 3.0 = 0.73125: 3.84375 m²;
//     0.25 × 3.0 × 0.5 − 0.125 × 0.15 × 0.5 = 0.365625 m³.
//   The member: 10.06625 m², 1.085625 m³ (counted twice, 10.36 m² and 1.095 m³).
// The same when the member is drawn from the other end, the smaller span first.
TEST(BeamJunctionQuantities, TheCornerOfAMembersTwoSectionsIsMeasuredOnce) {
    const BeamFormSection small{250, 500, 0, kTopUnset};
    for (const bool smallFirst : {false, true}) {
        SCOPED_TRACE(smallFirst ? "250 x 500 drawn first" : "300 x 600 drawn first");
        FloorFixture floor;
        auto member = std::make_unique<ZrdMBFouces>();
        member->ParseNotation(L"KL1(2) 300x600");
        if (smallFirst) {
            member->AddSpan({4000, 3000}, {4000, 0}, true);
            member->AddSpan({4000, 0}, {0, 0}, false);
            member->SetSpanSection(0, small);
        } else {
            member->AddSpan({0, 0}, {4000, 0}, true);
            member->AddSpan({4000, 0}, {4000, 3000}, false);
            member->SetSpanSection(1, small);
        }
        ZrdMBFouces* beam = floor.Add(std::move(member));
        const std::map<const sys::Entity*, Measured> rows = Measure({beam});
        ASSERT_EQ(rows.count(beam), 1u);
        // The soffit of span 2 is an L of 0.73125 m², written in thousandths: 0.731.
        EXPECT_NEAR(Evaluate(rows.at(beam).area), 10.06625, 5e-4 + 1e-9);
        EXPECT_NEAR(Evaluate(rows.at(beam).volume), 1.085625, 5e-4 + 1e-9);
    }
}

} // namespace
} // namespace zelmont
