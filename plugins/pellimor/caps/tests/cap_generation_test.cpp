// The generation of a cap's bars with its column: the passes each kind runs, the hand-over of
// merged bars to the transaction and the floor, a second computation replacing the first, and
// the fitting of hoop rings to the members they run into.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/caps/rebuild_column_cap.h"

#include "plugins/pellimor/caps/cap_hoop_fitting.h"
#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/columncalc/register_column_calculation.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/testing/library_solids.h"
#include "host/shell/geometry_factories.h"
#include "tolvek/sys/solid/combine_solids.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

// The columns' ComputeRebar reaches the calculation handed over as the module does.
[[maybe_unused]] const bool capGenerationTestCalculationRegistered = (RegisterColumnCalculation(), true);

// A floor that keeps what is appended to it.
class RecordingFloor final : public sys::BlockTable {
public:
    std::int16_t storeyHeight = 3000;
    std::int32_t bottomElevation = 6000;
    std::vector<std::uint64_t> entities;
    std::vector<std::uint64_t> appended;

    bool GetProperty(int key, void* out) const override {
        if (key == 2) std::memcpy(out, &storeyHeight, sizeof storeyHeight);
        else if (key == 3) std::memcpy(out, &bottomElevation, sizeof bottomElevation);
        else return false;
        return true;
    }
    std::int32_t EntityCount() const override { return static_cast<std::int32_t>(entities.size()); }
    std::uint64_t AppendEntity(sys::Entity* entity) override {
        appended.push_back(entity->Handle());
        return entity->Handle();
    }
    std::uint64_t EntityAt(std::int32_t n) const override { return entities[static_cast<std::size_t>(n)]; }
    std::uint64_t BuildingId() const override { return 0; }
};

class IdList final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

class CapGeneration : public ::testing::Test {
protected:
    CapGeneration() : project(L"/tmp"), transaction(project.document.database) {
        auto& database = project.document.database;
        database.Store(kFloor, &floor);
        database.buildings[0]->floors = {kFloor};
        database.currentFloor = kFloor;
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.sectionOutlines = {BianKuang_Base(v, 4)};
        column.section.name = L"KZ1";
        column.SetBlockHandle(kFloor);
        database.Store(kColumn, &column);
        floor.entities.push_back(kColumn);
        project.document.laeFactor = 40;
    }

    void GiveCap(int kind) {
        ZhuMao_Data data;
        data.kind = static_cast<std::uint8_t>(kind);
        column.cap = CZhuMao_ZuJian(data, &column);
    }

    template <typename Bar>
    std::vector<const Bar*> Made() {
        std::vector<const Bar*> out;
        for (std::uint64_t id : column.cap.rebarIds) {
            const sys::HandledObject* object = project.document.database.GetObject(id);
            if (object != nullptr && object->IsKindOf(&Bar::ClassDesc)) out.push_back(static_cast<const Bar*>(object));
        }
        return out;
    }

    template <typename Bar>
    int Count() {
        int n = 0;
        std::uint16_t multiplier = 0;
        for (const Bar* bar : Made<Bar>()) n += bar->GetCount(&multiplier, 0);
        return n;
    }

    static constexpr std::uint64_t kFloor = 0x201, kColumn = 0x401;
    testing::OpenProject project;
    RecordingFloor floor;
    CZhuGouJian column;
    testing::InPlaceTransaction transaction;
};

TEST_F(CapGeneration, ASingleSlopeGetsRingsAndThirtySixRadialsWhateverItsPanelHeightSays) {
    GiveCap(SingleSlope);
    column.cap.data.panelHeight = 0;
    column.cap.GenerateRebar(&transaction);
    const int radials = Count<CZM_XieJin>();
    const int rings = Count<CZM_QJGuJin>();
    EXPECT_EQ(radials, 36);
    EXPECT_GT(rings, 0);
    EXPECT_LT(Made<CZM_XieJin>().size(), 9u) << "bars alike in length merge into the first of them";
    for (const CZM_QJGuJin* ring : Made<CZM_QJGuJin>()) {
        EXPECT_EQ(ring->name, L"环");
        EXPECT_EQ(ring->outline.front().point, ring->outline.back().point) << "a ring clear of members stays closed";
        EXPECT_EQ(ring->outline.size(), 5u);
    }
    const auto first = Made<CZM_XieJin>().front()->bars;

    column.cap.data.panelHeight = 300;
    column.cap.GenerateRebar(&transaction);
    EXPECT_EQ(Count<CZM_XieJin>(), radials);
    EXPECT_EQ(Count<CZM_QJGuJin>(), rings);
    EXPECT_EQ(Made<CZM_XieJin>().front()->bars, first);
    EXPECT_EQ(column.cap.data.panelHeight, 300) << "the pass's panel height of 0 does not outlive it";
}

TEST_F(CapGeneration, ASlopeRingOpensAtAVertexUnderABeamsArc) {
    GiveCap(SingleSlope);
    // The defaults (slope 500 wide and 500 deep, slab 100) put the cap's top at 3000 - 100 =
    // 2900. Rings (C8@200 along a 45° slope): θ 45°, top' 2950, span trunc(2950 - (2900 - 500 +
    // 50 sin 45°)) = 514, step trunc(200 sin 45°) = 141, levels 2436, 2577, 2718 and 2859. At
    // 2859: t = (2900 - 2859 + 50 / cos 45°) / 500 = 0.2234, so the ring is the square from
    // -500 + 500 t = -388.3 to 988.3.
    // A beam framing into the column's right face, x 600 … 1400, y -300 … 100, its lower side
    // bulging down (bulge 0.5 on the chord of 800: sagitta 200, y -499.8 at x 988.3). The
    // ring's corner (988.3, -388.3) lies under that arc, outside the chord: the beam blocks it.
    testing::StubMember beam("ZrdFoucs");
    const std::vector<sys::PolyVertex> side = {
        {{600, -300}, 0.5F}, {{1400, -300}, 0.0F}, {{1400, 100}, 0.0F}, {{600, 100}, 0.0F}};
    beam.spans = {{sys::Bound2d({600, -500}, {1400, 100}), 500, 9000, side}}; // top at the column's
    project.document.database.Store(0x703, &beam);
    floor.entities.push_back(0x703);
    column.cap.GenerateRebar(&transaction);
    const CZM_QJGuJin* top = nullptr;
    for (const CZM_QJGuJin* ring : Made<CZM_QJGuJin>())
        if (ring->elevation == 2859) top = ring;
    ASSERT_NE(top, nullptr) << "the ring at 2859";
    // Opened at the blocked corner: the ring runs from it round the square back to it, its
    // start anchored in the beam (hook code 0); not a closed square from (-388.3, -388.3).
    ASSERT_GE(top->outline.size(), 5u);
    EXPECT_NE(top->outline.front().point, top->outline.back().point) << "the ring is opened";
    EXPECT_NEAR(top->outline.back().point.x, 988.3, 0.1);
    EXPECT_NEAR(top->outline.back().point.y, -388.3, 0.1);
    const sys::Point2d before = top->outline[top->outline.size() - 2].point;
    EXPECT_NEAR(before.x, -388.3, 0.1);
    EXPECT_NEAR(before.y, -388.3, 0.1);
    EXPECT_EQ(top->startHook, 0);
    EXPECT_GT(top->outline.front().point.x, 600) << "its start lies in the beam";
    project.document.database.objects.erase(0x703);
}

TEST_F(CapGeneration, ARadialBarRunsLaeIntoTheSlabOnlyWhereItFitsAndElseStopsUnderTheSlabTop) {
    GiveCap(SingleSlope);
    const std::int32_t capTop = column.cap.TopLevel();
    // 10C12: la = 12 × the factor. The slab of 100 leaves 50 to rise, 70.7 along a 45° bar.
    project.document.laeFactor = 5;
    column.cap.GenerateRebar(&transaction);
    for (const CZM_XieJin* bar : Made<CZM_XieJin>()) {
        EXPECT_EQ(bar->topHook, L"Lae");
        EXPECT_EQ(bar->bottomHook, L"Lae") << "60 along the bar stays short of the far bar layer";
        for (const auto& points : bar->bars) EXPECT_LT(points.front().z, capTop + 50);
    }

    // la 720: too long for the slab everywhere; down a face's middle (45°, 509 in plan) it
    // would pass the bar layer on the column's far side (459 across), so it stops there.
    project.document.laeFactor = 60;
    column.cap.GenerateRebar(&transaction);
    int stopped = 0;
    for (const CZM_XieJin* bar : Made<CZM_XieJin>()) {
        EXPECT_EQ(bar->topHook, L"15d");
        for (const auto& points : bar->bars) EXPECT_NEAR(points.front().z, capTop + 50, 1e-6) << "50 under the slab top";
        if (bar->bottomHook != L"15d") continue;
        for (const auto& points : bar->bars) {
            ++stopped;
            EXPECT_GT(points.back().z, capTop - 500 - 720 * 0.7072);
        }
    }
    EXPECT_GT(stopped, 0);
}

TEST_F(CapGeneration, AVariableSlopeNamesItsLowerAndUpperRadialsAndKeepsItsParameters) {
    GiveCap(VariableSlope);
    const ZhuMao_Data before = column.cap.data;
    column.cap.GenerateRebar(&transaction);
    int lower = 0, upper = 0;
    std::uint16_t m = 0;
    for (const CZM_XieJin* bar : Made<CZM_XieJin>()) {
        if (bar->name == L"下放射筋") lower += bar->GetCount(&m, 0);
        else if (bar->name == L"上放射筋") upper += bar->GetCount(&m, 0);
        else ADD_FAILURE() << "unexpected name";
    }
    EXPECT_EQ(lower, 36);
    EXPECT_EQ(upper, 36);
    EXPECT_EQ(column.cap.data.panelHeight, before.panelHeight);
    EXPECT_EQ(column.cap.data.panelWidth, before.panelWidth);
    EXPECT_EQ(column.cap.data.slopeHeight, before.slopeHeight);
    EXPECT_EQ(column.cap.data.slopeWidth, before.slopeWidth);
    // The upper bars start at the cap top over the outer outline, whose edge lies 900 beyond
    // the column faces.
    for (const CZM_XieJin* bar : Made<CZM_XieJin>())
        if (bar->name == L"上放射筋") {
            const auto& p = bar->bars.front();
            EXPECT_LT(std::min(p.front().x, p.front().y), -800);
            EXPECT_LT(p.back().z, p.front().z);
        }
}

TEST_F(CapGeneration, ADropPanelGetsMergedMeshRowsWithoutReturnsAndItsCornerHoops) {
    GiveCap(DropPanel);
    column.cap.GenerateRebar(&transaction);
    const auto mesh = Made<CZM_SpJin>();
    ASSERT_EQ(mesh.size(), 2u) << "one X and one Y bar, each holding its whole run of rows";
    EXPECT_EQ(mesh[0]->name, L"X向");
    EXPECT_EQ(mesh[1]->name, L"Y向");
    for (const CZM_SpJin* bar : mesh) {
        EXPECT_EQ(bar->startReturn, 0);
        EXPECT_EQ(bar->endReturn, 0);
        EXPECT_EQ(bar->elevation, column.cap.TopLevel() + 50 - 300);
        EXPECT_EQ(bar->startLeg, 100 + 300 - 100);
        ASSERT_EQ(bar->rows.size(), 1u);
    }
    // 1400 wide: rows at 50 … 1250 every 150 and a rounding row at 1350, the first row
    // reaching the last across its left normal (for the Y bars that is to the right).
    EXPECT_EQ(mesh[0]->rows.front().start, sys::Point2d(-350, -350));
    EXPECT_EQ(mesh[0]->rows.front().end, sys::Point2d(950, -350));
    EXPECT_EQ(mesh[0]->rows.front().spread, 1300);
    EXPECT_EQ(mesh[1]->rows.front().spread, -1300);
    std::uint16_t m = 0;
    EXPECT_EQ(mesh[0]->GetCount(&m, 0), 10);

    const auto hoops = Made<CZM_TBGuJin>();
    ASSERT_EQ(hoops.size(), 1u) << "the two alike corner pieces merge";
    EXPECT_EQ(hoops[0]->name, L"水平筋");
    EXPECT_EQ(hoops[0]->outlines.size(), 2u);
    EXPECT_EQ(hoops[0]->outlines[0].size(), 4u) << "three corners and the lap of la past the last";
    EXPECT_EQ(hoops[0]->layers, (std::vector<std::int32_t>{column.cap.TopLevel() - 150}));
    const sys::Point2d lap = hoops[0]->outlines[0][3].point.Subtract(hoops[0]->outlines[0][2].point);
    EXPECT_NEAR(lap.Length(), 14 * 40, 1e-6);
}

TEST_F(CapGeneration, ACageStandsStirrupsOnTheRowsAndClosesItsHoopRingsHooked) {
    GiveCap(Cage);
    column.cap.GenerateRebar(&transaction);
    EXPECT_EQ(Made<CZM_SpJin>().size(), 0u);
    const auto stirrups = Made<CZM_LongGuJin>();
    ASSERT_EQ(stirrups.size(), 2u);
    EXPECT_EQ(stirrups[0]->height, 100 + column.cap.data.panelHeight - 100);
    const auto hoops = Made<CZM_TBGuJin>();
    ASSERT_EQ(hoops.size(), 1u);
    EXPECT_EQ(hoops[0]->startHook, 2);
    EXPECT_EQ(hoops[0]->endHook, 2);
    ASSERT_EQ(hoops[0]->outlines.size(), 1u);
    EXPECT_EQ(hoops[0]->outlines[0].size(), 5u);
    EXPECT_EQ(hoops[0]->outlines[0].front().point, hoops[0]->outlines[0].back().point);
}

TEST_F(CapGeneration, ComputingTwiceLeavesOnlyTheSecondSetAndTheRebarListShowsIt) {
    GiveCap(SlopeAndPanel);
    column.cap.GenerateRebar(&transaction);
    const std::vector<std::uint64_t> first = column.cap.rebarIds;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(floor.appended, first) << "every bar kept goes onto the column's floor, in list order";
    column.cap.GenerateRebar(&transaction);
    const std::vector<std::uint64_t> second = column.cap.rebarIds;
    ASSERT_EQ(second.size(), first.size());
    for (std::uint64_t id : first) {
        EXPECT_TRUE(project.document.database.GetObject(id)->IsErased());
        EXPECT_EQ(std::count(second.begin(), second.end(), id), 0);
    }
    for (std::uint64_t id : second) EXPECT_FALSE(project.document.database.GetObject(id)->IsErased());

    IdList list;
    column.CollectRebar(&list, 0, nullptr);
    EXPECT_EQ(list.ids, second);
}

TEST_F(CapGeneration, RebuildingTheColumnsCapReplacesItsBarsAndLeavesACaplessColumnAlone) {
    RebuildColumnCap(column, &transaction);
    EXPECT_TRUE(floor.appended.empty()) << "no cap, no bars";
    GiveCap(SingleSlope);
    column.cap.GenerateRebar(&transaction);
    const std::vector<std::uint64_t> first = column.cap.rebarIds;
    ASSERT_FALSE(first.empty());
    RebuildColumnCap(column, &transaction);
    ASSERT_EQ(column.cap.rebarIds.size(), first.size());
    for (std::uint64_t id : first) EXPECT_TRUE(project.document.database.GetObject(id)->IsErased());
}

TEST_F(CapGeneration, WithoutAColumnOrAKindNothingIsMade) {
    CZhuMao_ZuJian orphan;
    orphan.rebarIds = {0x77};
    orphan.GenerateRebar(&transaction);
    EXPECT_EQ(orphan.rebarIds, (std::vector<std::uint64_t>{0x77})) << "no column: the old ids stay";

    GiveCap(9);
    column.cap.GenerateRebar(&transaction);
    EXPECT_TRUE(column.cap.rebarIds.empty());
}

TEST_F(CapGeneration, ZeroSpacingsAndFlatSlopesMakeNoBarsAndNeverHang) {
    GiveCap(SlopeAndPanel);
    column.cap.data.xBars.SetSpacing(0);
    column.cap.data.yBars.SetSpacing(0);
    column.cap.data.slopeHoops.value = 0;
    column.cap.data.radialBars.value = 0;
    column.cap.data.slopeWidth = 0;
    column.cap.GenerateRebar(&transaction);
    EXPECT_EQ(Made<CZM_SpJin>().size(), 0u);
    EXPECT_EQ(Made<CZM_XieJin>().size(), 0u);
    EXPECT_EQ(Made<CZM_QJGuJin>().size(), 0u);
    EXPECT_EQ(Made<CZM_TBGuJin>().size(), 1u) << "the panel hoops still come";

    GiveCap(SingleSlope);
    column.cap.data.slopeHeight = 0;
    column.cap.data.slopeWidth = 0;
    column.cap.GenerateRebar(&transaction);
    EXPECT_TRUE(column.cap.rebarIds.empty());
}

TEST_F(CapGeneration, ZeroSpacingsReadFromAStoredRecordMakeNoBarsAndNeverHang) {
    // The parameters as a model file brings them: written, then read into a new set.
    ZhuMao_Data stored;
    stored.kind = SlopeAndPanel;
    stored.xBars.SetSpacing(0);
    stored.yBars.SetSpacing(0);
    stored.slopeHoops.value = 0;
    stored.radialBars.value = 0;
    sys::FileStream out;
    stored.Write(&out);
    sys::FileStream in;
    in.sys::MemoryStream::Write(out.Data(), out.Size());
    in.Seek(0);
    ZhuMao_Data read;
    read.Read(&in);
    ASSERT_EQ(read.xBars.Spacing(), 0);
    ASSERT_EQ(read.radialBars.value, 0);
    column.cap = CZhuMao_ZuJian(read, &column);
    column.cap.GenerateRebar(&transaction);
    EXPECT_EQ(Made<CZM_SpJin>().size(), 0u);
    EXPECT_EQ(Made<CZM_XieJin>().size(), 0u);
    EXPECT_EQ(Made<CZM_QJGuJin>().size(), 0u);
    EXPECT_EQ(Made<CZM_TBGuJin>().size(), 1u) << "the panel hoops, counted, still come";
}

// A ring around (not through) a 600 square column from a vertex inside it.
std::vector<sys::PolyVertex> RingFromTheColumn() {
    return {{300, 300}, {1000, 300}, {1000, 1000}, {300, 1000}, {300, 300}};
}

const std::vector<sys::PolyVertex> kColumnOutline = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};

TEST(CapHoopFitting, ARingOpensAtTheColumnAndAnchorsBothEndsLaIntoIt) {
    std::vector<sys::PolyVertex> ring = RingFromTheColumn();
    CapHoopObstacles obstacles;
    obstacles.column = &kColumnOutline;
    obstacles.la = 200;
    std::int8_t start = 2, end = 2;
    ASSERT_TRUE(FitHoopRing(ring, obstacles, start, end));
    ASSERT_EQ(ring.size(), 5u);
    EXPECT_EQ(ring.front().point, sys::Point2d(400, 300));
    EXPECT_EQ(ring.back().point, sys::Point2d(300, 400));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
}

TEST(CapHoopFitting, TooShallowAColumnStopsTheEnd50ShortOfItsFarFaceWithALeg) {
    std::vector<sys::PolyVertex> ring = RingFromTheColumn();
    CapHoopObstacles obstacles;
    obstacles.column = &kColumnOutline;
    obstacles.la = 700;
    std::int8_t start = 2, end = 2;
    ASSERT_TRUE(FitHoopRing(ring, obstacles, start, end));
    ASSERT_EQ(ring.size(), 7u) << "a leg vertex at each end";
    // Straight 550 from the face at x 600 to 50 short of x 0, then a leg of 150 across.
    EXPECT_EQ(ring[1].point, sys::Point2d(50, 300));
    EXPECT_EQ(ring[0].point, sys::Point2d(50, 450));
    EXPECT_EQ(ring[5].point, sys::Point2d(300, 50));
    EXPECT_EQ(ring[6].point, sys::Point2d(450, 50));
}

TEST(CapHoopFitting, AnArcFaceOfTheColumnHoldsTheAnchorageItCovers) {
    // The column's right face bulges out to x 700 at y 300 (bulge 1/3 on the chord of 600).
    const std::vector<sys::PolyVertex> column = {
        {{0, 0}, 0.0F}, {{600, 0}, 1.0F / 3}, {{600, 600}, 0.0F}, {{0, 600}, 0.0F}};
    std::vector<sys::PolyVertex> ring = {{300, 300}, {-1000, 300}, {-1000, 1000}, {300, 1000}, {300, 300}};
    CapHoopObstacles obstacles;
    obstacles.column = &column;
    obstacles.la = 600;
    std::int8_t start = 2, end = 2;
    ASSERT_TRUE(FitHoopRing(ring, obstacles, start, end));
    // The first piece enters at (0, 300); la + 50 further on, (650, 300), lies under the arc:
    // the end runs straight la into the column, to (600, 300), with no leg.
    EXPECT_EQ(ring[0].point, sys::Point2d(600, 300));
    EXPECT_EQ(ring[1].point, sys::Point2d(-1000, 300));
    EXPECT_EQ(start, 0);
}

TEST(CapHoopFitting, AnEndInABeamThatPassesStraightIntoTheColumnIsAnchoredInTheColumn) {
    // A beam 200 wide framing into the column's right face along y 200 … 400.
    const std::vector<sys::PolyVertex> beam = {{400, 200}, {2000, 200}, {2000, 400}, {400, 400}};
    std::vector<sys::PolyVertex> ring = {{800, 300}, {800, 1000}, {-300, 1000}, {-300, 300}, {800, 300}};
    CapHoopObstacles obstacles;
    obstacles.column = &kColumnOutline;
    obstacles.beams = {&beam};
    obstacles.la = 200;
    std::int8_t start = 2, end = 2;
    ASSERT_TRUE(FitHoopRing(ring, obstacles, start, end));
    // The first piece rises out of the beam: the beam, 200 deep, holds it 50 short of its far
    // face with a leg of the rest (la 200 - 150). The last one runs through the column into
    // the beam: the column holds it, la past the face where it entered.
    ASSERT_EQ(ring.size(), 6u);
    EXPECT_EQ(ring[1].point, sys::Point2d(800, 250));
    EXPECT_EQ(ring[0].point, sys::Point2d(750, 250));
    EXPECT_EQ(ring.back().point, sys::Point2d(200, 300));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
}

TEST(CapHoopFitting, AnOpenPieceLapsPastItsLastCornerAndLosesALegTooShort) {
    std::vector<sys::PolyVertex> piece = {{0, 0}, {1000, 0}, {1000, 1000}};
    ASSERT_TRUE(FitOpenHoopPiece(piece, sys::Point2d(-300, 0)));
    ASSERT_EQ(piece.size(), 4u);
    EXPECT_EQ(piece.back().point, sys::Point2d(700, 1000));
    std::vector<sys::PolyVertex> shortLeg = {{0, 0}, {1000, 0}, {1001, 1}};
    ASSERT_TRUE(FitOpenHoopPiece(shortLeg, sys::Point2d()));
    EXPECT_EQ(shortLeg.size(), 2u);
}

} // namespace
} // namespace pellimor

namespace pellimor {
namespace {

TEST_F(CapGeneration, TheColumnsComputationEndsWithItsCapsBarsAndALockedColumnKeepsThem) {
    GiveCap(SingleSlope);
    column.ComputeRebar(&transaction, nullptr, nullptr, 0);
    const std::vector<std::uint64_t> made = column.cap.rebarIds;
    EXPECT_FALSE(made.empty());
    column.SetLocked(true);
    column.ComputeRebar(&transaction, nullptr, nullptr, 0);
    EXPECT_EQ(column.cap.rebarIds, made);
    for (std::uint64_t id : made) EXPECT_FALSE(project.document.database.GetObject(id)->IsErased());
}

TEST(CapBarMerging, RowBarsJoinTheRowTheyLieAlongsideWithinASpacing) {
    const auto bar = [](double y) {
        CZM_SpJin b(1);
        b.barSpec.Set(sys::GradeDiameter(3, 14), 150);
        b.name = L"X向";
        b.rows.push_back({{0, y}, {1000, y}, 0});
        return b;
    };
    CZM_SpJin first = bar(0);
    const CZM_SpJin next = bar(150), far = bar(400);
    ASSERT_TRUE(first.CanMergeWith(next));
    first.MergeFrom(next);
    EXPECT_EQ(first.rows.size(), 1u);
    EXPECT_EQ(first.rows.front().spread, 150);
    first.MergeFrom(far);
    ASSERT_EQ(first.rows.size(), 2u) << "400 is more than a spacing past the row's reach";
    CZM_SpJin shorter = bar(300);
    shorter.rows.front().end = {989, 300};
    EXPECT_FALSE(first.CanMergeWith(shorter)) << "squared lengths 100 mm² apart or more";
    CZM_SpJin returned = bar(300);
    returned.endReturn = 210;
    EXPECT_FALSE(first.CanMergeWith(returned));
}

TEST(CapBarMerging, StirrupsOfOneShapeAndRadialsOfOneLengthMerge) {
    CZM_TBGuJin a(1), b(2);
    for (CZM_TBGuJin* h : {&a, &b}) {
        h->name = L"水平筋";
        h->gradeDiameter = sys::GradeDiameter(3, 14);
        h->layers = {100};
    }
    a.outlines = {{{0, 0}, {1000, 0}, {1000, 800}, {1300, 800}}};
    b.outlines = {{{5000, 5000}, {5000, 5300}, {5800, 5300}, {5800, 6300}}}; // reversed, turned
    EXPECT_TRUE(a.CanMergeWith(&b)) << "the owners are not compared";
    b.outlines = {{{0, 0}, {1000, 0}, {1000, 700}, {1300, 700}}};
    EXPECT_FALSE(a.CanMergeWith(&b));
    a.MergeFrom(b);
    EXPECT_EQ(a.outlines.size(), 2u);

    CZM_XieJin x(1), y(1);
    x.bars = {{{0, 0, 0}, {100, 0, 100}}};
    y.bars = {{{500, 0, 0}, {605, 0, 100}}};
    EXPECT_FALSE(x.CanMergeWith(&y)) << "squared lengths more than 100 mm² apart";
    y.bars = {{{500, 0, 0}, {600, 0, 100.4}}};
    EXPECT_TRUE(x.CanMergeWith(&y));
    y.topHook = L"Lae";
    EXPECT_FALSE(x.CanMergeWith(&y));
}

} // namespace
} // namespace pellimor

namespace pellimor {
namespace {

using plugintest::LibrarySolids;

TEST_F(CapGeneration, ACutCapKeepsItsBarsWithinTheCutAndLeavesTheCutFaceBare) {
    GiveCap(SingleSlope);
    LibrarySolids solids;
    project.app.solids = &solids;
    column.cap.GenerateRebar(&transaction);
    const int whole = Count<CZM_XieJin>();
    // The cap cut at x 300, through the column's middle.
    column.cap.SetCutOutline({{-500, -500}, {300, -500}, {300, 1100}, {-500, 1100}});
    column.cap.GenerateRebar(&transaction);
    const int cut = Count<CZM_XieJin>();
    EXPECT_GT(cut, 0);
    EXPECT_LT(cut, whole);
    for (const CZM_XieJin* bar : Made<CZM_XieJin>())
        for (const auto& points : bar->bars)
            for (const sys::Point3d& p : points) EXPECT_LE(p.x, 300 + 1e-6);
    EXPECT_GT(Made<CZM_QJGuJin>().size(), 0u);
    for (const CZM_QJGuJin* ring : Made<CZM_QJGuJin>())
        for (const sys::PolyVertex& v : ring->outline) EXPECT_LE(v.point.x, 300 + 1e-6);
}

} // namespace
} // namespace pellimor
