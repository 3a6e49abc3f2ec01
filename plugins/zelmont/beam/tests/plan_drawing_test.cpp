// The member in plan: the outline, the span texts with their edit keys, and the
// collective label switched by the annotation toggles.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zelmont/beam/tests/floor_fixture.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/common/module_state.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace zelmont {
namespace {

std::vector<double> TextKeys(ZrdMBFouces& beam) {
    drawtest::RecordingSink sink;
    sink.kind = 1;
    sink.mode = 0;
    beam.WorldDraw(&sink, 0);
    std::vector<double> keys;
    for (const drawtest::Call& c : sink.CallsOf("SetTextKey"))
        keys.push_back(c.args[0]);
    return keys;
}

TEST(PlanDrawing, SpanTextsAndLabelCarryTheirEditKeys) {
    testing::FloorFixture floor;
    ZrdMBFouces* beam = floor.Beam({0, 0}, {3000, 0});
    beam->AddSpan({3000, 0}, {6000, 0}, false);
    beam->spans[1].section.topOffset = 100;
    beam->number = L"3";
    EXPECT_EQ(TextKeys(*beam), (std::vector<double>{0x1000, 0x2001, 0x1001, 1, 2}));

    Module().showInSituAnnotation = 0;
    Module().showCollectiveAnnotation = 0;
    EXPECT_TRUE(TextKeys(*beam).empty());
    Module().showInSituAnnotation = 1;
    Module().showCollectiveAnnotation = 1;
}

// A beam within a few degrees of the vertical has its texts read upwards whichever way it was
// drawn: a direction is turned half round when it points right but nearly straight down, or
// points anywhere else but nearly straight up. 100 across 6000 is 0.95 degrees off the
// vertical and 293 across 6000 2.8 degrees (cos 0.99881), inside the 3 degrees (0.9986) of
// that rule; 500 across 6000 is 4.8 degrees off.
TEST(PlanDrawing, TextsAlongANearlyVerticalBeamReadUpwards) {
    struct Case {
        sys::Point2d start, end;
        sys::Point2d reads; // the direction the texts run in
    };
    const Case cases[] = {
        {{0, 6000}, {100, 0}, {-100, 6000}},  // down, a little to the right: turned
        {{0, 0}, {-100, 6000}, {-100, 6000}}, // up, a little to the left: as drawn
        {{0, 0}, {100, 6000}, {100, 6000}},   // up, a little to the right
        {{0, 0}, {-293, 6000}, {-293, 6000}}, // up and left, 2.8 degrees off: still as drawn
        {{0, 6000}, {500, 0}, {500, -6000}},  // down and right, 4.8 degrees off: as drawn
        {{500, 0}, {0, 6000}, {500, -6000}},  // up and left, 4.8 degrees off: turned
    };
    for (const Case& c : cases) {
        testing::FloorFixture floor;
        ZrdMBFouces* beam = floor.Beam(c.start, c.end);
        beam->number = L"3";
        drawtest::RecordingSink sink;
        sink.kind = 1;
        sink.mode = 0;
        beam->WorldDraw(&sink, 0);
        ASSERT_EQ(sink.texts.size(), 2u) << c.end.x; // the span's section and the number
        const double angle = std::atan2(c.reads.y, c.reads.x);
        for (const drawtest::Text& t : sink.texts)
            EXPECT_NEAR(t.angle, angle, 1e-6) << t.text << " from " << c.start.x << "," << c.start.y;
    }
}

TEST(PlanDrawing, PenDrawingOnlyWithThePlanOption) {
    testing::FloorFixture floor;
    ZrdMBFouces* beam = floor.Beam({0, 0}, {3000, 0});
    struct Options {
        std::uint32_t field = 0;
        std::uint32_t flags = 0;
    } options;
    drawtest::RecordingSink none;
    beam->DrawInPenColor(&none, &options);
    EXPECT_TRUE(none.calls.empty());
    options.flags = 0x400;
    drawtest::RecordingSink outline;
    beam->DrawInPenColor(&outline, &options);
    EXPECT_EQ(outline.CallsOf("DrawPolyline").size(), 1u);
    EXPECT_TRUE(outline.CallsOf("FillPolygon2d").empty());
    EXPECT_TRUE(outline.CallsOf("SetTextKey").empty());
    options.flags = 0xC00;
    drawtest::RecordingSink texts;
    beam->DrawInPenColor(&texts, &options);
    EXPECT_EQ(texts.CallsOf("SetTextKey").size(), 2u); // the span's section and the notation
}

} // namespace
} // namespace zelmont
