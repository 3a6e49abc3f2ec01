// A door sill between two columns computes its bars through the transaction: the diagonals at
// both ends and the horizontal bars, merged when alike, stored on the floor with their ids; a
// recompute erases the old ones first and a locked member keeps them.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace pellimor {
namespace {

using testing::StubMember;

constexpr std::uint64_t kFloor = 0x701, kSill = 0x702;

class DoorMemberRebar : public ::testing::Test {
protected:
    DoorMemberRebar() : project(L"/tmp") {
        InitRenFangDefaults(CurrentRenFangSettings());
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        Column(-600, 0);
        Column(2000, 2600);
        const sys::PolyVertex box[] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
        sill.fields.outline = BianKuang_Base(box, 4);
        sill.fields.start = {0, 0};
        sill.fields.end = {2000, 0};
        sill.fields.elevationOffset = 77;
        sill.fields.diagonalLength = 1100;
        sill.fields.diagonalSpec.count = 2;
        sill.fields.diagonalSpec.SetSpec(3, 16);
        sill.fields.barDots = {DianJin_Base(100, 150, false, sys::GradeDiameter(3, 25)),
                               DianJin_Base(300, 150, false, sys::GradeDiameter(3, 25))};
        sill.SetBlockHandle(kFloor);
        project.document.database.Store(kSill, &sill);
        floor.entities.push_back(kSill);
    }
    void Column(double from, double to) {
        members.push_back(std::make_unique<StubMember>("CZhuGouJian"));
        StubMember& m = *members.back();
        project.document.database.Store(0x1000 + members.size(), &m);
        floor.entities.push_back(0x1000 + members.size());
        m.topBottom = std::array<std::int32_t, 2>{3000, 0};
        m.outlines = {{{from, -400}, {to, -400}, {to, 400}, {from, 400}}};
        m.concrete = 30;
        m.seismic = 2;
    }
    const CMenKan_SpGJ& Bar(std::uint64_t id) {
        return *static_cast<const CMenKan_SpGJ*>(project.document.database.GetObject(id));
    }
    testing::OpenProject project;
    testing::ProjectFloor floor;
    std::vector<std::unique_ptr<StubMember>> members;
    CMenKanGouJian sill;
};

TEST_F(DoorMemberRebar, ASillBetweenTwoColumnsGetsItsDiagonalAndHorizontalBars) {
    testing::InPlaceTransaction tx(project.document.database);
    sill.ComputeRebar(&tx, nullptr, nullptr, 0);
    EXPECT_EQ(sill.fields.elevationOffset, 0) << "no support under it: the offset is rewritten";
    ASSERT_EQ(sill.fields.straightBarIds.size(), 2u) << "the four alike diagonals, the two horizontals";
    const CMenKan_SpGJ& diagonals = Bar(sill.fields.straightBarIds[0]);
    EXPECT_EQ(diagonals.name, L"斜筋");
    EXPECT_EQ(diagonals.points.size(), 8u);
    // Depth 200 (the sill support depth) + 300 - 100 - 50 = 350 under 388.97.
    EXPECT_EQ(diagonals.endLeg, 55);
    EXPECT_EQ(diagonals.OwnerId(), kSill);
    const CMenKan_SpGJ& horizontals = Bar(sill.fields.straightBarIds[1]);
    EXPECT_EQ(horizontals.name, L"门槛水平筋");
    EXPECT_EQ(horizontals.points.size(), 4u);
    EXPECT_EQ(horizontals.startLeg, -525);
    EXPECT_EQ(horizontals.endLeg, -525);
    EXPECT_TRUE(sill.fields.stirrupBarIds.empty());
    EXPECT_EQ(sill.GetColor().Rgb(), sys::Color(RenFangMemberRecord::kColourWithBars).Rgb());
}

TEST_F(DoorMemberRebar, ARecomputeErasesTheOldBarsAndALockedMemberKeepsThem) {
    testing::InPlaceTransaction tx(project.document.database);
    sill.ComputeRebar(&tx, nullptr, nullptr, 0);
    const std::vector<std::uint64_t> first = sill.fields.straightBarIds;
    sill.ComputeRebar(&tx, nullptr, nullptr, 0);
    for (std::uint64_t id : first) EXPECT_TRUE(project.document.database.GetObject(id)->IsErased());
    ASSERT_EQ(sill.fields.straightBarIds.size(), 2u) << "the ids do not accumulate";
    EXPECT_NE(sill.fields.straightBarIds, first);

    const std::vector<std::uint64_t> kept = sill.fields.straightBarIds;
    ASSERT_TRUE(sill.SetLocked(true));
    sill.ComputeRebar(&tx, nullptr, nullptr, 0);
    EXPECT_EQ(sill.fields.straightBarIds, kept);
    for (std::uint64_t id : kept) EXPECT_FALSE(project.document.database.GetObject(id)->IsErased());

    std::vector<std::uint64_t> handed;
    sill.ClearRebar(&handed);
    EXPECT_EQ(handed, kept);
    EXPECT_FALSE(sill.HasRebar());
    EXPECT_EQ(sill.GetColor().Rgb(), sys::Color(RenFangMemberRecord::kColourWithoutBars).Rgb());
}

class IdList final : public sys::HandledTableOnlyAdd {
public:
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
    std::vector<std::uint64_t> ids;
};

TEST_F(DoorMemberRebar, TheBarsAreListedAndAMoveDiscardsThemInItsOwnTransaction) {
    testing::InPlaceTransaction tx(project.document.database);
    sill.ComputeRebar(&tx, nullptr, nullptr, 0);
    IdList list;
    EXPECT_EQ(sill.CollectRebar(&list, 0), 2);
    EXPECT_EQ(list.ids, sill.fields.straightBarIds);

    const std::vector<std::uint64_t> old = sill.fields.straightBarIds;
    project.document.database.transaction = &tx;
    sill.TransformBy(sys::Matrix44::Translation(100, 50, 0));
    project.document.database.transaction = nullptr;
    EXPECT_EQ(tx.commits, 1);
    for (std::uint64_t id : old) EXPECT_TRUE(project.document.database.GetObject(id)->IsErased());
    EXPECT_FALSE(sill.HasRebar());
    EXPECT_EQ(sill.fields.start, sys::Point2d(100, 50));
    EXPECT_EQ(sill.fields.end, sys::Point2d(2100, 50));

    // A mirror across x = 0 swaps the ends, so the section stays on the axis's left.
    sill.TransformBy(sys::Matrix44::Scaling(-1, 1, 1));
    EXPECT_EQ(sill.fields.start, sys::Point2d(-2100, 50));
    EXPECT_EQ(sill.fields.end, sys::Point2d(-100, 50));
    // A half turn is no mirror.
    sill.TransformBy(sys::Matrix44::Rotation(0, 0, 1, 3.141592653589793));
    EXPECT_NEAR(sill.fields.start.x, 2100, 1e-6);
    EXPECT_NEAR(sill.fields.end.x, 100, 1e-6);
}

TEST(DoorMemberSizedDots, ASillsBaseDotsDropIntoTheDepthAndALintelsStay) {
    CMenKanGouJian sill;
    const sys::PolyVertex box[] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    sill.fields.outline = BianKuang_Base(box, 4);
    sill.fields.barDots = {DianJin_Base(100, 0, false, sys::GradeDiameter(3, 25)),
                           DianJin_Base(100, 150, true, sys::GradeDiameter(3, 20))};
    const int covers[4] = {50, 100, 50, 50};
    auto dots = sill.SizedBarDots(260, covers);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_DOUBLE_EQ(dots[0].Position().y, 0) << "(260 - 100) x 0 / 160";
    EXPECT_DOUBLE_EQ(dots[1].Position().y, 150);
    EXPECT_TRUE(dots[1].IsHighStub());
    sill.fields.barDots = {DianJin_Base(100, -80, false, sys::GradeDiameter(3, 25))};
    EXPECT_DOUBLE_EQ(sill.SizedBarDots(260, covers)[0].Position().y, -80);
    // A sill flush with the floor (a two-vertex outline).
    const sys::PolyVertex flush[] = {{0, 0}, {400, 0}};
    sill.fields.outline = BianKuang_Base(flush, 2);
    sill.fields.barDots = {DianJin_Base(100, -40, false, sys::GradeDiameter(3, 25)),
                           DianJin_Base(100, 80, false, sys::GradeDiameter(3, 25))};
    dots = sill.SizedBarDots(410, covers);
    EXPECT_DOUBLE_EQ(dots[0].Position().y, -50) << "-50 + 260 x 0 / 120";
    EXPECT_DOUBLE_EQ(dots[1].Position().y, 80);
}

} // namespace
} // namespace pellimor
