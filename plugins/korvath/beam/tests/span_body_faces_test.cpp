/*
 * Builds a one-span beam, asks the span for the faces of its solid body and checks their count,
 * order, normals and heights. BodyFaces hands back a list the span keeps, while BuildBodyFaces
 * fills a vector of the caller. The checks lean on a fixed order, with a top face first and its
 * bottom second. A centre line edited after BodyFaces has run shows in the faces only once
 * ResetCaches has been called.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"

namespace korvath {
namespace {

// A beam with one straight span (0, 0)-(6000, 0) of its own section.
struct OneSpanBeam {
    ZrdFoucs beam;
    BeamSpanModel* span = nullptr;
    int top = 0;

    explicit OneSpanBeam(int width = 300, int height = 600, int secondHeight = 0,
                         std::vector<sys::Point2d> points = {sys::Point2d(0, 0), sys::Point2d(6000, 0)})
    {
        BeamSpanModel s(points);
        s.bottomNote.Section.width = static_cast<std::uint16_t>(width);
        s.bottomNote.Section.height = static_cast<std::uint16_t>(height);
        s.bottomNote.Section.secondHeight = static_cast<std::uint16_t>(secondHeight);
        // The beam gets the same section as the span, so the two agree on width and height
        // whichever of them is read.
        beam.notation.Section = s.bottomNote.Section;
        beam.AppendSpan(s);
        span = beam.GetSpan(0);
        std::int32_t value = 0;
        // The top is asked for, not assumed, so the tests write expected heights relative to it.
        // gtest's ASSERT macros return from the function and cannot stand in a constructor, hence
        // EXPECT.
        EXPECT_TRUE(QueryBeamSpan(*span, kSpanTop, &beam, &value));
        top = value;
    }
};

void ExpectNormal(const sys::LoopFace& face, double x, double y, double z)
{
    EXPECT_NEAR(face.plane.normal.x, x, 1e-9);
    EXPECT_NEAR(face.plane.normal.y, y, 1e-9);
    EXPECT_NEAR(face.plane.normal.z, z, 1e-9);
}

// Every loop point lies on the face's own plane.
void ExpectPlanar(const std::vector<sys::LoopFace>& faces)
{
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Guards the loops[0] below. A failed ASSERT leaves only this helper, and the calling test
        // goes on.
        ASSERT_EQ(faces[i].loops.size(), 1u);
        for (const sys::Point3d& p : faces[i].loops[0]) EXPECT_NEAR(faces[i].plane.SignedDistance(p), 0.0, 1e-6) << i;
    }
}

TEST(SpanBodyFaces, StraightLevelSpanIsAPrismOfSixFaces)
{
    OneSpanBeam f;
    const std::vector<sys::LoopFace>& faces = f.span->BodyFaces(&f.beam, false);
    ASSERT_EQ(faces.size(), 6u);
    ExpectPlanar(faces);
    ExpectNormal(faces[0], 0, 0, 1);
    for (const sys::Point3d& p : faces[0].loops[0]) EXPECT_EQ(p.z, f.top);
    ExpectNormal(faces[1], 0, 0, -1);
    for (const sys::Point3d& p : faces[1].loops[0]) EXPECT_EQ(p.z, f.top - 600);
    // Start face, right side, end face, left side: the sides' normals point into the body.
    ExpectNormal(faces[2], 1, 0, 0);
    ExpectNormal(faces[3], 0, 1, 0);
    // Half of the 300 width, to the right of a span running along +x.
    for (const sys::Point3d& p : faces[3].loops[0]) EXPECT_EQ(p.y, -150.0);
    ExpectNormal(faces[4], -1, 0, 0);
    ExpectNormal(faces[5], 0, -1, 0);
}

TEST(SpanBodyFaces, CantileverTapersUnderALevelTopOrOverALevelBottom)
{
    struct Case {
        bool foundation;
        int startTop, startBottom, endTop, endBottom; // relative to the span's top
    };
    // The depth goes from 600 at the start to secondHeight 400 at the far end. The first row keeps
    // the top level and lifts the bottom to -400; the foundation row keeps the bottom at -600 and
    // lowers the top to 400 - 600 = -200.
    const Case cases[] = {
        {false, 0, -600, 0, -400},
        {true, 0, -600, -200, -600},
    };
    for (const Case& c : cases) {
        OneSpanBeam f(300, 600, 400);
        if (c.foundation) f.beam.notation.SetKind(kBeamKindJL);
        f.span->SetCantileverKind(2);
        std::vector<sys::LoopFace> faces;
        f.span->BuildBodyFaces(faces, &f.beam, kSpanTop, false);
        ASSERT_EQ(faces.size(), 6u);
        ExpectPlanar(faces);
        // The start face and the end face.
        double startTop = -1e9, startBottom = 1e9, endTop = -1e9, endBottom = 1e9;
        for (const sys::Point3d& p : faces[2].loops[0]) {
            startTop = std::max(startTop, p.z);
            startBottom = std::min(startBottom, p.z);
        }
        for (const sys::Point3d& p : faces[4].loops[0]) {
            endTop = std::max(endTop, p.z);
            endBottom = std::min(endBottom, p.z);
        }
        EXPECT_EQ(startTop, f.top + c.startTop) << c.foundation;
        EXPECT_EQ(startBottom, f.top + c.startBottom) << c.foundation;
        EXPECT_EQ(endTop, f.top + c.endTop) << c.foundation;
        EXPECT_EQ(endBottom, f.top + c.endBottom) << c.foundation;
    }
}

TEST(SpanBodyFaces, ArcSpanHasTwoSideFacesPerOutlineStep)
{
    OneSpanBeam f;
    f.span->centreLine[0].bulge = 1.0f;
    f.span->ResetCaches();
    const std::vector<sys::LoopFace>& faces = f.span->BodyFaces(&f.beam, false);
    // The outline holds both long edges, so h points belong to each and make h - 1 steps. With h =
    // 5 that is 2 * 4 sides plus top, bottom and two ends, 12 faces; h = 2 would give the six of a
    // straight span.
    const std::size_t h = f.span->outlineCache.size() / 2;
    ASSERT_GT(h, 2u);
    EXPECT_EQ(faces.size(), 4 + 2 * (h - 1));
    ExpectPlanar(faces);
    for (const sys::Point3d& p : faces[0].loops[0]) EXPECT_EQ(p.z, f.top);
    for (const sys::Point3d& p : faces[1].loops[0]) EXPECT_EQ(p.z, f.top - 600);
}

TEST(SpanBodyFaces, SlopedSpanFollowsItsTopProfile)
{
    OneSpanBeam f(300, 600, 0, {sys::Point2d(0, 0), sys::Point2d(3000, 0), sys::Point2d(6000, 0)});
    f.span->topProfile = {sys::Point3d(0, 0, 3000), sys::Point3d(3000, 0, 3600), sys::Point3d(6000, 0, 3600)};
    std::vector<sys::LoopFace> faces;
    f.span->BuildBodyFaces(faces, &f.beam, kSpanTop, true);
    // Each of the two segments has its own top, bottom and two sides, 8 faces, and the two ends
    // make 10.
    ASSERT_EQ(faces.size(), 10u);
    ExpectPlanar(faces);
    // The first top face rises from 3000 to 3600; its bottom lies 600 below it, square to it.
    double low = 1e9, high = -1e9;
    for (const sys::Point3d& p : faces[0].loops[0]) {
        low = std::min(low, p.z);
        high = std::max(high, p.z);
    }
    EXPECT_EQ(low, 3000.0);
    EXPECT_EQ(high, 3600.0);
    // The point lies midway along the rising top line. Dividing by the normal's length gives a
    // true distance even when the normal is not a unit vector. Measured straight down, the gap
    // would be about 612 instead of 600.
    EXPECT_NEAR(std::abs(faces[1].plane.SignedDistance(sys::Point3d(1500, 0, 3300))) /
                    std::sqrt(faces[1].plane.normal.Dot(faces[1].plane.normal)),
                600.0, 1e-6);

    // Without the top line the same span is a level body.
    f.span->BuildBodyFaces(faces, &f.beam, kSpanTop, false);
    // One top and one bottom now cover both segments: 4 + 2 * 2 = 8. The vector still held 10
    // faces, so this also shows that it is refilled and not appended to.
    EXPECT_EQ(faces.size(), 8u);
}

TEST(SpanBodyFaces, CachedFacesHoldUntilTheCachesAreReset)
{
    OneSpanBeam f;
    EXPECT_EQ(f.span->BodyFaces(&f.beam, false).size(), 6u);
    f.span->centreLine[0].bulge = 1.0f;
    // Still the straight body: changing the centre line does not by itself drop the cached faces.
    EXPECT_EQ(f.span->BodyFaces(&f.beam, false).size(), 6u);
    f.span->ResetCaches();
    EXPECT_GT(f.span->BodyFaces(&f.beam, false).size(), 6u);
}

} // namespace
} // namespace korvath
