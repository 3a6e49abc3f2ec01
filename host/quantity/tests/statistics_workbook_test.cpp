// The statistics table written as a workbook: which cells become numbers, read back by openpyxl.
#include <cwchar>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/quantity/save_xlsx_workbook.h"
#include "host/quantity/statistics_workbook.h"
#include "host/quantity/xlsx_workbook.h"
#include "xlsx_package.h"

namespace {

// One column of texts.
class TextColumn : public ui::DataGridView::Document {
public:
    explicit TextColumn(std::vector<std::wstring> texts) : texts_(std::move(texts)) {}
    int GetColumnCount() override { return 1; }
    int GetRowCount() override { return static_cast<int>(texts_.size()); }
    int GetColumnWidth(int) override { return 80; }
    int GetRowHeight(int) override { return 20; }
    // The buffer must have room for the text and its terminator, while the returned length leaves
    // the terminator out. The row has to lie within the texts.
    int GetCellText(int, int row, wchar_t* buffer) override {
        const std::wstring& text = texts_[static_cast<std::size_t>(row)];
        std::wcscpy(buffer, text.c_str());
        return static_cast<int>(text.size());
    }

private:
    std::vector<std::wstring> texts_;
};

class StatisticsWorkbookTest : public XlsxScratchTest {};

// A cell becomes a number only if its entire text reads as a finite decimal, so 12.5 qualifies,
// while a trailing space, a formula or a hexadecimal form keeps the text as it is.
TEST_F(StatisticsWorkbookTest, OnlyWholeNumbersBecomeNumberCells) {
    struct Case {
        const wchar_t* text;
        const char* read; // openpyxl's "kind value"
    };
    const std::vector<Case> cases{
        {L"53", "int 53"},
        {L"12.5", "float 12.5"},
        {L"3000+2*375", "str '3000+2*375'"}, // a length formula
        {L"2x12", "str '2x12'"},
        {L"3000 ", "str '3000 '"},
        {L"1e999", "str '1e999'"}, // beyond a double
        {L"-", "str '-'"},
        {L"0x10", "str '0x10'"}, // not read as hexadecimal 16
        {L"0X1p4", "str '0X1p4'"},
    };
    std::vector<std::wstring> texts;
    for (const Case& c : cases)
        texts.emplace_back(c.text);
    TextColumn table(texts);
    XlsxWorkbook book;
    FillStatisticsWorkbook(book, table, {});
    // Without a saved file there is nothing to read back, so the test ends here on failure.
    ASSERT_TRUE(SaveXlsxWorkbook(book, Path("statistics.xlsx").wstring().c_str()));
    const std::string listing = ReadWithOpenpyxl(Path("statistics.xlsx"));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The first text lands in row 1, so case 0 looks for "A1 int 53". The closing line break
        // keeps 53 from matching a longer value such as 530.
        const std::string line = "A" + std::to_string(i + 1) + " " + cases[i].read + "\n";
        EXPECT_NE(listing.find(line), std::string::npos) << line << listing;
    }
}

} // namespace
