// Outlines offset inward: rectangles, an L whose inner corner splits the offset sides, a
// circle, an outward arc, and a clockwise outline that offsets outward.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/geometry/outline_offsetting.h"

namespace pellimor {
namespace {

struct Piece {
    int type;
    sys::Point2d start, end;
};

std::vector<Piece> Pieces(const EdgeList& edges) {
    std::vector<Piece> pieces;
    for (const auto& edge : edges)
        pieces.push_back({edge->TypeCode(), edge->Start(), edge->End()});
    return pieces;
}

void ExpectSegments(const EdgeList& edges,
                    const std::vector<std::pair<sys::Point2d, sys::Point2d>>& expected) {
    const std::vector<Piece> pieces = Pieces(edges);
    ASSERT_EQ(pieces.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "edge " << i);
        EXPECT_EQ(pieces[i].type, Line::kSegment);
        EXPECT_NEAR(pieces[i].start.x, expected[i].first.x, 1e-6);
        EXPECT_NEAR(pieces[i].start.y, expected[i].first.y, 1e-6);
        EXPECT_NEAR(pieces[i].end.x, expected[i].second.x, 1e-6);
        EXPECT_NEAR(pieces[i].end.y, expected[i].second.y, 1e-6);
    }
}

TEST(OutlineOffsetting, RectangleGivesOneSegmentPerSide) {
    EdgeList edges;
    BuildOffsetEdges({{0, 0}, {600, 0}, {600, 400}, {0, 400}}, edges, 40);
    ExpectSegments(
        edges,
        {{{40, 40}, {560, 40}}, {{560, 40}, {560, 360}}, {{560, 360}, {40, 360}}, {{40, 360}, {40, 40}}});
}

TEST(OutlineOffsetting, LShapeSplitsAtTheInnerCornerLines) {
    EdgeList edges;
    BuildOffsetEdges({{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}}, edges, 40);
    // Ten segments: the offset L, cut where the offset sides of the inner corner, extended,
    // meet it at (160, 40) and (40, 160), and those two extensions from (160, 160). The side
    // at x = 560 stops at (560, 160): its meeting with y = 560 would cross the outline.
    ExpectSegments(edges, {
                              {{40, 40}, {160, 40}},
                              {{160, 40}, {560, 40}},
                              {{560, 40}, {560, 160}},
                              {{560, 160}, {160, 160}},
                              {{160, 160}, {40, 160}},
                              {{160, 40}, {160, 160}},
                              {{160, 160}, {160, 560}},
                              {{160, 560}, {40, 560}},
                              {{40, 560}, {40, 160}},
                              {{40, 160}, {40, 40}},
                          });
}

TEST(OutlineOffsetting, CircleGivesTwoHalfArcs) {
    EdgeList edges;
    BuildOffsetEdges({{sys::Point2d(300, 0), 1.0f}, {sys::Point2d(300, 600), 1.0f}}, edges, 40);
    const std::vector<Piece> pieces = Pieces(edges);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].type, Line::kArc);
    EXPECT_EQ(pieces[0].start, sys::Point2d(300, 40));
    EXPECT_EQ(pieces[0].end, sys::Point2d(300, 560));
    EXPECT_EQ(edges[0]->GetBulge(), 1);
    EXPECT_EQ(pieces[1].start, sys::Point2d(300, 560));
    EXPECT_EQ(pieces[1].end, sys::Point2d(300, 40));
    EXPECT_EQ(edges[1]->GetBulge(), 1);
}

TEST(OutlineOffsetting, AnOutwardArcIsRecutBetweenTheNeighbouringLines) {
    // A 600 x 400 rectangle whose right side bulges outwards.
    const float bulge = 0.3f;
    EdgeList edges;
    BuildOffsetEdges({{0, 0}, {sys::Point2d(600, 0), bulge}, {600, 400}, {0, 400}}, edges, 40);
    const std::vector<Piece> pieces = Pieces(edges);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].type, Line::kSegment);
    EXPECT_EQ(pieces[1].type, Line::kArc);
    EXPECT_EQ(pieces[2].type, Line::kSegment);
    EXPECT_EQ(pieces[3].type, Line::kSegment);
    // The arc's ends lie on the offset lines y = 40 and y = 360, 40 mm inside the arc.
    EXPECT_NEAR(pieces[1].start.y, 40, 1e-6);
    EXPECT_NEAR(pieces[1].end.y, 360, 1e-6);
    EXPECT_NEAR(pieces[0].end.x, pieces[1].start.x, 1e-6);
    EXPECT_NEAR(pieces[2].start.x, pieces[1].end.x, 1e-6);
    EXPECT_GT(pieces[1].start.x, 560);
    EXPECT_GT(edges[1]->GetBulge(), 0);
    EXPECT_LT(edges[1]->GetBulge(), bulge) << "a smaller circle through ends as far apart";
}

TEST(OutlineOffsetting, AClockwiseOutlineOffsetsOutward) {
    EdgeList edges;
    BuildOffsetEdges({{0, 0}, {0, 400}, {600, 400}, {600, 0}}, edges, 40);
    ExpectSegments(edges, {{{-40, -40}, {-40, 440}},
                           {{-40, 440}, {640, 440}},
                           {{640, 440}, {640, -40}},
                           {{640, -40}, {-40, -40}}});
}

TEST(OutlineOffsetting, NeighboursOnlyAppendsAndRebuildingReplaces) {
    EdgeList edges;
    BuildOffsetEdgesNeighbours({{0, 0}, {600, 0}, {600, 400}, {0, 400}}, edges, 20);
    BuildOffsetEdgesNeighbours({{0, 0}, {600, 0}, {600, 400}, {0, 400}}, edges, 20);
    EXPECT_EQ(edges.size(), 8u) << "appended twice";
    BuildOffsetEdges({{0, 0}, {600, 0}, {600, 400}, {0, 400}}, edges, 20);
    ASSERT_EQ(edges.size(), 4u) << "emptied first";
    EXPECT_EQ(edges[0]->Start(), sys::Point2d(20, 20));
    // With corners between neighbours only, the L's side at x = 560 reaches y = 560 (its
    // neighbour is y = 160): no far corner refuses anything.
    EdgeList l;
    BuildOffsetEdgesNeighbours({{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}}, l, 40);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[1]->Start(), sys::Point2d(560, 40));
    EXPECT_EQ(l[1]->End(), sys::Point2d(560, 160));
    EXPECT_EQ(l[3]->Start(), sys::Point2d(160, 160));
}

} // namespace
} // namespace pellimor
