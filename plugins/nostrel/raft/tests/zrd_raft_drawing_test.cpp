// The raft in the views: plan fill, hatch while locked, edges and texts by the names toggle,
// grips, grip moves and in-place texts.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/common/module_state.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"

namespace nostrel {
namespace {

// A 2000 × 1000 outline, counter-clockwise from the origin. Tests call it again in the middle to
// undo earlier moves.
void Rectangle(ZrdRaft& raft) { raft.SetOutline({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}}); }

// Pairs each text with the key set just before it, which tells whether the text can be edited in
// place and as which field.
struct TextSink : drawtest::RecordingSink {
    std::vector<std::pair<std::wstring, double>> texts; // the text and the key before it
    double key = 0;
    void SetTextKey(std::uint64_t k) override {
        RecordingSink::SetTextKey(k);
        key = static_cast<double>(k);
    }
    // The base is called too, so the text still counts among the recorded calls.
    void DrawText(const sys::Point3d& p, const wchar_t* text, float h, float a, int align, float w) override {
        RecordingSink::DrawText(p, text, h, a, align, w);
        texts.push_back({text, key});
        // A key belongs to one text only. Without this reset, a text drawn without a key would
        // seem to have the previous one.
        key = 0;
    }
};

class Grips final : public sys::GripArray {
public:
    std::vector<std::pair<sys::Point3d, int>> added;
    sys::GripRecord* AddGrip(const sys::Point3d& p, int index) override {
        added.push_back({p, index});
        return nullptr;
    }
    // Ownership of the grip passes to the list, which has no use for it and deletes it.
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        delete grip;
        return nullptr;
    }
};

TEST(RaftDrawing, ThePlanFillsEdgesAndNamesTheRaft) {
    // The toggles are shared by all tests in the process, so each test sets what it needs and
    // leaves names switched on.
    ModuleDisplayToggles().RaftNames = 1;
    ZrdRaft raft;
    Rectangle(raft);
    raft.number = L"FB1";
    raft.thickness = 800;
    // Starts from a colour of 0, so the check after drawing can see that WorldDraw has written the
    // display colour into the raft.
    raft.SetColor(sys::Color(0));
    TextSink sink;
    sink.kind = sys::kDrawKindScreen;
    raft.WorldDraw(&sink, 0);
    const auto fills = sink.CallsOf("FillPolygon2d");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].args[1], 1) << "fill type 1 without the beam module's setting";
    // The sink hatches the fill with lines of its own; the edges are those between vertices.
    std::vector<std::vector<double>> edges;
    // Arguments 0 to 2 are the line's start and 3 to 5 its end. A line is kept when both ends lie
    // on corners of the rectangle, which leaves the hatch lines out.
    for (const drawtest::Call& c : sink.CallsOf("DrawLine2d"))
        if ((c.args[0] == 0 || c.args[0] == 2000) && (c.args[3] == 0 || c.args[3] == 2000) &&
            (c.args[1] == 0 || c.args[1] == 1000) && (c.args[4] == 0 || c.args[4] == 1000))
            edges.push_back(c.args);
    ASSERT_EQ(edges.size(), 4u);
    // Each edge is drawn from the previous vertex to the current one, so the closing edge, (0,
    // 1000) to (0, 0), comes first.
    EXPECT_EQ(edges[0], (std::vector<double>{0, 1000, 0, 0, 0, 0})) << "from the last vertex to the first";
    ASSERT_EQ(sink.texts.size(), 3u);
    EXPECT_EQ(sink.texts[0].first, L"FB1");
    // 1001 is the number and 1002 the thickness, the same keys SetTextField takes when a text is
    // typed in place.
    EXPECT_EQ(sink.texts[0].second, 1001);
    EXPECT_EQ(sink.texts[1].first, L"800");
    EXPECT_EQ(sink.texts[1].second, 1002);
    EXPECT_EQ(sink.texts[2].first, L"板厚:");
    EXPECT_NE(raft.GetColor().Rgb(), 0u) << "the colour word took the display colour";
    ModuleDisplayToggles().RaftNames = 0;
    TextSink quiet;
    raft.WorldDraw(&quiet, 0);
    EXPECT_TRUE(quiet.texts.empty());
    // Put back for the tests that run after this one.
    ModuleDisplayToggles().RaftNames = 1;
}

TEST(RaftDrawing, ALockedRaftIsHatchedWhiteAndItsTextsCannotBeEdited) {
    ModuleDisplayToggles().RaftNames = 1;
    ZrdRaft raft;
    Rectangle(raft);
    raft.SetLocked(true);
    TextSink sink;
    sink.kind = sys::kDrawKindScreen;
    raft.WorldDraw(&sink, 0);
    EXPECT_TRUE(sink.CallsOf("FillPolygon2d").empty());
    EXPECT_EQ(sink.CallsOf("DrawVertexBuffer").size(), 1u);
    // The hatch stays stored in the raft after the drawing, so its count can be read here.
    EXPECT_GT(raft.planHatch.count, 0);
    ASSERT_EQ(sink.texts.size(), 3u);
    // A key of 0 marks a text that cannot be edited; the locked raft still shows all three.
    for (const auto& t : sink.texts) EXPECT_EQ(t.second, 0);
    Grips grips;
    raft.GetGrips(&grips);
    EXPECT_TRUE(grips.added.empty()) << "a locked raft offers no grips";
}

TEST(RaftDrawing, GripsAreTheVerticesAndTheLabel) {
    ZrdRaft raft;
    Rectangle(raft);
    ModuleDisplayToggles().RaftNames = 1;
    Grips grips;
    raft.GetGrips(&grips);
    ASSERT_EQ(grips.added.size(), 5u);
    // Vertex grips count from 1, so grip 1 is outline[0].
    EXPECT_EQ(grips.added[0].second, 1);
    // 0xF000 marks the label, well apart from the vertex numbers. Its grip is offered only while
    // names are shown.
    EXPECT_EQ(grips.added[4].second, 0xF000);
    EXPECT_EQ(grips.added[4].first, sys::Point3d(1000, 500, 0));
    ModuleDisplayToggles().RaftNames = 0;
    Grips without;
    raft.GetGrips(&without);
    EXPECT_EQ(without.added.size(), 4u);
    ModuleDisplayToggles().RaftNames = 1;
}

TEST(RaftDrawing, GripMoves) {
    ZrdRaft raft;
    Rectangle(raft); // (0,0) (2000,0) (2000,1000) (0,1000)
    // Vertex 3 dragged to within 20 pixels of its previous vertex's x snaps onto it.
    sys::Grip vertex(sys::Point3d(2000, 1000, 0), 3);
    // The corner goes to (2015, 1200). At a scale of 1.0 a pixel is 1 mm, so x is 15 pixels from
    // the previous vertex's 2000 and snaps to it, while y stays free.
    raft.MoveGrip(&vertex, {sys::Point3d(15, 200, 0), 1.0}, false, false);
    EXPECT_EQ(raft.outline[2].point, sys::Point2d(2000, 1200));
    // The offset counts from the position in the grip, not from the vertex as last moved: 2000 +
    // 30 = 2030.
    raft.MoveGrip(&vertex, {sys::Point3d(30, 200, 0), 1.0}, false, false);
    EXPECT_EQ(raft.outline[2].point.x, 2030) << "30 pixels is too far";
    Rectangle(raft);
    // An edge grip after vertex 0: 10 mm from a vertex inserts nothing, 20 mm does.
    sys::Grip edge(sys::Point3d(0, 0, 0), 0x0F00 | 0);
    raft.MoveGrip(&edge, {sys::Point3d(10, 0, 0), 1.0}, false, false);
    EXPECT_EQ(raft.outline.size(), 4u);
    raft.MoveGrip(&edge, {sys::Point3d(1000, -300, 0), 1.0}, false, true);
    ASSERT_EQ(raft.outline.size(), 5u);
    // The new vertex goes in right after the one the grip names, and the later ones move up by
    // one.
    EXPECT_EQ(raft.outline[1].point, sys::Point2d(1000, -300));
    EXPECT_TRUE(raft.ModelOutdated());
    Rectangle(raft);
    raft.planOutline.clear();
    sys::Grip label(sys::Point3d(1000, 500, 0), 0xF000);
    raft.MoveGrip(&label, {sys::Point3d(5000, -700, 0), 1.0}, false, false);
    // The low byte is the percentage across, the next byte the percentage up. The label would land
    // at (6000, −200), which is held to 100 and 0.
    EXPECT_EQ(raft.labelPosition, 100) << "held at 100 % across and 0 % up";
    raft.MoveGrip(&label, {sys::Point3d(-500, 0, 0), 1.0}, false, false);
    // The label lands at (500, 500): 500 / 2000 is 25 % across and 500 / 1000 is 50 % up.
    EXPECT_EQ(raft.labelPosition, 25 | 50 << 8);
}

TEST(RaftDrawing, TextsTypedInPlace) {
    ZrdRaft raft;
    raft.thickness = 800;
    // Clears the state flags, so that ModelOutdated is false until a thickness really changes.
    raft.flags = 0;
    raft.SetTextField(1001, L"FB7", 0);
    EXPECT_EQ(raft.number, L"FB7");
    raft.SetTextField(1002, L"800", 0);
    EXPECT_FALSE(raft.ModelOutdated()) << "the same thickness changes nothing";
    // The number at the start of the text, cut and held to 100～20000 (the property row's
    // reading): 50 stores 100, 25000 and 70000 store 20000.
    for (const auto& [text, stored] : std::vector<std::pair<const wchar_t*, int>>{
             {L"50", 100}, {L"25000", 20000}, {L"70000", 20000}, {L"1200.7", 1200}, {L"abc", 100}}) {
        // The limit has to be applied before the value is stored: the thickness has 16 bits, and
        // 70000 would wrap to 70000 − 65536 = 4464. "abc" counts as 0 and is raised to 100.
        raft.SetTextField(1002, text, 0);
        EXPECT_EQ(raft.thickness, stored) << text;
    }
    EXPECT_TRUE(raft.ModelOutdated());
}

TEST(RaftDrawing, TheModelInThreeDimensions) {
    ZrdRaft raft;
    RaftModelFaces faces(2);
    faces[0].loops.push_back({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
    faces[0].plane = sys::Plane3d(sys::Point3d(0, 0, 1), 0.0);
    faces[1].loops.push_back({{0, 0, -800}, {1000, 1000, -800}, {1000, 0, -800}});
    // The plane is a normal and a distance with normal · point + distance = 0: here −1 × −800 −
    // 800 = 0. The loop runs clockwise seen from above, to match the normal pointing down.
    faces[1].plane = sys::Plane3d(sys::Point3d(0, 0, -1), -800.0);
    // The raft only points at the faces, which belong to this test.
    raft.model = &faces;
    drawtest::RecordingSink filled;
    filled.mode = 1;
    raft.WorldDraw(&filled, 1);
    const auto flags = filled.CallsOf("SetFaceFlags");
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(flags[0].args[0], 0) << "upward";
    EXPECT_EQ(flags[1].args[0], 1 | 0x80) << "downward: formwork less what lies against it, the last face";
    EXPECT_EQ(filled.CallsOf("SetColor")[0].args, (std::vector<double>{255, 0, 0}));
    drawtest::RecordingSink lines;
    lines.mode = 2;
    raft.WorldDraw(&lines, 0);
    // Two triangles with three sides each; the side from the last point back to the first is drawn
    // as well.
    EXPECT_EQ(lines.CallsOf("DrawLine3d").size(), 6u) << "each loop closed";
    // The faces were declared after the raft and are destroyed before it, so the pointer is taken
    // back first.
    raft.model = nullptr;
}

} // namespace
} // namespace nostrel

#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "tolvek/sys/pick/depth_vertex.h"

namespace nostrel {
namespace {

// Hits the tagged line that passes within 1 mm of the pick point.
class EdgeEditor final : public korvath::testing::NullEditor {
public:
    // Runs the raft's own draw function into a local sink and looks for the pick point among the
    // lines it drew, so a hit returns the tag the raft gave that edge.
    int PickInView(sys::EntityDrawFunction draw, sys::Entity* object, const sys::Bound3d& area,
                   std::vector<sys::DepthHit>& hits) override {
        struct Lines : drawtest::RecordingSink {
            std::uint64_t tag = 0;
            std::vector<std::pair<std::uint64_t, std::pair<sys::Point2d, sys::Point2d>>> tagged;
            // The tag holds for all lines that follow until the next one is set.
            void SetEntity(std::uint64_t v) override { tag = v; }
            void DrawLine2d(const sys::Point2d& a, const sys::Point2d& b) override { tagged.push_back({tag, {a, b}}); }
        } sink;
        draw(&sink, object);
        const sys::Point2d p(area.min.x, area.min.y);
        for (const auto& [tag, line] : sink.tagged) {
            const sys::Point2d d = (line.second - line.first).Normalized();
            // The distance from the line's start to the foot of the pick point. For (2000, 400) on
            // the edge from (2000, 0) to (2000, 1000) it is 400, within the length of 1000, and
            // the sideways distance is 0.
            const double along = (p - line.first).Dot(d);
            if (along >= 0 && along <= (line.second - line.first).Length() &&
                std::fabs((p - line.first).Dot(d.Perpendicular())) < 1) {
                // The first line that fits ends the search, so there is at most one hit.
                hits.push_back({0, tag});
                return 1;
            }
        }
        return 0;
    }
};
class EditorDocument final : public korvath::testing::NullDocument {
public:
    // The application below hands out this document and the document this editor, which is how
    // AddGrip comes to the picking above.
    EdgeEditor editor;
    sys::Editor* GetEditor() override { return &editor; }
};
class EditorApplication final : public korvath::testing::NullApplication {
public:
    EditorDocument document;
    sys::Document* GetDocument() override { return &document; }
};

TEST(RaftDrawing, AddGripInsertsAVertexIntoTheEdgeUnderThePoint) {
    EditorApplication app;
    // Makes the application above the current one. It is declared after it, so it is undone before
    // the application is destroyed.
    korvath::testing::ScopedAppInstance scope(&app);
    ZrdRaft raft;
    Rectangle(raft); // (0,0) (2000,0) (2000,1000) (0,1000)
    // The caller owns the grip that AddGrip returns.
    std::unique_ptr<sys::Grip> grip(raft.AddGrip(sys::Point3d(2000, 400, 0)));
    ASSERT_NE(grip, nullptr);
    ASSERT_EQ(raft.outline.size(), 5u);
    EXPECT_EQ(raft.outline[2].point, sys::Point2d(2000, 400)) << "between vertices 1 and 2";
    // Counted from 1, so outline[2] has grip 3.
    EXPECT_EQ(grip->Index(), 3);
    // The edge from (0, 1000) back to (0, 0) has no later vertex to insert before, so the point is
    // appended as the sixth.
    std::unique_ptr<sys::Grip> closing(raft.AddGrip(sys::Point3d(0, 300, 0)));
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(raft.outline.back().point, sys::Point2d(0, 300)) << "after the last vertex on the closing edge";
    EXPECT_EQ(closing->Index(), 6);
    EXPECT_EQ(raft.AddGrip(sys::Point3d(1000, 500, 0)), nullptr) << "no edge under the point";
    // Two vertices do not make an outline, so nothing is inserted even at a point on the remaining
    // line.
    raft.outline.resize(2);
    EXPECT_EQ(raft.AddGrip(sys::Point3d(0, 0, 0)), nullptr);
}

} // namespace
} // namespace nostrel
