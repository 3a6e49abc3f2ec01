// The wall in the 3D views and in the DWG export: the faces with their flags, the edges with
// the opening frames, and the borders on their layer.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "host/shell/geometry_factories.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/draw/planar_face.h"
#include "tolvek/sys/solid/combine_solids.h"

namespace durvane {
namespace {

using testing::WallHost;

// The wall runs 3000 along x and is 200 thick, so its long sides lie at y = 100 and y = -100.
class Wall3d : public ::testing::Test {
protected:
    void SetUp() override {
        wall.thickness = 200;
        wall.rowCount = 2;
        wall.SetBlockHandle(WallHost::kFloor);
        wall.path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(3000, 0), 0, 0)};
        // The segments come from the path, so this has to follow each change to it; the tests
        // below hang their openings on segments[0].
        wall.RebuildSegments(false, false);
        wall.SetColor(sys::Color::FromRgb(1, 2, 3));
    }
    // The host is declared before the wall, so it is built first and destroyed last, and the wall
    // lives wholly within it.
    WallHost host;
    CQiangGouJian wall;
};

// Keeps each key in order, and the layer text of those that are not 0. A key of 0 ends a layer, so
// it adds to keys but not to layers.
class KeySink final : public drawtest::RecordingSink {
public:
    std::vector<std::uint64_t> keys;
    std::vector<std::wstring> layers;
    void SetTextKey(std::uint64_t key) override {
        keys.push_back(key);
        if (key != 0) layers.emplace_back(sys::CadLayerKeyText(key));
        // The call is passed on so that the base class still sees the key.
        RecordingSink::SetTextKey(key);
    }
};

// The flags take bytes 4 to 7 of a 16-byte block and the rest stays 0. They are copied bytewise
// because a byte buffer need not be aligned for a 32-bit write.
std::vector<std::uint8_t> WallDrawing3dExportOptions(std::uint32_t flags) {
    std::vector<std::uint8_t> options(16, 0);
    std::memcpy(options.data() + 4, &flags, sizeof flags);
    return options;
}

TEST_F(Wall3d, AStraightLoopGivesItsTopSidesAndBottomWithTheirFlags) {
    drawtest::RecordingSink solid;
    solid.mode = 1;
    wall.WorldDraw(&solid, 0);
    std::vector<double> flags;
    for (const drawtest::Call& c : solid.CallsOf("SetFaceFlags")) flags.push_back(c.args[0]);
    // The order matters as much as the values: the top comes first with 0, then the four sides
    // with 1, and the bottom last with 128.
    EXPECT_EQ(flags, (std::vector<double>{0, 1, 1, 1, 1, 128}));
    EXPECT_EQ(solid.CallsOf("DrawPolygon").size(), 6u);
    const std::vector<drawtest::Call> normals = solid.CallsOf("SetNormal");
    ASSERT_EQ(normals.size(), 6u);
    EXPECT_EQ(normals.front().args[2], 1) << "the top faces up";
    EXPECT_EQ(normals.back().args[2], -1) << "the bottom faces down";
    EXPECT_EQ(solid.CallsOf("SetColor")[0].args, (std::vector<double>{1, 2, 3}));
}

TEST_F(Wall3d, EdgesOfTheFacesAndBothFramesOfAnOpening) {
    drawtest::RecordingSink edges;
    edges.mode = 2;
    wall.WorldDraw(&edges, 0);
    const std::size_t plain = edges.CallsOf("DrawLine3d").size();
    // Each face draws its own outline, so an edge shared by two faces is drawn twice: 4 + 4 + 16 =
    // 24 lines for a box of 12 edges.
    EXPECT_EQ(plain, 4u + 4u + 4u * 4u) << "top, bottom and four side faces";
    WallOpening o;
    o.from = 1000;
    o.to = 2000;
    o.bottom = 800;
    o.height = 1000;
    wall.segments[0].openings.push_back(o);
    drawtest::RecordingSink withOpening;
    withOpening.mode = 3;
    wall.WorldDraw(&withOpening, 0);
    const std::vector<drawtest::Call> lines = withOpening.CallsOf("DrawLine3d");
    // The opening adds one rectangle of four lines on each side of the wall, 24 + 8 = 32, and they
    // follow the wall's own edges.
    ASSERT_EQ(lines.size(), plain + 8u);
    // The first frame on the left of the path (y = +100), from (1000, 800) to (2000, 1800).
    const drawtest::Call& first = lines[plain];
    // This is the frame's lower edge, at the opening's bottom of 800.
    EXPECT_EQ(first.args, (std::vector<double>{1000, 100, 800, 2000, 100, 800}));
    // Four lines make a frame, so the second one starts four further on.
    EXPECT_EQ(lines[plain + 4].args[1], -100) << "then the frame on the right";
}

// A half circle: its band is drawn from the two tessellated arcs, bottom quads, top quads and
// the side quads all round, the closing one flagged 129; the edges follow the arcs.
TEST_F(Wall3d, AnArcLoopGivesBottomTopAndSideQuadsTheClosingOneFlagged129) {
    // A bulge of 1 is tan(180° / 4), a half circle.
    wall.path[0].bulge = 1.0f;
    wall.RebuildSegments(false, false);
    drawtest::RecordingSink solid;
    solid.mode = 1;
    wall.WorldDraw(&solid, 0);
    std::vector<double> flags;
    for (const drawtest::Call& c : solid.CallsOf("SetFaceFlags")) flags.push_back(c.args[0]);
    ASSERT_FALSE(flags.empty()) << "an arc loop is drawn";
    // With m points per arc: m - 1 bottom quads, m - 1 top quads and 2m side quads.
    const std::size_t m = (flags.size() + 2) / 4;
    // The division above drops a remainder, so this makes sure the count really has that form
    // before m is used as an index.
    ASSERT_EQ(flags.size(), 4 * m - 2);
    EXPECT_EQ(flags[0], 4) << "the first bottom facet";
    // For m = 10 the bottom quads are 0 to 8, the top quads 9 to 17 and the side quads 18 to 37.
    EXPECT_EQ(flags[m - 2], 8) << "the last bottom facet";
    EXPECT_EQ(flags[m - 1], 4) << "the first top facet";
    EXPECT_EQ(flags[2 * m - 3], 8);
    EXPECT_EQ(flags[2 * m - 2], 5) << "the first side quad";
    EXPECT_EQ(flags.back(), 129) << "the closing side quad";
    const std::vector<drawtest::Call> normals = solid.CallsOf("SetNormal");
    ASSERT_EQ(normals.size(), flags.size());
    EXPECT_NEAR(normals[0].args[2], -1, 1e-9) << "the bottom faces down";
    EXPECT_NEAR(normals[m - 1].args[2], 1, 1e-9) << "the top faces up";
    EXPECT_NEAR(normals[2 * m - 2].args[2], 0, 1e-9) << "a side stands upright";

    drawtest::RecordingSink edges;
    edges.mode = 2;
    wall.WorldDraw(&edges, 0);
    // Four uprights, the two end edges at both levels, and both arcs of m - 1 pieces at both.
    EXPECT_EQ(edges.CallsOf("DrawLine3d").size(), 4u + 4u + 4u * (m - 1));
}

// The library's own solid Boolean, as the host answers it.
class WallDrawing3dLibrarySolids final : public sys::SolidFactory2 {
public:
    void Combine(const sys::Solid2& a, const sys::Solid2& b, int type, sys::Solid2& out) override {
        sys::CombineSolids(a, b, type, out);
    }
};

// Flags and colour are set before the face they apply to, so the sink remembers the latest of each
// and stores them with every face. These overrides do not reach the base class, so such calls are
// missing from its record; DrawPolygon is not overridden and is still recorded.
class CutSink final : public drawtest::RecordingSink {
public:
    struct Face {
        std::size_t loops;
        std::uint64_t flags;
        bool red;
    };
    std::vector<Face> faces;
    std::uint64_t flags = 0;
    bool red = false;
    void SetFaceFlags(std::uint64_t f) override { flags = f; }
    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) override { red = r == 255 && g == 0 && b == 0; }
    void DrawPolygonWithHoles(const sys::PlanarFace& face) override { faces.push_back({face.loops.size(), flags, red}); }
};

// An opening whose middle lies in the loop is cut out of its faces: both long sides get a hole,
// the reveals and the opening's bottom are red, and the last face carries 128.
TEST_F(Wall3d, AnOpeningInsideTheLoopIsCutFromItsFacesWithRedReveals) {
    WallDrawing3dLibrarySolids solids;
    // The host holds only a pointer to this local object, so it has to be cleared before the test
    // ends.
    host.app.solids = &solids;
    WallOpening o;
    o.from = 1000;
    o.to = 2000;
    o.bottom = 800;
    o.height = 1000;
    wall.segments[0].openings.push_back(o);
    CutSink sink;
    sink.mode = 1;
    wall.WorldDraw(&sink, 0);
    // Cleared before the first ASSERT, which leaves the function at once on failure and would
    // otherwise leave the host pointing at a dead object.
    host.app.solids = nullptr;
    ASSERT_FALSE(sink.faces.empty()) << "the loop is drawn as its cut solid";
    EXPECT_TRUE(sink.CallsOf("DrawPolygon").empty());
    std::size_t holed = 0, red = 0;
    for (const CutSink::Face& f : sink.faces) {
        // Two loops are the outline and one hole.
        if (f.loops == 2) ++holed;
        if (f.red) ++red;
    }
    EXPECT_EQ(holed, 2u) << "both long sides get a hole";
    EXPECT_EQ(red, 4u) << "the two reveals, the lintel and the sill";
    EXPECT_GE(sink.faces.back().flags, 128u);
    // Only the last face may reach 128. Writing k + 1 on the left avoids taking 1 from an unsigned
    // size.
    for (std::size_t k = 0; k + 1 < sink.faces.size(); ++k) EXPECT_LT(sink.faces[k].flags, 128u) << k;

    // An opening beyond the loop is not cut: the faces are drawn plain.
    wall.segments[0].openings[0].from = 5000;
    // The wall is 3000 long, so 5000 to 6000 lies past its end.
    wall.segments[0].openings[0].to = 6000;
    // The solids are available again, so it is the opening's position that makes the wall draw
    // plain, not a missing Boolean.
    host.app.solids = &solids;
    drawtest::RecordingSink plain;
    plain.mode = 1;
    wall.WorldDraw(&plain, 0);
    host.app.solids = nullptr;
    EXPECT_EQ(plain.CallsOf("DrawPolygon").size(), 6u);
}

TEST_F(Wall3d, TheExportDrawsTheBordersOnTheirLayerOnlyWhenAsked) {
    struct Case {
        std::uint32_t flags;
        int kind;
        std::size_t borders;
        bool layer;
    } cases[] = {
        {0x000, 7, 0, false}, {0x300, 7, 0, false}, {0x080, 7, 1, true}, {0x380, 7, 1, true}, {0x080, 3, 1, false},
    };
    for (const Case& c : cases) {
        KeySink sink;
        sink.kind = c.kind;
        std::vector<std::uint8_t> options = WallDrawing3dExportOptions(c.flags);
        wall.DrawInPenColor(&sink, options.data());
        EXPECT_EQ(sink.CallsOf("DrawBulgePolyline").size(), c.borders) << c.flags;
        ASSERT_EQ(sink.layers.size(), c.layer ? 1u : 0u) << c.flags;
        if (c.layer) {
            EXPECT_EQ(sink.layers[0], L"Layer:墙边框");
            // Without the closing 0, whatever is drawn next would still carry the border layer's
            // key.
            EXPECT_EQ(sink.keys.back(), 0u) << "the layer key is cleared after the borders";
        }
        if (c.borders > 0) {
            // The borders start in black and not in the wall's own colour of 1, 2, 3.
            EXPECT_EQ(sink.CallsOf("SetColor")[0].args, (std::vector<double>{0, 0, 0}));
        }
        if (c.flags == 0) {
            EXPECT_TRUE(sink.calls.empty());
        }
    }
}

TEST_F(Wall3d, TheExportAddsTheDowelLayoutForBit8AndTheUpperOneForBit9) {
    // Puts a bar on the wall's floor and hands back what the wall keeps to refer to it.
    auto stored = [&](std::unique_ptr<sys::Entity> bar) { return host.database.Put(std::move(bar), WallHost::kFloor); };
    auto vertical = [&](double x, bool dowel) {
        auto bar = std::make_unique<CQiang_LiJin>();
        bar->spec = sys::GradeDiameter(3, 16);
        // The depth is what tells a dowel from an ordinary vertical bar here: above 0 it is one.
        bar->dowelDepth = dowel ? 600 : 0;
        bar->points.resize(1);
        bar->points[0].bottom = sys::Point3d(x, 0, 0);
        wall.verticalBars.push_back(stored(std::move(bar)));
    };
    // One dowel and two ordinary bars give each flag its own circle count: 1 for bit 8, 2 for bit
    // 9, 3 for both.
    vertical(500, true);
    vertical(700, false);
    vertical(900, false);
    auto horizontal = std::make_unique<CQiang_SPGangJin>(0, 200);
    horizontal->spec = sys::RebarSpacingSpec::FromText(L"C12@200");
    horizontal->runs.emplace_back(QiangBarPath{QiangBarVertex(0, 0, 0), QiangBarVertex(3000, 0, 0)},
                                  std::vector<std::int32_t>{100, 300, 500}, kRunSame);
    HorizontalBarEntry entry;
    entry.barId = stored(std::move(horizontal));
    entry.displayOffsets = {sys::Point2d(0, 600)};
    wall.horizontalBars.push_back(entry);
    wall.number = L"Q1";

    struct Case {
        std::uint32_t flags;
        std::size_t circles;
        bool runLabel;
    } cases[] = {{0x080, 0, false}, {0x180, 1, false}, {0x280, 2, true}, {0x380, 3, true}};
    for (const Case& c : cases) {
        KeySink sink;
        sink.kind = 7;
        std::vector<std::uint8_t> options = WallDrawing3dExportOptions(c.flags);
        wall.DrawInPenColor(&sink, options.data());
        EXPECT_EQ(sink.CallsOf("DrawCircle").size(), c.circles) << std::hex << c.flags;
        // Only the spacing part is looked for, so the rest of the label's wording is free to
        // change.
        const bool labelled = std::any_of(sink.texts.begin(), sink.texts.end(),
                                          [](const auto& t) { return t.text.find(L"@200") != std::wstring::npos; });
        EXPECT_EQ(labelled, c.runLabel) << std::hex << c.flags;
        if (c.flags == 0x080) {
            EXPECT_EQ(sink.layers, std::vector<std::wstring>{L"Layer:墙边框"});
        } else {
            // The layers and their order are the same whichever of the two bits is set: 0x180 also
            // opens the horizontal bar layer, though no run label appears.
            EXPECT_EQ(sink.layers, (std::vector<std::wstring>{L"Layer:墙边框", L"Layer:墙水平筋", L"Layer:墙立筋",
                                                              L"Layer:墙名称"}));
            EXPECT_EQ(sink.keys.back(), 0u);
        }
    }
}

} // namespace
} // namespace durvane
