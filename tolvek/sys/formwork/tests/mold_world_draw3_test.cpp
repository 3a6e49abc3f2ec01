// The formwork sink: face records, facet runs, filing under a neighbour, arcs, cylinders,
// transformations and the collection of one entity.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tolvek/sys/formwork/loop_face_geometry.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_world_draw3.h"
#include "tolvek/sys/formwork/tests/formwork_test_support.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace {

using namespace formworktest;
using sys::Arc2d;
using sys::MoldCollector;
using sys::MoldFace;
using sys::MoldMember;
using sys::MoldWorldDraw3;

constexpr double kMoldWorldDraw3Pi = 3.14159265358979323846;

// A square of 1 m in the plane z = 0, counter-clockwise seen from above, so its area is positive
// about the normal (0, 0, 1).
const Point3d kSquare[4] = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};

// The faces of a member record in filing order.
std::vector<const MoldFace*> Faces(const MoldMember& member) {
    // The pointers borrow from the member's pieces and are good only while those pieces live. A
    // cylinder piece holds no faces and leaves no trace in this list, so tests that care about
    // cylinders look at the pieces themselves.
    std::vector<const MoldFace*> out;
    for (const auto& piece : member.pieces)
        for (const auto& face : piece->faces)
            out.push_back(face.get());
    return out;
}

// One sink wired to its own collector and member. The sink files into the addresses given to Init,
// so a Pass has to stay where it was built and must outlive the faces read from it.
struct Pass {
    MoldCollector collector;
    MoldMember member;
    MoldWorldDraw3 sink;

    // Mode 0 pairs the collector with the plain sink kind; a mode other than 0 pairs it with the
    // neighbour kind, the one that files bodies under other members.
    explicit Pass(int mode)
        : collector(mode), sink(mode != 0 ? sys::kDrawKindMoldNeighbour : sys::kDrawKindMold) {
        sink.Init(&collector, &member);
    }
};

TEST(MoldWorldDraw3, AnswersItsKindAndSolidRendering) {
    // The kinds are compared with plain numbers, so renumbering the constants fails here even if
    // the sink and its callers still agree with each other.
    EXPECT_EQ(MoldWorldDraw3().Kind(), 6);
    EXPECT_EQ(MoldWorldDraw3(sys::kDrawKindMoldNeighbour).Kind(), 8);
    EXPECT_EQ(MoldWorldDraw3().RenderMode(), 1);
}

// The run is state of the sink, apart from the flags: the flags go back to 0 after each drawn
// face, while the run lasts until a face carrying 0x8 has been filed.
TEST(MoldWorldDraw3, ARunOfFacetsOpensOnFlag4AndClosesAfterFlag8) {
    Pass pass(0);
    pass.sink.SetFaceFlags(0x4 | 0x1);
    pass.sink.DrawPolygon(kSquare, 4);
    EXPECT_TRUE(pass.sink.FacetRun());
    EXPECT_EQ(pass.sink.Flags(), 0u);
    // Drawn with no flags at all, yet still a facet, because the run opened by the first polygon
    // is still on.
    pass.sink.DrawPolygon(kSquare, 4);
    pass.sink.SetFaceFlags(0x8);
    pass.sink.DrawPolygon(kSquare, 4);
    // The closing face belongs to the run itself (facet 1 below); only the polygon drawn after it
    // is a plain face again.
    EXPECT_FALSE(pass.sink.FacetRun());
    pass.sink.DrawPolygon(kSquare, 4);

    const auto faces = Faces(pass.member);
    ASSERT_EQ(faces.size(), 4u);
    EXPECT_EQ(faces[0]->facet, 1);
    EXPECT_EQ(faces[0]->flags, 0x5);
    EXPECT_EQ(faces[1]->facet, 1);
    EXPECT_EQ(faces[2]->facet, 1);
    EXPECT_EQ(faces[2]->flags, 0x8);
    EXPECT_EQ(faces[3]->facet, 0);
}

// 0xC asks to open and close a run at once. Triangles and polygons take off both bits and keep the
// rest, 0xD becoming 0x1; cylinders, faces with holes and arc bands throw instead.
TEST(MoldWorldDraw3, BothRunFlagsAreDroppedByFlatFacesAndRefusedByTheOthers) {
    Pass pass(0);
    pass.sink.SetFaceFlags(0xC | 0x1);
    pass.sink.DrawTriangle(kSquare[0], kSquare[1], kSquare[2]);
    // The triangle has used up the flags, so this polygon comes with none. Its facet of 0 shows
    // that the dropped 0x4 opened no run.
    pass.sink.DrawPolygon(kSquare, 4);
    const auto faces = Faces(pass.member);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0]->flags, 0x1);
    EXPECT_EQ(faces[0]->facet, 0);
    EXPECT_EQ(faces[1]->facet, 0);

    sys::PlanarFace holed;
    holed.loops.push_back({kSquare[0], kSquare[1], kSquare[2]});
    const Arc2d arc({0, 0}, 1000, 0, kMoldWorldDraw3Pi / 2);
    const std::function<void(MoldWorldDraw3&)> refusing[] = {
        [](MoldWorldDraw3& s) {
            s.DrawCylinder({0, 0, 0}, 250, 3000);
        },
        [&](MoldWorldDraw3& s) { s.DrawPolygonWithHoles(holed); },
        [&](MoldWorldDraw3& s) { s.DrawArcBand(arc, 200); },
    };
    for (const auto& draw : refusing) {
        // The flags are set anew for each call, so no case depends on what a refused call leaves
        // in them.
        pass.sink.SetFaceFlags(0xC);
        EXPECT_EQ(ThrownText([&] { draw(pass.sink); }), "err");
    }
    EXPECT_EQ(Faces(pass.member).size(), 2u);
    // A cylinder would show up as a piece without faces, which the face count above cannot see;
    // hence the count of pieces as well.
    EXPECT_EQ(pass.member.pieces.size(), 1u);
}

// A null pointer or fewer than three points is ignored before anything changes: no piece is opened
// and the flags, the body end 0x80 among them, stay set.
TEST(MoldWorldDraw3, TooFewPointsDrawNothingAndKeepTheFlags) {
    Pass pass(0);
    pass.sink.SetFaceFlags(0x81);
    pass.sink.DrawPolygon(nullptr, 4);
    pass.sink.DrawPolygon(kSquare, 2);
    EXPECT_EQ(pass.sink.Flags(), 0x81u);
    EXPECT_TRUE(pass.member.pieces.empty());
}

// With mode 0 the handle given to SetEntity has no effect on filing: the face stays with the
// sink's own member and no pending record appears for 77.
TEST(MoldWorldDraw3, InTheFirstModeANamedMemberChangesNothing) {
    Pass pass(0);
    pass.sink.SetEntity(77);
    pass.sink.DrawPolygon(kSquare, 4);
    EXPECT_EQ(Faces(pass.member).size(), 1u);
    EXPECT_TRUE(pass.collector.PendingMembers().empty());
}

// A handle set by SetEntity holds for one body. The body ends with the face that carries 0x80, or
// with a cylinder, which is a body in itself.
TEST(MoldWorldDraw3, InTheSecondModeOneBodyGoesToTheNamedMember) {
    Pass pass(1);
    pass.sink.SetEntity(77);
    pass.sink.SetFaceFlags(0x80);
    pass.sink.DrawPolygon(kSquare, 4);
    // Back to 0 once the body has ended, so the next polygon is filed under the sink's own member
    // and not under 77.
    EXPECT_EQ(pass.sink.MemberHandle(), 0u);
    pass.sink.DrawPolygon(kSquare, 4);
    pass.sink.SetEntity(78);
    pass.sink.DrawCylinder({0, 0, 0}, 100, 200);

    ASSERT_EQ(pass.collector.PendingMembers().size(), 2u);
    EXPECT_EQ(Faces(*pass.collector.PendingMembers().at(77)).size(), 1u);
    ASSERT_EQ(pass.collector.PendingMembers().at(78)->pieces.size(), 1u);
    EXPECT_TRUE(pass.collector.PendingMembers().at(78)->pieces[0]->cylinder);
    EXPECT_EQ(Faces(pass.member).size(), 1u);
}

// The five draws fall into pieces of 2, 1, cylinder and 1: the face with 0x80 is the last of its
// piece, and a cylinder both ends the piece before it and stands alone, so the last polygon opens
// a fourth.
TEST(MoldWorldDraw3, ABodyEndStartsTheNextPiece) {
    Pass pass(0);
    pass.sink.DrawPolygon(kSquare, 4);
    pass.sink.SetFaceFlags(0x80);
    pass.sink.DrawPolygon(kSquare, 4);
    pass.sink.DrawPolygon(kSquare, 4);
    pass.sink.DrawCylinder({0, 0, 0}, 100, 200);
    pass.sink.DrawPolygon(kSquare, 4);
    ASSERT_EQ(pass.member.pieces.size(), 4u);
    EXPECT_EQ(pass.member.pieces[0]->faces.size(), 2u);
    EXPECT_EQ(pass.member.pieces[1]->faces.size(), 1u);
    EXPECT_TRUE(pass.member.pieces[2]->cylinder);
    EXPECT_EQ(pass.member.pieces[3]->faces.size(), 1u);
}

// The matrix in force applies to points in full and to normals by rotation only. The plane's d is
// then worked out from the transformed values, as minus the normal times a point of the face.
TEST(MoldWorldDraw3, PointsAndNormalsFollowTheCurrentTransformation) {
    Pass pass(0);
    EXPECT_EQ(pass.sink.PushMatrix(), 1);
    pass.sink.Translate(100, 200, 300);
    pass.sink.Rotate(kMoldWorldDraw3Pi / 2, {0, 0, 1});
    pass.sink.SetNormal({1, 0, 0});
    pass.sink.DrawTriangle({10, 0, 0}, {10, 5, 0}, {10, 0, 5});
    pass.sink.PopMatrix();
    pass.sink.PopMatrix(); // nothing left to restore
    pass.sink.SetNormal({0, 0, 1});
    pass.sink.DrawTriangle({1, 2, 3}, {2, 2, 3}, {1, 3, 3});

    const auto faces = Faces(pass.member);
    ASSERT_EQ(faces.size(), 2u);
    // Rotated first, then moved: (10, 0, 0) -> (0, 10, 0) -> (100, 210, 300).
    const Point3d& p = faces[0]->loops[0][0];
    EXPECT_NEAR(p.x, 100, 1e-9);
    EXPECT_NEAR(p.y, 210, 1e-9);
    EXPECT_NEAR(p.z, 300, 1e-9);
    // The normal (1, 0, 0) turns into (0, 1, 0). The comparison needs a tolerance because the
    // cosine of a rounded pi / 2 is not exactly 0.
    EXPECT_NEAR(faces[0]->plane.normal.x, 0, 1e-12);
    EXPECT_NEAR(faces[0]->plane.normal.y, 1, 1e-12);
    // The triangle lies in x = 10, which the turn and the move take to y = 210, hence d = -210.
    EXPECT_NEAR(faces[0]->plane.d, -210, 1e-9);
    // Compared exactly: after the first PopMatrix the points pass through unchanged, and the
    // second one must not disturb that.
    EXPECT_EQ(faces[1]->loops[0][0], Point3d(1, 2, 3));
    EXPECT_EQ(faces[1]->plane.d, -3);
}

TEST(MoldWorldDraw3, PolygonWithHolesKeepsEveryLoopAndNoFacet) {
    Pass pass(0);
    sys::PlanarFace face;
    face.loops.push_back({kSquare[0], kSquare[1], kSquare[2], kSquare[3]});
    // The hole runs clockwise, against the outer loop.
    face.loops.push_back({{200, 200, 0}, {200, 400, 0}, {400, 400, 0}, {400, 200, 0}});
    face.plane = sys::Plane3d({0, 0, -1}, 99.0); // not used
    // On a face with holes 0x4 is stored with the other flags but opens no run, so the facet mark
    // stays 0.
    pass.sink.SetFaceFlags(0x4 | 0x2);
    pass.sink.Translate(0, 0, 50);
    pass.sink.SetNormal({0, 0, 1});
    pass.sink.DrawPolygonWithHoles(face);
    EXPECT_FALSE(pass.sink.FacetRun());
    const auto faces = Faces(pass.member);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0]->loops.size(), 2u);
    EXPECT_EQ(faces[0]->facet, 0);
    EXPECT_EQ(faces[0]->flags, 0x6);
    // Taken from SetNormal and the moved points: z = 50 with the normal up gives -50, where the
    // plane set in the face would have given 99.
    EXPECT_EQ(faces[0]->plane.d, -50);
    EXPECT_EQ(faces[0]->loops[1][2], Point3d(400, 400, 50));

    pass.sink.SetFaceFlags(0x1);
    // A face without loops files nothing but still uses up the flags, unlike DrawPolygon with too
    // few points, which keeps them.
    pass.sink.DrawPolygonWithHoles(sys::PlanarFace());
    EXPECT_EQ(pass.sink.Flags(), 0u);
    EXPECT_EQ(Faces(pass.member).size(), 1u);
}

TEST(MoldWorldDraw3, ArcWallsAreCutIntoFacetsOfAbout50mm) {
    Pass pass(0);
    pass.sink.SetFaceFlags(0x1);
    // The radius is chosen to make the arc 20 mm long (radius times pi / 2). That is too short for
    // a facet: nothing is filed, yet the flags are used up.
    pass.sink.DrawArcWall(Arc2d({0, 0}, 20.0 / (kMoldWorldDraw3Pi / 2), 0, kMoldWorldDraw3Pi / 2), 3000);
    EXPECT_TRUE(pass.member.pieces.empty());
    EXPECT_EQ(pass.sink.Flags(), 0u);

    pass.sink.Translate(5000, 0, 700);
    pass.sink.SetFaceFlags(0x1);
    pass.sink.DrawArcWall(Arc2d({0, 0}, 1000, 0, kMoldWorldDraw3Pi / 2), 3000);
    const auto faces = Faces(pass.member);
    // The quarter circle is 1000 * pi / 2 = 1570.8 mm long; in steps of 50 mm that is 31.4, so 31
    // facets of about 50.7 mm.
    ASSERT_EQ(faces.size(), 31u);
    for (const MoldFace* f : faces) {
        // Arc facets are marked as such without any 0x4, and the flags set once before the call
        // are stored on each of them.
        EXPECT_EQ(f->facet, 1);
        EXPECT_EQ(f->flags, 0x1);
    }
    // The arc starts at (1000, 0); the translation adds 5000 in x and 700 in z, and the top
    // corners lie 3000 higher, at 3700.
    EXPECT_EQ(faces[0]->loops[0][0], Point3d(6000, 0, 700));
    EXPECT_EQ(faces[0]->loops[0][2].z, 3700);
    // The normal points out of the wall at the middle of the facet.
    const double mid = kMoldWorldDraw3Pi / 2 / 31 / 2;
    EXPECT_NEAR(faces[0]->plane.normal.x, std::cos(mid), 1e-12);
    EXPECT_NEAR(faces[0]->plane.normal.y, std::sin(mid), 1e-12);
    // Corner 1 of the last facet is the arc's end (0, 1000) moved by 5000, so the facets cover the
    // whole arc without a gap at its end.
    EXPECT_NEAR(faces[30]->loops[0][1].x, 5000, 1e-9);
    EXPECT_NEAR(faces[30]->loops[0][1].y, 1000, 1e-9);
}

TEST(MoldWorldDraw3, ArcBandsNarrowerThan11mmAreIgnored) {
    const Arc2d arc({0, 0}, 1000, 0, kMoldWorldDraw3Pi / 2);
    Pass pass(0);
    pass.sink.SetNormal({0, 0, 1});
    pass.sink.DrawArcBand(arc, 10);
    EXPECT_TRUE(pass.member.pieces.empty());
    pass.sink.DrawArcBand(arc, 11);
    const auto faces = Faces(pass.member);
    ASSERT_EQ(faces.size(), 1u);
    // The outer arc from its start in 32 steps (1005.5 mm radius), then the inner arc back
    // from its end in 31 steps (994.5 mm).
    const auto& loop = faces[0]->loops[0];
    // 32 steps give 33 points on the outer arc and 31 steps give 32 on the inner one, together 65.
    // Index 32 is thus the outer arc's end and 33 the inner arc's end, where the way back begins.
    ASSERT_EQ(loop.size(), 65u);
    EXPECT_NEAR(loop.front().x, 1005.5, 1e-9);
    EXPECT_NEAR(loop[32].y, 1005.5, 1e-9);
    EXPECT_NEAR(loop[33].y, 994.5, 1e-9);
    EXPECT_NEAR(loop.back().x, 994.5, 1e-9);
    // Counter-clockwise seen from above.
    EXPECT_GT(sys::LoopsArea(faces[0]->loops, {0, 0, 1}), 0.0);

    Pass down(0);
    down.sink.SetNormal({0, 0, -1});
    down.sink.DrawArcBand(arc, 200);
    const auto downFaces = Faces(down.member);
    ASSERT_EQ(downFaces.size(), 1u);
    // With the normal down the loop must run the other way round, so that its area is again
    // positive about its own normal.
    EXPECT_GT(sys::LoopsArea(downFaces[0]->loops, {0, 0, -1}), 0.0);
}

// A cylinder is not cut into faces: the base point goes through the matrix, (1, 2, 3) to (11, 22,
// 33), while radius and height are stored as given.
TEST(MoldWorldDraw3, CylindersAreKeptWholeAtTheirTransformedBase) {
    Pass pass(0);
    pass.sink.Translate(10, 20, 30);
    pass.sink.DrawCylinder({1, 2, 3}, 250, 3000);
    ASSERT_EQ(pass.member.pieces.size(), 1u);
    const auto& c = *pass.member.pieces[0]->cylinder;
    EXPECT_EQ(c.center, Point3d(11, 22, 33));
    EXPECT_EQ(c.radius, 250);
    EXPECT_EQ(c.height, 3000);
    EXPECT_TRUE(pass.member.pieces[0]->faces.empty());
}

TEST(MoldFaceCollector, CollectsAMemberWithItsNameAndLabelAndAbsorbsPendingFaces) {
    // Mode 1 is needed here, since in mode 0 SetEntity is ignored and the slab would keep both of
    // its boxes.
    MoldCollector collector(1);
    // The slab files one body under the beam (handle 7) before the beam is collected.
    FakeMember slab(5, L"B1", [](sys::WorldDraw* d) {
        DrawBox(d, {0, 0, 0}, {1000, 1000, 100}, {});
        d->SetEntity(7);
        DrawBox(d, {0, 0, -500}, {200, 1000, 0}, {});
    });
    FakeMember empty(6, L"X", [](sys::WorldDraw* d) {
        d->SetEntity(8);
        DrawBox(d, {0, 0, 0}, {1, 1, 1}, {});
    });
    FakeMember beam(7, L"KL1", [](sys::WorldDraw* d) { DrawBox(d, {0, 0, -600}, {300, 1000, 0}, {}); });

    collector.CollectEntity(&slab);
    ASSERT_EQ(collector.Members().size(), 1u);
    EXPECT_EQ(collector.PendingMembers().count(7), 1u);
    collector.CollectEntity(&empty); // draws only for handle 8: no record of its own
    EXPECT_EQ(collector.Members().size(), 1u);
    EXPECT_EQ(collector.PendingMembers().count(8), 1u);
    collector.CollectEntity(&beam);
    ASSERT_EQ(collector.Members().size(), 2u);
    EXPECT_EQ(collector.PendingMembers().count(7), 0u);
    // Handle 8 is not collected in this test, so its faces go on waiting; collecting the beam
    // takes out the entry for 7 alone.
    EXPECT_EQ(collector.PendingMembers().count(8), 1u);

    const MoldMember& kept = *collector.Members()[1];
    EXPECT_EQ(kept.label, L"KL1");
    EXPECT_EQ(kept.name, L"测试构件");
    EXPECT_EQ(kept.entity, &beam);
    ASSERT_EQ(kept.pieces.size(), 2u);
    EXPECT_EQ(kept.pieces[0]->BoundingBox().min.z, -600); // its own body first
    EXPECT_EQ(kept.pieces[1]->BoundingBox().min.z, -500); // then the pending one

    // Faces filed later under a collected member go straight to it.
    FakeMember late(9, L"L", [](sys::WorldDraw* d) {
        d->SetEntity(7);
        DrawBox(d, {0, 0, 0}, {1, 1, 1}, {});
    });
    collector.CollectEntity(&late);
    // The late member draws for handle 7 alone. The beam's own box, the slab's and this one make
    // three pieces.
    EXPECT_EQ(collector.Members()[1]->pieces.size(), 3u);
}

// The box is filed before the cylinder throws, so a half-filled record exists at that moment. It
// must not reach Members(), and the exception has to come through to the caller.
TEST(MoldFaceCollector, AMemberWhoseDrawingThrowsIsNotKept) {
    MoldCollector collector(0);
    FakeMember bad(5, L"B", [](sys::WorldDraw* d) {
        DrawBox(d, {0, 0, 0}, {1000, 1000, 100}, {});
        d->SetFaceFlags(0xC);
        d->DrawCylinder({0, 0, 0}, 1, 1);
    });
    EXPECT_EQ(ThrownText([&] { collector.AddEntity(&bad); }), "err");
    EXPECT_TRUE(collector.Members().empty());
}

} // namespace
