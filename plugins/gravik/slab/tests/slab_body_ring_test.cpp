// A slab's body follows its arc edges: the pieces the ring cuts an arc into, and the slab's
// formwork measured from that body against a hand working by GB 50854 (the concrete's
// area against the forms: the bottom and the four sides of a slab standing free).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_body_ring.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_result_row.h"

namespace gravik {
namespace {

using testing::SlabHost;

// A slab 3000 by 6000 from the origin, 100 thick, its edge from (3000,6000) to (0,6000)
// carrying the bulge.
std::vector<sys::PolyVertex> Outline(float bulge) {
    std::vector<sys::PolyVertex> outline = {sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0),
                                            sys::PolyVertex(3000, 6000), sys::PolyVertex(0, 6000)};
    outline[2].bulge = bulge;
    return outline;
}

double SquareMetres(const sys::MoldAreaItem& item) {
    return item.first > 0 ? item.first * 1e-6 * item.second : item.second * 1e-3;
}

double Formwork(Gravik& slab) {
    sys::MoldCollector collector(0);
    collector.AddEntity(&slab);
    std::vector<sys::MoldResultRow> rows;
    collector.Compute(nullptr, rows);
    double area = 0;
    for (const sys::MoldResultRow& row : rows) {
        for (const sys::MoldAreaItem& item : row.areaItems) area += SquareMetres(item);
        for (const sys::MoldAreaItem& item : row.contactItems) area -= SquareMetres(item);
    }
    return area;
}

TEST(SlabBody, AnArcEdgeIsCutIntoShortPiecesOnItsOwnEdge) {
    // The arc of bulge 0.2 over the 3000 chord: sweep 4*atan(0.2) = 0.789582 rad, radius
    // 3000/(2*sin(0.394791)) = 3900, 3900*0.789582 = 3079.37 long: 62 pieces of at most 50.
    const SlabBodyRing ring = MakeSlabBodyRing(Outline(0.2f));
    ASSERT_EQ(ring.points.size(), 3u + 62u);
    for (std::size_t k = 0; k < ring.points.size(); ++k) {
        const bool onArc = k >= 2 && k < 2 + 62;
        EXPECT_EQ(ring.edge[k], onArc ? 2u : k < 2 ? k : 3u) << k;
        EXPECT_EQ(ring.arc[k], onArc) << k;
        if (!onArc) continue;
        // Every point of the arc lies on its circle, centre (1500, 6000 - 3900*cos(0.394791)).
        const double cy = 6000 - 3900 * std::cos(2 * std::atan(0.2));
        EXPECT_NEAR(std::hypot(ring.points[k].x - 1500, ring.points[k].y - cy), 3900, 0.01) << k;
        EXPECT_GT(ring.points[k].y, 6000 - 1e-6) << "the arc swells outwards, away from the slab";
    }
    const SlabBodyRing straight = MakeSlabBodyRing(Outline(0.0f));
    EXPECT_EQ(straight.points.size(), 4u);
}

TEST(SlabBody, TheFormworkOfAnArcEdgeGoesByTheArc) {
    SlabHost host;
    struct Case {
        float bulge;
        double area; // m²
        const char* working;
    };
    // The segment of bulge 0.2 over 3.0: 3.9²/2*(0.789582 - sin 0.789582) = 0.60477 m²,
    // the arc 3.07937 m long. Sides 0.1 high.
    const Case cases[] = {
        {0.0f, 19.8, "3.0*6.0 + (3.0+6.0)*2*0.1"},
        {0.2f, 20.41271, "3.0*6.0 + 0.60477 + (3.0+6.0+6.0+3.07937)*0.1, swelling outwards"},
        {-0.2f, 19.20317, "3.0*6.0 - 0.60477 + (3.0+6.0+6.0+3.07937)*0.1, bent inwards"},
    };
    for (const Case& c : cases) {
        Gravik slab;
        slab.SetBlockHandle(SlabHost::kFloor);
        slab.SetThickness(100);
        slab.SetOutline(Outline(c.bulge));
        // The pieces' chords keep the bottom within 0.001 m² of the arc's; the curved side
        // is the sum of its 62 pieces, each 0.1*0.0497 = 0.00497 m² taken as 0.005 (whole
        // thousandths of a m²): 0.002 m² more.
        EXPECT_NEAR(Formwork(slab), c.area, 0.003) << c.working;
    }
}

TEST(SlabBody, TheArcsPiecesMakeOneCurvedSide) {
    SlabHost host;
    Gravik slab;
    slab.SetBlockHandle(SlabHost::kFloor);
    slab.SetThickness(100);
    // The arc on the edge that closes the outline, whose sides are drawn first.
    std::vector<sys::PolyVertex> outline = Outline(0.0f);
    outline[3].bulge = 0.2f;
    slab.SetOutline(outline);
    drawtest::RecordingSink sink;
    sink.mode = 1;
    slab.WorldDraw(&sink, 0);
    const std::vector<drawtest::Call> flags = sink.CallsOf("SetFaceFlags");
    // The 6000 arc: radius 7800, 7800*0.789582 = 6158.7 long, 124 pieces; then three
    // straight sides, the top and the bottom.
    ASSERT_EQ(flags.size(), 124u + 3u + 2u);
    EXPECT_EQ(flags[0].args[0], 1.0 + 4.0) << "the run opens on the arc's first piece";
    for (std::size_t i = 1; i + 1 < 124; ++i) EXPECT_EQ(flags[i].args[0], 1.0) << i;
    EXPECT_EQ(flags[123].args[0], 1.0 + 8.0) << "and closes on its last";
    for (std::size_t i = 124; i < 127; ++i) EXPECT_EQ(flags[i].args[0], 1.0) << i;
    EXPECT_EQ(flags[127].args[0], 0.0);
    EXPECT_EQ(flags[128].args[0], 130.0);
}

} // namespace
} // namespace gravik
