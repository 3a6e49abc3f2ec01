// The seven edges of each step, in the order every flight type draws them.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/staircalc/step_solid.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace mirvale {
namespace {

TEST(StepSolid, EachStepHasItsRiserAndTreadAcrossAndOnBothSides) {
    drawtest::RecordingSink sink;
    // Two steps across a width of 1000: the risers at y = 100 and 400, the treads 300 deep
    // and 150 up each.
    const auto riser = [](int i) { return 100.0 + 300.0 * i; };
    const auto height = [](int i) { return 150.0 * i; };
    DrawStepEdges(&sink, 1000, 2, riser, height);
    const struct {
        sys::Point3d a, b;
    } expected[] = {
        {{0, 100, 0}, {1000, 100, 0}},        // the first riser's foot
        {{0, 100, 150}, {1000, 100, 150}},    // its top
        {{0, 400, 150}, {1000, 400, 150}},    // the tread's far edge
        {{0, 100, 0}, {0, 100, 150}},         // the riser at x = 0
        {{0, 100, 150}, {0, 400, 150}},       // the tread at x = 0
        {{1000, 100, 0}, {1000, 100, 150}},   // the riser at x = 1000
        {{1000, 100, 150}, {1000, 400, 150}}, // the tread at x = 1000
        {{0, 400, 150}, {1000, 400, 150}},    // the second riser's foot, the first tread's edge again
        {{0, 400, 300}, {1000, 400, 300}},    // its top
        {{0, 700, 300}, {1000, 700, 300}},    // the last tread's far edge
        {{0, 400, 150}, {0, 400, 300}},       // the second riser at x = 0
        {{0, 400, 300}, {0, 700, 300}},       // the second tread at x = 0
        {{1000, 400, 150}, {1000, 400, 300}}, // the second riser at x = 1000
        {{1000, 400, 300}, {1000, 700, 300}}, // the second tread at x = 1000
    };
    ASSERT_EQ(sink.lines.size(), std::size(expected));
    for (std::size_t i = 0; i < sink.lines.size(); ++i) {
        EXPECT_EQ(sink.lines[i].a.x, expected[i].a.x) << i;
        EXPECT_EQ(sink.lines[i].a.y, expected[i].a.y) << i;
        EXPECT_EQ(sink.lines[i].a.z, expected[i].a.z) << i;
        EXPECT_EQ(sink.lines[i].b.x, expected[i].b.x) << i;
        EXPECT_EQ(sink.lines[i].b.y, expected[i].b.y) << i;
        EXPECT_EQ(sink.lines[i].b.z, expected[i].b.z) << i;
    }
}

} // namespace
} // namespace mirvale
