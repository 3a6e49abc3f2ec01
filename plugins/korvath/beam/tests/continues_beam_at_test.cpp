#include <gtest/gtest.h>

#include "plugins/korvath/beam/beam_continues_at.h"
#include "plugins/korvath/beam/zrd_foucs.h"

namespace korvath {
namespace {

// Another beam along +x ends at (6000, 0); does this beam's span run on from there?
TEST(ContinuesBeamAt, EndSegmentAlongTheLineContinuesIt) {
    struct Case {
        sys::Point2d a, b;
        bool continues;
    } const cases[] = {
        {{6000, 0}, {9000, 0}, true},         // starts at the end, straight on
        {{9000, 0}, {6005, 0}, true},         // ends there, from ahead
        {{6000, 0}, {8000, 2000}, false},     // 45 degrees off
        {{6000, -3000}, {6000, 3000}, false}, // crosses it: the end lies inside the segment
        {{6000, 0}, {7000, 500}, true},       // 27 degrees off: within
        {{6000, 0}, {7000, 600}, false},      // 31 degrees off: not
    };
    const sys::Line2d line({5000, 0}, {1, 0});
    for (const Case& c : cases) {
        ZrdFoucs beam;
        beam.AppendSpan(BeamSpanModel(c.a, c.b));
        EXPECT_EQ(beam.ContinuesBeamAt({6000, 0}, line, 300, 0), c.continues) << c.b.x << "," << c.b.y;
        EXPECT_EQ(BeamContinuesAt(beam, {6000, 0}, line, 300, 0), c.continues);
        EXPECT_FALSE(beam.ContinuesBeamAt({6000, 0}, line, 300, -1));
        EXPECT_FALSE(beam.ContinuesBeamAt({6000, 0}, line, 300, 1));
    }
    sys::Entity other;
    EXPECT_FALSE(BeamContinuesAt(other, {6000, 0}, line, 300, 0));
}

} // namespace
} // namespace korvath
