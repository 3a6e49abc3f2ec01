// The solid member model: face normals and kinds, prisms, curved bands, face flags for the
// formwork collector, heights above a plan point, drawing, and refused degenerate input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plugins/korvath/common/solid_model.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace {

using korvath::SolidModel;
using sys::Point3d;

constexpr double kPi = 3.14159265358979323846;

std::vector<Point3d> Rect(double x0, double y0, double x1, double y1, double z) {
    return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
}

void ExpectPoint(const Point3d& p, double x, double y, double z) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

// The flags each DrawPolygon received, in order.
std::vector<double> PolygonFlags(const drawtest::RecordingSink& sink) {
    // Carries the latest SetFaceFlags value forward to each DrawPolygon, since the two arrive as
    // separate calls. A polygon drawn before any flags were set shows up as -1, which no expected
    // list contains.
    std::vector<double> out;
    double flags = -1;
    for (const auto& call : sink.calls) {
        if (call.op == "SetFaceFlags") flags = call.args[0];
        if (call.op == "DrawPolygon") out.push_back(flags);
    }
    return out;
}

// At a rise of exactly 1 mm the polygon's own normal would have z = 1000 / sqrt(1000² + 1²), about
// 0.9999995. That misses 1 by 5e-7, far more than the 1e-12 tolerance, so these rows pass only if
// the level rule sets the vertical normal. All the outlines run counter-clockwise seen from above:
// within 1 mm a bottom is turned to -1 all the same, while beyond it the winding decides and even
// kind 2 keeps a positive z.
TEST(SolidModel, LevelTopAndBottomTakeTheVerticalNormalUpToOneMillimetre) {
    struct Case {
        int kind;
        double rise; // z of the second point above the first
        double nz;
    };
    // A 1000 x 1000 face whose second point rises: level within 1 mm, polygon normal beyond.
    const Case cases[] = {
        {1, 1.0, 1.0},
        {2, 1.0, -1.0},
        {1, 1.5, 1000.0 / std::sqrt(1000.0 * 1000.0 + 1.5 * 1.5)},
        {2, -1.5, 1000.0 / std::sqrt(1000.0 * 1000.0 + 1.5 * 1.5)},
    };
    for (const Case& c : cases) {
        SolidModel model;
        ASSERT_TRUE(
            model.AddFace({{0, 0, 0}, {1000, 0, c.rise}, {1000, 1000, c.rise}, {0, 1000, 0}}, c.kind));
        EXPECT_NEAR(model.faces[0].normal.z, c.nz, 1e-12) << c.kind << " " << c.rise;
        EXPECT_EQ(model.faces[0].kind, c.kind);
        EXPECT_FALSE(model.faces[0].marked);
    }
}

TEST(SolidModel, SlopedTopAndBottomBegunAlongALevelEdgeTakeTheirPlanesNormal) {
    // Rising 500 over 1000 in y from a level first edge: the plane's normal is
    // (0, -500, 1000) / |(0, -500, 1000)| = (0, -0.4472, 0.8944), whichever of the level
    // edges comes first; the bottom, the same corners reversed, faces the other way.
    const double ny = -500.0 / std::sqrt(500.0 * 500.0 + 1000.0 * 1000.0);
    const double nz = 1000.0 / std::sqrt(500.0 * 500.0 + 1000.0 * 1000.0);
    const std::vector<sys::Point3d> eavesFirst = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 500}, {0, 1000, 500}};
    const std::vector<sys::Point3d> ridgeFirst = {{1000, 1000, 500}, {0, 1000, 500}, {0, 0, 0}, {1000, 0, 0}};
    for (const auto& top : {eavesFirst, ridgeFirst}) {
        SolidModel model;
        ASSERT_TRUE(model.AddFace(top, SolidModel::kTop));
        ASSERT_TRUE(model.AddFace(std::vector<sys::Point3d>(top.rbegin(), top.rend()), SolidModel::kBottom));
        ExpectPoint(model.faces[0].normal, 0, ny, nz);
        ExpectPoint(model.faces[1].normal, 0, -ny, -nz);
    }
}

// Kind 5 asks AddFace to choose between 3 and 4 from the tilt of the normal. A lean of 0.09 gives
// n.z = 0.00009 and stays 3, while 0.11 gives 0.00011 and becomes 4, so the limit lies between
// them. The lean of -100 gives n.z of about -0.0995 and is 4 as well, so the size of n.z counts
// and not its sign.
TEST(SolidModel, AutoSideKindFollowsTheNormal) {
    // A quad along x leaning by `lean` mm over its 1000 mm height: n.z = lean / |(0, 1000, lean)|.
    struct Case {
        double lean;
        int kind;
    };
    const Case cases[] = {{0.0, 3}, {0.09, 3}, {0.11, 4}, {100.0, 4}, {-100.0, 4}};
    for (const Case& c : cases) {
        SolidModel model;
        model.AddFace({{0, 0, 0}, {1000, 0, 0}, {1000, c.lean, 1000}, {0, c.lean, 1000}}, 5);
        ASSERT_EQ(model.faces.size(), 1u);
        EXPECT_EQ(model.faces[0].kind, c.kind) << c.lean;
        EXPECT_NEAR(model.faces[0].normal.Length(), 1.0, 1e-12);
        EXPECT_LT(model.faces[0].normal.y, 0); // counter-clockwise seen from -y
    }
    // Other kinds are kept as given; a counter-clockwise outline seen from above faces up.
    SolidModel model;
    model.AddFace({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 7);
    EXPECT_EQ(model.faces[0].kind, 7);
    ExpectPoint(model.faces[0].normal, 0, 0, 1);
}

TEST(SolidModel, ShortPolygonsAreRefusedWithoutAnException) {
    SolidModel model;
    // Starts as true so that the false expected below can only come from the call itself.
    bool added = true;
    EXPECT_NO_THROW(added = model.AddFace({}, 1));
    EXPECT_FALSE(added);
    EXPECT_NO_THROW(added = model.AddFace({{1, 2, 3}}, 2));
    EXPECT_FALSE(added);
    EXPECT_TRUE(model.faces.empty());
    // Pending polygons go the same way and are emptied.
    model.AddPendingPoint({1, 1, 1});
    EXPECT_NO_THROW(added = model.ClosePendingFace(3));
    EXPECT_FALSE(added);
    EXPECT_TRUE(model.pending.empty());
    EXPECT_TRUE(model.IsEmpty());
    // Two points make a face: level rule for tops, else the zero normal.
    EXPECT_TRUE(model.AddFace({{0, 0, 0}, {1, 0, 0}}, 1));
    // Two points span no plane, so a side has nothing to take a normal from. It is still added,
    // and whoever reads the normals must expect a zero vector here.
    EXPECT_TRUE(model.AddFace({{0, 0, 0}, {1, 0, 0}}, 3));
    ExpectPoint(model.faces[0].normal, 0, 0, 1);
    ExpectPoint(model.faces[1].normal, 0, 0, 0);
}

TEST(SolidModel, ExtrudeWithAShortBottomAddsNothing) {
    SolidModel model;
    // This face is here to catch a partial Extrude. The top outline is complete and could be built
    // by itself, and the last argument asks for the last face to be marked. A refused call must do
    // neither, leaving one unmarked face.
    model.AddFace(Rect(0, 0, 1, 1, 0), 1);
    bool done = true;
    EXPECT_NO_THROW(done = model.Extrude(Rect(0, 0, 10, 10, 0), {{0, 0, -5}, {10, 0, -5}}, 3, 3, true));
    EXPECT_FALSE(done);
    ASSERT_EQ(model.faces.size(), 1u);
    EXPECT_FALSE(model.faces[0].marked);
}

// Flags 3 is 1 | 2, top and bottom, and with the four sides that makes six faces: top at 0, sides
// at 1 to 4, bottom at 5. Both outlines are passed counter-clockwise seen from above, yet the
// bottom must face down. The final true marks only the face added last, which is the bottom.
TEST(SolidModel, ExtrudeBuildsAClosedBoxWithOutwardNormals) {
    SolidModel model = SolidModel::SolidModelOfKind(2);
    ASSERT_TRUE(model.Extrude(Rect(0, 0, 1000, 300, 0), Rect(0, 0, 1000, 300, -600), 3, 3, true));
    ASSERT_EQ(model.faces.size(), 6u);
    EXPECT_EQ(model.faces[0].kind, 1);
    ExpectPoint(model.faces[0].normal, 0, 0, 1);
    // Sides in edge order 3->0, 0->1, 1->2, 2->3: outward -x, -y, +x, +y.
    const double expected[4][3] = {{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(model.faces[1 + i].kind, 3);
        ExpectPoint(model.faces[1 + i].normal, expected[i][0], expected[i][1], expected[i][2]);
        EXPECT_FALSE(model.faces[1 + i].marked);
    }
    EXPECT_EQ(model.faces[5].kind, 2);
    ExpectPoint(model.faces[5].normal, 0, 0, -1);
    EXPECT_TRUE(model.faces[5].marked);
    // The first side face is B[0], T[0], T[3], B[3].
    ExpectPoint(model.faces[1].polygon[0], 0, 0, -600);
    ExpectPoint(model.faces[1].polygon[2], 0, 300, 0);
}

// Bits 1 and 2 add the top and the bottom, bits 4 and 8 leave out a side, and side kind 256 adds
// no sides at all. Flags 15 thus give top, bottom and 4 - 2 = 2 sides, four faces. In the
// three-point row bit 4 finds no edge 3->0 to leave out, because that outline closes with 2->0, so
// all three sides stay.
TEST(SolidModel, ExtrudeFlagsAndSideKinds) {
    struct Case {
        std::size_t points;
        int flags;
        int sideKind;
        std::size_t faces;
    };
    const Case cases[] = {
        {4, 1, 3, 5},     // top and four sides
        {4, 2 | 4, 3, 4}, // no edge 3->0, bottom
        {4, 8, 3, 3},     // no edge 1->2
        {4, 15, 3, 4},    // both ends open
        {4, 3, 256, 2},   // top and bottom only
        {4, 0, 256, 0},   // nothing
        {3, 4, 3, 3},     // a three-point outline has no edge from point 3
    };
    for (const Case& c : cases) {
        auto top = Rect(0, 0, 1000, 300, 0);
        auto bottom = Rect(0, 0, 1000, 300, -600);
        // Dropping the last corner turns the rectangle into the triangle (0, 0), (1000, 0), (1000,
        // 300). Both outlines are cut alike, so neither is shorter than the other.
        top.resize(c.points);
        bottom.resize(c.points);
        SolidModel model;
        ASSERT_TRUE(model.Extrude(top, bottom, c.flags, c.sideKind, false));
        EXPECT_EQ(model.faces.size(), c.faces) << c.flags << " " << c.sideKind;
    }
}

TEST(SolidModel, MarkLastMarksTheFaceAlreadyThereWhenNothingIsAdded) {
    SolidModel model;
    model.Extrude(Rect(0, 0, 1, 1, 0), Rect(0, 0, 1, 1, -1), 0, 256, true); // no face: no effect
    EXPECT_TRUE(model.faces.empty());
    model.AddFace(Rect(0, 0, 1, 1, 0), 1);
    // The outlines are complete, so the call succeeds although it adds no face, and the mark goes
    // to whatever face is last. A call refused for a short outline leaves that face alone.
    model.Extrude(Rect(0, 0, 1, 1, 0), Rect(0, 0, 1, 1, -1), 0, 256, true);
    ASSERT_EQ(model.faces.size(), 1u);
    EXPECT_TRUE(model.faces[0].marked);
}

TEST(SolidModel, PendingPointsJoinTheFirstSideFace) {
    SolidModel model;
    model.AddPendingPoint({5, 5, 5});
    EXPECT_TRUE(model.IsEmpty());
    // Flags 0 add neither top nor bottom, so the first face built is a side. It takes the one
    // pending point in front of its own four corners, five in all. The next side has four again,
    // which shows that the pending list was emptied by the first.
    model.Extrude(Rect(0, 0, 1, 1, 0), Rect(0, 0, 1, 1, -1), 0, 3, false);
    ASSERT_EQ(model.faces.size(), 4u);
    EXPECT_EQ(model.faces[0].polygon.size(), 5u);
    ExpectPoint(model.faces[0].polygon[0], 5, 5, 5);
    EXPECT_EQ(model.faces[1].polygon.size(), 4u);
}

TEST(SolidModel, ClearAssignAndArcBands) {
    SolidModel model = SolidModel::SolidModelOfKind(2);
    // Half circle from (1000, 0) to (-1000, 0) counter-clockwise: bulge 1, centre (0, 0).
    ASSERT_TRUE(model.AddArcBands(sys::PolyVertex(sys::Point2d(1000, 0), 1.0f), {-1000, 0}, 500, 600, 300));
    ASSERT_EQ(model.arcFaces.size(), 2u);
    const auto& topBand = model.arcFaces[0];
    const auto& bottomBand = model.arcFaces[1];
    EXPECT_EQ(topBand.kind, 1);
    EXPECT_EQ(bottomBand.kind, 2);
    ExpectPoint(topBand.origin, 0, 0, 500);
    ExpectPoint(bottomBand.origin, 0, 0, -100);
    EXPECT_EQ(topBand.size, 300);
    EXPECT_NEAR(topBand.arc.radius, 1000, 1e-9);
    EXPECT_NEAR(topBand.arc.center.x, 0, 1e-12);
    // Start and end angles may differ by whole turns, so the sweep is compared modulo 2π.
    // std::fmod keeps the sign of its first argument, hence the added 4π: a difference of -π
    // becomes 3π and gives π, where -π alone would give -π.
    EXPECT_NEAR(std::fmod(topBand.arc.endAngle - topBand.arc.startAngle + 4 * kPi, 2 * kPi), kPi, 1e-9);
    // A straight segment or equal points add nothing.
    EXPECT_FALSE(model.AddArcBands(sys::PolyVertex(sys::Point2d(0, 0), 0.0f), {5, 0}, 0, 1, 1));
    EXPECT_FALSE(model.AddArcBands(sys::PolyVertex(sys::Point2d(5, 0), 0.5f), {5, 0}, 0, 1, 1));
    EXPECT_EQ(model.arcFaces.size(), 2u);

    model.AddPendingPoint({1, 2, 3});
    SolidModel copy;
    // The copy takes the model kind, the arc faces and also the points of a face not yet closed.
    SolidModel::Assign(copy, model);
    EXPECT_EQ(copy.kind, 2);
    EXPECT_EQ(copy.arcFaces.size(), 2u);
    EXPECT_EQ(copy.pending.size(), 1u);

    model.Clear();
    EXPECT_EQ(model.kind, 0);
    EXPECT_TRUE(model.IsEmpty());
    EXPECT_TRUE(model.pending.empty());
    // After Clear the model no longer counts as a beam: bottoms lose their flag.
    model.AddFace(Rect(0, 0, 1, 1, 0), 2);
    EXPECT_EQ(model.faces[0].DrawFlags(model.kind), 0u);
}

// Three bits are combined: 0x1 for kind 3, 0x2 for a bottom in a model of kind 2, 3 or 11, and
// 0x80 for a marked face. A marked bottom in a model of kind 11 gives 0x80 | 0x2 = 0x82. Kinds
// with 0x200 added, as SuppressKind leaves them, lose the kind's own bit but keep the mark.
TEST(SolidModel, FaceFlagsByFaceKindModelKindMarkAndSuppression) {
    struct Case {
        int faceKind;
        int modelKind;
        bool marked;
        std::uint64_t flags;
    };
    const Case cases[] = {
        {3, 5, false, 0x1},  {3, 2, true, 0x81},   {2, 2, false, 0x2},     {2, 3, false, 0x2},
        {2, 11, true, 0x82}, {2, 5, false, 0x0},   {2, 5, true, 0x80},     {1, 2, false, 0x0},
        {4, 2, true, 0x80},  {0x202, 2, false, 0}, {0x202, 2, true, 0x80}, {0x203, 2, false, 0},
    };
    for (const Case& c : cases) {
        SolidModel::Face face;
        face.kind = c.faceKind;
        face.marked = c.marked;
        EXPECT_EQ(face.DrawFlags(c.modelKind), c.flags)
            << c.faceKind << " " << c.modelKind << " " << c.marked;
    }
    // Arc faces follow a narrower rule: a bottom in a model of kind 11 gets no flag here, though a
    // polygon bottom gets 0x2.
    const Case arcCases[] = {
        {3, 5, false, 0x1}, {7, 2, false, 0x0},   {2, 2, false, 0x2},   {2, 11, false, 0x0},
        {1, 2, false, 0x0}, {0x202, 2, false, 0}, {0x203, 2, false, 0},
    };
    for (const Case& c : arcCases) {
        SolidModel::ArcFace face;
        face.kind = c.faceKind;
        EXPECT_EQ(face.DrawFlags(c.modelKind), c.flags) << c.faceKind << " " << c.modelKind;
    }
}

TEST(SolidModel, SuppressedBottomsAreStillDrawnWithoutTheirFlag) {
    SolidModel model = SolidModel::SolidModelOfKind(2);
    model.Extrude(Rect(0, 0, 1000, 300, 0), Rect(0, 0, 1000, 300, -600), 3, 3, true);
    model.AddArcBands(sys::PolyVertex(sys::Point2d(1000, 0), 1.0f), {-1000, 0}, 0, 600, 300);
    // Adds 0x200 to matching faces in both lists, so kind 2 becomes 0x202 while the sides stay 3.
    // The faces remain in the model with their marks.
    model.SuppressKind(2);
    EXPECT_EQ(model.faces[5].kind, 0x202);
    EXPECT_EQ(model.faces[1].kind, 3);
    EXPECT_EQ(model.arcFaces[1].kind, 0x202);

    drawtest::RecordingSink sink;
    sink.mode = 1;
    model.Draw(&sink);
    // In face order: the top has no flag, the four sides have 0x1, and the suppressed bottom keeps
    // only its mark, 0x80 where it would otherwise carry 0x82.
    EXPECT_EQ(PolygonFlags(sink), (std::vector<double>{0, 1, 1, 1, 1, 0x80}));
    std::vector<double> bandFlags;
    double flags = -1;
    for (const auto& call : sink.calls) {
        if (call.op == "SetFaceFlags") flags = call.args[0];
        if (call.op == "DrawArcBand") bandFlags.push_back(flags);
    }
    EXPECT_EQ(bandFlags, (std::vector<double>{0, 0}));
}

TEST(SolidModel, DrawsSolidsInOrderWithNormalsFlagsAndArcFrames) {
    SolidModel model = SolidModel::SolidModelOfKind(2);
    sys::Arc2d wallArc;
    wallArc.radius = 2000;
    wallArc.startAngle = 0;
    wallArc.endAngle = kPi / 2;
    // The height is negative to show that it reaches DrawArcWall with its sign unchanged.
    model.AddArcFace(wallArc, -600, {10, 20, 0}, 3);
    model.AddArcBands(sys::PolyVertex(sys::Point2d(1000, 0), 1.0f), {-1000, 0}, 0, 600, 300);
    model.AddFace(Rect(0, 0, 1000, 300, 0), 1);
    model.pending.push_back({1, 1, 1}); // never drawn

    drawtest::RecordingSink sink;
    sink.mode = 1;
    model.Draw(&sink);
    std::vector<std::string> ops;
    for (const auto& call : sink.calls)
        ops.push_back(call.op);
    // Each arc face is moved to its origin between PushMatrix and PopMatrix, so its shift does not
    // carry over to the next face. The wall sends no normal, whereas bands and polygons send
    // theirs before the flags. The indexes used below count through this list, so a changed call
    // order moves them all.
    const std::vector<std::string> expected = {
        "PushMatrix", "TranslateBy",  "SetFaceFlags", "DrawArcWall",  "PopMatrix",                //
        "PushMatrix", "TranslateBy",  "SetNormal",    "SetFaceFlags", "DrawArcBand", "PopMatrix", //
        "PushMatrix", "TranslateBy",  "SetNormal",    "SetFaceFlags", "DrawArcBand", "PopMatrix", //
        "SetNormal",  "SetFaceFlags", "DrawPolygon"};
    EXPECT_EQ(ops, expected);
    EXPECT_EQ(sink.calls[1].args, (std::vector<double>{10, 20, 0}));
    EXPECT_EQ(sink.calls[2].args[0], 1);    // wall of kind 3
    EXPECT_EQ(sink.calls[3].args[0], -600); // its height
    EXPECT_EQ(sink.calls[7].args, (std::vector<double>{0, 0, 1}));
    EXPECT_EQ(sink.calls[13].args, (std::vector<double>{0, 0, -1}));
    EXPECT_EQ(sink.calls[14].args[0], 2); // bottom band of a beam
    // The first argument equals the number of corners of the rectangle.
    EXPECT_EQ(sink.calls[19].args[0], 4);
}

TEST(SolidModel, DrawsOutlinesInEdgeModes) {
    SolidModel model;
    model.AddArcBands(sys::PolyVertex(sys::Point2d(1000, 0), 1.0f), {-1000, 0}, 0, 600, 300);
    sys::Arc2d wallArc;
    wallArc.radius = 2000;
    model.AddArcFace(wallArc, 600, {}, 3); // walls have no outline
    model.AddFace({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 1);

    drawtest::RecordingSink sink;
    sink.mode = 2;
    model.Draw(&sink);
    // Each band is outlined by two arcs, half its width to either side of the radius: 1000 + 150 =
    // 1150 and 1000 - 150 = 850. Two bands make four arcs.
    const auto arcs = sink.CallsOf("DrawArc");
    ASSERT_EQ(arcs.size(), 4u);
    EXPECT_EQ(arcs[0].args[3], 1150);
    EXPECT_EQ(arcs[1].args[3], 850);
    ASSERT_EQ(sink.lines.size(), 3u);
    ExpectPoint(sink.lines[0].a, 10, 10, 0); // last to first comes first
    ExpectPoint(sink.lines[0].b, 0, 0, 0);
    ExpectPoint(sink.lines[1].a, 0, 0, 0);
    ExpectPoint(sink.lines[2].b, 10, 10, 0);
    EXPECT_TRUE(sink.CallsOf("DrawPolygon").empty());
    EXPECT_TRUE(sink.CallsOf("SetFaceFlags").empty());
}

TEST(SolidModel, HeightRangeAtTruncatesTheHighestAndLowestFace) {
    SolidModel model;
    model.AddFace(Rect(0, 0, 1000, 1000, 1234.7), 1);
    std::vector<Point3d> bottom = Rect(0, 0, 1000, 1000, -500.2);
    // Passed in reverse so that the underside is clockwise seen from above and faces down.
    model.AddFace({bottom.rbegin(), bottom.rend()}, 2);
    // An upright face over the point is skipped.
    model.AddFace({{0, 500, -9000}, {1000, 500, -9000}, {1000, 500, 9000}, {0, 500, 9000}}, 3);

    Point3d p(500, 500, 77);
    // The answer comes back in the point itself: x stays, y becomes the highest and z the lowest
    // height. Both are cut towards zero, 1234.7 to 1234 and -500.2 to -500, where rounding down
    // would give -501. Had the upright face counted, its corners at 9000 and -9000 could have
    // widened the range.
    ASSERT_TRUE(model.HeightRangeAt(p));
    EXPECT_EQ(p.x, 500);
    EXPECT_EQ(p.y, 1234);
    EXPECT_EQ(p.z, -500);

    // On the outline counts as inside.
    Point3d edge(1000, 0, 0);
    EXPECT_TRUE(model.HeightRangeAt(edge));

    Point3d outside(1500, 500, 77);
    EXPECT_FALSE(model.HeightRangeAt(outside));
    // A miss leaves all three coordinates as they were, so the caller can still use the point.
    ExpectPoint(outside, 1500, 500, 77);

    // NaN and a huge coordinate must come out as a plain miss and not as a point inside some face.
    Point3d far(std::nan(""), 1e300, 0);
    EXPECT_FALSE(model.HeightRangeAt(far));
}

TEST(SolidModel, HeightRangeAtFollowsASlopedTop) {
    SolidModel model;
    // Rises 1 in 10 along x.
    model.AddFace({{0, 0, 0}, {1000, 0, 100}, {1000, 1000, 100}, {0, 1000, 0}}, 1);
    // A quarter of the way along x the plane stands at 250 * 100 / 1000 = 25. With a single face
    // the highest and lowest heights are the same. As the result is truncated, a height computed
    // just under 25 would read 24.
    Point3d p(250, 500, 0);
    ASSERT_TRUE(model.HeightRangeAt(p));
    EXPECT_EQ(p.y, 25);
    EXPECT_EQ(p.z, 25);
}

} // namespace
