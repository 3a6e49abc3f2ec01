/*
 * Checks which supports are found at the end of a beam and what is then read from them. Tests
 * either run a search over candidate pieces or fill the list's parts by hand to try one query.
 * FindEndSupports may remove pieces from the candidate vector it is given, so tests that reuse
 * that vector depend on which rule dropped a piece. The hook continuesBeamAt is static and shared
 * by all lists, so the test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include "plugins/korvath/supports/support_list.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath {
namespace {

using testing::Rectangle;
using testing::SupportScene;

// A beam along +x whose end lies at x = 6000, searched from 1000 mm back.
SupportList EndAtSixThousand()
{
    // FindEndSupports reports distances from x = 5000, 1000 short of the end, so a face at 5700
    // gives 700. The box supplies the beam's width of 300 and its height range from 2400 to 3000.
    return SupportList({4000, 0}, {6000, 0}, sys::Bound3d(sys::Point3d(0, -150, 2400), sys::Point3d(6000, 150, 3000)),
                       0, 0, 0);
}

// Returns pointers into the parts held by the scene's supports. Call it after the last member is
// gathered, since members added later are not in the result.
std::vector<SupportPart*> PiecesOf(SupportScene& scene)
{
    std::vector<SupportPart*> pieces;
    for (auto& s : scene.supports) {
        for (SupportPart& p : s->parts)
            pieces.push_back(&p);
    }
    return pieces;
}

// The beam is 300 long but the minimum is 1000, so the minimum wins: the origin moves to 300 -
// 1000 = -700 and the end box reaches 300 + 1000 = 1300.
TEST(EndSupports, ListConstructorKeepsTheMinimumSearchLength)
{
    const SupportList list({0, 0}, {0, 300}, sys::Bound3d(), 1000, 0, 7);
    EXPECT_DOUBLE_EQ(list.searchLength, 1000);
    EXPECT_DOUBLE_EQ(list.origin.y, -700) << "the origin moves back";
    EXPECT_DOUBLE_EQ(list.direction.y, 1);
    EXPECT_DOUBLE_EQ(list.endBox.max.y, 1300);
    EXPECT_EQ(list.endTag, 7);
}

// The second column stands 3000 beyond the end and must not enter the list although it is among
// the candidates.
TEST(EndSupports, BeamEndInsideAColumnTakesItsNearFace)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(5700, -300, 6300, 300);
    scene.Column(9000, -300, 9600, 300);
    SupportList list = EndAtSixThousand();
    std::vector<SupportPart*> candidates = PiecesOf(scene);
    list.FindEndSupports(3000, candidates, {6000, 0}, 300, false, true);
    ASSERT_EQ(list.parts.size(), 1u);
    EXPECT_EQ(list.parts[0], &column.parts[0]);
    ASSERT_FALSE(list.hits.empty());
    EXPECT_DOUBLE_EQ(list.hits[0].along, 700);
    EXPECT_DOUBLE_EQ(list.hits[0].point.x, 5700);
    EXPECT_DOUBLE_EQ(list.hits[0].point.y, 0);
}

// Besides the centre line, lines at 145 to either side are tried: half the width of 300, less 5.
// The skew face has x = 5750 + y / 6, so the side lines enter at about 5725.8 and 5774.2. The hit
// keeps the nearer entry as its distance and takes the farther one as its point, so along and
// point deliberately disagree here.
TEST(EndSupports, SkewFaceMovesTheFirstHitToTheFarthestSideEntry)
{
    SupportScene scene;
    auto& skew = scene.Add("CZhuGouJian");
    // The near face runs from (5700, -300) to (5800, 300).
    skew.outlines = MemberOutlineList{{sys::PolyVertex(5700, -300), sys::PolyVertex(6300, -300),
                                       sys::PolyVertex(6400, 300), sys::PolyVertex(5800, 300)}};
    skew.solid = sys::Bound3d(sys::Point3d(5700, -300, 0), sys::Point3d(6400, 300, 3000));
    scene.Gather(skew);
    SupportList list = EndAtSixThousand();
    std::vector<SupportPart*> candidates = PiecesOf(scene);
    list.FindEndSupports(3000, candidates, {6000, 0}, 300, false, true);
    ASSERT_FALSE(list.hits.empty());
    EXPECT_NEAR(list.hits[0].along, 750.0 - 145.0 / 6.0, 1e-9) << "the list's own along stays";
    EXPECT_NEAR(list.hits[0].point.x, 5750.0 + 145.0 / 6.0, 1e-9)
        << "the point is the farthest entry of the three lines";
}

// The other beam covers y from 100 to 3000, so the side line at 145 meets it while the centre line
// and the line at -145 pass by. Such a one-sided touch is no support, and both parts and hits end
// up empty.
TEST(EndSupports, TouchingAnotherBeamWithOneSideLineClearsTheList)
{
    SupportScene scene;
    auto& beam = scene.Add("ZrdFoucs");
    beam.outlines = MemberOutlineList{Rectangle(5800, 100, 6100, 3000)};
    beam.spanCount = 1;
    beam.spanLevels = {{3000, 2400}};
    scene.Gather(beam);
    SupportList list = EndAtSixThousand();
    std::vector<SupportPart*> candidates = PiecesOf(scene);
    list.FindEndSupports(3000, candidates, {6000, 0}, 300, false, true);
    EXPECT_TRUE(list.parts.empty());
    EXPECT_TRUE(list.hits.empty());
}

// The piece is erased from the caller's candidate vector as well as being left out of the hits, so
// a later search with the same vector cannot find it again.
TEST(EndSupports, BeamThatContinuesIsDroppedForGood)
{
    SupportScene scene;
    auto& beam = scene.Add("ZrdFoucs");
    beam.outlines = MemberOutlineList{Rectangle(5800, -150, 9000, 150)};
    beam.spanCount = 1;
    beam.spanLevels = {{3000, 2400}};
    scene.Gather(beam);
    SupportList list = EndAtSixThousand();
    std::vector<SupportPart*> candidates = PiecesOf(scene);
    // Static state: left set, it would affect every later search in the process. No fatal
    // assertion stands between setting and clearing it, so the reset is reached.
    SupportList::continuesBeamAt = [](const sys::Entity&, const sys::Point2d&, const sys::Line2d&, int, int) {
        return true;
    };
    list.FindEndSupports(3000, candidates, {6000, 0}, 300, false, true);
    SupportList::continuesBeamAt = nullptr;
    EXPECT_TRUE(candidates.empty());
    EXPECT_TRUE(list.hits.empty());
}

// The column belongs to another floor with an offset of 3000. At level 3000 the offset is not
// below the level and the piece is refused; at 3001 it is kept.
TEST(EndSupports, ForeignColumnAtOrAboveTheLevelIsDropped)
{
    SupportScene scene;
    auto& upper = scene.Add("CZhuGouJian");
    upper.outlines = MemberOutlineList{Rectangle(5700, -300, 6300, 300)};
    upper.solid = sys::Bound3d(sys::Point3d(5700, -300, 0), sys::Point3d(6300, 300, 3000));
    scene.Gather(upper, 3000, false);
    SupportList list = EndAtSixThousand();
    std::vector<SupportPart*> candidates = PiecesOf(scene);
    list.FindEndSupports(3000, candidates, {6000, 0}, 300, false, true);
    EXPECT_TRUE(list.hits.empty());

    SupportList lower = EndAtSixThousand();
    // Reuses the same candidates, which works because this refusal, unlike that of a continuing
    // beam, leaves the piece in the vector.
    lower.FindEndSupports(3001, candidates, {6000, 0}, 300, false, true);
    EXPECT_FALSE(lower.hits.empty()) << "below the level the column is kept";
}

// The column runs from -3000 to 0 and the beam from 2400 to 3000, so their heights never meet. The
// last argument decides whether that matters: false skips the piece, true accepts it on plan
// position alone.
TEST(EndSupports, PieceOutOfTheBeamsHeightIsSkippedUnlessTheLevelIsLoose)
{
    SupportScene scene;
    scene.Column(5700, -300, 6300, 300, -3000, 0);
    std::vector<SupportPart*> candidates = PiecesOf(scene);
    SupportList strict = EndAtSixThousand();
    strict.FindEndSupports(3000, candidates, {6000, 0}, 300, false, false);
    EXPECT_TRUE(strict.hits.empty());
    SupportList loose = EndAtSixThousand();
    loose.FindEndSupports(3000, candidates, {6000, 0}, 300, false, true);
    EXPECT_FALSE(loose.hits.empty());
}

// A wall whose centre line runs along the beam is classed differently from one crossing it, and a
// frame column differently from any other column. The result depends on the part, so the cases use
// a fresh list each.
TEST(EndSupports, EndClassOfWallsAndColumns)
{
    SupportScene scene;
    BeamSupport& along = scene.Wall(5000, -100, 9000, 100, 200);
    // Centre lines go to the member added last, so this line must follow its own wall before
    // another member is created. The reference taken above stays valid because the scene holds its
    // supports through pointers.
    scene.members.back()->centreLines = MemberOutline{sys::PolyVertex(5000, 0), sys::PolyVertex(9000, 0)};
    BeamSupport& across = scene.Wall(5900, -2000, 6100, 2000, 200);
    scene.members.back()->centreLines = MemberOutline{sys::PolyVertex(6000, -2000), sys::PolyVertex(6000, 2000)};
    BeamSupport& frame = scene.Column(5700, -300, 6300, 300, 0, 3000, true);
    BeamSupport& other = scene.Column(5700, -300, 6300, 300, 0, 3000, false);
    const struct {
        const char* name;
        BeamSupport* support;
        int expected;
    } cases[] = {
        {"wall along", &along, 2}, {"wall across", &across, 0}, {"frame column", &frame, 1}, {"column", &other, 2}};
    for (const auto& c : cases) {
        SupportList list = EndAtSixThousand();
        list.parts.push_back(&c.support->parts[0]);
        list.ClassifyEnd();
        EXPECT_EQ(list.endClass, c.expected) << c.name;
    }
    SupportList set = EndAtSixThousand();
    set.parts.push_back(&frame.parts[0]);
    // A class that is already set stops the classification; the frame column in the list would
    // otherwise decide it.
    set.endClass = kEndWallLike;
    set.ClassifyEnd();
    EXPECT_EQ(set.endClass, kEndWallLike) << "a set class is kept";
}

// The line starts at x = 0, so distances equal world x. The order is the reverse of the other
// searches: the far face comes first.
TEST(EndSupports, CrossAllDescendingKeepsTheFarPair)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(5700, -300, 6300, 300);
    SupportList list = EndAtSixThousand();
    list.parts.push_back(&column.parts[0]);
    list.CrossAllDescending(sys::Line2d({0, 0}, {1, 0}));
    ASSERT_EQ(list.hits.size(), 2u);
    EXPECT_DOUBLE_EQ(list.hits[0].along, 6300);
    EXPECT_DOUBLE_EQ(list.hits[1].along, 5700);
}

// The beam end at x = 6000 lies within the first column, whereas the second stops at 5000 and is
// passed over. Distances count from the list's origin at x = 4000 here, so the face at 5700 gives
// 1700, not 700 as in FindEndSupports.
TEST(EndSupports, CollectCrossingsTakesPiecesReachingTheEnd)
{
    SupportScene scene;
    scene.Column(5700, -300, 6300, 300);
    scene.Column(4500, -300, 5000, 300); // ends before the beam end
    SupportList list({4000, 0}, {6000, 0}, sys::Bound3d(), 1000, 0, 0);
    list.CollectCrossings(scene.supports);
    ASSERT_EQ(list.hits.size(), 2u);
    EXPECT_DOUBLE_EQ(list.hits[0].along, 1700);
    EXPECT_EQ(list.parts.size(), 1u);
}

// The grade is both input and output: a column counts when it is stronger than the value passed
// in, and that value is then raised. Starting from 30 the column of grade 40 wins and its handle
// 12 is returned. With 40 as the new limit nothing qualifies, so the handle is 0.
TEST(EndSupports, ColumnQueries)
{
    SupportScene scene;
    BeamSupport& weak = scene.Column(5700, -300, 6300, 300, 0, 3000, false);
    BeamSupport& strong = scene.Column(5700, -300, 6300, 300, 0, 3000, false);
    weak.entity->SetHandle(11);
    strong.entity->SetHandle(12);
    weak.concreteGrade = 30;
    strong.concreteGrade = 40;
    strong.hasSteelSection = true;
    SupportList list = EndAtSixThousand();
    // The order matters for EndConcreteGrade, which falls back to the first part while there are
    // no hits.
    list.parts = {&weak.parts[0], &strong.parts[0]};
    int grade = 30;
    EXPECT_EQ(list.StrongestColumn(&grade), 12u);
    EXPECT_EQ(grade, 40);
    EXPECT_EQ(list.StrongestColumn(&grade), 0u) << "none above the grade given";
    EXPECT_TRUE(list.HasSteelColumn());
    EXPECT_EQ(list.EndConcreteGrade(), 30) << "without hits the first part's grade";
    EXPECT_TRUE(list.HasColumnFaceAt(300)) << "a 600 mm face across the beam";
    EXPECT_FALSE(list.HasColumnFaceAt(700));
    EXPECT_TRUE(list.IsColumnEndAt(3010));
    EXPECT_FALSE(list.IsColumnEndAt(2000)) << "the column runs on above";
    EXPECT_TRUE(list.IsColumnEndAt(3500)) << "no column spans that height";
}

// A column whose top lies within 20 mm of the height ends there; one that runs on above, or a
// column above it that takes the height, does not.
TEST(EndSupports, AColumnEndsAtAHeightWithin20MillimetresOfItsTop)
{
    SupportScene scene;
    BeamSupport& lower = scene.Column(5700, -300, 6300, 300, 0, 3000, false);
    BeamSupport& upper = scene.Column(5700, -300, 6300, 300, 3000, 6000, false);
    struct Case {
        int elevation;
        bool withUpper;
        bool ends;
    };
    // The lower column tops out at 3000. 2980 is exactly 20 away and counts as its end, whereas at
    // 2979 the column runs on above. At 3021 the tolerance is exceeded, but no column spans that
    // height, so the end stands. With the upper column, 3500 lies inside it and is no end, while
    // 3020 is still within 20 of the lower top and remains one.
    for (const Case c : {Case{3020, false, true}, Case{2980, false, true}, Case{2979, false, false},
                         Case{3021, false, true}, Case{3500, true, false}, Case{3020, true, true}}) {
        SupportList list = EndAtSixThousand();
        list.parts = {&lower.parts[0]};
        if (c.withUpper) list.parts.push_back(&upper.parts[0]);
        EXPECT_EQ(list.IsColumnEndAt(c.elevation), c.ends) << c.elevation << (c.withUpper ? " with upper" : "");
    }
}

// The other list starts 100 further along this line, so its hit at 800 becomes 900 and the search
// length grows to 1000 + 100 = 1100. The sideways offset of 50 does not enter the distance.
TEST(EndSupports, AppendShiftedMovesTheOtherListsHitsOntoThisLine)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(5700, -300, 6300, 300);
    SupportList list({0, 0}, {1000, 0}, sys::Bound3d(), 0, 0, 0);
    SupportList other({100, 50}, {1100, 50}, sys::Bound3d(), 0, 0, 0);
    list.AppendShifted(other);
    EXPECT_DOUBLE_EQ(list.searchLength, 1000) << "an other list without parts changes nothing";
    other.parts.push_back(&column.parts[0]);
    other.hits.push_back(SupportHit{&column.parts[0], sys::Point3d(900, 50, 0), 800, 1});
    list.AppendShifted(other);
    EXPECT_DOUBLE_EQ(list.searchLength, 1100);
    ASSERT_EQ(list.hits.size(), 1u);
    EXPECT_DOUBLE_EQ(list.hits[0].along, 900);
    ASSERT_EQ(list.parts.size(), 1u);
    list.AddPiece(&column.parts[0]);
    EXPECT_EQ(list.parts.size(), 1u) << "a piece is listed once";
}

// A cover must overlap a subject in plan and must not start above the subject's top. The wall
// spans x 400 to 2400 over a column ending at 600, so they share a strip of 200. The two kind
// arguments choose which of the list's own parts are tested, not the kind of the covering member.
TEST(EndSupports, CoveredByAMemberOfAnotherFloor)
{
    SupportScene scene;
    BeamSupport& own = scene.Column(0, 0, 600, 600);
    // Gathers a wall with the given height offset as a member of another floor; its plan position
    // depends on x0 alone.
    auto addOther = [&scene](int offset, double x0) -> BeamSupport& {
        auto& m = scene.Add("CQiangGouJian");
        m.outlines = MemberOutlineList{Rectangle(x0, 300, x0 + 2000, 500)};
        m.solid = sys::Bound3d(sys::Point3d(x0, 300, 0), sys::Point3d(x0 + 2000, 500, 3000));
        return scene.Gather(m, offset, false);
    };
    SupportList list = EndAtSixThousand();
    list.parts.push_back(&own.parts[0]);

    BeamSupportList none;
    EXPECT_FALSE(list.IsCoveredFromOtherFloor(none, kSupportColumn, 0));
    addOther(3000, 400);
    EXPECT_TRUE(list.IsCoveredFromOtherFloor(scene.supports, kSupportColumn, 0)) << "a wall standing on the column";
    EXPECT_FALSE(list.IsCoveredFromOtherFloor(scene.supports, kSupportWall, 0)) << "no subject of that kind";
    EXPECT_TRUE(list.IsCoveredFromOtherFloor(scene.supports, kSupportWall, kSupportColumn)) << "the second kind counts";

    SupportScene apart;
    BeamSupport& own2 = apart.Column(0, 0, 600, 600);
    auto& high = apart.Add("CQiangGouJian");
    high.outlines = MemberOutlineList{Rectangle(400, 300, 2400, 500)};
    high.solid = sys::Bound3d(sys::Point3d(400, 300, 0), sys::Point3d(2400, 500, 3000));
    // An offset of 3003 puts the wall's foot just over the column's top, although the plan overlap
    // is the same as before.
    apart.Gather(high, 3003, false);
    SupportList list2 = EndAtSixThousand();
    list2.parts.push_back(&own2.parts[0]);
    EXPECT_FALSE(list2.IsCoveredFromOtherFloor(apart.supports, kSupportColumn, 0)) << "starts above the column's top";
    auto& beside = apart.Add("CQiangGouJian");
    beside.outlines = MemberOutlineList{Rectangle(700, 300, 2400, 500)};
    beside.solid = sys::Bound3d(sys::Point3d(700, 300, 0), sys::Point3d(2400, 500, 3000));
    apart.Gather(beside, 3000, false);
    // The high wall and the column itself are also in the supports passed, so false means that
    // none of the three counts as a cover.
    EXPECT_FALSE(list2.IsCoveredFromOtherFloor(apart.supports, kSupportColumn, 0)) << "beside the column";
}

} // namespace
} // namespace korvath
