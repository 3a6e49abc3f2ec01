/*
 * Checks what a support record holds after it is gathered from a member: its kind, pieces,
 * elevations, boxes, flags and concrete grade. A test sets the answers of a SupportMemberDouble,
 * lets the scene gather a record and then reads that record, so the answers have to be in place
 * first. Gathering the same member twice gives two separate records, which some tests use to
 * compare a single changed argument or answer. Building records from a list of entities and
 * freeing a list are covered as well.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plugins/korvath/supports/member_class_lists.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath {
namespace {

using testing::Rectangle;
using testing::SupportScene;

TEST(BeamSupportRecord, RoundColumnBecomesAPolygonOfAboutOneVertexPerDegree)
{
    SupportScene scene;
    auto& column = scene.Add("CZhuGouJian");
    // A bulge is the tangent of a quarter of the arc's angle, so 1 means 180 degrees, and the two
    // edges together form a full circle of radius 300.
    column.outlines = MemberOutlineList{{sys::PolyVertex({-300, 0}, 1.0f), sys::PolyVertex({300, 0}, 1.0f)}};
    column.solid = sys::Bound3d(sys::Point3d(-300, -300, 0), sys::Point3d(300, 300, 3000));
    const BeamSupport& s = scene.Gather(column);

    EXPECT_EQ(s.kind, kSupportColumn);
    EXPECT_TRUE(s.isRound);
    ASSERT_EQ(s.parts.size(), 1u);
    const SupportPart& part = s.parts[0];
    EXPECT_GE(part.vertexCount, 358);
    EXPECT_LE(part.vertexCount, 362);
    EXPECT_TRUE(part.arcRanges.empty()) << "a round member keeps no arc ranges";
    EXPECT_EQ(part.vertices.front().x, 300) << "the list starts with the polyline's last vertex";
    // Every vertex has to lie on the circle itself, so an inner point placed on a chord would fail
    // here.
    for (const sys::Point2d& p : part.vertices)
        ASSERT_NEAR(p.Length(), 300.0, 1e-6);
    EXPECT_EQ(part.top, 3000);
    EXPECT_EQ(part.bottom, 0);
    EXPECT_DOUBLE_EQ(s.box2d.max.x, 300) << "a column's plan box is its outline's box";
}

TEST(BeamSupportRecord, QuarterArcOfAWallRecordsOneRangeCoveringItsChords)
{
    SupportScene scene;
    auto& wall = scene.Add("CQiangGouJian");
    // A quarter circle of radius 1000 about the origin from (1000, 0) to (0, 1000), closed by
    // two straight edges through the origin.
    const float quarter = static_cast<float>(std::tan(M_PI / 8));
    // The bulge sits on the vertex its arc leaves: tan(90 / 4 degrees), about 0.414, on (1000, 0)
    // bends the edge to (0, 1000). The zero bulges keep the other two edges straight.
    wall.outlines = MemberOutlineList{
        {sys::PolyVertex({0, 0}, 0.0f), sys::PolyVertex({1000, 0}, quarter), sys::PolyVertex({0, 1000}, 0.0f)}};
    wall.thickness = 200;
    const BeamSupport& s = scene.Gather(wall);
    ASSERT_EQ(s.parts.size(), 1u);
    const SupportPart& part = s.parts[0];
    EXPECT_FALSE(s.isRound);
    EXPECT_EQ(s.wallThickness, 200);
    ASSERT_EQ(part.arcRanges.size(), 1u);
    const auto [first, last] = part.arcRanges[0];
    // Vertices: (0,1000) (0,0) (1000,0) inner... ; the arc leaves vertex 2.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, part.vertexCount) << "the arc's last chord closes back to vertex 0";
    // Taking off the three corners leaves the arc's inner points. Steps of one degree over 90
    // degrees put 89 of them between the ends, or 90 if rounding lets one more in just before the
    // end.
    EXPECT_GE(part.vertexCount - 3, 89);
    EXPECT_LE(part.vertexCount - 3, 90);
    // Inner points lie at whole degrees from the arc's start.
    const sys::Point2d p = part.vertices[3];
    // The tolerance is finer than the gap between 0.017453 and pi / 180, which is about 3e-7, so
    // the arc step has to be this rounded constant and not the exact degree.
    EXPECT_NEAR(std::atan2(p.y, p.x), 0.017453, 1e-9);
}

TEST(BeamSupportRecord, BeamGivesOnePiecePerSpanWithItsElevations)
{
    SupportScene scene;
    auto& beam = scene.Add("ZrdFoucs");
    beam.outlines =
        MemberOutlineList{Rectangle(0, 0, 3000, 300), Rectangle(3000, 0, 6000, 300), Rectangle(6000, 0, 9000, 300)};
    beam.spanCount = 3;
    beam.spanLevels = {{3000, 2400}, {3000, 2300}, {2900, 2500}};
    beam.grade = 35;
    const BeamSupport& s = scene.Gather(beam);

    EXPECT_EQ(s.kind, kSupportBeam);
    ASSERT_EQ(s.parts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.parts[i].index, i);
        // Each piece points back to its record, which works because the scene holds records by
        // pointer and their addresses do not change.
        EXPECT_EQ(s.parts[i].support, &s);
        EXPECT_EQ(s.parts[i].top, beam.spanLevels[i].first);
        EXPECT_EQ(s.parts[i].bottom, beam.spanLevels[i].second);
    }
    // The beam's solid is never set, so these heights can only come from the spans: the lowest of
    // 2400, 2300 and 2500, and the highest of 3000, 3000 and 2900.
    EXPECT_DOUBLE_EQ(s.box3d.min.z, 2300);
    EXPECT_DOUBLE_EQ(s.box3d.max.z, 3000);
    EXPECT_DOUBLE_EQ(s.box3d.max.x, 9000);
    EXPECT_EQ(s.concreteGrade, 35u);
}

TEST(BeamSupportRecord, SpanWithoutElevationsStaysUnknownAndOutOfTheBox)
{
    SupportScene scene;
    auto& beam = scene.Add("ZrdFoucs");
    beam.outlines = MemberOutlineList{Rectangle(0, 0, 3000, 300), Rectangle(3000, 0, 6000, 300)};
    beam.spanCount = 2;
    // One pair for two spans, so the question for span 1 is refused.
    beam.spanLevels = {{3000, 2400}};
    const BeamSupport& s = scene.Gather(beam, 3000, false);
    ASSERT_EQ(s.parts.size(), 2u);
    EXPECT_EQ(s.parts[0].top, 6000) << "another floor's offset is added";
    EXPECT_EQ(s.parts[1].top, kUnknownElevation);
    // 2400 + 3000 from the first span alone; the unknown elevation of the second must not enter
    // the minimum.
    EXPECT_DOUBLE_EQ(s.box3d.min.z, 5400);
}

TEST(BeamSupportRecord, MemberOfAnotherFloorIsRaisedByTheOffset)
{
    SupportScene scene;
    auto& column = scene.Add("CZhuGouJian");
    column.outlines = MemberOutlineList{Rectangle(0, 0, 500, 500)};
    // Raised by 3000, the levels -600 and 2400 become 2400 and 5400. The pieces and the 3D box
    // have to move together.
    column.solid = sys::Bound3d(sys::Point3d(0, 0, -600), sys::Point3d(500, 500, 2400));
    const BeamSupport& s = scene.Gather(column, 3000, false);
    ASSERT_EQ(s.parts.size(), 1u);
    EXPECT_EQ(s.parts[0].top, 5400);
    EXPECT_EQ(s.parts[0].bottom, 2400);
    EXPECT_DOUBLE_EQ(s.box3d.min.z, 2400);
    EXPECT_DOUBLE_EQ(s.box3d.max.z, 5400);

    const BeamSupport& same = scene.Gather(column, 3000, true);
    EXPECT_EQ(same.parts[0].top, 2400) << "on the same floor the offset is not applied";
}

// Several kinds share one kind class: 1, 7, 8, 9 and 12 all give 1, while 10 and 11 give 4. The
// last row shows that a matching beginning is not enough: ZrdFoot is kind 8, ZrdFootX is 0.
TEST(BeamSupportRecord, KindFollowsTheExactClassName)
{
    const struct {
        const char* name;
        int kind;
        int kindClass;
    } cases[] = {
        {"ZrdRaft", 1, 1},
        {"Gravik", 6, 6},
        {"ZrdShapeBasic", 7, 1},
        {"ZrdFoot", 8, 1},
        {"ZrdPile", 9, 1},
        {"ZrdXZD", 9, 1},
        {"CCTYX_GouJian", 9, 1},
        {"CMenLiangGouJian", 10, 4},
        {"CMenKanGouJian", 11, 4},
        {"CGGQiangGj", 2, 2},
        {"ErCiCGGQiangGj", 3, 3},
        {"ZrdSPJY", 12, 1},
        {"ZrdBasicModelClass", 1, 1},
        {"SomethingElse", 0, 0},
        {"ZrdFootX", 0, 0},
    };
    for (const auto& c : cases) {
        SupportScene scene;
        auto& member = scene.Add(c.name);
        member.outlines = MemberOutlineList{Rectangle(0, 0, 1000, 1000)};
        member.solid = sys::Bound3d(sys::Point3d(0, 0, -500), sys::Point3d(1000, 1000, 0));
        const BeamSupport& s = scene.Gather(member);
        EXPECT_EQ(s.kind, c.kind) << c.name;
        EXPECT_EQ(s.KindClass(), c.kindClass) << c.name;
        ASSERT_EQ(s.parts.size(), 1u) << c.name << ": every member that answers the outline key gets a piece";
        EXPECT_EQ(s.parts[0].top, 0) << c.name;
        EXPECT_EQ(s.parts[0].bottom, -500) << c.name;
    }
}

TEST(BeamSupportRecord, MembersWithoutOutlinesGetNoPieces)
{
    for (const char* name : {"ZrdFoucs", "CZhuGouJian", "CQiangGouJian", "ZrdSPJY", "Gravik", "Unknown"}) {
        SupportScene scene;
        auto& member = scene.Add(name);
        // A span count alone makes no pieces; without outlines even the beam stays empty.
        member.spanCount = 2;
        const BeamSupport& s = scene.Gather(member);
        EXPECT_TRUE(s.parts.empty()) << name;
        EXPECT_TRUE(s.box3d.IsEmpty()) << name;
    }
    SupportScene scene;
    auto& beam = scene.Add("ZrdFoucs");
    EXPECT_EQ(scene.Gather(beam).kind, kSupportUnknown) << "a beam without outlines is unknown";
    auto& wall = scene.Add("CQiangGouJian");
    EXPECT_EQ(scene.Gather(wall).kind, kSupportWall) << "a wall keeps its kind";
}

TEST(BeamSupportRecord, ColumnFlagsAreAskedAndFrameOnlyWhenWanted)
{
    SupportScene scene;
    auto& column = scene.Add("CZhuGouJian");
    column.outlines = MemberOutlineList{Rectangle(0, 0, 500, 500)};
    // The frame flag is the one answered with false because its field is true when nobody asks;
    // the other answers are true, so each differs from what an unasked record holds.
    column.flags = {{kColumnIsFrame, false},
                    {kColumnIsFoundationSupport, true},
                    {kColumnHasSteel, true},
                    {kColumnIsInclined, true}};
    const BeamSupport& asked = scene.Gather(column, 0, true, true);
    EXPECT_FALSE(asked.isFrameColumn);
    EXPECT_TRUE(asked.isFoundationSupport);
    EXPECT_TRUE(asked.hasSteelSection);
    EXPECT_TRUE(asked.isInclined);
    // The column would still answer false, so the true below shows that the question was not put.
    const BeamSupport& notAsked = scene.Gather(column, 0, true, false);
    EXPECT_TRUE(notAsked.isFrameColumn);

    auto& beam = scene.Add("ZrdFoucs");
    // The beam is given the same answers as the column, so a record that differs shows that its
    // class was not asked.
    beam.flags = column.flags;
    beam.outlines = MemberOutlineList{Rectangle(0, 0, 500, 500)};
    beam.spanCount = 1;
    const BeamSupport& b = scene.Gather(beam);
    EXPECT_FALSE(b.hasSteelSection) << "only columns are asked for the column flags";
    EXPECT_TRUE(b.isFrameColumn);
}

TEST(BeamSupportRecord, FreeSkipsNullEntriesAndEmptiesTheList)
{
    SupportScene scene;
    scene.Column(0, 0, 500, 500);
    // Placed between two records, so that the walk has to go on past the null to reach the second.
    scene.supports.push_back(nullptr);
    scene.Column(1000, 0, 1500, 500);
    FreeBeamSupports(scene.supports);
    EXPECT_TRUE(scene.supports.empty());
}

TEST(BeamSupportRecord, OutlineOfFewerThanTwoVerticesGivesAnEmptyPiece)
{
    SupportScene scene;
    auto& slab = scene.Add("Gravik");
    slab.outlines = MemberOutlineList{{sys::PolyVertex(0, 0)}};
    const BeamSupport& s = scene.Gather(slab);
    // The piece is kept although it has no vertices, so an outline still has its piece.
    ASSERT_EQ(s.parts.size(), 1u);
    EXPECT_EQ(s.parts[0].vertexCount, 0);
    std::vector<SupportHit> hits;
    // Crossing a piece without vertices has to end quietly with no hits. The cast is allowed
    // because the record itself was not created const; only the reference to it is.
    const_cast<SupportPart&>(s.parts[0]).CrossLine(sys::Line2d({0, 0}, {1, 0}), &hits, 2);
    EXPECT_TRUE(hits.empty());
}

TEST(BeamSupportRecord, GradeFallsBackToTheMembersFloorForItsClass)
{
    testing::HostFixture host;
    // All seven values differ, so the grade a class gets shows which entry was read: 35 for the
    // column is entry 2, 40 for the wall entry 3.
    const std::uint8_t grades[7] = {0, 25, 35, 40, 45, 50, 55};
    std::copy(std::begin(grades), std::end(grades), host.floor.concreteGrades);
    const struct {
        const char* name;
        unsigned grade;
    } cases[] = {{"CZhuGouJian", 35}, {"ZrdFoot", 25}, {"CQiangGouJian", 40}, {"CMenKanGouJian", 45}, {"Gravik", 55}};
    for (const auto& c : cases) {
        SupportScene scene;
        auto& member = scene.Add(c.name);
        member.outlines = MemberOutlineList{Rectangle(0, 0, 500, 500)};
        // Ties the member to the floor whose grades are used while the member gives none itself.
        member.SetBlockId(&host.floor);
        EXPECT_EQ(scene.Gather(member).concreteGrade, c.grade) << c.name;
        member.grade = 60;
        EXPECT_EQ(scene.Gather(member).concreteGrade, 60u) << c.name << ": the member's own grade wins";
    }
}

TEST(BeamSupportRecord, MadeSupportsCarryTheQueryFlags)
{
    SupportScene scene;
    auto& column = scene.Add("CZhuGouJian");
    column.outlines = MemberOutlineList{Rectangle(0, 0, 500, 500)};
    column.solid = sys::Bound3d(sys::Point3d(0, 0, 0), sys::Point3d(500, 500, 3000));
    column.flags[kColumnIsFrame] = false;
    column.SetHandle(5);
    auto& other = scene.Add("ZrdFoot");
    other.SetHandle(6);
    const std::vector<sys::Entity*> entities{&column, nullptr, &other};
    BeamSupportList made;
    // The arguments after the list are the handle to leave out, the elevation offset, whether the
    // members are on the same floor, and whether columns are asked if they are frame columns.
    MakeSupports(entities, &made, 6, 3000, 0, 1);
    ASSERT_EQ(made.size(), 1u) << "the excluded id and null entries are skipped";
    EXPECT_EQ(made[0]->entity, &column);
    EXPECT_FALSE(made[0]->sameFloor);
    EXPECT_EQ(made[0]->elevationOffset, 3000);
    EXPECT_FALSE(made[0]->isFrameColumn) << "flag 2 asks the column";
    // The column's own top of 3000 plus the offset of 3000.
    EXPECT_EQ(made[0]->parts[0].top, 6000);
    // The list is appended to, not replaced: one record from the first call and two from this one
    // make three. Handle 0 matches neither member, so only the null is skipped.
    MakeSupports(entities, &made, 0, 0, 1, 0);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_TRUE(made[1]->isFrameColumn);
    EXPECT_TRUE(made[1]->sameFloor);
    EXPECT_EQ(made[2]->kind, kSupportUnknown) << "a member without an outline still gets its record";
}

} // namespace
} // namespace korvath
