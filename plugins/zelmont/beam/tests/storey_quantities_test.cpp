// The formwork and concrete of the beams of one storey, measured by the host's formwork
// collector from the faces the beams hand over, against a hand computation.
//
// The storey (floor base 0, height 3000, everything C30):
//
//   columns  500 × 500, z 0 .. 3000, centred on (0, 0), (6000, 0), (6000, 4500), (0, 4500)
//   beams    300 × 600, drawn from column centre to column centre, each a member of one span:
//            KL1 (0, 0) → (6000, 0)        KL2 (6000, 0) → (6000, 4500)
//            KL3 (6000, 4500) → (0, 4500)  KL4 (0, 4500) → (0, 0)
//   slab     120 thick, z 2880 .. 3000, filling the bay between the beams' inner faces
//            (x 150 .. 5850, y 150 .. 4350) less the four column corners that reach into it
//
// Hand computation for KL1 (KL3 is its mirror):
//
// 1. Top 3000 (the floor top, no offsets), bottom 3000 - 600 = 2400. The span runs along
//    +x, so its left side (+y, y = 150) faces the slab and its right side (y = -150) the
//    outside.
// 2. The columns are neighbours of the beam; the other beams are too, but two alike beams
//    that both end where they meet (a corner) keep their own ends. The start (0, 0)
//    lies inside the first column, so the part of the outline inside it is cut off along its
//    face x = 250; the end likewise at x = 5750. Outline (250, -150), (5750, -150),
//    (5750, 150), (250, 150): 5500 long.
// 3. The solid is that outline extruded from 3000 down to 2400: an end face on each column
//    face (300 × 600), the two sides (5500 × 600), the top (not formwork) and the bottom
//    (5500 × 300, bottom formwork, not deducted).
// 4. Deductions by the collector, of faces touching a facing face of another member:
//    - each end face lies on a column side face, which covers it whole (0.3 × 0.6 = 0.18):
//      nothing of it is left, so it is neither listed nor deducted;
//    - the inner side meets the slab's edge face along y = 150 over x 250 .. 5750 and
//      z 2880 .. 3000: 5.5 × 0.12 = 0.66 is deducted;
//    - the outer side (y = -150) touches nothing (the column faces lie at y = -250).
// 5. Area: sides 2 × 5.5 × 0.6 + bottom 5.5 × 0.3 - slab 5.5 × 0.12
//    = 6.6 + 1.65 - 0.66 = 7.59 m², written with the shared side 5.5 first:
//    "5.5*(0.3+0.6+0.6)-0.12*5.5".
// 6. Concrete: 5.5 × 0.3 × 0.6 = 0.99 m³.
//
// KL2 (KL4 its mirror) runs along +y between the column faces y = 250 and y = 4250, 4000
// long, its left side x = 5850 facing the slab: 4 × (0.3 + 0.6 + 0.6) - 4 × 0.12
// = 6 - 0.48 = 5.52 m², "4.0*(0.3+0.6+0.6)-0.12*4.0" (whole metres keep one decimal), and
// 4 × 0.3 × 0.6 = 0.72 m³.
//
// The storey's beams: 2 × 7.59 + 2 × 5.52 = 26.22 m² of formwork, 2 × 0.99 + 2 × 0.72
// = 3.42 m³ of concrete.
#include <cfloat>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zelmont/beam/tests/floor_fixture.h"
#include "plugins/zelmont/beam/tests/storey_members.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_face.h"
#include "tolvek/sys/formwork/tests/formwork_test_support.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/ui/text/expression_evaluator.h"
#include "tolvek/ui/text/text_string.h"

namespace zelmont {
namespace {

using testing::FloorFixture;
using testing::StoreyColumn;
using testing::StoreySlab;

struct Quantities {
    std::wstring area;
    std::wstring volume;
};

double StoreyQuantitiesEvaluate(const std::wstring& text) {
    const double v = sys::EvaluateExpression({}, text.c_str(), &sys::ExpressionBuiltinFunction);
    EXPECT_NE(v, DBL_MAX) << std::string(text.begin(), text.end());
    return v;
}

class StoreyQuantities : public ::testing::Test {
protected:
    void SetUp() override {
        const sys::Point2d centres[4] = {{0, 0}, {6000, 0}, {6000, 4500}, {0, 4500}};
        for (int i = 0; i < 4; ++i) {
            columns_[i] = floor_.Add(std::make_unique<StoreyColumn>(centres[i], 500));
            members_.push_back(columns_[i]);
        }
        const wchar_t* notations[4] = {L"KL1 300x600", L"KL2 300x600", L"KL3 300x600", L"KL4 300x600"};
        for (int i = 0; i < 4; ++i) {
            beams_[i] = floor_.Beam(centres[i], centres[(i + 1) % 4], notations[i]);
            members_.push_back(beams_[i]);
        }
        // The bay between the beams' inner faces, notched where the columns reach into it.
        members_.push_back(floor_.Add(std::make_unique<StoreySlab>(
            std::vector<sys::Point2d>{{250, 150},
                                      {5750, 150},
                                      {5750, 250},
                                      {5850, 250},
                                      {5850, 4250},
                                      {5750, 4250},
                                      {5750, 4350},
                                      {250, 4350},
                                      {250, 4250},
                                      {150, 4250},
                                      {150, 250},
                                      {250, 250}},
            2880, 3000)));
        for (ZrdMBFouces* beam : beams_)
            ASSERT_EQ(beam->Rebuild(true), 1);
        ClearBeamFormNeighbours();
    }

    // The rows of the collector's first pass over every member of the storey.
    std::map<const sys::Entity*, Quantities> Collect(int mode = 0) {
        sys::MoldCollector collector(mode);
        for (sys::Entity* member : members_)
            collector.AddEntity(member);
        std::vector<sys::MoldResultRow> rows;
        collector.Compute(nullptr, rows);
        std::map<const sys::Entity*, Quantities> out;
        for (const sys::MoldResultRow& row : rows) {
            EXPECT_EQ(row.regionIndex, 0);
            ui::String area, volume;
            sys::MoldResultRow::AreaFormula(row, area);
            sys::MoldResultRow::VolumeFormula(row, volume);
            out[row.entity] = {area.c_str(), volume.c_str()};
        }
        return out;
    }

    FloorFixture floor_;
    StoreyColumn* columns_[4] = {};
    ZrdMBFouces* beams_[4] = {};
    std::vector<sys::Entity*> members_;
};

TEST_F(StoreyQuantities, BeamsAreCutAtTheColumnFaces) {
    const double along[4][2] = {{250, 5750}, {250, 4250}, {5750, 250}, {4250, 250}};
    for (int i = 0; i < 4; ++i) {
        std::vector<sys::Point2d> start, end;
        beams_[i]->spans[0].CutLine(&start, true);
        beams_[i]->spans[0].CutLine(&end, false);
        ASSERT_EQ(start.size(), 2u) << "KL" << i + 1;
        ASSERT_EQ(end.size(), 2u) << "KL" << i + 1;
        const bool alongX = i % 2 == 0;
        for (const sys::Point2d& p : start)
            EXPECT_NEAR(alongX ? p.x : p.y, along[i][0], 1e-6) << "KL" << i + 1;
        for (const sys::Point2d& p : end)
            EXPECT_NEAR(alongX ? p.x : p.y, along[i][1], 1e-6) << "KL" << i + 1;
    }
}

TEST_F(StoreyQuantities, BeamFormworkAndConcreteLessColumnsAndSlab) {
    const std::map<const sys::Entity*, Quantities> rows = Collect();
    struct Expected {
        const wchar_t* area;
        double areaValue;
        const wchar_t* volume;
    };
    const Expected expected[4] = {
        {L"5.5*(0.3+0.6+0.6)-0.12*5.5", 7.59, L"0.99"},
        {L"4.0*(0.3+0.6+0.6)-0.12*4.0", 5.52, L"0.72"},
        {L"5.5*(0.3+0.6+0.6)-0.12*5.5", 7.59, L"0.99"},
        {L"4.0*(0.3+0.6+0.6)-0.12*4.0", 5.52, L"0.72"},
    };
    double area = 0, volume = 0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("KL" + std::to_string(i + 1));
        const auto row = rows.find(beams_[i]);
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->second.area, expected[i].area);
        EXPECT_NEAR(StoreyQuantitiesEvaluate(row->second.area), expected[i].areaValue, 1e-9);
        EXPECT_EQ(row->second.volume, expected[i].volume);
        area += StoreyQuantitiesEvaluate(row->second.area);
        volume += StoreyQuantitiesEvaluate(row->second.volume);
    }
    EXPECT_NEAR(area, 26.22, 1e-9);
    EXPECT_NEAR(volume, 3.42, 1e-9);
}

// Without the slab the inner sides keep their full height.
TEST_F(StoreyQuantities, EachDeductionComesFromItsNeighbour) {
    members_.pop_back(); // the slab
    std::map<const sys::Entity*, Quantities> rows = Collect();
    EXPECT_EQ(rows[beams_[0]].area, L"5.5*(0.3+0.6+0.6)");
    EXPECT_EQ(rows[beams_[1]].area, L"4.0*(0.3+0.6+0.6)");
    EXPECT_EQ(rows[beams_[0]].volume, L"0.99");
}

// The joint pass with C40 columns under the C30 beams: the beam's concrete within
// max(600/2, 500) + 600/2 = 800 of a column face is counted with that column. KL1 keeps
// x 1050 .. 4950 (3.9 × 0.3 × 0.6 = 0.702 m³) and hands 0.8 × 0.3 × 0.6 = 0.144 m³ to each
// column; KL2 keeps y 1050 .. 3450 (2.4 × 0.18 = 0.432 m³). Every column gets its own
// 0.5 × 0.5 × 3 = 0.75 m³ and one zone of each of its two beams.
TEST_F(StoreyQuantities, TheJointPassCountsTheZonesNearStrongerColumnsWithThem) {
    for (StoreyColumn* column : columns_)
        column->grade = 40;
    std::map<const sys::Entity*, Quantities> rows = Collect(1);
    EXPECT_EQ(rows[beams_[0]].volume, L"0.702");
    EXPECT_EQ(rows[beams_[1]].volume, L"0.432");
    EXPECT_EQ(rows[beams_[0]].area, L"") << "the joint pass measures no areas";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rows[columns_[i]].volume, L"0.75+0.144+0.144") << "column " << i;
    EXPECT_TRUE(BeamFormNeighbours().empty());
}

} // namespace
} // namespace zelmont
