// A door member and its detail drawing: the member made from a detail takes its notations and
// section, and the kinds turn their sections into detail coordinates and back (a sill standing
// on the slab of the sill support depth, a lintel lifted by its own height).
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"

namespace pellimor {
namespace {

using Path = std::vector<sys::PolyVertex>;

// Builds a stirrup over the given path with one fixed spec, so the tests differ in shape alone.
// The path is passed as pointer and count, and it may be open, like the sill's six points, or
// closed by repeating its first point, like the lintel's five.
GuJin_Base Stirrup(const Path& path) {
    return GuJin_Base(path.data(), static_cast<int>(path.size()), sys::RebarAltDenseSpacingSpec::FromText(L"C10@100"),
                      3, 3, nullptr);
}

// Gives the outline's corners as a vector of its own, so it can still be compared after the detail
// it came from is gone.
Path Vertices(const BianKuang_Base& outline) { return outline.GetPolyVertices(); }

// Compares vertex by vertex, so the starting corner and the direction round the outline count as
// well as the shape. The size assertion leaves just this helper, which keeps the loop within both
// vectors while the calling test goes on. A tolerance of 0 demands exact equality.
void ExpectPath(const Path& got, const Path& want, double tolerance) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].point.x, want[i].point.x, tolerance) << i;
        EXPECT_NEAR(got[i].point.y, want[i].point.y, tolerance) << i;
    }
}

// Views the entry's drawing as a door detail without checking its type. The entry still owns the
// drawing, so the reference must not outlive it; a temporary entry lasts to the end of the full
// expression, long enough for the outline to be copied out.
const RenFangDaYang& Drawing(const std::unique_ptr<DataBase_DaYang>& entry) {
    return *static_cast<const RenFangDaYang*>(entry->drawing.get());
}

// Follows one sill into its detail and back. The slab adds 200: the top goes from 300 to 500 and
// the dot from 150 to 350, while the outline's base stays at 0, so the body grows taller instead
// of moving up.
TEST(DoorMemberDetail, ASillStandsOnTheSlabInItsDetailAndComesBackCutAtItsTop) {
    CMenKanGouJian sill;
    const sys::PolyVertex body[] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    sill.fields.outline = BianKuang_Base(body, 4);
    // The legs of this open stirrup end at -160, below the sill's own base at 0, so the test also
    // covers points with negative heights.
    sill.fields.stirrups = {Stirrup({{100, -160}, {40, -160}, {40, 260}, {360, 260}, {360, -160}, {300, -160}})};
    sill.fields.barDots = {DianJin_Base(100, 150, true, sys::GradeDiameter(3, 25))};
    sill.fields.name = L"MK1";
    sill.fields.diagonalLength = 1300;
    sill.fields.diagonalSpec = sys::RebarCountSpec::FromText(L"3C18");
    const std::unique_ptr<DataBase_DaYang> entry = sill.BuildDetail();
    ASSERT_NE(entry, nullptr);
    const RenFangDaYang& detail = Drawing(entry);
    EXPECT_EQ(detail.kind, RenFangDaYang::kSillKind);
    EXPECT_EQ(detail.name, L"MK1");
    EXPECT_EQ(detail.diagonalLength, 1300);
    EXPECT_EQ(detail.diagonalSpec.count, 3);
    ASSERT_EQ(detail.outlines.size(), 1u);
    ExpectPath(Vertices(*detail.outlines[0]), {{0, 0}, {400, 0}, {400, 500}, {0, 500}}, 0);
    EXPECT_FALSE(detail.outlines[0]->Edges().empty()) << "its stirrup line";
    // Stirrup points are lifted even where they lie below 0, unlike the outline's base: -160 + 200
    // = 40.
    EXPECT_DOUBLE_EQ(detail.stirrups[0]->PathVertex(1).point.y, 40);
    EXPECT_DOUBLE_EQ(detail.barDots[0]->Position().y, 350);
    EXPECT_TRUE(detail.barDots[0]->IsHighStub());

    // Construction copies the detail as it is. Turning it into section coordinates is a separate
    // step, so the member's geometry still stands 200 too high until DetailToSection runs.
    CMenKanGouJian back(detail);
    EXPECT_DOUBLE_EQ(back.fields.barDots[0].Position().y, 350) << "made in detail coordinates";
    // Lowers stirrups and dots by 200 and cuts the outline at the slab's top. The cut starts where
    // the side at x 400 crosses that height, which is why the returned outline begins at (400, 0)
    // and no longer at (0, 0).
    back.DetailToSection();
    EXPECT_EQ(back.fields.name, L"MK1");
    EXPECT_EQ(back.fields.diagonalLength, 1300);
    // The base comes back as the two points where the sides cross the slab's top, nudged.
    ExpectPath(Vertices(back.fields.outline), {{400, 0}, {400, 300}, {0, 300}, {0, 0}}, 0.001);
    // The tolerance of 0.001 above would also accept a height of exactly 0, so this line is what
    // proves the nudge upwards.
    EXPECT_GT(back.fields.outline.Vertex(0).vertex.point.y, 0);
    EXPECT_DOUBLE_EQ(back.fields.stirrups[0].PathVertex(1).point.y, -160);
    EXPECT_DOUBLE_EQ(back.fields.barDots[0].Position().y, 150);
}

// Covers the outlines that a plain lift would get wrong: one with no height, one with corners
// close to the base, and a detail with nothing above the slab.
TEST(DoorMemberDetail, AFlushSillGetsARectangleOfTheSlabAndOnlyVerticesAboveOneAreLifted) {
    CMenKanGouJian sill;
    const sys::PolyVertex flush[] = {{0, 0}, {400, 0}};
    sill.fields.outline = BianKuang_Base(flush, 2);
    ExpectPath(Vertices(*Drawing(sill.BuildDetail()).outlines[0]), {{400, 0}, {0, 0}, {0, 200}, {400, 200}}, 0);

    // Two corners lie either side of height 1, the limit above which a corner is lifted.
    const sys::PolyVertex low[] = {{0, 0}, {400, 0.5}, {400, 1.5}, {0, 300}};
    sill.fields.outline = BianKuang_Base(low, 4);
    sill.fields.outline.Vertex(1).vertex.point.y = 0.5; // the constructor floors to whole mm
    sill.fields.outline.Vertex(2).vertex.point.y = 1.5;
    const Path lifted = Vertices(*Drawing(sill.BuildDetail()).outlines[0]);
    EXPECT_DOUBLE_EQ(lifted[1].point.y, 0) << "0.5 stays (floored)";
    EXPECT_DOUBLE_EQ(lifted[2].point.y, 201) << "1.5 + 200, floored";

    // A detail wholly at or below the slab's top gives only the crossing points.
    RenFangDaYang slab;
    // The box's top lies exactly at 200, so no corner stands above the slab and just the two side
    // crossings remain, lowered to 0.
    const sys::PolyVertex box[] = {{0, 0}, {400, 0}, {400, 200}, {0, 200}};
    slab.AddItem(std::make_unique<BianKuang_Base>(box, 4));
    CMenKanGouJian cut(slab);
    cut.DetailToSection();
    // With a tolerance of 1e-9 this pins the nudge itself, 0.0001 in both x and y.
    ExpectPath(Vertices(cut.fields.outline), {{400.0001, 0.0001}, {0.0001, 0.0001}}, 1e-9);
}

// A lintel hangs below 0 and is lifted by its own height of 300, not by the slab's 200: the
// outline's -300 becomes 0, the stirrup's -260 becomes 40 and the dot's -250 becomes 50.
TEST(DoorMemberDetail, ALintelIsLiftedByItsHeightAndLoweredBack) {
    CMenLiangGouJian lintel;
    const sys::PolyVertex hanging[] = {{0, -300}, {400, -300}, {400, 0}, {0, 0}};
    lintel.fields.outline = BianKuang_Base(hanging, 4);
    lintel.fields.stirrups = {Stirrup({{40, -260}, {360, -260}, {360, -40}, {40, -40}, {40, -260}})};
    lintel.fields.barDots = {DianJin_Base(100, -250, false, sys::GradeDiameter(3, 22))};
    const std::unique_ptr<DataBase_DaYang> entry = lintel.BuildDetail();
    const RenFangDaYang& detail = Drawing(entry);
    EXPECT_EQ(detail.kind, RenFangDaYang::kLintelKind);
    ExpectPath(Vertices(*detail.outlines[0]), {{0, 0}, {400, 0}, {400, 300}, {0, 300}}, 0);
    EXPECT_DOUBLE_EQ(detail.stirrups[0]->PathVertex(0).point.y, 40);
    EXPECT_DOUBLE_EQ(detail.barDots[0]->Position().y, 50);
    CMenLiangGouJian back(detail);
    // Takes the 300 off again. Nothing is cut or nudged here, so the outline must return exactly,
    // with the same corner order.
    back.DetailToSection();
    ExpectPath(Vertices(back.fields.outline), Vertices(lintel.fields.outline), 0);
    EXPECT_DOUBLE_EQ(back.fields.stirrups[0].PathVertex(0).point.y, -260);
    EXPECT_DOUBLE_EQ(back.fields.barDots[0].Position().y, -250);
}

TEST(DoorMemberDetail, AMemberFromADetailKeepsItsAxisNumberAndBars) {
    RenFangDaYang detail;
    detail.name = L"悬活门_门槛";
    detail.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C10/8@100");
    const sys::PolyVertex v[] = {{0, 0}, {300, 0}, {300, 450}, {0, 450}};
    detail.AddItem(std::make_unique<BianKuang_Base>(v, 4));
    // Set to a value other than 0 so that the clearing checked below can be seen.
    detail.outlines[0]->Vertex(2).sideMark = 1;
    detail.AddItem(std::make_unique<DianJin_Base>(50, 100, false, sys::GradeDiameter(3, 20)));
    CMenKanGouJian sill;
    // The axis and bar ids set here must survive the assignment, while the lock, the elevation
    // offset and the two dots must not.
    sill.fields.start = {10, 20};
    sill.fields.end = {2010, 20};
    sill.fields.straightBarIds = {7};
    sill.fields.locked = true;
    sill.fields.elevationOffset = 80;
    sill.fields.barDots = {DianJin_Base(1, 1, false, sys::GradeDiameter(3, 12)), DianJin_Base(2, 2, false, {})};
    sill.AssignFromDetail(detail);
    EXPECT_FALSE(sill.fields.locked);
    EXPECT_EQ(sill.fields.elevationOffset, 0);
    EXPECT_EQ(sill.fields.name, L"悬活门_门槛");
    EXPECT_EQ(sill.fields.stirrupSpec.Spacing(), 100);
    // Nothing in this test sets a diagonal length on either side, so 1100 is what results when
    // none is given.
    EXPECT_EQ(sill.fields.diagonalLength, 1100);
    EXPECT_EQ(sill.fields.start, sys::Point2d(10, 20));
    EXPECT_EQ(sill.fields.straightBarIds, (std::vector<std::uint64_t>{7}));
    ASSERT_EQ(sill.fields.outline.VertexCount(), 4);
    EXPECT_EQ(sill.fields.outline.Vertex(2).sideMark, 0) << "the marks are cleared";
    EXPECT_TRUE(sill.fields.outline.Edges().empty());
    ASSERT_EQ(sill.fields.barDots.size(), 1u) << "the detail's dots replace the member's";
    EXPECT_DOUBLE_EQ(sill.fields.barDots[0].Position().y, 100) << "still in detail coordinates";

    // A detail without an outline leaves the member's.
    RenFangDaYang bare;
    // Outline and dots are treated differently: a missing outline keeps the old one, but an empty
    // dot list still replaces the old dots.
    sill.AssignFromDetail(bare);
    EXPECT_EQ(sill.fields.outline.VertexCount(), 4);
    EXPECT_TRUE(sill.fields.barDots.empty());
    EXPECT_EQ(CRenFangGouJian().BuildDetail(), nullptr) << "a member of neither kind has none";
}

// Key 1007: where a line enters and leaves the member's body, in floor coordinates and in the
// order of the line's plan direction; crossings past the ends and lines along the axis give
// none, and a crossing behind the line's point lies behind it.
TEST(DoorMemberCrossings, ALineThroughTheBodyEntersAndLeavesAtItsSides) {
    // The section's x is centred on the axis, so the body spans y -200 to 200, z 0 to 300 and x 0
    // to 2000.
    CMenKanGouJian sill;
    const sys::PolyVertex body[] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    sill.fields.outline = BianKuang_Base(body, 4);
    sill.fields.start = {0, 0};
    sill.fields.end = {2000, 0};
    struct Case {
        sys::Line3d line;
        std::vector<sys::Point3d> want;
    } cases[] = {
        {{{1000, -1000, 150}, {0, 1, 0}}, {{1000, -200, 150}, {1000, 200, 150}}},
        {{{1000, 1000, 150}, {0, -5, 0}}, {{1000, 200, 150}, {1000, -200, 150}}},
        {{{1000, 0, 150}, {1, 1, 0}}, {{800, -200, 150}, {1200, 200, 150}}},
        {{{1000, 0, -500}, {0, 0, 1}}, {{1000, 0, 0}, {1000, 0, 300}}},
        {{{2500, -1000, 150}, {0, 1, 0}}, {}},
        {{{0, 0, 150}, {1, 0, 0}}, {}},
    };
    // The diagonal case meets the sides at y -200 and 200, hence x 800 and 1200. The direction's
    // length does not matter, as the -5 shows, but its sign sets the order. The key answers true
    // even when there is no crossing, so the size check carries the empty cases.
    for (const Case& c : cases) {
        std::vector<sys::Point3d> got;
        DoorLineQuery query{c.line, &got};
        ASSERT_TRUE(sill.GetProperty(1007, &query));
        ASSERT_EQ(got.size(), c.want.size()) << c.line.origin.x << " " << c.line.direction.x;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.want[i].x, 1e-6) << i;
            EXPECT_NEAR(got[i].y, c.want[i].y, 1e-6) << i;
            EXPECT_NEAR(got[i].z, c.want[i].z, 1e-6) << i;
        }
    }
}

} // namespace
} // namespace pellimor
