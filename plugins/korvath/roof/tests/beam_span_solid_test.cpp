// A beam span 300 wide along x from 0 to 6000 under sloped roofs: its top faces cut along the
// roofs' outlines, strips and quads along its lines, its end planes and a squared end.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/roof/beam_span_solid.h"

namespace korvath {
namespace {

// Roof A from x 0 to 3000 rises from 3000 to 3600 (a fifth); roof B from 3000 to 6000 falls
// back to 3000: a ridge across the span at 3000.
PlaneFace RoofA() { return PlaneFace({{0, -1000, 3000}, {3000, -1000, 3600}, {3000, 1000, 3600}, {0, 1000, 3000}}); }
PlaneFace RoofB() { return PlaneFace({{3000, -1000, 3600}, {6000, -1000, 3000}, {6000, 1000, 3000}, {3000, 1000, 3600}}); }

BeamSpanSolid Span(double z) {
    BeamSpanSolid span;
    span.width = 300;
    span.groups[0].edge1 = {{0, 150, z}, {6000, 150, z}};
    span.groups[0].edge2 = {{0, -150, z}, {6000, -150, z}};
    span.groups[0].centre = {{0, 0, z}, {6000, 0, z}};
    return span;
}

double HeightAt(const PlaneFace& face, double x) {
    for (const sys::Point3d& c : face.corners)
        if (std::abs(c.x - x) < 0.01) return c.z;
    return -1;
}

double MinX(const PlaneFace& face) {
    double x = 1e300;
    for (const sys::Point3d& c : face.corners) x = std::min(x, c.x);
    return x;
}

// Two roof planes over one span: one face under each, cut at the ridge; the heights are the
// planes': 3000 at both ends and 3600 at the ridge (3000 + 3000 / 5), each truncated to a
// whole mm (so within 1 below). No part is left over.
TEST(BeamSpanSolid, TwoRoofPlanesOverOneSpanGiveOneTopFaceEachCutAtTheRidge) {
    std::vector<PlaneFace> roofs{RoofA(), RoofB()};
    BeamSpanSolid span = Span(2800);
    BuildSpanTopFaces(span, roofs);
    ASSERT_EQ(span.faces.size(), 2u);
    std::sort(span.faces.begin(), span.faces.end(), [](const PlaneFace& a, const PlaneFace& b) { return MinX(a) < MinX(b); });
    EXPECT_EQ(span.faces[0].corners.size(), 4u);
    EXPECT_NEAR(HeightAt(span.faces[0], 0), 3000, 1);
    EXPECT_NEAR(HeightAt(span.faces[0], 3000), 3600, 1);
    EXPECT_NEAR(HeightAt(span.faces[1], 3000), 3600, 1);
    EXPECT_NEAR(HeightAt(span.faces[1], 6000), 3000, 1);
    EXPECT_DOUBLE_EQ(MinX(span.faces[1]), 3000);
}

// Only roof A: the part beyond its outline is a face of its own; its corners at the ridge
// take the roof face's corner heights (3600), those at 6000 the edge lines' (2800).
TEST(BeamSpanSolid, ThePartNoRoofCoversTakesTheHeightsOfTheFacesCornersAndTheEdges) {
    std::vector<PlaneFace> roofs{RoofA()};
    BeamSpanSolid span = Span(2800);
    BuildSpanTopFaces(span, roofs);
    ASSERT_EQ(span.faces.size(), 2u);
    const PlaneFace& rest = span.faces[1];
    EXPECT_DOUBLE_EQ(MinX(rest), 3000);
    EXPECT_NEAR(HeightAt(rest, 3000), 3600, 1);
    EXPECT_DOUBLE_EQ(HeightAt(rest, 6000), 2800);
}

TEST(BeamSpanSolid, StripsQuadsEndPlanesAndASquaredEnd) {
    BeamSpanSolid span = Span(3000);
    span.width = 251; // a half width of 126
    BuildSpanStripFaces(span);
    ASSERT_EQ(span.groups[0].faces.size(), 1u);
    const std::vector<sys::Point3d>& strip = span.groups[0].faces[0].corners;
    ASSERT_EQ(strip.size(), 4u);
    EXPECT_DOUBLE_EQ(strip[0].y, -126);
    EXPECT_DOUBLE_EQ(strip[2].y, 126);
    EXPECT_TRUE(span.groups[1].faces.empty());
    std::vector<PlaneFace> quads;
    CollectSpanQuads(span, &quads);
    EXPECT_EQ(quads.size(), 1u);

    // The start plane of a span that rises a fifth carries the slope back: 6000 before its
    // start at 3000 the edges lie 1200 lower, at 1800.
    BeamSpanSolid sloped = Span(0);
    for (auto* line : {&sloped.groups[0].edge1, &sloped.groups[0].edge2}) {
        (*line)[0].z = 3000;
        (*line)[1].z = 4200;
    }
    const PlaneFace start = SpanEndPlane(sloped, true);
    BeamSpanSolid before = Span(0);
    for (auto* line : {&before.groups[0].edge1, &before.groups[0].edge2})
        for (sys::Point3d& p : *line) p.x -= 6000;
    LiftSpanEdgesToPlane(before, start);
    EXPECT_NEAR(before.groups[0].edge1.front().z, 1800, 1);
    EXPECT_NEAR(before.groups[0].edge2.back().z, 3000, 1);
    EXPECT_FALSE(before.Equals(sloped));
    EXPECT_TRUE(sloped.Equals(sloped));

    // Edge 1 ends 100 short of the centre line's end, edge 2 50 beyond it: both end at 50.
    BeamSpanSolid skew = Span(0);
    skew.groups[0].edge1.back().x = 5900;
    skew.groups[0].edge2.back().x = 6050;
    skew.groups[0].SquareEnd(false);
    EXPECT_DOUBLE_EQ(skew.groups[0].edge1.back().x, 6050);
    EXPECT_DOUBLE_EQ(skew.groups[0].edge2.back().x, 6050);
}

} // namespace
} // namespace korvath
