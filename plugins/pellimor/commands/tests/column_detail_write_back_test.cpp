// The confirm of the in-place detail edit without its window: the edited detail goes back into
// the stored column, whose bars and stirrups are made anew only where the edit decides them.
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/column/make_detail_from_column.h"
#include "plugins/pellimor/column/support_lookup.h"
#include "plugins/pellimor/commands/column_detail_comparison.h"
#include "plugins/pellimor/commands/column_detail_write_back.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/schematics/connection_schematic_file.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"

namespace pellimor {
namespace {

// The fixture stores one column with an old bar in a project database, clones it and makes a
// detail from the clone. A test edits that detail and confirms it, then reads the stored column,
// the rebuild flags and, in some cases, the commit count. A change to the stored column has to
// come before Open, because the clone is taken there, and the detail exists only after Open. The
// last test needs no database: it compares a column with changed clones to pin down which
// differences count for the bars and which for the whole section.
constexpr double kQuarter = 1.5707963267948966;

// A 600x600 KZ1 on the upper of two 3000 mm floors with four corner bars C25, one hoop
// C10@100/200 and one old bar entity; nothing below it.
class ColumnDetailWriteBack : public ::testing::Test {
protected:
    ColumnDetailWriteBack() : project(L"/tmp") {
        upper.bottomElevation = 3000;
        auto& database = project.document.database;
        database.Store(kLower, &lower);
        database.Store(kUpper, &upper);
        database.buildings[0]->floors = {kLower, kUpper};
        database.currentFloor = kUpper;
        database.transaction = &transaction;
        column.columnType = 3;
        column.section.name = L"KZ1";
        // Set before the hoop is added below, which takes this spec as an argument.
        column.section.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C10@100/200");
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.sectionOutlines = {BianKuang_Base(v, 4)};
        // The hoop path runs 40 inside each face, so 600 - 40 = 560 on the far sides.
        const sys::PolyVertex hoop[] = {{40, 40}, {560, 40}, {560, 560}, {40, 560}};
        column.sectionStirrups.emplace_back(hoop, 4, column.section.stirrupSpec, 3, 3, nullptr);
        // Bar centres lie 50 from the faces. Dot 0 at (50, 50) is the one moved later, and dot 1
        // at (550, 50) is the one followed through the turns.
        const sys::Point2d dots[] = {{50, 50}, {550, 50}, {550, 550}, {50, 550}};
        for (int i = 0; i < 4; ++i)
            column.sectionBarDots.emplace_back(static_cast<float>(dots[i].x), static_cast<float>(dots[i].y), i % 2 == 0,
                                               sys::GradeDiameter(3, 25));
        column.SetBlockHandle(kUpper);
        database.Store(kColumn, &column);
        upper.entities.push_back(kColumn);
        // The bar is constructed from the column, so this comes after the section has been filled
        // in.
        oldBar = std::make_unique<CZhuJin_GangJin>(column);
        ZhuJinRun run;
        // The old run stands at dot 0, so a run found at (100, 100) after a confirm cannot be this
        // one.
        run.position = {50, 50};
        run.top = 0;
        oldBar->runs = {run};
        database.Store(kOldBar, oldBar.get());
        // The old bar is the sole id in the list and the stirrup list starts empty, so either kind
        // of rebuild shows up in the ids.
        column.barRebarIds = {kOldBar};
    }
    // The caches, schematics and column settings live outside the fixture. They are reset before
    // and after each test so that nothing carries over in either direction.
    void SetUp() override {
        ClearSupportCaches();
        ClearConnectionSchematics();
        InitProjectColumnDefaults(CurrentColumnSettings());
    }
    void TearDown() override {
        ClearSupportCaches();
        ClearConnectionSchematics();
        InitProjectColumnDefaults(CurrentColumnSettings());
    }
    // The window's start: a copy of the stored column and a detail made from it.
    void Open() {
        // Clone hands back a raw pointer that edited takes over. Working on a copy leaves the
        // stored column in its old state until the confirm.
        edited.reset(static_cast<CZhuGouJian*>(column.Clone(nullptr)));
        entry = MakeDetailFromColumn(*edited);
    }
    // The cast is unchecked and entry is null before Open, so Open has to run first.
    ZhuDaYang& Detail() { return static_cast<ZhuDaYang&>(*entry->drawing); }
    // The target is passed as an id, not as the object, which lets a test name a column that is
    // not stored.
    DetailWriteBack Confirm() { return WriteColumnDetailBack(Detail(), *edited, kColumn); }

    static constexpr std::uint64_t kLower = 0x201, kUpper = 0x202, kColumn = 0x401, kOldBar = 0x501;
    testing::OpenProject project;
    // Declared after project because its initializer uses the project's database, and members are
    // initialized in declaration order.
    testing::InPlaceTransaction transaction{project.document.database};
    testing::ProjectFloor lower, upper;
    CZhuGouJian column;
    std::unique_ptr<CZhuJin_GangJin> oldBar;
    std::unique_ptr<CZhuGouJian> edited;
    std::unique_ptr<DataBase_DaYang> entry;
};

// The name has no part in either comparison, so both rebuild flags stay false while the write
// itself still commits once.
TEST_F(ColumnDetailWriteBack, ANewNameAloneIsWrittenAndRebuildsNothing) {
    Open();
    Detail().name = L"KZ2";
    const DetailWriteBack done = Confirm();
    EXPECT_TRUE(done.written);
    EXPECT_FALSE(done.barsRebuilt);
    EXPECT_FALSE(done.stirrupsRebuilt);
    EXPECT_EQ(column.section.name, L"KZ2");
    EXPECT_EQ(column.barRebarIds, (std::vector<std::uint64_t>{kOldBar})) << "the old bar stays";
    EXPECT_FALSE(oldBar->IsErased());
    EXPECT_TRUE(column.stirrupRebarIds.empty());
    EXPECT_EQ(transaction.commits, 1);
}

TEST_F(ColumnDetailWriteBack, AMovedBarDotRebuildsTheBarsAndTheStirrups) {
    Open();
    // Dot 0 goes from (50, 50) to (100, 100). A changed dot makes both SameBars and SameSection
    // false, hence the two rebuilds.
    Detail().barDots[0]->SetPosition({100, 100});
    const DetailWriteBack done = Confirm();
    EXPECT_TRUE(done.barsRebuilt);
    EXPECT_TRUE(done.stirrupsRebuilt);
    // Still four dots: the edited ones replace the stored ones and are not appended. The assertion
    // also guards the index below.
    ASSERT_EQ(column.sectionBarDots.size(), 4u);
    EXPECT_EQ(column.sectionBarDots[0].Position().x, 100);
    EXPECT_TRUE(oldBar->IsErased()) << "the old bar entity is erased";
    ASSERT_FALSE(column.barRebarIds.empty());
    bool atNewDot = false;
    for (const std::uint64_t id : column.barRebarIds) {
        EXPECT_NE(id, kOldBar);
        // The cast gives null for an id that resolves to nothing or to another kind of entity, and
        // the assertion stops the test before the runs are read.
        const auto* bar = dynamic_cast<const CZhuJin_GangJin*>(project.document.database.GetObject(id));
        ASSERT_NE(bar, nullptr);
        for (const ZhuJinRun& run : bar->runs)
            if (run.position.x == 100 && run.position.y == 100) atNewDot = true;
    }
    EXPECT_TRUE(atNewDot) << "a bar stands at the moved dot";
    EXPECT_FALSE(column.stirrupRebarIds.empty()) << "the stirrups are made from the new bars";
    EXPECT_EQ(transaction.commits, 1);
}

TEST_F(ColumnDetailWriteBack, AClearedCoreStirrupLeavesTheColumnWithoutOneAndRebuildsOnlyTheStirrups) {
    // Set before Open so that the clone and the detail both start with a core stirrup.
    column.section.coreStirrupSpec = sys::RebarAltSpacingSpec::FromText(L"C8@100");
    Open();
    // Without this check the test could pass on a detail that never received the core stirrup.
    ASSERT_NE(Detail().coreStirrup.word, 0);
    Detail().coreStirrup.Clear();
    const DetailWriteBack done = Confirm();
    EXPECT_FALSE(done.barsRebuilt);
    EXPECT_TRUE(done.stirrupsRebuilt);
    EXPECT_EQ(column.section.coreStirrupSpec.word, 0);
    EXPECT_EQ(column.section.coreStirrupSpec.diameterByte, 0);
    EXPECT_EQ(column.barRebarIds, (std::vector<std::uint64_t>{kOldBar}));
}

TEST_F(ColumnDetailWriteBack, AQuarterTurnGoesIntoTheSectionAndThePlacementKeepsOnlyItsPosition) {
    // The turn is applied first and the shift second, so the shift stays unrotated in the last
    // matrix row, where 5000 and 2000 are read back below.
    column.placement = sys::Matrix44::Multiply(sys::Matrix44::Rotation(0, 0, 1, kQuarter),
                                               sys::Matrix44::Translation(5000, 2000, 0));
    // Taken before the confirm, which changes both the placement and the dot's local position. If
    // the turn is counterclockwise, (550, 50) becomes (-50, 550) and lands at (4950, 2550).
    const sys::Point2d before = column.placement.TransformPoint2d(column.sectionBarDots[1].Position());
    Open();
    Confirm();
    // Exact comparison is intended: the cosine of a quarter turn in doubles is a tiny nonzero
    // number, so these values hold only if the rotation is replaced by a true identity.
    EXPECT_EQ(column.placement.m[0][0], 1);
    EXPECT_EQ(column.placement.m[0][1], 0);
    EXPECT_EQ(column.placement.m[1][0], 0);
    EXPECT_EQ(column.placement.m[1][1], 1);
    EXPECT_EQ(column.placement.m[3][0], 5000);
    EXPECT_EQ(column.placement.m[3][1], 2000);
    const sys::Point2d after = column.placement.TransformPoint2d(column.sectionBarDots[1].Position());
    EXPECT_NEAR(after.x, before.x, 1e-3) << "the bar stands where it stood in plan";
    EXPECT_NEAR(after.y, before.y, 1e-3);
}

TEST_F(ColumnDetailWriteBack, AnOddTurnIsKept) {
    // Half a radian is about 28.6 degrees, not a multiple of a quarter turn, so it cannot be moved
    // into the section the way the previous test shows.
    column.placement = sys::Matrix44::Rotation(0, 0, 1, 0.5);
    const sys::Matrix44 turn = column.placement;
    Open();
    Detail().name = L"KZ3";
    Confirm();
    // The whole matrix must come through bit for bit, and dot 1 keeps its local x of 550.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(column.placement.m[r][c], turn.m[r][c]);
    EXPECT_FLOAT_EQ(static_cast<float>(column.sectionBarDots[1].Position().x), 550);
}

TEST_F(ColumnDetailWriteBack, WithoutTheStoredColumnNothingIsWritten) {
    Open();
    Detail().name = L"KZ9";
    // No object is stored under 0x4FF. The new name stays in the detail, and the stored column
    // keeps KZ1.
    const DetailWriteBack done = WriteColumnDetailBack(Detail(), *edited, 0x4FF);
    EXPECT_FALSE(done.written);
    EXPECT_EQ(column.section.name, L"KZ1");
}

// SameSection is the stricter test: wherever SameBars is false in the table, SameSection is false
// too. Stirrup changes such as C10 to C8 leave the bars equal but not the section.
TEST(ColumnDetailComparison, WhatDecidesTheBarsAndWhatDecidesTheStirrups) {
    CZhuGouJian a;
    const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
    a.sectionOutlines = {BianKuang_Base(v, 4)};
    a.sectionBarDots.emplace_back(50.f, 50.f, true, sys::GradeDiameter(3, 25));
    const sys::PolyVertex hoop[] = {{40, 40}, {560, 40}, {560, 560}, {40, 560}};
    a.section.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C10@100/200");
    a.sectionStirrups.emplace_back(hoop, 4, a.section.stirrupSpec, 3, 3, nullptr);
    const struct {
        const char* change;
        void (*apply)(CZhuGouJian&);
        bool sameBars, sameSection;
    } cases[] = {
        {"nothing", [](CZhuGouJian&) {}, true, true},
        {"name", [](CZhuGouJian& c) { c.section.name = L"KZ9"; }, true, true},
        {"dot moved", [](CZhuGouJian& c) { c.sectionBarDots[0].SetPosition({60, 50}); }, false, false},
        {"dot diameter", [](CZhuGouJian& c) { c.sectionBarDots[0].SetSpec(sys::GradeDiameter(3, 20)); }, false, false},
        {"outline", [](CZhuGouJian& c) { c.sectionOutlines[0].Vertices()[1].vertex.point.x = 700; }, false, false},
        {"placement", [](CZhuGouJian& c) { c.placement = sys::Matrix44::Translation(10, 0, 0); }, false, false},
        {"notation",
         [](CZhuGouJian& c) { c.section.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C8@100/200"); }, true,
         false},
        {"suffix", [](CZhuGouJian& c) { c.section.stirrupSuffix = 3; }, true, false},
        {"core", [](CZhuGouJian& c) { c.section.coreStirrupSpec = sys::RebarAltSpacingSpec::FromText(L"C8@100"); },
         true, false},
        {"hoop path", [](CZhuGouJian& c) { c.sectionStirrups[0].MutablePath()[1].point.x = 500; }, true, false},
    };
    // Each case starts from a fresh clone, so changes do not add up from row to row.
    for (const auto& c : cases) {
        std::unique_ptr<CZhuGouJian> b(static_cast<CZhuGouJian*>(a.Clone(nullptr)));
        c.apply(*b);
        EXPECT_EQ(SameBars(a, b.get()), c.sameBars) << c.change;
        EXPECT_EQ(SameSection(a, b.get()), c.sameSection) << c.change;
    }
    // A missing column or an entity of another type counts as different, never as equal.
    EXPECT_FALSE(SameBars(a, nullptr));
    EXPECT_FALSE(SameSection(a, nullptr));
    CZhuJin_GangJin bar;
    EXPECT_FALSE(SameBars(a, &bar)) << "not a column";
    EXPECT_FALSE(SameSection(a, &bar));
}

} // namespace
} // namespace pellimor
