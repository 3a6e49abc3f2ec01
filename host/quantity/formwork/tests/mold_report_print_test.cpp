// Printing the formwork report to a (stand-in) printer and reading the PDF back as pictures
// (the printer's pages are pixels) and as text: a footer with the page number and the title
// on every page, a line across the top of every page after the first, a row taller than a
// page that still lets the pages advance, and the report's notice under the title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/quantity/formwork/mold_report_table.h"
#include "host/quantity/formwork/mold_table_form.h"
#include "host/quantity/formwork/tests/mold_test_support.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/print/tests/print_test_support.h"
#include "tolvek/sys/db/in_database.h"

namespace {

using moldtest::MoldTest;
using moldtest::Spec;
namespace fs = std::filesystem;

int CALLBACK AcceptPrint(void*, UINT kind, void*) { return kind == PLATFORM_CDLG_PRINT ? 1 : 0; }

// The number of pages of a PDF, through pdfinfo.
int PageCount(const fs::path& pdf) {
    const fs::path info = pdf.string() + ".info";
    if (printtest::Run({"sh", "-c", "pdfinfo \"$0\" > \"$1\"", pdf.string(), info.string()}) != 0) return -1;
    std::stringstream all(printtest::ReadAll(info));
    std::string line;
    while (std::getline(all, line))
        if (line.rfind("Pages:", 0) == 0) return std::atoi(line.c_str() + 6);
    return -1;
}

bool Ink(std::uint32_t p) { return printtest::Red(p) < 160 || printtest::Green(p) < 160 || printtest::Blue(p) < 160; }
// A one-pixel line of the printer comes out as a faint grey at 72 DPI.
bool Mark(std::uint32_t p) { return p != 0xFFFFFF; }

// The pixels of a box of a page, to compare pages.
std::vector<std::uint32_t> Box(const printtest::PagePixels& page, int x0, int y0, int x1, int y1) {
    std::vector<std::uint32_t> out;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) out.push_back(page.At(x, y));
    return out;
}

// A4 portrait read back at 72 DPI: about 595 x 842 pixels; the printable part ends 10 mm (28
// pixels) above the bottom edge and the footer's line lies just below it.
constexpr int kDpi = 72;
int FooterTop(const printtest::PagePixels& page) { return page.height - 31; }
int FooterBottom(const printtest::PagePixels& page) { return page.height - 13; }

class MoldReportPrintTest : public MoldTest {
protected:
    void SetUp() override {
        MoldTest::SetUp();
        stand_.system.queues = {printtest::MakeQueue("Office", true, false, "A4")};
        PlatformSetCommonDialogHook(&AcceptPrint, nullptr);
    }
    void TearDown() override {
        PlatformSetCommonDialogHook(nullptr, nullptr);
        MoldTest::TearDown();
    }
    // Prints the report and keeps the document as a file of the test's own.
    fs::path PrintTo(MoldTableForm& form, const std::string& name) {
        form.Print();
        if (stand_.system.sent.size() != 1) {
            ADD_FAILURE() << "printed " << stand_.system.sent.size() << " documents";
            return {};
        }
        const fs::path pdf = printtest::ActualDir("mold_report_" + name) / (name + ".pdf");
        std::ofstream(pdf, std::ios::binary) << stand_.system.sent.front().document;
        return pdf;
    }
    printtest::StandIn stand_;
};

TEST_F(MoldReportPrintTest, EveryPageEndsWithItsNumberThePageCountAndTheTitle) {
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    for (int i = 1; i <= 120; ++i) {
        const std::uint64_t id = AddMember(Spec().Label(L"KL" + std::to_wstring(i)));
        data.SetAreaFormula(id, i % 3, L"0.3*" + std::to_wstring(i) + L"+0.6*2[侧]");
    }
    MoldTableForm form;
    form.ShowFloor(data, MoldTableForm::MTable::kFormwork);
    const fs::path pdf = PrintTo(form, "many_rows");
    ASSERT_FALSE(pdf.empty());

    const int count = PageCount(pdf);
    ASSERT_GE(count, 3);
    const std::vector<printtest::PagePixels> pages = printtest::RenderPages(pdf, pdf.string() + "-page", kDpi);
    ASSERT_EQ(static_cast<int>(pages.size()), count);
    for (int p = 0; p < count; ++p) {
        const printtest::PagePixels& page = pages[static_cast<std::size_t>(p)];
        ASSERT_NEAR(page.width, 595, 2);
        const int top = FooterTop(page);
        const int bottom = FooterBottom(page);
        // The footer: the page number on the right, the title on the left, nothing below.
        EXPECT_GT(page.Count(380, top, 582, bottom, Ink), 20) << "page " << p + 1;
        EXPECT_GT(page.Count(14, top, 200, bottom, Ink), 20) << "page " << p + 1;
        EXPECT_EQ(page.Count(0, bottom + 2, page.width, page.height, Ink), 0) << "page " << p + 1;
        // Every page after the first starts with a line across the top (20 mm down).
        if (p > 0) {
            EXPECT_GT(page.Count(20, 54, 575, 60, Mark), 400) << "page " << p + 1;
        }
    }
    // Each page's number differs, the title does not.
    const int top = FooterTop(pages[0]);
    const int bottom = FooterBottom(pages[0]);
    EXPECT_NE(Box(pages[0], 380, top, 582, bottom), Box(pages[1], 380, top, 582, bottom));
    EXPECT_EQ(Box(pages[0], 14, top, 200, bottom), Box(pages[1], 14, top, 200, bottom));
    EXPECT_EQ(MoldPageFooter(2, 3), L"第2页，共3页");
}

// A formula whose wrapped text is taller than a whole page: it is printed alone on its page,
// cut at the bottom, and the row after it still comes.
TEST_F(MoldReportPrintTest, ARowTallerThanAPageStillLetsThePagesAdvance) {
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    const std::uint64_t tall = AddMember(Spec().Label(L"KL1"));
    const std::uint64_t after = AddMember(Spec().Label(L"KL2"));
    std::wstring formula;
    for (int i = 0; i < 1200; ++i) formula += L"0.3*6+ ";
    data.SetAreaFormula(tall, 0, formula);
    data.SetAreaFormula(after, 0, L"1.25");
    MoldTableForm form;
    form.ShowFloor(data, MoldTableForm::MTable::kFormwork);
    const fs::path pdf = PrintTo(form, "tall_row");
    ASSERT_FALSE(pdf.empty());
    ASSERT_EQ(PageCount(pdf), 3) << "heading, the tall row alone, then the row after it";
    const std::vector<printtest::PagePixels> pages = printtest::RenderPages(pdf, pdf.string() + "-page", kDpi);
    ASSERT_EQ(pages.size(), 3u);
    // Page 2 is the tall row, written down to the bottom of the printable part; page 3 holds
    // the next row right under the line at its top, and nothing further down.
    EXPECT_GT(pages[1].Count(100, 780, 480, 812, Ink), 100);
    EXPECT_GT(pages[2].Count(20, 60, 575, 110, Ink), 50);
    EXPECT_EQ(pages[2].Count(20, 200, 575, 780, Ink), 0) << "one short row only";
}

// The printed document is called after the report's first cell, the family heading its
// summary.
TEST_F(MoldReportPrintTest, TheDocumentIsNamedAfterTheReportsFirstCell) {
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    data.SetAreaFormula(AddMember(Spec().Label(L"Q1").Display(L"墙")), 0, L"2");
    data.SetAreaFormula(AddMember(Spec().Label(L"KL1")), 0, L"1");
    MoldTableForm form;
    form.ShowFloor(data, MoldTableForm::MTable::kFormwork);
    ASSERT_EQ(form.Table().CellText(0, 0), L"墙");
    ASSERT_FALSE(PrintTo(form, "named").empty());
    EXPECT_EQ(stand_.system.sent.front().title, "墙");
}

// The text of a printed document, through pdftotext, in reading order.
std::string PrintedText(const fs::path& pdf) {
    const fs::path text = pdf.string() + ".txt";
    if (printtest::Run({"pdftotext", pdf.string(), text.string()}) != 0) return "pdftotext failed";
    std::string out = printtest::ReadAll(text);
    // Lines the page wraps are read with their breaks: the words are looked for without them.
    std::string joined;
    for (char c : out)
        if (c != '\n') joined += c;
    return joined;
}

bool Red(std::uint32_t p) { return printtest::Red(p) > 200 && printtest::Green(p) < 90 && printtest::Blue(p) < 90; }

// The notice of the report (members out of date or not measured) is on paper as on screen,
// in red, between the title and the project's name; a report without one prints no red.
TEST_F(MoldReportPrintTest, TheFirstPageCarriesTheReportsNoticeInRedUnderTheTitle) {
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    data.SetAreaFormula(AddMember(Spec().Label(L"KL1")), 0, L"1.25");
    const std::uint64_t later = AddMember(Spec().Label(L"KL2"));
    MoldTableForm form;
    form.ShowFloor(data, MoldTableForm::MTable::kFormwork);
    ASSERT_EQ(form.Table().notice, L"未计算模板：KL2，请选中这些构件“计算模板”");
    const fs::path pdf = PrintTo(form, "notice");
    ASSERT_FALSE(pdf.empty());
    const std::string text = PrintedText(pdf);
    const std::size_t title = text.find("基础层模板量");
    const std::size_t notice = text.find("未计算模板：KL2，请选中这些构件“计算模板”");
    const std::size_t project = text.find("工程名称：模板工程");
    ASSERT_NE(notice, std::string::npos) << text;
    ASSERT_NE(title, std::string::npos) << text;
    ASSERT_NE(project, std::string::npos) << text;
    EXPECT_LT(title, notice) << text;
    EXPECT_LT(notice, project) << text;
    std::vector<printtest::PagePixels> pages = printtest::RenderPages(pdf, pdf.string() + "-page", kDpi);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0].Count(0, 0, pages[0].width, 150, Red), 50) << "the notice is red";

    // Measured, KL2 is no longer named, and nothing is red.
    data.SetAreaFormula(later, 0, L"2");
    form.ShowFloor(data, MoldTableForm::MTable::kFormwork);
    ASSERT_TRUE(form.Table().notice.empty());
    stand_.system.sent.clear();
    const fs::path plain = PrintTo(form, "no_notice");
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(PrintedText(plain).find("未计算模板"), std::string::npos);
    pages = printtest::RenderPages(plain, plain.string() + "-page", kDpi);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].Count(0, 0, pages[0].width, pages[0].height, Red), 0);
}

TEST_F(MoldReportPrintTest, ATableOfFewerThanThreeRowsPrintsNothing) {
    MoldTableForm form;
    form.ShowTotals(MoldTableForm::MTable::kFormwork);
    form.Print();
    EXPECT_TRUE(stand_.system.sent.empty());
}

} // namespace
