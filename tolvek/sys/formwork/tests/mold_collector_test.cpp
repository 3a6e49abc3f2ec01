// Formwork quantities: face measures, contact deductions, volumes, regions and the formula
// texts of hand-computed members.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tolvek/sys/formwork/loop_face_geometry.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/outline_boolean.h"
#include "tolvek/sys/formwork/tests/formwork_test_support.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace {

using namespace formworktest;
using sys::LoopFace;
using sys::MoldAreaItem;
using sys::MoldCollector;
using sys::MoldResultRow;

constexpr double kPi = 3.14159265358979323846;

// Expects at least one point, since the plane is laid through the first. The plane must be made
// before the loop is moved into the face. The points should run counter-clockwise about the
// normal; neither this nor their flatness is checked.
LoopFace Flat(std::vector<Point3d> loop, const Point3d& normal = {0, 0, 1}) {
    LoopFace face;
    face.plane = sys::Plane3d(normal, loop.front());
    face.loops.push_back(std::move(loop));
    return face;
}

// Gives the formula as a wide string, so that the tests compare term order, grouping and number
// format, not just the value.
std::wstring AreaText(const MoldResultRow& row) {
    ui::String text;
    MoldResultRow::AreaFormula(row, text);
    return text;
}

std::wstring VolumeText(const MoldResultRow& row) {
    ui::String text;
    MoldResultRow::VolumeFormula(row, text);
    return text;
}

// Without regions a member comes back under region index 0; with them, under the number of the
// region, counted from 1.
std::vector<MoldResultRow> Compute(MoldCollector& collector,
                                   const MoldCollector::Regions* regions = nullptr) {
    std::vector<MoldResultRow> rows;
    collector.Compute(regions, rows);
    return rows;
}

// ---- Face measures ------------------------------------------------------------------------

struct MeasureCase {
    const char* what;
    // Corners in millimetres, while the measure below is in square metres.
    std::vector<Point3d> loop;
    // 1 treats the face as a facet of a run, which makes even a rectangle report its area instead
    // of its two sides.
    int merge;
    // Two positive numbers are the sides of a rectangle in millimetres, the smaller first. A first
    // number of 0 means that the second is the area in thousandths of a square metre.
    MoldAreaItem item;
    double measure;
};

class FaceMeasure : public testing::TestWithParam<MeasureCase> {};

TEST_P(FaceMeasure, Cases) {
    const MeasureCase& c = GetParam();
    MoldAreaItem item;
    // The item is an output filled by this call, so it has to be compared afterwards. The measure
    // keeps its full precision while the item is rounded: 0.4824 m2 goes with an item of 482.
    EXPECT_NEAR(MoldCollector::FaceMeasure(Flat(c.loop), c.merge, item), c.measure, 1e-9) << c.what;
    EXPECT_EQ(item, c.item) << c.what;
}

// Worked by hand: the rhombus has diagonals of 600 and 400, so 600 * 400 / 2 = 120000 mm2, item
// 120. The trapezoid is (2000 + 600) / 2 * 500 = 650000 mm2, item 650. The two near-rectangles fix
// the border: a difference of 200 still gives the sides 600 and 800, one of 201 gives the area
// 482. The last face has 100 mm2, or 0.0001 m2, and counts as nothing. The tests are named by
// index, because the descriptions contain characters that a test name cannot have; inserting a
// case renumbers those behind it.
INSTANTIATE_TEST_SUITE_P(
    Faces, FaceMeasure,
    testing::Values(
        MeasureCase{
            "beam side 300 x 600", {{0, 0, 0}, {600, 0, 0}, {600, 300, 0}, {0, 300, 0}}, 0, {300, 600}, 0.18},
        MeasureCase{"rhombus", {{0, 0, 0}, {300, -200, 0}, {600, 0, 0}, {300, 200, 0}}, 0, {0, 120}, 0.12},
        // Parallelograms whose squared diagonals differ by 4 * 800 * 0.0625 = 200 and by 201.
        MeasureCase{"diagonals 200 apart",
                    {{0, 0, 0}, {800, 0, 0}, {800.0625, 600, 0}, {0.0625, 600, 0}},
                    0,
                    {600, 800},
                    0.48},
        MeasureCase{"diagonals 201 apart",
                    {{0, 0, 0}, {804, 0, 0}, {804.0625, 600, 0}, {0.0625, 600, 0}},
                    0,
                    {0, 482},
                    0.4824},
        // The sloped face of a tapered footing: equal diagonals, but a trapezoid.
        MeasureCase{"isosceles trapezoid",
                    {{0, 0, 0}, {2000, 0, 0}, {1300, 500, 0}, {700, 500, 0}},
                    0,
                    {0, 650},
                    0.65},
        MeasureCase{
            "rectangle in a run", {{0, 0, 0}, {600, 0, 0}, {600, 300, 0}, {0, 300, 0}}, 1, {0, 180}, 0.18},
        // The soffit of a beam that gives an L corner to another, 6000 x 300 less 150 x 150,
        // its inner corner a hair off as a solid's cut leaves it: 1.7775 m2, 1.778 at three
        // decimals, not 1.777.
        MeasureCase{"an L soffit of 1.7775 m2",
                    {{0, -150, 0}, {6000, -150, 0}, {6000, 150, 0}, {150, 150, 0}, {150.00000001, 0, 0}, {0, 0, 0}},
                    0,
                    {0, 1778},
                    1.7775},
        MeasureCase{"below 0.000125 m2",
                    {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 5, 0}},
                    0,
                    {0, 0},
                    0.0}),
    [](const testing::TestParamInfo<MeasureCase>& info) { return std::to_string(info.index); });

TEST(MoldCollector, ContactNeedsFacingFacesAtMost10mmApart) {
    // The top of a slab (z = 200) and the bottom of another body, overlapping 500 x 1000.
    const LoopFace top = Flat({{0, 0, 200}, {1000, 0, 200}, {1000, 1000, 200}, {0, 1000, 200}});
    // The gaps sit on both sides of the limit: 10 mm still counts as touching and gives the full
    // 0.5 m2, 11 mm gives nothing.
    for (const auto& [gap, expected] : {std::pair{0.0, 0.5}, {10.0, 0.5}, {11.0, 0.0}}) {
        sys::PlanarFace bottom;
        const double z = 200 + gap;
        // Runs clockwise seen from above, which is counter-clockwise about the downward normal set
        // next. The overlap is x 500 to 1000 and y 0 to 1000.
        bottom.loops.push_back({{500, 0, z}, {500, 1000, z}, {1500, 1000, z}, {1500, 0, z}});
        bottom.plane = sys::Plane3d({0, 0, -1}, Point3d(500, 0, z));
        std::vector<MoldAreaItem> contacts;
        EXPECT_NEAR(MoldCollector::ContactArea(top, bottom, contacts), expected, 1e-9) << gap;
        if (expected > 0) {
            // ASSERT, not EXPECT, because the next line reads element 0 and must not run on an
            // empty list.
            ASSERT_EQ(contacts.size(), 1u);
            EXPECT_EQ(contacts[0], (MoldAreaItem{500, 1000}));
        } else {
            EXPECT_TRUE(contacts.empty());
        }
    }
    // Parallel faces facing the same way never touch.
    sys::PlanarFace same;
    // Same loops and same plane mean a gap of 0 and a complete overlap, so the direction of the
    // normals is the one thing left that can make the area 0.
    same.loops = top.loops;
    same.plane = top.plane;
    std::vector<MoldAreaItem> contacts;
    EXPECT_EQ(MoldCollector::ContactArea(top, same, contacts), 0.0);
}

// The bottom of a size x size body at z = 200, its corner at (x, y), over the top of a slab
// (0..1000, 0..1000 at z = 200), both moved by `out` along x and y.
struct SideBySideCase {
    const char* what;
    // The corner is relative to the slab's corner, so a case keeps its meaning and its expected
    // area whatever the shift in out.
    double x, y, size;
    double out;
    double expected; // m2, by hand
};

// The loop goes up along y first, making it clockwise from above and so in keeping with the
// downward normal.
sys::PlanarFace BottomAt(double x, double y, double z, double size = 1000) {
    sys::PlanarFace bottom;
    bottom.loops.push_back({{x, y, z}, {x, y + size, z}, {x + size, y + size, z}, {x + size, y, z}});
    bottom.plane = sys::Plane3d({0, 0, -1}, Point3d(x, y, z));
    return bottom;
}

// What the outline Boolean of the two faces gives, with nothing tested before it.
double BooleanOverlap(const LoopFace& f, const sys::PlanarFace& g) {
    // Serves as the reference for ContactArea: the same overlay, but without a distance or
    // direction test, so it can show whether such a test changes a result.
    sys::OutlineBoolean boolean;
    // The two faces look at each other, so their loops run opposite ways seen from above. The
    // Boolean needs both operands the same way round, hence the differing last argument in the two
    // conversions.
    for (const auto& outline : sys::ToOutlines2d(f.loops, 2, false))
        boolean.AddOutline(outline, 1);
    for (const auto& outline : sys::ToOutlines2d(g.loops, 2, true))
        boolean.AddOutline(outline, 0);
    std::vector<std::vector<sys::Point2d>> overlap;
    // Operation 1 is the intersection. Results are appended, so the list has to start empty.
    boolean.Execute(1, overlap);
    // Bodies that are apart leave no outline, and there is then no face to measure.
    if (overlap.empty()) return 0.0;
    // Needed as an output argument; the comparison uses the returned area alone.
    MoldAreaItem item;
    return MoldCollector::FaceMeasure(sys::FromOutlines2d(overlap, f.plane, 2, false), 0, item);
}

class ContactSideBySide : public testing::TestWithParam<SideBySideCase> {};

TEST_P(ContactSideBySide, IsWhatTheOutlineBooleanGives) {
    const SideBySideCase& c = GetParam();
    const double o = c.out;
    // Both faces lie at z = 200, so the gap is 0 and the position in the plane alone decides the
    // contact.
    const LoopFace top = Flat({{o, o, 200}, {o + 1000, o, 200}, {o + 1000, o + 1000, 200}, {o, o + 1000, 200}});
    const sys::PlanarFace bottom = BottomAt(o + c.x, o + c.y, 200, c.size);
    std::vector<MoldAreaItem> contacts;
    const double area = MoldCollector::ContactArea(top, bottom, contacts);
    EXPECT_NEAR(area, c.expected, 1e-9) << c.what;
    // Compared exactly, unlike the value worked by hand above: any quick rejection in ContactArea
    // may save work but must not alter a single bit of the area.
    EXPECT_EQ(area, BooleanOverlap(top, bottom)) << c.what;
    // The overlap of two upright squares is one rectangle at most, so one item is expected, and
    // none when they merely share an edge or a corner.
    EXPECT_EQ(contacts.size(), c.expected > 0 ? 1u : 0u) << c.what;
}

// A corner over: the body spans x 700 to 1700 and y -600 to 400, which leaves 300 x 400 on the
// slab. The cases from edge to edge up to 3 mm apart guard against slivers, since the overlay
// snaps the second operand's vertices onto the first's edges and could close a small gap. The
// far-out cases repeat this where coordinates near 430000 leave fewer digits for the fraction.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContactSideBySide,
    testing::Values(SideBySideCase{"half over", 500, 0, 1000, 0, 0.5},          // 500 x 1000
                    SideBySideCase{"a corner over", 700, -600, 1000, 0, 0.12},  // 300 x 400
                    SideBySideCase{"nested", 200, 300, 600, 0, 0.36},          // 600 x 600
                    SideBySideCase{"5 mm over", 995, 0, 1000, 0, 0.005},       // 5 x 1000
                    SideBySideCase{"edge to edge", 1000, 0, 1000, 0, 0.0},
                    SideBySideCase{"corner to corner", -1000, -1000, 1000, 0, 0.0},
                    SideBySideCase{"1 mm apart", 1001, 0, 1000, 0, 0.0},
                    SideBySideCase{"1.9 mm apart", 0, -1001.9, 1000, 0, 0.0},
                    SideBySideCase{"3 mm apart", 0, 1003, 1000, 0, 0.0},
                    SideBySideCase{"a bay apart", 6000, 4500, 1000, 0, 0.0},
                    // 430 m from the origin, as the far corner of a large storey.
                    SideBySideCase{"half over, far out", 500, 0, 1000, 430000, 0.5},
                    SideBySideCase{"3 mm apart, far out", 1003, 0, 1000, 430000, 0.0}),
    [](const testing::TestParamInfo<SideBySideCase>& info) { return std::to_string(info.index); });

// ---- Whole members ------------------------------------------------------------------------

TEST(MoldCollector, AColumnStandingOnTheSlabEdgeLosesTheCoveredPartOfItsBottom) {
    // Mode 0 computes areas and volumes. Members are passed as raw pointers and the rows refer
    // back to them, so they must live until the last comparison.
    MoldCollector collector(0);
    auto slab = BoxMember(1, L"B1", {0, 0, 0}, {4000, 3000, 200});
    auto column = BoxMember(2, L"KZ1", {3800, 1000, 200}, {4200, 1600, 3200});
    collector.AddEntity(slab.get());
    collector.AddEntity(column.get());
    const auto rows = Compute(collector);
    ASSERT_EQ(rows.size(), 2u);

    EXPECT_EQ(rows[0].entity, slab.get());
    EXPECT_EQ(rows[0].regionIndex, 0);
    // The underside is 3 x 4 m and the four sides are 0.2 m high. The top has no formwork flag and
    // gives no term, yet it is the face that the column's bottom is deducted against.
    EXPECT_EQ(AreaText(rows[0]), L"3.0*4.0+0.2*(3.0+3.0+4.0+4.0)");
    EXPECT_EQ(VolumeText(rows[0]), L"2.4");

    // Bottom 0.4 x 0.6, of which 0.2 x 0.6 rests on the slab.
    EXPECT_EQ(rows[1].entity, column.get());
    // The column spans x 3800 to 4200 and the slab ends at 4000, so half its width rests: 0.2 x
    // 0.6. The deduction stays a term of its own, for 6.0 + 0.24 - 0.12 = 6.12 m2.
    EXPECT_EQ(AreaText(rows[1]), L"3.0*(0.4+0.4+0.6+0.6)+0.4*0.6-0.2*0.6");
    EXPECT_EQ(VolumeText(rows[1]), L"0.72");
}

TEST(MoldCollector, AFaceCoveredWhollyDropsOutWithoutADeduction) {
    MoldCollector collector(0);
    auto slab = BoxMember(1, L"B1", {0, 0, 0}, {4000, 3000, 200});
    auto column = BoxMember(2, L"KZ1", {1000, 1000, 200}, {1400, 1600, 3200});
    collector.AddEntity(slab.get());
    collector.AddEntity(column.get());
    const auto rows = Compute(collector);
    ASSERT_EQ(rows.size(), 2u);
    // The bottom of 0.4 x 0.6 lies wholly on the slab. It appears neither as a term nor as a
    // deduction, where a plain subtraction would have left "+0.4*0.6-0.4*0.6".
    EXPECT_EQ(AreaText(rows[1]), L"3.0*(0.4+0.4+0.6+0.6)");
    EXPECT_TRUE(rows[1].contactItems.empty());
}

TEST(MoldCollector, ABeamFramingIntoAColumn) {
    MoldCollector collector(0);
    // Column 400 x 400 x 3000, formwork on its sides only; beam 300 x 600 from its face.
    auto column = BoxMember(1, L"KZ1", {0, 0, 0}, {400, 400, 3000}, {0, sys::kMoldFaceFormwork, 0});
    // Starts at x = 400, exactly in the plane of the column's side, so the two facing ends have a
    // gap of 0.
    auto beam = BoxMember(2, L"KL1", {400, 50, 2400}, {4400, 350, 3000});
    collector.AddEntity(column.get());
    collector.AddEntity(beam.get());
    const auto rows = Compute(collector);
    ASSERT_EQ(rows.size(), 2u);
    // The column's face loses the beam's end, 0.3 x 0.6 ...
    EXPECT_EQ(AreaText(rows[0]), L"0.4*(3.0+3.0+3.0+3.0)-0.3*0.6");
    // Contact changes areas only; the volume is still the full 0.4 * 0.4 * 3 = 0.48.
    EXPECT_EQ(VolumeText(rows[0]), L"0.48");
    // ... and the beam's end against the column is no formwork at all.
    EXPECT_EQ(AreaText(rows[1]), L"4.0*0.3+0.6*(0.3+4.0+4.0)");
    // The beam is 4.0 * 0.3 * 0.6 = 0.72. Its area above has a single 0.3 among the 0.6 m high
    // faces, the free end.
    EXPECT_EQ(VolumeText(rows[1]), L"0.72");
}

TEST(MoldCollector, FacesWithoutDeductionKeepTheirWholeArea) {
    MoldCollector collector(0);
    auto slab = BoxMember(1, L"B1", {0, 0, 0}, {4000, 3000, 200});
    // Same place as the wholly covered column, but the bottom now carries kMoldFaceFormworkOnly.
    // The sides have no flag, so the bottom is the one term expected.
    auto column =
        BoxMember(2, L"KZ1", {1000, 1000, 200}, {1400, 1600, 3200}, {sys::kMoldFaceFormworkOnly, 0, 0});
    collector.AddEntity(slab.get());
    collector.AddEntity(column.get());
    const auto rows = Compute(collector);
    ASSERT_EQ(rows.size(), 2u);
    // The whole 0.24 m2 remains although the slab covers all of it.
    EXPECT_EQ(AreaText(rows[1]), L"0.4*0.6");
}

TEST(MoldCollector, TheSecondModeComputesVolumesOnly) {
    // Mode 1 leaves the area formula empty even though the slab's faces carry formwork flags; the
    // volume is the same 2.4 as in mode 0.
    MoldCollector collector(1);
    auto slab = BoxMember(1, L"B1", {0, 0, 0}, {4000, 3000, 200});
    collector.AddEntity(slab.get());
    const auto rows = Compute(collector);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(AreaText(rows[0]), L"");
    EXPECT_EQ(VolumeText(rows[0]), L"2.4");
}

TEST(MoldCollector, ARoundColumnIsItsVolumeAndItsSide) {
    MoldCollector collector(0);
    FakeMember column(1, L"KZ2", [](sys::WorldDraw* d) {
        // The flags must come before the cylinder they apply to. No normal is set, as a cylinder
        // is filed as a piece of its own and not as a flat face.
        d->SetFaceFlags(sys::kMoldFaceFormwork);
        d->DrawCylinder({500, 500, 0}, 250, 3000);
    });
    collector.AddEntity(&column);
    const auto rows = Compute(collector);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].volumes.size(), 1u);
    // 0.0625 is the squared radius in metres. The shortened literal matters: kPi differs from it
    // by about 7 units in the last place, more than the 4 that EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(rows[0].volumes[0], 3.14159265358979 * 0.0625 * 3);
    EXPECT_EQ(VolumeText(rows[0]), L"0.589");
    // The girth is 2 * pi * 250 = 1570.8 mm and appears cut to 1570, not rounded to 1571. The two
    // ends give no item.
    EXPECT_EQ(rows[0].areaItems, (std::vector<MoldAreaItem>{{1570, 3000}}));
    EXPECT_EQ(AreaText(rows[0]), L"1.57*3.0");
}

TEST(MoldCollector, WronglyOrientedOrOverfullBodiesHaveNoVolume) {
    MoldCollector collector(0);
    // Every face turned inside out: the volume comes out negative.
    FakeMember inverted(1, L"A", [](sys::WorldDraw* d) {
        // A sink placed before the real one. It passes on the three calls that DrawBox makes; the
        // others stay in TextDraw and never reach the target.
        struct Reversing : TextDraw {
            sys::WorldDraw* target;
            explicit Reversing(sys::WorldDraw* t) : target(t) {}
            // Negated together with the reversed loop below, so that each face remains consistent
            // in itself and merely points into the body.
            void SetNormal(const Point3d& n) override { target->SetNormal(n.Negated()); }
            void SetFaceFlags(std::uint64_t f) override { target->SetFaceFlags(f); }
            void DrawPolygon(const Point3d* p, int n) override {
                // Copied because the caller's points are const and are shared by no other call to
                // reverse them in.
                std::vector<Point3d> r(p, p + n);
                std::reverse(r.begin(), r.end());
                target->DrawPolygon(r.data(), n);
            }
        } reversing(d);
        DrawBox(&reversing, {0, 0, 0}, {1000, 1000, 1000}, {});
    });
    // The top drawn twice: a third of a cubic metre more than its box holds.
    FakeMember overfull(2, L"B", [](sys::WorldDraw* d) {
        const Point3d top[4] = {{0, 0, 1000}, {1000, 0, 1000}, {1000, 1000, 1000}, {0, 1000, 1000}};
        // No flags are set for this extra top, so it does not end the body and is counted with the
        // box drawn next.
        d->SetNormal({0, 0, 1});
        d->DrawPolygon(top, 4);
        DrawBox(d, {0, 0, 0}, {1000, 1000, 1000}, {});
    });
    collector.AddEntity(&inverted);
    collector.AddEntity(&overfull);
    const auto rows = Compute(collector);
    ASSERT_EQ(rows.size(), 2u);
    // The member still gets its row; just the implausible volume is left out.
    EXPECT_TRUE(rows[0].volumes.empty());
    EXPECT_TRUE(rows[1].volumes.empty());
}

TEST(MoldCollector, ARunOfArcWallFacetsIsOneNumber) {
    MoldCollector collector(0);
    FakeMember wall(1, L"Q1", [](sys::WorldDraw* d) {
        // Set once for the whole wall: the arc wall is a single face-drawing call, however many
        // facets it makes.
        d->SetFaceFlags(sys::kMoldFaceFormworkOnly);
        // The arc is 1000 * pi / 2 = 1570.8 mm long, and at one facet per 50 mm that makes 31.
        d->DrawArcWall(sys::Arc2d({0, 0}, 1000, 0, kPi / 2), 3000);
    });
    collector.AddEntity(&wall);
    const auto rows = Compute(collector);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].areaItems.size(), 1u);
    // -1 marks the total of a run; the second number is then an area in thousandths of a square
    // metre, not a side.
    EXPECT_EQ(rows[0].areaItems[0].first, -1);
    // 31 chords of a quarter circle of 1 m, 3 m high: 4.712 m^2 less the chord shortfall.
    const double chords = 31 * 2 * 1000 * std::sin(kPi / 4 / 31) * 3000 / 1e6;
    // The margin of 16 thousandths leaves room for half a thousandth of rounding per facet, 31 *
    // 0.5 = 15.5.
    EXPECT_NEAR(rows[0].areaItems[0].second, chords * 1000, 16);
    // With no operator in the text, the run has been summed to one number instead of being listed
    // facet by facet.
    const std::wstring text = AreaText(rows[0]);
    EXPECT_EQ(text.find_first_of(L"+-*()"), std::wstring::npos) << Utf8(text);
}

TEST(MoldCollector, RegionsSplitABodyIntoRowsThatAddUp) {
    MoldCollector collector(0);
    auto slab = BoxMember(1, L"B1", {0, 0, 0}, {4000, 3000, 200});
    auto column = BoxMember(2, L"KZ1", {3000, 1000, 200}, {3400, 1600, 3200});
    collector.AddEntity(slab.get());
    collector.AddEntity(column.get());
    // The regions share the edge x = 2000, which halves the slab, and reach 100 mm past its
    // outline, so no outer edge of the slab coincides with a region's edge. The column, x 3000 to
    // 3400, lies wholly in the second.
    const MoldCollector::Regions regions = {
        {{-100, -100}, {2000, -100}, {2000, 3100}, {-100, 3100}},
        {{2000, -100}, {4100, -100}, {4100, 3100}, {2000, 3100}},
    };
    const auto rows = Compute(collector, &regions);
    // Two rows for the divided slab and one for the column; region 1 gives the column no row at
    // all.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].entity, slab.get());
    EXPECT_EQ(rows[0].regionIndex, 1);
    EXPECT_EQ(rows[1].entity, slab.get());
    EXPECT_EQ(rows[1].regionIndex, 2);
    EXPECT_EQ(rows[2].entity, column.get());
    EXPECT_EQ(rows[2].regionIndex, 2);

    double volume = 0.0, area = 0.0;
    for (int i = 0; i < 2; ++i) {
        // Stops before volumes[0] is read should a half have come out without a volume. Each half
        // is 2 x 3 x 0.2 m, or 1.2 m3.
        ASSERT_EQ(rows[i].volumes.size(), 1u);
        EXPECT_NEAR(rows[i].volumes[0], 1.2, 1e-9);
        volume += rows[i].volumes[0];
        // Undoes both forms of an item: a positive first number is a side in millimetres, so the
        // product is divided by 1e6; otherwise the second number is already in thousandths.
        for (const MoldAreaItem& item : rows[i].areaItems)
            area += item.first > 0 ? item.first * double(item.second) / 1e6 : item.second / 1000.0;
    }
    EXPECT_NEAR(volume, 2.4, 1e-9);
    // Bottom 12, long sides 0.8 each, short sides 0.6 each; the prism's cut faces count
    // nothing.
    EXPECT_NEAR(area, 14.8, 0.005);
    // The column is not cut, so it keeps its whole 0.4 * 0.6 * 3 = 0.72 m3.
    EXPECT_NEAR(rows[2].volumes.at(0), 0.72, 1e-9);
    // The column still stands on the slab inside its region.
    EXPECT_EQ(AreaText(rows[2]), L"3.0*(0.4+0.4+0.6+0.6)");
}

TEST(MoldCollector, RegionsTakeACylinderByItsCentre) {
    MoldCollector collector(0);
    // Drawn without flags: the volume does not depend on them.
    FakeMember column(1, L"KZ2", [](sys::WorldDraw* d) { d->DrawCylinder({3000, 500, 0}, 250, 3000); });
    collector.AddEntity(&column);
    // The centre at x = 3000 is inside the second region and well away from the shared edge at
    // 2000.
    const MoldCollector::Regions regions = {
        {{0, 0}, {2000, 0}, {2000, 3000}, {0, 3000}},
        {{2000, 0}, {4000, 0}, {4000, 3000}, {2000, 3000}},
    };
    const auto rows = Compute(collector, &regions);
    // A cylinder is not divided among regions; it goes whole to one of them, so there is one row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].regionIndex, 2);
    // The same text as for the round column computed without regions, as the size is the same.
    EXPECT_EQ(VolumeText(rows[0]), L"0.589");
}

} // namespace
