// Overlapping bodies counted once, in the member that keeps the overlap, measured by hand
// (GB 50854: a wall is measured to the column's side, a slab between the walls under it).
//
// A column-wall 400 × 200 (x 0 .. 400, y −100 .. 100, z 0 .. 3000) and a secondary wall drawn
// into it, x 300 .. 3000 of the same thickness: the secondary wall keeps x 400 .. 3000, 2.6
// long: sides 2 × 2.6 × 3.0 = 15.6 and its free end 0.2 × 3.0 = 0.6: 16.2 m²,
// 2.6 × 0.2 × 3.0 = 1.56 m³. Where it was cut it lies against the column-wall, which has
// no formwork there: the column-wall's sides 2 × 0.4 × 3.0 = 2.4 and ends 2 × 0.2 × 3.0 = 1.2,
// less the end covered, 0.6: 3.0 m²; 0.4 × 0.2 × 3.0 = 0.24 m³.
//
// A wall 2000 × 200 (x 500 .. 2500, y −100 .. 100, z 0 .. 3000) under a slab 3000 × 3000
// (x 0 .. 3000, y −1500 .. 1500, z 2880 .. 3000): the wall keeps its height to the slab top,
// 2.0 × 0.2 × 3.0 = 1.2 m³; its sides 2 × 2.0 × 3.0 + 2 × 0.2 × 3.0 = 13.2 less what lies in
// the slab, 2 × 2.0 × 0.12 + 2 × 0.2 × 0.12 = 0.528: 12.672 m². The slab: 3 × 3 × 0.12
// − 2.0 × 0.2 × 0.12 = 1.032 m³; soffit 9.0 − 2.0 × 0.2 = 8.6, edges 4 × 3.0 × 0.12 = 1.44:
// 10.04 m².
//
// A beam 200 × 600 drawn from the axis of a column-wall 200 thick (x −100 .. 100,
// y −1000 .. 1000, z 0 .. 3000), x 0 .. 3000, z 2400 .. 3000, with formwork sides and soffit:
// the column-wall keeps the beam's end (the beam is measured to its side, x 100), 0.2 × 2.0
// × 3.0 = 1.2 m³; sides 2 × 2.0 × 3.0 and ends 2 × 0.2 × 3.0, 13.2, less the beam's end on its
// side 0.2 × 0.6 = 0.12: 13.08 m². The beam 2.9 long: sides 2 × 2.9 × 0.6 = 3.48, free end
// 0.2 × 0.6 = 0.12, soffit 2.9 × 0.2 = 0.58: 4.18 m², 2.9 × 0.2 × 0.6 = 0.348 m³. The same
// beam into a wall of that size: the same figures (a wall before a beam).
//
// Members of no rank (a footing) keep their bodies whole: two overlapping footings of
// 1000 × 1000 × 500, the second shifted 500 along x, each 0.5 m³.
#include <cfloat>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_overlap_rank.h"
#include "tolvek/sys/formwork/tests/formwork_test_support.h"
#include "tolvek/ui/text/expression_evaluator.h"
#include "tolvek/ui/text/text_string.h"

namespace {

using sys::Point3d;

const sys::ClassDescriptor kColumnWall{"CGGQiangGj", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kSecondaryWall{"ErCiCGGQiangGj", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kWall{"CQiangGouJian", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kSlab{"Gravik", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kFooting{"ZrdFoot", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kBeam{"ZrdMBFouces", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kColumn{"CZhuGouJian", &sys::Entity::ClassDesc, nullptr};

// A box of a member class: formwork sides, and a formwork soffit for a slab.
class NamedBox final : public sys::Entity {
public:
    NamedBox(const sys::ClassDescriptor& desc, Point3d lo, Point3d hi, int bottom)
        : desc_(desc), lo_(lo), hi_(hi), bottom_(bottom) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &desc_; }
    void WorldDraw(sys::WorldDraw* draw, int) override {
        formworktest::DrawBox(draw, lo_, hi_, {.bottom = bottom_, .sides = sys::kMoldFaceFormwork, .top = 0});
    }

private:
    const sys::ClassDescriptor& desc_;
    Point3d lo_, hi_;
    int bottom_;
};

double Evaluate(const ui::String& text) {
    if (text.c_str()[0] == 0) return 0;
    const double v = sys::EvaluateExpression({}, text.c_str(), &sys::ExpressionBuiltinFunction);
    EXPECT_NE(v, DBL_MAX);
    return v;
}

struct OverlapBox {
    const sys::ClassDescriptor* desc;
    Point3d lo, hi;
    int bottom;
    double area, volume; // by hand
};

struct OverlapCase {
    const char* name;
    std::vector<OverlapBox> boxes;
};

TEST(MoldOverlaps, TheMemberOfTheLowerRankKeepsTheOverlap) {
    const OverlapCase cases[] = {
        {"a secondary wall drawn into a column-wall",
         {{&kSecondaryWall, {300, -100, 0}, {3000, 100, 3000}, 0, 16.2, 1.56},
          {&kColumnWall, {0, -100, 0}, {400, 100, 3000}, 0, 3.0, 0.24}}},
        {"a wall under a slab",
         {{&kSlab, {0, -1500, 2880}, {3000, 1500, 3000}, sys::kMoldFaceFormwork, 10.04, 1.032},
          {&kWall, {500, -100, 0}, {2500, 100, 3000}, 0, 12.672, 1.2}}},
        {"a beam end in a column-wall",
         {{&kBeam, {0, -100, 2400}, {3000, 100, 3000}, sys::kMoldFaceFormwork, 4.18, 0.348},
          {&kColumnWall, {-100, -1000, 0}, {100, 1000, 3000}, 0, 13.08, 1.2}}},
        {"a beam into a wall",
         {{&kBeam, {0, -100, 2400}, {3000, 100, 3000}, sys::kMoldFaceFormwork, 4.18, 0.348},
          {&kWall, {-100, -1000, 0}, {100, 1000, 3000}, 0, 13.08, 1.2}}},
        {"footings keep their bodies",
         {{&kFooting, {0, 0, 0}, {1000, 1000, 500}, 0, 2.0, 0.5},
          {&kFooting, {500, 0, 0}, {1500, 1000, 500}, 0, 2.0, 0.5}}},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<NamedBox>> members;
        std::vector<sys::Entity*> entities;
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            const OverlapBox& b = c.boxes[i];
            members.push_back(std::make_unique<NamedBox>(*b.desc, b.lo, b.hi, b.bottom));
            members.back()->SetHandle(100 + i);
            entities.push_back(members.back().get());
        }
        sys::MoldCollector collector(0);
        collector.AddEntities(entities);
        std::vector<sys::MoldResultRow> rows;
        collector.Compute(nullptr, rows);
        std::map<const sys::Entity*, const sys::MoldResultRow*> byMember;
        for (const sys::MoldResultRow& row : rows)
            byMember[row.entity] = &row;
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            const auto row = byMember.find(entities[i]);
            ASSERT_NE(row, byMember.end()) << "member " << i;
            ui::String area, volume;
            sys::MoldResultRow::AreaFormula(*row->second, area);
            sys::MoldResultRow::VolumeFormula(*row->second, volume);
            EXPECT_NEAR(Evaluate(area), c.boxes[i].area, 1e-9) << "member " << i;
            EXPECT_NEAR(Evaluate(volume), c.boxes[i].volume, 1e-9) << "member " << i;
        }
    }
}

// A round column of radius 250 at (0, 0), z 0 .. 3000, and a beam w wide and 600 deep drawn
// from its axis along x, z 2400 .. 3000: the column keeps the beam's end, and its side loses
// the arc the beam's end lies against.
//
// Hand working (GB 50854): the column's side 2π × 0.25 = 1.5708, written to the whole mm as
// 1.57: 1.57 × 3.0 = 4.71 m². The beam's end covers the arc 2 × 0.25 × asin(w / 2 / 0.25) over
// its depth: w = 300: 0.32175 × 0.6 = 0.19305, 4.51695 m²; w = 200: 0.20576 × 0.6 = 0.12346,
// 4.58654 m²; w = 100: 0.10068 × 0.6 = 0.06041, 4.64959 m². The body is cut as a ring of 72
// sides, so the arc may come out a whole mm off: 0.0006 m² over the depth. A square column
// 500 × 500 beside it, x 250.162 .. 750.162 (its face 0.4 from the plane of the ring's facet
// at 0°, not on the ring), cuts the beam too and leaves its face in it: the round column's
// side still loses only the arc of the 300 beam, 4.51695 m².
class RoundColumnBody final : public sys::Entity {
public:
    explicit RoundColumnBody(double base = 0) : base_(base) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &kColumn; }
    void WorldDraw(sys::WorldDraw* draw, int) override { draw->DrawCylinder({0, 0, base_}, 250, 3000); }

private:
    double base_;
};

TEST(MoldOverlaps, ARoundColumnLosesTheArcABeamEndCovers) {
    const struct {
        double width;
        bool squareBeside;
        double area; // by hand
    } cases[] = {{300, false, 4.51695}, {200, false, 4.58654}, {100, false, 4.64959}, {300, true, 4.51695}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << (c.squareBeside ? " with a square column beside" : ""));
        RoundColumnBody column;
        column.SetHandle(100);
        NamedBox beam(kBeam, {0, -c.width / 2, 2400}, {3000, c.width / 2, 3000}, sys::kMoldFaceFormwork);
        beam.SetHandle(101);
        NamedBox square(kColumn, {250.162, -250, 0}, {750.162, 250, 3000}, 0);
        square.SetHandle(102);
        std::vector<sys::Entity*> entities{&column, &beam};
        if (c.squareBeside) entities.push_back(&square);
        sys::MoldCollector collector(0);
        collector.AddEntities(entities);
        std::vector<sys::MoldResultRow> rows;
        collector.Compute(nullptr, rows);
        ASSERT_FALSE(rows.empty());
        ASSERT_EQ(rows[0].entity, &column);
        ui::String area;
        sys::MoldResultRow::AreaFormula(rows[0], area);
        EXPECT_NEAR(Evaluate(area), c.area, 0.0006);
    }
}

// Two round columns of radius 250 on one axis, z 0 .. 3000 and 3000 .. 6000, and a beam 300
// wide across their joint, z 2700 .. 3300, from the axis along x.
//
// Hand working (GB 50854): each column's side 1.57 × 3.0 = 4.71 m² loses the arc of the
// beam's end, 0.32175, over the part of the beam's depth beside it, 0.3: 0.096525, 4.613475 m²
// each (within a whole mm of arc: 0.0003 m²).
TEST(MoldOverlaps, EachRoundColumnLosesOnlyWhatLiesBesideItsOwnSide) {
    RoundColumnBody lower(0), upper(3000);
    lower.SetHandle(100);
    upper.SetHandle(101);
    NamedBox beam(kBeam, {0, -150, 2700}, {3000, 150, 3300}, sys::kMoldFaceFormwork);
    beam.SetHandle(102);
    sys::MoldCollector collector(0);
    collector.AddEntities({&lower, &upper, &beam});
    std::vector<sys::MoldResultRow> rows;
    collector.Compute(nullptr, rows);
    ASSERT_GE(rows.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "lower" : "upper");
        ASSERT_EQ(rows[i].entity, i == 0 ? static_cast<sys::Entity*>(&lower) : &upper);
        ui::String area;
        sys::MoldResultRow::AreaFormula(rows[i], area);
        EXPECT_NEAR(Evaluate(area), 4.613475, 0.0003);
    }
}

TEST(MoldOverlaps, RanksFollowTheMemberKinds) {
    const struct {
        const sys::ClassDescriptor* desc;
        int rank;
    } kinds[] = {
        {&kColumn, 0}, {&kColumnWall, 0}, {&kWall, 1},           {&kBeam, 2},
        {&kSecondaryWall, 3}, {&kSlab, 4}, {&kFooting, sys::kMoldNoRank}};
    for (const auto& k : kinds) {
        NamedBox box(*k.desc, {0, 0, 0}, {1, 1, 1}, 0);
        EXPECT_EQ(sys::MoldOverlapRank(box), k.rank) << k.desc->name;
    }
}

} // namespace
