// The strip footing's derived shape: section lines in plan, outlines, the bottom profile of
// stepped footings, the solid's pieces and faces, and its plan and export drawings.
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace korvath {
namespace {

// Checks a footing's derived geometry by changing a default footing in place and reading back what
// it draws or computes. The helper here lays the axis along +x, so offsets across the footing read
// directly as y and positions along it as x. Plan and export drawings go into recording sinks,
// while outlines, section pieces and the bottom profile are asked of the footing itself. The
// solid's faces are filled by RebuildSolid, so tests that read them call it after their last
// parameter change. Each test sets up the host fixture before it makes a footing.
ZrdShapeBasic GeometryFooting(double length = 10000) {
    ZrdShapeBasic footing;
    footing.end = sys::Point3d(length, 0, 0);
    return footing;
}

// The y of every plan line that runs the footing's length.
std::vector<double> LengthwiseLines(const drawtest::RecordingSink& sink) {
    // The values keep drawing order and duplicates, so comparing whole vectors also checks the
    // order in which the lines were drawn. End lines across the footing fail the equal-y condition
    // and drop out.
    std::vector<double> ys;
    for (const drawtest::Segment& s : sink.lines)
        if (std::abs(s.a.y - s.b.y) < 1e-9 && std::abs(s.a.x - s.b.x) > 1) ys.push_back(s.a.y);
    return ys;
}

TEST(ZrdShapeBasicGeometry, DefaultFootingPlanLinesAndOutlines) {
    testing::HostFixture host;
    ZrdShapeBasic footing = GeometryFooting();
    drawtest::RecordingSink sink;
    footing.WorldDraw(&sink, 0);
    // The inner lines lie 120 either side of the axis and the outer edges 600 further out, at 720.
    // They are expected from left to right of the direction.
    EXPECT_EQ(LengthwiseLines(sink), (std::vector<double>{720, 120, -120, -720}));
    std::vector<std::vector<sys::Point2d>> outlines;
    footing.PlanOutlines(&outlines);
    ASSERT_EQ(outlines.size(), 2u);
    // The outer outline comes first. Both run from the left start corner to the left end, then the
    // right end and the right start; other tests index corners by this order.
    EXPECT_EQ(outlines[0], (std::vector<sys::Point2d>{{0, 720}, {10000, 720}, {10000, -720}, {0, -720}}));
    EXPECT_EQ(outlines[1], (std::vector<sys::Point2d>{{0, 120}, {10000, 120}, {10000, -120}, {0, -120}}));
}

// For an axis along +x the right side is negative y. W1 = 800 therefore gives -(120 + 800) = -920,
// and W3 = 400 gives 120 + 400 = 520. Plan, export, outlines and solid must agree, or one of them
// would show the footing mirrored.
TEST(ZrdShapeBasicGeometry, TheWiderSideLiesOnTheRightOfTheDirection) {
    testing::HostFixture host;
    ZrdShapeBasic footing = GeometryFooting();
    footing.params.W1 = 800;
    footing.params.W3 = 400;
    drawtest::RecordingSink plan;
    footing.WorldDraw(&plan, 0);
    const std::vector<double> ys = LengthwiseLines(plan);
    EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), -920);
    EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), 520);
    drawtest::RecordingSink exported;
    const std::uint32_t options[2] = {0, 1};
    // The options parameter is a pointer to non-const, hence the cast. Bit 0 of the second word
    // turns the outline drawing on.
    footing.DrawInPenColor(&exported, const_cast<std::uint32_t*>(options));
    EXPECT_EQ(LengthwiseLines(exported), ys);
    std::vector<std::vector<sys::Point2d>> outlines;
    footing.PlanOutlines(&outlines);
    // Corner 0 is on the left and corner 2 on the right, so these two cover both sides.
    EXPECT_EQ(outlines[0][0].y, 520);
    EXPECT_EQ(outlines[0][2].y, -920);
    footing.RebuildSolid();
    // Starting from 0 works for both extremes because the axis lies at y 0, between the two edges.
    double low = 0;
    double high = 0;
    for (const auto& face : footing.solid.faces)
        for (const sys::Point3d& p : face.polygon) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
    EXPECT_EQ(low, -920);
    EXPECT_EQ(high, 520);
}

// The drawing export takes a layer only from a text that begins "Layer:": the footing and
// its bars go to 条形基础 and 条形基础钢筋 as the isolated footing's go to its own.
TEST(ZrdShapeBasicGeometry, TheExportPutsTheFootingAndItsBarsOnTheirLayers) {
    struct LayerSink final : drawtest::RecordingSink {
        std::vector<std::wstring> layers;
        // A key without a text is recorded as an empty string, so the expected list also shows
        // where the layer is cleared after the footing and again after its bars.
        void SetTextKey(std::uint64_t key) override {
            const wchar_t* name = sys::CadLayerKeyText(key);
            layers.push_back(name != nullptr ? name : L"");
        }
    };
    testing::HostFixture host;
    ZrdShapeBasic footing = GeometryFooting();
    LayerSink cad;
    cad.kind = sys::kDrawKindCad;
    // The value 3 sets bit 0 for the footing and bit 1 for its bars, so both layers appear in one
    // call.
    const std::uint32_t options[2] = {0, 3};
    footing.DrawInPenColor(&cad, const_cast<std::uint32_t*>(options));
    EXPECT_EQ(cad.layers, (std::vector<std::wstring>{L"Layer:条形基础", L"", L"Layer:条形基础钢筋", L""}));
}

TEST(ZrdShapeBasicGeometry, OnePieceHasSixFacesOrEight) {
    testing::HostFixture host;
    for (const int h2 : {0, 400}) {
        ZrdShapeBasic footing = GeometryFooting();
        footing.params.H2 = static_cast<std::uint16_t>(h2);
        std::vector<StripSectionPiece> pieces;
        footing.SectionPieces(&pieces);
        ASSERT_EQ(pieces.size(), 1u);
        footing.RebuildSolid();
        // A rectangular section gives four sides and two ends, 6 faces. With H2 above zero there
        // are two more, 8.
        EXPECT_EQ(footing.solid.faces.size(), h2 == 0 ? 6u : 8u);
        EXPECT_EQ(footing.solid.kind, 6);
    }
}

TEST(ZrdShapeBasicGeometry, AnEndRiseTiltsTheTopAndKeepsSectionsVertical) {
    testing::HostFixture host;
    ZrdShapeBasic footing = GeometryFooting();
    footing.params.H2 = 0;
    footing.end.z = 500;
    std::vector<StripSectionPiece> pieces;
    footing.SectionPieces(&pieces);
    ASSERT_EQ(pieces.size(), 1u);
    const double t0 = footing.TopAtStart();
    EXPECT_EQ(pieces[0].startSection[0].z, t0);
    EXPECT_EQ(pieces[0].endSection[0].z, t0 + 500);
    // Equal x at two corners of the end section shows that it stands upright and is not turned
    // square to the sloping top.
    EXPECT_EQ(pieces[0].endSection[3].x, pieces[0].endSection[0].x);
}

TEST(ZrdShapeBasicGeometry, AStepGivesFourProfilePointsAndThreePieces) {
    testing::HostFixture host;
    ZrdShapeBasic footing = GeometryFooting();
    // A change holds its place as a fraction of the length, then the levels before and after it:
    // 0.5 of 10000 is x 5000, where the bottom goes from 0 to 500.
    footing.levelChanges = {{0.5, 0, 500}};
    std::vector<sys::Point3d> profile;
    ASSERT_TRUE(footing.BottomProfile(&profile));
    const double z = footing.TopAtStart() - 800;
    // The step needs two points at the same x. The stretch after it stays at z + 500 although the
    // axis end is still at z 0.
    EXPECT_EQ(profile, (std::vector<sys::Point3d>{{0, 0, z}, {5000, 0, z}, {5000, 0, z + 500}, {10000, 0, z + 500}}));
    std::vector<StripSectionPiece> pieces;
    footing.SectionPieces(&pieces);
    ASSERT_EQ(pieces.size(), 3u);
    // The middle piece is the vertical step: its sections lie side by side along the axis.
    EXPECT_EQ(pieces[1].startSection[0].x, 5000);
    EXPECT_NE(pieces[1].startSection[2].x, 5000);
}

TEST(ZrdShapeBasicGeometry, EqualSlopesCollapseIntoOnePiece) {
    testing::HostFixture host;
    ZrdShapeBasic footing = GeometryFooting();
    footing.levelChanges = {{0.5, 300, 300}};
    footing.end.z = 300;
    std::vector<sys::Point3d> profile;
    // False means no stepped profile, not an empty one: the two end points are still filled in.
    EXPECT_FALSE(footing.BottomProfile(&profile));
    EXPECT_EQ(profile.size(), 2u);
    std::vector<StripSectionPiece> pieces;
    footing.SectionPieces(&pieces);
    EXPECT_EQ(pieces.size(), 1u);
}

TEST(ZrdShapeBasicGeometry, ALevelAxisOfNoLengthDrawsWithoutNaN) {
    testing::HostFixture host;
    // GeometryFooting is not used here, so the axis keeps its default ends. Dividing a zero
    // direction by its zero length would put NaN into the faces, even with a step present.
    ZrdShapeBasic footing;
    footing.levelChanges = {{0.5, 0, 500}};
    footing.RebuildSolid();
    for (const auto& face : footing.solid.faces)
        for (const sys::Point3d& p : face.polygon)
            EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
}

std::vector<std::wstring> Texts(const drawtest::RecordingSink& sink) {
    std::vector<std::wstring> out;
    for (const drawtest::Text& t : sink.texts)
        out.push_back(t.text);
    return out;
}

TEST(ZrdShapeBasicGeometry, LevelLabels) {
    testing::HostFixture host;
    ZrdShapeBasic footing = GeometryFooting();
    footing.showLevels = true;
    footing.levelChanges = {{0.3, 300, 500}, {0.6, 1000, 1000}};
    footing.params.name = L"TJ";
    drawtest::RecordingSink sink;
    footing.WorldDraw(&sink, 0);
    const std::vector<std::wstring> texts = Texts(sink);
    // Levels are held in millimetres and labelled in metres. Differing levels 300 and 500 are
    // joined by a tilde, while the equal pair 1000 and 1000 gives one number without decimals.
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"0.300~0.500"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"1"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"TJ"), texts.end());
    EXPECT_EQ(sink.CallsOf("DrawCircle").size(), 2u);
}

TEST(ZrdShapeBasicGeometry, TheExportDrawsEndLevelsAlwaysAndNothingWithoutItsBit) {
    testing::HostFixture host;
    ZrdShapeBasic footing = GeometryFooting();
    footing.end.z = 250;
    drawtest::RecordingSink off;
    const std::uint32_t none[2] = {0, 0};
    footing.DrawInPenColor(&off, const_cast<std::uint32_t*>(none));
    EXPECT_TRUE(off.calls.empty());
    drawtest::RecordingSink on;
    const std::uint32_t outline[2] = {0, 1};
    footing.DrawInPenColor(&on, const_cast<std::uint32_t*>(outline));
    const std::vector<std::wstring> texts = Texts(on);
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"0.250"), texts.end());
    // showLevels is left untouched here, unlike in the plan test, and the end level 250 still
    // appears as 0.250.
    EXPECT_EQ(texts.size(), 3u) << "name, start level and end level";
}

} // namespace
} // namespace korvath
