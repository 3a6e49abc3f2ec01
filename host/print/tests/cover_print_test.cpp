// The cover page printed: the text fields with and without a data source, and the default
// page through the PDF printer, read back with pdftotext.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "host/print/cover_print.h"
#include "host/print/cover_service.h"
#include "host/print/cover_shape.h"
#include "host/print/rebar_list_print.h"
#include "platform/print/printer_catalog.h"
#include "platform/print/tests/print_test_support.h"

namespace {

namespace fs = std::filesystem;
using host::print::CoverService;

// Stands in for the open project with fixed answers. The text methods append to the string they
// are given, so the fields of one line can be filled in one after another.
class FakeService final : public CoverService {
public:
    void ProjectText(std::wstring& out) override { out += L"测试工程"; }
    void BuildingText(std::wstring& out) override { out += L"1#楼"; }
    void FloorText(std::wstring& out) override { out += L"一层"; }
    void ListTitle(std::wstring& out) override { out += L"1#楼梁料表"; }
    int SameFloorCount() override { return 3; }
    void WeightTable(Rows& out) override {
        out = {{L"C25", L"185.10"}, {L"A8", L"37.91"}, {L"总计", L"223.01"}};
        // Counts the requests, so that a test can tell how often one print asks for the table.
        ++weightAsks;
    }
    void JointTable(Rows&) override {}
    int weightAsks = 0;
};

// Runs the field replacement on a fresh text shape; the result depends on the service that is
// current at the time of the call.
std::wstring Expanded(const wchar_t* text) {
    host::print::CoverText shape;
    shape.text = text;
    std::wstring out;
    shape.ExpandFields(out);
    return out;
}

std::wstring Today() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    // tm_year counts from 1900 and tm_mon from 0, hence the 1900 and the 1.
    return std::to_wstring(t.tm_year + 1900) + L"年" + std::to_wstring(t.tm_mon + 1) + L"月" +
           std::to_wstring(t.tm_mday) + L"日";
}

TEST(CoverFields, WithAndWithoutADataSource) {
    // The service pointer is global, and the first round of cases is only valid while no service
    // is set.
    ASSERT_EQ(CoverService::current, nullptr);
    // Without a service the project's fields stay as typed, while the date is filled in both ways.
    // A backslash before the bracket is dropped and keeps the field as plain text.
    const struct {
        const wchar_t* typed;
        std::wstring without, with;
    } cases[] = {
        {L"项 目：[项目][栋号]", L"项 目：[项目][栋号]", L"项 目：测试工程1#楼"},
        {L"[日期]", Today(), Today()},
        {L"\\[日期]", L"[日期]", L"[日期]"},
        {L"[料表]/[楼层]x[相同]", L"[料表]/[楼层]x[相同]", L"1#楼梁料表/一层x3"},
        {L"[项 目]", L"[项 目]", L"[项 目]"}, // three characters between: no field
        {L"[其它]", L"[其它]", L"[其它]"},
        {L"[项目", L"[项目", L"[项目"},
        {L"", L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(Expanded(c.typed), c.without) << c.typed;
    FakeService service;
    CoverService::current = &service;
    for (const auto& c : cases) EXPECT_EQ(Expanded(c.typed), c.with) << c.typed;
    // The service is a local object, so the global pointer must be cleared before it goes out of
    // scope.
    CoverService::current = nullptr;
}

TEST(CoverPrint, DefaultPageThroughThePdfPrinterWithTheListsData) {
    FakeService service;
    CoverService::current = &service;
    host::print::RebarListPrintSource source;
    // The source keeps a pointer to this empty list, so the list has to live until the print is
    // done. The cover gets its content from the service, not from these rows.
    const std::vector<host::print::PrintRow> rows;
    source.rows = &rows;
    // No project folder: the default page stands in.
    source.printCover = [](ui::GdiPlusHelper& g, int width, int height) {
        host::print::PrintCoverPage(g, width, height, L"");
    };
    const fs::path dir = fs::temp_directory_path() / ("quarnel-cover-print-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path pdf = dir / "cover.pdf";
    EXPECT_EQ(host::print::PrintRebarList(source, platform::print::kPdfPrinterName, 1, false, 0, true,
                                          pdf.wstring().c_str()),
              0);
    // Cleared before the ASSERT below, which could otherwise leave the function with the pointer
    // aimed at a dead object.
    CoverService::current = nullptr;
    const fs::path txt = dir / "cover.txt";
    ASSERT_EQ(printtest::Run({"pdftotext", pdf.string(), txt.string()}), 0);
    const std::string text = printtest::ReadAll(txt);
    // The PDF's text layer may lose the last characters of a line (the platform lays its
    // words out in its own face), so the lines are checked by their beginnings.
    for (const char* expected : {"Morlet有限", "项 目：测试工程1#", "部 位：1#楼梁料表", "重量统计表", "审核", "C25",
                                 "185.10", "总计", "223.01"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // A field left in brackets would mean that the page was printed without asking the service.
    EXPECT_EQ(text.find("[项目]"), std::string::npos) << text;
    // The weight table is asked for once in the whole print, not once for each row or cell.
    EXPECT_EQ(service.weightAsks, 1);
    // The folder is removed on the next line, so a PDF to look at by eye is first copied to the
    // path in this variable.
    if (const char* keep = std::getenv("QUARNEL_COVER_PDF")) fs::copy_file(pdf, keep, fs::copy_options::overwrite_existing);
    fs::remove_all(dir);
}

} // namespace
