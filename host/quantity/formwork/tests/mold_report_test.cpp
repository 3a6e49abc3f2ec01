// The formwork report: a floor's formwork and concrete reports (summaries, partition
// headings, natural order of labels, supplementary polylines), editing with subtotals and
// undo, the building totals with storey counts, and the modal form driven through its tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/quantity/formwork/mold_report_table.h"
#include "host/quantity/formwork/mold_table_form.h"
#include "host/quantity/formwork/tests/modal_script.h"
#include "host/quantity/formwork/tests/mold_test_support.h"
#include "tolvek/sys/datagrid/edit_view.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"

namespace {

using moldtest::ModalScript;
using moldtest::MoldTest;
using moldtest::Spec;

// Column 0 of every row, and the texts of one row.
std::vector<std::wstring> Names(MoldTableForm::MTable& table) {
    std::vector<std::wstring> out;
    for (int r = 0; r < table.GetRowCount(); ++r) out.push_back(table.CellText(0, r));
    return out;
}

std::vector<std::wstring> Row(MoldTableForm::MTable& table, int r) {
    std::vector<std::wstring> out;
    for (int c = 0; c < table.GetColumnCount(); ++c) out.push_back(table.CellText(c, r));
    return out;
}

int RowNamed(MoldTableForm::MTable& table, const std::wstring& name, int from = 0) {
    for (int r = from; r < table.GetRowCount(); ++r)
        if (table.CellText(0, r) == name) return r;
    return -1;
}

class MoldReportTest : public MoldTest {
protected:
    // KL10, KL2 and KZ1 on the current floor in partitions 0, 2 and 3, and a slab whose
    // formula fails; entries of an erased member are left out.
    void Fill() {
        data_ = &GetFloorMoldData(Database().CurrentFloorId());
        kl10_ = AddMember(Spec().Label(L"KL10"));
        kl2_ = AddMember(Spec().Label(L"KL2").Material(L"C35"));
        kz1_ = AddMember(Spec().Display(L"柱").Label(L"KZ1"));
        slab_ = AddMember(Spec().Display(L"板").Label(L"B1"));
        gone_ = AddMember(Spec().Label(L"KL3"));
        data_->SetAreaFormula(kl10_, 0, L"1+1");
        data_->SetVolumeFormula(kl10_, 0, L"0.5");
        data_->SetAreaFormula(kl10_, 2, L"4");
        data_->SetVolumeFormula(kl10_, 2, L"0.25");
        data_->SetAreaFormula(kl2_, 2, L"3");
        data_->SetVolumeFormula(kl2_, 2, L"1");
        data_->SetAreaFormula(kz1_, 3, L"5");
        data_->SetVolumeFormula(kz1_, 3, L"2");
        data_->SetAreaFormula(slab_, 2, L"1+*");
        data_->SetAreaFormula(gone_, 0, L"100");
        Erase(gone_);
    }
    FloorMoldData* data_ = nullptr;
    std::uint64_t kl10_ = 0, kl2_ = 0, kz1_ = 0, slab_ = 0, gone_ = 0;
};

TEST_F(MoldReportTest, FloorFormworkReportGroupsByPartitionInNaturalOrder) {
    Fill();
    Partition({{0, 1}, {1, 2}, {2, 3}}, {L"", L"", L"东区"});
    MoldTableForm form;
    form.ShowFloor(*data_, MoldTableForm::MTable::kFormwork);
    MoldTableForm::MTable& table = form.Table();
    const std::vector<std::wstring> expected = {
        L"柱", L"梁", L"总计", L"构件",          // summaries: families with a total, then the sum
        L"KL10",                                  // partition 0: no heading
        L"分区2", L"KL2", L"KL10", L"B1",        // KL2 before KL10; the slab's family comes after
        L"东区", L"KZ1",                          // a named path
    };
    EXPECT_EQ(Names(table), expected);
    EXPECT_EQ(table.title, std::wstring(Database().CurrentBuilding().Name()) + Floor().Name() + L"模板量");
    EXPECT_EQ(Row(table, 0), (std::vector<std::wstring>{L"柱", L"5", L""}));
    EXPECT_EQ(Row(table, 1), (std::vector<std::wstring>{L"梁", L"9", L""}));
    EXPECT_EQ(Row(table, 2), (std::vector<std::wstring>{L"总计", L"14", L""}));
    EXPECT_EQ(Row(table, 3), (std::vector<std::wstring>{L"构件", L"计算式", L"工程量m2"}));
    EXPECT_EQ(Row(table, 8), (std::vector<std::wstring>{L"B1", L"1+*", L"错误"}));
    EXPECT_EQ(table.CellText(2, 5), L"7") << "the subtotal of partition 2 leaves the failed row out";
    EXPECT_EQ(table.GetCellTextColor(2, 5), 0xFFFF00FFu);
    EXPECT_EQ(table.GetCellBackColor(2, 8), 0xFFFF0000u);
    EXPECT_EQ(table.GetCellBackColor(2, 6), 0u);
    // Only a member row's formula can be edited; summaries span from column 1 on.
    EXPECT_EQ(table.GetCellFlags(1, 6), 1);
    EXPECT_EQ(table.GetCellFlags(1, 0), 0x8001);
    sys::DataGridView::Range range = sys::DataGridView::MergeQueryStart();
    table.GetMergedRange(2, 0, &range);
    EXPECT_EQ(range.firstColumn, 1);
    EXPECT_EQ(range.columnCount, 2);
}

TEST_F(MoldReportTest, ConcreteReportSumsByMaterial) {
    Fill();
    MoldTableForm form;
    form.ShowFloor(*data_, MoldTableForm::MTable::kConcrete);
    MoldTableForm::MTable& table = form.Table();
    const int c30 = RowNamed(table, L"C30");
    const int c35 = RowNamed(table, L"C35");
    ASSERT_GE(c30, 0) << "no material property and grade 30 give C30";
    ASSERT_GE(c35, 0);
    EXPECT_EQ(table.CellText(1, c30), L"2.750") << "a summary with a fraction shows all three decimals";
    EXPECT_EQ(table.CellText(1, c35), L"1") << "a whole one none";
    EXPECT_EQ(table.CellText(1, RowNamed(table, L"总计")), L"3.750");
    const int kl2 = RowNamed(table, L"KL2");
    EXPECT_EQ(Row(table, kl2), (std::vector<std::wstring>{L"KL2", L"C35", L"1", L"1"}));
    EXPECT_EQ(table.title.substr(table.title.size() - 2), L"砼量");
}

// Each figure is rounded half away from zero once, at three decimals, from the figure
// itself: 1.7775 is 1.778, and the 3.8435 of a beam's formula is 3.844 although its sum comes
// out a hair below the half in binary (as it did for the L of an L corner,
// 0.5 × (0.125 + 0.25 + 2.85 + 3.0) + 0.731); the beams' total 1.7775 + 0.6935 + 3.8435
// = 6.3145 is 6.315. A whole figure is written without decimals (33); otherwise a summary
// writes all three (the wall's 2.5 as 2.500) and a member's row drops the trailing zeros
// (2.5). The total 6.3145 + 33 + 2.5 = 41.8145 is 41.815.
TEST_F(MoldReportTest, FiguresAreRoundedHalfAwayFromZeroOnceAtThreeDecimals) {
    data_ = &GetFloorMoldData(Database().CurrentFloorId());
    const std::uint64_t face = AddMember(Spec().Label(L"KL1"));
    const std::uint64_t half = AddMember(Spec().Label(L"KL2"));
    const std::uint64_t corner = AddMember(Spec().Label(L"L1"));
    const std::uint64_t whole = AddMember(Spec().Display(L"柱").Label(L"KZ1"));
    const std::uint64_t wall = AddMember(Spec().Display(L"墙").Label(L"Q1"));
    data_->SetAreaFormula(face, 0, L"1.7775");
    data_->SetAreaFormula(half, 0, L"0.6935");
    data_->SetAreaFormula(corner, 0, L"0.5*(0.125+0.25+2.85+3.0)+0.731");
    data_->SetAreaFormula(whole, 0, L"33");
    data_->SetAreaFormula(wall, 0, L"2.5");
    MoldTableForm form;
    form.ShowFloor(*data_, MoldTableForm::MTable::kFormwork);
    MoldTableForm::MTable& table = form.Table();
    EXPECT_EQ(table.CellText(2, RowNamed(table, L"KL1")), L"1.778");
    EXPECT_EQ(table.CellText(2, RowNamed(table, L"KL2")), L"0.694");
    EXPECT_EQ(table.CellText(2, RowNamed(table, L"L1")), L"3.844");
    EXPECT_EQ(table.CellText(2, RowNamed(table, L"KZ1")), L"33");
    EXPECT_EQ(table.CellText(2, RowNamed(table, L"Q1")), L"2.5");
    EXPECT_EQ(table.CellText(1, RowNamed(table, L"梁")), L"6.315");
    EXPECT_EQ(table.CellText(1, RowNamed(table, L"柱")), L"33");
    EXPECT_EQ(table.CellText(1, RowNamed(table, L"墙")), L"2.500");
    EXPECT_EQ(table.CellText(1, RowNamed(table, L"总计")), L"41.815");
}

TEST_F(MoldReportTest, EditingAFormulaUpdatesSubtotalAndSummariesAndUndoGoesBackStepByStep) {
    Fill();
    const std::uint64_t plate = AddPolyline(L"后浇带", L"C40", 2000, 1000);
    MoldTableForm form;
    form.ShowFloor(*data_, MoldTableForm::MTable::kFormwork);
    MoldTableForm::MTable& table = form.Table();
    EXPECT_EQ(table.CellText(1, RowNamed(table, L"补充量")), L"2");
    EXPECT_EQ(table.CellText(1, RowNamed(table, L"总计")), L"16");
    const int kl2 = RowNamed(table, L"KL2");

    table.SetCellText(1, kl2, L"3+3");
    EXPECT_EQ(data_->Find(kl2_)->front().areaFormula, L"3+3") << "the floor's stored formula changes";
    EXPECT_TRUE(data_->modified);
    EXPECT_EQ(table.CellText(2, kl2), L"6");
    EXPECT_EQ(table.CellText(2, RowNamed(table, L"分区2")), L"10");
    EXPECT_EQ(table.CellText(1, RowNamed(table, L"梁")), L"12");
    EXPECT_EQ(table.CellText(1, RowNamed(table, L"补充量")), L"2");
    EXPECT_EQ(table.CellText(1, RowNamed(table, L"总计")), L"19");

    table.SetCellText(1, kl2, L"oops(");
    EXPECT_EQ(table.CellText(2, kl2), L"0") << "an edit that fails counts 0";
    EXPECT_EQ(table.GetCellBackColor(2, kl2), 0xFFFF0000u);
    const int kz1 = RowNamed(table, L"KZ1");
    table.SetCellText(1, kz1, L"6");
    EXPECT_EQ(table.CellText(1, RowNamed(table, L"柱")), L"6");

    // A supplementary row is not changed.
    const int supplement = RowNamed(table, L"后浇带");
    const std::wstring before = table.CellText(1, supplement);
    table.SetCellText(1, supplement, L"99");
    EXPECT_EQ(table.CellText(1, supplement), before);
    EXPECT_EQ(table.undo.size(), 3u);

    table.Undo();
    EXPECT_EQ(data_->Find(kz1_)->front().areaFormula, L"5");
    table.Undo();
    EXPECT_EQ(data_->Find(kl2_)->front().areaFormula, L"3+3");
    table.Undo();
    EXPECT_EQ(data_->Find(kl2_)->front().areaFormula, L"3");
    EXPECT_EQ(table.CellText(2, kl2), L"3");
    EXPECT_EQ(table.CellText(2, RowNamed(table, L"分区2")), L"7");
    EXPECT_EQ(table.CellText(1, RowNamed(table, L"总计")), L"16");
    EXPECT_TRUE(data_->modified) << "undo keeps the floor marked";
    table.Undo(); // nothing left: nothing happens
    EXPECT_NE(plate, 0u);
}

TEST_F(MoldReportTest, BuildingTotalsCountAFloorAsOftenAsItsStoreys) {
    sys::InBlockTable& lower = FloorAt(0);
    sys::InBlockTable& upper = FloorAt(1);
    upper.SetRepeatCount(3);
    const std::uint64_t column = AddMember(Spec().Display(L"柱").Label(L"KZ1"), &lower);
    const std::uint64_t beam = AddMember(Spec().Label(L"KL1"), &upper);
    AddPolyline(L"补板", L"C25", 1000, 1000, &upper);
    FloorMoldData& low = GetFloorMoldData(lower.Handle());
    FloorMoldData& up = GetFloorMoldData(upper.Handle());
    low.SetAreaFormula(column, 0, L"2");
    low.SetVolumeFormula(column, 0, L"0.5");
    up.SetAreaFormula(beam, 0, L"1.5");
    up.SetVolumeFormula(beam, 0, L"0.2");
    up.SetAreaFormula(beam, 1, L"-4"); // below 0: not counted

    MoldTableForm form;
    form.ShowTotals(MoldTableForm::MTable::kFormwork);
    const MoldTableForm::NamedTotals formwork = {{L"柱", 2.0}, {L"梁", 4.5}, {L"补充量", 3.0}};
    EXPECT_EQ(form.FormworkTotals(), formwork);
    EXPECT_EQ(Names(form.Table()), (std::vector<std::wstring>{L"柱", L"梁", L"补充量", L"总计"}));
    EXPECT_EQ(form.Table().CellText(1, 3), L"9.500");
    ASSERT_EQ(form.ConcreteTotals().size(), 2u);
    EXPECT_EQ(form.ConcreteTotals()[0].first, L"C30");
    EXPECT_NEAR(form.ConcreteTotals()[0].second, 1.1, 1e-12);
    EXPECT_EQ(form.ConcreteTotals()[1].first, L"C25");
    EXPECT_NEAR(form.ConcreteTotals()[1].second, 1.5, 1e-12);

    // The totals cannot be edited.
    form.Table().SetCellText(1, 0, L"100");
    EXPECT_TRUE(form.Table().undo.empty());
    EXPECT_EQ(form.Table().CellText(1, 0), L"2");
}

// The modal form: its tree lists the floors with both reports and "总计"; a click shows the
// report, a click on the report shown keeps its undo steps.
class MoldReportFormTest : public MoldReportTest {
protected:
    bool UseNullDriver() const override { return std::getenv("QUARNEL_MOLD_X11") == nullptr; }
};

TEST_F(MoldReportFormTest, TheTreeShowsEachFloorsReportsAndTheTotals) {
    Fill();
    Floor().SetRepeatCount(3);
    MoldTableForm form;
    std::vector<std::wstring> roots;
    std::vector<std::wstring> firstNames;
    std::vector<std::wstring> totalNames;
    std::wstring floorTotal;
    std::wstring buildingTotal;
    std::size_t undoAfterReclick = 0;
    LRESULT smallIcon = 0;
    std::vector<std::wstring> opened;
    auto item = [&form](int root, int child) {
        CTreeCtrl& tree = form.Tree();
        HTREEITEM r = tree.GetRootItem();
        while (r && root-- > 0) r = tree.GetNextSiblingItem(r);
        HTREEITEM c = r ? tree.GetChildItem(r) : nullptr;
        while (c && child-- > 0) c = tree.GetNextSiblingItem(c);
        return c;
    };
    const int current = [&] {
        const auto& floors = Database().CurrentBuilding().Floors();
        return static_cast<int>(std::find(floors.begin(), floors.end(), Database().CurrentFloorId()) - floors.begin());
    }();
    ModalScript script(L"报表", {
        [&](HWND) {
            smallIcon = ::SendMessageW(form.GetSafeHwnd(), WM_GETICON, 0 /* ICON_SMALL */, 0);
            for (HTREEITEM r = form.Tree().GetRootItem(); r; r = form.Tree().GetNextSiblingItem(r)) {
                roots.push_back(form.Tree().GetItemText(r));
                if (form.Tree().GetItemState(r, TVIS_EXPANDED) & TVIS_EXPANDED) opened.push_back(roots.back());
            }
        },
        [&](HWND) { form.ShowItem(item(current, 0)); },
        [&](HWND) {
            firstNames = Names(form.Table());
            form.Table().SetCellText(1, RowNamed(form.Table(), L"KL2"), L"8");
            floorTotal = form.Table().CellText(1, RowNamed(form.Table(), L"总计"));
            form.ShowItem(item(current, 0)); // the report shown: nothing happens
            undoAfterReclick = form.Table().undo.size();
        },
        [&](HWND) { form.ShowItem(item(static_cast<int>(roots.size()) - 1, 0)); },
        [&](HWND) {
            totalNames = Names(form.Table());
            buildingTotal = form.Table().CellText(1, RowNamed(form.Table(), L"总计"));
            PostMessageW(form.GetSafeHwnd(), WM_CLOSE, 0, 0);
        },
    });
    form.DoModal();
    ASSERT_TRUE(script.Finished());
    ASSERT_EQ(roots.size(), Database().CurrentBuilding().Floors().size() + 1);
    EXPECT_EQ(roots.back(), L"总计");
    EXPECT_TRUE(opened.empty()) << "the floors come closed, the current one too";
    EXPECT_NE(smallIcon, 0) << "the program's icon is the report's small icon";
    EXPECT_EQ(roots[static_cast<std::size_t>(current)], Floor().Name());
    ASSERT_GE(firstNames.size(), 8u);
    EXPECT_EQ(firstNames[6], L"KL2");
    EXPECT_EQ(firstNames[7], L"KL10");
    EXPECT_EQ(undoAfterReclick, 1u);
    // Families in the order first met, members by ascending id.
    // The edited floor counts its three storeys: 柱 5 + 梁 (2 + 4 + 8) = 19, three times.
    EXPECT_EQ(floorTotal, L"19");
    EXPECT_EQ(buildingTotal, L"57");
    const bool beamFirst = std::min(kl10_, kl2_) < kz1_;
    EXPECT_EQ(totalNames, (std::vector<std::wstring>{beamFirst ? L"梁" : L"柱", beamFirst ? L"柱" : L"梁", L"总计"}));
}

// The toolbar holds the report's own buttons, each with its text for the tip, and a click on
// one reaches the report also when the report is owned by a frame (the main window): the
// frame does not take the report's commands.
TEST_F(MoldReportFormTest, TheToolbarsButtonsAreTheReportsOwnAndReachIt) {
    Fill();
    auto* frame = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, L"主窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 1000, 700}));
    MoldTableForm form(frame);
    std::vector<UINT> ids;
    std::vector<std::wstring> texts;
    std::size_t undoBefore = 0, undoAfter = 0;
    std::wstring edited, undone;
    const int row = [&] {
        form.ShowFloor(*data_, MoldTableForm::MTable::kFormwork);
        return RowNamed(form.Table(), L"KL2");
    }();
    ModalScript script(L"报表", {
                                    [&](HWND) {
                                        CMFCToolBar& bar = form.Toolbar();
                                        for (int i = 0; i < bar.GetCount(); ++i) {
                                            ids.push_back(bar.GetItemID(i));
                                            texts.push_back(bar.GetButtonText(i));
                                        }
                                        form.ShowFloor(*data_, MoldTableForm::MTable::kFormwork);
                                        form.Table().SetCellText(1, row, L"8");
                                        edited = form.Table().CellText(1, row);
                                        undoBefore = form.Table().undo.size();
                                    },
                                    [&](HWND) {
                                        // A click on "撤销", as the mouse gives it.
                                        CMFCToolBar& bar = form.Toolbar();
                                        RECT r{};
                                        bar.GetItemRect(bar.CommandToIndex(kMoldReportUndo), &r);
                                        const LPARAM at =
                                            MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
                                        ::SendMessageW(bar.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
                                        ::SendMessageW(bar.GetSafeHwnd(), WM_LBUTTONUP, 0, at);
                                    },
                                    [&](HWND) {
                                        undoAfter = form.Table().undo.size();
                                        undone = form.Table().CellText(1, row);
                                        PostMessageW(form.GetSafeHwnd(), WM_CLOSE, 0, 0);
                                    },
                                });
    form.DoModal();
    ASSERT_TRUE(script.Finished());
    if (::IsWindow(frame->GetSafeHwnd())) frame->DestroyWindow();
    EXPECT_EQ(ids, (std::vector<UINT>{kMoldReportPrint, kMoldReportExport, 0, kMoldReportUndo}));
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"打印", L"导出Excel文件", L"", L"撤销"}));
    EXPECT_EQ(edited, L"8");
    EXPECT_EQ(undoBefore, 1u);
    EXPECT_EQ(undoAfter, 0u) << "the click reached the report";
    EXPECT_EQ(undone, L"3");
}

// Each report keeps its own column widths: the formwork report's three and the concrete
// report's four are set apart, and a width set in one is found there again, never in the
// other.
TEST_F(MoldReportTest, EachReportKeepsItsOwnColumnWidths) {
    Fill();
    MoldTableForm form;
    MoldTableForm::MTable& table = form.Table();
    const auto widths = [&table] {
        std::vector<int> out;
        for (int c = -1; c <= table.GetColumnCount(); ++c) out.push_back(table.GetColumnWidth(c));
        return out;
    };
    form.ShowFloor(*data_, MoldTableForm::MTable::kFormwork);
    EXPECT_EQ(widths(), (std::vector<int>{40, 100, 700, 100, 0}));
    table.SetColumnWidth(1, 555);
    form.ShowFloor(*data_, MoldTableForm::MTable::kConcrete);
    EXPECT_EQ(widths(), (std::vector<int>{40, 200, 200, 400, 100, 0}));
    table.SetColumnWidth(0, 333);
    table.SetColumnWidth(4, 999); // no such column
    EXPECT_EQ(widths(), (std::vector<int>{40, 333, 200, 400, 100, 0}));
    form.ShowFloor(*data_, MoldTableForm::MTable::kFormwork);
    EXPECT_EQ(widths(), (std::vector<int>{40, 100, 555, 100, 0}));
}

// An undo scrolls the report back to the rows it showed when the edit was made, so that the
// cell whose formula comes back is in sight.
TEST_F(MoldReportFormTest, UndoScrollsBackToTheRowsShownAtTheEdit) {
    Fill();
    MoldTableForm form;
    std::vector<int> firstRows;
    const int current = [&] {
        const auto& floors = Database().CurrentBuilding().Floors();
        return static_cast<int>(std::find(floors.begin(), floors.end(), Database().CurrentFloorId()) - floors.begin());
    }();
    ModalScript script(L"报表", {
        [&](HWND) {
            HTREEITEM r = form.Tree().GetRootItem();
            for (int i = 0; r && i < current; ++i) r = form.Tree().GetNextSiblingItem(r);
            form.ShowItem(form.Tree().GetChildItem(r));
        },
        [&](HWND) {
            MoldTableForm::MTable& table = form.Table();
            form.Grid().SetFirstRow(4);
            table.SetCellText(1, RowNamed(table, L"KL2"), L"8");
            form.Grid().SetFirstRow(2);
            table.SetCellText(1, RowNamed(table, L"KZ1"), L"9");
            form.Grid().SetFirstRow(0);
            firstRows.push_back(form.Grid().GetFirstRow());
            table.Undo();
            firstRows.push_back(form.Grid().GetFirstRow());
            table.Undo();
            firstRows.push_back(form.Grid().GetFirstRow());
            PostMessageW(form.GetSafeHwnd(), WM_CLOSE, 0, 0);
        },
    });
    form.DoModal();
    ASSERT_TRUE(script.Finished());
    EXPECT_EQ(firstRows, (std::vector<int>{0, 2, 4}));
}

// Enter ends the edit of a formula as it does in any table, and still does not close the
// report: typed "8" over KL2's "3", the 梁 family sums KL10 (2 + 4) and KL2 8 = 14, and with
// 柱 5 the floor's total is 19.
TEST_F(MoldReportFormTest, EnterEndsAFormulaEditWithoutClosingTheReport) {
    Fill();
    MoldTableForm form;
    int row = -1;
    bool editing = false, stillOpen = false, editingAfter = true;
    std::wstring formula, beams, total;
    const int current = [&] {
        const auto& floors = Database().CurrentBuilding().Floors();
        return static_cast<int>(std::find(floors.begin(), floors.end(), Database().CurrentFloorId()) - floors.begin());
    }();
    ModalScript script(L"报表", {
        [&](HWND) {
            HTREEITEM r = form.Tree().GetRootItem();
            for (int i = 0; r && i < current; ++i) r = form.Tree().GetNextSiblingItem(r);
            form.ShowItem(form.Tree().GetChildItem(r));
            form.Grid().Refresh();
        },
        [&](HWND) {
            sys::DataGridView& grid = form.Grid();
            row = RowNamed(form.Table(), L"KL2");
            // The middle of the cell, from the table's own sizes (grid units).
            const float x = grid.RowHeaderWidth() + grid.ColumnSpan(0, 1) + grid.ColumnSpan(1, 2) / 2;
            const float y = grid.HeaderBandHeight() + grid.RowSpan(0, row) + grid.RowSpan(row, row + 1) / 2;
            const float z = grid.Zoom();
            const LPARAM at = MAKELPARAM(static_cast<int>(x * z), static_cast<int>(y * z));
            ::SendMessageW(grid.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
            ::SendMessageW(grid.Hwnd(), WM_LBUTTONUP, 0, at);
            // The keys come through the report's own message loop, as a user's do.
            ::PostMessageW(grid.Hwnd(), WM_CHAR, L'8', 0);
        },
        [&](HWND) {
            editing = form.Grid().GetEditView().IsEditing();
            ::PostMessageW(form.Grid().Hwnd(), WM_KEYDOWN, VK_RETURN, 0);
        },
        [&](HWND) {
            stillOpen = ::IsWindow(form.GetSafeHwnd()) && ::IsWindowVisible(form.GetSafeHwnd());
            editingAfter = form.Grid().GetEditView().IsEditing();
            formula = form.Table().CellText(1, row);
            beams = form.Table().CellText(1, RowNamed(form.Table(), L"梁"));
            total = form.Table().CellText(1, RowNamed(form.Table(), L"总计"));
            PostMessageW(form.GetSafeHwnd(), WM_CLOSE, 0, 0);
        },
    });
    form.DoModal();
    ASSERT_TRUE(script.Finished());
    ASSERT_GE(row, 0);
    EXPECT_TRUE(editing) << "the typed key opened the cell's editor";
    EXPECT_TRUE(stillOpen) << "Enter closed the report";
    EXPECT_FALSE(editingAfter) << "Enter left the editor open";
    EXPECT_EQ(formula, L"8");
    EXPECT_EQ(beams, L"14");
    EXPECT_EQ(total, L"19");
}

} // namespace
