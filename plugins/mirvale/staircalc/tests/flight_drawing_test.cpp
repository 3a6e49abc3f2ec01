// The plain flight drawn in its frame: the plan symbol, the faces of its solid and its edges.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/staircalc/lt_zz.h"
#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "plugins/mirvale/common/level_mark.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace mirvale {
namespace {

// The faces as they arrive, with their flags.
class FaceSink final : public drawtest::RecordingSink {
public:
    // Runs parallel to flags: both grow by one entry in DrawPolygon, so flags[i] belongs to
    // faces[i].
    std::vector<std::vector<sys::Point3d>> faces;
    std::vector<std::uint64_t> flags;
    std::uint64_t lastFlags = 0;
    // The flags stay in force until the next call, so one call can cover several polygons;
    // DrawPolygon stamps each face with the value current at that moment.
    void SetFaceFlags(std::uint64_t f) override { lastFlags = f; }
    void DrawPolygon(const sys::Point3d* p, int n) override {
        faces.emplace_back(p, p + n);
        flags.push_back(lastFlags);
    }
};

// The line indices below rest on the drawing order: four outline lines first, then the tread
// lines, then the three strokes of the arrow. The eleventh tread adds no line, as its far edge
// lies on the outline.
TEST(FlightDrawing, ThePlanShowsTheTreadsAndTheArrowUp) {
    MirvaleData_AT flight; // 11 treads of 280 over 3080
    drawtest::RecordingSink sink;
    flight.DrawPlan(&sink, 1300);
    const auto lines = sink.CallsOf("DrawLine2d");
    EXPECT_EQ(lines.size(), 4u + 10u + 3u) << "outline, ten tread lines, the arrow";
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0].text, L"上");
    const auto text = sink.CallsOf("DrawText").at(0).args;
    // The text stands in the middle of the width: 1300 / 2 = 650.
    EXPECT_NEAR(text[0], 650, 1e-9);
    EXPECT_NEAR(text[1], 0.2 * 280, 1e-3);
    EXPECT_NEAR(text[3], 0.6 * 280, 1e-3) << "height";
    EXPECT_EQ(text[5], 1) << "centred on its base line";
    EXPECT_NEAR(lines[4].args[1], 280, 1e-3) << "the first tread line";
    EXPECT_NEAR(lines.back().args[4], 3 * 280, 1e-3) << "the arrow's head at three treads";
}

// The tests read faces by index, so the order is part of the contract: 0 to 21 alternate riser and
// tread, 22 and 23 are the ends, 24 is the soffit, 25 and 26 the sides.
TEST(FlightDrawing, TheSolidHasItsStepsEndsSoffitAndSides) {
    MirvaleData_AT flight;
    FaceSink sink;
    flight.DrawSolid(&sink, 1300, false);
    ASSERT_EQ(sink.faces.size(), 2u * 11 + 5) << "a riser and a tread per step, two ends, soffit, two sides";
    // Eleven treads take twelve risers, so the rise of 1600 gives 133.33 a step; it is rounded to
    // float here before it enters the waist below, which is compared to 1e-6.
    const double hs = static_cast<float>(1600.0f / 12);
    // The first riser stands at y 0 from 0 to one riser up.
    EXPECT_EQ(sink.faces[0][2].x, 1300);
    EXPECT_NEAR(sink.faces[0][2].z, hs, 1e-3);
    EXPECT_EQ(sink.flags[1], 0u) << "a tread";
    EXPECT_EQ(sink.flags[24], 2u) << "the soffit";
    ASSERT_EQ(sink.faces[25].size(), 24u) << "the side's 2n + 2 points";
    EXPECT_EQ(sink.flags[26], 0x81u);
    EXPECT_EQ(sink.faces[26].front().y, sink.faces[25].back().y) << "the near side runs the other way";
    // The thickness of 120 is measured square to the slope, so its plumb depth is 120 / cos: the
    // tangent is 133.33 / 280 = 0.476 and the depth about 132.9.
    const double waist = 120 / std::cos(std::atan(hs / static_cast<float>(3080.0f / 11)));
    EXPECT_NEAR(sink.faces[25][0].z, -waist, 1e-6);

    FaceSink mirrored;
    // Mirroring leaves the corners where they are and turns round the order in which each face
    // lists them, so the first corner of one equals the last of the other.
    flight.DrawSolid(&mirrored, 1300, true);
    ASSERT_EQ(mirrored.faces.size(), sink.faces.size());
    EXPECT_EQ(mirrored.faces[0].front().z, sink.faces[0].back().z) << "each face reversed";
    EXPECT_EQ(mirrored.faces[0].front().x, sink.faces[0].back().x);
}

TEST(FlightDrawing, TheBeamsAndThePlatformAreBoxesWithTheirFormworkFaces) {
    LT_ZZ assembly;
    assembly.flight = std::make_unique<MirvaleData_AT>();
    assembly.platform.width = 1500;
    FaceSink sink;
    assembly.DrawSolid(&sink, 1300, 2700, false);
    ASSERT_EQ(sink.faces.size(), 27u + 5 * 6) << "the flight, then TL1, the platform, TL2 to TL4";
    // Faces 0 to 26 belong to the flight, so the six from 27 on are TL1's box.
    const std::vector<std::uint64_t> flags(sink.flags.begin() + 27, sink.flags.begin() + 33);
    EXPECT_EQ(flags, (std::vector<std::uint64_t>{0, 1, 2, 1, 1, 0x81})) << "top, sides, soffit, ends";
    EXPECT_EQ(sink.faces[27][1].x, 2700) << "TL1's top runs across the stair";
    FaceSink mirrored;
    assembly.DrawSolid(&mirrored, 1300, 2700, true);
    // A box face has four corners, so reversing it swaps corner 0 with corner 3.
    EXPECT_EQ(mirrored.faces[27][0].x, sink.faces[27][3].x);
    EXPECT_EQ(mirrored.faces[27][0].y, sink.faces[27][3].y);

    // A width of zero marks a beam as absent. What remains is the flight with 7 * 11 + 8 = 85
    // edges and two boxes, TL1 and the platform, with 12 each: 109.
    assembly.beams[1].width = assembly.beams[2].width = assembly.beams[3].width = 0;
    drawtest::RecordingSink edges;
    assembly.DrawEdges(&edges, 1300, 2700);
    EXPECT_EQ(edges.CallsOf("DrawLine3d").size(), 7u * 11 + 8 + 2 * 12) << "absent beams are not drawn";
}

TEST(FlightDrawing, EdgesAndAFlightWithoutGeometry) {
    MirvaleData_AT flight;
    drawtest::RecordingSink sink;
    flight.DrawEdges(&sink, 1300);
    EXPECT_EQ(sink.CallsOf("DrawLine3d").size(), 7u * 11 + 8);

    for (int variant = 0; variant < 2; ++variant) {
        // A fresh flight for each variant, so that the steps or the rise alone is zero. Either is
        // enough to suppress every call to the sink in plan, solid and edges.
        MirvaleData_AT flat;
        (variant == 0 ? flat.stepCount : flat.height) = 0;
        drawtest::RecordingSink none;
        flat.DrawPlan(&none, 1300);
        flat.DrawSolid(&none, 1300, false);
        flat.DrawEdges(&none, 1300);
        EXPECT_TRUE(none.calls.empty()) << variant;
    }
}

} // namespace
} // namespace mirvale

namespace mirvale {
namespace {

TEST(FlightDetail, TreadLinesAndTheProfileRunFromTheOrigin) {
    MirvaleData_AT flight;
    quicktest::StrokeSink render;
    // The return value is the number of steps, not of lines: 11 steps have 10 lines between them.
    EXPECT_EQ(flight.DrawTreadLines(&render, {100, 50}, 1300), 11);
    ASSERT_EQ(render.strokes.size(), 10u);
    EXPECT_NEAR(render.strokes[0].a.x, 100 + 280, 1e-9);
    // The lines run towards smaller y, from 50 down to 50 - 1300 = -1250.
    EXPECT_NEAR(render.strokes[0].b.y, 50 - 1300, 1e-9);

    quicktest::StrokeSink profile;
    // The last argument is the direction along x: with -1 the flight extends from 1000 to 1000 -
    // 3080 = -2080. The 24 points are joined by 23 strokes.
    flight.DrawProfile(&profile, 0x00FF00, {1000, 0}, 250, -1);
    EXPECT_EQ(profile.lastColor, 0x00FF00);
    ASSERT_EQ(profile.strokes.size(), 23u) << "2n + 2 points";
    EXPECT_NEAR(profile.strokes[0].b.x, 1000 - 3080, 1e-3) << "the soffit runs the other way";

    MirvaleData_AT one;
    // A single step has no inner edge, so nothing is drawn while the count returned is still 1.
    one.stepCount = 1;
    quicktest::StrokeSink none;
    EXPECT_EQ(one.DrawTreadLines(&none, {0, 0}, 1300), 1);
    EXPECT_TRUE(none.strokes.empty());
}

TEST(FlightDetail, TheLevelMarkStandsOnItsApex) {
    quicktest::StrokeSink render;
    // The size of 300 is both the height and the full width: the upper corners lie at 100 + 150
    // and 100 - 150, at y 200 + 300. The strokes go from the apex to the right, across to the left
    // and back.
    DrawLevelMark({100, 200}, 300, 7, &render);
    ASSERT_EQ(render.strokes.size(), 3u);
    EXPECT_EQ(render.strokes[0].b, (sys::Point2d{250, 500}));
    EXPECT_EQ(render.strokes[1].b, (sys::Point2d{-50, 500}));
    EXPECT_EQ(render.strokes[2].b, (sys::Point2d{100, 200}));
}

} // namespace
} // namespace mirvale
