// A slab drawn by the four column centres, as a user draws it from the axis grid, over the
// heads of the columns and the beams of its bay (or one drawn to the beams' outer faces): the
// storey's formwork and concrete equal those of the same storey with the slab placed in the
// bay between the beams. The overlaps
// are counted once, in the column, then the beam (the columns' and beams' heights run to the
// slab top), and the slab keeps only what lies between them.
//
// The storey (floor base 0, height 3000, everything C30): columns 500 × 500, z 0 .. 3000, at
// (0, 0), (6000, 0), (6000, 4500), (0, 4500); beams KL1-KL4 300 × 600 drawn centre to centre;
// slab 120 thick, z 2880 .. 3000.
//
// Hand working (GB 50854), the same for both slabs:
//
// Column, e.g. at (0, 0): sides 4 × 0.5 × 3.0 = 6.0. Covered: the end faces of the two beams
// that stop at its faces x = 250 and y = 250 (2 × 0.3 × 0.6 = 0.36), and on the same two faces
// the slab over the 100 that the column reaches past the beams' inner sides into the bay
// (2 × 0.1 × 0.12 = 0.024): 6.0 − 0.384 = 5.616 m². Concrete 0.5 × 0.5 × 3.0 = 0.75 m³.
//
// KL1 (and KL3): between the column faces, 5.5 long: sides 2 × 5.5 × 0.6 and bottom 5.5 × 0.3
// = 8.25, less the slab along its inner side 5.5 × 0.12 = 0.66: 7.59 m²; 5.5 × 0.3 × 0.6
// = 0.99 m³. KL2 (and KL4): 4.0 long: 6.0 − 4.0 × 0.12 = 5.52 m²; 0.72 m³.
//
// Slab: the bay between the beams' inner faces, 5.7 × 4.2 = 23.94, less the four column
// corners of 0.1 × 0.1 that reach into it: 23.9 m² of soffit; its edges all lie against
// beams and columns: none left. Concrete 23.9 × 0.12 = 2.868 m³.
//
// The storey: 4 × 5.616 + 2 × (7.59 + 5.52) + 23.9 = 72.584 m²;
// 4 × 0.75 + 2 × (0.99 + 0.72) + 2.868 = 9.288 m³.
#include <cfloat>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zelmont/beam/tests/floor_fixture.h"
#include "plugins/zelmont/beam/tests/storey_members.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/ui/text/expression_evaluator.h"
#include "tolvek/ui/text/text_string.h"

namespace zelmont {
namespace {

using testing::FloorFixture;
using testing::RoundColumn;
using testing::StoreyColumn;
using testing::StoreySlab;

double StoreyOverlapQuantitiesEvaluate(const std::wstring& text) {
    if (text.empty()) return 0;
    const double v = sys::EvaluateExpression({}, text.c_str(), &sys::ExpressionBuiltinFunction);
    EXPECT_NE(v, DBL_MAX) << std::string(text.begin(), text.end());
    return v;
}

struct OverlapMeasure {
    double area = 0;
    double volume = 0;
};

// "计算模板" over the chosen members of the floor, evaluated per member.
std::vector<OverlapMeasure> MeasureOn(FloorFixture& floor, const std::vector<sys::Entity*>& members, int mode = 0) {
    sys::MoldCollector collector(mode);
    collector.AddEntities(members, &floor.host.database);
    std::vector<sys::MoldResultRow> rows;
    collector.Compute(nullptr, rows);
    std::map<const sys::Entity*, OverlapMeasure> byMember;
    for (const sys::MoldResultRow& row : rows) {
        ui::String area, volume;
        sys::MoldResultRow::AreaFormula(row, area);
        sys::MoldResultRow::VolumeFormula(row, volume);
        byMember[row.entity] = {StoreyOverlapQuantitiesEvaluate(area.c_str()), StoreyOverlapQuantitiesEvaluate(volume.c_str())};
    }
    std::vector<OverlapMeasure> out;
    for (const sys::Entity* m : members)
        out.push_back(byMember[m]);
    return out;
}

// Columns, beams (drawn centre to centre, in the order a user draws them), then the slab.
struct Storey {
    FloorFixture floor;
    std::vector<sys::Entity*> members; // 4 columns, 4 beams, the slab

    explicit Storey(std::vector<sys::Point2d> slab) {
        const sys::Point2d centres[4] = {{0, 0}, {6000, 0}, {6000, 4500}, {0, 4500}};
        for (const sys::Point2d& c : centres)
            members.push_back(floor.Add(std::make_unique<StoreyColumn>(c, 500)));
        const wchar_t* notations[4] = {L"KL1 300x600", L"KL2 300x600", L"KL3 300x600", L"KL4 300x600"};
        for (int i = 0; i < 4; ++i) {
            ZrdMBFouces* beam = floor.Beam(centres[i], centres[(i + 1) % 4], notations[i]);
            beam->Rebuild(false);
            ClearBeamFormNeighbours();
            members.push_back(beam);
        }
        members.push_back(floor.Add(std::make_unique<StoreySlab>(std::move(slab), 2880, 3000)));
    }

    // "计算模板" over every member, evaluated per member.
    std::vector<OverlapMeasure> Calculate(int mode = 0) { return CalculateOf(members, mode); }
    // "计算模板" over the chosen members, the floor around them as it stands.
    std::vector<OverlapMeasure> CalculateOf(const std::vector<sys::Entity*>& chosen, int mode = 0) {
        return MeasureOn(floor, chosen, mode);
    }
};

const std::vector<sys::Point2d> kByColumnCentres = {{0, 0}, {6000, 0}, {6000, 4500}, {0, 4500}};
// To the beams' outer faces: what lies over the beams and the columns' heads goes to them too.
const std::vector<sys::Point2d> kToTheOuterFaces = {{-150, -150}, {6150, -150}, {6150, 4650}, {-150, 4650}};
const std::vector<sys::Point2d> kInTheBay = {{250, 150},   {5750, 150},  {5750, 250},  {5850, 250},
                                             {5850, 4250}, {5750, 4250}, {5750, 4350}, {250, 4350},
                                             {250, 4250},  {150, 4250},  {150, 250},   {250, 250}};

TEST(StoreyOverlapQuantities, ASlabByTheColumnCentresEqualsOneInTheBay) {
    const double areas[9] = {5.616, 5.616, 5.616, 5.616, 7.59, 5.52, 7.59, 5.52, 23.9};
    const double volumes[9] = {0.75, 0.75, 0.75, 0.75, 0.99, 0.72, 0.99, 0.72, 2.868};
    for (const auto* slab : {&kInTheBay, &kByColumnCentres, &kToTheOuterFaces}) {
        SCOPED_TRACE(slab == &kInTheBay          ? "slab in the bay"
                     : slab == &kByColumnCentres ? "slab by the column centres"
                                                 : "slab to the beams' outer faces");
        Storey storey(*slab);
        const std::vector<OverlapMeasure> m = storey.Calculate();
        double area = 0, volume = 0;
        for (std::size_t i = 0; i < m.size(); ++i) {
            EXPECT_NEAR(m[i].area, areas[i], 1e-9) << "member " << i;
            EXPECT_NEAR(m[i].volume, volumes[i], 1e-9) << "member " << i;
            area += m[i].area;
            volume += m[i].volume;
        }
        EXPECT_NEAR(area, 72.584, 1e-9);
        EXPECT_NEAR(volume, 9.288, 1e-9);
    }
}

// The concrete of the joint pass is counted once as well: the slab loses the column heads and
// the beams, the columns and beams keep theirs.
TEST(StoreyOverlapQuantities, TheVolumeOnlyPassCountsTheOverlapOnce) {
    Storey storey(kByColumnCentres);
    const std::vector<OverlapMeasure> m = storey.Calculate(1);
    double volume = 0;
    for (const OverlapMeasure& q : m)
        volume += q.volume;
    EXPECT_NEAR(m[8].volume, 2.868, 1e-9);
    EXPECT_NEAR(volume, 9.288, 1e-9);
}

// What a member shares with the others is given the same way when it is chosen alone: a slab
// computed without its columns and beams still loses their heads, and a column or a beam still
// has the slab and the beams that lie against it taken off; each equals its share of the whole
// storey above.
TEST(StoreyOverlapQuantities, AMemberChosenAloneIsMeasuredAsInTheStorey) {
    const double areas[9] = {5.616, 5.616, 5.616, 5.616, 7.59, 5.52, 7.59, 5.52, 23.9};
    const double volumes[9] = {0.75, 0.75, 0.75, 0.75, 0.99, 0.72, 0.99, 0.72, 2.868};
    Storey storey(kByColumnCentres);
    for (std::size_t i = 0; i < storey.members.size(); ++i) {
        SCOPED_TRACE("member " + std::to_string(i) + " alone");
        const std::vector<OverlapMeasure> m = storey.CalculateOf({storey.members[i]});
        EXPECT_NEAR(m[0].area, areas[i], 1e-9);
        EXPECT_NEAR(m[0].volume, volumes[i], 1e-9);
    }
    // The slab with one column only.
    const std::vector<OverlapMeasure> m = storey.CalculateOf({storey.members[0], storey.members[8]});
    EXPECT_NEAR(m[0].area, 5.616, 1e-9);
    EXPECT_NEAR(m[1].area, 23.9, 1e-9);
    EXPECT_NEAR(m[1].volume, 2.868, 1e-9);
}

// Two bays side by side: columns 500 × 500 at x 0, 6000, 12000 on y 0 and 4500; beams
// 300 × 600 drawn centre to centre, two along each of y 0 and y 4500 and one along each of
// x 0, 6000 and 12000; one slab drawn by the outer column centres over both bays and the
// middle beam (as a user draws it from the axis grid), or one slab in each bay. Hand working
// (GB 50854), the same for both:
//
// A corner column: 5.616 m² as in the single bay. A middle column (6000, 0): sides 6.0, less
// the end faces of its three beams 3 × 0.3 × 0.6 = 0.54, and the slab where the column reaches
// past the beams into the two bays: on its inner face y = 250 the 100 left and right of the
// beam along x 6000 (2 × 0.1 × 0.12 = 0.024), and on its faces x = 5750 and 6250 the 100
// past the beam along y 0 (2 × 0.1 × 0.12 = 0.024): 5.412 m². Each column 0.75 m³.
//
// The four beams along x: 5.5 long between the column faces, 8.25 less the slab along the
// inner side 0.66: 7.59 m², 0.99 m³. The beams along x 0 and 12000: 4.0 long, 6.0 − 0.48
// = 5.52 m²; the middle one has the slab on both sides: 6.0 − 2 × 0.48 = 5.04 m²; 0.72 m³ each.
//
// The slab: each bay between the beams' inner faces 5.7 × 4.2 = 23.94 less the four column
// corners 4 × 0.1 × 0.1: 23.9, both bays 47.8 m² of soffit and no edge left free; 47.8 × 0.12
// = 5.736 m³.
//
// The storey: 4 × 5.616 + 2 × 5.412 + 4 × 7.59 + 2 × 5.52 + 5.04 + 47.8 = 127.528 m²;
// 6 × 0.75 + 4 × 0.99 + 3 × 0.72 + 5.736 = 16.356 m³.
TEST(StoreyOverlapQuantities, ASlabByTheColumnCentresOverTwoBaysEqualsOneInEachBay) {
    const std::vector<sys::Point2d> overBoth = {{0, 0}, {12000, 0}, {12000, 4500}, {0, 4500}};
    std::vector<sys::Point2d> secondBay = kInTheBay;
    for (sys::Point2d& p : secondBay)
        p.x += 6000;
    for (const bool inEachBay : {false, true}) {
        SCOPED_TRACE(inEachBay ? "a slab in each bay" : "one slab by the outer column centres");
        FloorFixture floor;
        std::vector<sys::Entity*> columns, beams, slabs;
        for (const double y : {0.0, 4500.0})
            for (const double x : {0.0, 6000.0, 12000.0})
                columns.push_back(floor.Add(std::make_unique<StoreyColumn>(sys::Point2d{x, y}, 500)));
        const std::pair<sys::Point2d, sys::Point2d> axes[] = {
            {{0, 0}, {6000, 0}},         {{6000, 0}, {12000, 0}},
            {{0, 4500}, {6000, 4500}},   {{6000, 4500}, {12000, 4500}},
            {{0, 0}, {0, 4500}},         {{6000, 0}, {6000, 4500}},
            {{12000, 0}, {12000, 4500}}};
        for (const auto& [a, b] : axes) {
            ZrdMBFouces* beam = floor.Beam(a, b, L"KL1 300x600");
            beam->Rebuild(false);
            ClearBeamFormNeighbours();
            beams.push_back(beam);
        }
        if (inEachBay) {
            slabs.push_back(floor.Add(std::make_unique<StoreySlab>(kInTheBay, 2880, 3000)));
            slabs.push_back(floor.Add(std::make_unique<StoreySlab>(secondBay, 2880, 3000)));
        } else {
            slabs.push_back(floor.Add(std::make_unique<StoreySlab>(overBoth, 2880, 3000)));
        }
        std::vector<sys::Entity*> all = columns;
        all.insert(all.end(), beams.begin(), beams.end());
        all.insert(all.end(), slabs.begin(), slabs.end());
        const std::vector<OverlapMeasure> m = MeasureOn(floor, all);
        const double columnAreas[6] = {5.616, 5.412, 5.616, 5.616, 5.412, 5.616};
        const double beamAreas[7] = {7.59, 7.59, 7.59, 7.59, 5.52, 5.04, 5.52};
        const double beamVolumes[7] = {0.99, 0.99, 0.99, 0.99, 0.72, 0.72, 0.72};
        double area = 0, volume = 0, slabArea = 0, slabVolume = 0;
        for (std::size_t i = 0; i < m.size(); ++i) {
            if (i < 6) {
                EXPECT_NEAR(m[i].area, columnAreas[i], 1e-9) << "column " << i;
                EXPECT_NEAR(m[i].volume, 0.75, 1e-9) << "column " << i;
            } else if (i < 13) {
                EXPECT_NEAR(m[i].area, beamAreas[i - 6], 1e-9) << "beam " << i - 6;
                EXPECT_NEAR(m[i].volume, beamVolumes[i - 6], 1e-9) << "beam " << i - 6;
            } else {
                slabArea += m[i].area;
                slabVolume += m[i].volume;
            }
            area += m[i].area;
            volume += m[i].volume;
        }
        EXPECT_NEAR(slabArea, 47.8, 1e-9);
        EXPECT_NEAR(slabVolume, 5.736, 1e-9);
        EXPECT_NEAR(area, 127.528, 1e-9);
        EXPECT_NEAR(volume, 16.356, 1e-9);
    }
}

// A round column of radius 250 at (0, 0), z 0 .. 3000, under a slab 3000 × 3000 about it,
// z 2880 .. 3000, drawn over the column's head.
//
// Hand working (GB 50854): the column's side up to the slab's soffit, circumference
// 2π × 0.25 = 1.5708, written to the whole mm as 1.57: 1.57 × 3.0 − 1.57 × 0.12 = 4.5216 m²;
// its concrete to the slab top, π × 0.25² × 3.0 = 0.589 m³. The slab: soffit 9.0 less the
// column's section π × 0.25² = 0.196: 8.804 (to three places), edges 4 × 3.0 × 0.12 = 1.44:
// 10.244 m²; (9.0 − 0.196) × 0.12 = 1.056 m³. The same with either chosen alone.
TEST(StoreyOverlapQuantities, TheSlabOverARoundColumnIsTakenOffItsSide) {
    FloorFixture floor;
    sys::Entity* column = floor.Add(std::make_unique<RoundColumn>(sys::Point2d{0, 0}, 250));
    sys::Entity* slab = floor.Add(std::make_unique<StoreySlab>(
        std::vector<sys::Point2d>{{-1500, -1500}, {1500, -1500}, {1500, 1500}, {-1500, 1500}}, 2880, 3000));
    for (const auto& chosen : std::vector<std::vector<sys::Entity*>>{{column, slab}, {column}, {slab}}) {
        SCOPED_TRACE(chosen.size() == 2 ? "both" : chosen[0] == column ? "the column alone" : "the slab alone");
        const std::vector<OverlapMeasure> m = MeasureOn(floor, chosen);
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (chosen[i] == column) {
                EXPECT_NEAR(m[i].area, 4.5216, 1e-9);
                EXPECT_NEAR(m[i].volume, 0.589, 1e-9);
            } else {
                EXPECT_NEAR(m[i].area, 10.244, 1e-9);
                EXPECT_NEAR(m[i].volume, 1.056, 1e-9);
            }
        }
    }
}

} // namespace
} // namespace zelmont
