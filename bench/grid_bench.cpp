// Table grid speed on a table model of 100 000 rows x 20 columns (null display driver, painted
// into a memory DC): attaching the model and the first paint, and a full-page scroll (thumb
// tracking one page down) with the paint that follows. Counters per iteration: the model's
// calls, the calls about cells, and the rows outside the view that were asked about a cell.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/grid/data_grid_view.h"

// fontconfig keeps the elements of its patterns behind offsets, which the leak checker of
// sanitised builds cannot follow.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 20;
constexpr int kWidth = 1000;
constexpr int kHeight = 700;

// Answers every cell from its position and counts what it is asked.
class CountingModel : public ui::DataGridView::Document {
public:
    int GetColumnCount() override { return kColumns; }
    int GetRowCount() override { return kRows; }
    int GetColumnWidth(int column) override {
        ++calls;
        return column < 0 ? 40 : 80;
    }
    int GetRowHeight(int row) override {
        ++calls;
        return row < 0 ? 24 : 22;
    }
    int GetCellKind(int column, int row) override {
        Cell(row);
        return column == 3 ? 3 : 1;
    }
    bool GetMergedRange(int, int row, ui::DataGridView::Range*) override {
        Cell(row);
        return false;
    }
    int GetCellText(int column, int row, wchar_t* buffer) override {
        Cell(row);
        const std::wstring text = row < 0 ? L"列" + std::to_wstring(column)
                                  : column < 0
                                      ? std::to_wstring(row + 1)
                                      : L"KL" + std::to_wstring(row) + L"-" + std::to_wstring(column);
        text.copy(buffer, text.size());
        buffer[text.size()] = L'\0';
        return static_cast<int>(text.size());
    }
    int GetCellTextColor(int, int row) override {
        Cell(row);
        return 0;
    }
    int GetCellBackColor(int column, int row) override {
        Cell(row);
        return column == 5 ? 0xE0FFE0 : 0;
    }
    bool PaintCell(ui::GdiPlusHelper*, int, int row, int, int) override {
        Cell(row);
        return false;
    }

    void Reset(int first, int last) {
        calls = 0;
        cellCalls = 0;
        outside = 0;
        first_ = first;
        last_ = last;
    }

    long long calls = 0;
    long long cellCalls = 0;
    long long outside = 0; // cell questions about rows outside [first, last]

private:
    void Cell(int row) {
        ++calls;
        ++cellCalls;
        if (row >= 0 && (row < first_ || row > last_)) ++outside;
    }
    int first_ = 0;
    int last_ = 0;
};

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A grid in a top-level window and a memory DC of its size.
struct Bench {
    Bench() {
        PlatformUseNullDriver();
        WNDCLASSW wc{};
        wc.lpfnWndProc = HostProc;
        wc.lpszClassName = L"GridBenchHost";
        RegisterClassW(&wc);
        host = CreateWindowExW(0, L"GridBenchHost", L"grid", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight,
                               nullptr, nullptr, nullptr, nullptr);
        grid.SetBounds(0, 0, kWidth, kHeight);
        grid.CreateWindowIn(host);
        dc = CreateCompatibleDC(nullptr);
        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = kWidth;
        bmi.bmiHeader.biHeight = -kHeight;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
        old = SelectObject(dc, bitmap);
    }
    ~Bench() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        grid.SetDocument(nullptr);
        DestroyWindow(host);
    }
    // The rows a paint from the first visible row shows: the cell area is the height less
    // the header and the horizontal bar.
    int LastRowInView() const { return grid.GetFirstVisibleRow() + (kHeight - 24 - 18) / 22 + 1; }

    HWND host = nullptr;
    ui::DataGridView grid;
    CountingModel model;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
};

void Report(benchmark::State& state, long long calls, long long cellCalls, long long outside) {
    const auto avg = benchmark::Counter::kAvgIterations;
    state.counters["model_calls"] = benchmark::Counter(static_cast<double>(calls), avg);
    state.counters["cell_calls"] = benchmark::Counter(static_cast<double>(cellCalls), avg);
    state.counters["cell_calls_outside_view"] = benchmark::Counter(static_cast<double>(outside), avg);
}

// Attaching the model (which measures every row for the scroll range) and the first paint.
void BM_GridAttachAndFirstPaint(benchmark::State& state) {
    Bench b;
    long long calls = 0, cellCalls = 0, outside = 0;
    for (auto _ : state) {
        b.model.Reset(0, (kHeight - 24 - 18) / 22 + 1);
        b.grid.SetDocument(&b.model);
        b.grid.Paint(b.dc);
        calls += b.model.calls;
        cellCalls += b.model.cellCalls;
        outside += b.model.outside;
    }
    Report(state, calls, cellCalls, outside);
}

// The first paint alone, the model attached once before.
void BM_GridFirstPaint(benchmark::State& state) {
    Bench b;
    b.grid.SetDocument(&b.model);
    long long calls = 0, cellCalls = 0, outside = 0;
    for (auto _ : state) {
        b.model.Reset(0, b.LastRowInView());
        b.grid.Paint(b.dc);
        calls += b.model.calls;
        cellCalls += b.model.cellCalls;
        outside += b.model.outside;
    }
    Report(state, calls, cellCalls, outside);
}

// One page down by thumb tracking (back to the top past the end), then the paint.
void BM_GridPageScroll(benchmark::State& state) {
    Bench b;
    b.grid.SetDocument(&b.model);
    b.grid.SetSelection(ui::DataGridView::Range{0, 1, 0, 1});
    long long calls = 0, cellCalls = 0, outside = 0;
    for (auto _ : state) {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        b.grid.VerticalBar().GetInfo(&info);
        info.fMask = SB_THUMBTRACK;
        info.nTrackPos = info.nPos + static_cast<int>(info.nPage);
        if (info.nTrackPos > info.nMax - static_cast<int>(info.nPage)) info.nTrackPos = 0;
        b.model.Reset(0, 0);
        b.grid.OnVScroll(&b.grid.VerticalBar(), &info);
        const long long scrollCalls = b.model.calls;
        b.model.Reset(b.grid.GetFirstVisibleRow(), b.LastRowInView());
        b.grid.Paint(b.dc);
        calls += scrollCalls + b.model.calls;
        cellCalls += b.model.cellCalls;
        // The current cell (row 0) is asked for its merged block by the selection frame.
        outside += b.model.outside;
    }
    Report(state, calls, cellCalls, outside);
}

BENCHMARK(BM_GridAttachAndFirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridFirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridPageScroll)->Unit(benchmark::kMillisecond);

} // namespace
