// BuildSupportEdgesAndIndex: over several threads every part of a floor's supports gets the edges
// its own outline gives, and the index answers what a walk of the records answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "plugins/korvath/beamcalc/support_edges_side_by_side.h"

namespace korvath {
namespace {

// Records of zero to three parts, some outlines with arcs, as a floor of walls, beams and
// columns gives them.
BeamSupportList EdgesTestSupports(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> at(-40000, 40000);
    std::uniform_real_distribution<double> size(50, 3000);
    BeamSupportList list;
    for (std::size_t i = 0; i < count; ++i) {
        auto record = std::make_unique<BeamSupport>();
        const std::size_t parts = i % 4;
        record->parts.resize(parts);
        for (std::size_t p = 0; p < parts; ++p) {
            SupportPart& part = record->parts[p];
            part.support = record.get();
            const sys::Point2d corner(at(random), at(random));
            const double w = size(random);
            const double h = size(random);
            const float bulge = (i + p) % 5 == 0 ? 0.4f : 0.0f;
            part.SetOutline({{corner, 0.0f},
                             {corner.Add(sys::Point2d(w, 0)), bulge},
                             {corner.Add(sys::Point2d(w, h)), 0.0f},
                             {corner.Add(sys::Point2d(0, h)), 0.0f}});
            record->box2d.ExtendBox(part.box);
        }
        list.push_back(std::move(record));
    }
    return list;
}

std::vector<std::uint32_t> EdgesTestWalk(const BeamSupportList& list, const sys::Bound2d& box) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->box2d.IntersectsWithin(box, 5.0)) out.push_back(static_cast<std::uint32_t>(i));
    return out;
}

// Every part's edges are the ones its vertices make, edge i from vertex i-1 to vertex i.
void ExpectEdgesOfOwnOutline(const BeamSupportList& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (const SupportPart& part : list[i]->parts) {
            ASSERT_EQ(part.edges.size(), static_cast<std::size_t>(part.vertexCount)) << "record " << i;
            for (int e = 0; e < part.vertexCount; ++e) {
                const OutlineEdge own(part.EdgeStartVertex(e), part.vertices[static_cast<std::size_t>(e)]);
                const OutlineEdge& built = part.edges[static_cast<std::size_t>(e)];
                ASSERT_EQ(built.start.x, own.start.x) << "record " << i << " edge " << e;
                ASSERT_EQ(built.start.y, own.start.y) << "record " << i << " edge " << e;
                ASSERT_EQ(built.end.x, own.end.x) << "record " << i << " edge " << e;
                ASSERT_EQ(built.end.y, own.end.y) << "record " << i << " edge " << e;
                ASSERT_EQ(built.length, own.length) << "record " << i << " edge " << e;
            }
        }
    }
}

TEST(SupportEdgesSideBySide, EveryPartGetsTheEdgesOfItsOwnOutline) {
    // Counts below one thread's claim, at it, and of many claims, on one thread and on more.
    for (const std::size_t count : {std::size_t{0}, std::size_t{5}, std::size_t{64}, std::size_t{3001}}) {
        for (const unsigned threads : {1u, 2u, 4u}) {
            SCOPED_TRACE(::testing::Message() << count << " records on " << threads << " threads");
            BeamSupportList list = EdgesTestSupports(count, 3);
            SupportPlanIndex index;
            BuildSupportEdgesAndIndex(list, index, threads);
            ExpectEdgesOfOwnOutline(list);
            ASSERT_TRUE(index.Serves(list));
            std::mt19937 random(5);
            std::uniform_real_distribution<double> at(-42000, 42000);
            std::vector<std::uint32_t> found;
            for (int s = 0; s < 200; ++s) {
                const sys::Point2d corner(at(random), at(random));
                const sys::Bound2d box(corner, corner.Add(sys::Point2d(4000, 2500)));
                index.Find(box, 5.0, found);
                ASSERT_EQ(found, EdgesTestWalk(list, box)) << "search " << s;
            }
        }
    }
}

// A part whose edges were built before keeps them: the threads only add what is missing.
TEST(SupportEdgesSideBySide, EdgesBuiltBeforeStayAsTheyAre) {
    BeamSupportList list = EdgesTestSupports(300, 9);
    SupportPart& first = list[1]->parts[0];
    first.edges.assign(1, OutlineEdge(sys::Point2d(0, 0), sys::Point2d(0, 5)));
    SupportPlanIndex index;
    BuildSupportEdgesAndIndex(list, index, 3);
    ASSERT_EQ(first.edges.size(), 1u);
    // From (0, 0) up to (0, 5): 5 long.
    EXPECT_EQ(first.edges[0].length, 5.0);
    first.edges.clear();
    first.BuildEdges();
    ExpectEdgesOfOwnOutline(list);
}

} // namespace
} // namespace korvath
