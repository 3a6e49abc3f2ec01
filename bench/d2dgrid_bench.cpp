// Direct2D grid speed on a table model of 100 000 rows x 20 columns (null display driver, the
// grid attached to a 1000 x 700 child window): setting the model with its first paint, a
// repaint alone, dragging the vertical thumb one step at a time through the table, and the
// wheel three rows a notch. Counters per iteration: the model's calls, the calls about cells,
// and how many rows lie between the first and the last row asked about a cell (the view's,
// whatever the table's size).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/datagrid/data_grid_view.h"
#include "tolvek/sys/datagrid/grid_document.h"
#include "tolvek/sys/datagrid/scroll_thumbs.h"
#include "tolvek/sys/datagrid/text_buffer.h"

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
constexpr int kRowHeight = 22;
constexpr int kHeaderHeight = 24;

// Answers every cell from its position and counts what it is asked. Every 50th row has a
// merged block over its first two columns.
class CountingModel final : public sys::DataGridView::Document {
public:
    int GetColumnCount() override { return kColumns; }
    int GetRowCount() override { return kRows; }
    int GetColumnWidth(int column) override {
        ++calls;
        return column < 0 ? 50 : 80;
    }
    int GetRowHeight(int row) override {
        ++calls;
        return row < 0 ? kHeaderHeight : kRowHeight;
    }
    int GetCellFlags(int column, int row) override {
        Cell(row);
        return column == 7 ? 0x8001 : 1;
    }
    void GetMergedRange(int column, int row, sys::DataGridView::Range* out) override {
        Cell(row);
        if (row % 50 == 0 && column >= 0 && column < 2) *out = sys::DataGridView::MakeRange(0, row, 2, 1);
    }
    void GetCellText(int column, int row, sys::DataGridView::TextBuffer* out) override {
        Cell(row);
        if (row < 0)
            out->Format(L"列%d", column + 1);
        else if (column < 0)
            out->Format(L"%d", row + 1);
        else
            out->Format(L"KL%d-%d", row, column);
    }
    std::uint32_t GetCellBackColor(int column, int row) override {
        Cell(row);
        return column == 5 ? 0xE0FFE0 : 0xFFFFFF;
    }

    void Reset() {
        calls = 0;
        cellCalls = 0;
        lowest_ = kRows;
        highest_ = -1;
    }
    // Rows from the first to the last asked about since Reset.
    long long RowsSpanned() const { return highest_ >= lowest_ ? highest_ - lowest_ + 1 : 0; }

    long long calls = 0;
    long long cellCalls = 0;

private:
    void Cell(int row) {
        ++calls;
        ++cellCalls;
        if (row >= 0) {
            lowest_ = std::min(lowest_, row);
            highest_ = std::max(highest_, row);
        }
    }
    int lowest_ = kRows;
    int highest_ = -1;
};

// The grid on a child window of a shown pop-up.
struct Bench {
    Bench() {
        PlatformUseNullDriver();
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = L"D2DGridBenchHost";
        RegisterClassW(&wc);
        wc.lpszClassName = L"D2DGridBenchChild";
        RegisterClassW(&wc);
        host = CreateWindowExW(0, L"D2DGridBenchHost", L"grid", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight,
                               nullptr, nullptr, nullptr, nullptr);
        child = CreateWindowExW(0, L"D2DGridBenchChild", L"", WS_CHILD | WS_VISIBLE, 0, 0, kWidth, kHeight,
                                host, nullptr, nullptr, nullptr);
        grid.Attach(child);
    }
    ~Bench() {
        DestroyWindow(child);
        DestroyWindow(host);
    }
    HWND host = nullptr;
    HWND child = nullptr;
    sys::DataGridView grid;
    CountingModel model;
};

// Sums of the counts over the iterations.
struct Counts {
    long long calls = 0;
    long long cellCalls = 0;
    long long rowsSpanned = 0;

    void Add(const CountingModel& model) {
        calls += model.calls;
        cellCalls += model.cellCalls;
        rowsSpanned += model.RowsSpanned();
    }
    void Report(benchmark::State& state) const {
        const auto avg = benchmark::Counter::kAvgIterations;
        state.counters["model_calls"] = benchmark::Counter(static_cast<double>(calls), avg);
        state.counters["cell_calls"] = benchmark::Counter(static_cast<double>(cellCalls), avg);
        state.counters["rows_asked"] = benchmark::Counter(static_cast<double>(rowsSpanned), avg);
    }
};

// Setting the model, which paints at once: the first picture of the table.
void BM_D2DGridSetDocumentAndFirstPaint(benchmark::State& state) {
    Bench b;
    Counts counts;
    for (auto _ : state) {
        b.model.Reset();
        b.grid.SetDocument(&b.model);
        counts.Add(b.model);
        state.PauseTiming();
        b.grid.SetDocument(nullptr);
        state.ResumeTiming();
    }
    counts.Report(state);
}

// A repaint of the table in the middle, the model set once before.
void BM_D2DGridRepaint(benchmark::State& state) {
    Bench b;
    b.grid.SetDocument(&b.model);
    b.grid.SetFirstRow(kRows / 2);
    Counts counts;
    for (auto _ : state) {
        b.model.Reset();
        b.grid.Refresh();
        counts.Add(b.model);
    }
    counts.Report(state);
}

// The vertical thumb pressed and moved down one pixel a step (about 150 rows), back to the
// top past the end; every move repaints.
void BM_D2DGridThumbScroll(benchmark::State& state) {
    Bench b;
    b.grid.SetDocument(&b.model);
    const sys::DataGridView::ScrollV& thumb = b.grid.GetScrollV();
    const int x = static_cast<int>(thumb.left + thumb.width / 2);
    const int top = static_cast<int>(thumb.top + thumb.height / 2);
    const int travel = static_cast<int>(kHeight - 6 - thumb.height);
    b.grid.OnMouseDown(1, x, top);
    int moved = 0;
    Counts counts;
    for (auto _ : state) {
        moved = moved >= travel ? 0 : moved + 1;
        b.model.Reset();
        b.grid.OnMouseMove(MK_LBUTTON, x, top + moved);
        counts.Add(b.model);
    }
    b.grid.OnMouseUp(1, x, top + moved);
    counts.Report(state);
}

// One wheel notch down (three rows) and its repaint, back to the top at the end.
void BM_D2DGridWheelScroll(benchmark::State& state) {
    Bench b;
    b.grid.SetDocument(&b.model);
    Counts counts;
    for (auto _ : state) {
        if (b.grid.GetFirstRow() >= kRows - 1) b.grid.SetFirstRow(0);
        b.model.Reset();
        b.grid.OnMouseWheel(0, -WHEEL_DELTA);
        counts.Add(b.model);
    }
    counts.Report(state);
}

} // namespace

BENCHMARK(BM_D2DGridSetDocumentAndFirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_D2DGridRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_D2DGridThumbScroll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_D2DGridWheelScroll)->Unit(benchmark::kMillisecond);
