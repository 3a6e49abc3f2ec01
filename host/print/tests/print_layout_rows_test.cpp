// Layout drawings (排布图) of column members in the printed rebar list: the row made only with
// the sub-kind checked, its height from the drawing, the drawing painted in its cell, written
// into the exchange document and laid out on the printed pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "host/print/print_row_cells.h"
#include "host/print/print_rows.h"
#include "host/print/print_table.h"
#include "host/print/rebar_list_print.h"
#include "host/print/xml_draw.h"
#include "host/quantity/tests/list_fixture.h"
#include "platform/controls/tests/golden_support/window_golden.h"
#include "platform/print/printer_catalog.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace {

using host::print::PrintRow;
using host::print::PrintRowKind;
using host::print::PrintRowSet;
using listtest::ListBar;

// A column that has a layout drawing for every bar category but "箍筋": one diagonal line
// across a drawing of drawingWidth × drawingHeight.
class LayoutColumn : public listtest::ListMember {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) LayoutColumn(); }
    using ListMember::ListMember;
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    bool ExportLayout(const wchar_t* name, void* context) override {
        asked.push_back((name ? std::wstring(name) : L"(none)") + (context ? L"+drawing" : L""));
        if (name && std::wstring(name) == L"箍筋") return false;
        if (!context) return true;
        auto& image = *static_cast<sys::VectorImage*>(context);
        sys::VectorImage::Item line;
        line.kind = sys::VectorImage::kLine;
        line.lineWidth = 3.0f;
        line.values[0] = 0;
        line.values[1] = 0;
        line.values[3] = drawingWidth;
        line.values[4] = drawingHeight;
        image.items.push_back(line);
        image.minX = 0;
        image.minY = 0;
        image.maxX = drawingWidth;
        image.maxY = drawingHeight;
        return true;
    }

    static inline std::vector<std::wstring> asked;
    static inline float drawingWidth = 1200;
    static inline float drawingHeight = 600;
};
inline const sys::ClassDescriptor LayoutColumn::ClassDesc = {"LayoutColumn", &listtest::ListMember::ClassDesc,
                                                             &LayoutColumn::Create};

class PrintLayoutRowsTest : public listtest::ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        LayoutColumn::asked.clear();
        LayoutColumn::drawingWidth = 1200;
        LayoutColumn::drawingHeight = 600;
    }
    std::uint64_t AddColumn(const wchar_t* label, const wchar_t* category) {
        sys::Transaction* transaction = Db().BeginTransaction();
        LayoutColumn member(label, L"柱");
        const std::uint64_t id = transaction->AddObject(&member);
        ListBar bar(id, L"C22", 12, 3600, category);
        const std::uint64_t bars[] = {transaction->AddObject(&bar)};
        static_cast<LayoutColumn*>(transaction->GetObject(id, true))->bars.assign(std::begin(bars), std::end(bars));
        transaction->Commit();
        return id;
    }
    static void CheckLayout(PrintRowSet& set, bool on) {
        for (auto& category : set.categories)
            if (category.name == L"柱")
                for (auto& sub : category.subKinds)
                    if (sub.name == L"排布图") sub.checked = on;
    }
    static int Count(const PrintRowSet& set, PrintRowKind kind) {
        int n = 0;
        for (const PrintRow& row : set.rows) n += row.kind == kind;
        return n;
    }
};

TEST_F(PrintLayoutRowsTest, CheckedLayoutRowFollowsItsHeaderAndTakesItsHeightFromTheDrawing) {
    PrintRowSet set;
    set.memberIds = {AddColumn(L"KZ1", L"上接"), AddColumn(L"KZ2", L"箍筋"), AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"")})};
    set.CollectMembers(&Db());
    EXPECT_EQ(Count(set, PrintRowKind::Layout), 0); // unchecked by default
    CheckLayout(set, true);
    LayoutColumn::asked.clear();
    set.BuildRows(&Db());
    ASSERT_EQ(Count(set, PrintRowKind::Layout), 1); // KZ2's stirrups have no drawing; beams none
    ASSERT_GE(set.rows.size(), 3u);
    EXPECT_EQ(set.rows[0].kind, PrintRowKind::MemberHeader);
    EXPECT_EQ(set.rows[1].kind, PrintRowKind::Layout);
    EXPECT_EQ(set.rows[2].kind, PrintRowKind::Bar);
    // The build only asks whether there is one; the drawing is made when the row is shown.
    EXPECT_EQ(LayoutColumn::asked, (std::vector<std::wstring>{L"上接", L"箍筋"}));
    EXPECT_TRUE(set.rows[1].layout.IsEmpty());

    host::print::PrintTable table(set, nullptr);
    EXPECT_EQ(table.GetRowHeight(1), 400); // 600 high, clamped
    EXPECT_EQ(table.GetRowHeight(1), 400);
    EXPECT_EQ(LayoutColumn::asked.size(), 3u) << "made once, then kept in the row";
    EXPECT_EQ(LayoutColumn::asked.back(), L"上接+drawing");
    EXPECT_EQ(table.GetCellKind(3, 1), 0);
    ui::DataGridView::Range block{};
    ASSERT_TRUE(table.GetMergedRange(4, 1, &block));
    EXPECT_EQ(block.firstColumn, 0);
    EXPECT_EQ(block.columnCount, 7);

    // A low drawing gets the least layout row.
    LayoutColumn::drawingHeight = 50;
    set.BuildRows(&Db());
    EXPECT_EQ(table.GetRowHeight(1), 100);
}

TEST_F(PrintLayoutRowsTest, DrawingIsPaintedCentredInItsCellAndWrittenIntoTheDocument) {
    PrintRowSet set;
    set.memberIds = {AddColumn(L"KZ1", L"上接")};
    set.CollectMembers(&Db());
    CheckLayout(set, true);
    set.BuildRows(&Db());
    ASSERT_EQ(set.rows.at(1).kind, PrintRowKind::Layout);
    host::print::PrintTable table(set, nullptr);

    // 1200 × 600 in a 410 × 210 cell: scale 1/3, the line from (5, 5) to (405, 205).
    Gdiplus::Bitmap cell(410, 210);
    {
        ui::GdiPlusHelper g(&cell);
        g.SetFillColor(0xFFFFFFFF);
        g.FillRectangle(0, 0, 410, 210);
        EXPECT_FALSE(table.PaintCell(&g, 0, 0, 410, 210)) << "a header row is not the form's to paint";
        EXPECT_FALSE(table.PaintCell(&g, -1, 1, 410, 210)) << "the row header keeps its number";
        EXPECT_TRUE(table.PaintCell(&g, 0, 1, 410, 210));
        EXPECT_EQ(g.SetSmoothingMode(Gdiplus::SmoothingModeDefault), Gdiplus::SmoothingModeDefault)
            << "smoothing set back after the drawing";
    }
    auto dark = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                Gdiplus::Color c;
                cell.GetPixel(x + dx, y + dy, &c);
                if (c.GetR() < 128) return true;
            }
        return false;
    };
    // The drawing's y axis points up: the line rises from the lower left corner.
    EXPECT_TRUE(dark(205, 105));
    EXPECT_TRUE(dark(25, 195));
    EXPECT_FALSE(dark(25, 15));
    EXPECT_FALSE(dark(385, 195));

    // The exchange document carries the drawing's size and its packed bytes.
    const std::vector<host::print::ExchangeRow> rows = host::print::MakeExchangeRows(set.rows, nullptr);
    ASSERT_EQ(rows.at(1).kind, host::print::ExchangeRowKind::Layout);
    EXPECT_EQ(rows[1].layoutWidth, 1200);
    EXPECT_EQ(rows[1].layoutHeight, 600);
    EXPECT_FALSE(rows[1].layoutBase64.empty());
    host::print::XmlDraw writer;
    writer.WriteRows(rows);
    EXPECT_NE(writer.Bytes().find("<Image W=\"1200\" H=\"600\">" + rows[1].layoutBase64 + "</Image>"), std::string::npos)
        << writer.Bytes();
}

TEST_F(PrintLayoutRowsTest, PrintedPagesGiveEachDrawingItsHeight) {
    PrintRowSet set;
    for (int i = 1; i <= 6; ++i) set.memberIds.push_back(AddColumn((L"KZ" + std::to_wstring(i)).c_str(), L"上接"));
    set.CollectMembers(&Db());
    host::print::RebarListPrintSource source;
    source.rows = &set.rows;
    source.title = L"柱料表";
    auto pages = [&] { return host::print::PrintRebarList(source, platform::print::kPdfPrinterName, 1, true, 0, false); };
    const int without = pages();
    EXPECT_EQ(without, 1); // six columns of two rows each fit on one page
    CheckLayout(set, true);
    set.BuildRows(&Db());
    ASSERT_EQ(Count(set, PrintRowKind::Layout), 6);
    // Six drawings of 400 page units (of 1/100 inch) take more than one A4 page.
    const int drawn = pages();
    EXPECT_GE(drawn, 3);
    if (const char* keep = std::getenv("QUARNEL_PRINT_LAYOUT_PDF")) {
        EXPECT_EQ(host::print::PrintRebarList(source, platform::print::kPdfPrinterName, 1, false, drawn, false,
                                              std::filesystem::path(keep).wstring().c_str()),
                  drawn);
    }
    // Drawings without a size print as plain rows.
    LayoutColumn::drawingHeight = 0;
    LayoutColumn::drawingWidth = 0;
    set.BuildRows(&Db());
    EXPECT_EQ(pages(), 1);
}

// A picture of the table with a layout row where QUARNEL_PRINT_LAYOUT_SCREENSHOT says (run
// under an X display).
TEST_F(PrintLayoutRowsTest, Screenshot) {
    const char* path = std::getenv("QUARNEL_PRINT_LAYOUT_SCREENSHOT");
    if (!path) GTEST_SKIP() << "QUARNEL_PRINT_LAYOUT_SCREENSHOT names no picture";
    PrintRowSet set;
    set.memberIds = {AddColumn(L"KZ1", L"上接")};
    set.CollectMembers(&Db());
    CheckLayout(set, true);
    set.BuildRows(&Db());
    HWND frame = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 900, 500, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(frame, nullptr);
    {
        ui::DataGridView grid;
        grid.CreateWindowIn(frame);
        ::SetWindowPos(grid.Hwnd(), nullptr, 0, 0, 900, 500, SWP_NOZORDER | SWP_SHOWWINDOW);
        host::print::PrintTable table(set, &grid);
        table.symbolFont = grid.AddFont(L"DODI", 12.0f, 0);
        table.textFont = grid.AddFont(L"宋体", 12.0f, 0);
        table.boldFont = grid.AddFont(L"宋体", 14.0f, 1);
        grid.SetDocument(&table);
        InvalidateRect(grid.Hwnd(), nullptr, TRUE);
        UpdateWindow(grid.Hwnd());
        MSG msg;
        for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) DispatchMessageW(&msg);
        windowgolden::Picture picture(900, 500);
        ASSERT_TRUE(picture.Valid());
        windowgolden::Composite(picture, frame, POINT{0, 0});
        EXPECT_TRUE(windowgolden::SavePng(picture, std::filesystem::path(path)));
        grid.SetDocument(nullptr);
        DestroyWindow(grid.Hwnd());
    }
    DestroyWindow(frame);
}

} // namespace
