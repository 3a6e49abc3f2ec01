// Exporting the formwork report as xlsx, read back with openpyxl: the title row, the notice
// of members out of date or not measured under it, every quantity a number ("错误" as 0),
// merged headings, row heights.
#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <vector>
#include <filesystem>
#include <string>

#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/quantity/formwork/mold_report_table.h"
#include "host/quantity/formwork/mold_table_form.h"
#include "host/quantity/formwork/tests/mold_test_support.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/message_box.h"
#include "tolvek/sys/db/in_database.h"

namespace {

using moldtest::MoldTest;
using moldtest::Spec;

// What openpyxl reads from the workbook (read_xlsx.py's listing), or its error output.
std::string ReadWithOpenpyxl(const std::filesystem::path& path) {
    const std::string command =
        std::string("timeout 60 /usr/bin/python3 '") + READ_XLSX_SCRIPT + "' '" + path.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "cannot run python3";
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
    return out;
}

bool Has(const std::string& listing, const std::string& line) {
    return listing.find(line + "\n") != std::string::npos;
}

class MoldReportExportTest : public MoldTest {};

TEST_F(MoldReportExportTest, TheWorkbookHoldsEveryRowOneLowerWithNumbersForDetails) {
    Partition({{0, 1}, {1, 2}});
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    const std::uint64_t a = AddMember(Spec().Label(L"KL1"));
    const std::uint64_t b = AddMember(Spec().Label(L"KL2"));
    data.SetAreaFormula(a, 0, L"1.5+1");
    data.SetAreaFormula(b, 2, std::wstring(130, L'1')); // 130 characters: two lines of 65
    data.SetAreaFormula(b, 0, L"(");
    MoldTableForm form;
    form.ShowFloor(data, MoldTableForm::MTable::kFormwork);
    MoldTableForm::MTable& table = form.Table();
    const std::filesystem::path path = project_ / "report.xlsx";
    ASSERT_TRUE(form.WriteWorkbook(path.wstring().c_str()));
    const std::string listing = ReadWithOpenpyxl(path);

    // Rows: 梁, 总计, 构件, KL1, KL2 (failed), 分区2, KL2.
    ASSERT_EQ(table.GetRowCount(), 7) << listing;
    EXPECT_TRUE(Has(listing, "merged A1:C1")) << listing;
    EXPECT_TRUE(Has(listing, "A2 str '梁'")) << listing;
    EXPECT_TRUE(Has(listing, "merged B2:C2")) << listing;
    EXPECT_TRUE(Has(listing, "A5 str 'KL1'")) << listing;
    EXPECT_TRUE(Has(listing, "C5 float 2.5")) << listing;
    EXPECT_TRUE(Has(listing, "C6 int 0")) << listing;
    EXPECT_TRUE(Has(listing, "merged A7:B7")) << listing;
    EXPECT_TRUE(Has(listing, "A8 str 'KL2'")) << listing;
    EXPECT_TRUE(Has(listing, "height 1 30.0")) << listing;
    EXPECT_TRUE(Has(listing, "height 2 20.0")) << listing;
    EXPECT_TRUE(Has(listing, "height 8 30.0")) << "130 characters make two lines of 15 points\n" << listing;
    EXPECT_NE(listing.find("width B 70."), std::string::npos) << listing;
    EXPECT_NE(listing.find("B2 float "), std::string::npos) << "a summary value is a number cell\n" << listing;
    EXPECT_EQ(listing.find("A2 colour"), std::string::npos) << "no notice: the rows start under the title\n" << listing;
}

// Summary and partition figures are numbers as the members' are, the figure the report shows;
// the report's notice stands in red under the title, and the rows one lower.
//   KL1 1.5+1 = 2.5 (partition 0); Q1 2.4*3 = 7.2 and KL2 0.3*6+0.6*6*2 = 1.8+7.2 = 9.0
//   (partition 2): 墙 7.2, 梁 2.5+9.0 = 11.5, 总计 18.7, 分区2 7.2+9.0 = 16.2. KL3 has no
//   formulas: "未计算模板".
TEST_F(MoldReportExportTest, SummaryAndPartitionFiguresAreNumbersUnderTheNotice) {
    Partition({{0, 1}, {1, 2}});
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    data.SetAreaFormula(AddMember(Spec().Label(L"KL1")), 0, L"1.5+1");
    data.SetAreaFormula(AddMember(Spec().Label(L"Q1").Display(L"墙")), 2, L"2.4*3");
    data.SetAreaFormula(AddMember(Spec().Label(L"KL2")), 2, L"0.3*6+0.6*6*2");
    AddMember(Spec().Label(L"KL3"));
    MoldTableForm form;
    form.ShowFloor(data, MoldTableForm::MTable::kFormwork);
    ASSERT_EQ(form.Table().notice, L"未计算模板：KL3，请选中这些构件“计算模板”");
    const std::filesystem::path path = project_ / "figures.xlsx";
    ASSERT_TRUE(form.WriteWorkbook(path.wstring().c_str()));
    const std::string listing = ReadWithOpenpyxl(path);

    // Rows: title, notice, 墙, 梁, 总计, 构件, KL1, 分区2, Q1, KL2.
    EXPECT_TRUE(Has(listing, "sheet Sheet1 A1:C10")) << listing;
    EXPECT_TRUE(Has(listing, "A2 str '未计算模板：KL3，请选中这些构件“计算模板”'")) << listing;
    EXPECT_TRUE(Has(listing, "A2 colour FFFF0000")) << listing;
    EXPECT_TRUE(Has(listing, "merged A2:C2")) << listing;
    EXPECT_TRUE(Has(listing, "height 2 20.0")) << listing;
    EXPECT_TRUE(Has(listing, "A3 str '墙'")) << listing;
    EXPECT_TRUE(Has(listing, "B3 float 7.2")) << listing;
    EXPECT_TRUE(Has(listing, "merged B3:C3")) << listing;
    EXPECT_TRUE(Has(listing, "B4 float 11.5")) << listing;
    EXPECT_TRUE(Has(listing, "A5 str '总计'")) << listing;
    EXPECT_TRUE(Has(listing, "B5 float 18.7")) << listing;
    EXPECT_TRUE(Has(listing, "B6 str '计算式'")) << listing;
    EXPECT_TRUE(Has(listing, "C7 float 2.5")) << listing;
    EXPECT_TRUE(Has(listing, "merged A8:B8")) << listing;
    EXPECT_TRUE(Has(listing, "C8 float 16.2")) << listing;
    EXPECT_TRUE(Has(listing, "A9 str 'Q1'")) << listing;
    EXPECT_TRUE(Has(listing, "C10 int 9")) << listing;
}

// A notice longer than the sheet is wide wraps, and its row is as high as its lines: three of
// the 106 characters' width of the formwork columns (20 + 70 + 16), a Chinese one counting two.
TEST_F(MoldReportExportTest, ALongNoticeGetsTheRowsItsLinesNeed) {
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    data.SetAreaFormula(AddMember(Spec().Label(L"KL1")), 0, L"1");
    MoldTableForm form;
    form.ShowFloor(data, MoldTableForm::MTable::kFormwork);
    form.Table().notice = std::wstring(106, L'模'); // 212 of 106: two whole lines
    const std::filesystem::path path = project_ / "long.xlsx";
    ASSERT_TRUE(form.WriteWorkbook(path.wstring().c_str()));
    const std::string listing = ReadWithOpenpyxl(path);
    EXPECT_TRUE(Has(listing, "height 2 30.0")) << "two lines of 15 points\n" << listing;
    form.Table().notice += L"模";
    ASSERT_TRUE(form.WriteWorkbook(path.wstring().c_str()));
    EXPECT_TRUE(Has(ReadWithOpenpyxl(path), "height 2 45.0")) << "three lines of 15 points";
}

// The save dialog answers a path of the test's choosing; message boxes are recorded.
struct ExportAnswers {
    std::wstring path;
    std::wstring proposed; // the name the dialog came up with
    std::vector<std::wstring> messages;
};

int CALLBACK AnswerSave(void* context, UINT kind, void* record) {
    if (kind != PLATFORM_CDLG_SAVE) return 0;
    auto* ofn = static_cast<OPENFILENAMEW*>(record);
    const std::wstring& path = static_cast<ExportAnswers*>(context)->path;
    static_cast<ExportAnswers*>(context)->proposed = ofn->lpstrFile;
    if (path.size() + 1 > ofn->nMaxFile) return 0;
    std::wcscpy(ofn->lpstrFile, path.c_str());
    return 1;
}

int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
    static_cast<ExportAnswers*>(context)->messages.push_back(text ? text : L"");
    return IDOK;
}

// The chosen name gets ".xlsx" when it has none; an export that cannot be written says so
// instead of passing for done.
TEST_F(MoldReportExportTest, TheExportCompletesTheNameAndSaysWhenItFails) {
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    data.SetAreaFormula(AddMember(Spec().Label(L"KL1")), 0, L"1");
    MoldTableForm form;
    form.ShowFloor(data, MoldTableForm::MTable::kFormwork);
    ASSERT_GE(form.Table().GetRowCount(), 3);

    ExportAnswers answers;
    PlatformSetCommonDialogHook(&AnswerSave, &answers);
    PlatformSetMessageBoxHook(&RecordBox, &answers);
    answers.path = project_.wstring() + L"/报表";
    form.ExportExcel();
    EXPECT_TRUE(std::filesystem::is_regular_file(project_ / "报表.xlsx"));
    EXPECT_TRUE(answers.messages.empty());

    answers.path = project_.wstring() + L"/no such folder/报表.xlsx";
    form.ExportExcel();
    PlatformSetCommonDialogHook(nullptr, nullptr);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].rfind(L"保存文件失败!", 0), 0u);
}

// The file proposed is named after the report's first cell: in the formwork report the
// family heading its summary, in the concrete report the first material; characters a file
// name cannot hold become "_".
TEST_F(MoldReportExportTest, TheExportProposesTheReportsFirstCell) {
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    const std::uint64_t wall = AddMember(Spec().Label(L"Q1").Display(L"墙").Material(L"C35/P8"));
    data.SetAreaFormula(wall, 0, L"2");
    data.SetVolumeFormula(wall, 0, L"0.5");
    MoldTableForm form;
    form.ShowFloor(data, MoldTableForm::MTable::kFormwork);
    ASSERT_EQ(form.Table().CellText(0, 0), L"墙");

    ExportAnswers answers;
    PlatformSetCommonDialogHook(&AnswerSave, &answers);
    answers.path = project_.wstring() + L"/proposed.xlsx";
    form.ExportExcel();
    EXPECT_EQ(answers.proposed, L"墙");

    form.ShowFloor(data, MoldTableForm::MTable::kConcrete);
    ASSERT_EQ(form.Table().CellText(0, 0), L"C35/P8");
    form.ExportExcel();
    PlatformSetCommonDialogHook(nullptr, nullptr);
    EXPECT_EQ(answers.proposed, L"C35_P8");
}

} // namespace
