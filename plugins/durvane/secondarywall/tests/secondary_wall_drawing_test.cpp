// The secondary wall drawn into a recording sink: the solid's faces and the flags the formwork
// collection reads, the plan's label and lock hatch, the wireframe's opening edges, the rebar
// view's bars and ties, and the bar shapes handed to the rebar list.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/common/display_toggles.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/testing/library_solids.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "host/shell/geometry_factories.h"
#include "tolvek/sys/draw/planar_face.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/solid/combine_solids.h"

namespace durvane {
namespace {

using testing::WallHost;

// Flags and normal reach a sink in calls of their own, ahead of the polygon they belong to, so the
// last ones set are kept and stamped on each polygon as it arrives. The three overrides pass their
// calls on, so the base's own record goes on as usual.
class FaceSink final : public drawtest::RecordingSink {
public:
    struct Face {
        std::vector<sys::Point3d> points;
        std::uint64_t flags;
        sys::Point3d normal;
    };
    std::vector<Face> faces;
    std::uint64_t flags = 0;
    sys::Point3d lastNormal;

    void SetFaceFlags(std::uint64_t f) override {
        flags = f;
        RecordingSink::SetFaceFlags(f);
    }
    void SetNormal(const sys::Point3d& n) override {
        lastNormal = n;
        RecordingSink::SetNormal(n);
    }
    void DrawPolygon(const sys::Point3d* points, int count) override {
        faces.push_back({std::vector<sys::Point3d>(points, points + count), flags, lastNormal});
        RecordingSink::DrawPolygon(points, count);
    }
};

// Puts a wall of two nodes on the test floor. A bulge belongs to the node its segment starts from
// and is the tangent of a quarter of the arc's angle, so 1 on node 0 makes a half circle and 0 a
// straight wall. The path is replaced as a whole, openings included.
void Place(ErCiCGGQiangGj& wall, sys::Point2d from, sys::Point2d to, float bulge = 0.0f) {
    wall.SetBlockHandle(WallHost::kFloor);
    wall.path = {{sys::PolyVertex(from), {}}, {sys::PolyVertex(to), {}}};
    wall.path[0].vertex.bulge = bulge;
}

TEST(SecondaryWallSolid, AStraightConcreteWallHasFormworkOnItsSidesOnly) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Place(wall, {0, 0}, {3000, 0});
    FaceSink sink;
    sink.mode = 1;
    // Mode 1 asks for the solid. A straight wall comes as six polygons, top first and bottom last,
    // and the indexes below rest on that order and on the asserted count.
    wall.WorldDraw(&sink, 0);
    ASSERT_EQ(sink.faces.size(), 6u) << "top, four sides, bottom";
    EXPECT_EQ(sink.faces[0].flags, 0u);
    EXPECT_GT(sink.faces[0].normal.z, 0.99);
    EXPECT_EQ(sink.faces[0].points[0].z, 3000);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(sink.faces[static_cast<std::size_t>(i)].flags, 1u) << i;
    // The sides follow the outline's edges from its first corner at (0, 100): face 1 is the end at
    // x = 0, face 2 the long side at y = -100.
    EXPECT_NEAR(sink.faces[2].normal.y, -1, 1e-12) << "the side along -y looks outward";
    EXPECT_EQ(sink.faces[5].flags, 128u);
    EXPECT_LT(sink.faces[5].normal.z, -0.99);

    wall.material = L"红砖";
    sink.faces.clear();
    wall.WorldDraw(&sink, 0);
    for (const FaceSink::Face& face : sink.faces) EXPECT_EQ(face.flags & 1u, 0u) << "no formwork on brick";
}

TEST(SecondaryWallSolid, AnArcWallsFacetsAreGroupedIntoFaces) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Place(wall, {0, 0}, {2000, 0}, 1.0f);
    FaceSink sink;
    sink.mode = 1;
    wall.WorldDraw(&sink, 0);
    ASSERT_FALSE(sink.faces.empty());
    std::size_t formwork = 0, last = 0, firsts = 0, lasts = 0;
    for (const FaceSink::Face& face : sink.faces) {
        // Each comparison adds 1 or 0, so the sums count faces by flag bit: 1 formwork, 4 opens a
        // group, 8 closes it, 128 ends the solid.
        formwork += (face.flags & 1u) != 0;
        last += (face.flags & 128u) != 0;
        firsts += (face.flags & 4u) != 0;
        lasts += (face.flags & 8u) != 0;
    }
    EXPECT_EQ(last, 1u) << "one closing facet";
    EXPECT_EQ(firsts, lasts) << "every group closed";
    EXPECT_EQ(firsts, 4u) << "bottom, top and the two curved sides";
    EXPECT_GT(formwork, 2u);
    const double top = sink.faces[sink.faces.size() / 2].points[0].z;
    for (const FaceSink::Face& face : sink.faces)
        for (const sys::Point3d& p : face.points) EXPECT_TRUE(p.z == 0 || p.z == 3000) << p.z << " " << top;
}

// A wall bulging so little that each of its faces is one facet (bulge 0.02 over 3000: an arc of
// 0.08 rad, radius about 37500, one step of about 3000 under the 3750 a step may run): that
// facet is the first and the last of its face, so it opens and closes its group at once (4 + 8),
// and no face is left in a group that nothing closes.
TEST(SecondaryWallSolid, ANearlyStraightArcWallsOneFacetFacesOpenAndCloseTheirGroups) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Place(wall, {0, 0}, {3000, 0}, 0.02f);
    FaceSink sink;
    sink.mode = 1;
    wall.WorldDraw(&sink, 0);
    // The bottom, the top, then the sides: the near face, its radial end, the far face, the
    // closing end; concrete adds 1 to every side.
    const std::vector<std::uint64_t> expected = {12, 12, 13, 1, 13, 129};
    // The flags are compared as one list in drawing order, so a face moved or left out fails as
    // surely as a wrong bit. 13 is 4 + 8 + 1, a one-facet side with formwork; 129 is 128 + 1, the
    // last face, which is concrete too.
    std::vector<std::uint64_t> flags;
    for (const FaceSink::Face& face : sink.faces) flags.push_back(face.flags);
    EXPECT_EQ(flags, expected);
}

// The export's options record: a leading word, then the flag word (0x80 outlines, 0x100 or
// 0x200 names). Its pen and CAD layer are the wall base's, which the column-wall's export test
// checks.
TEST(SecondaryWallExport, TheOutlineAndTheNameWhenAsked) {
    WallHost host;
    struct Case {
        std::uint32_t flags;
        int kind;
        bool wholeWall; // two nodes; else one, which has no outline and no label
        std::size_t outlines, texts;
    };
    // The sink's kind decides which name bit counts: 0x100 brings no label on the CAD kind in the
    // first row but one on kind 3 in the fourth, while 0x200 brings it on the CAD kind in the
    // third. A path of one node has no segment, so the last row draws nothing.
    for (const Case c : {Case{0x100, sys::kDrawKindCad, true, 0, 0}, Case{0x80, 3, true, 1, 0},
                         Case{0x80 | 0x200, sys::kDrawKindCad, true, 1, 1}, Case{0x80 | 0x100, 3, true, 1, 1},
                         Case{0x80 | 0x100, sys::kDrawKindCad, false, 0, 0}}) {
        ErCiCGGQiangGj wall;
        Place(wall, {0, 0}, {3000, 0});
        if (!c.wholeWall) wall.path.pop_back();
        wall.name = L"QQ4";
        drawtest::RecordingSink sink;
        sink.kind = c.kind;
        std::vector<std::uint8_t> options(16, 0);
        // The flag word sits behind the four bytes of the leading word; memcpy writes it there
        // without asking for an aligned address.
        std::memcpy(options.data() + 4, &c.flags, sizeof c.flags);
        wall.DrawInPenColor(&sink, options.data());
        EXPECT_EQ(sink.CallsOf("DrawBulgePolyline").size(), c.outlines) << c.flags;
        ASSERT_EQ(sink.texts.size(), c.texts) << c.flags;
        if (c.texts > 0) {
            EXPECT_EQ(sink.texts[0].text, L"QQ4");
        }
    }
}

TEST(SecondaryWallPlan, TheLabelReadsLeftToRightAndTheLockShowsItsHatch) {
    WallHost host;
    // The toggles belong to the module and outlive the test. They go back to 0 ahead of the
    // ASSERT, which returns at once on failure and would otherwise leave the names on for later
    // tests.
    ModuleDisplayToggles().ShowWallNames = 1;
    ErCiCGGQiangGj wall;
    Place(wall, {3000, 0}, {0, 0}); // pointing to -x
    wall.name = L"QQ1";
    drawtest::RecordingSink sink;
    wall.WorldDraw(&sink, 0);
    ModuleDisplayToggles().ShowWallNames = 0;
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0].text, L"QQ1");
    // Along the wall the text would stand at pi, upside down; half a turn more gives a full turn,
    // which fmod brings down to 0 so that either form passes.
    EXPECT_NEAR(std::fmod(sink.texts[0].angle, 2 * 3.14159265358979), 0.0, 1e-4) << "turned by half a turn";
    // The wall runs to -x, so its left normal n points to -y and the label lies at +y: the half
    // width of 100 and 10 more.
    EXPECT_NEAR(sink.texts[0].position.y, 110, 1e-9) << "on the side of -n";
    EXPECT_TRUE(sink.CallsOf("DrawVertexBuffer").empty()) << "unlocked: no hatch";
    wall.locked = true;
    wall.WorldDraw(&sink, 0);
    EXPECT_EQ(sink.CallsOf("DrawVertexBuffer").size(), 1u);
    EXPECT_GT(wall.lockHatch.count, 0) << "kept for the next redraw";
}

TEST(SecondaryWallWireframe, AStraightOpeningShowsOnBothFaces) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Place(wall, {0, 0}, {3000, 0});
    // The wall without an opening is drawn first as the measure, so the test counts what the
    // opening adds and not the wall's own edges: four edges on each of the two faces make 8.
    drawtest::RecordingSink plain;
    plain.mode = 2;
    wall.WorldDraw(&plain, 0);
    wall.path[0].openings = {{500, 1400, 2100, 900}};
    drawtest::RecordingSink sink;
    sink.mode = 2;
    wall.WorldDraw(&sink, 0);
    EXPECT_EQ(sink.lines.size(), plain.lines.size() + 8);
    drawtest::RecordingSink plan;
    wall.WorldDraw(&plan, 0);
    EXPECT_EQ(plan.CallsOf("DrawLine2d").size(), 4u) << "a quarter of the width each side of the axis";
}

TEST(SecondaryWallRebarView, BarsRepeatAcrossTheRowAndTiesNeedAValidNotation) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Place(wall, {0, 0}, {3000, 0});
    ErCiXYJ row;
    // The range runs from 0 to 1000; at the item's default spacing of 200 that gives 50, 250, 450,
    // 650, 850 and 950. Layers 3 stands for the two faces, hence twelve tubes.
    row.FromPoints({100, 300}, {2900, 300}, {0, 0}, {0, 1000}, 3);
    wall.barItems = {row};
    wall.barItems[0].owner = &wall;
    drawtest::RecordingSink sink;
    sink.mode = 3;
    wall.WorldDraw(&sink, 0);
    EXPECT_EQ(sink.CallsOf("DrawTube").size(), 12u) << "six positions, two faces";
    wall.ties.tie = sys::RebarTieSpec::FromText(L"C6@600x600矩");
    drawtest::RecordingSink tied;
    tied.mode = 3;
    wall.WorldDraw(&tied, 0);
    // The expected number comes from the ties' own layout, so the drawing must put one tube at
    // each point: 50, 650, 1250, 1850 and 2450 both ways, 25 in all.
    std::vector<sys::Point3d> points;
    wall.ties.TiePoints(points);
    EXPECT_EQ(tied.CallsOf("DrawTube").size(), 12u + points.size());
}

TEST(SecondaryWallBars, PolylinesWithAHookAndTheirFaces) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Place(wall, {0, 0}, {3000, 0});
    ErCiXYJ row;
    row.owner = &wall;
    row.FromPoints({100, 300}, {2900, 300}, {0, 300}, {0, 300}, 3);
    row.startHook = 1;
    sys::Point3d step;
    std::vector<std::vector<sys::Point3d>> lines;
    ASSERT_TRUE(row.StraightPolylines(step, lines));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(step.z, 1, 1e-12) << "a row along the wall repeats upward";
    // Hook end, bar start, bar end: the hook puts a point ahead of the bar, so the bar itself
    // starts at index 1.
    ASSERT_EQ(lines[0].size(), 3u);
    EXPECT_NEAR(lines[0][1].x, 100, 1e-9);
    EXPECT_NEAR(lines[0][1].z, 300, 1e-9);
    EXPECT_NEAR(lines[0][0].x, 100, 1e-9) << "the hook turns a quarter from the bar";
    EXPECT_NEAR(lines[0][0].z, 300, 1e-9);
    EXPECT_NEAR(lines[0][0].y - lines[0][1].y, 80, 1e-9) << "ten diameters of C8, to the wall's left";
    const QiangSetting& settings = ModuleWallSettings();
    EXPECT_NEAR(lines[0][1].y, -(100 - settings.InnerCover()), 1e-9) << "the near face on the right of the wall";
    EXPECT_NEAR(lines[1][1].y, 100 - settings.OuterCover(), 1e-9);

    // The row reads the wall through its owner, so the new bulge reaches it at once; on a curved
    // wall the straight form refuses, and ArcPolylines takes its place.
    wall.path[0].vertex.bulge = 1.0f;
    EXPECT_FALSE(row.StraightPolylines(step, lines));
}

using plugintest::LibrarySolids;

// The faces drawn with holes, their flags and colours.
class HoleSink final : public drawtest::RecordingSink {
public:
    struct Face {
        double area; // m²
        std::uint64_t flags;
        bool red;
    };
    std::vector<Face> faces;
    std::uint64_t flags = 0;
    bool red = false;
    void SetFaceFlags(std::uint64_t f) override { flags = f; }
    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) override { red = r == 255 && g == 0 && b == 0; }
    // The cross products of neighbouring points add up to a vector of twice the loop's area; its
    // part along the normal, halved and times 1e-6, turns mm² into m². The absolute value makes
    // the winding irrelevant: the first loop is the outline, and later ones are taken off as
    // holes.
    void DrawPolygonWithHoles(const sys::PlanarFace& face) override {
        double area = 0;
        for (std::size_t l = 0; l < face.loops.size(); ++l) {
            sys::Point3d sum;
            const auto& loop = face.loops[l];
            // The index wraps at the last point to add the closing edge; without it the sum would
            // depend on where the origin lies.
            for (std::size_t i = 0; i < loop.size(); ++i) sum = sum.Add(loop[i].Cross(loop[(i + 1) % loop.size()]));
            const double a = std::fabs(sum.Dot(face.plane.normal)) * 0.5e-6;
            area += l == 0 ? a : -a;
        }
        faces.push_back({area, flags, red});
    }
};

TEST(SecondaryWallSolid, AnOpeningIsCutOutAndItsRevealsTakeFormworkButNotItsSill) {
    WallHost host;
    LibrarySolids solids;
    host.app.solids = &solids;
    ErCiCGGQiangGj wall;
    Place(wall, {0, 0}, {3000, 0});
    wall.path[0].openings = {{1000, 1900, 1200, 900}}; // a window 900 wide, 1200 high, sill at 900
    HoleSink sink;
    sink.mode = 1;
    wall.WorldDraw(&sink, 0);
    ASSERT_FALSE(sink.faces.empty());
    // In m²: a face is 3 x 3 = 9.0, the window 0.9 x 1.2 = 1.08, an end 3 x 0.2 = 0.6, a jamb 1.2
    // x 0.2 = 0.24, soffit and sill 0.9 x 0.2 = 0.18. The sill enters the red sum but not the
    // formwork.
    double formwork = 0, red = 0;
    for (const HoleSink::Face& f : sink.faces) {
        if ((f.flags & 1) != 0) formwork += f.area;
        if (f.red) red += f.area;
    }
    // Faces 2 * (9.0 - 1.08), ends 2 * 0.6, jambs 2 * 0.24 and the soffit 0.18; not the sill.
    EXPECT_NEAR(formwork, 15.84 + 1.2 + 0.48 + 0.18, 1e-6);
    EXPECT_NEAR(red, 0.48 + 0.18 + 0.18, 1e-6) << "the reveals, soffit and sill in red";
    EXPECT_EQ(sink.faces.back().flags & 128u, 128u);
    for (std::size_t i = 0; i + 1 < sink.faces.size(); ++i) EXPECT_EQ(sink.faces[i].flags & 128u, 0u);

    wall.material = L"红砖";
    HoleSink brick;
    brick.mode = 1;
    wall.WorldDraw(&brick, 0);
    for (const HoleSink::Face& f : brick.faces) EXPECT_EQ(f.flags & 1u, 0u) << "no formwork on brick";
}

TEST(SecondaryWallBars, OnAnArcTheBarsFollowTheirLayersArcs) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Place(wall, {0, 0}, {2000, 0}, 1.0f); // centre (1000, 0), radius 1000
    ErCiXYJ row;
    row.owner = &wall;
    row.direction = sys::Point2d(1, 0);
    // Along is measured on the axis arc, 3141 being its length pi x 1000 cut to whole mm; across
    // start and end are equal, so the row sits at the one height 1500.
    row.alongStart = 0;
    row.alongEnd = 3141;
    row.acrossStart = row.acrossEnd = 1500;
    row.rowFraction = 0;
    sys::Point3d axis;
    std::vector<std::vector<sys::Point3d>> lines;
    EXPECT_FALSE(row.StraightPolylines(axis, lines));
    ASSERT_TRUE(row.ArcPolylines(axis, lines));
    ASSERT_EQ(lines.size(), 2u);
    const QiangSetting& settings = ModuleWallSettings();
    // The first layer lies towards the centre and the second away from it. With covers of 20 the
    // radii are 920 and 1080.
    const double radii[2] = {1000.0 - (100 - settings.InnerCover()), 1000.0 + (100 - settings.OuterCover())};
    for (std::size_t j = 0; j < 2; ++j) {
        ASSERT_GT(lines[j].size(), 4u) << "the arc in pieces";
        for (const sys::Point3d& p : lines[j]) {
            EXPECT_NEAR(std::hypot(p.x - 1000, p.y), radii[j], 0.01) << "the bulge is a float";
            EXPECT_NEAR(p.z, 1500, 1e-9);
        }
        EXPECT_LT(lines[j][lines[j].size() / 2].y, 0) << "below the chord, as the wall";
    }

    // A vertical row across the arc: bars along each layer's arc at the spacing.
    ErCiXYJ column;
    column.owner = &wall;
    column.FromPoints({500, 50}, {500, 2950}, {0, 0}, {1000, 0}, 4);
    std::vector<std::vector<sys::Point2d>> plan;
    // The positions are plan points, one list a layer; layers 4 asks for the middle one, which
    // lies on the axis, so its radius is the plain 1000.
    column.ArcPlanPositions(plan);
    ASSERT_EQ(plan.size(), 1u) << "the middle layer only";
    ASSERT_FALSE(plan[0].empty());
    for (const sys::Point2d& q : plan[0]) EXPECT_NEAR(std::hypot(q.x - 1000, q.y), 1000, 1e-6);
    EXPECT_NEAR(plan[0][0].x, 0, 1e-6) << "from the wall's start";
    // 200 of arc on radius 1000 is 0.2 rad, and its chord is 2 x 1000 x sin(0.1), about 199.67;
    // points 200 apart in a straight line would miss the tolerance.
    EXPECT_NEAR(std::hypot(plan[0][1].x - plan[0][0].x, plan[0][1].y - plan[0][0].y), 2 * 1000 * std::sin(0.1), 1e-6)
        << "200 along the arc";

    drawtest::RecordingSink sink;
    sink.mode = 3;
    row.count = 1; // one bar a face, drawn once
    wall.barItems = {row, column};
    for (ErCiXYJ& item : wall.barItems) item.owner = &wall;
    wall.WorldDraw(&sink, 0);
    EXPECT_EQ(sink.CallsOf("DrawTube").size(), 2u + plan[0].size()) << "the row once a layer, the column at each position";
}

TEST(SecondaryWallBars, TheSketchLineWithItsBends) {
    ErCiXYJ row;
    row.direction = sys::Point2d(1, 0);
    row.alongStart = 100;
    row.alongEnd = 900;
    row.acrossStart = row.acrossEnd = 300;
    row.rowFraction = 0;
    row.startBends = {{90, 200}};
    row.endBends = {{90, 100}, {90, 50}};
    row.startHook = 1;
    std::vector<sys::PolyVertex> line;
    row.SketchPolyline(line);
    ASSERT_EQ(line.size(), 5u) << "hooks are not sketched";
    // Start bends lead back from the bar's start, end bends on from its end. 200 up from (100,
    // 300) gives (100, 500); at the other end 100 up from (900, 300), then a second left turn and
    // 50 back give (850, 400).
    EXPECT_NEAR(line[0].point.x, 100, 1e-9);
    EXPECT_NEAR(line[0].point.y, 500, 1e-9);
    EXPECT_EQ(line[1].point, sys::Point2d(100, 300));
    EXPECT_EQ(line[2].point, sys::Point2d(900, 300));
    EXPECT_NEAR(line[3].point.y, 400, 1e-9);
    EXPECT_NEAR(line[4].point.x, 850, 1e-9);
    EXPECT_NEAR(line[4].point.y, 400, 1e-9);
}

// Keeps what the shape callbacks hand over, so the test can look at it after DescribeShape has
// returned; the legs are copied for that reason. A start or end still at -1 shows that no polyline
// came.
struct ShapeVisitor final : sys::ZrRebarBase::Perform {
    std::vector<sys::RebarShapeVertex> legs;
    int start = -1, end = -1;
    std::uint64_t straight = 0;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex* v, int count, int a, int b) override {
        legs.assign(v, v + count);
        start = a;
        end = b;
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t length, int, int, int) override { straight = length; }
    void Special(const int[4], int) override {}
};

TEST(SecondaryWallBars, TheBentBarDescription) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Place(wall, {0, 0}, {3000, 0});
    ErCiXYJ row;
    row.owner = &wall;
    row.alongStart = 100;
    row.alongEnd = 2903;
    row.direction = sys::Point2d(1, 0);
    // Bends are listed outward from the bar, but the legs run from one free end to the other, so
    // the 100 of the second start bend comes first.
    row.startBends = {{90, 200}, {90, 100}};
    row.endBends = {{-90, -150}};
    row.startHook = 2;
    ShapeVisitor visitor;
    row.DescribeShape(&visitor, 0, 0);
    ASSERT_EQ(visitor.legs.size(), 5u);
    EXPECT_EQ(+visitor.legs[0].length, 100) << "the start bends in reverse";
    EXPECT_EQ(+visitor.legs[1].length, 200);
    EXPECT_EQ(+visitor.legs[2].length, 2805) << "2803 to the project's 5 mm";
    EXPECT_EQ(+visitor.legs[3].length, 150);
    EXPECT_EQ(+visitor.legs[4].length, 0);
    EXPECT_EQ(visitor.legs[0].flags, (2 << 3) | 0x80);
    EXPECT_EQ(visitor.start, 7);
    EXPECT_EQ(visitor.end, 1) << "-90 with a negative length is +90";

    wall.ties.DescribeShape(&visitor, 0, 0);
    const QiangSetting& settings = ModuleWallSettings();
    // The tie comes as a straight bar: 200 - 20 - 20 + 20 = 180 with covers of 20, the last 20
    // being 10 of hook at each face.
    EXPECT_EQ(visitor.straight, static_cast<std::uint64_t>(200 - settings.InnerCover() - settings.OuterCover() + 20));
}

} // namespace
} // namespace durvane
