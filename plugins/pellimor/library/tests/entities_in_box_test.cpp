// The geometry taken for a detail's frame.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/library/entities_in_box.h"
#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"

namespace pellimor {
namespace {

// Offers single entities to CollectEntitiesInBox with a square frame from 0 to 100 and a tolerance
// of 3, and counts what is taken. Without crossing, a line or polyline needs a point inside the
// widened frame; with it, an edge running through is enough. Circles are judged by their centre.
DetailFrame Frame() {
    DetailFrame f;
    f.minX = 0;
    f.minY = 0;
    f.maxX = 100;
    f.maxY = 100;
    return f;
}

// The result points at e, so for a temporary circle it may only be used within the same
// expression, as the size checks do.
std::vector<const sys::CadEntity*> Collect(const sys::CadEntity& e, bool crossing,
                                           const sys::Matrix44& offset = {}) {
    std::vector<const sys::CadEntity*> out;
    CollectEntitiesInBox(Frame(), {&e}, out, crossing, 3, offset);
    return out;
}

TEST(EntitiesInBoxTest, LineWithOneEndInsideIsTakenWithoutCrossing) {
    const sys::CadLine line({50, 50}, {500, 50});
    EXPECT_EQ(Collect(line, false).size(), 1U);
}

TEST(EntitiesInBoxTest, LineAcrossTheFrameOnlyWhenCrossingIsAllowed) {
    const sys::CadLine line({-50, 50}, {500, 50});
    EXPECT_TRUE(Collect(line, false).empty());
    EXPECT_EQ(Collect(line, true).size(), 1U);
    // This line passes above the frame at y 500, so allowing crossing makes no difference.
    const sys::CadLine away({-50, 500}, {500, 500});
    EXPECT_TRUE(Collect(away, true).empty());
}

// The limits are -3 and 103, both excluded: a centre at 102.9 is in, one at 103 is out, although
// its radius of 5 reaches into the frame.
TEST(EntitiesInBoxTest, ToleranceWidensTheFrameStrictly) {
    EXPECT_EQ(Collect(sys::CadCircle({102.9, 50}, 5), false).size(), 1U);
    EXPECT_TRUE(Collect(sys::CadCircle({103, 50}, 5), false).empty());
    EXPECT_TRUE(Collect(sys::CadCircle({-3, 50}, 5), false).empty());
}

TEST(EntitiesInBoxTest, ClosingEdgeOfAClosedPolylineCrosses) {
    // Every vertex outside; only the closing edge, from (500,50) to (-50,50), crosses.
    const sys::PolyVertex v[] = {{-50, 50}, {-50, 500}, {500, 500}, {500, 50}};
    const sys::CadPolyline open(v, 4, false, 0);
    const sys::CadPolyline closed(v, 4, true, 0);
    EXPECT_TRUE(Collect(open, true).empty());
    EXPECT_EQ(Collect(closed, true).size(), 1U);
    EXPECT_TRUE(Collect(closed, false).empty());
}

TEST(EntitiesInBoxTest, ArcIsNeverTaken) {
    // The whole arc lies inside the frame, so its position is not what rules it out.
    const sys::CadArc arc({50, 50}, 10, 0, 3);
    EXPECT_TRUE(Collect(arc, true).empty());
}

TEST(EntitiesInBoxTest, PointsGoThroughTheOffset) {
    const sys::CadCircle circle({1050, 1050}, 5);
    EXPECT_TRUE(Collect(circle, false).empty());
    // The offset moves the centre from (1050, 1050) to (50, 50).
    EXPECT_EQ(Collect(circle, false, sys::Matrix44::Translation(-1000, -1000, 0)).size(), 1U);
}

} // namespace
} // namespace pellimor
