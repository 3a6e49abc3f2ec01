// Printing the rebar list on the "Quarnel PDF" printer and on a stand-in print queue, read
// back with pdftotext: the cover-only job, the copies asked of the job, the page footers and
// the jobs that must end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/print/print_row_cells.h"
#include "host/print/rebar_list_print.h"
#include "host/quantity/tests/list_fixture.h"
#include "platform/print/printer_catalog.h"
#include "platform/print/tests/print_test_support.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace {

namespace fs = std::filesystem;
using host::print::PrintRowSet;
using host::print::RebarListPrintSource;
using listtest::ListBar;

fs::path OutDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("quarnel-rebar-print-" + std::to_string(getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string PdfText(const fs::path& pdf) {
    const fs::path txt = pdf.string() + ".txt";
    EXPECT_EQ(printtest::Run({"pdftotext", "-layout", pdf.string(), txt.string()}), 0);
    return printtest::ReadAll(txt);
}

int PdfPages(const std::string& text) {
    int pages = 0;
    for (char c : text)
        pages += c == '\f';
    return pages;
}

class RebarListPrintTest : public listtest::ListFixture {
protected:
    RebarListPrintSource Source(const std::vector<host::print::PrintRow>& rows) {
        RebarListPrintSource source;
        source.rows = &rows;
        source.title = L"测试楼梁料表";
        source.projectText = L"测试工程";
        source.positionText = L"一层";
        source.createdAt.tm_year = 124;
        source.createdAt.tm_mon = 4;
        source.createdAt.tm_mday = 6;
        source.createdAt.tm_hour = 14;
        source.createdAt.tm_min = 30;
        source.printCover = [](ui::GdiPlusHelper& g, int width, int height) {
            Gdiplus::Font font(L"宋体", 30, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
            g.SetFillColor(0xFF000000);
            g.SetTextAlign(5);
            g.DrawTextInRect(L"封面页", 3, &font, 0, 0, static_cast<float>(width), static_cast<float>(height));
        };
        return source;
    }
    // Members enough for two pages: 12 beams of 3 bars each.
    PrintRowSet ManyRows() {
        std::vector<std::uint64_t> ids;
        for (int i = 0; i < 12; ++i)
            ids.push_back(AddMember((L"KL" + std::to_wstring(i + 1)).c_str(),
                                    {ListBar(0, L"C25", 4, 6000, L""), ListBar(0, L"C20", 2, 5000, L""),
                                     ListBar(0, L"A8", 30, 1600, L"")}));
        PrintRowSet set;
        set.memberIds = ids;
        set.CollectMembers(&Db());
        return set;
    }
};

// 份数 is the whole number its text begins with: 0 or a text without a number prints one copy,
// more than ten prints ten, a fraction is cut; nothing is said.
TEST(RebarListJob, CopiesAndFooter) {
    const struct {
        const wchar_t* typed;
        int copies;
    } cases[] = {
        {L"25", 10}, {L"0", 1},   {L"abc", 1}, {L"", 1},   {L"3", 3},   {L"10", 10},
        {L"2.5", 2}, {L"3份", 3}, {L"-4", 1},  {L" 7", 7}, {L"11", 10}, {L"99999999999999999999", 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host::print::RebarListJobCopies(c.typed), c.copies) << c.typed;
    EXPECT_EQ(host::print::RebarListJobCopies(nullptr), 1);
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 4;
    t.tm_mday = 6;
    t.tm_hour = 14;
    t.tm_min = 5;
    EXPECT_EQ(host::print::RebarListPageFooter(2, 3, t), L"第2页，共3页 2024/5/6 14:5");
}

TEST_F(RebarListPrintTest, EmptyListWithCoverPrintsTheCoverOnly) {
    const std::vector<host::print::PrintRow> rows;
    const RebarListPrintSource source = Source(rows);
    const fs::path pdf = OutDir("cover") / "cover.pdf";
    const int pages = host::print::PrintRebarList(source, platform::print::kPdfPrinterName, 1, true, 0, false);
    EXPECT_EQ(pages, 0);
    EXPECT_EQ(host::print::PrintRebarList(source, platform::print::kPdfPrinterName, 1, false, pages, true,
                                          pdf.wstring().c_str()),
              0);
    const std::string text = PdfText(pdf);
    EXPECT_EQ(PdfPages(text), 1) << text;
    EXPECT_NE(text.find("封面页"), std::string::npos) << text;
    EXPECT_EQ(text.find("第1页"), std::string::npos) << text;
}

TEST_F(RebarListPrintTest, TwoPageListFootersAndTable) {
    PrintRowSet set = ManyRows();
    for (auto& row : set.rows)
        if (row.bar && row.kind == host::print::PrintRowKind::Bar) host::print::SetMeasuredLength(row, L"6000", 6000, nullptr);
    const RebarListPrintSource source = Source(set.rows);
    const int pages = host::print::PrintRebarList(source, platform::print::kPdfPrinterName, 1, true, 0, false);
    ASSERT_EQ(pages, 2);
    const fs::path pdf = OutDir("two") / "list.pdf";
    ASSERT_EQ(host::print::PrintRebarList(source, platform::print::kPdfPrinterName, 1, false, pages, false,
                                          pdf.wstring().c_str()),
              2);
    const std::string text = PdfText(pdf);
    EXPECT_EQ(PdfPages(text), 2) << text;
    // The time after the page numbers is checked in RebarListJob.CopiesAndFooter: the
    // document's word layer loses that end of a line drawn against the right margin.
    const std::size_t page2 = text.find('\f');
    ASSERT_NE(page2, std::string::npos);
    const std::string one = text.substr(0, page2), two = text.substr(page2);
    EXPECT_NE(one.find("第1页，共2页"), std::string::npos) << one;
    EXPECT_NE(two.find("第2页，共2页"), std::string::npos) << two;
    EXPECT_NE(text.find("测试楼梁料表"), std::string::npos);
    EXPECT_NE(text.find("构件名称"), std::string::npos);
    EXPECT_NE(text.find("KL12"), std::string::npos);
    EXPECT_NE(text.find("审核："), std::string::npos);
    if (const char* keep = std::getenv("QUARNEL_PRINT_KEEP")) fs::copy_file(pdf, keep, fs::copy_options::overwrite_existing);
}

TEST_F(RebarListPrintTest, CopiesGoToTheQueueAndBadPrintersEndTheJob) {
    printtest::StandIn standIn;
    standIn.system.queues.push_back(printtest::MakeQueue("料表打印机", true));
    PrintRowSet set = ManyRows();
    const RebarListPrintSource source = Source(set.rows);
    EXPECT_EQ(host::print::PrintRebarList(source, L"料表打印机", 10, false, 2, false),
              2);
    ASSERT_EQ(standIn.system.sent.size(), 1u);
    EXPECT_EQ(standIn.system.sent[0].Option("copies"), "10");
    EXPECT_EQ(host::print::PrintRebarList(source, L"没有这台打印机", 1, true, 0, false), -1);
}

TEST_F(RebarListPrintTest, RowTallerThanAPageEndsTheJob) {
    std::vector<host::print::PrintRow> rows = ManyRows().rows;
    RebarListPrintSource source = Source(rows);
    // A remark long enough in a length cell to outgrow the page.
    std::wstring tall;
    for (int i = 0; i < 200; ++i)
        tall += L"6000\n";
    rows[1].lengthText = tall;
    // The job ends there instead of adding pages, and says that the list was not printed whole.
    EXPECT_EQ(host::print::PrintRebarList(source, platform::print::kPdfPrinterName, 1, true, 0, false),
              host::print::kRowTallerThanPage);
}

} // namespace
