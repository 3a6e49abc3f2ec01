// The faces a beam hands to the formwork collector with their flags, and the zones near
// columns of a higher concrete grade that the collector's second pass attributes to them.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zelmont/beam/chain_solids.h"
#include "plugins/zelmont/beam/tests/floor_fixture.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_member.h"
#include "tolvek/sys/formwork/mold_world_draw3.h"

namespace zelmont {
namespace {

using testing::FloorFixture;

// Draws fixture beams into a recording sink, or into the collector's own sink, and checks the face
// flags, the solid kept in the span and the zones cut near stronger columns. Drawing fills
// spans[0].solid and gradeZones, so the tests draw first and read the span afterwards. The draw
// kind picks the pass: kDrawKindMold for the beam's own faces, kDrawKindMoldNeighbour for the
// zones. Where a test flips a switch between two draws, it clears the span's caches in between.
// FaceFlagsDrawn returns the flags in the order the faces were sent.
std::vector<int> FaceFlagsDrawn(ZrdMBFouces& beam, int kind) {
    drawtest::RecordingSink sink;
    sink.kind = kind;
    sink.mode = sys::kRenderSolid;
    beam.WorldDraw(&sink, 0);
    std::vector<int> flags;
    for (const drawtest::Call& c : sink.CallsOf("SetFaceFlags"))
        flags.push_back(static_cast<int>(c.args[0]));
    return flags;
}

TEST(FormworkFaces, FreeBeamHandsOverSidesTopAndBottom) {
    FloorFixture floor;
    ZrdMBFouces* beam = floor.Beam({0, 0}, {6000, 0});
    // The four sides carry 1 and the top 0. The bottom's 130 is 128 + 2: the 128 goes with the
    // last face, the 2 with bottom formwork.
    EXPECT_EQ(FaceFlagsDrawn(*beam, sys::kDrawKindMold), (std::vector<int>{1, 1, 1, 1, 0, 130}));

    const BeamFormSolid& solid = beam->spans[0].solid;
    // Asserted, not expected, because the fixed indices below rely on four sides, then top, then
    // bottom.
    ASSERT_EQ(solid.Faces().size(), 6u);
    const BeamPolygonFace& top = solid.Faces()[4];
    const BeamPolygonFace& bottom = solid.Faces()[5];
    EXPECT_EQ(top.points[0].z, 3000); // the floor top
    EXPECT_EQ(bottom.points[0].z, 2400);
    EXPECT_EQ(top.normal.z, 1);
    EXPECT_EQ(bottom.normal.z, -1);
    // Side quads face out of the beam: the start end, the right side, the end, the left side.
    EXPECT_NEAR(solid.Faces()[0].normal.x, -1, 1e-9);
    EXPECT_NEAR(solid.Faces()[1].normal.y, -1, 1e-9);
    EXPECT_NEAR(solid.Faces()[2].normal.x, 1, 1e-9);
    EXPECT_NEAR(solid.Faces()[3].normal.y, 1, 1e-9);

    // Without bottom formwork only the 2 goes, 130 - 2 = 128. The 128 has to stay, or nothing
    // would close the body.
    beam->SetBottomFormwork(false);
    beam->spans[0].ClearCaches();
    EXPECT_EQ(FaceFlagsDrawn(*beam, sys::kDrawKindMold), (std::vector<int>{1, 1, 1, 1, 0, 128}));
}

TEST(FormworkFaces, TheHostsCollectorKeepsTheFacesAndFlagsAsOneBody) {
    FloorFixture floor;
    ZrdMBFouces* beam = floor.Beam({0, 0}, {6000, 0});
    sys::MoldCollector collector(0);
    sys::MoldMember member;
    sys::MoldWorldDraw3 sink(sys::kDrawKindMold);
    // Ties the sink to both objects; the finished body is read back from member.pieces.
    sink.Init(&collector, &member);
    beam->WorldDraw(&sink, 0);
    ASSERT_EQ(member.pieces.size(), 1u); // the last face's 128 closed the body
    std::vector<int> flags;
    double formwork = 0;
    for (const auto& face : member.pieces[0]->faces) {
        flags.push_back(face->flags);
        // The flags are noted before this skip, so the top's 0 is still compared below while its
        // area stays out of the sum.
        if (!face->IsFormwork() || face->loops.empty()) continue;
        const std::vector<sys::Point3d>& loop = face->loops[0];
        sys::Point3d n{0, 0, 0};
        // Summing over the edges gives a vector along the face's normal whose length is twice the
        // area, so one loop serves sides, ends and bottom alike. A 300 × 600 end gives 360000,
        // halved to 180000. Its direction does not matter here, as only the length is used.
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const sys::Point3d& a = loop[i];
            // The modulo joins the last point back to the first; without that edge the area would
            // be wrong.
            const sys::Point3d& b = loop[(i + 1) % loop.size()];
            n.x += (a.y - b.y) * (a.z + b.z);
            n.y += (a.z - b.z) * (a.x + b.x);
            n.z += (a.x - b.x) * (a.y + b.y);
        }
        formwork += std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z) / 2;
    }
    EXPECT_EQ(flags, (std::vector<int>{1, 1, 1, 1, 0, 130}));
    // Two sides 6000 × 600, two ends 300 × 600 and the bottom 6000 × 300, in mm².
    EXPECT_NEAR(formwork, 2 * 6000 * 600 + 2 * 300 * 600 + 6000 * 300, 1e-3);
}

TEST(FormworkFaces, SectionEditWithoutNeighboursRedrawsTheNewSection) {
    FloorFixture floor;
    ZrdMBFouces* beam = floor.Beam({0, 0}, {6000, 0});
    // The first draw builds the 300x600 solid, so a solid left over from it would show up in the
    // checks below.
    FaceFlagsDrawn(*beam, sys::kDrawKindMold);
    sys::Variant text = sys::Variant::FromString(L"400x800");
    // No ClearCaches follows: the edit itself has to make the next draw build new faces.
    ASSERT_TRUE(beam->SetProperty(L"截面", &text));
    FaceFlagsDrawn(*beam, sys::kDrawKindMold);
    const BeamFormSolid& solid = beam->spans[0].solid;
    ASSERT_EQ(solid.Faces().size(), 6u);
    EXPECT_EQ(solid.Faces()[5].points[0].z, 2200); // 3000 - 800
    double y = 0;
    for (const sys::Point3d& p : solid.Faces()[4].points)
        y = std::max(y, p.y);
    // The axis runs along y = 0, so the left edge lies at half the width, 400 / 2.
    EXPECT_EQ(y, 200);
}

TEST(FormworkFaces, ArcSpanHasArcWallSides) {
    FloorFixture floor;
    ZrdMBFouces* beam = floor.Beam({-3000, 0}, {3000, 0});
    // A bulge of 1 is a half circle: the chord of 6000 gives a radius of 3000.
    beam->spans[0].bulge = 1.0f;
    drawtest::RecordingSink sink;
    sink.kind = sys::kDrawKindMold;
    sink.mode = sys::kRenderSolid;
    beam->WorldDraw(&sink, 0);
    EXPECT_EQ(sink.CallsOf("DrawArcWall").size(), 2u);
    const BeamFormSolid& solid = beam->spans[0].solid;
    ASSERT_GE(solid.Faces().size(), 4u);
    // An arc span has its top first, unlike the straight beam, whose top is at index 4.
    EXPECT_EQ(solid.Faces()[0].kind, kFaceTop);
    // 180 degrees in steps of 2 make 91 points a side, 2 × 91 = 182.
    EXPECT_EQ(solid.Faces()[0].points.size(), 182u); // both sides flattened every 2 degrees
    EXPECT_TRUE(solid.Faces().back().last);
}

// Zones of a beam 300 × 600 from x = 0 to x = length between two 600 × 600 columns.
struct Zones {
    // Runs parallel to extents; 0 stands for the stretch that belongs to neither column.
    std::vector<std::uint64_t> handles;
    std::vector<std::pair<double, double>> extents; // x range of each zone's top face
};

// The columns go on the floor before Rebuild, which has to find them. A beamGrade of 0 leaves the
// beam on the floor's grade. The fixture ends with the call, so handles and numbers are returned,
// not pointers.
Zones GradeZones(double length, int startGrade, int endGrade, int beamGrade, std::uint64_t* first = nullptr,
                 std::uint64_t* second = nullptr) {
    FloorFixture floor;
    sys::Entity* a = floor.Column({0, 0}, startGrade);
    sys::Entity* b = floor.Column({length, 0}, endGrade);
    if (first != nullptr) *first = a->Handle();
    if (second != nullptr) *second = b->Handle();
    ZrdMBFouces* beam = floor.Beam({0, 0}, {length, 0});
    // The grade is stored doubled, leaving the lowest bit 0: C40 becomes 80.
    if (beamGrade != 0) beam->gradeAndLock = static_cast<std::uint8_t>(beamGrade * 2);
    beam->Rebuild(true);
    drawtest::RecordingSink sink;
    sink.kind = sys::kDrawKindMoldNeighbour;
    sink.mode = sys::kRenderSolid;
    beam->WorldDraw(&sink, 0);
    Zones zones;
    for (const BeamFormSpanSolid& z : beam->spans[0].gradeZones) {
        zones.handles.push_back(z.entity);
        double lo = 1e300, hi = -1e300;
        // The top is the last face but one, before the bottom; at() throws if a zone has too few
        // faces.
        for (const sys::Point3d& p : z.solid.Faces().at(z.solid.Faces().size() - 2).points) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
        zones.extents.push_back({lo, hi});
    }
    return zones;
}

TEST(GradeZones, EndZonesOf800BeyondTheColumnFaces) {
    std::uint64_t first = 0, second = 0;
    const Zones z = GradeZones(6000, 40, 40, 0, &first, &second);
    // The end zones come first, start before end, and the rest of the beam last under 0.
    ASSERT_EQ(z.handles, (std::vector<std::uint64_t>{first, second, 0}));
    EXPECT_NEAR(z.extents[0].first, 300, 1e-6);
    EXPECT_NEAR(z.extents[0].second, 1100, 1e-6); // max(300, 500) + 300 beyond the face
    // Mirrored from the far column: its face is at 6000 - 300 = 5700, and 5700 - 800 = 4900.
    EXPECT_NEAR(z.extents[1].first, 4900, 1e-6);
    EXPECT_NEAR(z.extents[1].second, 5700, 1e-6);
    EXPECT_NEAR(z.extents[2].first, 1100, 1e-6);
    EXPECT_NEAR(z.extents[2].second, 4900, 1e-6);
}

TEST(GradeZones, NoZonesUnlessAColumnIsStronger) {
    // Columns of the floor's own C30 are equal, not stronger.
    EXPECT_TRUE(GradeZones(6000, 30, 30, 0).handles.empty());
    // The beam's own C40 counts here, not the floor's C30, so C40 columns no longer split it.
    EXPECT_TRUE(GradeZones(6000, 40, 40, 40).handles.empty());
}

TEST(GradeZones, ShortBeamIsOneZoneOrSplitInHalves) {
    std::uint64_t first = 0, second = 0;
    // Only 1500 - 600 = 900 is left between the column faces, less than two zones of 800. With
    // equal grades the whole stretch goes to the first column.
    const Zones same = GradeZones(1500, 40, 40, 0, &first, &second);
    ASSERT_EQ(same.handles, (std::vector<std::uint64_t>{first}));
    EXPECT_NEAR(same.extents[0].first, 300, 1e-6);
    EXPECT_NEAR(same.extents[0].second, 1200, 1e-6);

    // With different grades, both above C30, the stretch from 300 to 1200 is cut at its middle,
    // 750, and no zone under 0 remains.
    const Zones halves = GradeZones(1500, 40, 35, 0, &first, &second);
    ASSERT_EQ(halves.handles, (std::vector<std::uint64_t>{first, second}));
    EXPECT_NEAR(halves.extents[0].second, 750, 1e-6);
    EXPECT_NEAR(halves.extents[1].first, 750, 1e-6);
}

TEST(GradeZones, ZonesAreDrawnUnderTheirColumnsHandles) {
    FloorFixture floor;
    sys::Entity* a = floor.Column({0, 0}, 40);
    floor.Column({6000, 0}, 30);
    ZrdMBFouces* beam = floor.Beam({0, 0}, {6000, 0});
    beam->Rebuild(true);
    drawtest::RecordingSink sink;
    sink.kind = sys::kDrawKindMoldNeighbour;
    sink.mode = sys::kRenderSolid;
    beam->WorldDraw(&sink, 0);
    std::vector<double> entities;
    for (const drawtest::Call& c : sink.CallsOf("SetEntity"))
        entities.push_back(c.args[0]);
    // The far column is C30 like the beam, so its handle must not appear.
    EXPECT_EQ(entities, (std::vector<double>{static_cast<double>(a->Handle()), 0, 0}));
    EXPECT_TRUE(BeamFormNeighbours().empty()); // the pass leaves no neighbours behind

    beam->SetLocked(true); // locked members are never split
    // Drops the zones of the first draw, which would otherwise still be in the span.
    beam->spans[0].ClearCaches();
    drawtest::RecordingSink plain;
    plain.kind = sys::kDrawKindMoldNeighbour;
    plain.mode = sys::kRenderSolid;
    beam->WorldDraw(&plain, 0);
    EXPECT_TRUE(plain.CallsOf("SetEntity").empty());
}

} // namespace
} // namespace zelmont
