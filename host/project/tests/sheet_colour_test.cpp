// One imported sheet in both of its views: the sheet form's DWG viewer and the floor drawing
// under the current floor. The import passes each record's colour word through unchanged and
// both views read it as 0x00BBGGRR, so every colour shows alike in both.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/project/sheet_services.h"
#include "platform/windows.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_records.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/dwgview/dwg_view.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// An import record as the DWG library hands it over: colour word, layer name, then doubles.
std::vector<std::uint8_t> Record(std::int32_t colour, const std::string& layer, const std::vector<double>& values) {
    std::vector<std::uint8_t> bytes(4);
    std::memcpy(bytes.data(), &colour, 4);
    bytes.push_back(static_cast<std::uint8_t>(layer.size()));
    bytes.insert(bytes.end(), layer.begin(), layer.end());
    for (double v : values) {
        std::uint8_t raw[8];
        std::memcpy(raw, &v, 8);
        bytes.insert(bytes.end(), raw, raw + 8);
    }
    return bytes;
}

struct ImportRecord {
    std::int32_t kind;
    std::vector<std::uint8_t> bytes;
};

// The sheet: a band of lines per colour word and a circle around them. No word here has the
// same look read either way round, so a view that reads red from the high byte shows other
// colours than the one that reads it from the low byte.
std::vector<ImportRecord> SheetRecords() {
    std::vector<ImportRecord> records;
    const std::int32_t words[] = {0x0000FF, 0x00FF00, 0x00FFFF, 0x0080FF};
    for (int band = 0; band < 4; ++band)
        for (int i = 0; i < 12; ++i) {
            const double y = band * 250.0 + i * 10.0;
            records.push_back({sys::kCadCodeLine, Record(words[band], "图框", {0.0, y, 2000.0, y})});
        }
    records.push_back({sys::kCadCodeCircle, Record(0x00FF00, "轴线", {1000.0, 430.0, 900.0})});
    return records;
}

// The DWG library's reading as the binding does it: one entity per record, built from the
// record's bytes.
DwgRead ImportSheet(const wchar_t*, sys::CadEntityList* target, SheetServices::Progress) {
    for (const ImportRecord& r : SheetRecords()) {
        std::unique_ptr<sys::CadEntity> entity;
        const auto size = static_cast<std::int32_t>(r.bytes.size());
        if (r.kind == sys::kCadCodeLine) entity = sys::CadLine::FromImport(r.bytes.data(), size);
        if (r.kind == sys::kCadCodeCircle) entity = sys::CadCircle::FromImport(r.bytes.data(), size);
        if (!entity) continue;
        sys::CadEntry entry;
        entry.entity = std::move(entity);
        target->push_back(std::move(entry));
    }
    return DwgRead::kRead;
}

using Picture = std::vector<std::uint32_t>;

Picture Capture(HWND window) {
    HDC screen = GetDC(window);
    HDC copy = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, kWidth, kHeight, screen, 0, 0, SRCCOPY);
    Picture out;
    if (bits) {
        const auto* p = static_cast<const std::uint32_t*>(bits);
        out.assign(p, p + static_cast<std::size_t>(kWidth) * kHeight);
        for (std::uint32_t& v : out) v &= 0xFFFFFF;
    }
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, screen);
    return out;
}

std::map<std::uint32_t, int> Histogram(const Picture& picture) {
    std::map<std::uint32_t, int> counts;
    for (std::uint32_t v : picture) ++counts[v];
    return counts;
}

void Pump() {
    MSG msg;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < end) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    }
}

sys::DocumentA* g_document = nullptr;

LRESULT CALLBACK FloorViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_document && g_document->ViewWindow() == hwnd)
        if (const LRESULT result = g_document->WndProc(message, wParam, lParam)) return result;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class ImportedSheetColours : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = SheetServiceLinks();
        SheetServiceLinks().readDwgFile = &ImportSheet;
        static const bool registered = [] {
            WNDCLASSW cls{};
            cls.lpfnWndProc = &FloorViewProc;
            cls.lpszClassName = L"SheetColourFloorView";
            return RegisterClassW(&cls) != 0;
        }();
        ASSERT_TRUE(registered);
    }
    void TearDown() override {
        g_document = nullptr;
        document_.reset();
        if (floorWindow_) DestroyWindow(floorWindow_);
        SheetServiceLinks() = saved_;
    }

    SheetServices saved_;
    DwgView sheetView_;
    HWND floorWindow_ = nullptr;
    std::unique_ptr<sys::DocumentA> document_;
};

TEST_F(ImportedSheetColours, TheSheetViewAndTheFloorDrawingShowTheSameColours) {
    // The sheet form's viewer, the sheet read into it as its tree does.
    ASSERT_TRUE(sheetView_.Create(nullptr, WS_POPUP, RECT{20, 40, 20 + kWidth, 40 + kHeight}));
    DwgViewControl& control = sheetView_.Control();
    if (!control.Context()) GTEST_SKIP() << "no OpenGL on this display";
    DwgViewControl::Sheet* sheet = control.NewSheet();
    ReadSheetDwg(L"/project/图纸/一层.dwg", &sheet->objects);
    ASSERT_EQ(sheet->objects.size(), 49u);
    control.ShowSheet(sheet);
    control.Fit(false);
    ShowWindow(sheetView_.Window(), SW_SHOW);

    // The floor drawing: the same file read into the current floor's drawing, as "打开图纸"
    // does, drawn by the document as the floor's background.
    floorWindow_ = CreateWindowExW(0, L"SheetColourFloorView", L"floor", WS_POPUP, 40 + kWidth, 40, kWidth, kHeight,
                                   nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(floorWindow_, nullptr);
    ShowWindow(floorWindow_, SW_SHOW);
    document_ = std::make_unique<sys::DocumentA>(floorWindow_);
    g_document = document_.get();
    sys::InDatabase& database = *document_->GetInDatabase();
    sys::HandledObject* object = database.Lookup(database.CurrentFloorId());
    ASSERT_TRUE(object && object->IsKindOf(&sys::InBlockTable::ClassDesc)) << "a new document has a floor";
    auto* floor = static_cast<sys::InBlockTable*>(object);
    // The floor's own marks (the axes in the corner) before any sheet lies under it.
    document_->SetDisplayMode(0);
    Pump();
    document_->Redraw();
    Pump();
    const auto bare = Histogram(Capture(floorWindow_));
    auto drawing = std::make_unique<sys::FloorDrawing>();
    drawing->SetName(L"一层.dwg");
    ReadSheetDwg(L"/project/图纸/一层.dwg", &drawing->Entries());
    floor->SetDrawing(drawing.get());
    database.Drawings().push_back(std::move(drawing));
    document_->SetDisplayMode(0);
    document_->ZoomExtents();

    Pump();
    InvalidateRect(sheetView_.Window(), nullptr, FALSE);
    UpdateWindow(sheetView_.Window());
    document_->Redraw();
    Pump();
    const auto sheetColours = Histogram(Capture(sheetView_.Window()));
    const auto floorColours = Histogram(Capture(floorWindow_));
    const auto count = [](const std::map<std::uint32_t, int>& h, std::uint32_t c) {
        const auto found = h.find(c);
        return found == h.end() ? 0 : found->second;
    };
    // As red, green, blue: what the words mean, and what they would look like the other way.
    const std::uint32_t shown[] = {0xFF0000, 0x00FF00, 0xFFFF00, 0xFF8000};
    const std::uint32_t swapped[] = {0x0000FF, 0x00FFFF, 0x0080FF};
    for (std::uint32_t c : shown) {
        EXPECT_GE(count(sheetColours, c), 50) << std::hex << "sheet view " << c;
        EXPECT_GE(count(floorColours, c), 50) << std::hex << "floor drawing " << c;
    }
    for (std::uint32_t c : swapped) {
        EXPECT_EQ(count(sheetColours, c), 0) << std::hex << "sheet view " << c;
        EXPECT_EQ(count(floorColours, c), count(bare, c)) << std::hex << "floor drawing " << c;
    }
}

} // namespace
