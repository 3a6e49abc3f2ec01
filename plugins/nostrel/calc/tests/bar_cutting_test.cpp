// Cutting faces into bar pieces, keeping pieces inside an additional-bar range, and the end
// bends built from the legs the end shaping leaves.
#include <gtest/gtest.h>

#include <memory>

#include "plugins/nostrel/calc/cut_faces_by_plane.h"
#include "plugins/nostrel/calc/raft_bar_run.h"
#include "plugins/nostrel/calc/raft_bar_set.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_zd.h"

namespace nostrel {
namespace {

// Level faces (normal +z at z 500) over the given x ranges, y 0 to 1000, in one solid.
struct LevelFaces {
    sys::Solid2 solid;
    std::vector<const sys::SolidFace*> faces;

    explicit LevelFaces(std::vector<std::pair<double, double>> spans) {
        std::vector<sys::Point3d> points;
        for (const auto& [x0, x1] : spans)
            for (const sys::Point2d& p : testing::Rectangle(x0, 0, x1, 1000))
                points.emplace_back(p.x, p.y, 500);
        solid.SetVertices(points.data(), static_cast<int>(points.size()));
        const std::vector<sys::Point3d>& v = solid.Vertices();
        for (std::size_t f = 0; f < spans.size(); ++f) {
            sys::SolidFace face;
            for (std::size_t k = 0; k < 4; ++k)
                face.edges.emplace_back(&v[4 * f + k], &v[4 * f + (k + 1) % 4]);
            face.plane = sys::Plane3d(sys::Point3d(0, 0, 1), v[4 * f]);
            solid.Faces().push_back(std::move(face));
        }
        for (const sys::SolidFace& face : solid.Faces())
            faces.push_back(&face);
    }
    std::vector<BarSegment> Cut(double y) const {
        std::vector<BarSegment> out;
        CutFacesByPlane(faces, sys::Point3d(0, y, 0), sys::Point3d(0, 1, 0), out);
        return out;
    }
};

TEST(CutFaces, APlaneThroughAVertexGivesThePiecesOfAPlaneAMillimetreBeside) {
    const LevelFaces one({{0, 1000}});
    const std::vector<BarSegment> onVertex = one.Cut(0), beside = one.Cut(1);
    ASSERT_EQ(onVertex.size(), 1u);
    ASSERT_EQ(beside.size(), 1u);
    EXPECT_EQ(onVertex[0].start.point, beside[0].start.point);
    EXPECT_EQ(onVertex[0].end.point, beside[0].end.point);
    // At y 1 the crossings still lie within 1 mm of the corners at y 0: both planes move on to
    // y 2.
    EXPECT_DOUBLE_EQ(beside[0].start.point.y, 2);
}

TEST(CutFaces, PiecesFiveApartJoinAndFiveAndATenthApartStay) {
    // Faces x 0..1000 and 1005..2000: the gap of 5 is closed into one piece 0..2000.
    const std::vector<BarSegment> joined = LevelFaces({{0, 1000}, {1005, 2000}}).Cut(500);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_DOUBLE_EQ(std::min(joined[0].start.point.x, joined[0].end.point.x), 0);
    EXPECT_DOUBLE_EQ(std::max(joined[0].start.point.x, joined[0].end.point.x), 2000);
    EXPECT_EQ(LevelFaces({{0, 1000}, {1005.1, 2000}}).Cut(500).size(), 2u);
}

TEST(CutFaces, OneCrossingGivesNothing) {
    LevelFaces open({{0, 1000}});
    // Only the face's edge x 0 (from (0, 1000) to (0, 0)) is left: one crossing.
    sys::SolidFace& face = open.solid.Faces().front();
    face.edges.erase(face.edges.begin(), face.edges.begin() + 3);
    EXPECT_TRUE(open.Cut(500).empty());
}

class RangeRuns : public ::testing::Test {
protected:
    testing::CalcHost host;
    RaftCalcContext context;
    RaftBarSet set{nullptr, nullptr};
    std::unique_ptr<ZrdRaft> raft = testing::MakeRaft(testing::Rectangle(-5000, -5000, 5000, 5000), 1000);
    sys::SolidFace face;
    const std::vector<sys::Point2d> range = testing::Rectangle(0, 0, 1000, 1000);

    void SetUp() override { Under(raft.get()); }
    void Under(ZrdBase* member) {
        face.tag = reinterpret_cast<std::intptr_t>(member);
        face.plane = sys::Plane3d(sys::Point3d(0, 0, 1), sys::Point3d(0, 0, 960));
    }
    void Add(double x0, double x1, int code = 21) {
        set.AddRunsInRange(context, range, BarHit({x0, 500, 960}, &face), BarHit({x1, 500, 960}, &face),
                           sys::Point3d(0, 1, 0), 0, code, sys::GradeDiameter(3, 12));
    }
};

TEST_F(RangeRuns, InsideOnceOutsideNeverAndFromTheBoundaryOnward) {
    Add(100, 900);
    ASSERT_EQ(set.runs.size(), 1u);
    EXPECT_DOUBLE_EQ(set.runs[0].start.point.x, 100);
    EXPECT_DOUBLE_EQ(set.runs[0].end.point.x, 900);
    Add(2000, 3000);
    EXPECT_EQ(set.runs.size(), 1u);
    // A bar from outside to the middle: the part from the crossing at x 0 onward.
    Add(-500, 500);
    ASSERT_EQ(set.runs.size(), 2u);
    EXPECT_DOUBLE_EQ(set.runs[1].start.point.x, 0);
    EXPECT_DOUBLE_EQ(set.runs[1].end.point.x, 500);
}

TEST_F(RangeRuns, OnAPitTopBarsBecomeMouthBarsAndBottomBarsPitBottomBarsOnAPierPierBars) {
    ZrdCatch pit;
    ZrdZD pier;
    struct Case {
        ZrdBase* member;
        int code, becomes;
    };
    for (const Case c : {Case{&pit, 21, 8}, Case{&pit, 22, 6}, Case{&pier, 21, 16}, Case{&pier, 22, 16},
                         Case{raft.get(), 22, 22}}) {
        set.runs.clear();
        Under(c.member);
        Add(100, 900, c.code);
        ASSERT_EQ(set.runs.size(), 1u);
        EXPECT_EQ(set.runs[0].layerCode, c.becomes) << c.code;
    }
}

std::vector<BarHit> Path(std::vector<sys::Point3d> points) {
    std::vector<BarHit> path;
    for (const sys::Point3d& p : points)
        path.emplace_back(p, nullptr);
    return path;
}

TEST(EndBends, PointsOnTheBarsLineAndLegsUnderTenGoAndALoneShortBendIsFifty) {
    // The bar ends at the origin running along +x; its reference for the end is −x.
    const sys::Point3d d(1, 0, 0), o(0, 0, 0);
    struct Case {
        std::vector<sys::Point3d> path;
        std::vector<int> lengths;
    };
    for (const Case& c : {
             // (100, 0, 0) continues the bar's line to (200, 0, 0): one leg of 200, then 300 down.
             Case{{{100, 0, 0}, {200, 0, 0}, {200, 0, -300}}, {200, 300}},
             // A point 8 from the end is dropped with its leg.
             Case{{{0, 0, -8}}, {}},
             Case{{{0, 6, 0}, {300, 6, -300}}, {420}},
             // One bend of 30 becomes 50; of two bends of 30 neither changes.
             Case{{{0, 0, -30}}, {50}},
             Case{{{0, 0, -30}, {0, 30, -30}}, {30, 30}},
         }) {
        RaftBarEnd bends;
        std::vector<BarHit> path = Path(c.path);
        AppendPathBends(d, false, bends, path, o, -d);
        ASSERT_EQ(bends.SegmentCount(), static_cast<int>(c.lengths.size())) << c.path.size();
        for (std::size_t k = 0; k < c.lengths.size(); ++k)
            EXPECT_EQ(bends.segments[k].length, c.lengths[k]) << k;
    }
}

TEST(EndBends, AUBarGetsItsLegOnlyWhereItsPathHasOneHit) {
    testing::CalcHost host;
    RaftBarRun run(BarHit({0, 0, 960}, nullptr), BarHit({3000, 0, 960}, nullptr), sys::Point3d(0, 1, 0), 0, 11,
                   sys::GradeDiameter(3, 12));
    run.startPath = Path({{0, 0, 925}});
    run.endPath = Path({{3000, 0, 925}, {3000, 100, 925}});
    run.BuildEndBends({1, 0, 0});
    // The start's leg of 35 is lengthened to 50; the end's path of two hits gives no bend.
    ASSERT_EQ(run.startBends.SegmentCount(), 1);
    EXPECT_EQ(run.startBends.segments[0].length, 50);
    EXPECT_FLOAT_EQ(run.startBends.segments[0].angle, -1.5707964f);
    EXPECT_EQ(run.endBends.SegmentCount(), 0);
}

} // namespace
} // namespace nostrel
