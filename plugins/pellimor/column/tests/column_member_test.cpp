// The column member: its identity, copy and comparison tolerances, lock, derived values and
// lean, and its construction from a column detail drawing.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/column_display.h"
#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/column_queries.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/column/make_detail_from_column.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace pellimor {
namespace {

TEST(ColumnMember, ANewColumn) {
    CZhuGouJian column;
    EXPECT_STREQ(column.ClassName(), "CZhuGouJian");
    EXPECT_STREQ(column.DisplayName(), L"柱");
    EXPECT_EQ(column.Layer(), 0);
    EXPECT_FALSE(column.HasBars());
    EXPECT_EQ(column.SupportedEdits(), 0x100);
    // A new column carries -500 until a thickness is given; while it stands, property 1 answers
    // -2147483647 as its second value.
    EXPECT_EQ(column.section.footingThickness, -500);
    EXPECT_EQ(column.topByRoofLine, 1);
    // SetLocked answers whether the state changed, so the second call with the same value returns
    // false.
    EXPECT_TRUE(column.SetLocked(true));
    EXPECT_FALSE(column.SetLocked(true));
    EXPECT_TRUE(column.IsLocked());
    column.section.name = L"KZ1";
    column.number = L"3";
    std::wstring label;
    column.GetLabel(&label);
    EXPECT_EQ(label, L"3 KZ1");
    column.number.clear();
    column.GetLabel(&label);
    EXPECT_EQ(label, L"KZ1");
}

TEST(ColumnMember, CopiesAndTheTolerancesOfComparison) {
    CZhuGouJian column;
    column.section.name = L"KZ1";
    column.labelOffset = {100, 0};
    column.tiltOffset = 5;
    column.tiltDirection = {1, 0};
    column.markerFlags = 3;
    std::unique_ptr<sys::HandledObject> copy(column.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&column));
    auto& c = *static_cast<CZhuGouJian*>(copy.get());
    EXPECT_EQ(c.markerFlags, 3) << "copied though never stored";
    // Each difference is tried alone: the label may differ by 3 and the lean offset by 14 - 5 = 9
    // and the columns are still equal, while 4 and 16 - 5 = 11 make them differ. A changed value
    // is put back before the next one, as a leftover would decide the result.
    c.labelOffset.x = 103;
    EXPECT_TRUE(c.IsEqual(&column)) << "3 mm";
    c.labelOffset.x = 104;
    EXPECT_FALSE(c.IsEqual(&column)) << "4 mm";
    c.labelOffset.x = 100;
    c.tiltOffset = 14;
    EXPECT_TRUE(c.IsEqual(&column));
    c.tiltOffset = 16;
    EXPECT_FALSE(c.IsEqual(&column));
    c.tiltOffset = 5;
    // The top offset gets no such room: a difference of 1 is enough.
    c.section.topOffset = 1;
    EXPECT_FALSE(c.IsEqual(&column));
    // A target of another class is refused with a thrown string, and cloning a column onto itself
    // gives back the same pointer.
    CZhuJin_GangJin bar;
    EXPECT_THROW(column.Clone(&bar), const char*);
    EXPECT_EQ(column.Clone(&column), &column);
}

TEST(ColumnMember, RectanglesWithinAMillimetreAreTheSameCorners) {
    JvXing_Base a;
    a.corners = {sys::PolyVertex(0, 0), sys::PolyVertex(400, 0), sys::PolyVertex(400, 300), sys::PolyVertex(0, 300)};
    // The limit is on the distance between corners and not on each coordinate: (0.7, 0.7) is 0.99
    // away and passes, (0.8, 0.8) is 1.13 away and fails though both parts are below 1.
    const struct {
        double dx, dy;
        bool same;
    } cases[] = {{0.5, 0, true}, {0.9, 0, true}, {0.7, 0.7, true}, {1.1, 0, false}, {0, -1.1, false}, {0.8, 0.8, false}};
    for (const auto& c : cases) {
        JvXing_Base b = a;
        b.corners[2].point.x += c.dx;
        b.corners[2].point.y += c.dy;
        b.corners[2].bulge = 0.3f; // bulges are not compared
        EXPECT_EQ(JvXing_Base::SameCorners(a, b), c.same) << c.dx << ", " << c.dy;
        // Two columns whose rectangles lie 0.5 mm apart are alike.
        CZhuGouJian first, second;
        first.sectionRectangles = {a};
        second.sectionRectangles = {b};
        EXPECT_EQ(first.IsEqual(&second), c.same) << c.dx << ", " << c.dy;
    }
}

TEST(ColumnMember, TypeCoverAndStirrupNotation) {
    CZhuGouJian column;
    column.section.name = L"KZ2";
    EXPECT_TRUE(column.IsFrameColumn());
    column.section.name = L"GBZ1";
    EXPECT_EQ(column.ColumnType(), 4);
    EXPECT_TRUE(column.IsPlainColumnName());
    column.section.name = L"GZ1";
    EXPECT_FALSE(column.IsPlainColumnName());
    column.columnType = 3;
    EXPECT_TRUE(column.IsFrameColumn());
    // The project's cover of 25 is used while the section gives none of its own; a stirrupCover of
    // 30 then wins over it.
    CurrentColumnSettings().frameStirrupCover = 25;
    EXPECT_EQ(column.EffectiveStirrupCover(), 25);
    EXPECT_EQ(column.TieCover(), 15);
    column.section.stirrupCover = 30;
    EXPECT_EQ(column.EffectiveStirrupCover(), 30);
    // Puts the shared settings back, since this test has no fixture to do it and the changed cover
    // would reach later tests.
    InitProjectColumnDefaults(CurrentColumnSettings());

    const auto old = sys::RebarAltDenseSpacingSpec::FromText(L"C8@100/200");
    const auto own = sys::RebarAltDenseSpacingSpec::FromText(L"C10@100");
    // The section's notation before the change decides what follows it: the first stirrup has the
    // same one and takes C12@150, the second with C10@100 is left alone.
    column.section.stirrupSpec = old;
    const sys::PolyVertex square[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    column.sectionStirrups.emplace_back(square, 4, old, 3, 3, nullptr);
    column.sectionStirrups.emplace_back(square, 4, own, 3, 3, nullptr);
    const auto notation = sys::RebarAltDenseSpacingSpec::FromText(L"C12@150");
    column.SetStirrupSpec(notation);
    EXPECT_EQ(column.sectionStirrups[0].GetSpec().word, notation.word);
    EXPECT_EQ(column.sectionStirrups[1].GetSpec().word, own.word) << "its own notation stays";
}

TEST(ColumnMember, Lean) {
    testing::OpenProject project(L"/tmp");
    testing::ProjectFloor floor;
    project.document.database.Store(0x300, &floor);
    CZhuGouJian column;
    column.SetBlockHandle(0x300);
    // An offset of 1 still counts as upright: lengths come back unchanged, the angle is pi/2, the
    // axis is z and there is no shift.
    column.tiltOffset = 1;
    EXPECT_EQ(column.TiltedLength(3000), 3000);
    EXPECT_EQ(column.TiltedVertical(3000), 3000);
    EXPECT_DOUBLE_EQ(column.TiltAngle(), 1.5707963267948966);
    EXPECT_EQ(column.TiltAxis().z, 1.0);
    EXPECT_EQ(column.TiltShiftAt(100, 3000).x, 0.0);
    column.tiltOffset = 300;
    column.tiltDirection = {0, 1};
    // The length along the lean is sqrt(3000^2 + 300^2) = 3014.96, given as the whole number 3015,
    // and TiltedVertical leads back from 3015 to 3000.
    EXPECT_EQ(column.TiltedLength(3000), 3015);
    EXPECT_EQ(column.TiltedVertical(3015), 3000);
    // The shift grows in proportion to the height: 300 x 1500 / 3000 = 150. ApplyTiltToPoint below
    // adds the whole lean, 10 + 300 = 310.
    EXPECT_DOUBLE_EQ(column.TiltShiftAt(1500, 3000).y, 150);
    sys::Point2d p(10, 10);
    column.ApplyTiltToPoint(p);
    EXPECT_DOUBLE_EQ(p.y, 310);
}

TEST(ColumnMember, FromADetailDrawing) {
    testing::OpenProject project(L"/tmp");
    testing::ProjectFloor floor;
    floor.storeyHeight = 6000;
    project.document.database.Store(0x300, &floor);
    // The column is built with no block handle set, so the storey height of 6000 behind its dense
    // lengths has to come from the current floor.
    project.document.database.currentFloor = 0x300;
    ZhuDaYang detail;
    detail.name = L"KZ7";
    detail.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C10@100/200");
    const sys::PolyVertex outline[] = {{0, 0}, {400, 0}, {400, 700}, {0, 700}};
    detail.AddItem(std::make_unique<BianKuang_Base>(outline, 4));
    // Two half circles of bulge 1 and a closing vertex that repeats the first. The stirrup is
    // given C8@200 but, being a circle, ends up with the section's C10@100/200.
    const sys::PolyVertex circle[] = {{sys::Point2d(40, 350), 1.0f}, {sys::Point2d(360, 350), 1.0f},
                                      {sys::Point2d(40, 350), 0.0f}};
    detail.AddItem(std::make_unique<GuJin_Base>(circle, 3, sys::RebarAltDenseSpacingSpec::FromText(L"C8@200"), 3,
                                                3, nullptr));
    detail.AddItem(std::make_unique<DianJin_Base>(40.f, 40.f, true, sys::GradeDiameter(3, 25)));
    const CZhuGouJian column(detail);
    EXPECT_EQ(column.section.name, L"KZ7");
    ASSERT_EQ(column.sectionOutlines.size(), 1u);
    EXPECT_EQ(column.sectionOutlines[0].VertexCount(), 4);
    ASSERT_EQ(column.sectionStirrups.size(), 1u);
    EXPECT_EQ(column.sectionStirrups[0].GetSpec().word, detail.stirrupSpec.word) << "a circle takes the section's";
    EXPECT_EQ(column.sectionBarDots.size(), 1u);
    // Hc 700, Hn 6000: max(700, 1000, 500).
    EXPECT_EQ(column.section.topDenseLength, 1000);
    // The 1000 is 6000 / 6 and beats the section depth of 700, so the result shows that the storey
    // height was used.
    EXPECT_EQ(column.section.bottomDenseLength, 1000);
}

} // namespace
} // namespace pellimor

namespace pellimor {
namespace {

TEST(ColumnMember, WhatItAnswersOtherModules) {
    testing::OpenProject project(L"/tmp");
    testing::ProjectFloor floor;
    floor.bottomElevation = 3000;
    project.document.database.Store(0x300, &floor);
    CZhuGouJian column;
    column.SetBlockHandle(0x300);
    std::int32_t range[2] = {0, 0};
    sys::Bound2d box;
    EXPECT_FALSE(column.GetProperty(2, &box)) << "no outline";
    // A clockwise outline, placed 1000 mm along x.
    const sys::PolyVertex clockwise[] = {{0, 0}, {0, 600}, {400, 600}, {400, 0}};
    column.sectionOutlines.emplace_back(clockwise, 4);
    column.placement = sys::Matrix44::Translation(1000, 0, 0);
    column.section.bottomOffset = 100;
    // range[0] is the top: floor elevation 3000, bottom offset 100 and the remaining height 3000 -
    // 100 = 2900, 6000 in all. The offset raises the bottom and leaves the top in place.
    ASSERT_TRUE(column.GetProperty(1, range));
    EXPECT_EQ(range[0], 3000 + 100 + 2900);
    EXPECT_EQ(range[1], -2147483647) << "an assumed footing thickness";
    // With a positive thickness the second value becomes the column's bottom, 3000 + 100 = 3100;
    // the 800 itself is not subtracted.
    column.section.footingThickness = 800;
    column.GetProperty(1, range);
    EXPECT_EQ(range[1], 3100);
    ASSERT_TRUE(column.GetProperty(2, &box));
    EXPECT_DOUBLE_EQ(box.min.x, 1000);
    EXPECT_DOUBLE_EQ(box.max.y, 600);
    OutlineList outlines;
    ASSERT_TRUE(column.GetProperty(4, &outlines));
    ASSERT_EQ(outlines.size(), 1u);
    // The shoelace sum, twice the signed area. The outline is stored clockwise, so a positive sum
    // shows that its order was reversed in the answer.
    double area = 0;
    const auto& o = outlines[0];
    for (std::size_t i = 0; i < o.size(); ++i)
        area += o[i].point.x * o[(i + 1) % o.size()].point.y - o[(i + 1) % o.size()].point.x * o[i].point.y;
    EXPECT_GT(area, 0) << "counter-clockwise";
    EXPECT_DOUBLE_EQ(o[0].point.x, 1000);

    // Index 2 holds the column grade and index 3 the wall grade. The type read from the name
    // chooses between them as long as the column has no grade of its own; the 25 set on the column
    // wins over both.
    floor.concreteGrades[2] = 40;
    floor.concreteGrades[3] = 30;
    column.section.name = L"KZ1";
    EXPECT_EQ(column.ConcreteGrade(), 40) << "a frame column takes the floor's column grade";
    column.section.name = L"GBZ1";
    EXPECT_EQ(column.ConcreteGrade(), 30) << "another column the wall grade";
    column.concreteGrade = 25;
    EXPECT_EQ(column.ConcreteGrade(), 25);
    EXPECT_FALSE(column.IsCircularColumn());
    EXPECT_EQ(column.CircularStirrupMode(), 1);
}

TEST(ColumnMember, ItsOutlineAsPlanPoints) {
    using Points = std::vector<std::vector<sys::Point2d>>;
    CZhuGouJian column;
    // One list is already there, so the test can see that a failed query leaves it alone and a
    // successful one adds to it.
    Points points{{{1, 1}}};
    EXPECT_FALSE(column.GetProperty(28, &points)) << "no outline";
    EXPECT_EQ(points.size(), 1u);
    // A 400 x 400 section whose top edge bulges up by a half circle, placed at (1000, 0).
    const sys::PolyVertex arched[] = {{0, 0}, {400, 0}, sys::PolyVertex({400, 400}, 1.0f), {0, 400}};
    // Bulge 1 on the vertex (400, 400) bends the edge to (0, 400) into a half circle. Split every
    // pi/8, it has 8 parts and 7 points between its ends: indices 3 to 9, with the last corner at
    // 10 and the top of the arch at 6.
    column.sectionOutlines.emplace_back(arched, 4);
    column.placement = sys::Matrix44::Translation(1000, 0, 0);
    ASSERT_TRUE(column.GetProperty(28, &points));
    ASSERT_EQ(points.size(), 2u) << "appended";
    const std::vector<sys::Point2d>& p = points[1];
    ASSERT_EQ(p.size(), 4u + 7u) << "a point every pi/8 of the half circle";
    EXPECT_DOUBLE_EQ(p[0].x, 1000);
    EXPECT_DOUBLE_EQ(p[2].x, 1400);
    EXPECT_DOUBLE_EQ(p[2].y, 400);
    // Counter-clockwise from (400, 400) round the centre (200, 400): the top of the arch.
    EXPECT_NEAR(p[6].x, 1200, 1e-9);
    EXPECT_NEAR(p[6].y, 600, 1e-9);
    EXPECT_DOUBLE_EQ(p[10].x, 1000);
    EXPECT_DOUBLE_EQ(p[10].y, 400);
    // Mirrored about the y axis the arch still rises above the section.
    column.placement = sys::Matrix44::Scaling(-1, 1, 1);
    // A mirror reverses the sense of an arc, so the arc has to be turned with it; otherwise the
    // arch would bend into the section and its middle would lie at y = 200, not 600.
    points.clear();
    ASSERT_TRUE(column.GetProperty(28, &points));
    EXPECT_NEAR(points[0][6].x, -200, 1e-9);
    EXPECT_NEAR(points[0][6].y, 600, 1e-9);
    // A circular section: 16 points on its circle from the +x axis.
    const sys::PolyVertex circle[] = {sys::PolyVertex({0, -300}, 1.0f), sys::PolyVertex({0, 300}, 1.0f)};
    column.sectionOutlines.assign(1, BianKuang_Base(circle, 2));
    column.placement = sys::Matrix44::Translation(50, 60, 0);
    points.clear();
    ASSERT_TRUE(column.GetProperty(28, &points));
    // Sixteen points lie 22.5 degrees apart, so index 0 is at (50 + 300, 60) and index 4, a
    // quarter turn on, at (50, 60 + 300).
    ASSERT_EQ(points[0].size(), 16u);
    EXPECT_NEAR(points[0][0].x, 350, 1e-9);
    EXPECT_NEAR(points[0][0].y, 60, 1e-9);
    EXPECT_NEAR(points[0][4].x, 50, 1e-9);
    EXPECT_NEAR(points[0][4].y, 360, 1e-9);
}

TEST(ColumnMember, ItsAnswersByKey) {
    testing::OpenProject project(L"/tmp");
    testing::ProjectFloor floor;
    floor.bottomElevation = 3000;
    project.document.database.Store(0x300, &floor);
    CZhuGouJian column;
    column.SetBlockHandle(0x300);
    // Keys that need an outline.
    sys::Bound2d box;
    sys::Bound3d solid;
    OutlineList outlines;
    std::int32_t count = 0;
    // Three doubles for each vertex, so 12 for the four-cornered outline used here; an outline
    // with more corners needs a larger array. Index 3 is x of the second vertex.
    double triples[12] = {};
    std::vector<std::vector<sys::Point2d>> points;
    ColumnOutlineAtQuery at{4500, &outlines};
    struct {
        int key;
        void* out;
    } const needOutline[] = {{2, &box}, {3, &solid}, {4, &outlines}, {24, &count},
                             {25, triples}, {28, &points}, {32, &at}};
    for (const auto& k : needOutline)
        EXPECT_FALSE(column.GetProperty(k.key, k.out)) << "key " << k.key;

    const sys::PolyVertex square[] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    column.sectionOutlines.emplace_back(square, 4);
    column.section.bottomOffset = 100;
    column.section.name = L"KZ1";
    ASSERT_TRUE(column.GetProperty(3, &solid));
    // This box is measured from the floor, from 100 to 3000, while properties 29 and 32 work with
    // elevations, 3100 to 6000.
    EXPECT_DOUBLE_EQ(solid.min.z, 100);
    EXPECT_DOUBLE_EQ(solid.max.z, 3000);
    EXPECT_DOUBLE_EQ(solid.max.x, 400);
    ASSERT_TRUE(column.GetProperty(24, &count));
    EXPECT_EQ(count, 4);
    column.placement = sys::Matrix44::Translation(1000, 0, 0);
    ASSERT_TRUE(column.GetProperty(25, triples));
    EXPECT_DOUBLE_EQ(triples[3], 1400);
    std::int32_t value = 0;
    ASSERT_TRUE(column.GetProperty(6, &value));
    EXPECT_EQ(value, 2900);
    ASSERT_TRUE(column.GetProperty(23, &value));
    EXPECT_EQ(value, 3);

    // Flags: a byte through the pointer and the answer itself.
    bool flag = false;
    EXPECT_TRUE(column.GetProperty(26, &flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(column.GetProperty(26, nullptr));
    EXPECT_FALSE(column.GetProperty(30, &flag));
    EXPECT_FALSE(flag);
    column.section.flags = 1;
    EXPECT_TRUE(column.GetProperty(30, nullptr));
    EXPECT_FALSE(column.GetProperty(1010, nullptr));
    EXPECT_FALSE(column.GetProperty(1015, nullptr));
    // Property 1015 answers yes to an offset of 0.002, far below the 1 mm at which the lengths and
    // the plan still treat the column as upright.
    column.tiltOffset = 0.002;
    column.tiltDirection = sys::Point2d(1, 0);
    EXPECT_TRUE(column.GetProperty(1015, &flag));
    EXPECT_TRUE(flag);

    // The outline at an elevation: from the bottom (3100) to the top (6000), both included,
    // shifted by the lean there.
    column.tiltOffset = 290;
    // Halfway up, at 4550, the shift is 290 x (4550 - 3100) / 2900 = 145. The elevations just
    // outside, 3099 and 6001, get no answer.
    struct {
        std::int32_t elevation;
        bool answered;
        double shift;
    } const levels[] = {{3099, false, 0}, {3100, true, 0}, {4550, true, 145}, {6000, true, 290}, {6001, false, 0}};
    for (const auto& l : levels) {
        // Two empty lists go in and one comes out: this property replaces the list, unlike 28,
        // which appends.
        outlines = {{}, {}};
        at.elevation = l.elevation;
        ASSERT_EQ(column.GetProperty(32, &at), l.answered) << l.elevation;
        if (!l.answered) continue;
        ASSERT_EQ(outlines.size(), 1u);
        EXPECT_NEAR(outlines[0][0].point.x, 1000 + l.shift, 1e-9) << l.elevation;
    }

    // The levels under the top: the bottom elevation and the top's level at the point.
    column.tiltOffset = 0;
    ColumnRoofLevelQuery roof;
    roof.point = sys::Point2d(1200, 200);
    ASSERT_TRUE(column.GetProperty(29, &roof));
    EXPECT_EQ(roof.bottom, 3100);
    EXPECT_EQ(roof.level, 6000);
    // The column covers x 1000 to 1400. Beside it the query still answers true and gives zeros, so
    // a caller has to look at the values and not only at the answer.
    roof.point = sys::Point2d(0, 200);
    ASSERT_TRUE(column.GetProperty(29, &roof));
    EXPECT_EQ(roof.bottom, 0) << "beside the column";
    EXPECT_EQ(roof.level, 0);

    // The additional polylines in plan and their chord along a line.
    column.sectionPolylines = {{{100, 100}, {300, 100}, {300, 300}, {100, 300}}};
    EXPECT_TRUE(column.GetProperty(1010, nullptr));
    points.clear();
    ASSERT_TRUE(column.GetProperty(1012, &points));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_DOUBLE_EQ(points[0][0].x, 1100);
    // The line y = 200 crosses the square, placed at x 1100 to 1300, at its two sides, and the
    // points come back in the line's direction.
    ColumnPolylineChordQuery chord;
    chord.line = sys::Line2d({0, 200}, {1, 0});
    ASSERT_TRUE(column.GetProperty(1011, &chord));
    EXPECT_DOUBLE_EQ(chord.points[0].x, 1100);
    EXPECT_DOUBLE_EQ(chord.points[1].x, 1300);
    ColumnPolylinesAtQuery polylinesAt{7000, &points};
    EXPECT_FALSE(column.GetProperty(1013, &polylinesAt)) << "above the top";
}

TEST(ColumnMember, NumberingAGroupInPlanOrder) {
    const sys::PolyVertex square[] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    CZhuGouJian a, b, c, d;
    for (CZhuGouJian* column : {&a, &b, &c, &d})
        column->sectionOutlines.emplace_back(square, 4);
    // Three in a vertical line, picked out of order: numbered bottom to top.
    a.placement = sys::Matrix44::Translation(0, 6000, 0);
    b.placement = sys::Matrix44::Translation(0, 0, 0);
    c.placement = sys::Matrix44::Translation(0, 3000, 0);
    // The digits before the plus are the first number, and the group is counted up from there in
    // plan order, whatever its order in the list.
    a.SetNumber({&a, &b, &c}, L"KZ1+");
    EXPECT_EQ(b.number, L"KZ1");
    EXPECT_EQ(c.number, L"KZ2");
    EXPECT_EQ(a.number, L"KZ3");
    // A grid of four: the first two picked lie apart in x, so in rows, the lower row first.
    a.placement = sys::Matrix44::Translation(6000, 0, 0);
    b.placement = sys::Matrix44::Translation(0, 0, 0);
    c.placement = sys::Matrix44::Translation(6000, 5000, 0);
    d.placement = sys::Matrix44::Translation(0, 5000, 0);
    // a and b differ in x only, so rows are numbered: y = 0 from left to right, then y = 5000.
    a.SetNumber({&a, &b, &c, &d}, L"Z1+");
    EXPECT_EQ(b.number, L"Z1");
    EXPECT_EQ(a.number, L"Z2");
    EXPECT_EQ(d.number, L"Z3");
    EXPECT_EQ(c.number, L"Z4");
    // The first two apart in y: in columns, the left column first.
    a.SetNumber({&a, &c, &b, &d}, L"Z1+");
    // The same four columns in the same places: a and c now head the list and differ in y only,
    // and that alone changes the order of numbering.
    EXPECT_EQ(b.number, L"Z1");
    EXPECT_EQ(d.number, L"Z2");
    EXPECT_EQ(a.number, L"Z3");
    EXPECT_EQ(c.number, L"Z4");
    // An empty group numbers nothing, not even the column asked.
    d.number = L"keep";
    d.SetNumber({}, L"Q1+");
    EXPECT_EQ(d.number, L"keep");
}

// A quarter turn about a point and the mirror about a vertical line, as the host's "Rotate"
// and "Mirror" hand them to a member.
sys::Matrix44 TurnAbout(double x, double y, double angle) {
    // Multiply applies its left matrix first: the centre is moved to the origin, turned there and
    // moved back. About (1600, 0) by 90 degrees, (2200, 0) goes to (600, 0), (0, 600) and then
    // (1600, 600).
    sys::Matrix44 m = sys::Matrix44::Translation(-x, -y, 0);
    m = sys::Matrix44::Multiply(m, sys::Matrix44::Rotation(0, 0, 1, angle));
    return sys::Matrix44::Multiply(m, sys::Matrix44::Translation(x, y, 0));
}
// The same order of steps with a sign change of x in the middle: about x = 1000, 1600 goes to 600,
// -600 and then 400.
sys::Matrix44 MirrorAboutVertical(double x) {
    sys::Matrix44 m = sys::Matrix44::Translation(-x, 0, 0);
    m = sys::Matrix44::Multiply(m, sys::Matrix44::Scaling(-1, 1, 1));
    return sys::Matrix44::Multiply(m, sys::Matrix44::Translation(x, 0, 0));
}

// The matrices the host's "Move", "Rotate" and "Mirror" hand a member: the column follows
// each, its outline stays counter-clockwise in plan, and each time its bars go in a
// transaction of their own.
TEST(ColumnMember, AMoveRotationOrMirrorMovesTheColumnAndErasesItsBars) {
    testing::OpenProject project(L"/tmp");
    testing::ProjectFloor floor;
    project.document.database.Store(0x300, &floor);
    testing::InPlaceTransaction tx(project.document.database);
    project.document.database.transaction = &tx;
    CZhuGouJian column;
    column.SetBlockHandle(0x300);
    // 600 along x and 400 along y, at (1000, 0): x 1000-1600, y 0-400.
    const sys::PolyVertex outline[] = {{0, 0}, {600, 0}, {600, 400}, {0, 400}};
    column.sectionOutlines.emplace_back(outline, 4);
    column.placement = sys::Matrix44::Translation(1000, 0, 0);
    // Each case's bars, fresh ones each time.
    std::vector<std::unique_ptr<CZhuJin_GangJin>> bars;
    std::vector<std::unique_ptr<CGuJin_GangJin>> sets;
    // New bars for each case, since TransformBy erases the ones the column has. The identifiers
    // run in pairs, 0x502 and 0x503, then 0x504 and 0x505, so a new bar does not take the number
    // of an erased one; the vectors keep all of them alive.
    const auto giveBars = [&] {
        bars.push_back(std::make_unique<CZhuJin_GangJin>());
        sets.push_back(std::make_unique<CGuJin_GangJin>());
        const std::uint64_t id = 0x500 + 2 * bars.size();
        project.document.database.Store(id, bars.back().get());
        project.document.database.Store(id + 1, sets.back().get());
        column.barRebarIds = {id};
        column.stirrupRebarIds = {id + 1};
    };
    const auto box = [&] {
        sys::Bound2d b;
        EXPECT_TRUE(column.GetProperty(2, &b));
        return b;
    };
    struct Case {
        const char* name;
        sys::Matrix44 matrix;
        double minX, minY, maxX, maxY; // the plan box after it, one case after the other
    };
    const double kPi = 3.14159265358979323846;
    const Case cases[] = {
        {"moved by 600", sys::Matrix44::Translation(600, 0, 0), 1600, 0, 2200, 400},
        // A quarter turn about (1600, 0): (x, y) to (1600 - y, x - 1600).
        {"turned by 90 degrees", TurnAbout(1600, 0, kPi / 2), 1200, 0, 1600, 600},
        // Mirrored about the vertical line x = 1000: x to 2000 - x.
        {"mirrored", MirrorAboutVertical(1000), 400, 0, 800, 600},
    };
    // The column is not put back between the cases, so they cannot be reordered: the mirror starts
    // from x 1200 to 1600, left by the turn, and gives 400 to 800.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        giveBars();
        const int commits = tx.commits;
        column.TransformBy(c.matrix);
        const sys::Bound2d b = box();
        EXPECT_NEAR(b.min.x, c.minX, 1e-6);
        EXPECT_NEAR(b.min.y, c.minY, 1e-6);
        EXPECT_NEAR(b.max.x, c.maxX, 1e-6);
        EXPECT_NEAR(b.max.y, c.maxY, 1e-6);
        EXPECT_EQ(tx.commits, commits + 1) << "in a transaction of its own";
        EXPECT_TRUE(bars.back()->IsErased());
        EXPECT_TRUE(sets.back()->IsErased());
        EXPECT_FALSE(column.HasBars());
        OutlineList plan;
        ASSERT_TRUE(column.GetProperty(4, &plan));
        double area = 0;
        const auto& o = plan[0];
        for (std::size_t i = 0; i < o.size(); ++i)
            area += o[i].point.x * o[(i + 1) % o.size()].point.y - o[(i + 1) % o.size()].point.x * o[i].point.y;
        EXPECT_GT(area, 0) << "counter-clockwise";
    }
    // tx is declared after project and is destroyed before it, so the database must not keep its
    // address.
    project.document.database.transaction = nullptr;
}

TEST(ColumnMember, AQuarterTurnOrAMirrorIsAxisAlignedAndAnOddAngleIsNot) {
    const double kPi = 3.14159265358979323846;
    struct Case {
        const char* name;
        sys::Matrix44 placement;
        bool aligned;
    };
    const Case cases[] = {
        {"none", sys::Matrix44::Translation(500, 700, 0), true},
        {"a quarter turn", sys::Matrix44::Rotation(0, 0, 1, kPi / 2), true},
        {"a half turn", sys::Matrix44::Rotation(0, 0, 1, kPi), true},
        {"a mirror about an axis", sys::Matrix44::Scaling(-1, 1, 1), true},
        {"45 degrees", sys::Matrix44::Rotation(0, 0, 1, kPi / 4), false},
        {"10 degrees", sys::Matrix44::Rotation(0, 0, 1, kPi / 18), false},
        // sin 0.0005 lies below 0.001, so it counts as 1 and cos as 1 within 0.01.
        {"a hair off a quarter", sys::Matrix44::Rotation(0, 0, 1, 0.0005), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZhuGouJian column;
        column.placement = sys::Matrix44::Multiply(c.placement, sys::Matrix44::Translation(3000, 4000, 0));
        // Filled with a translation first, so the zeros checked below must have been written by
        // the call, and the column's own shift by (3000, 4000) is left out of the result.
        sys::Matrix44 out = sys::Matrix44::Translation(1, 1, 1);
        EXPECT_EQ(AxisAlignedPlacement(column, out), c.aligned);
        EXPECT_EQ(out.m[3][0], 0);
        EXPECT_EQ(out.m[3][1], 0);
        // An aligned placement keeps its own turn exactly, the 0.0005 included, without being
        // rounded to the axis; one that is not aligned gives the identity's values.
        if (c.aligned) {
            EXPECT_EQ(out.m[0][0], column.placement.m[0][0]);
            EXPECT_EQ(out.m[1][0], column.placement.m[1][0]);
        } else {
            EXPECT_EQ(out.m[0][0], 1);
            EXPECT_EQ(out.m[1][0], 0);
        }
    }
}

// Takes over the grips so the test can look at them: AddGrip builds one, and AddReadyGrip keeps
// the pointer it is handed, which must come from new and must not be deleted by the caller. No
// record is made, so both return null.
class GripList final : public sys::GripArray {
public:
    sys::GripRecord* AddGrip(const sys::Point3d& position, int index) override {
        grips.push_back(std::make_unique<sys::Grip>(position, index));
        return nullptr;
    }
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        grips.emplace_back(grip);
        return nullptr;
    }
    std::vector<std::unique_ptr<sys::Grip>> grips;
};

TEST(ColumnMember, TheLabelGripShowsWithTheNamesAndMovesTheLabel) {
    CZhuGouJian column;
    const sys::PolyVertex outline[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    column.sectionOutlines.emplace_back(outline, 4);
    column.placement = sys::Matrix44::Translation(1000, 2000, 0);
    column.labelOffset = {10, 20};
    std::uint8_t shown = 0;
    BindColumnNameDisplay(&shown);
    GripList hidden;
    column.GetGrips(&hidden);
    EXPECT_TRUE(hidden.grips.empty()) << "names hidden";
    shown = 1;
    GripList list;
    column.GetGrips(&list);
    ASSERT_EQ(list.grips.size(), 1u);
    EXPECT_EQ(list.grips[0]->Index(), 1);
    sys::Point3d at;
    list.grips[0]->Position(at);
    EXPECT_DOUBLE_EQ(at.x, 1410);
    EXPECT_DOUBLE_EQ(at.y, 2620);
    sys::GripDragData drag;
    // The offset is added to labelOffset in plan: 10 + 5 = 15 and 20 - 7 = 13. The 3 in z plays no
    // part.
    drag.offset = {5, -7, 3};
    column.MoveGrip(list.grips[0].get(), drag, false, true);
    EXPECT_DOUBLE_EQ(column.labelOffset.x, 15);
    EXPECT_DOUBLE_EQ(column.labelOffset.y, 13);
    sys::Grip other({0, 0, 0}, 2);
    column.MoveGrip(&other, drag, false, true);
    EXPECT_DOUBLE_EQ(column.labelOffset.x, 15) << "only the label grip moves anything";
    // The bound address is that of a local byte, so it is released before the test ends; with
    // nothing bound, the names count as hidden and there is no grip.
    BindColumnNameDisplay(nullptr);
    GripList unbound;
    column.GetGrips(&unbound);
    EXPECT_TRUE(unbound.grips.empty());
}

} // namespace
} // namespace pellimor
