// How a slab draws: the plan colour by its top offset, its number only in the formwork
// edition, the solid only above 1000 mm², the openings on their sub-items, and the DWG export.
#include <gtest/gtest.h>

#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace gravik {
namespace {

using drawtest::RecordingSink;
using testing::SlabHost;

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
    host.app.editionTag = 0x3130306D;
    RecordingSink formwork;
    slab.WorldDraw(&formwork, 0);
    ASSERT_EQ(formwork.texts.size(), 1u);
    EXPECT_EQ(formwork.texts[0].text, L"B1");
    EXPECT_EQ(formwork.texts[0].height, 250.0f) << "the project text height and 50";
    EXPECT_EQ(formwork.texts[0].position.x, 1500.0);
}

TEST(SlabDrawing, TheSolidNeedsAThousandSquareMillimetres) {
    SlabHost host;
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
    const std::vector<drawtest::Call> flags = solid.CallsOf("SetFaceFlags");
    ASSERT_EQ(flags.size(), 6u);
    EXPECT_EQ(flags.back().args[0], 130.0);
    const std::vector<drawtest::Call> normals = solid.CallsOf("SetNormal");
    EXPECT_EQ(normals[0].args, (std::vector<double>{-1, 0, 0})) << "the edge from the last vertex faces -x";
}

TEST(SlabDrawing, OpeningsDrawOnTheirSubItemsAndTwoVerticesDrawNothing) {
    SlabHost host;
    Gravik slab;
    slab.Openings().push_back({sys::PolyVertex(sys::Point2d(500, 500), 100.0f)});
    slab.Openings().push_back({sys::PolyVertex(1, 1), sys::PolyVertex(2, 2)});
    RecordingSink sink;
    slab.WorldDraw(&sink, 0);
    const std::vector<drawtest::Call> entities = sink.CallsOf("SetEntity");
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

} // namespace
} // namespace gravik
