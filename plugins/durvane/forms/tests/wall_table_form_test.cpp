// The wall table form: its size and caption, and the commands of its context menu on the rows
// of its building.
#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/qiang_biao_form.h"
#include "platform/windows.h"

namespace durvane {
namespace {

using testing::WallHost;

// Rows and columns count from 0, so Rows(1, 2) marks the second and third rows over columns 0 to
// 7.
ui::DataGridView::Range Rows(int first, int count) {
    ui::DataGridView::Range range;
    range.firstRow = first;
    range.rowCount = count;
    range.firstColumn = 0;
    range.columnCount = 8;
    return range;
}

// The rows outlive a form, so the table is cleared before and after each test; otherwise rows
// added to building 1 by one test would show in the next and break its counts.
class WallTableForm : public ::testing::Test {
protected:
    void SetUp() override { ClearWallTable(); }
    void TearDown() override { ClearWallTable(); }
    WallHost host;
};

TEST_F(WallTableForm, ABuildingWithoutRowsShowsTheDefaultRow) {
    QiangBiao_Form form(1);
    ASSERT_EQ(form.Rows().size(), 1u);
    EXPECT_EQ(form.Rows()[0].name, L"默认Q1");
    EXPECT_EQ(form.Document().GetRowCount(), 1);
    wchar_t caption[8] = {};
    form.GetText(caption, 8);
    EXPECT_STREQ(caption, L"墙表");
}

TEST_F(WallTableForm, MenuCommandsChangeTheRowsAndTheCountShown) {
    QiangBiao_Form form(1);
    form.RunCommand(QiangBiao_Form::kAddRow, Rows(0, 1));
    form.RunCommand(QiangBiao_Form::kAddRow, Rows(0, 1));
    ASSERT_EQ(form.Rows().size(), 3u);
    EXPECT_EQ(form.Rows()[2].name, L"新增墙Q1");
    EXPECT_EQ(form.Document().GetRowCount(), 3);
    // The names are set so that number order and text order differ: compared as plain text Q10
    // would come before Q2, while the command must put Q2 first.
    form.Rows()[1].name = L"Q10";
    form.Rows()[2].name = L"Q2";
    form.RunCommand(QiangBiao_Form::kSortByName, Rows(0, 1));
    EXPECT_EQ(form.Rows()[0].name, L"Q2");
    EXPECT_EQ(form.Rows()[1].name, L"Q10");
    form.RunCommand(QiangBiao_Form::kSortByElevation, Rows(0, 1));
    EXPECT_EQ(form.Rows()[0].name, L"默认Q1") << "from 基础 first";
    // The sort by elevation has just put the default row at index 0, so rows 1 and 2 are the two
    // added ones.
    form.RunCommand(QiangBiao_Form::kDeleteRows, Rows(1, 2));
    ASSERT_EQ(form.Rows().size(), 1u);
    EXPECT_EQ(form.Rows()[0].name, L"默认Q1");
    EXPECT_EQ(form.Document().GetRowCount(), 1);
    form.RunCommand(QiangBiao_Form::kDeleteRows, Rows(3, 5));
    EXPECT_EQ(form.Rows().size(), 1u) << "rows beyond the list are passed over";
    form.RunCommand(QiangBiao_Form::kDeleteAll, Rows(0, 1));
    EXPECT_TRUE(form.Rows().empty());
    EXPECT_EQ(form.Document().GetRowCount(), 0);

    // A second form on the same building, made after every row was deleted, starts from an empty
    // table again.
    QiangBiao_Form again(1);
    ASSERT_EQ(again.Rows().size(), 1u) << "the next form shows the default row again";
    EXPECT_EQ(again.Rows()[0].name, L"默认Q1");
}

TEST_F(WallTableForm, TheWindowHoldsTheGridOverItsClientArea) {
    QiangBiao_Form form(1);
    form.ShowModeless(nullptr);
    ASSERT_NE(form.Hwnd(), nullptr);
    ASSERT_NE(form.Grid().Hwnd(), nullptr);
    EXPECT_EQ(form.Grid().GetDocument(), &form.Document());
    int width = 0, height = 0, gridWidth = 0, gridHeight = 0;
    form.GetClientSize(&width, &height);
    form.Grid().GetSize(&gridWidth, &gridHeight);
    EXPECT_EQ(gridWidth, width);
    EXPECT_EQ(gridHeight, height);
    // SendMessageW returns only after the window has handled the message, so the count can be
    // checked at once: the default row and the added one make 2.
    SendMessageW(form.Hwnd(), WM_COMMAND, QiangBiao_Form::kAddRow, 0);
    EXPECT_EQ(form.Rows().size(), 2u) << "a menu command through the window";
    form.Close();
}

} // namespace
} // namespace durvane
