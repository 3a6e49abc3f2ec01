// A node's section swept along its path into the sink: faces with their formwork flags, the
// mitred corner and the caps where pieces do not join, wire edges, arc bands and walls, the
// plan view with its lock fill and name, the corbel's parts in bar-count mode, the sheet plan.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_sweep_drawing.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace pellimor {
namespace {

// Keeps every polygon with the face flags and normal it was drawn with.
class FaceSink final : public drawtest::RecordingSink {
public:
    struct Face {
        std::vector<sys::Point3d> points;
        std::uint64_t flags;
        sys::Point3d normal;
    };
    void SetFaceFlags(std::uint64_t f) override {
        flags = f;
        RecordingSink::SetFaceFlags(f);
    }
    void SetNormal(const sys::Point3d& n) override {
        lastNormal = n;
        RecordingSink::SetNormal(n);
    }
    void DrawPolygon(const sys::Point3d* p, int count) override {
        faces.push_back({std::vector<sys::Point3d>(p, p + count), flags, lastNormal});
        RecordingSink::DrawPolygon(p, count);
    }
    std::vector<Face> faces;
    std::uint64_t flags = 99;
    sys::Point3d lastNormal{0, 0, 0};
};

bool HasCorner(const std::vector<sys::Point3d>& points, double x, double y, double z) {
    for (const sys::Point3d& p : points)
        if (std::fabs(p.x - x) < 1e-6 && std::fabs(p.y - y) < 1e-6 && std::fabs(p.z - z) < 1e-6) return true;
    return false;
}

class NodeSweepDrawing : public ::testing::Test {
protected:
    NodeSweepDrawing() : project(L"/tmp") {
        floor.storeyHeight = 3000;
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        node.SetBlockHandle(kFloor);
        node.fields.elevationOffset = -200; // y = 0 at 2800
        node.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0), sys::PolyVertex(1000, 1000)};
        Section({{0, 0}, {300, 0}, {300, 500}, {0, 500}});
        BindNodeNameDisplay(&showName);
    }
    ~NodeSweepDrawing() override { BindNodeNameDisplay(nullptr); }
    void Section(std::vector<sys::PolyVertex> v) {
        node.fields.outline = BianKuang_Base(v.data(), static_cast<int>(v.size()));
    }
    static constexpr std::uint64_t kFloor = 0x311;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZaoXingGouJian node;
    std::uint8_t showName = 0;
};

TEST_F(NodeSweepDrawing, FacesMeetAtTheMitreAndTheEndsAreCapped) {
    node.fields.outline.Vertex(2).sideMark = 1; // the top, from (300, 500) to (0, 500)
    FaceSink sink;
    sink.mode = 1;
    DrawWholeSection(node, &sink);
    // Four sides per piece, a start cap and the path's end cap.
    ASSERT_EQ(sink.faces.size(), 10u);
    // Piece 0's side at x 300 (edge 1, from (300,0) to (300,500)) ends at the mitre (700, 300).
    const FaceSink::Face& side = sink.faces[1];
    EXPECT_EQ(side.flags, 1u);
    EXPECT_TRUE(HasCorner(side.points, 700, 300, 2800));
    EXPECT_TRUE(HasCorner(side.points, 700, 300, 3300));
    EXPECT_TRUE(HasCorner(side.points, 0, 300, 2800));
    // Its normal points away from the body: to +y, the left of travel.
    EXPECT_NEAR(side.normal.y, 1.0, 1e-9);
    EXPECT_EQ(sink.faces[2].flags, 0u) << "a marked side gets no formwork";
    EXPECT_EQ(sink.faces[0].flags, 1u);
    const FaceSink::Face& start = sink.faces[4];
    EXPECT_EQ(start.flags, 1u);
    EXPECT_NEAR(start.normal.x, -1.0, 1e-9);
    const FaceSink::Face& end = sink.faces.back();
    EXPECT_EQ(end.flags, 129u);
    EXPECT_NEAR(end.normal.y, 1.0, 1e-9);
    EXPECT_TRUE(HasCorner(end.points, 700, 1000, 3300));
}

TEST_F(NodeSweepDrawing, AUTurnCapsBothSidesOfTheJunction) {
    node.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0), sys::PolyVertex(0, 0)};
    FaceSink sink;
    sink.mode = 1;
    DrawWholeSection(node, &sink);
    ASSERT_EQ(sink.faces.size(), 12u);
    // After piece 0's four sides: the start cap, then the junction's two caps facing apart.
    const FaceSink::Face& out = sink.faces[5];
    const FaceSink::Face& back = sink.faces[6];
    EXPECT_NEAR(out.normal.x, 1.0, 1e-9);
    EXPECT_NEAR(back.normal.x, -1.0, 1e-9);
    EXPECT_TRUE(HasCorner(out.points, 1000, 300, 3300)) << "not mitred: the piece keeps its own end";
    EXPECT_EQ(out.points.front().y, back.points.back().y);

    drawtest::RecordingSink edges;
    edges.mode = 2;
    DrawWholeSection(node, &edges);
    // Each piece: 4 long edges, its start section and, not joined, its end section.
    EXPECT_EQ(edges.CallsOf("DrawLine3d").size(), 24u);
}

TEST_F(NodeSweepDrawing, WireEdgesDrawTheEndSectionOnlyWhereThePathStops) {
    drawtest::RecordingSink sink;
    sink.mode = 3;
    DrawWholeSection(node, &sink);
    EXPECT_EQ(sink.CallsOf("DrawLine3d").size(), 20u);
    sink.mode = 4;
    sink.calls.clear();
    DrawWholeSection(node, &sink);
    EXPECT_TRUE(sink.calls.empty()) << "other render modes draw nothing";
}

TEST_F(NodeSweepDrawing, AnArcPieceDrawsBandsForItsFlatSidesAndWallsForItsUprightOnes) {
    // A counter-clockwise half circle of radius 500 about (500, 0).
    node.fields.path = {sys::PolyVertex(sys::Point2d(0, 0), 1.0f), sys::PolyVertex(1000, 0)};
    FaceSink sink;
    sink.mode = 1;
    DrawWholeSection(node, &sink);
    const std::vector<drawtest::Call> bands = sink.CallsOf("DrawArcBand");
    const std::vector<drawtest::Call> walls = sink.CallsOf("DrawArcWall");
    ASSERT_EQ(bands.size(), 2u);
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_NEAR(bands[0].args[0], 300, 1e-9) << "the band is as wide as the side";
    // A positive bulge draws the wall from its top down.
    EXPECT_NEAR(walls[0].args[0], -500, 1e-9);
    EXPECT_EQ(sink.faces.size(), 2u) << "only the two caps are flat polygons";

    drawtest::RecordingSink edges;
    edges.mode = 2;
    DrawWholeSection(node, &edges);
    const std::vector<drawtest::Call> arcs = edges.CallsOf("DrawArc");
    ASSERT_EQ(arcs.size(), 4u);
    // The section at x 300 lies 300 inside a counter-clockwise arc: radius 200.
    EXPECT_NEAR(arcs[1].args[3], 200, 1e-6);
    EXPECT_NEAR(arcs[0].args[3], 500, 1e-6);
}

TEST_F(NodeSweepDrawing, ThePlanShowsBandsOutlinesTheLockFillAndTheName) {
    drawtest::RecordingSink sink;
    sink.mode = 0;
    node.WorldDraw(&sink, 0);
    EXPECT_EQ(sink.CallsOf("DrawPolyline2d").size(), 2u);
    EXPECT_EQ(sink.CallsOf("DrawBulgePolyline").size(), 2u);
    EXPECT_TRUE(sink.CallsOf("DrawVertexBuffer").empty());
    EXPECT_TRUE(sink.texts.empty());

    node.fields.locked = true;
    showName = 1;
    node.fields.name = L"ZX1";
    sink.calls.clear();
    node.WorldDraw(&sink, 0);
    const std::vector<drawtest::Call> fills = sink.CallsOf("DrawVertexBuffer");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_GT(fills[0].args[0], 0);
    EXPECT_EQ(fills[0].args[1], 2);
    const std::int32_t built = node.planFill.count;
    node.WorldDraw(&sink, 0);
    EXPECT_EQ(node.planFill.count, built) << "built once";
    ASSERT_EQ(sink.texts.size(), 4u);
    EXPECT_EQ(sink.texts[0].text, L" ZX1");
    EXPECT_FLOAT_EQ(sink.texts[0].height, 200);
    // Piece 0's far side runs from (700, 300) to (0, 300): read left to right, above it.
    EXPECT_NEAR(sink.texts[0].angle, 0, 1e-6);
    EXPECT_NEAR(sink.texts[0].position.x, 350, 1e-6);
    EXPECT_NEAR(sink.texts[0].position.y, 290, 1e-6);
    EXPECT_EQ(sink.CallsOf("SetColor").back().args, (std::vector<double>{240, 134, 80})) << "raised or lowered";
    node.fields.elevationOffset = 0;
    node.WorldDraw(&sink, 0);
    EXPECT_EQ(sink.CallsOf("SetColor").back().args, (std::vector<double>{191, 54, 170}));

    node.fields.path = {sys::PolyVertex(sys::Point2d(0, 0), 1.0f), sys::PolyVertex(1000, 0)};
    Section({{-100, 0}, {300, 0}, {300, 500}, {-100, 500}});
    sink.calls.clear();
    sink.mode = 0;
    node.fields.locked = false;
    node.WorldDraw(&sink, 0);
    const std::vector<drawtest::Call> bands = sink.CallsOf("DrawArcBand2d");
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_NEAR(bands[0].args[1], 400, 1e-9);
}

TEST_F(NodeSweepDrawing, TheBodyTakesTheColourWordAndInCountModeOnlyTheCorbel) {
    node.SetColor(sys::Color::FromRgb(10, 20, 30));
    // A one-sided corbel: the projecting part is vertices 2-5.
    Section({{0, 0}, {300, 0}, {300, 400}, {600, 500}, {600, 700}, {300, 700}, {300, 900}, {0, 900}});
    node.fields.notation.SetSpacings(200, 4);
    ASSERT_TRUE(node.UsesBarCounts());
    FaceSink sink;
    sink.mode = 1;
    node.WorldDraw(&sink, 2);
    EXPECT_EQ(sink.CallsOf("SetColor").front().args, (std::vector<double>{10, 20, 30}));
    // The part's four sides on two pieces, a start and an end cap.
    ASSERT_EQ(sink.faces.size(), 10u);
    EXPECT_EQ(sink.faces[3].flags, 0u) << "the closing edge lies against the body";
    EXPECT_EQ(sink.faces[2].flags, 1u);

    // Twelve vertices: both sides' parts.
    Section({{0, 0}, {300, 0}, {300, 400}, {600, 500}, {600, 700}, {300, 700}, {300, 900}, {0, 900},
             {0, 700}, {-300, 700}, {-300, 500}, {0, 400}});
    FaceSink both;
    both.mode = 1;
    node.WorldDraw(&both, 0);
    EXPECT_EQ(both.faces.size(), 20u);

    // Another outline in this mode reads nothing past its vertices.
    Section({{0, 0}, {300, 0}, {300, 400}, {0, 400}});
    FaceSink none;
    none.mode = 1;
    node.WorldDraw(&none, 0);
    EXPECT_TRUE(none.faces.empty());
}

TEST_F(NodeSweepDrawing, TheSheetPlanDrawsOnlyWhenAskedFor) {
    node.fields.name = L"ZX1";
    std::uint32_t options[2] = {0, 0};
    drawtest::RecordingSink sink;
    node.DrawInPenColor(&sink, options);
    EXPECT_TRUE(sink.calls.empty());
    options[1] = 0x1000;
    node.DrawInPenColor(&sink, options);
    EXPECT_EQ(sink.CallsOf("DrawBulgePolyline").size(), 2u);
    EXPECT_EQ(sink.texts.size(), 2u);
    EXPECT_EQ(sink.CallsOf("SetColor").front().args, (std::vector<double>{0, 0, 0}));
}

} // namespace
} // namespace pellimor
