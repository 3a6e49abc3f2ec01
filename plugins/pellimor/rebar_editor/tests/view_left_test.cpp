// The column rebar editor's section dots: a dragged connection point snapping onto a bar of
// the floor below, and the undo copies of a dot.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/rebar_editor/view_left.h"
#include "plugins/pellimor/rebar_editor/view_right.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {
namespace {

// These handles tie the doubles together: a floor or column is stored in the database under its
// handle, and the other objects refer to it by that number.
constexpr std::uint64_t kViewLeftLowerFloor = 0x200, kViewLeftFloor = 0x201;
constexpr std::uint64_t kViewLeftLowerColumn = 0x500, kViewLeftColumn = 0x510;

// Sets the plan position alone. The dots are compared in plan, so the run's levels keep their
// defaults.
ZhuJinRun At(double x, double y) {
    ZhuJinRun r;
    r.position = {x, y};
    return r;
}

// One edited bar on the column of the edited floor, and three candidates for the floor below: two
// owned by the lower column and one without an owner.
class SectionDot : public ::testing::Test {
protected:
    // Both columns share one placement, so the difference between two run positions is also the
    // offset a dragged connection needs: (40, 90) - (40, 40) = (0, 50) for below and (100, 0) for
    // beside.
    SectionDot() : project(L"/tmp") {
        auto& db = project.document.database;
        db.Store(kViewLeftLowerFloor, &lowerFloor);
        db.Store(kViewLeftFloor, &floor);
        lowerColumn.SetBlockHandle(kViewLeftLowerFloor);
        column.SetBlockHandle(kViewLeftFloor);
        // Both placed at (1000, 0) in plan.
        lowerColumn.placement = column.placement = sys::Matrix44::Translation(1000, 0, 0);
        db.Store(kViewLeftLowerColumn, &lowerColumn);
        db.Store(kViewLeftColumn, &column);
        bar.SetOwnerId(kViewLeftColumn);
        bar.runs = {At(40, 40)};
        // A value other than 0, so the undo test can change it to 0 and see 3 come back.
        bar.barSet.jointType = 3;
        for (CZhuJin_GangJin* b : {&below, &beside}) b->SetOwnerId(kViewLeftLowerColumn);
        below.runs = {At(40, 90)};   // 50 from the bar
        beside.runs = {At(140, 40)}; // 100 from the bar
        // Stands at the same spot as below, so a search that ignored the missing column would
        // return this one.
        orphan.runs = {At(40, 90)};  // no column
    }
    testing::OpenProject project;
    testing::ProjectFloor lowerFloor, floor;
    CZhuGouJian lowerColumn, column;
    CZhuJin_GangJin bar, below, beside, orphan;
};

TEST_F(SectionDot, AConnectionDraggedNearABarBelowSnapsOntoIt) {
    View_Left dot(&bar, kEditedBarDot, 0);
    EXPECT_EQ(dot.ViewKind(), 1);
    // The placement's 1000 plus the run's own 40.
    EXPECT_EQ(dot.position.x, 1040) << "placed by the column";
    // The offset is measured from the edited bar. The tolerance is under 4 on each axis
    // separately: 3.9 off in both x and y still snaps although the straight distance is about 5.5,
    // while exactly 4 on one axis does not.
    struct Case {
        const char* what;
        sys::Point2d offset;
        CZhuJin_GangJin* found;
        sys::Point2d after;
    } const cases[] = {
        {"3 mm beside the bar below", {3, 53}, &below, {0, 50}},
        {"3.9 mm off in both", {3.9, 46.1}, &below, {0, 50}},
        {"5 mm away", {5, 50}, nullptr, {5, 50}},
        {"4 mm is not within", {0, 54}, nullptr, {0, 54}},
        {"near the other one", {98, -2}, &beside, {100, 0}},
    };
    // The orphan comes first, so it has to be passed over before below can be found.
    const std::vector<CZhuJin_GangJin*> lowers{&orphan, &below, &beside};
    for (const Case& c : cases) {
        // The search takes the offset by reference and overwrites it on a snap, so each case works
        // on its own copy.
        sys::Point2d offset = c.offset;
        EXPECT_EQ(dot.FindLowerBarAt(offset, lowers, {}), c.found) << c.what;
        EXPECT_EQ(offset.x, c.after.x) << c.what;
        EXPECT_EQ(offset.y, c.after.y) << c.what;
    }
}

TEST_F(SectionDot, ABarBelowThatAnotherBarContinuesLinksNothingButTheOffsetSnaps) {
    View_Left dot(&bar, kEditedBarDot, 0);
    CZhuJin_GangJin other;
    other.SetOwnerId(kViewLeftColumn);
    other.runs = {At(40, 90)};
    // A position on the elevation in which the bar below already runs on into another bar of the
    // edited column.
    View_Right taken;
    taken.hasLower = taken.hasCurrent = true;
    taken.lower.bar = taken.lower.sourceBar = &below;
    taken.current.bar = taken.current.sourceBar = &other;
    sys::Point2d offset(2, 52);
    EXPECT_EQ(dot.FindLowerBarAt(offset, {&below}, {&taken}), nullptr);
    EXPECT_EQ(offset.y, 50) << "the offset still snaps";
    taken.current.bar = taken.current.sourceBar = &bar;
    // The first call moved the offset onto (0, 50), so it is set off the bar again before the
    // second search.
    offset = sys::Point2d(2, 52);
    EXPECT_EQ(dot.FindLowerBarAt(offset, {&below}, {&taken}), &below) << "continued by this bar itself";
}

TEST_F(SectionDot, DraggingMovesTheConnectionAndAnUndoCopyOwnsItsBar) {
    View_Left dot(&bar, kEditedBarDot, 0);
    // Successive moves add up: (3, 53) + (1, 1) = (4, 54). The first move lies within the snap
    // distance of a bar below, yet without a canvas the sum stays unsnapped.
    dot.MoveGrip(nullptr, {3, 53}, nullptr, 0, nullptr);
    dot.MoveGrip(nullptr, {1, 1}, nullptr, 0, nullptr);
    EXPECT_EQ(dot.connectionOffset.x, 4);
    EXPECT_EQ(dot.connectionOffset.y, 54);
    std::unique_ptr<sys::QuickDraw::IShape> saved(dot.Clone(nullptr));
    auto* copy = static_cast<View_Left*>(saved.get());
    ASSERT_NE(copy->bar, &bar);
    // Changes the live bar and the live offset after the copy was taken, so the checks below can
    // pass only if the copy kept separate values and wrote them back.
    bar.barSet.jointType = 0;
    dot.connectionOffset = {};
    // Cloning into an existing dot is the undo direction: values flow into the bar the dot already
    // points at, and the pointer itself is not replaced. Code elsewhere that holds the bar
    // therefore sees the restored state.
    saved->Clone(&dot);
    EXPECT_EQ(dot.bar, &bar) << "the live dot keeps its own bar";
    EXPECT_EQ(bar.barSet.jointType, 3) << "which takes the saved state";
    EXPECT_EQ(dot.connectionOffset.y, 54);
}

} // namespace
} // namespace pellimor
