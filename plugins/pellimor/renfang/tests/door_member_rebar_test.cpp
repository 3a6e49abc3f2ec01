// A door sill between two columns computes its bars through the transaction: the diagonals at
// both ends and the horizontal bars, merged when alike, stored on the floor with their ids; a
// recompute erases the old ones first and a locked member keeps them.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/node/node_support_index.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace pellimor {
namespace {

using testing::StubMember;

// Runs ComputeRebar on members of a stub floor through an in-place transaction, then follows the
// ids the member keeps back to the bar objects in the database. Straight bars and stirrups have
// separate id lists, and the tests check that recomputing, clearing and moving leave no old ids in
// them. The shared sill fills the 2000 gap between two column stubs and starts without stirrups,
// so a test that needs them adds them before computing. The last test needs no project and calls
// SizedBarDots directly.
constexpr std::uint64_t kFloor = 0x701, kSill = 0x702;

class DoorMemberRebar : public ::testing::Test {
protected:
    DoorMemberRebar() : project(L"/tmp") {
        // What an earlier test's run kept names another test's members.
        ClearNodeSupportIndex();
        ClearCalculationRun();
        // The current settings are reached through a function and shared between tests, so they
        // are put back to their defaults before anything is computed.
        InitRenFangDefaults(CurrentRenFangSettings());
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        // The columns' inner faces lie at x 0 and 2000, exactly where the sill starts and ends.
        Column(-600, 0);
        Column(2000, 2600);
        const sys::PolyVertex box[] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
        sill.fields.outline = BianKuang_Base(box, 4);
        sill.fields.start = {0, 0};
        sill.fields.end = {2000, 0};
        // A deliberately odd start value: the first test expects ComputeRebar to rewrite it to 0,
        // which could not be told from no change if it began at 0.
        sill.fields.elevationOffset = 77;
        sill.fields.diagonalLength = 1100;
        sill.fields.diagonalSpec.count = 2;
        sill.fields.diagonalSpec.SetSpec(3, 16);
        // Both dots have the same height and diameter, so their horizontal bars are alike and
        // merge into one object.
        sill.fields.barDots = {DianJin_Base(100, 150, false, sys::GradeDiameter(3, 25)),
                               DianJin_Base(300, 150, false, sys::GradeDiameter(3, 25))};
        sill.SetBlockHandle(kFloor);
        project.document.database.Store(kSill, &sill);
        floor.entities.push_back(kSill);
    }
    // The id is taken after the push, so the first column is 0x1001. The database keeps the stub's
    // address, which stays valid when the vector grows because each stub is allocated on its own.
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
    // The cast is unchecked: the id must belong to a stored straight bar, not to a stirrup.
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
    // Two points for each merged bar: two diagonals at each of two ends make four bars and 8
    // points. The two horizontals below give 4.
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
    // A copy, because the recompute replaces the member's own list.
    const std::vector<std::uint64_t> first = sill.fields.straightBarIds;
    sill.ComputeRebar(&tx, nullptr, nullptr, 0);
    // Erasing only marks an object in this database; it can still be fetched by its old id, which
    // is what lets the test ask IsErased.
    for (std::uint64_t id : first) EXPECT_TRUE(project.document.database.GetObject(id)->IsErased());
    ASSERT_EQ(sill.fields.straightBarIds.size(), 2u) << "the ids do not accumulate";
    EXPECT_NE(sill.fields.straightBarIds, first);

    const std::vector<std::uint64_t> kept = sill.fields.straightBarIds;
    ASSERT_TRUE(sill.SetLocked(true));
    sill.ComputeRebar(&tx, nullptr, nullptr, 0);
    EXPECT_EQ(sill.fields.straightBarIds, kept);
    for (std::uint64_t id : kept) EXPECT_FALSE(project.document.database.GetObject(id)->IsErased());

    std::vector<std::uint64_t> handed;
    // The member is still locked here: the lock holds back ComputeRebar, but ClearRebar empties
    // the lists all the same and hands the ids to the caller.
    sill.ClearRebar(&handed);
    EXPECT_EQ(handed, kept);
    EXPECT_FALSE(sill.HasRebar());
    EXPECT_EQ(sill.GetColor().Rgb(), sys::Color(RenFangMemberRecord::kColourWithoutBars).Rgb());
}

// Bars handed over as objects are dropped, so a filled ids list shows that CollectRebar passes
// them by id.
class IdList final : public sys::HandledTableOnlyAdd {
public:
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
    std::vector<std::uint64_t> ids;
};

// A closed hoop repeats its first vertex at the end of the path, while an open stirrup ends at a
// different point.
GuJin_Base Stirrup(const std::vector<sys::PolyVertex>& path, const wchar_t* notation) {
    return GuJin_Base(path.data(), static_cast<int>(path.size()), sys::RebarAltDenseSpacingSpec::FromText(notation),
                      3, 3, nullptr);
}

TEST_F(DoorMemberRebar, StirrupsStandAlongTheSillAlternatingBarsSplitAndAlikeHoopsMerge) {
    floor.seismicGrade = 2;
    floor.concreteGrades[1] = 30;
    // An open stirrup whose end legs turn inward under the floor line, alternating C10 and C8;
    // and two equal hoops round the sill and into the support.
    const std::vector<sys::PolyVertex> hoop = {{40, -160}, {360, -160}, {360, 260}, {40, 260}, {40, -160}};
    // Three stirrups give three stored objects, but not one for one: the alternating notation
    // splits into a C10 and a C8 object, and the two equal hoops merge into one.
    sill.fields.stirrups = {
        Stirrup({{100, -160}, {40, -160}, {40, 260}, {360, 260}, {360, -160}, {300, -160}}, L"C10/8@100"),
        Stirrup(hoop, L"C10@200"), Stirrup(hoop, L"C10@200")};
    testing::InPlaceTransaction tx(project.document.database);
    sill.ComputeRebar(&tx, nullptr, nullptr, 0);
    ASSERT_EQ(sill.fields.stirrupBarIds.size(), 3u);
    const auto stirrup = [&](std::size_t i) {
        return static_cast<const CMenKan_GuJin*>(project.document.database.GetObject(sill.fields.stirrupBarIds[i]));
    };

    const CMenKan_GuJin& even = *stirrup(0);
    const CMenKan_GuJin& odd = *stirrup(1);
    EXPECT_EQ(even.name, L"箍筋和拉筋@100");
    EXPECT_EQ(even.OwnerId(), kSill);
    EXPECT_EQ(even.gradeDiameter.DiameterInt(), 10);
    EXPECT_EQ(odd.gradeDiameter.DiameterInt(), 8);
    ASSERT_EQ(even.stationGroups.size(), 1u);
    ASSERT_EQ(odd.stationGroups.size(), 1u);
    // 50, 150, ... 1950 along the 2000 sill, dealt out in turn.
    EXPECT_EQ(even.stationGroups[0].size(), 10u);
    // Ten stations each, 200 apart: C10 takes 50, 250 to 1850 and C8 takes 150, 350 to 1950.
    EXPECT_EQ(even.stationGroups[0].front(), 50);
    EXPECT_EQ(odd.stationGroups[0].front(), 150);
    EXPECT_EQ(odd.stationGroups[0].back(), 1950);
    // No support under the sill: 200 deep. Its base 100 lower (200 - 100 cover), the end
    // legs 430 + 100 - 200 of anchorage left below, and those legs listed as drawn.
    EXPECT_EQ(even.kind, 3);
    ASSERT_EQ(even.paths.size(), 1u);
    EXPECT_DOUBLE_EQ(even.paths[0][1].point.y, -100);
    // The leg runs inward from the corner at x 40 and is 330 long, so its tip moves from the drawn
    // 100 to 40 + 330 = 370.
    EXPECT_DOUBLE_EQ(even.paths[0][0].point.x, 370);
    // Six vertices make five segments, each listed for this open shape. The closed hoop below
    // lists only its two side lengths.
    ASSERT_EQ(even.segmentLengths.size(), 5u);
    EXPECT_EQ(even.segmentLengths[0], 330);
    EXPECT_EQ(even.segmentLengths[4], 330);
    // Both halves of a split stirrup share one shape, so the C8 half has the C10 half's lengths.
    EXPECT_EQ(odd.segmentLengths, even.segmentLengths);

    const CMenKan_GuJin& hoops = *stirrup(2);
    EXPECT_EQ(hoops.name, L"箍筋和拉筋@200");
    EXPECT_EQ(hoops.kind, 1);
    // Merging keeps a path and a station group for each hoop inside the one object, so the two
    // counts go together.
    EXPECT_EQ(hoops.paths.size(), 2u) << "the second hoop merged into the first";
    EXPECT_EQ(hoops.stationGroups.size(), 2u);
    // 50 + 9 x 200 = 1850 leaves 100 to the last possible place at 1950. That is exactly half a
    // spacing, and it adds no station.
    EXPECT_EQ(hoops.stationGroups[0].back(), 1850) << "no extra station at half a spacing";
    // The sides of the hoop: 400 less the protective covers, and from 50 under the top to
    // 40 over the sized outline's base (300 + 200 - 100 + 40 high in all).
    EXPECT_EQ(hoops.segmentLengths, (std::vector<std::int32_t>{300, 350}));

    IdList list;
    // Two straight bars and three stirrups: the count covers both id lists.
    EXPECT_EQ(sill.CollectRebar(&list, 0, nullptr), 5);
    // A recompute erases the stirrups as well.
    const std::vector<std::uint64_t> old = sill.fields.stirrupBarIds;
    sill.ComputeRebar(&tx, nullptr, nullptr, 0);
    for (std::uint64_t id : old) EXPECT_TRUE(project.document.database.GetObject(id)->IsErased());
    EXPECT_EQ(sill.fields.stirrupBarIds.size(), 3u);
}

TEST_F(DoorMemberRebar, ALintelsStirrupsKeepTheirSectionAndAreShaped40ClearOfItsBase) {
    CMenLiangGouJian lintel;
    // The lintel's section hangs below its axis, from y -300 up to 0, where the sill's stands on
    // it.
    const sys::PolyVertex hanging[] = {{0, -300}, {400, -300}, {400, 0}, {0, 0}};
    lintel.fields.outline = BianKuang_Base(hanging, 4);
    lintel.fields.start = {0, 0};
    lintel.fields.end = {1000, 0};
    lintel.fields.stirrups = {Stirrup({{40, -40}, {360, -40}, {360, -260}, {40, -260}, {40, -40}}, L"C12@200")};
    lintel.SetBlockHandle(kFloor);
    project.document.database.Store(0x703, &lintel);
    testing::InPlaceTransaction tx(project.document.database);
    lintel.ComputeRebar(&tx, nullptr, nullptr, 0);
    ASSERT_EQ(lintel.fields.stirrupBarIds.size(), 1u);
    const auto& hoop = *static_cast<const CMenKan_GuJin*>(project.document.database.GetObject(lintel.fields.stirrupBarIds[0]));
    EXPECT_EQ(hoop.gradeDiameter.DiameterInt(), 12);
    // Vertex 2 is a lower corner and stays where it was drawn, unlike the sill's base, which is
    // moved down into the support.
    EXPECT_DOUBLE_EQ(hoop.paths[0][2].point.y, -260) << "not stretched";
    // After 850 there is again 100 left to 950, half a spacing, so no sixth station is added.
    EXPECT_EQ(hoop.stationGroups[0], (std::vector<std::int32_t>{50, 250, 450, 650, 850}));
    // 400 less the protective covers; 300 less the top cover 100 and 40 at the base.
    EXPECT_EQ(hoop.segmentLengths, (std::vector<std::int32_t>{300, 160}));
}

TEST_F(DoorMemberRebar, TheBarsAreListedAndAMoveDiscardsThemInItsOwnTransaction) {
    testing::InPlaceTransaction tx(project.document.database);
    sill.ComputeRebar(&tx, nullptr, nullptr, 0);
    IdList list;
    EXPECT_EQ(sill.CollectRebar(&list, 0, nullptr), 2);
    EXPECT_EQ(list.ids, sill.fields.straightBarIds);

    const std::vector<std::uint64_t> old = sill.fields.straightBarIds;
    // TransformBy takes no transaction argument, so the one it uses to erase the bars is supplied
    // through the database. It is taken away again afterwards; the later transforms find no bars
    // to discard.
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
    // The second cover differs from the others, and it is the 100 that is taken off the depth in
    // the sums below.
    const int covers[4] = {50, 100, 50, 50};
    auto dots = sill.SizedBarDots(260, covers);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_DOUBLE_EQ(dots[0].Position().y, 0) << "(260 - 100) x 0 / 160";
    // This dot lies above the base, so it keeps its height, and its high stub flag is carried over
    // to the sized dot.
    EXPECT_DOUBLE_EQ(dots[1].Position().y, 150);
    EXPECT_TRUE(dots[1].IsHighStub());
    sill.fields.barDots = {DianJin_Base(100, -80, false, sys::GradeDiameter(3, 25))};
    // With a depth of 260 the scale is (260 - 100) / 160 = 1, so a dot drawn 80 below the base
    // stays at -80.
    EXPECT_DOUBLE_EQ(sill.SizedBarDots(260, covers)[0].Position().y, -80);
    // A sill flush with the floor (a two-vertex outline).
    const sys::PolyVertex flush[] = {{0, 0}, {400, 0}};
    sill.fields.outline = BianKuang_Base(flush, 2);
    sill.fields.barDots = {DianJin_Base(100, -40, false, sys::GradeDiameter(3, 25)),
                           DianJin_Base(100, 80, false, sys::GradeDiameter(3, 25))};
    dots = sill.SizedBarDots(410, covers);
    // The dot drawn at -40 is at the very start of the scaled range, so its share of the 260 is 0
    // and it lands on -50. The dot at 80, above the floor, is not scaled.
    EXPECT_DOUBLE_EQ(dots[0].Position().y, -50) << "-50 + 260 x 0 / 120";
    EXPECT_DOUBLE_EQ(dots[1].Position().y, 80);
}

} // namespace
} // namespace pellimor
