// How a slab draws: the plan colour by its top offset, its number only in the formwork
// edition, the solid only above 1000 mm², the openings on their sub-items, and the DWG export.
#include <gtest/gtest.h>

#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/slab/gravik.h"
#include "host/shell/geometry_factories.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/solid/solid2.h"

namespace gravik {
namespace {

using drawtest::RecordingSink;
using testing::SlabHost;

// Draws the slab with the sink in mode 0 and returns the arguments of the second recorded
// SetColor. With fewer than two such calls the result is empty, so the comparison fails instead of
// reading past the end.
std::vector<double> PlanFillColour(const Gravik& slab) {
    RecordingSink sink;
    sink.mode = 0;
    const_cast<Gravik&>(slab).WorldDraw(&sink, 0);
    const std::vector<drawtest::Call> colours = sink.CallsOf("SetColor");
    return colours.size() > 1 ? colours[1].args : std::vector<double>{};
}

TEST(SlabDrawing, ThePlanColourFollowsTheTopOffset) {
    SlabHost host;
    struct Case {
        std::int32_t offset;
        bool lowered;
        std::vector<double> rgb;
    };
    // The cases sit on the edges of the bands: -300 and below, -299 to -1, 0, and 1 upward. A
    // lowered slab at offset 0 takes the colour of the band below zero, while at -300 the lowered
    // flag changes nothing.
    const Case cases[] = {
        {-300, false, {132, 161, 165}}, {-299, false, {162, 181, 205}}, {-1, false, {162, 181, 205}},
        {0, false, {192, 211, 235}},    {1, false, {222, 241, 255}},    {0, true, {162, 181, 205}},
        {-300, true, {132, 161, 165}},
    };
    for (const Case& c : cases) {
        std::vector<sys::Point2d> square = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
        Gravik slab(square.data(), 4, c.lowered);
        slab.SetTopOffset(c.offset);
        EXPECT_EQ(PlanFillColour(slab), c.rgb) << c.offset << " " << c.lowered;
    }
}

TEST(SlabDrawing, TheNumberShowsOnlyInTheFormworkEdition) {
    SlabHost host;
    Gravik slab;
    slab.SetNumber(L"B1");
    RecordingSink full;
    slab.WorldDraw(&full, 0);
    EXPECT_TRUE(full.texts.empty());
    // The same slab is drawn a second time with only the host's tag changed, so the text that now
    // appears can't come from a change to the slab.
    host.app.editionTag = 0x3130306D;
    RecordingSink formwork;
    slab.WorldDraw(&formwork, 0);
    ASSERT_EQ(formwork.texts.size(), 1u);
    EXPECT_EQ(formwork.texts[0].text, L"B1");
    // 250 is 50 added to a project text height of 200.
    EXPECT_EQ(formwork.texts[0].height, 250.0f) << "the project text height and 50";
    EXPECT_EQ(formwork.texts[0].position.x, 1500.0);
}

TEST(SlabDrawing, TheSolidNeedsAThousandSquareMillimetres) {
    SlabHost host;
    // 30 by 30 is 900 mm², just under the limit, so the sink must receive no face.
    std::vector<sys::Point2d> small = {{0, 0}, {30, 0}, {30, 30}, {0, 30}};
    Gravik tiny(small.data(), 4, false);
    RecordingSink sink;
    sink.mode = 1;
    tiny.WorldDraw(&sink, 0);
    EXPECT_TRUE(sink.CallsOf("DrawPolygon").empty());
    Gravik slab;
    slab.SetBlockHandle(SlabHost::kFloor);
    slab.SetThickness(120);
    RecordingSink solid;
    solid.mode = 1;
    slab.WorldDraw(&solid, 0);
    EXPECT_EQ(solid.CallsOf("DrawPolygon").size(), 6u) << "four sides, top and bottom";
    // One flags call comes with each of the six faces, the sides first and the bottom last; the
    // bottom is the face carrying 130.
    const std::vector<drawtest::Call> flags = solid.CallsOf("SetFaceFlags");
    ASSERT_EQ(flags.size(), 6u);
    EXPECT_EQ(flags.back().args[0], 130.0);
    const std::vector<drawtest::Call> normals = solid.CallsOf("SetNormal");
    // The first side joins the last vertex to vertex 0, which makes it the left side of the
    // default outline.
    EXPECT_EQ(normals[0].args, (std::vector<double>{-1, 0, 0})) << "the edge from the last vertex faces -x";
}

TEST(SlabDrawing, OpeningsDrawOnTheirSubItemsAndTwoVerticesDrawNothing) {
    SlabHost host;
    Gravik slab;
    // An opening of a single vertex is a circle: the point is its centre and the bulge field holds
    // the radius, here 100.
    slab.Openings().push_back({sys::PolyVertex(sys::Point2d(500, 500), 100.0f)});
    slab.Openings().push_back({sys::PolyVertex(1, 1), sys::PolyVertex(2, 2)});
    RecordingSink sink;
    slab.WorldDraw(&sink, 0);
    const std::vector<drawtest::Call> entities = sink.CallsOf("SetEntity");
    // Two SetEntity calls per opening, the first of each pair naming the sub-item: 0x80000000 plus
    // the opening's index. The two-vertex opening gets its pair as well, though only the circle is
    // drawn.
    ASSERT_EQ(entities.size(), 4u);
    EXPECT_EQ(entities[0].args[0], static_cast<double>(0x80000000u));
    EXPECT_EQ(entities[2].args[0], static_cast<double>(0x80000001u));
    EXPECT_EQ(sink.CallsOf("DrawCircle").size(), 1u);
}

TEST(SlabDrawing, TheExportWritesTheNumberOnlyWithItsFlag) {
    SlabHost host;
    host.app.editionTag = 0x3130306D;
    Gravik slab;
    slab.SetNumber(L"B3");
    // The flag is read from the second word. With 0x1000 set the number is written; with it
    // cleared the export makes no call on the sink at all.
    std::uint32_t options[2] = {0, 0x1000};
    RecordingSink sink;
    sink.kind = 7;
    slab.DrawInPenColor(&sink, options);
    EXPECT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.CallsOf("SetTextKey").size(), 1u);
    options[1] = 0;
    RecordingSink none;
    slab.DrawInPenColor(&none, options);
    EXPECT_TRUE(none.calls.empty());
}

// Stands in for the host's solid Boolean: the difference keeps a's faces and adds b's, so
// that the faces of each opening's prism arrive with its tag.
class KeepingSolids final : public sys::SolidFactory2 {
public:
    int calls = 0;
    // The vertices of a come first in out and those of b follow. out must be a different solid
    // from a and b, because its vertices are replaced while theirs are still being read.
    void Combine(const sys::Solid2& a, const sys::Solid2& b, int type, sys::Solid2& out) override {
        ++calls;
        EXPECT_EQ(type, 2);
        std::vector<sys::Point3d> points = a.Vertices();
        points.insert(points.end(), b.Vertices().begin(), b.Vertices().end());
        out.SetVertices(points.data(), static_cast<int>(points.size()));
        const auto copy = [&](const sys::Solid2& from, int offset) {
            for (const sys::SolidFace& face : from.Faces()) {
                sys::SolidFace f = face;
                for (auto& e : f.edges) {
                    // An edge holds pointers into its own solid's vertex array, so each is turned
                    // into an index and looked up again in out. With 8 vertices in a, vertex 3 of
                    // b becomes vertex 11 of out.
                    e.first = out.Vertex(offset + static_cast<int>(e.first - from.Vertices().data()));
                    e.second = out.Vertex(offset + static_cast<int>(e.second - from.Vertices().data()));
                }
                out.Faces().push_back(f);
            }
        };
        // The faces can be copied only once out has its vertices, since the new edges point into
        // that storage.
        copy(a, 0);
        copy(b, a.VertexCount());
    }
};

TEST(SlabDrawing, OpeningsAreCutThroughTheSolid) {
    SlabHost host;
    KeepingSolids solids;
    host.app.solids = &solids;
    Gravik slab;
    slab.SetThickness(120);
    slab.Openings().push_back({sys::PolyVertex(sys::Point2d(1000, 1000), 200.0f)});
    slab.Openings().push_back({sys::PolyVertex(2000, 2000), sys::PolyVertex(2500, 2000), sys::PolyVertex(2500, 2500)});
    RecordingSink sink;
    sink.mode = 1;
    slab.WorldDraw(&sink, 0);
    // One Combine call per opening.
    EXPECT_EQ(solids.calls, 2);
    const std::vector<drawtest::Call> faces = sink.CallsOf("DrawPolygonWithHoles");
    // A prism has one face per side and two ends: 4 + 2 for the slab, 36 + 2 for the circle and 3
    // + 2 for the triangle, 49 in all.
    EXPECT_EQ(faces.size(), 6u + 38u + 5u) << "the slab's prism, the 36-gon's and the triangle's";
    const std::vector<drawtest::Call> flags = sink.CallsOf("SetFaceFlags");
    ASSERT_EQ(flags.size(), faces.size());
    EXPECT_EQ(static_cast<int>(flags.back().args[0]) & 128, 128) << "the last face drawn";
    // The slab's faces take indexes 0 to 5, the circle's 6 to 43 and the triangle's 44 to 48. Bits
    // 4 and 8 mark where the circle's curved run opens and closes.
    EXPECT_EQ(static_cast<int>(flags[6].args[0]) & 4, 4) << "the circle's first face";
    EXPECT_EQ(static_cast<int>(flags[6 + 37].args[0]) & 8, 8) << "the circle's last face";
}

} // namespace
} // namespace gravik
