// The column drawn into a recording sink: its pen colour, the plan (tilted top, hatch,
// label, bar detail polylines, markers), the solid's faces and flags, and the edges.
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/column_display.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/draw_prefetch.h"

namespace pellimor {
namespace {

using drawtest::Call;
using drawtest::RecordingSink;

// Keeps the points of every polygon too.
class PolygonSink final : public RecordingSink {
public:
    // One entry for each DrawPolygon call, in drawing order. For an upright prism the top is at 0,
    // the sides follow and the bottom is last, so an index here matches the index in the recorded
    // SetNormal and SetFaceFlags calls.
    std::vector<std::vector<sys::Point3d>> polygons;
    // The base is called first so that the call still appears in calls; the points are then
    // copied, because the array belongs to the caller.
    void DrawPolygon(const sys::Point3d* points, int count) override {
        RecordingSink::DrawPolygon(points, count);
        polygons.emplace_back(points, points + count);
    }
};

class ColumnDrawing : public ::testing::Test {
protected:
    ColumnDrawing() : project(L"/tmp") {
        auto& database = project.document.database;
        database.Store(kFloor, &floor);
        database.buildings[0]->floors = {kFloor};
        database.currentFloor = kFloor;
        InitProjectColumnDefaults(CurrentColumnSettings());
        ColumnProjectSettings& s = CurrentColumnSettings();
        s.computedColour = 0x030201; // (1, 2, 3)
        // Red is in the lowest byte, so this is (4, 5, 6) and the next one (7, 8, 9). The three
        // colours differ so that a recorded pen shows which setting it came from.
        s.fullCapColour = 0x060504;
        s.partialCapColour = 0x090807;
        s.labelTextHeight = 250;
        const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
        column.sectionOutlines = {BianKuang_Base(v, 4)};
        column.section.name = L"KZ1";
        column.SetBlockHandle(kFloor);
        database.Store(kColumn, &column);
        floor.entities.push_back(kColumn);
    }
    // Tests bind the address of a local byte as a display switch. Unbinding here keeps a later
    // drawing from reading a byte whose test has ended, even when an assertion left the test
    // early.
    ~ColumnDrawing() override {
        InitProjectColumnDefaults(CurrentColumnSettings());
        BindColumnNameDisplay(nullptr);
        BindColumnBarDetailDisplay(nullptr);
    }
    // Two vertices with bulge 1 make two half circles, since a bulge is the tangent of a quarter
    // of the arc's angle and tan(180 / 4) = 1 in degrees. The ends lie 600 apart, so the radius is
    // 300 and the centre (300, 300).
    void MakeCircular() {
        const sys::PolyVertex v[] = {{sys::Point2d(0, 300), 1.0f}, {sys::Point2d(600, 300), 1.0f}};
        column.sectionOutlines = {BianKuang_Base(v, 2)};
    }
    // A new sink for each drawing, so counts are not summed over two drawings. Mode 0 gives the
    // plan, 1 the solid's faces and 2 its edges.
    PolygonSink Drawn(int mode, int kind = 3) {
        PolygonSink sink;
        sink.mode = mode;
        sink.kind = kind;
        column.WorldDraw(&sink, 0);
        return sink;
    }
    static std::vector<double> FaceFlags(const RecordingSink& sink) {
        std::vector<double> flags;
        for (const Call& c : sink.CallsOf("SetFaceFlags")) flags.push_back(c.args[0]);
        return flags;
    }
    // Needs at least one recorded SetColor, as front() on an empty list is undefined. The first
    // one is the column's pen colour.
    static std::vector<double> FirstColour(const RecordingSink& sink) { return sink.CallsOf("SetColor").front().args; }

    static constexpr std::uint64_t kFloor = 0x201, kColumn = 0x401, kBar = 0x501, kSecondBar = 0x502;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZhuGouJian column;
};

// The cap colours replace the pen only while the column's own colour equals computedColour, here
// (1, 2, 3). The last case, with (9, 9, 9), keeps its colour although both of its bars are capped.
TEST_F(ColumnDrawing, TheComputedColourTellsWhetherTheTopsAreCapped) {
    CZhuJin_GangJin first, second;
    for (auto* bar : {&first, &second}) {
        bar->SetOwnerId(kColumn);
        bar->barSet.isDowel = false;
        bar->runs.resize(1);
    }
    project.document.database.Store(kBar, &first);
    project.document.database.Store(kSecondBar, &second);
    struct Case {
        std::uint8_t r, g, b;
        std::vector<std::uint64_t> bars;
        std::int32_t firstTop, secondTop;
        std::vector<double> pen;
    };
    // A top counts as capped with a hook length such as 300 and also with kTopStraight, while
    // kTopContinues leaves it open. So 300 with kTopStraight is fully capped and 300 with
    // kTopContinues partly.
    const Case cases[] = {
        {1, 2, 3, {}, kTopContinues, kTopContinues, {1, 2, 3}},           // computed but no bars: its own
        {1, 2, 3, {kBar, kSecondBar}, 300, kTopStraight, {4, 5, 6}},       // all capped
        {1, 2, 3, {kBar, kSecondBar}, 300, kTopContinues, {7, 8, 9}},      // some
        {1, 2, 3, {kBar, kSecondBar}, kTopContinues, kTopContinues, {1, 2, 3}}, // none
        {9, 9, 9, {kBar, kSecondBar}, 300, kTopStraight, {9, 9, 9}},       // not computed
    };
    for (const Case& c : cases) {
        column.SetColor(sys::Color::FromRgb(c.r, c.g, c.b));
        column.barRebarIds = c.bars;
        first.barSet.topHook = c.firstTop;
        second.barSet.topHook = c.secondTop;
        EXPECT_EQ(FirstColour(Drawn(0)), c.pen) << c.bars.size() << " " << c.firstTop;
    }
}

TEST_F(ColumnDrawing, EachRenderModeItsOwnDrawing) {
    EXPECT_EQ(Drawn(0).CallsOf("DrawPolyline2d").size(), 1u) << "the plan fill";
    const PolygonSink solid = Drawn(1);
    EXPECT_EQ(FaceFlags(solid), (std::vector<double>{0, 1, 1, 1, 1, 128})) << "top, four sides, bottom";
    EXPECT_EQ(Drawn(2).lines.size(), 12u) << "four top, four bottom, four vertical edges";
    const PolygonSink high = Drawn(4);
    EXPECT_EQ(high.calls.size(), 1u) << "only the pen: the cap draws nothing";
}

TEST_F(ColumnDrawing, TheFillTakesItsOpacityFromTheTransparencySetting) {
    // The opacity is 1 - transparency / 100, so 30 gives 0.7. At 250 this would be -1.5, and the
    // result is held at 0.
    const struct {
        std::uint32_t transparency;
        double opacity;
    } cases[] = {{10, 0.9}, {30, 0.7}, {100, 0}, {0, 1}, {250, 0}};
    for (const auto& c : cases) {
        CurrentColumnSettings().transparency = c.transparency;
        EXPECT_DOUBLE_EQ(ProjectColumnOpacity(), c.opacity) << c.transparency;
        const auto fills = Drawn(0).CallsOf("DrawPolyline2d");
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_DOUBLE_EQ(fills[0].args[2], c.opacity) << c.transparency;
    }
}

TEST_F(ColumnDrawing, ATiltOfMoreThan1mmDrawsTheTopOutline) {
    // The top outline is recognised by its second recorded argument, 10, since the plan draws the
    // column's own outline with the same call.
    auto topOutlines = [](const RecordingSink& sink) {
        int n = 0;
        for (const Call& c : sink.CallsOf("DrawBulgePolyline")) n += c.args[1] == 10 ? 1 : 0;
        return n;
    };
    column.tiltDirection = {1, 0};
    // Exactly 1 still counts as upright, and the limit applies to the size of the offset whatever
    // its sign: -1.01 draws the top outline.
    column.tiltOffset = 1;
    EXPECT_EQ(topOutlines(Drawn(0)), 0);
    column.tiltOffset = -1.01;
    EXPECT_EQ(topOutlines(Drawn(0)), 1);
}

TEST_F(ColumnDrawing, ALockedColumnIsHatchedInWhiteWithAHatchBuiltOnce) {
    EXPECT_TRUE(Drawn(0).CallsOf("DrawVertexBuffer").empty());
    column.locked = 1;
    const PolygonSink sink = Drawn(0);
    ASSERT_EQ(sink.CallsOf("DrawVertexBuffer").size(), 1u);
    EXPECT_GT(column.hatchCache.count, 0);
    EXPECT_EQ(sink.CallsOf("DrawVertexBuffer")[0].args[1], 2) << "pattern 2";
    // An unchanged address after a second drawing shows that the cached points were used again and
    // not put into a new buffer.
    const sys::Point2d* built = column.hatchCache.points;
    Drawn(0);
    EXPECT_EQ(column.hatchCache.points, built) << "kept";
    // Follows the last colour set, so that at the moment of DrawVertexBuffer it tells which pen
    // the hatch is drawn with.
    bool white = false;
    for (const Call& c : sink.calls) {
        if (c.op == "SetColor") white = c.args == std::vector<double>{255, 255, 255};
        if (c.op == "DrawVertexBuffer") {
            EXPECT_TRUE(white);
        }
    }
}

TEST_F(ColumnDrawing, ALockedColumnOfTwoOutlinesIsHatchedOverBothAndFillsBothInItsColour) {
    // An L-column kept as a 400 x 600 outline and a second one 1000 mm to its right.
    const sys::PolyVertex second[] = {{1000, 0}, {1300, 0}, {1300, 300}, {1000, 300}};
    column.sectionOutlines.emplace_back(second, 4);
    column.SetColor(sys::Color::FromRgb(20, 30, 40));
    column.locked = 1;
    const PolygonSink sink = Drawn(0);
    ASSERT_EQ(sink.CallsOf("DrawVertexBuffer").size(), 1u) << "one hatch for the column";
    bool inFirst = false, inSecond = false;
    for (int k = 0; k < column.hatchCache.count; ++k) {
        const sys::Point2d& p = column.hatchCache.points[k];
        // The ranges are widened by 0.5 for rounding and leave the gap between the outlines, 400.5
        // to 999.5, out of both, so a point counts for one outline at most.
        inFirst = inFirst || (p.x > -0.5 && p.x < 400.5);
        inSecond = inSecond || (p.x > 999.5 && p.x < 1300.5);
    }
    EXPECT_TRUE(inFirst);
    EXPECT_TRUE(inSecond) << "the second outline has its own hatch";
    std::vector<double> pen;
    std::vector<std::vector<double>> fillColours;
    for (const Call& c : sink.calls) {
        // Keeps the pen in force at each fill. The hatch selects white, so a fill made after it
        // would show (255, 255, 255) if the column's colour were not selected again.
        if (c.op == "SetColor") pen = c.args;
        if (c.op == "DrawPolyline2d") fillColours.push_back(pen);
    }
    ASSERT_EQ(fillColours.size(), 2u);
    EXPECT_EQ(fillColours[1], (std::vector<double>{20, 30, 40})) << "not white";
}

TEST_F(ColumnDrawing, TheLabelIsOrangeWithAnOffsetAndSitsOffTheBoxCorner) {
    // The drawing reads the switch through the bound pointer each time, so changing the byte is
    // enough to show the label.
    std::uint8_t names = 0;
    BindColumnNameDisplay(&names);
    EXPECT_TRUE(Drawn(0).texts.empty());
    names = 1;
    column.placement = sys::Matrix44::Translation(1000, 2000, 0);
    column.labelOffset = {10, 20};
    column.number = L"3";
    auto colourBeforeText = [](const RecordingSink& sink) {
        std::vector<double> colour;
        for (const Call& c : sink.calls) {
            if (c.op == "SetColor") colour = c.args;
            if (c.op == "DrawText") break;
        }
        return colour;
    };
    PolygonSink sink = Drawn(0);
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0].text, L"3 KZ1");
    // The label starts at the box's upper right corner plus labelOffset: 1000 + 400 + 10 = 1410
    // and 2000 + 600 + 20 = 2620.
    EXPECT_DOUBLE_EQ(sink.texts[0].position.x, 1410) << "in plan, unrotated";
    EXPECT_DOUBLE_EQ(sink.texts[0].position.y, 2620);
    EXPECT_FLOAT_EQ(sink.texts[0].height, 250);
    EXPECT_FLOAT_EQ(sink.texts[0].widthFactor, 0.7f);
    EXPECT_EQ(colourBeforeText(sink), (std::vector<double>{191, 54, 170}));
    column.section.topOffset = 100;
    EXPECT_EQ(colourBeforeText(Drawn(0)), (std::vector<double>{240, 134, 80}));
    // The top offset goes back to 0 so that the bottom offset alone has to bring out the orange.
    column.section.topOffset = 0;
    column.section.bottomOffset = -50;
    EXPECT_EQ(colourBeforeText(Drawn(0)), (std::vector<double>{240, 134, 80}));
}

TEST_F(ColumnDrawing, TheSectionPolylinesShowOnlyWithTheBarDetail) {
    column.sectionPolylines = {{{0, 0}, {100, 0}, {100, 100}}, {}};
    std::uint8_t detail = 0;
    BindColumnBarDetailDisplay(&detail);
    EXPECT_TRUE(Drawn(0).CallsOf("DrawPolyline").empty());
    detail = 1;
    EXPECT_EQ(Drawn(0).CallsOf("DrawPolyline").size(), 1u) << "the empty one left out";
}

// A column's outlines are copied in turn into one buffer: the second, of four vertices, is
// drawn with its own four after the first's six, and the markers centre on the first.
TEST_F(ColumnDrawing, EachOutlineIsDrawnWithItsOwnVertices) {
    const sys::PolyVertex six[] = {{0, 0}, {900, 0}, {1200, 500}, {900, 1000}, {0, 1000}, {-300, 500}};
    const sys::PolyVertex four[] = {{2000, 0}, {2400, 0}, {2400, 600}, {2000, 600}};
    column.sectionOutlines = {BianKuang_Base(six, 6), BianKuang_Base(four, 4)};
    column.markerFlags = 0x01;
    const PolygonSink sink = Drawn(0);
    const std::vector<Call> outlines = sink.CallsOf("DrawBulgePolyline");
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0].args[0], 6);
    EXPECT_EQ(outlines[1].args[0], 4);
    const std::vector<Call> fills = sink.CallsOf("DrawPolyline2d");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1].args[0], 4);
    // The first outline spans x -300 to 1200 and y 0 to 1000: s = 1500, centre (450, 500), the
    // triangle's apex at cy + (t - 0.382 t).
    const std::vector<Call> markers = sink.CallsOf("DrawPolyline");
    ASSERT_EQ(markers.size(), 1u);
    // t = 1500 / 0.51282 = 2925, so the apex lies at 500 + 2925 - 0.382 x 2925 = 2307.65.
    // Arguments 3 and 4 are x and y of the polyline's first point.
    const double t = 1500 / 0.5128205128205128;
    EXPECT_DOUBLE_EQ(markers[0].args[3], 450);
    EXPECT_DOUBLE_EQ(markers[0].args[4], 500 + t - 0.382 * t);
}

// The floor loops' prefetch reads of a column only what it holds: no outline, one, or three
// (of which it asks for two), each held without spare room, so that a read past them is one
// past their block; in every mode and at both steps.
TEST_F(ColumnDrawing, ThePrefetchReadsNoOutlineTheColumnDoesNotHold) {
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    for (const std::size_t count : {0u, 1u, 3u}) {
        column.sectionOutlines.assign(count, BianKuang_Base(v, 4));
        // Makes a read past the last outline leave the vector's block, where a memory checker can
        // report it; with spare capacity it would stay inside.
        column.sectionOutlines.shrink_to_fit();
        for (const int mode : {0, 1, 2})
            for (const int step : {sys::kPrefetchOwnBlocks, sys::kPrefetchTheirBlocks})
                CZhuGouJian::PrefetchDrawing(column, mode, step);
        EXPECT_EQ(Drawn(0).CallsOf("DrawBulgePolyline").size(), count) << "the column itself is untouched";
    }
}

TEST_F(ColumnDrawing, AllFiveMarkersAreCentredOnTheOutline) {
    column.markerFlags = 0x1F;
    column.placement = sys::Matrix44::Translation(1000, 0, 0);
    const PolygonSink sink = Drawn(0);
    const std::vector<Call> markers = sink.CallsOf("DrawPolyline");
    ASSERT_EQ(markers.size(), 5u);
    const double counts[] = {3, 3, 5, 5, 6};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(markers[i].args[0], counts[i]) << i;
        EXPECT_EQ(markers[i].args[2], 1) << "closed";
    }
    // s = 600, centre (1200, 300): the first triangle's apex at cy + (t - 0.382 t).
    const double t = 600 / 0.5128205128205128;
    // t = 600 / 0.51282 = 1170, which puts the triangle's apex at 300 + 1170 - 446.94 = 1023.06; s
    // is the longer side of the 400 x 600 box.
    EXPECT_DOUBLE_EQ(markers[0].args[3], 1200);
    EXPECT_DOUBLE_EQ(markers[0].args[4], 300 + t - 0.382 * t);
    EXPECT_DOUBLE_EQ(markers[2].args[4], 300 + 1.16955 * 600);
}

TEST_F(ColumnDrawing, ACircularColumnIsACylinderUprightAndAnEightSidedPrismTilted) {
    MakeCircular();
    PolygonSink upright = Drawn(1);
    ASSERT_EQ(upright.CallsOf("DrawCylinder").size(), 1u);
    EXPECT_EQ(upright.CallsOf("DrawCylinder")[0].args, (std::vector<double>{300, 3000}));
    EXPECT_EQ(FaceFlags(upright), (std::vector<double>{0, 129}));

    column.tiltDirection = {0, 1};
    column.tiltOffset = 200;
    PolygonSink tilted = Drawn(1);
    EXPECT_TRUE(tilted.CallsOf("DrawCylinder").empty());
    // The flags run over ten faces, the top, eight sides and the bottom, in the order in which
    // polygons holds them, so polygons[1] is the first side.
    EXPECT_EQ(FaceFlags(tilted), (std::vector<double>{0, 0, 5, 1, 1, 1, 1, 1, 1, 137}));
    ASSERT_EQ(tilted.polygons.size(), 10u);
    // The first point of a side is a top one here, unlike in the upright prism, whose sides begin
    // with two bottom points.
    EXPECT_DOUBLE_EQ(tilted.polygons[1][0].y, 300 + 200) << "the top moved by the lean";
    EXPECT_DOUBLE_EQ(tilted.polygons[1][0].z, 3000);
}

TEST_F(ColumnDrawing, ACappedColumnsBodyEndsAtTheCapsBottom) {
    // Floor 3000, a cap of two slopes (500 + 300 = 800 deep by default) under a slab of 100:
    // the column's body runs from the floor to 3000 - 100 - 800 = 2100. The formwork of its
    // four faces (GB 50854: perimeter x height to the underside of what it carries) is then
    // 2 x (400 + 600) x 2100 = 4 200 000 mm², 4.2 m², not 2 x 1000 x 3000 = 6 m².
    ZhuMao_Data data;
    data.kind = static_cast<std::uint8_t>(VariableSlope);
    column.cap = CZhuMao_ZuJian(data, &column);
    ASSERT_EQ(column.cap.CapHeight(), 800);
    const PolygonSink solid = Drawn(1, 6);
    // The column's own faces come first; the cap draws its own after them.
    const std::vector<double> flags = FaceFlags(solid);
    ASSERT_GE(flags.size(), 6u);
    EXPECT_EQ(std::vector<double>(flags.begin(), flags.begin() + 6), (std::vector<double>{0, 1, 1, 1, 1, 128}));
    EXPECT_DOUBLE_EQ(solid.polygons[0][0].z, 2100) << "the top face";
    double area = 0;
    for (int side = 1; side <= 4; ++side) {
        const auto& q = solid.polygons[static_cast<std::size_t>(side)];
        ASSERT_EQ(q.size(), 4u);
        EXPECT_DOUBLE_EQ(q[2].z, 2100) << side;
        EXPECT_DOUBLE_EQ(q[3].z, 2100) << side;
        // q[0] to q[1] is the bottom edge and q[1] to q[2] a vertical one, so a 400 side adds 400
        // x 2100 = 840 000 and a 600 side 1 260 000.
        area += std::hypot(q[1].x - q[0].x, q[1].y - q[0].y) * (q[2].z - q[1].z);
    }
    EXPECT_DOUBLE_EQ(area, 4200000);
}

TEST_F(ColumnDrawing, ThePrismsSideFacesStandOnTheBottomAndFaceOutwards) {
    column.section.bottomOffset = -100;
    const PolygonSink solid = Drawn(1);
    ASSERT_EQ(solid.polygons.size(), 6u);
    for (int side = 1; side <= 4; ++side) {
        const auto& q = solid.polygons[static_cast<std::size_t>(side)];
        ASSERT_EQ(q.size(), 4u);
        EXPECT_DOUBLE_EQ(q[0].z, -100);
        EXPECT_DOUBLE_EQ(q[1].z, -100);
    }
    // Every side normal points away from the column's centre (200, 300).
    const std::vector<Call> normals = solid.CallsOf("SetNormal");
    ASSERT_EQ(normals.size(), 6u);
    for (int side = 1; side <= 4; ++side) {
        const auto& q = solid.polygons[static_cast<std::size_t>(side)];
        // The vector from the centre to the middle of the side's bottom edge; its dot product with
        // the normal is positive when the normal points outwards. For the side at y = 0 it is (0,
        // -300), and a normal of (0, -1) gives 300.
        const double mx = (q[0].x + q[1].x) / 2 - 200, my = (q[0].y + q[1].y) / 2 - 300;
        EXPECT_GT(normals[static_cast<std::size_t>(side)].args[0] * mx + normals[static_cast<std::size_t>(side)].args[1] * my, 0)
            << side;
    }
    EXPECT_EQ(normals[5].args, (std::vector<double>{0, 0, -1}));
    EXPECT_DOUBLE_EQ(solid.polygons[5][0].z, -100);
}

} // namespace
} // namespace pellimor
