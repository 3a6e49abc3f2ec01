// The command "设置倾斜" over a column stored in a project database, written through a
// transaction.
#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/commands/column_tilt_command.h"
#include "plugins/pellimor/commands/tests/column_selection_editor.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/document/jig/draw_jig.h"

namespace pellimor {
namespace {

// Drives TiltColumn with queued editor answers over one stored column and checks the tilt left on
// it. The column starts tilted by 300 along x, so a test can tell a reset to 0 from a column that
// was not touched. The answers are a column pick, then a base point, then a tilt point. Results
// are read straight from the column member, because the database refers to that same object, and
// the commit count shows whether the command wrote at all.
struct TiltedColumn {
    testing::OpenProject project{L""};
    testing::ColumnSelectionEditor editor;
    testing::InPlaceTransaction transaction{project.document.database};
    CZhuGouJian column;

    TiltedColumn() {
        project.document.editor = &editor;
        project.document.database.transaction = &transaction;
        project.document.database.Store(0x501, &column);
        column.tiltDirection = sys::Point2d(1, 0);
        column.tiltOffset = 300;
    }
};

// The points differ by (300, 400), so the amount is the length 500 and the direction the unit
// vector (300/500, 400/500) = (0.6, 0.8).
TEST(TiltColumn, TwoPointsGiveTheDirectionAndAmount) {
    TiltedColumn s;
    s.editor.PickColumn(0x501);
    s.editor.PickPoint(1000, 1000);
    s.editor.PickPoint(1300, 1400);
    // Starts at a value the column never has, so the check for 0 below also fails if the preview
    // callback is not run.
    double offsetWhileDragging = -1;
    s.editor.onJig = [&](sys::DrawJig& jig) {
        offsetWhileDragging = s.column.tiltOffset;
        sys::Point3d base;
        EXPECT_TRUE(jig.GetBasePoint(base));
        EXPECT_DOUBLE_EQ(base.x, 1000);
        EXPECT_DOUBLE_EQ(base.y, 1000);
    };
    TiltColumn();
    EXPECT_EQ(s.editor.prompts, (std::vector<std::wstring>{L"选择柱", L"选择基点", L"选择倾斜点"}));
    EXPECT_EQ(s.editor.filters[0], "CZhuGouJian");
    // The base point is asked for without a preview; only the second point drags one, since it
    // needs the base to start from.
    EXPECT_EQ(s.editor.jigs, (std::vector<bool>{false, true}));
    EXPECT_DOUBLE_EQ(offsetWhileDragging, 0) << "the preview drags the column upright";
    EXPECT_DOUBLE_EQ(s.column.tiltDirection.x, 0.6);
    EXPECT_DOUBLE_EQ(s.column.tiltDirection.y, 0.8);
    EXPECT_DOUBLE_EQ(s.column.tiltOffset, 500);
    EXPECT_EQ(s.transaction.commits, 1);
}

// A point that gives no direction is not an abort: the column is still written, with the old 300
// cleared to 0. In the third case both points are (50, 60), so the length is 0 and there is
// nothing to divide by.
TEST(TiltColumn, ACancelledPointOrAnEqualPointMakesTheColumnUpright) {
    struct Case {
        const char* name;
        bool cancelBase, cancelTilt;
    };
    for (const Case c : {Case{"base cancelled", true, false}, Case{"tilt point cancelled", false, true},
                         Case{"tilt point on the base", false, false}}) {
        TiltedColumn s;
        s.editor.PickColumn(0x501);
        if (c.cancelBase) s.editor.CancelPoint(); else s.editor.PickPoint(50, 60);
        if (c.cancelTilt) s.editor.CancelPoint(); else s.editor.PickPoint(50, 60);
        TiltColumn();
        EXPECT_DOUBLE_EQ(s.column.tiltDirection.x, 0) << c.name;
        EXPECT_DOUBLE_EQ(s.column.tiltDirection.y, 0) << c.name;
        EXPECT_DOUBLE_EQ(s.column.tiltOffset, 0) << c.name;
        EXPECT_EQ(s.transaction.commits, 1) << c.name;
    }
}

// Only picks answer the base and tilt prompts: a typed text, "x,y" too, is no point and leaves
// the column upright, as a cancel does. Nothing is said.
TEST(TiltColumn, ATypedPointLeavesTheColumnUpright) {
    for (const bool atBase : {true, false}) {
        TiltedColumn s;
        s.editor.PickColumn(0x501);
        if (!atBase) s.editor.PickPoint(1000, 1000);
        // The entry carries both a text and a point, and neither may be used. After a base at
        // (1000, 1000), reading the text would give 500 and reading the point (-7, -7) about 1424
        // instead of 0.
        s.editor.points.emplace_back(2, L"1300,1400", 0, sys::Point3d(-7, -7, 0), sys::Point2d());
        TiltColumn();
        EXPECT_DOUBLE_EQ(s.column.tiltOffset, 0) << atBase;
        EXPECT_EQ(s.transaction.commits, 1) << atBase;
        EXPECT_TRUE(s.project.app.prompts.empty()) << atBase;
    }
}

TEST(TiltColumn, ACancelledColumnPickChangesNothing) {
    TiltedColumn s;
    TiltColumn(); // the script has no pick: the prompt is cancelled
    // The old tilt survives here, unlike after a cancelled point: without a column there is
    // nothing to make upright, and the command stops after its first prompt.
    EXPECT_DOUBLE_EQ(s.column.tiltOffset, 300);
    EXPECT_EQ(s.editor.prompts.size(), 1u);
    EXPECT_EQ(s.transaction.commits, 0);
}

} // namespace
} // namespace pellimor
