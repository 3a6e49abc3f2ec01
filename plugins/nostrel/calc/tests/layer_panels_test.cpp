// Layer panels: which faces a layer takes, which coplanar faces form one panel, and the U-bar
// faces along a seam of their own raft.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/layer_panels.h"
#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/raft/zrd_dj.h"

namespace nostrel {
namespace {

using testing::MakeRaft;
using testing::Rectangle;

// A solid of separate prisms (their faces share no vertex object).
sys::Solid2
Prisms(const std::vector<std::pair<std::vector<sys::Point2d>, std::pair<double, ZrdBase*>>>& parts) {
    // A part's level is the height of its top face: a level of 3002.5 gives a base at 2502.5, and
    // the prism is 500 high.
    sys::Solid2 out;
    std::vector<sys::Point3d> points;
    std::vector<sys::Solid2> prisms;
    for (const auto& [outline, level] : parts) {
        sys::Solid2 p;
        // The member's address goes in as the face tag, which is how a face later says whose it
        // is.
        p.BuildPrism(outline.data(), outline.data(), static_cast<int>(outline.size()), level.first - 500, 500,
                     reinterpret_cast<std::intptr_t>(level.second));
        prisms.push_back(std::move(p));
    }
    // All vertices are gathered and set in one go before a face is copied, because edges hold
    // pointers into the solid's vertex storage.
    for (const sys::Solid2& p : prisms)
        points.insert(points.end(), p.Vertices().begin(), p.Vertices().end());
    out.SetVertices(points.data(), static_cast<int>(points.size()));
    // Index in the joined solid of the current prism's first vertex. If the first prism has 8
    // vertices, vertex 3 of the second becomes 11.
    int base = 0;
    for (const sys::Solid2& p : prisms) {
        for (const sys::SolidFace& f : p.Faces()) {
            sys::SolidFace copy = f;
            for (auto& edge : copy.edges) {
                // The copied edge still points into its own prism, which dies when this function
                // returns. Subtracting that prism's first vertex gives an index, and the index
                // finds the same corner in the joined solid.
                edge.first = out.Vertex(base + static_cast<int>(edge.first - p.Vertices().data()));
                edge.second = out.Vertex(base + static_cast<int>(edge.second - p.Vertices().data()));
            }
            out.Faces().push_back(copy);
        }
        base += p.VertexCount();
    }
    return out;
}

class LayerPanels : public ::testing::Test {
protected:
    testing::CalcHost host;
};

TEST_F(LayerPanels, CoplanarTopFacesOfOneRaftThatShareNoVertexAreTwoPanels) {
    auto raft = MakeRaft(Rectangle(0, 0, 1000, 1000), 500);
    // Both tops lie at 3000 and carry the same raft, with a gap from x 1000 to 2000, so only the
    // missing common vertex can part them.
    const sys::Solid2 solid = Prisms({{Rectangle(0, 0, 1000, 1000), {3000, raft.get()}},
                                      {Rectangle(2000, 0, 3000, 1000), {3000, raft.get()}}});
    std::vector<LayerPanel> panels;
    GatherLayerPanels(&solid, 0, 40, false, nullptr, panels);
    EXPECT_EQ(panels.size(), 2u);
}

TEST_F(LayerPanels, AFaceTwoAndAHalfMillimetresHigherIsAGroupOfItsOwn) {
    auto raft = MakeRaft(Rectangle(0, 0, 1000, 1000), 500);
    // The prisms are equally high, so their undersides differ by the same 2.5 mm: 2500 and 2502.5.
    const sys::Solid2 solid = Prisms({{Rectangle(0, 0, 1000, 1000), {3000, raft.get()}},
                                      {Rectangle(2000, 0, 3000, 1000), {3002.5, raft.get()}}});
    std::vector<LayerPanel> panels;
    GatherLayerPanels(&solid, 0, 40, false, nullptr, panels);
    ASSERT_EQ(panels.size(), 2u);
    // Bottom faces (code 2) and no other layer's faces.
    panels.clear();
    // The list is emptied before each further call, so that every count covers one layer code
    // alone.
    GatherLayerPanels(&solid, 2, 40, false, nullptr, panels);
    EXPECT_EQ(panels.size(), 2u);
    panels.clear();
    GatherLayerPanels(&solid, 6, 40, false, nullptr, panels); // pit bottoms
    EXPECT_TRUE(panels.empty());
}

TEST_F(LayerPanels, TouchingTopFacesFormOnePanel) {
    auto raft = MakeRaft(Rectangle(0, 0, 2000, 1000), 500);
    sys::Solid2 solid;
    // Two rows of three points: point k + 3 lies straight across from point k, which the edges
    // below rely on.
    const std::vector<sys::Point3d> points{{0, 0, 0},    {1000, 0, 0},    {2000, 0, 0},
                                           {0, 1000, 0}, {1000, 1000, 0}, {2000, 1000, 0}};
    solid.SetVertices(points.data(), 6);
    for (int k = 0; k < 2; ++k) {
        sys::SolidFace f;
        // One origin serves both faces since all six points lie at z 0. The normal is given by
        // hand and points up, which makes these top faces.
        f.plane = sys::Plane3d(sys::Point3d(0, 0, 1), points[0]);
        f.tag = reinterpret_cast<std::intptr_t>(raft.get());
        // The faces run 0, 1, 4, 3 and 1, 2, 5, 4. They use the very same vertex objects 1 and 4,
        // unlike the faces that Prisms makes, and that is what joins them.
        f.edges = {{solid.Vertex(k), solid.Vertex(k + 1)},
                   {solid.Vertex(k + 1), solid.Vertex(k + 4)},
                   {solid.Vertex(k + 4), solid.Vertex(k + 3)},
                   {solid.Vertex(k + 3), solid.Vertex(k)}};
        solid.Faces().push_back(f);
    }
    std::vector<LayerPanel> panels;
    GatherLayerPanels(&solid, 1, 40, false, nullptr, panels);
    ASSERT_EQ(panels.size(), 1u);
    // A panel is a list of faces, so a size of 2 means that both squares ended up in the one
    // panel.
    EXPECT_EQ(panels[0].size(), 2u);
}

TEST_F(LayerPanels, UBarsLeaveASideThatRunsAlongItsRaftsSeamForThirtyMillimetres) {
    struct Case {
        double overlap;
        bool taken;
    };
    // The two overlaps sit on either side of the limit: 29 mm still leaves the side its U-bars, 30
    // mm takes them away.
    for (const Case c : {Case{29, true}, Case{30, false}}) {
        auto raft = MakeRaft(Rectangle(0, 0, 1000, 1000), 500);
        raft->closureFlags = 0; // U closure
        const sys::Solid2 solid = Prisms({{Rectangle(0, 0, 1000, 1000), {3000, raft.get()}}});
        // The seam lies on the side x = 1000 (outward normal +x), running down along the
        // neighbour's edge to y 1000 - overlap.
        RaftSeam seam;
        seam.points[0] = {1000, 3000};
        // The side spans y 0 to 1000, so a seam ending at 971 shares 29 mm with it and one ending
        // at 970 shares 30 mm.
        seam.points[1] = {1000, 1000 - c.overlap};
        // The seam names the raft that the prism's faces are tagged with, so the side is tested
        // against a seam of its own raft.
        seam.raft = raft.get();
        const std::vector<RaftSeam> seams{seam};
        std::vector<LayerPanel> panels;
        GatherLayerPanels(&solid, 11, 40, false, &seams, panels);
        bool sideTaken = false;
        for (const LayerPanel& p : panels)
            for (const sys::SolidFace* f : p)
                if (f->plane.normal.x > 0.99) sideTaken = true;
        EXPECT_EQ(sideTaken, c.taken) << c.overlap;
        // The four upright sides lie in four planes and give a panel each, while the top and
        // bottom give none. Losing the side at x = 1000 leaves three.
        EXPECT_EQ(panels.size(), c.taken ? 4u : 3u);
    }
}

TEST_F(LayerPanels, ASlopeEdgesSideOnASeamCarriesTopBarsAndOffItBottomBars) {
    ZrdDJ edge;
    const sys::Solid2 solid = Prisms({{Rectangle(0, 0, 1000, 1000), {3000, &edge}}});
    // The seam runs along y 30 mm beyond the side x = 1000, facing it.
    RaftSeam seam;
    // This seam runs towards +y, against the direction of the seam in the U-bar test, because here
    // it belongs to the neighbour's side and faces the slope edge.
    seam.points[0] = {1030, 0};
    seam.points[1] = {1030, 1000};
    const std::vector<RaftSeam> seams{seam};
    // Tells whether a layer code takes the side at x = 1000, the one face whose outward normal
    // points along +x. The seam distance decides if the seam 30 mm away counts as touching: 40
    // reaches it, 20 does not.
    const auto sideTaken = [&](int code, int seamDistance, const std::vector<RaftSeam>* with) {
        std::vector<LayerPanel> panels;
        GatherLayerPanels(&solid, code, seamDistance, false, with, panels);
        for (const LayerPanel& p : panels)
            for (const sys::SolidFace* f : p)
                if (f->plane.normal.x > 0.99) return true;
        return false;
    };
    EXPECT_TRUE(sideTaken(0, 40, &seams)) << "on the seam with a cover of 40: top bars";
    EXPECT_FALSE(sideTaken(2, 40, &seams)) << "and no bottom bars";
    EXPECT_FALSE(sideTaken(0, 20, &seams)) << "30 mm off the seam with a cover of 20";
    EXPECT_TRUE(sideTaken(2, 20, &seams));
    EXPECT_FALSE(sideTaken(2, 20, nullptr)) << "without seams a slope edge carries nothing";
    // Its bottom carries bottom bars, never top bars; its top neither.
    std::vector<LayerPanel> bottom, top;
    // With a distance of 40 the side belongs to the top bars, so the bottom layer is checked here
    // by its downward face alone.
    GatherLayerPanels(&solid, 2, 40, false, &seams, bottom);
    GatherLayerPanels(&solid, 0, 40, false, &seams, top);
    EXPECT_TRUE(std::any_of(bottom.begin(), bottom.end(),
                            [](const LayerPanel& p) { return p.front()->plane.normal.z < -0.99; }));
    // The absolute value covers both the top and the bottom face. An empty list would pass as
    // well, but the first expectation above shows that this same call yields the side. Looking at
    // the front face is enough because a panel's faces are coplanar.
    EXPECT_TRUE(std::none_of(top.begin(), top.end(),
                             [](const LayerPanel& p) { return std::fabs(p.front()->plane.normal.z) > 0.99; }));
}

} // namespace
} // namespace nostrel
