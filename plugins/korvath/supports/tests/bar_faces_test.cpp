/*
 * Lays straight bars through support outlines and checks the faces found along them. A test builds
 * members in a SupportScene, collects pointers to their parts with ListOf, runs a search on the
 * SupportList and reads the outcome from its hits. Parts and hits point into the scene, so the
 * scene is declared first and outlives the list. Some tests change a flag on a support after the
 * list is built and rely on the search reading it through those pointers. Several follow-up calls,
 * such as the level crossing and the length to a point, work on a list whose hits are already
 * filled.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plugins/korvath/supports/support_list.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath {
namespace {

using testing::Rectangle;
using testing::SupportScene;

// Stores the address of each part in the order given, without a search and without dropping
// duplicates, so a test controls exactly which pieces are examined and in which order. The
// supports must stay alive while the list is in use.
SupportList ListOf(std::initializer_list<BeamSupport*> supports)
{
    // The list's own line does not matter to the bar searches here: their distances count from the
    // origin of the bar passed in.
    SupportList list({0, 0}, {1, 0}, sys::Bound3d(), 0, 0, 0);
    for (BeamSupport* s : supports) {
        for (SupportPart& p : s->parts)
            list.parts.push_back(&p);
    }
    // Set by hand because the parts are pushed directly instead of being gathered by a search.
    list.onSameFloor = true;
    return list;
}

// Starts at x = 5000 with a unit direction, so a hit's along is its x minus 5000: a face at 5030
// gives 30.
const sys::Line3d kFlatBar(sys::Point3d(5000, 0, 2800), sys::Point3d(1, 0, 0));

// The column spans x 5030 to 5630, so the hits lie at 30 and 630 and the length inside is 630 - 30
// = 600. The first face at 30 is within the expected reach of 40, which is why the search accepts
// it.
TEST(BarFaces, HorizontalBarThroughAColumnGivesItsEntryAndExit)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(5030, -300, 5630, 300);
    SupportList list = ListOf({&column});
    int inside = 0;
    EXPECT_TRUE(list.FindBarSupports(kFlatBar, &inside, false, false, false, 0, 40));
    ASSERT_EQ(list.hits.size(), 2u);
    EXPECT_DOUBLE_EQ(list.hits[0].along, 30);
    EXPECT_DOUBLE_EQ(list.hits[1].along, 630);
    EXPECT_EQ(inside, 600);
    EXPECT_EQ(list.hits[0].part, &column.parts[0]);
    EXPECT_EQ(list.hits[0].edge, 1) << "the face the bar enters";
    // The height is taken from the bar, not from the flat outline.
    EXPECT_DOUBLE_EQ(list.hits[0].point.z, 2800);
}

// The column's near face is 200 from the bar's origin. A reach of 40 refuses it and a reach of 200
// accepts it, so a face lying exactly at the reach still passes.
TEST(BarFaces, FirstFaceFarBeyondTheExpectedReachFails)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(5200, -300, 5800, 300);
    SupportList list = ListOf({&column});
    EXPECT_FALSE(list.FindBarSupports(kFlatBar, nullptr, false, false, false, 0, 40));
    EXPECT_TRUE(list.FindBarSupports(kFlatBar, nullptr, false, false, false, 0, 200)) << "within the expected reach";

    SupportList simple = ListOf({&column});
    EXPECT_TRUE(simple.FindBarSupportsSimple(kFlatBar, 40)) << "the simple search keeps the unfiltered list";
    ASSERT_EQ(simple.hits.size(), 2u);
    EXPECT_DOUBLE_EQ(simple.hits[0].along, 200);
    // FilterBarHits works on the vector it is handed, so a copy is used to show that a refusal
    // neither removes nor reorders entries.
    std::vector<SupportHit> hits = simple.hits;
    EXPECT_FALSE(FilterBarHits(40, hits));
    EXPECT_EQ(hits.size(), 2u) << "a refused list is left as it is";
}

// Same column and same reach of 40 as in the refused case above; the inclined flag alone turns the
// result into success, because the distance check does not apply to such a member.
TEST(BarFaces, FaceOfARoundOrInclinedMemberIsNotJudgedByDistance)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(5200, -300, 5800, 300);
    column.isInclined = true;
    SupportList list = ListOf({&column});
    EXPECT_TRUE(list.FindBarSupports(kFlatBar, nullptr, false, false, false, 0, 40));
}

// Both searches use the same flags and reach, so the bar's height alone decides. At 2800 the bar
// passes over a beam whose level pair is 2700 and 2000; at 2500 it lies between the two and meets
// the faces at 5100 and 5400.
TEST(BarFaces, BarAboveABeamPieceIgnoresIt)
{
    SupportScene scene;
    auto& beam = scene.Add("ZrdFoucs");
    beam.outlines = MemberOutlineList{Rectangle(5100, -2000, 5400, 2000)};
    beam.spanCount = 1;
    // One level pair for the one span; the outline itself carries no height.
    beam.spanLevels = {{2700, 2000}};
    BeamSupport& s = scene.Gather(beam);
    SupportList list = ListOf({&s});
    EXPECT_FALSE(list.FindBarSupports(kFlatBar, nullptr, true, false, false, 0, 200));
    EXPECT_TRUE(list.hits.empty());
    const sys::Line3d lower(sys::Point3d(5000, 0, 2500), sys::Point3d(1, 0, 0));
    EXPECT_TRUE(list.FindBarSupports(lower, nullptr, true, false, false, 0, 200));
    ASSERT_EQ(list.hits.size(), 2u);
    EXPECT_DOUBLE_EQ(list.hits[0].along, 100) << "the beam's faces are raised from its outline";
}

// The member carries the same rectangle twice. A search working piece by piece could question its
// solid twice and report four faces; one question and two hits are expected.
TEST(BarFaces, EachMemberIsAskedOnce)
{
    SupportScene scene;
    auto& wall = scene.Add("CQiangGouJian");
    wall.outlines = MemberOutlineList{Rectangle(5100, -2000, 5300, 2000), Rectangle(5100, -2000, 5300, 2000)};
    wall.solid = sys::Bound3d(sys::Point3d(5100, -2000, 0), sys::Point3d(5300, 2000, 3000));
    wall.thickness = 200;
    BeamSupport& s = scene.Gather(wall);
    SupportList list = ListOf({&s});
    EXPECT_TRUE(list.FindBarSupports(kFlatBar, nullptr, false, false, false, 0, 200));
    EXPECT_EQ(wall.solidQuestions, 1);
    EXPECT_EQ(list.hits.size(), 2u);
}

// The wall is listed first, so being first in the list must not decide. The column's face lies at
// 100 and the wall's at 102, close enough to coincide, and the hit that stays belongs to the
// column.
TEST(BarFaces, CoincidentFacesKeepTheColumn)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(5100, -300, 5700, 300);
    BeamSupport& wall = scene.Wall(5102, -300, 8000, -100, 200);
    // The bar runs 2 mm below the wall's near face so that both members start together.
    const sys::Line3d bar(sys::Point3d(5000, -200, 2800), sys::Point3d(1, 0, 0));
    SupportList list = ListOf({&wall, &column});
    EXPECT_TRUE(list.FindBarSupports(bar, nullptr, false, false, false, 0, 200));
    // The test fixes the first hit and leaves open how many follow, since the wall runs on to x =
    // 8000 behind the column.
    ASSERT_GE(list.hits.size(), 2u);
    EXPECT_EQ(list.hits[0].part, &column.parts[0]);
    EXPECT_DOUBLE_EQ(list.hits[0].along, 100);
}

// The crossing is expected 50 below a support top of 3000, at height 2950. The bar starts at 2000
// and must climb 950; at about 0.287 of rise per mm that takes roughly 3306 mm along the bar.
TEST(BarFaces, RisingBarGetsTheCrossingBelowTheSupportsTop)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(5030, -300, 5630, 300);
    const sys::Line3d rising(sys::Point3d(5000, 0, 2000), sys::Point3d(1, 0, 0.3).Normalized());
    // Height gained per mm along the bar, which holds because the direction is normalized.
    // Dividing a climb by it gives the distance along the bar.
    const double perMm = rising.direction.z;

    SupportList list = ListOf({&column});
    // Where the bar enters the column: 30 across gives a rise of 9, hence the height 2009. This is
    // thousands of mm short of the level crossing, so both hits are kept.
    list.hits = {SupportHit{&column.parts[0], sys::Point3d(5030, 0, 2009), 31.4, 1}};
    ASSERT_TRUE(list.AddLevelCrossing(rising, 50));
    ASSERT_EQ(list.hits.size(), 2u) << "far from the first hit: appended";
    EXPECT_NEAR(list.hits[1].point.z, 2950, 1e-9);
    EXPECT_NEAR(list.hits[1].along, 950 / perMm, 1e-6);
    // The crossing lies on no outline face, so it has no edge index.
    EXPECT_EQ(list.hits[1].edge, -1);

    // Placed 5 mm short of the crossing with a default point. The height checked afterwards
    // therefore proves that the point is replaced too, not just the distance.
    list.hits = {SupportHit{&column.parts[0], sys::Point3d(), 950 / perMm - 5, 1}};
    ASSERT_TRUE(list.AddLevelCrossing(rising, 50));
    ASSERT_EQ(list.hits.size(), 1u) << "near the first hit: replaces it";
    EXPECT_NEAR(list.hits[0].point.z, 2950, 1e-9);

    EXPECT_FALSE(list.AddLevelCrossing(kFlatBar, 50)) << "a flat bar";
    column.sameFloor = false;
    EXPECT_FALSE(list.AddLevelCrossing(rising, 50)) << "a support of another floor";
}

// With the bar starting at x = 900 the column's faces lie at 100 and 700. Without points the
// length is the full 600 and the call returns false, yet the length is still written. The point at
// x = 1450 projects to 550, which gives 550 - 100 = 450; its sideways offset of 80 has no effect.
TEST(BarFaces, WidthAcrossAndLengthToPoint)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(1000, -300, 1600, 300);
    SupportList list = ListOf({&column});
    EXPECT_EQ(list.WidthAcross(), 600);
    EXPECT_EQ(SupportList().WidthAcross(), 0);

    const sys::Line3d bar(sys::Point3d(900, 0, 2800), sys::Point3d(1, 0, 0));
    ASSERT_TRUE(list.FindBarSupports(bar, nullptr, false, false, false, 0, 200));
    int length = 0;
    std::vector<sys::Point3d> none;
    EXPECT_FALSE(list.LengthToPoint(bar, none, &length));
    EXPECT_EQ(length, 600);
    std::vector<sys::Point3d> points{sys::Point3d(1450, 80, 0)};
    EXPECT_TRUE(list.LengthToPoint(bar, points, &length));
    EXPECT_EQ(length, 450);
    EXPECT_TRUE(points.empty()) << "the points are consumed";

    sys::Point3d beyond;
    list.PointBeyondFace(40, &beyond);
    EXPECT_DOUBLE_EQ(beyond.x, 1560) << "40 back inside from the far face";
}

// The bar runs at 300 over a footing whose top is at 0, so the value handed back is the height
// between them. The two side faces are still reported although the bar passes above the solid.
TEST(BarFaces, FaceCrossingsOfPlainPieces)
{
    SupportScene scene;
    auto& footing = scene.Add("ZrdFoot");
    footing.outlines = MemberOutlineList{Rectangle(5100, -1000, 6100, 1000)};
    footing.solid = sys::Bound3d(sys::Point3d(5100, -1000, -1000), sys::Point3d(6100, 1000, 0));
    BeamSupport& s = scene.Gather(footing);
    SupportList list = ListOf({&s});
    const sys::Line3d bar(sys::Point3d(5000, 0, 300), sys::Point3d(1, 0, 0));
    int out = 0;
    EXPECT_TRUE(list.FaceCrossings(bar, 1, 0, &out));
    EXPECT_EQ(out, 300);
    EXPECT_EQ(list.hits.size(), 2u);
    EXPECT_FALSE(list.FaceCrossings(bar, 2, 2, &out)) << "type 2 needs a beam first";
}

// Column and beam share the face at x = 5630, and the beam's levels of 3000 and 2400 enclose the
// bar at 2800. When the column ends the search, the last hit is its own far face at 630. Otherwise
// the shared face drops out and the hits are the column's entry and the beam's far face at 5900 -
// 5000 = 900.
TEST(BarFaces, ColumnHeadStopsAtTheColumnsFarFace)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(5030, -300, 5630, 300);
    auto& beam = scene.Add("ZrdFoucs");
    beam.outlines = MemberOutlineList{Rectangle(5630, -150, 5900, 150)};
    beam.spanCount = 1;
    beam.spanLevels = {{3000, 2400}};
    BeamSupport& next = scene.Gather(beam);

    SupportList head = ListOf({&column, &next});
    ASSERT_TRUE(head.FindBarSupports(kFlatBar, nullptr, false, false, true, 0, 40));
    ASSERT_EQ(head.hits.size(), 2u);
    EXPECT_DOUBLE_EQ(head.hits[1].along, 630);
    EXPECT_EQ(head.hits[1].part, &column.parts[0]);

    SupportList frameOnly = ListOf({&column, &next});
    // Changed after the list is built but before the search, which reads the flag through the part
    // pointers.
    column.isFrameColumn = false;
    ASSERT_TRUE(frameOnly.FindBarSupports(kFlatBar, nullptr, false, true, false, 0, 40));
    ASSERT_EQ(frameOnly.hits.size(), 2u);
    EXPECT_DOUBLE_EQ(frameOnly.hits[1].along, 900) << "not a frame column: the bar runs on into the beam";
    EXPECT_EQ(frameOnly.hits[1].part, &next.parts[0]);
}

TEST(BarFaces, SteelSectionPointsOfColumnsWithSteel)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(5030, -300, 5630, 300);
    // Given from far to near on purpose, so that the later order check proves the points are
    // sorted along the bar. The column is the member added last, hence back().
    scene.members.back()->steelLine = std::pair{sys::Point2d(5500, 0), sys::Point2d(5100, 0)};
    SupportList list = ListOf({&column});
    std::vector<sys::Point3d> points;
    list.SteelSectionPoints(kFlatBar, &points);
    EXPECT_TRUE(points.empty()) << "a column without steel sections is not asked";
    column.hasSteelSection = true;
    list.SteelSectionPoints(kFlatBar, &points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[0].x, 5100) << "in order along the bar";
    EXPECT_DOUBLE_EQ(points[1].x, 5500);
    // Without this the two points from the call before would still be there and hide whether the
    // short line was ignored.
    points.clear();
    scene.members.back()->steelLine = std::pair{sys::Point2d(5500, 0), sys::Point2d(5504, 0)};
    list.SteelSectionPoints(kFlatBar, &points);
    EXPECT_TRUE(points.empty()) << "a line shorter than 5 mm is ignored";
}

} // namespace
} // namespace korvath
