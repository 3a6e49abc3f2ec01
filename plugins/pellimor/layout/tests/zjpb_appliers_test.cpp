// The bar layout window's edits on the stacks a selection caught: hooks, capping, extension,
// joint kinds and removal, each one undo record and one change.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/layout/czong_jin_pai_bu_tu.h"
#include "plugins/pellimor/layout/zhu_zjpbt.h"
#include "plugins/pellimor/layout/zjpb_appliers.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

constexpr std::uint64_t kFloor = 0x200, kColumn = 0x300;

// A piece that fills its column from end to end, with a bar of diameter 25, so "12d" comes to 12 x
// 25 = 300. Its column id is the fixture's, so lookups through the database succeed.
Zjpbt_Segment KindPiece(std::int32_t bottom, std::int32_t top, int kind) {
    Zjpbt_Segment s;
    s.bar = sys::GradeDiameter(3, 25);
    s.bottom = s.columnBottom = bottom;
    s.top = s.columnTop = top;
    s.jointKind = kind;
    s.columnIds = {kColumn};
    s.sectionPositions = {sys::Point2d(0, 0)};
    return s;
}

// A rectangle without extent, which the appliers take as a click; one with extent counts as a
// selection window.
sys::Bound2d Click(double x, double y) { return sys::Bound2d({x, y}, {x, y}); }
sys::Bound2d Window(double x0, double y0, double x1, double y1) { return sys::Bound2d({x0, y0}, {x1, y1}); }

class ZjpbAppliers : public ::testing::Test {
protected:
    ZjpbAppliers() : project(L"/tmp") {
        project.document.database.Store(kFloor, &floor);
        project.document.database.Store(kColumn, &column);
        // Ties the column to the stored floor, so code that goes from a piece to its column can go
        // on to the floor.
        column.SetBlockHandle(kFloor);
        auto owned = std::make_unique<Zhu_Zjpbt>();
        // The plain pointer is kept for the tests, because the canvas takes over ownership below.
        stack = owned.get();
        stack->x = 100;
        stack->canvas = &canvas;
        // Two pieces meeting at 3000: the lowest has no joint, the upper one a sleeve at its
        // bottom.
        stack->segments = {KindPiece(0, 3000, 0), KindPiece(3000, 6000, kJointSleeve)};
        canvas.AddShape(owned.release());
    }
    // The column settings are shared by the whole process. They are reset before and after each
    // test, so a limit changed in one cannot reach the next.
    void SetUp() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    void TearDown() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    // Looked up on every call, since the tests replace the segment list and a kept reference would
    // dangle.
    Zjpbt_Segment& Low() { return stack->segments.front(); }
    Zjpbt_Segment& High() { return stack->segments.back(); }

    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZhuGouJian column;
    CZongJinPaiBuTu canvas;
    Zhu_Zjpbt* stack = nullptr;
};

TEST_F(ZjpbAppliers, AHookGoesToTheEndNearerTheClickAndAWindowSetsBoth) {
    // The click at 5900 is 100 from the top end and 5900 from the bottom one, so only the top gets
    // the 300.
    ASSERT_TRUE(ZjpbApplyHook({stack}, Click(100, 5900), canvas, L"12d"));
    EXPECT_EQ(High().topHook, 300);
    EXPECT_EQ(Low().bottomHook, 0);
    ASSERT_TRUE(ZjpbApplyHook({stack}, Click(100, 100), canvas, L"-12d"));
    EXPECT_EQ(Low().bottomHook, -300) << "towards -x";
    EXPECT_EQ(High().topHook, 300);
    // The window from -100 to 6100 holds both ends, 0 and 6000, and 8 x 25 = 200 goes to each.
    ASSERT_TRUE(ZjpbApplyHook({stack}, Window(0, -100, 200, 6100), canvas, L"8d"));
    EXPECT_EQ(High().topHook, 200);
    EXPECT_EQ(Low().bottomHook, 200);
    EXPECT_EQ(canvas.changeCount, 3);
    // Both ends come back with one step, as one selection makes one undo record.
    ASSERT_TRUE(canvas.UndoEdit());
    EXPECT_EQ(High().topHook, 300);
    EXPECT_EQ(Low().bottomHook, -300);
    EXPECT_EQ(canvas.changeCount, 2);

    EXPECT_FALSE(ZjpbApplyHook({stack}, Click(100, 5900), canvas, L"12x")) << "the evaluator rejects it";
    EXPECT_EQ(canvas.changeCount, 2) << "no change counted";
    // Three edits less the one undone leave two records. The third undo finding nothing shows that
    // the rejected expression added none.
    ASSERT_TRUE(canvas.UndoEdit());
    ASSERT_TRUE(canvas.UndoEdit());
    EXPECT_FALSE(canvas.UndoEdit()) << "and no record made";
}

TEST_F(ZjpbAppliers, ASleeveUnderALongHookTurnsReverseAndBack) {
    // The limit lies between the two hooks tried: 12d = 300 is above it and 5d = 125 below.
    CurrentColumnSettings().reverseThreadHookAbove = 250;
    ZjpbApplyHook({stack}, Click(100, 5900), canvas, L"12d");
    EXPECT_EQ(High().jointKind, kJointReverseSleeve);
    ZjpbApplyHook({stack}, Click(100, 5900), canvas, L"5d");
    EXPECT_EQ(High().jointKind, kJointSleeve) << "125 is below the limit";
    // 300 would be over the limit at the top too, so it is the end, not the length, that decides
    // here.
    ZjpbApplyHook({stack}, Click(100, 100), canvas, L"12d");
    EXPECT_EQ(High().jointKind, kJointSleeve) << "a bottom hook switches nothing";
}

TEST_F(ZjpbAppliers, CappingEndsTheTopPieceBelowTheColumnTop) {
    ASSERT_TRUE(ZjpbApplyCap({stack}, Click(100, 1000), canvas, L"15d")) << "a click anywhere on the stack";
    // 6000 less a cover of 50 gives 5950, and the hook is 15 x 25 = 375. The click at 1000 is
    // nearer the bottom, yet capping works on the top, unlike a hook.
    EXPECT_EQ(High().top, 5950) << "the column top less 柱顶保护层";
    EXPECT_EQ(High().topHook, 375);
    EXPECT_EQ(Low().top, 3000);

    // A top piece capped down to its own bottom hands its end to the piece below.
    stack->segments = {KindPiece(0, 3000, 0), KindPiece(3000, 3040, kJointButtWeld)};
    // 3040 - 50 = 2990 lies below the piece's own bottom at 3000. The lower piece therefore ends
    // at 2990 as well and takes over the hook of 300 and the butt weld.
    ZjpbApplyCap({stack}, Click(100, 1000), canvas, L"12d");
    EXPECT_EQ(High().top, 2990);
    EXPECT_EQ(stack->segments.size(), 2u) << "it stays; saving drops its bar";
    EXPECT_EQ(Low().top, 2990);
    EXPECT_EQ(Low().topHook, 300);
    EXPECT_EQ(Low().jointKind, kJointButtWeld);

    stack->segments = {KindPiece(0, 3000, 0), KindPiece(3000, 6000, 0)};
    // The window spans 1000 to 2000 and the stack's top is at 6000. A click at the same height
    // would have capped it.
    ZjpbApplyCap({stack}, Window(0, 1000, 200, 2000), canvas, L"12d");
    EXPECT_EQ(High().top, 6000) << "a window that misses the top caps nothing";
}

TEST_F(ZjpbAppliers, ExtensionMovesTheEndPickedAndTheJointWithIt) {
    // Every case extends by 8 x 25 = 200. A joint is the top of one piece and the bottom of the
    // next, so both values move together and no gap opens. Where a window catches everything, the
    // lowest bottom stays at 0 while the joint and the upper top rise.
    struct Case {
        const char* what;
        sys::Bound2d rectangle;
        std::int32_t lowBottom, lowTop, highBottom, highTop;
    } const cases[] = {
        {"a window round the joint raises it", Window(0, 2900, 200, 3100), 0, 3200, 3200, 6000},
        {"a window round the lowest bottom lowers it", Window(0, -100, 200, 100), -200, 3000, 3000, 6000},
        {"a click near the lowest bottom lowers it", Click(100, 500), -200, 3000, 3000, 6000},
        {"a click near the top of the lowest raises its top", Click(100, 2500), 0, 3200, 3200, 6000},
        {"a click on the upper piece raises its top", Click(100, 4000), 0, 3000, 3000, 6200},
        {"a window round everything moves the tops only", Window(0, -100, 200, 6100), 0, 3200, 3200, 6200},
    };
    for (const Case& c : cases) {
        // Set afresh for each case, because the stack is shared and the extensions would otherwise
        // add up.
        stack->segments = {KindPiece(0, 3000, 0), KindPiece(3000, 6000, 0)};
        ASSERT_TRUE(ZjpbApplyExtension({stack}, c.rectangle, canvas, L"8d")) << c.what;
        EXPECT_EQ(Low().bottom, c.lowBottom) << c.what;
        EXPECT_EQ(Low().top, c.lowTop) << c.what;
        EXPECT_EQ(High().bottom, c.highBottom) << c.what;
        EXPECT_EQ(High().top, c.highTop) << c.what;
    }
}

TEST_F(ZjpbAppliers, JointKindsTakeTheirLapsAndSparesTheLowestPiece) {
    project.document.laeFactor = 29;
    // With diameter 20 and a factor of 29, Lae is 580; 1.4 times that is 812, which rounds to 810.
    for (Zjpbt_Segment& s : stack->segments) s.bar = sys::GradeDiameter(3, 20);
    // The window holds the lowest bottom at 0 and the joint at 3000, so the lowest piece is caught
    // and still keeps kind 0.
    ZjpbApplyJointKind({stack}, Window(0, -100, 200, 3100), canvas, 1, kJointLap, L"1.4*Lae");
    EXPECT_EQ(High().jointKind, kJointLap);
    EXPECT_EQ(High().lapLength, 810) << "1.4 x 580 to the nearest 5";
    EXPECT_EQ(Low().jointKind, 0) << "the lowest piece is never changed";
    // Mode 2 clears the kind and the lap whatever joint kind and length are passed with it.
    ZjpbApplyJointKind({stack}, Window(0, -100, 200, 3100), canvas, 2, kJointLap, L"1.4*Lae");
    EXPECT_EQ(High().jointKind, 0) << "拉通";
    EXPECT_EQ(High().lapLength, 0);
    EXPECT_EQ(canvas.changeCount, 2);

    High().columnIds = {0x999}; // no such column: the lap stays
    High().lapLength = 123;
    // The length depends on the piece's column, which the database does not hold under this id.
    // The kind needs no column and is still set.
    ZjpbApplyJointKind({stack}, Window(0, 2900, 200, 3100), canvas, 1, kJointLap, L"1.4*Lae");
    EXPECT_EQ(High().jointKind, kJointLap);
    EXPECT_EQ(High().lapLength, 123);
}

TEST_F(ZjpbAppliers, DeletingStacksIsUndoneAndNothingSelectedDoesNothing) {
    EXPECT_FALSE(ZjpbDeleteStacks({}, canvas));
    EXPECT_EQ(canvas.changeCount, 0);
    // The deletion counts as one change, which the undo below takes back to 0.
    ASSERT_TRUE(ZjpbDeleteStacks({stack}, canvas));
    EXPECT_TRUE(canvas.Stacks().empty());
    // The saved lists are read through Stacks, so a deleted stack drops out of both.
    EXPECT_TRUE(canvas.StackSegments().empty()) << "not written back";
    ASSERT_TRUE(canvas.UndoEdit());
    EXPECT_EQ(canvas.Stacks().size(), 1u);
    EXPECT_EQ(canvas.changeCount, 0);
}

} // namespace
} // namespace pellimor
