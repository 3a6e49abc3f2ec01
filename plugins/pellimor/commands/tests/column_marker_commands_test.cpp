// The command "清除标记" over columns stored in a project database.
#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/commands/column_marker_commands.h"
#include "plugins/pellimor/commands/tests/column_selection_editor.h"
#include "plugins/pellimor/common/tests/project_doubles.h"

namespace pellimor {
namespace {

// Runs the command against three stored columns with different marker flags, the selection prompt
// being answered from a script. The columns are stored by address, so a test reads the outcome
// straight from the members. A scripted answer has to be queued before the command is called,
// since the prompt takes it from that queue.
struct MarkedColumns {
    testing::OpenProject project{L""};
    testing::ColumnSelectionEditor editor;
    CZhuGouJian a, b, c;

    MarkedColumns() {
        project.document.editor = &editor;
        project.document.database.Store(0x501, &a);
        project.document.database.Store(0x502, &b);
        project.document.database.Store(0x503, &c);
        a.markerFlags = 0x2 | 0x4;
        b.markerFlags = 0x10;
        c.markerFlags = 0x1;
    }
};

TEST(ClearColumnMarkers, ClearsThePickedColumnsOnly) {
    MarkedColumns s;
    // No column is stored under 0x777; the two real ones must be cleared all the same.
    s.editor.Pick({0x501, 0x502, 0x777});
    ClearColumnMarkers();
    ASSERT_EQ(s.editor.prompts.size(), 1u);
    EXPECT_EQ(s.editor.prompts[0], L"选择柱");
    EXPECT_EQ(s.editor.filters[0], "CZhuGouJian");
    EXPECT_EQ(s.a.markerFlags, 0);
    EXPECT_EQ(s.b.markerFlags, 0) << "the rebar editor's mark goes too";
    EXPECT_EQ(s.c.markerFlags, 0x1) << "not picked";
}

TEST(ClearColumnMarkers, ACancelledPickChangesNothing) {
    MarkedColumns s;
    s.editor.Cancel();
    ClearColumnMarkers();
    // Still the starting value, 0x2 | 0x4 = 0x6.
    EXPECT_EQ(s.a.markerFlags, 0x6);
    EXPECT_EQ(s.b.markerFlags, 0x10);
}

TEST(ClearColumnMarkers, WithoutAnEditorNothingIsAsked) {
    MarkedColumns s;
    s.project.document.editor = nullptr;
    ClearColumnMarkers();
    EXPECT_EQ(s.a.markerFlags, 0x6);
}

} // namespace
} // namespace pellimor
