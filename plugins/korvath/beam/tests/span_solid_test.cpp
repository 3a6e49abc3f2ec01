// The span's 3D body: face counts, kinds and corners of straight, haunched, cantilevered,
// arc and sloped spans; the joint-zone pieces at columns of stronger concrete; and the faces
// the formwork collector receives from both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_end_columns.h"
#include "plugins/korvath/beam/span_joint_zone_solids.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/solid_model.h"
#include "plugins/korvath/notation/haunch_spec.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/supports/beam_support.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_face.h"
#include "tolvek/sys/formwork/mold_member.h"
#include "tolvek/sys/formwork/mold_piece.h"
#include "tolvek/sys/formwork/mold_world_draw3.h"

namespace korvath {
namespace {

using sys::Point2d;
using sys::Point3d;

// Extent in x and z only; y is ignored. It starts inside out so that the first point sets all four
// bounds, and with no points it stays that way, with x0 above x1. The lower start is -max()
// because min() of a double is its smallest positive value.
struct Box {
    double x0 = std::numeric_limits<double>::max(), x1 = -std::numeric_limits<double>::max();
    double z0 = std::numeric_limits<double>::max(), z1 = -std::numeric_limits<double>::max();
    void Add(const Point3d& p) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        z0 = std::min(z0, p.z);
        z1 = std::max(z1, p.z);
    }
};

// Sees flat faces only; curved ones are kept in arcFaces and do not widen the box.
Box BoxOf(const std::vector<SolidModel::Face>& faces) {
    Box box;
    for (const auto& f : faces)
        for (const auto& p : f.polygon)
            box.Add(p);
    return box;
}

Box BoxOf(const SolidModel::Face& face) {
    return BoxOf(std::vector<SolidModel::Face>{face});
}

// Counts flat faces only, by kind: 1 top, 2 bottom, 3 side or end. Curved faces have to be checked
// through arcFaces.
int CountKind(const SolidModel& solid, int kind) {
    return static_cast<int>(std::count_if(solid.faces.begin(), solid.faces.end(),
                                          [&](const SolidModel::Face& f) { return f.kind == kind; }));
}

// A failed parse is reported but does not stop the test, and the spec is returned as it stands. In
// the text used below, 500 is the haunch's length along the span and 250 its extra depth, applied
// at both ends.
notation::HaunchSpec SpanSolidHaunch(const wchar_t* text) {
    notation::HaunchSpec h;
    EXPECT_GT(notation::ParseHaunchSpec(text, &h), 0u) << "haunch text";
    return h;
}

// A beam with one span along +x from (0, 0), or through the given vertices.
struct SpanBeam {
    // The span pointer refers to the span held by this beam, so a copied SpanBeam would still edit
    // the first one's span. Tests build each one in place.
    ZrdFoucs beam;
    BeamSpanModel* span = nullptr;
    int top = 0;

    explicit SpanBeam(double length = 6000, int width = 300, int height = 600, int secondHeight = 0,
                      std::uint8_t kind = kBeamKindKL)
        : SpanBeam(std::vector<sys::PolyVertex>{{0, 0}, {length, 0}}, width, height, secondHeight, kind) {}

    SpanBeam(const std::vector<sys::PolyVertex>& vertices, int width, int height, int secondHeight = 0,
             std::uint8_t kind = kBeamKindKL) {
        BeamSpanModel s;
        s.centreLine = vertices;
        s.bottomNote.Section.Set(width, height);
        s.bottomNote.Section.secondHeight = static_cast<std::uint16_t>(secondHeight);
        beam.notation.SetKind(kind);
        // The beam gets the same section as the span, so a test that wants no width has to clear
        // both.
        beam.notation.Section = s.bottomNote.Section;
        beam.AppendSpan(s);
        // From here on edits must go through this pointer; the local span was only the input to
        // AppendSpan.
        span = beam.GetSpan(0);
        // Kind 3 stands for an ordinary span with no free end. Left at 0, the span would count as
        // a left cantilever, lose its haunches and taper when a second height is given.
        span->SetCantileverKind(3);
        std::int32_t value = 0;
        // The top level is asked for rather than written down, so the tests state heights relative
        // to it. The check is an EXPECT because the ASSERT macros return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(QueryBeamSpan(*span, kSpanTop, &beam, &value));
        top = value;
    }

    // Rebuilds on each call and returns the span's own cache, so set up the span first and do not
    // hold on to an earlier result across a second call.
    const SolidModel& Solid(bool haunchFlag = false) {
        span->BuildSolid(&beam, haunchFlag);
        return span->solidCache;
    }
};

void SpanSolidExpectNormal(const SolidModel::Face& face, double x, double y, double z) {
    EXPECT_NEAR(face.normal.x, x, 1e-9);
    EXPECT_NEAR(face.normal.y, y, 1e-9);
    EXPECT_NEAR(face.normal.z, z, 1e-9);
}

// ---- Span solid -----------------------------------------------------------------------------

TEST(SpanSolid, StraightSpanIsSixOutwardFaces) {
    SpanBeam f;
    const SolidModel& solid = f.Solid();
    // 2 is the solid kind of a KL beam; a JL beam gives 10 further down.
    EXPECT_EQ(solid.kind, 2);
    ASSERT_EQ(solid.faces.size(), 6u);
    // Start end, top, far end, bottom, then the two sides.
    const int kinds[6] = {3, 1, 3, 2, 3, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(solid.faces[i].kind, kinds[i]) << i;
    SpanSolidExpectNormal(solid.faces[0], -1, 0, 0);
    SpanSolidExpectNormal(solid.faces[1], 0, 0, 1);
    SpanSolidExpectNormal(solid.faces[2], 1, 0, 0);
    SpanSolidExpectNormal(solid.faces[3], 0, 0, -1);
    SpanSolidExpectNormal(solid.faces[4], 0, 1, 0);
    SpanSolidExpectNormal(solid.faces[5], 0, -1, 0);
    // The mark sits on the last face of the body. The arc, polyline and sloped cases below check
    // the same.
    EXPECT_TRUE(solid.faces[5].marked);
    const Box box = BoxOf(solid.faces);
    EXPECT_EQ(box.x0, 0);
    EXPECT_EQ(box.x1, 6000);
    EXPECT_EQ(box.z1, f.top);
    EXPECT_EQ(box.z0, f.top - 600);
    // Heights over a point of the span come back from the body.
    Point3d p(3000, 0, 0);
    // The point goes in as a plan position and comes back changed: y now holds the top height and
    // z the bottom height, while x stays.
    ASSERT_TRUE(solid.HeightRangeAt(p));
    EXPECT_EQ(p.y, f.top);
    EXPECT_EQ(p.z, f.top - 600);
}

TEST(SpanSolid, HaunchesAtBothEndsMakeThreeBottomFaces) {
    SpanBeam f;
    // The bottom drops from 600 to 600 + 250 = 850 below the top at both ends and is level again
    // from 500 to 6000 - 500 = 5500.
    f.span->bottomNote.Haunch = SpanSolidHaunch(L"Y500x250 4C25");
    const SolidModel& solid = f.Solid();
    ASSERT_EQ(CountKind(solid, 2), 3);
    EXPECT_EQ(CountKind(solid, 1), 1);
    std::vector<Box> bottoms;
    for (const auto& face : solid.faces)
        if (face.kind == 2) bottoms.push_back(BoxOf(face));
    // End slope, flat bottom, start slope.
    std::sort(bottoms.begin(), bottoms.end(), [](const Box& a, const Box& b) { return a.x0 < b.x0; });
    EXPECT_EQ(bottoms[0].x0, 0);
    EXPECT_EQ(bottoms[0].x1, 500);
    EXPECT_EQ(bottoms[0].z0, f.top - 850);
    EXPECT_EQ(bottoms[0].z1, f.top - 600);
    EXPECT_EQ(bottoms[1].x0, 500);
    EXPECT_EQ(bottoms[1].x1, 5500);
    EXPECT_EQ(bottoms[1].z0, f.top - 600);
    EXPECT_EQ(bottoms[1].z1, f.top - 600);
    EXPECT_EQ(bottoms[2].x0, 5500);
    EXPECT_EQ(bottoms[2].z0, f.top - 850);
    for (const auto& face : solid.faces)
        if (face.kind == 2) {
            // The sloped parts must face down like the flat one, whichever way they rise.
            EXPECT_LT(face.normal.z, 0);
        }
    // The end faces reach down to the haunch.
    EXPECT_EQ(BoxOf(solid.faces[0]).z0, f.top - 850);
}

TEST(SpanSolid, FoundationBeamHaunchRaisesTheTopAndKeepsTheBottomFlat) {
    SpanBeam f(6000, 300, 600, 0, kBeamKindJL);
    // The same haunch text as for the KL beam, but here the extra 250 goes upwards: the top splits
    // into slope, flat and slope, and the bottom stays one face at 600.
    f.span->bottomNote.Haunch = SpanSolidHaunch(L"Y500x250 4C25");
    const SolidModel& solid = f.Solid();
    EXPECT_EQ(solid.kind, 10);
    EXPECT_EQ(CountKind(solid, 1), 3);
    ASSERT_EQ(CountKind(solid, 2), 1);
    const Box box = BoxOf(solid.faces);
    EXPECT_EQ(box.z1, f.top + 250);
    EXPECT_EQ(box.z0, f.top - 600);
    for (const auto& face : solid.faces)
        if (face.kind == 1) {
            EXPECT_GT(face.normal.z, 0);
        }
}

TEST(SpanSolid, ChainedMiddleSpanOrCantileverGetsNoHaunch) {
    // Both spans carry a valid haunch text, so the single bottom face shows that the span's place
    // in the beam suppresses it.
    SpanBeam chained;
    chained.span->bottomNote.Haunch = SpanSolidHaunch(L"Y500x250 4C25");
    chained.span->SetChainFlags(32); // inside a chain, neither its first nor its last span
    EXPECT_EQ(CountKind(chained.Solid(), 2), 1);

    SpanBeam cantilever;
    cantilever.span->bottomNote.Haunch = SpanSolidHaunch(L"Y500x250 4C25");
    cantilever.span->SetCantileverKind(1);
    EXPECT_EQ(CountKind(cantilever.Solid(), 2), 1);
}

TEST(SpanSolid, CantileverDepthsFollowTheSupportedEnd) {
    struct Case {
        int spanKind;
        std::uint8_t beamKind;
        double startTop, startBottom, endTop, endBottom; // relative to the top level
    };
    // The section is 600 deep with a second height of 400, used at the free end: the start for
    // kind 1, the end for kind 2. A KL beam keeps its top level and lifts the bottom to -400; a JL
    // beam keeps its bottom at -600 and lowers the top by 600 - 400 = 200.
    const Case cases[] = {
        {1, kBeamKindKL, 0, -400, 0, -600},    {2, kBeamKindKL, 0, -600, 0, -400},
        {1, kBeamKindJL, -200, -600, 0, -600}, {2, kBeamKindJL, 0, -600, -200, -600},
        {0, kBeamKindKL, 0, -400, 0, -600}, // an unclassified single span counts as a left cantilever
    };
    for (const Case& c : cases) {
        SpanBeam f(3000, 300, 600, 400, c.beamKind);
        f.span->SetCantileverKind(c.spanKind);
        const SolidModel& solid = f.Solid();
        ASSERT_EQ(solid.faces.size(), 6u);
        // The start face lies at x = 0, the end face at x = 3000.
        const Box start = BoxOf(solid.faces[0]);
        const Box end = BoxOf(solid.faces[2]);
        EXPECT_EQ(start.x1, 0) << c.spanKind;
        EXPECT_EQ(end.x0, 3000) << c.spanKind;
        EXPECT_EQ(start.z1, f.top + c.startTop) << c.spanKind << " " << int(c.beamKind);
        EXPECT_EQ(start.z0, f.top + c.startBottom) << c.spanKind << " " << int(c.beamKind);
        EXPECT_EQ(end.z1, f.top + c.endTop) << c.spanKind << " " << int(c.beamKind);
        EXPECT_EQ(end.z0, f.top + c.endBottom) << c.spanKind << " " << int(c.beamKind);
    }
}

TEST(SpanSolid, ZeroWidthLeavesAnEmptySolidOfTheBeamsKind) {
    SpanBeam f;
    // Cleared on the span and on the beam, so that neither can supply a width. The solid still
    // gets the kind of its beam even though it has no faces.
    f.span->bottomNote.Section.width = 0;
    f.beam.notation.Section.width = 0;
    const SolidModel& solid = f.Solid();
    EXPECT_TRUE(solid.IsEmpty());
    EXPECT_EQ(solid.kind, 2);
}

TEST(SpanSolid, SingleArcSpanIsBandsCurvedWallsAndTwoOutwardEndQuads) {
    // Half circles of radius 3000 from (3000, 0) to (-3000, 0): counter-clockwise through
    // (0, 3000) with bulge 1, clockwise through (0, -3000) with bulge -1.
    for (const float bulge : {1.0f, -1.0f}) {
        // A span of one arc has no flat top or bottom: both are curved bands in arcFaces, followed
        // by the two walls. Only the end faces are flat polygons.
        SpanBeam f({{Point2d(3000, 0), bulge}, {-3000, 0}}, 300, 600);
        const SolidModel& solid = f.Solid();
        ASSERT_EQ(solid.arcFaces.size(), 4u);
        EXPECT_EQ(solid.arcFaces[0].kind, 1);
        EXPECT_EQ(solid.arcFaces[1].kind, 2);
        // For a band the size is its width across the span; for a wall it is the signed height
        // from its origin.
        EXPECT_EQ(solid.arcFaces[0].size, 300);
        EXPECT_EQ(solid.arcFaces[0].origin.z, f.top);
        EXPECT_EQ(solid.arcFaces[1].origin.z, f.top - 600);
        // The inner wall (radius 2850) hangs from the top, the outer one (3150) stands on the
        // bottom.
        for (int i = 2; i < 4; ++i) {
            const auto& wall = solid.arcFaces[i];
            EXPECT_EQ(wall.kind, 3);
            // The direction of travel decides which side is the inner one, so each wall is
            // recognised by its radius, 3000 - 150 or 3000 + 150, and not by its index.
            const bool inner = std::fabs(wall.arc.radius - 2850) < 1e-6;
            EXPECT_TRUE(inner || std::fabs(wall.arc.radius - 3150) < 1e-6) << wall.arc.radius;
            EXPECT_EQ(wall.origin.z, inner ? f.top : f.top - 600) << bulge;
            // The sign gives the direction: -600 from the top and 600 from the bottom cover the
            // same heights.
            EXPECT_EQ(wall.size, inner ? -600 : 600) << bulge;
        }
        ASSERT_EQ(solid.faces.size(), 2u);
        // The start is left along the travel direction (0, +-1), the end is entered along it.
        const double travel = bulge > 0 ? 1.0 : -1.0;
        EXPECT_EQ(solid.faces[0].kind, 3);
        EXPECT_NEAR(solid.faces[0].normal.y, -travel, 1e-9) << bulge;
        EXPECT_EQ(BoxOf(solid.faces[0]).x0, 2850);
        EXPECT_EQ(solid.faces[1].kind, 3);
        EXPECT_NEAR(solid.faces[1].normal.y, -travel, 1e-9) << bulge;
        EXPECT_EQ(BoxOf(solid.faces[1]).x1, -2850);
        EXPECT_TRUE(solid.faces[1].marked);
    }
}

TEST(SpanSolid, PolylineWithAnArcHasTopBottomWallsSidesAndEnds) {
    // The tangent of a quarter of 90 degrees, about 0.414. The arc is centred on (4000, 2000) with
    // radius 2000, leaves the straight part along +x and ends going +y.
    const float quarter = static_cast<float>(std::tan(3.14159265358979323846 / 8));
    SpanBeam f({{0, 0}, {Point2d(4000, 0), quarter}, {6000, 2000}}, 300, 600);
    const SolidModel& solid = f.Solid();
    EXPECT_TRUE(solid.pending.empty());
    // Only the two curved walls are here. Unlike the single arc, a line with mixed segments has
    // its top and bottom as flat polygons in faces.
    ASSERT_EQ(solid.arcFaces.size(), 2u);
    for (const auto& wall : solid.arcFaces)
        EXPECT_EQ(wall.kind, 3);
    // Top and bottom over the outline, a straight side on each line, two end quads.
    ASSERT_EQ(solid.faces.size(), 6u);
    EXPECT_EQ(solid.faces[0].kind, 1);
    EXPECT_EQ(solid.faces[1].kind, 2);
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(solid.faces[i].kind, 3);
    EXPECT_NEAR(solid.faces[2].normal.y, 1, 1e-9);  // left side of the straight stretch
    EXPECT_NEAR(solid.faces[3].normal.y, -1, 1e-9); // right side
    EXPECT_NEAR(solid.faces[4].normal.x, -1, 1e-9); // start
    EXPECT_NEAR(solid.faces[5].normal.y, 1, 1e-9);  // end, entered going +y
    EXPECT_TRUE(solid.faces[5].marked);
}

TEST(SpanSolid, SlopedSpanHasSlopedEndFacesAndOneBodyPerSegment) {
    SpanBeam f;
    // Rises 1000 over the first 3000 and then stays level, so only the first segment's top is
    // tilted. With a profile set, heights come from it and not from the beam's top level.
    f.span->topProfile = {{0, 0, 3000}, {3000, 0, 4000}, {6000, 0, 4000}};
    const SolidModel& solid = f.Solid();
    // Segment 1: top, three sides (no start edge), bottom, start face; segment 2: top,
    // three sides (no end edge), bottom, end face.
    ASSERT_EQ(solid.faces.size(), 12u);
    // The bottom line's ends are squared in plan with the top line's, so both end faces
    // stand upright and resolve to vertical sides.
    EXPECT_EQ(solid.faces[5].kind, 3);
    EXPECT_EQ(solid.faces[11].kind, 3);
    EXPECT_EQ(solid.faces[0].kind, 1);
    EXPECT_EQ(solid.faces[4].kind, 2);
    // For a rise of 1 in 3 the unit normal is about (-0.32, 0, 0.95), leaning back towards the
    // start.
    EXPECT_GT(solid.faces[0].normal.z, 0.9); // the rising top keeps its own slope
    EXPECT_LT(solid.faces[0].normal.x, 0);
    EXPECT_TRUE(solid.faces[11].marked);
    EXPECT_LT(solid.faces[5].normal.x, 0);
    EXPECT_GT(solid.faces[11].normal.x, 0);
}

TEST(SpanSolid, LevelSlopedCantileverWithASecondHeightHasNoEndFaces) {
    SpanBeam f(3000, 300, 600, 400);
    f.span->SetCantileverKind(2);
    // The ends differ by 3 only, which is still handled as level. Together with the second height
    // this gives a body of top, two sides and bottom, without end faces.
    f.span->topProfile = {{0, 0, 3000}, {3000, 0, 3003}};
    const SolidModel& solid = f.Solid();
    ASSERT_EQ(solid.faces.size(), 4u);
    EXPECT_EQ(solid.faces[0].kind, 1);
    EXPECT_EQ(solid.faces[3].kind, 2);
    EXPECT_TRUE(solid.faces[3].marked);
    const Box box = BoxOf(solid.faces[3]);
    EXPECT_EQ(box.z0, 3000 - 600); // deep at the supported start
    // The free end is 400 deep below its own top, 3003 - 400 = 2603, so the 3 of rise is kept and
    // not flattened.
    EXPECT_EQ(box.z1, 3003 - 400);
}

// ---- Joint zones --------------------------------------------------------------------------

constexpr std::uint64_t kStartColumn = 77;
// The ids need only differ from each other and from 0, since an owner of 0 means the piece belongs
// to the beam itself.
constexpr std::uint64_t kEndColumn = 88;

Box PieceBox(const BeamSpanModel::FormworkPiece& piece) {
    return BoxOf(piece.solid.faces);
}

TEST(JointZones, ZoneLengthHasAFloorOf500BelowADepthOf1000) {
    // Below a depth of 1000 the length is half the depth plus 500: 300 + 500 = 800. From 1000 on
    // it is the depth itself, and at 1000 both rules give the same.
    EXPECT_EQ(JointZoneLength(600), 800);
    EXPECT_EQ(JointZoneLength(1200), 1200);
    EXPECT_EQ(JointZoneLength(1000), 1000);
    // The half is not rounded: 300.5 + 500 = 800.5.
    EXPECT_EQ(JointZoneLength(601), 800.5);
}

TEST(JointZones, StrongerColumnAtStartCutsAZoneOfLengthL) {
    SpanBeam f;
    // A column is given as its id and its concrete grade; empty braces mean no column at that end.
    // The zone runs from 0 to 800 and goes to the column, and the rest keeps owner 0.
    BuildJointZonePieces(*f.span, &f.beam, {kStartColumn, 40}, {});
    ASSERT_EQ(f.span->formworkPieces.size(), 2u);
    const auto& zone = f.span->formworkPieces[0];
    const auto& rest = f.span->formworkPieces[1];
    EXPECT_EQ(zone.ownerId, kStartColumn);
    EXPECT_EQ(rest.ownerId, 0u);
    EXPECT_EQ(PieceBox(zone).x0, 0);
    EXPECT_EQ(PieceBox(zone).x1, 800);
    EXPECT_EQ(PieceBox(rest).x0, 800);
    EXPECT_EQ(PieceBox(rest).x1, 6000);
    for (const auto& piece : f.span->formworkPieces) {
        EXPECT_EQ(piece.solid.kind, 2);
        ASSERT_EQ(piece.solid.faces.size(), 6u);
        EXPECT_EQ(PieceBox(piece).z1, f.top);
        EXPECT_EQ(PieceBox(piece).z0, f.top - 600);
        // A closed box: every face faces away from the piece's centre.
        const Box b = PieceBox(piece);
        // The span lies along y = 0, so 0 is the middle across the width.
        const Point3d centre((b.x0 + b.x1) / 2, 0, (b.z0 + b.z1) / 2);
        for (const auto& face : piece.solid.faces) {
            // The piece is convex, so the first corner of a face is enough to tell outside from
            // inside.
            EXPECT_GT(face.normal.Dot(face.polygon[0] - centre), 0);
            // Unlike the span's own solid, the pieces have no faces of kind 1 or 2, not even at
            // the top and bottom.
            EXPECT_EQ(face.kind == 3 || face.kind == 4, true);
        }
    }
}

TEST(JointZones, ShortSpanBetweenColumnsIsOneZoneOrTwoHalves) {
    SpanBeam f(1500);
    // Two zones of 800 need 1600 and the span has 1500. With equal grades the whole span becomes
    // one piece, filed under the start column.
    BuildJointZonePieces(*f.span, &f.beam, {kStartColumn, 40}, {kEndColumn, 40});
    ASSERT_EQ(f.span->formworkPieces.size(), 1u);
    EXPECT_EQ(f.span->formworkPieces[0].ownerId, kStartColumn);
    EXPECT_EQ(PieceBox(f.span->formworkPieces[0]).x0, 0);
    EXPECT_EQ(PieceBox(f.span->formworkPieces[0]).x1, 1500);

    // With different grades the span cannot be one piece, so it is cut at half its length, 1500 /
    // 2 = 750. Building again replaces the earlier piece.
    BuildJointZonePieces(*f.span, &f.beam, {kStartColumn, 40}, {kEndColumn, 45});
    ASSERT_EQ(f.span->formworkPieces.size(), 2u);
    EXPECT_EQ(f.span->formworkPieces[0].ownerId, kStartColumn);
    EXPECT_EQ(PieceBox(f.span->formworkPieces[0]).x1, 750);
    EXPECT_EQ(f.span->formworkPieces[1].ownerId, kEndColumn);
    EXPECT_EQ(PieceBox(f.span->formworkPieces[1]).x0, 750);

    // Long enough for both zones and the gap: three pieces.
    SpanBeam g(1606);
    // 1606 leaves a middle of 6 between the two zones, from 800 to 806. The zone at the end is
    // stored first and the middle last, so the indices do not follow the span.
    BuildJointZonePieces(*g.span, &g.beam, {kStartColumn, 40}, {kEndColumn, 40});
    ASSERT_EQ(g.span->formworkPieces.size(), 3u);
    EXPECT_EQ(g.span->formworkPieces[0].ownerId, kEndColumn);
    EXPECT_EQ(PieceBox(g.span->formworkPieces[0]).x0, 806);
    EXPECT_EQ(PieceBox(g.span->formworkPieces[2]).x1, 806);
}

TEST(JointZones, DeepBeamZoneIsTheFullDepth) {
    SpanBeam f(6000, 300, 1200);
    // At a depth of 1200 the zone is as long as the beam is deep and starts at 6000 - 1200 = 4800.
    BuildJointZonePieces(*f.span, &f.beam, {}, {kEndColumn, 40});
    ASSERT_EQ(f.span->formworkPieces.size(), 2u);
    EXPECT_EQ(f.span->formworkPieces[0].ownerId, kEndColumn);
    EXPECT_EQ(PieceBox(f.span->formworkPieces[0]).x0, 4800);
    EXPECT_EQ(PieceBox(f.span->formworkPieces[1]).x1, 4800);
}

TEST(JointZones, NoPiecesWithoutAColumnOrForFoundationSlopedAndCantileverSpans) {
    SpanBeam plain;
    // The base case: without a column there is no zone, and the rest is not stored as a piece
    // either. The cases after it do have a column and are turned down by the form of the span.
    BuildJointZonePieces(*plain.span, &plain.beam, {}, {});
    EXPECT_TRUE(plain.span->formworkPieces.empty());

    SpanBeam foundation(6000, 300, 600, 0, kBeamKindJL);
    BuildJointZonePieces(*foundation.span, &foundation.beam, {kStartColumn, 40}, {});
    EXPECT_TRUE(foundation.span->formworkPieces.empty());

    SpanBeam sloped;
    sloped.span->topProfile = {{0, 0, 3000}, {6000, 0, 4000}};
    BuildJointZonePieces(*sloped.span, &sloped.beam, {kStartColumn, 40}, {});
    EXPECT_TRUE(sloped.span->formworkPieces.empty());

    SpanBeam cantilever(3000, 300, 600, 400);
    // Kind 1 replaces the ordinary kind set by SpanBeam, which alone would allow zones.
    cantilever.span->SetCantileverKind(1);
    BuildJointZonePieces(*cantilever.span, &cantilever.beam, {kStartColumn, 40}, {});
    EXPECT_TRUE(cantilever.span->formworkPieces.empty());

    // A previous build is emptied.
    SpanBeam again;
    BuildJointZonePieces(*again.span, &again.beam, {kStartColumn, 40}, {});
    BuildJointZonePieces(*again.span, &again.beam, {}, {});
    EXPECT_TRUE(again.span->formworkPieces.empty());
}

TEST(JointZones, ArcAtTheLastSegmentDropsTheEndPiece) {
    // Straight 4000 along +x, then a quarter arc bulging to the left.
    const float quarter = static_cast<float>(std::tan(3.14159265358979323846 / 8));
    SpanBeam f({{0, 0}, {Point2d(4000, 0), quarter}, {6000, 2000}}, 300, 600);
    // Both columns are given, but the end one would need its zone cut out of the arc. That zone is
    // left out, and the middle piece runs from 800 through the arc to the end of the span.
    BuildJointZonePieces(*f.span, &f.beam, {kStartColumn, 40}, {kEndColumn, 40});
    ASSERT_EQ(f.span->formworkPieces.size(), 2u);
    EXPECT_EQ(f.span->formworkPieces[0].ownerId, kStartColumn);
    EXPECT_EQ(PieceBox(f.span->formworkPieces[0]).x1, 800);
    const auto& middle = f.span->formworkPieces[1];
    EXPECT_EQ(middle.ownerId, 0u);
    EXPECT_EQ(middle.solid.arcFaces.size(), 2u); // the curved walls of both sides
    EXPECT_EQ(middle.solid.faces.size(), 4u);    // two straight sides and two end quads
    for (const auto& face : middle.solid.faces)
        EXPECT_EQ(face.kind, 3);

    // Arcs at both ends: nothing.
    SpanBeam g({{Point2d(0, 0), quarter}, {Point2d(2000, 2000), quarter}, {0, 4000}}, 300, 600);
    // With no straight segment at either end no zone can be cut, and then the whole list stays
    // empty, the middle piece included.
    BuildJointZonePieces(*g.span, &g.beam, {kStartColumn, 40}, {kEndColumn, 40});
    EXPECT_TRUE(g.span->formworkPieces.empty());
}

TEST(JointZones, HaunchAtAColumnIsAPrismOwnedByIt) {
    SpanBeam f;
    f.span->bottomNote.Haunch = SpanSolidHaunch(L"Y500x250 4C25");
    BuildJointZonePieces(*f.span, &f.beam, {kStartColumn, 40}, {});
    // Zone, rest and the haunch at the start. The haunch at the far end adds no piece, because no
    // column is given there.
    ASSERT_EQ(f.span->formworkPieces.size(), 3u);
    const auto& haunch = f.span->formworkPieces[2];
    EXPECT_EQ(haunch.ownerId, kStartColumn);
    // A triangle extruded across the width: two triangular sides and three rectangles. It hangs
    // under the zone, from 600 down to 850 below the top.
    ASSERT_EQ(haunch.solid.faces.size(), 5u);
    const Box box = PieceBox(haunch);
    EXPECT_EQ(box.x0, 0);
    EXPECT_EQ(box.x1, 500);
    EXPECT_EQ(box.z1, f.top - 600);
    EXPECT_EQ(box.z0, f.top - 850);
}

// The calculation's answer as the drawing asks it: the column it found at span 0's start, or
// no such span.
class AnsweredEnds final : public SpanEndColumns {
public:
    AnsweredEnds(bool known, JointColumn start) : known_(known), start_(start) {}
    // The end column is never written, so the caller's value stands. On false the start is left
    // alone too, and the caller must not read either as an answer.
    bool EndColumns(int spanIndex, JointColumn& start, JointColumn&) const override {
        if (!known_ || spanIndex != 0) return false;
        start = start_;
        return true;
    }

private:
    bool known_;
    JointColumn start_;
};

TEST(JointZones, TheDrawingTakesTheColumnsTheCalculationFound) {
    SpanBeam f;
    // A null source must give no pieces and no crash.
    BuildJointZoneSolids(*f.span, &f.beam, nullptr, 0);
    EXPECT_TRUE(f.span->formworkPieces.empty()) << "no calculation handed over";
    const AnsweredEnds unknown(false, {kStartColumn, 40});
    BuildJointZoneSolids(*f.span, &f.beam, &unknown, 0);
    EXPECT_TRUE(f.span->formworkPieces.empty()) << "the calculation has no such span";
    const AnsweredEnds found(true, {kStartColumn, 40});
    BuildJointZoneSolids(*f.span, &f.beam, &found, 0);
    ASSERT_FALSE(f.span->formworkPieces.empty());
    EXPECT_EQ(f.span->formworkPieces[0].ownerId, kStartColumn);
    // Runs right after a successful build on purpose: an index the calculation does not know must
    // also remove the pieces already there.
    BuildJointZoneSolids(*f.span, &f.beam, &found, 1);
    EXPECT_TRUE(f.span->formworkPieces.empty()) << "another span: the pieces before are cleared";
    // The span is known this time and the answer is a default column, which counts as no column.
    const AnsweredEnds noColumn(true, {});
    BuildJointZoneSolids(*f.span, &f.beam, &noColumn, 0);
    EXPECT_TRUE(f.span->formworkPieces.empty()) << "no column at either end";
}

TEST(JointZones, StrongerColumnAtPicksTheHighestColumnGradeAboveTheBeams) {
    BeamSupport weak, strong, strongest, wall;
    weak.kind = kSupportColumn;
    weak.concreteGrade = 25;
    strong.kind = kSupportColumn;
    strong.concreteGrade = 40;
    strongest.kind = kSupportColumn;
    strongest.concreteGrade = 45;
    wall.kind = kSupportWall;
    wall.concreteGrade = 60;

    int grade = 30;
    // The grade passed in is the one to beat. The weak column has 25 against 30, and the wall has
    // 60 but is not a column, so the result is 0 and the grade stays as it was.
    EXPECT_EQ(StrongerColumnAt({&weak, &wall}, grade), 0u);
    EXPECT_EQ(grade, 30);
    // The call writes the grade it found back into this variable, so it is set again before each
    // use.
    grade = 30;
    // The null entry is skipped, and the search goes on past the first column above 30 to the
    // highest one, 45.
    StrongerColumnAt({&weak, &strong, nullptr, &strongest, &wall}, grade);
    EXPECT_EQ(grade, 45);
    grade = 45;
    StrongerColumnAt({&strongest}, grade);
    EXPECT_EQ(grade, 45); // equal is not above
}

// ---- Into the formwork collector -----------------------------------------------------------

struct CollectorPass {
    sys::MoldCollector collector{1};
    sys::MoldMember member;
    sys::MoldWorldDraw3 sink{sys::kDrawKindMoldNeighbour};
    // The sink is given the addresses of the two members beside it, so a pass has to stay where it
    // was built and must not be copied.
    CollectorPass() { sink.Init(&collector, &member); }
};

// The pointers are borrowed from the member's pieces and are good only while that member keeps
// them.
std::vector<const sys::MoldFace*> FacesOf(const sys::MoldMember& member) {
    std::vector<const sys::MoldFace*> out;
    for (const auto& piece : member.pieces)
        for (const auto& face : piece->faces)
            out.push_back(face.get());
    return out;
}

TEST(JointZones, CollectorFilesEachPieceUnderItsOwner) {
    SpanBeam f;
    BuildJointZonePieces(*f.span, &f.beam, {kStartColumn, 40}, {});
    CollectorPass pass;
    for (const auto& piece : f.span->formworkPieces) {
        // The owner set here decides where the faces go: 0 files them under the pass's own member,
        // a column's id under a pending member of that id.
        pass.sink.SetEntity(piece.ownerId);
        piece.solid.Draw(&pass.sink);
        // Goes back to the default owner, so that a later drawing is not filed under this column.
        pass.sink.SetEntity(0);
    }
    const auto own = FacesOf(pass.member);
    ASSERT_EQ(own.size(), 6u);
    const auto& pending = pass.collector.PendingMembers();
    // Stops the test before the at() below, which would throw if the column had no entry.
    ASSERT_EQ(pending.count(kStartColumn), 1u);
    const auto column = FacesOf(*pending.at(kStartColumn));
    ASSERT_EQ(column.size(), 6u);
    // Four upright faces of each piece are formed sides.
    const auto sides = [](const std::vector<const sys::MoldFace*>& faces) {
        return std::count_if(faces.begin(), faces.end(),
                             [](const sys::MoldFace* face) { return (face->flags & 1) != 0; });
    };
    // Each piece arrives with its full six faces, and the lowest flag bit picks out the four
    // formed sides, leaving its top and bottom.
    EXPECT_EQ(sides(own), 4);
    EXPECT_EQ(sides(column), 4);
}

TEST(SpanSolid, CollectorGetsTheSpansFormedSidesAndBottom) {
    SpanBeam f;
    f.span->bottomNote.Haunch = SpanSolidHaunch(L"Y500x250 4C25");
    CollectorPass pass;
    f.Solid().Draw(&pass.sink);
    const auto faces = FacesOf(pass.member);
    // One top, three bottoms because of the haunches, two long sides and two end faces.
    ASSERT_EQ(faces.size(), 8u);
    int bottoms = 0, sides = 0, marked = 0;
    for (const auto* face : faces) {
        // Flag 1 is a formed side, 2 a bottom and 0x80 the mark on the solid's last face. The four
        // sides include both end faces, and three bottoms and four sides leave the top as the
        // eighth face, with neither of the first two flags.
        bottoms += (face->flags & 2) != 0;
        sides += (face->flags & 1) != 0;
        marked += (face->flags & 0x80) != 0;
    }
    EXPECT_EQ(bottoms, 3);
    EXPECT_EQ(sides, 4);
    EXPECT_EQ(marked, 1);
}

} // namespace
} // namespace korvath
