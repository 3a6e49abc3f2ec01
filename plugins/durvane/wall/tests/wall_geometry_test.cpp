// The wall's derived geometry: segments rebuilt from the path, merged loops, elevations at a
// point, the opening box, the solid of rings and the anchor of a bar label.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/solid/solid2.h"

namespace durvane {
namespace {

using testing::WallHost;

CQiangGouJian Wall(std::initializer_list<sys::Point2d> points, int thickness = 200) {
    CQiangGouJian wall;
    wall.thickness = thickness;
    for (const sys::Point2d& p : points) wall.path.emplace_back(sys::PolyVertex(p), 0, 0);
    wall.RebuildSegments(false, false);
    return wall;
}

TEST(WallGeometry, AnLMergesIntoOneLoopWhenItsOffsetsAgree) {
    CQiangGouJian wall = Wall({{0, 0}, {1000, 0}, {1000, 1000}});
    ASSERT_EQ(wall.segments.size(), 2u);
    WallLoopList merged = wall.MergedLoops();
    ASSERT_EQ(merged.size(), 1u);
    const std::vector<sys::Point2d> expected{{900, 100}, {0, 100}, {0, -100}, {1100, -100}, {1100, 1000}, {900, 1000}};
    ASSERT_EQ(merged[0].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(merged[0][i].point.x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(merged[0][i].point.y, expected[i].y, 1e-9) << i;
    }
    WallLoopList answered;
    ASSERT_TRUE(wall.GetProperty(kWallMergedLoops, &answered));
    EXPECT_EQ(answered.size(), 1u);

    wall.path[1].topOffset = 100;
    EXPECT_EQ(wall.MergedLoops().size(), 2u) << "different offsets at the second vertex";
    wall.path[1].topOffset = 0;
    wall.segments[1].loops[0][0].bulge = 0.1f;
    EXPECT_EQ(wall.MergedLoops().size(), 2u) << "an arc at the joint";
}

TEST(WallGeometry, RebuildingKeepsOpeningsAndGivesArcsTheirBand) {
    CQiangGouJian wall = Wall({{0, 0}, {3000, 0}});
    WallOpening door;
    door.from = 500;
    door.to = 1500;
    wall.segments[0].openings.push_back(door);
    wall.path.emplace_back(sys::PolyVertex(3000, 3000), 0, 0);
    wall.path[1].bulge = 0.4142136f; // a quarter circle
    wall.RebuildSegments(false, false);
    ASSERT_EQ(wall.segments.size(), 2u);
    EXPECT_EQ(wall.segments[0].openings.size(), 1u) << "openings survive a rebuild";
    EXPECT_TRUE(wall.segments[1].openings.empty()) << "a new segment has none";
    const WallLoopVertices& band = wall.segments[1].loops.at(0);
    ASSERT_EQ(band.size(), 4u);
    EXPECT_FLOAT_EQ(band[1].bulge, 0.4142136f);
    EXPECT_FLOAT_EQ(band[3].bulge, -0.4142136f);
    EXPECT_EQ(band[0].bulge, 0.0f);
    // A counter-clockwise arc: the left face lies towards the centre (3000 - 1500, 1500).
    EXPECT_NEAR(band[0].point.Subtract(sys::Point2d(1500, 1500)).Length(), 2121.32 - 100, 0.01);
    EXPECT_NEAR(band[1].point.Subtract(sys::Point2d(1500, 1500)).Length(), 2121.32 + 100, 0.01);
}

// The largest y of a wall's first loop: where its end towards +y was cut.
double TopOfFirstLoop(const CQiangGouJian& wall) {
    double top = -1e300;
    for (const sys::PolyVertex& v : wall.segments.at(0).loops.at(0)) top = std::max(top, v.point.y);
    return top;
}

// Rebuilt one after the other as a batch rebuilds them, each wall finds the others as they are at
// its turn: a wall whose loops came with its own rebuild only (it had none before), a column
// appended since, a column moved by an edit. A wall of 200 (half width 100) running up from
// y = -2000 ends at y = 50 inside what it meets: its end is cut at that member's near face.
TEST(WallGeometry, WallsRebuiltInTurnFindTheMembersAsTheyAreAtTheirTurn) {
    WallHost host;
    const auto put = [&host](std::initializer_list<sys::Point2d> points) -> CQiangGouJian& {
        auto wall = std::make_unique<CQiangGouJian>();
        wall->thickness = 200;
        for (const sys::Point2d& p : points) wall->path.emplace_back(sys::PolyVertex(p), 0, 0);
        CQiangGouJian& made = *wall;
        host.database.Put(std::move(wall), WallHost::kFloor);
        return made;
    };
    CQiangGouJian& far = put({{50000, 0}, {54000, 0}});
    CQiangGouJian& across = put({{0, 0}, {4000, 0}}); // no loops yet: its band is y -100 to 100
    CQiangGouJian& up = put({{2000, -2000}, {2000, 50}});
    far.RebuildSegments(true, true); // the floor's index is made here
    up.RebuildSegments(true, true);
    EXPECT_EQ(TopOfFirstLoop(up), 50) << "nothing to meet yet: a square end";
    across.RebuildSegments(true, true);
    up.RebuildSegments(true, true);
    EXPECT_EQ(TopOfFirstLoop(up), -100) << "cut at the crossing wall's near face";

    CQiangGouJian& second = put({{8000, -2000}, {8000, 50}});
    second.RebuildSegments(true, true);
    EXPECT_EQ(TopOfFirstLoop(second), 50);
    const std::uint64_t column = host.database.Put(testing::Column(7700, -300, 8300, 300), WallHost::kFloor);
    second.RebuildSegments(true, true);
    EXPECT_EQ(TopOfFirstLoop(second), -300) << "cut at the column appended since";

    // The column moved 200 up by an edit that commits.
    sys::Transaction* edit = host.database.BeginTransaction();
    edit->GetObject(column, true);
    std::unique_ptr<sys::Entity> moved = testing::Column(7700, -100, 8300, 500);
    moved->SetHandle(column);
    moved->SetBlockHandle(WallHost::kFloor);
    host.database.objects[column] = std::move(moved);
    edit->Commit();
    second.RebuildSegments(true, true);
    EXPECT_EQ(TopOfFirstLoop(second), -100) << "cut at the column where it stands now";
}

// A floor's walls rebuilt twice in turn, as a batch does, each with the floor's columns and
// walls, with the walls' prefetch filed (a rebuild asks for the loops of the walls it meets
// through it) or not; the loops of every wall in order.
std::vector<WallLoopList> RebuiltLoops(const std::vector<std::vector<sys::Point2d>>& paths, bool prefetchFiled) {
    if (prefetchFiled) sys::RegisterDrawPrefetch(&CQiangGouJian::ClassDesc, &CQiangGouJian::PrefetchDrawing);
    WallHost host;
    std::vector<CQiangGouJian*> walls;
    for (const std::vector<sys::Point2d>& points : paths) {
        auto wall = std::make_unique<CQiangGouJian>();
        wall->thickness = 200;
        for (const sys::Point2d& p : points) wall->path.emplace_back(sys::PolyVertex(p), 0, 0);
        walls.push_back(wall.get());
        host.database.Put(std::move(wall), WallHost::kFloor);
    }
    for (int round = 0; round < 2; ++round)
        for (CQiangGouJian* wall : walls) wall->RebuildSegments(true, true);
    std::vector<WallLoopList> loops;
    for (const CQiangGouJian* wall : walls) {
        loops.emplace_back();
        wall->GetProperty(kWallLoops, &loops.back());
    }
    sys::ForgetDrawPrefetch(&CQiangGouJian::ClassDesc);
    return loops;
}

// What a wall's rebuild asks for ahead loses no joint and no loop: walls meeting at a corner, at
// a T, crossing, collinear, alone, and beside a wall without a path (nothing to ask for) give
// the same loops, vertex for vertex, with the walls' prefetch filed as without it. Walls of 200
// (half width 100): the T's stem running up to the centre line of the wall across stops at its
// near face, y -100; the crossing wall is split at the one it crosses, two loops, and so is
// each wall of the corner, whose side lines (90 off its axis) cross both faces of the other's
// end (x and y -100 to 100) four times.
TEST(WallGeometry, WallsMeetingAsTheyMayAreCutTheSameWithTheirPrefetchFiled) {
    struct Case {
        const char* name;
        std::vector<std::vector<sys::Point2d>> paths;
        std::vector<std::size_t> loopCounts;
    };
    const Case cases[] = {
        {"corner", {{{-100, 0}, {4000, 0}}, {{0, -100}, {0, 4000}}}, {2, 2}},
        {"T", {{{0, 0}, {8000, 0}}, {{4000, -4000}, {4000, 0}}}, {1, 1}},
        {"cross", {{{0, 0}, {8000, 0}}, {{4000, -4000}, {4000, 4000}}}, {1, 2}},
        {"collinear", {{{0, 0}, {4000, 0}}, {{4000, 0}, {8000, 0}}}, {1, 1}},
        {"alone", {{{0, 0}, {4000, 0}}}, {1}},
        {"beside a wall without a path", {{{0, 0}, {4000, 0}}, {}}, {1, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<WallLoopList> plain = RebuiltLoops(c.paths, false);
        const std::vector<WallLoopList> asked = RebuiltLoops(c.paths, true);
        ASSERT_EQ(plain.size(), c.loopCounts.size()) << c.name;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            EXPECT_EQ(plain[i].size(), c.loopCounts[i]) << c.name << ", wall " << i;
            ASSERT_EQ(asked[i].size(), plain[i].size()) << c.name << ", wall " << i;
            for (std::size_t k = 0; k < plain[i].size(); ++k) {
                ASSERT_EQ(asked[i][k].size(), plain[i][k].size()) << c.name << ", wall " << i << ", loop " << k;
                for (std::size_t v = 0; v < plain[i][k].size(); ++v)
                    EXPECT_TRUE(asked[i][k][v].Equals(plain[i][k][v])) << c.name << ", wall " << i << ", vertex " << v;
            }
        }
        if (std::string(c.name) == "T") {
            double top = -1e300;
            for (const sys::PolyVertex& v : asked[1].at(0)) top = std::max(top, v.point.y);
            EXPECT_EQ(top, -100) << "the stem stops at the near face of the wall across";
        }
    }
}

// A floor's walls rebuilt twice in turn, as a batch does, then changed by an edit, then rebuilt
// twice again; the loops of the walls standing at the end, in order. Some edits rebuild the walls
// in between too: a move committed and then undone (the wall as it was stands again in place of
// the moved one, which is freed), a move and the move back within one open edit.
enum class Edit {
    kNone,
    kMovedAndCommitted,
    kMovedInAnOpenEdit,
    kErased,
    kErasedAndCommitted,
    kAppended,
    kMovedAndUndone,
    kMovedAndBackInAnOpenEdit,
    kErasedAndAnotherAppended,
};

std::vector<WallLoopList> RebuiltAroundAnEdit(const std::vector<std::vector<sys::Point2d>>& paths, Edit edit,
                                              std::size_t target, const std::vector<sys::Point2d>& to) {
    WallHost host;
    std::vector<CQiangGouJian*> walls;
    const auto put = [&](const std::vector<sys::Point2d>& points) {
        auto wall = std::make_unique<CQiangGouJian>();
        wall->thickness = 200;
        for (const sys::Point2d& p : points) wall->path.emplace_back(sys::PolyVertex(p), 0, 0);
        walls.push_back(wall.get());
        host.database.Put(std::move(wall), WallHost::kFloor);
    };
    const auto rebuild = [&] {
        for (int round = 0; round < 2; ++round)
            for (CQiangGouJian* wall : walls)
                if (!wall->IsErased()) wall->RebuildSegments(true, true);
    };
    for (const std::vector<sys::Point2d>& points : paths) put(points);
    rebuild();
    const auto moveTo = [&](CQiangGouJian& wall) {
        wall.path.clear();
        for (const sys::Point2d& p : to) wall.path.emplace_back(sys::PolyVertex(p), 0, 0);
    };
    switch (edit) {
    case Edit::kNone:
        break;
    case Edit::kMovedAndCommitted: {
        sys::Transaction* transaction = host.database.BeginTransaction();
        moveTo(*static_cast<CQiangGouJian*>(transaction->GetObject(walls[target]->Handle(), true)));
        transaction->Commit();
        break;
    }
    case Edit::kMovedInAnOpenEdit:
        moveTo(*static_cast<CQiangGouJian*>(host.database.BeginTransaction()->GetObject(walls[target]->Handle(), true)));
        break;
    case Edit::kErased:
        host.database.BeginTransaction();
        walls[target]->SetErased();
        break;
    case Edit::kErasedAndCommitted: {
        sys::Transaction* transaction = host.database.BeginTransaction();
        walls[target]->SetErased();
        transaction->Commit();
        break;
    }
    case Edit::kAppended:
        host.database.BeginTransaction();
        put(to);
        break;
    case Edit::kMovedAndUndone: {
        const std::uint64_t handle = walls[target]->Handle();
        std::unique_ptr<sys::HandledObject> before(walls[target]->Clone(nullptr));
        sys::Transaction* transaction = host.database.BeginTransaction();
        moveTo(*static_cast<CQiangGouJian*>(transaction->GetObject(handle, true)));
        transaction->Commit();
        rebuild();
        before->SetHandle(handle);
        walls[target] = static_cast<CQiangGouJian*>(before.get());
        walls[target]->SetBlockHandle(WallHost::kFloor);
        host.database.objects[handle] = std::move(before);
        ++host.database.undoRecords;
        break;
    }
    case Edit::kMovedAndBackInAnOpenEdit: {
        sys::Transaction* transaction = host.database.BeginTransaction();
        auto& wall = *static_cast<CQiangGouJian*>(transaction->GetObject(walls[target]->Handle(), true));
        const std::vector<WallPathVertex> path = wall.path;
        moveTo(wall);
        rebuild();
        wall.path = path;
        break;
    }
    case Edit::kErasedAndAnotherAppended:
        host.database.BeginTransaction();
        walls[target]->SetErased();
        put(to);
        break;
    }
    rebuild();
    std::vector<WallLoopList> loops;
    for (const CQiangGouJian* wall : walls) {
        if (wall->IsErased()) continue;
        loops.emplace_back();
        wall->GetProperty(kWallLoops, &loops.back());
    }
    return loops;
}

// A wall rebuilt after an edit is cut as on a floor made in the edited state: no joint or loop is
// lost and none is kept from before (a stale entry of the floor's index, a wall where it stood or
// one deleted, would cut a wall that the fresh floor leaves whole). Walls of 200 (half width 100):
// a corner's walls are each split in two; a T's stem stops at the near face of the wall across,
// y -100, and once that wall is moved 10 m away or deleted the stem runs square to its end, y 0;
// a wall crossed by another stays one loop and the crossing one is split in two, and with the
// first deleted the second is one loop from y -4000 to 4000; collinear walls and a wall alone are
// one loop each; a floor without walls given one has that wall's one loop. A move undone, or taken
// back within its edit, leaves the T as it was, the stem stopping at y -100; the wall across
// deleted and one put across the stem's other end within the same edit leaves the stem whole at
// its top and cut at that wall's near face, y -3900, at its foot.
TEST(WallGeometry, WallsRebuiltAfterAnEditAreCutAsOnAFloorMadeAfterIt) {
    using Path = std::vector<sys::Point2d>;
    struct Case {
        const char* name;
        std::vector<Path> paths;
        Edit edit;
        std::size_t target;
        Path to;
        // The paths standing after the edit, in floor order, and their walls' loop counts.
        std::vector<Path> after;
        std::vector<std::size_t> loopCounts;
        double stemTop; // the largest y of the last wall's first loop; NAN: not looked at
    };
    const Path across{{0, 0}, {8000, 0}}, stem{{4000, -4000}, {4000, 0}}, crossing{{4000, -4000}, {4000, 4000}};
    const Path away{{0, 10000}, {8000, 10000}}, foot{{0, -4000}, {8000, -4000}};
    const Case cases[] = {
        {"corner", {{{-100, 0}, {4000, 0}}, {{0, -100}, {0, 4000}}}, Edit::kNone, 0, {},
         {{{-100, 0}, {4000, 0}}, {{0, -100}, {0, 4000}}}, {2, 2}, NAN},
        {"T", {across, stem}, Edit::kNone, 0, {}, {across, stem}, {1, 1}, -100},
        {"T, the wall across moved away", {across, stem}, Edit::kMovedAndCommitted, 0, away, {away, stem}, {1, 1}, 0},
        {"T, moved away in an open edit", {across, stem}, Edit::kMovedInAnOpenEdit, 0, away, {away, stem}, {1, 1}, 0},
        {"T, the wall across deleted", {across, stem}, Edit::kErased, 0, {}, {stem}, {1}, 0},
        {"cross", {across, crossing}, Edit::kNone, 0, {}, {across, crossing}, {1, 2}, NAN},
        {"cross, the first deleted", {across, crossing}, Edit::kErasedAndCommitted, 0, {}, {crossing}, {1}, 4000},
        {"collinear", {{{0, 0}, {4000, 0}}, {{4000, 0}, {8000, 0}}}, Edit::kNone, 0, {},
         {{{0, 0}, {4000, 0}}, {{4000, 0}, {8000, 0}}}, {1, 1}, NAN},
        {"alone", {{{0, 0}, {4000, 0}}}, Edit::kNone, 0, {}, {{{0, 0}, {4000, 0}}}, {1}, NAN},
        {"alone, then crossed", {across}, Edit::kAppended, 0, crossing, {across, crossing}, {1, 2}, NAN},
        {"an empty floor given a wall", {}, Edit::kAppended, 0, across, {across}, {1}, NAN},
        {"T, the wall across moved away and the move undone", {across, stem}, Edit::kMovedAndUndone, 0, away,
         {across, stem}, {1, 1}, -100},
        {"T, moved away and back in an open edit", {across, stem}, Edit::kMovedAndBackInAnOpenEdit, 0, away,
         {across, stem}, {1, 1}, -100},
        {"T, the wall across deleted and one put at the stem's foot", {across, stem},
         Edit::kErasedAndAnotherAppended, 0, foot, {stem, foot}, {1, 1}, NAN},
    };
    for (const Case& c : cases) {
        const std::vector<WallLoopList> edited = RebuiltAroundAnEdit(c.paths, c.edit, c.target, c.to);
        const std::vector<WallLoopList> fresh = RebuiltAroundAnEdit(c.after, Edit::kNone, 0, {});
        ASSERT_EQ(edited.size(), c.loopCounts.size()) << c.name;
        ASSERT_EQ(fresh.size(), edited.size()) << c.name;
        for (std::size_t i = 0; i < edited.size(); ++i) {
            EXPECT_EQ(edited[i].size(), c.loopCounts[i]) << c.name << ", wall " << i;
            ASSERT_EQ(fresh[i].size(), edited[i].size()) << c.name << ", wall " << i;
            for (std::size_t k = 0; k < edited[i].size(); ++k) {
                ASSERT_EQ(fresh[i][k].size(), edited[i][k].size()) << c.name << ", wall " << i << ", loop " << k;
                for (std::size_t v = 0; v < edited[i][k].size(); ++v)
                    EXPECT_TRUE(fresh[i][k][v].Equals(edited[i][k][v])) << c.name << ", wall " << i << ", vertex " << v;
            }
        }
        if (!std::isnan(c.stemTop)) {
            double top = -1e300;
            for (const sys::PolyVertex& v : edited.back().at(0)) top = std::max(top, v.point.y);
            EXPECT_EQ(top, c.stemTop) << c.name;
        }
        if (c.edit == Edit::kErasedAndAnotherAppended) {
            double top = -1e300, bottom = 1e300;
            for (const sys::PolyVertex& v : edited.front().at(0)) {
                top = std::max(top, v.point.y);
                bottom = std::min(bottom, v.point.y);
            }
            EXPECT_EQ(top, 0) << c.name << ": the stem's top square, nothing across it";
            EXPECT_EQ(bottom, -3900) << c.name << ": its foot at the new wall's near face";
        }
    }
}

TEST(WallGeometry, ElevationsAtAPointInterpolateAndExtrapolate) {
    WallHost host;
    host.database.Floor(WallHost::kFloor).bottomElevation = 1000;
    CQiangGouJian wall = Wall({{0, 0}, {1000, 0}});
    wall.SetBlockHandle(WallHost::kFloor);
    wall.path[1].topOffset = 200;
    wall.path[1].bottomOffset = -100;
    struct Case {
        sys::Point2d p;
        double bottom, top;
    };
    const Case cases[] = {{{0, 0}, 1000, 4000}, {{500, 50}, 950, 4100}, {{2000, 0}, 800, 4400}};
    for (const Case& c : cases) {
        double bottom = 0, top = 0;
        ASSERT_TRUE(wall.ElevationAt(0, c.p, bottom, top));
        EXPECT_DOUBLE_EQ(bottom, c.bottom);
        EXPECT_DOUBLE_EQ(top, c.top);
    }
    CQiangGouJian tiny = Wall({{0, 0}, {0.005, 0}});
    double bottom = 0, top = 0;
    EXPECT_FALSE(tiny.ElevationAt(0, {0, 0}, bottom, top));
    EXPECT_FALSE(wall.ElevationAt(1, {0, 0}, bottom, top));
}

TEST(WallGeometry, ArcElevationsRunFromTheFirstVertexWhateverTheTurn) {
    WallHost host;
    for (const float bulge : {1.0f, -1.0f}) {
        CQiangGouJian wall = Wall({{0, 0}, {1000, 0}});
        wall.path[0].bulge = bulge; // a half circle
        wall.path[1].topOffset = 1000;
        const sys::Point2d middle(500, bulge > 0 ? -500 : 500);
        double bottom = 0, top = 0;
        ASSERT_TRUE(wall.ElevationAt(0, middle, bottom, top)) << bulge;
        EXPECT_NEAR(top, 500, 1e-6) << bulge;
    }
}

TEST(WallGeometry, TheOpeningBoxHasSixTaggedFaces) {
    CQiangGouJian wall = Wall({{0, 0}, {3000, 0}});
    WallOpening o;
    o.from = 1000;
    o.to = 2000;
    o.bottom = 900;
    o.height = 2100;
    sys::Solid2 box;
    wall.BuildOpeningBox(box, o, {1, 0}, 0);
    ASSERT_EQ(box.VertexCount(), 8);
    EXPECT_EQ(*box.Vertex(0), sys::Point3d(1000, -100, 900));
    EXPECT_EQ(*box.Vertex(6), sys::Point3d(2000, 100, 3000));
    ASSERT_EQ(box.Faces().size(), 6u);
    int bottoms = 0;
    for (const sys::SolidFace& face : box.Faces()) bottoms += face.tag == 2 ? 1 : 0;
    EXPECT_EQ(bottoms, 1);
    EXPECT_EQ(box.Faces()[0].tag, 2);
    EXPECT_NEAR(box.Volume(), 1.0 * 0.2 * 2.1, 1e-9) << "closed and facing out";
}

TEST(WallGeometry, RingsShareVerticesWithin1e5) {
    const std::vector<std::vector<sys::Point3d>> tops{{{0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}}};
    const std::vector<std::vector<sys::Point3d>> bottoms{{{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}};
    const std::vector<std::vector<sys::Point3d>> sides{{{0, 0, 0.000001}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}};
    sys::Solid2 solid;
    BuildSolidFromRings(solid, tops, sides, bottoms);
    EXPECT_EQ(solid.VertexCount(), 8);
    ASSERT_EQ(solid.Faces().size(), 3u);
    EXPECT_EQ(solid.Faces()[0].tag, 0);
    EXPECT_EQ(solid.Faces()[1].tag, 1);
    EXPECT_NEAR(solid.Faces()[0].plane.normal.z, 1.0, 1e-12) << "a top drawn counter-clockwise faces up";
}

TEST(WallGeometry, LabelsAnchorOnTheLongerOrMiddleEdge) {
    CQiang_SPGangJin bar;
    auto run = [](std::initializer_list<sys::Point2d> points) {
        QiangBarPath path;
        for (const sys::Point2d& p : points) path.emplace_back(p.x, p.y, 0);
        return QiangBarRun(path, {0}, 1);
    };
    bar.runs = {run({{0, 0}, {100, 0}, {100, 500}}), run({{0, 0}, {300, 0}, {300, 300}}),
                run({{0, 0}, {1000, 0}, {1000, 0.5}, {2000, 0.5}}), run({{0, 0}, {1000, 0}})};
    struct Case {
        int run;
        int edge;
        sys::Point2d point;
        sys::Point2d direction;
    };
    const Case cases[] = {{0, 1, {100, 250}, {0, 1}},
                          {1, 0, {150, 0}, {1, 0}},
                          {2, 1, {1000, 0.25}, {1, 0}},
                          {3, 0, {500, 0}, {1, 0}}};
    for (const Case& c : cases) {
        sys::Point2d point, direction;
        double length = 0;
        EXPECT_EQ(HorizontalBarRunAnchor(c.run, 0.5, bar, &point, &direction, &length), c.edge) << c.run;
        EXPECT_NEAR(point.x, c.point.x, 1e-9) << c.run;
        EXPECT_NEAR(point.y, c.point.y, 1e-9) << c.run;
        EXPECT_EQ(direction, c.direction) << c.run << ": an edge of at most 1 mm keeps the first edge's";
    }
}

} // namespace
} // namespace durvane
