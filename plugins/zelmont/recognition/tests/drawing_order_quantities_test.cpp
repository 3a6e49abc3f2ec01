// The same beams give the same formwork and concrete however the user drew them: each beam is
// drawn as the drawing command stores it (its path cut at the members it stops at, its cut
// lines made against what the floor holds at that moment),
// and the calculation brings every beam's cuts up to date before it measures. The floor is
// 3000 high from base 0, without slab or columns; every beam is one 300 × 600 span, its top at
// the floor top. Measured by hand after GB 50854: a junction counts once, with the beam that
// runs through, and the beam that stops there is measured to the other's side.
//
// Two equal beams crossing at their middles, A (0, 0)-(6000, 0) and B (3000, -3000)-(3000, 3000):
// A, the one along x, runs through whichever was drawn first, 6.0 long: sides 2 × 6.0 × 0.6 = 7.2, bottom 6.0 × 0.3
// = 1.8, ends 2 × 0.3 × 0.6 = 0.36, less the two end faces of the other on its sides
// (2 × 0.3 × 0.6 = 0.36): 9.0 m², 6.0 × 0.3 × 0.6 = 1.08 m³. The other is two pieces of
// 3.0 − 0.15 = 2.85, each sides 2 × 2.85 × 0.6 = 3.42, bottom 2.85 × 0.3 = 0.855 and its free
// end 0.18: 4.455 m², 2.85 × 0.3 × 0.6 = 0.513 m³; 8.91 m² and 1.026 m³. Together 17.91 m²
// and 2.106 m³.
//
// Three beams at one junction: A (0, 0)-(6000, 0) runs through; B (3000, 0)-(3000, 3000) and
// C (3000, 0)-(3000, -3000) end on A's axis. A is whole less the end faces of B and C on its
// sides: 9.36 − 0.36 = 9.0 m², 1.08 m³. B and C each stop at A's side, 2.85 long: 4.455 m²,
// 0.513 m³. Together 17.91 m² and 2.106 m³, in every one of the six orders of drawing.
//
// A secondary beam between two frame beams of other sections: KL1 300 × 600 (0, 0)-(6000, 0),
// KL2 250 × 500 (0, 3000)-(6000, 3000) and L1 200 × 400 (3000, 0)-(3000, 3000). L1 is the
// smaller and stops at both sides: 3.0 − 0.15 − 0.125 = 2.725 long, sides 2 × 2.725 × 0.4
// = 2.18 and bottom 2.725 × 0.2 = 0.545: 2.725 m², 2.725 × 0.2 × 0.4 = 0.218 m³. KL1: sides
// 2 × 6.0 × 0.6 = 7.2, ends 2 × 0.3 × 0.6 = 0.36, bottom 6.0 × 0.3 = 1.8, less L1's end on
// its side 0.2 × 0.4 = 0.08: 9.28 m², 1.08 m³. KL2: 2 × 6.0 × 0.5 + 2 × 0.25 × 0.5 + 6.0 × 0.25
// = 7.75, less 0.08: 7.67 m², 6.0 × 0.25 × 0.5 = 0.75 m³. Together 19.675 m² and 2.048 m³;
// drawn with L1 first, the frame beams are not split where they pass it.
//
// An L corner of equal beams 400 × 600 without a column, A (0, 0)-(6000, 0) and
// B (0, 0)-(0, 6000): their outlines share [0, 200] × [0, 200], counted once with B, whose
// middle lies further left. B whole: 7.2 + 0.48 + 2.4 less A's two faces on it (2 × 0.2 × 0.6):
// 9.84 m², 1.44 m³. A without the square: sides 3.6 + 3.48, ends 0.24 + 0.12, bottom 2.36:
// 9.8 m², 1.416 m³. Together 19.64 m² and 2.856 m³.
//
// Each beam's share is the same in every order, not the total alone.
//
// One beam alone: 9.36 m² (sides 7.2, bottom 1.8, ends 0.36) and 1.08 m³.
#include <algorithm>
#include <cfloat>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/tests/floor_fixture.h"
#include "plugins/zelmont/beam/tests/storey_members.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/recognition/path_recognition.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/ui/text/expression_evaluator.h"
#include "tolvek/ui/text/text_string.h"

namespace zelmont {
namespace {

using testing::FloorFixture;
using testing::WallBox;

double Evaluate(const std::wstring& text) {
    const double v = sys::EvaluateExpression({}, text.c_str(), &sys::ExpressionBuiltinFunction);
    EXPECT_NE(v, DBL_MAX) << std::string(text.begin(), text.end());
    return v;
}

struct Drawn {
    sys::Point2d a, b;
    const wchar_t* notation;
    std::vector<sys::Point2d> further = {}; // picked after b
};

struct Report {
    std::vector<double> areas;   // per beam, in the order given
    std::vector<double> volumes; // per beam
    double area = 0;
    double volume = 0;
};

// The beam as the drawing command stores it: its picked span made into spans along the path
// (cut at the members it stops at), stored on the floor and cut against the floor as it is
// now, the neighbour list emptied when the command ends.
ZrdMBFouces* Draw(FloorFixture& floor, const Drawn& d) {
    auto drawn = std::make_unique<ZrdMBFouces>();
    drawn->ParseNotation(d.notation);
    std::vector<sys::Point2d> path = {d.a, d.b};
    path.insert(path.end(), d.further.begin(), d.further.end());
    EXPECT_TRUE(BuildSpansAlongPath(drawn.get(), {path}, nullptr));
    ClearBeamFormNeighbours();
    ZrdMBFouces* beam = floor.Add(std::move(drawn));
    beam->Rebuild(false);
    ClearBeamFormNeighbours();
    return beam;
}

// "计算模板" over the beams, in the order of the selection.
Report Calculate(const std::vector<ZrdMBFouces*>& beams) {
    sys::MoldCollector collector(0);
    collector.AddEntities(std::vector<sys::Entity*>(beams.begin(), beams.end()));
    std::vector<sys::MoldResultRow> rows;
    collector.Compute(nullptr, rows);
    std::map<const sys::Entity*, std::pair<double, double>> byBeam;
    for (const sys::MoldResultRow& row : rows) {
        ui::String area, volume;
        sys::MoldResultRow::AreaFormula(row, area);
        sys::MoldResultRow::VolumeFormula(row, volume);
        byBeam[row.entity] = {Evaluate(area.c_str()), Evaluate(volume.c_str())};
    }
    Report out;
    for (const ZrdMBFouces* beam : beams) {
        const auto found = byBeam.find(beam);
        const auto q = found != byBeam.end() ? found->second : std::pair<double, double>{0, 0};
        out.areas.push_back(q.first);
        out.volumes.push_back(q.second);
        out.area += q.first;
        out.volume += q.second;
    }
    EXPECT_TRUE(BeamFormNeighbours().empty()) << "the calculation leaves no neighbour list behind";
    return out;
}

std::vector<double> Sorted(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v;
}

struct OrderCase {
    const char* name;
    std::vector<Drawn> beams;
    std::vector<double> areas; // sorted
    std::vector<double> volumes;
    double area;
    double volume;
};

TEST(DrawingOrderQuantities, EveryOrderOfDrawingGivesTheSameReport) {
    const OrderCase cases[] = {
        {"two equal beams crossing",
         {{{0, 0}, {6000, 0}, L"KL1 300x600"}, {{3000, -3000}, {3000, 3000}, L"KL2 300x600"}},
         {8.91, 9.0},
         {1.026, 1.08},
         17.91,
         2.106},
        {"three beams at one junction",
         {{{0, 0}, {6000, 0}, L"KL1 300x600"},
          {{3000, 0}, {3000, 3000}, L"KL2 300x600"},
          {{3000, 0}, {3000, -3000}, L"KL3 300x600"}},
         {4.455, 4.455, 9.0},
         {0.513, 0.513, 1.08},
         17.91,
         2.106},
        {"a secondary beam between two frame beams",
         {{{0, 0}, {6000, 0}, L"KL1 300x600"},
          {{0, 3000}, {6000, 3000}, L"KL2 250x500"},
          {{3000, 0}, {3000, 3000}, L"L1 200x400"}},
         {2.725, 7.67, 9.28},
         {0.218, 0.75, 1.08},
         19.675,
         2.048},
        {"an L corner of equal beams",
         {{{0, 0}, {6000, 0}, L"KL1 400x600"}, {{0, 0}, {0, 6000}, L"KL2 400x600"}},
         {9.8, 9.84},
         {1.416, 1.44},
         19.64,
         2.856},
    };
    for (const OrderCase& c : cases) {
        std::vector<int> order(c.beams.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        int orders = 0;
        // Each beam's area and volume, by its place in the case, as the first order gives them.
        std::vector<std::pair<double, double>> shares;
        do {
            std::string name = std::string(c.name) + ", drawn in the order";
            for (int i : order)
                name += ' ' + std::to_string(i);
            SCOPED_TRACE(name);
            FloorFixture floor;
            std::vector<ZrdMBFouces*> beams;
            for (int i : order)
                beams.push_back(Draw(floor, c.beams[static_cast<std::size_t>(i)]));
            const Report r = Calculate(beams);
            const std::vector<double> areas = Sorted(r.areas), volumes = Sorted(r.volumes);
            ASSERT_EQ(areas.size(), c.areas.size());
            for (std::size_t i = 0; i < areas.size(); ++i) {
                EXPECT_NEAR(areas[i], c.areas[i], 1e-9);
                EXPECT_NEAR(volumes[i], c.volumes[i], 1e-9);
            }
            EXPECT_NEAR(r.area, c.area, 1e-9);
            EXPECT_NEAR(r.volume, c.volume, 1e-9);
            std::vector<std::pair<double, double>> byPlace(order.size());
            for (std::size_t k = 0; k < order.size(); ++k)
                byPlace[static_cast<std::size_t>(order[k])] = {r.areas[k], r.volumes[k]};
            if (shares.empty()) shares = byPlace;
            for (std::size_t k = 0; k < byPlace.size(); ++k) {
                EXPECT_NEAR(byPlace[k].first, shares[k].first, 1e-9) << "beam " << k;
                EXPECT_NEAR(byPlace[k].second, shares[k].second, 1e-9) << "beam " << k;
            }
            ++orders;
        } while (std::next_permutation(order.begin(), order.end()));
        EXPECT_EQ(orders, c.beams.size() == 2 ? 2 : 6);
    }
}

// A T at the joint of a beam of two spans: A picked (0, 0), (3000, 0), (6000, 0), two spans
// that run on into each other, and the stem B (3000, 3000)-(3000, 0) ending at their joint. A
// runs through the joint as one beam: 6.0 long, 9.36 less B's end face on its side 0.3 × 0.6
// = 0.18: 9.18 m², 1.08 m³. B stops at A's side, 2.85 long: sides 2 × 2.85 × 0.6 = 3.42,
// bottom 2.85 × 0.3 = 0.855, free end 0.18: 4.455 m², 2.85 × 0.3 × 0.6 = 0.513 m³. Together
// 13.635 m² and 1.593 m³, in both orders; A keeps its two spans.
TEST(DrawingOrderQuantities, ATAtTheJointOfTwoSpansStopsAtTheBeamsSide) {
    const Drawn a{{0, 0}, {3000, 0}, L"KL1 300x600", {{6000, 0}}};
    const Drawn b{{3000, 3000}, {3000, 0}, L"KL2 300x600"};
    for (const bool stemFirst : {false, true}) {
        SCOPED_TRACE(stemFirst ? "the stem drawn first" : "the two-span beam drawn first");
        FloorFixture floor;
        ZrdMBFouces* stem = stemFirst ? Draw(floor, b) : nullptr;
        ZrdMBFouces* beam = Draw(floor, a);
        if (!stemFirst) stem = Draw(floor, b);
        const Report r = Calculate({beam, stem});
        EXPECT_EQ(beam->SpanCount(), 2);
        EXPECT_EQ(stem->SpanCount(), 1);
        EXPECT_NEAR(r.areas[0], 9.18, 1e-9);
        EXPECT_NEAR(r.volumes[0], 1.08, 1e-9);
        EXPECT_NEAR(r.areas[1], 4.455, 1e-9);
        EXPECT_NEAR(r.volumes[1], 0.513, 1e-9);
        EXPECT_NEAR(r.area, 13.635, 1e-9);
        EXPECT_NEAR(r.volume, 1.593, 1e-9);
    }
}

// Edits that leave a beam's cuts as they were made: the next calculation measures the floor as
// it stands. A T of equal beams, the stem B (3000, 3000)-(3000, 0) drawn before A (0, 0)-(6000, 0),
// so that B is stopped by its cut line at A's side, not by its path: B 2.85 long, 4.455 m² and
// 0.513 m³; A 9.36 − 0.18 = 9.18 m², 1.08 m³; together 13.635 m² and 1.593 m³. B whole, 3.0
// long: sides 2 × 3.0 × 0.6 = 3.6, bottom 0.9, ends 0.36: 4.86 m², 0.54 m³.
TEST(DrawingOrderQuantities, MovesErasuresUndoAndRedoLeaveNoStaleCut) {
    FloorFixture floor;
    ZrdMBFouces* b = Draw(floor, {{3000, 3000}, {3000, 0}, L"KL2 300x600"});
    ZrdMBFouces* a = Draw(floor, {{0, 0}, {6000, 0}, L"KL1 300x600"});
    const auto junction = [&] {
        const Report r = Calculate({a, b});
        EXPECT_NEAR(r.areas[0], 9.18, 1e-9);
        EXPECT_NEAR(r.areas[1], 4.455, 1e-9);
        EXPECT_NEAR(r.area, 13.635, 1e-9);
        EXPECT_NEAR(r.volume, 1.593, 1e-9);
    };
    const auto whole = [&](const std::vector<ZrdMBFouces*>& beams, double area, double volume) {
        const Report r = Calculate(beams);
        EXPECT_NEAR(r.areas.back(), 4.86, 1e-9) << "B is whole";
        EXPECT_NEAR(r.area, area, 1e-9);
        EXPECT_NEAR(r.volume, volume, 1e-9);
    };
    junction();

    // A moved 10 m away: both beams are whole; moved back: the junction again.
    a->TransformBy(sys::Matrix44::Translation(0, -10000, 0));
    whole({a, b}, 9.36 + 4.86, 1.08 + 0.54);
    a->TransformBy(sys::Matrix44::Translation(0, 10000, 0));
    junction();

    // A erased (the beam B was cut at): B is whole again; the erase undone and redone.
    std::vector<std::uint64_t>& listed = floor.host.floor.entities;
    const auto erase = [&] { listed.erase(std::find(listed.begin(), listed.end(), a->Handle())); };
    erase();
    whole({b}, 4.86, 0.54);
    listed.push_back(a->Handle()); // undo
    junction();
    erase(); // redo
    whole({b}, 4.86, 0.54);
}

// A beam drawn after an equal one it crosses gives way to it, and its path is split there
// into two spans that meet on the other's axis: while A is there the cut lines end them at
// A's sides (as in the crossing above: A 9.0 m², 1.08 m³; B 8.91 m², 1.026 m³), and once A is
// erased B is whole again, one beam of 6.0: 9.36 m², 1.08 m³ (sides 7.2, bottom 1.8, ends
// 0.36). The erase undone and redone.
TEST(DrawingOrderQuantities, ASplitPathIsWholeAgainWhenTheCrossingBeamGoes) {
    FloorFixture floor;
    ZrdMBFouces* a = Draw(floor, {{0, 0}, {6000, 0}, L"KL1 300x600"});
    ZrdMBFouces* b = Draw(floor, {{3000, -3000}, {3000, 3000}, L"KL2 300x600"});
    ASSERT_EQ(b->SpanCount(), 2) << "B's path is split at A";
    const auto crossing = [&] {
        const Report r = Calculate({a, b});
        EXPECT_NEAR(r.areas[0], 9.0, 1e-9);
        EXPECT_NEAR(r.areas[1], 8.91, 1e-9);
        EXPECT_NEAR(r.volumes[0], 1.08, 1e-9);
        EXPECT_NEAR(r.volumes[1], 1.026, 1e-9);
    };
    const auto whole = [&] {
        const Report r = Calculate({b});
        EXPECT_NEAR(r.area, 9.36, 1e-9) << "B is whole";
        EXPECT_NEAR(r.volume, 1.08, 1e-9);
    };
    crossing();
    std::vector<std::uint64_t>& listed = floor.host.floor.entities;
    const auto erase = [&] { listed.erase(std::find(listed.begin(), listed.end(), a->Handle())); };
    erase();
    whole();
    listed.push_back(a->Handle()); // undo
    crossing();
    erase(); // redo
    whole();
}

struct Measure {
    double area = 0;
    double volume = 0;
};

// "计算模板" over the chosen members, the floor around them as it stands.
std::vector<Measure> MeasureOn(FloorFixture& floor, const std::vector<sys::Entity*>& members) {
    sys::MoldCollector collector(0);
    collector.AddEntities(members, &floor.host.database);
    std::vector<sys::MoldResultRow> rows;
    collector.Compute(nullptr, rows);
    std::map<const sys::Entity*, Measure> byMember;
    for (const sys::MoldResultRow& row : rows) {
        ui::String area, volume;
        sys::MoldResultRow::AreaFormula(row, area);
        sys::MoldResultRow::VolumeFormula(row, volume);
        byMember[row.entity] = {Evaluate(area.c_str()), Evaluate(volume.c_str())};
    }
    std::vector<Measure> out;
    for (const sys::Entity* m : members)
        out.push_back(byMember[m]);
    return out;
}

struct WallCase {
    const char* name;
    sys::Point3d lo, hi; // the wall
    Drawn beam;
    double beamArea, beamVolume, wallArea, wallVolume;
};

// The beam and the wall drawn in both orders, then "计算模板" over both and over each alone.
void ExpectOnceInEveryOrder(const sys::ClassDescriptor& wallClass, const WallCase& c) {
    for (const bool wallFirst : {true, false}) {
        SCOPED_TRACE(std::string(c.name) + (wallFirst ? ", the wall drawn first" : ", the beam drawn first"));
        FloorFixture floor;
        sys::Entity* wall = nullptr;
        if (wallFirst) wall = floor.Add(std::make_unique<WallBox>(wallClass, c.lo, c.hi));
        ZrdMBFouces* beam = Draw(floor, c.beam);
        EXPECT_EQ(beam->SpanCount(), 1);
        if (!wallFirst) wall = floor.Add(std::make_unique<WallBox>(wallClass, c.lo, c.hi));
        for (const auto& chosen : std::vector<std::vector<sys::Entity*>>{{beam, wall}, {beam}, {wall}}) {
            const std::vector<Measure> m = MeasureOn(floor, chosen);
            for (std::size_t i = 0; i < chosen.size(); ++i) {
                const bool isBeam = chosen[i] == beam;
                EXPECT_NEAR(m[i].area, isBeam ? c.beamArea : c.wallArea, 1e-9)
                    << (isBeam ? "beam" : "wall") << " of " << chosen.size();
                EXPECT_NEAR(m[i].volume, isBeam ? c.beamVolume : c.wallVolume, 1e-9)
                    << (isBeam ? "beam" : "wall") << " of " << chosen.size();
            }
        }
    }
}

// A beam KL1 300 × 600 with free ends, x 0 .. 6000, y −150 .. 150, z 2400 .. 3000, over a
// concrete secondary wall 200 thick drawn into its depth (as one drawn before the beam keeps
// its top). The wall is infill built under the beam after it is cast: the beam's path runs on
// over it in one span, the beam stays whole and keeps what the two share, as it does where the
// wall stops at its soffit; the wall loses the part inside the beam, and the faces where the
// two meet get no formwork. The beam's soffit is formed before the wall is built on it: it
// keeps its formwork over the wall.
//
// Hand working (GB 50854). The beam alone: sides 2 × 6.0 × 0.6 = 7.2, soffit 6.0 × 0.3 = 1.8,
// free ends 2 × 0.3 × 0.6 = 0.36: 9.36 m²; 6.0 × 0.3 × 0.6 = 1.08 m³ in every case.
//
// 1. Across the beam, x 2900 .. 3100, y −2000 .. 2000, top 2700 (300 into the beam). Beam:
//    the wall beside it on each side 0.2 × 0.3 = 0.06: 9.36 − 0.12 = 9.24 m². Wall: sides
//    2 × 4.0 × 2.7 = 21.6, ends 2 × 0.2 × 2.7 = 1.08, less its sides inside the beam
//    2 × 0.3 × 0.3 = 0.18: 22.5 m²; 0.2 × 4.0 × 2.7 − 0.2 × 0.3 × 0.3 = 2.142 m³.
// 2. The same wall to the beam's top, 3000. Beam: sides 2 × 0.2 × 0.6 = 0.24: 9.12 m². Wall:
//    2 × 4.0 × 3.0 + 2 × 0.2 × 3.0 = 25.2 less 2 × 0.3 × 0.6 = 0.36: 24.84 m²;
//    2.4 − 0.2 × 0.3 × 0.6 = 2.364 m³.
// 3. Along under the beam, x 0 .. 6000, y −100 .. 100, top 2700. Beam: nothing lies against
//    its sides: 9.36 m². Wall, kept up to the soffit 2400: sides 2 × 6.0 × 2.4 = 28.8,
//    ends 2 × 0.2 × 2.4 = 0.96: 29.76 m²; 6.0 × 0.2 × 2.4 = 2.88 m³.
// 4. Across the beam's end, x 5900 .. 6100, top 2700: the beam's head in the wall is the
//    beam's. Beam: the wall beside it 2 × 0.1 × 0.3 = 0.06, and against its end face the wall
//    0.3 × 0.3 = 0.09: 9.36 − 0.15 = 9.21 m². Wall: 22.68 less its side in the beam 0.3 × 0.3
//    = 0.09: 22.59 m²; 2.16 − 0.1 × 0.3 × 0.3 = 2.151 m³.
// 5. Ending under the beam's middle, x 2900 .. 3100, y 0 .. 3000, to the top 3000 (as the wall
//    is placed on a floor 3000 high). Beam: the wall against its side y = 150, 0.2 × 0.6 = 0.12:
//    9.24 m². Wall: faces 2 × 3.0 × 3.0 = 18.0 and ends 2 × 0.2 × 3.0 = 1.2, less what lies in
//    the beam, its faces 2 × 0.15 × 0.6 = 0.18 and its end 0.2 × 0.6 = 0.12: 18.9 m²;
//    0.2 × 3.0 × 3.0 − 0.2 × 0.15 × 0.6 = 1.782 m³.
// Either drawn first, and either chosen alone, gives the same.
TEST(DrawingOrderQuantities, ABeamKeepsWhatItSharesWithASecondaryWall) {
    const Drawn kl1{{0, 0}, {6000, 0}, L"KL1 300x600"};
    const WallCase cases[] = {
        {"across, into the depth", {2900, -2000, 0}, {3100, 2000, 2700}, kl1, 9.24, 1.08, 22.5, 2.142},
        {"across, to the top", {2900, -2000, 0}, {3100, 2000, 3000}, kl1, 9.12, 1.08, 24.84, 2.364},
        {"along under it", {0, -100, 0}, {6000, 100, 2700}, kl1, 9.36, 1.08, 29.76, 2.88},
        {"across its end", {5900, -2000, 0}, {6100, 2000, 2700}, kl1, 9.21, 1.08, 22.59, 2.151},
        {"ending under its middle", {2900, 0, 0}, {3100, 3000, 3000}, kl1, 9.24, 1.08, 18.9, 1.782},
    };
    for (const WallCase& c : cases)
        ExpectOnceInEveryOrder(testing::kSecondaryWallClass, c);
}

// A beam KL1 200 × 600 drawn from the axis of a wall or a column-wall 200 thick (x −100 .. 100,
// y −1000 .. 1000, z 0 .. 3000) to (3000, 0): the beam stops at its side, x 100 (a column-wall
// and a wall before a beam). The beam 2.9 long: sides 2 × 2.9 × 0.6 = 3.48, free end 0.2 × 0.6
// = 0.12, soffit 2.9 × 0.2 = 0.58: 4.18 m²; 2.9 × 0.2 × 0.6 = 0.348 m³. The wall: sides
// 2 × 2.0 × 3.0 = 12.0 and ends 2 × 0.2 × 3.0 = 1.2, less the beam's end on its side 0.2 × 0.6
// = 0.12: 13.08 m²; 0.2 × 2.0 × 3.0 = 1.2 m³. Either drawn first, either chosen alone.
TEST(DrawingOrderQuantities, ABeamStopsAtTheSideOfAWallOrAColumnWall) {
    const WallCase end{"the beam's end in it", {-100, -1000, 0}, {100, 1000, 3000},
                       {{0, 0}, {3000, 0}, L"KL1 200x600"}, 4.18, 0.348, 13.08, 1.2};
    {
        SCOPED_TRACE("a column-wall");
        ExpectOnceInEveryOrder(testing::kColumnWallClass, end);
    }
    {
        SCOPED_TRACE("a wall");
        ExpectOnceInEveryOrder(testing::kWallClass, end);
    }
}

} // namespace
} // namespace zelmont
