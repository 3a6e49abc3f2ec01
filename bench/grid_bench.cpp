// Table grid speed (null display driver, painted into a memory DC).
//
// Painting, on a table model of 100 000 rows x 20 columns: attaching the model and the first
// paint, and a full-page scroll (thumb tracking one page down) with the paint that follows.
// Counters per iteration: the model's calls, the calls about cells, and the rows outside the
// view that were asked about a cell.
//
// Scrolling, at 1 000 and 100 000 rows of a model whose row heights come from the text lines
// of each row (every height question scans the row's texts, as a real table measures them):
// the view pages from the top to the end through 64 stations spread evenly over the table,
// and at each station the timed steps run (the moves between stations by thumb are not
// timed, except in the thumb row, where they are the steps):
//   BM_LineSteps      two lines down and two up (the bar's arrows)
//   BM_PageSteps      two pages down and two up, the thumb dragged a page at a time (the
//                     grid leaves the bar's page requests alone)
//   BM_ThumbTracking  the thumb dragged onto the station
//   BM_WheelSteps     two wheel notches down and two up
// Time is per iteration (all stations); heights_per_step counts the model's height questions
// per step. After the rows the program prints each step's time at 100 000 rows over its time
// at 1 000: a flat step (one that touches only the rows in view) stays near 1.
// --benchmark_repetitions=N widens the spread (5 by default for the scrolling rows).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"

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
struct Surface {
    Surface() {
        PlatformUseNullDriver();
        static const bool registered = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = HostProc;
            wc.lpszClassName = L"GridBenchHost";
            return RegisterClassW(&wc) != 0;
        }();
        (void)registered;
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
    ~Surface() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        grid.SetDocument(nullptr);
        DestroyWindow(host);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HWND host = nullptr;
    ui::DataGridView grid;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
};

struct Bench : Surface {
    ~Bench() { grid.SetDocument(nullptr); }
    // The rows a paint from the first visible row shows: the cell area is the height less
    // the header and the horizontal bar.
    int LastRowInView() const { return grid.GetFirstVisibleRow() + (kHeight - 24 - 18) / 22 + 1; }

    CountingModel model;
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

// ---- scrolling at 1 000 and 100 000 rows ----

constexpr int kTextColumns = 3; // the columns whose texts set a row's height
constexpr int kStations = 64;
constexpr int kStepsPerStation = 4;

// Row heights from text lines: 6 pixels of margin and 16 a line, the row as high as its
// tallest text. Texts are made once; every height question counts the lines again.
class TextLinesModel : public ui::DataGridView::Document {
public:
    explicit TextLinesModel(int rows) : rows_(rows) {
        texts_.reserve(static_cast<std::size_t>(rows) * kTextColumns);
        for (int r = 0; r < rows; ++r) {
            const std::wstring mark = L"KL" + std::to_wstring(r + 1);
            texts_.push_back(mark);
            texts_.push_back(r % 5 == 0 ? L"上部 2C25\n下部 4C22" : L"4C20");
            texts_.push_back(r % 11 == 0   ? L"箍筋 C8@100/200(2)\n腰筋 G4C12\n拉筋 C6@400"
                             : r % 3 == 0 ? L"C8@100(2)"
                                          : L"");
        }
    }

    int GetColumnCount() override { return kColumns; }
    int GetRowCount() override { return rows_; }
    int GetColumnWidth(int column) override { return column < 0 ? 40 : 80; }
    int GetRowHeight(int row) override {
        ++heightCalls;
        if (row < 0 || row >= rows_) return 24;
        int lines = 1;
        for (int c = 0; c < kTextColumns; ++c)
            lines = std::max(lines, LinesOf(Text(c, row)));
        return 6 + 16 * lines;
    }
    int GetCellText(int column, int row, wchar_t* buffer) override {
        std::wstring text;
        if (row < 0)
            text = L"列" + std::to_wstring(column + 1);
        else if (column < 0)
            text = std::to_wstring(row + 1);
        else if (column < kTextColumns && row < rows_)
            text = Text(column, row);
        text.copy(buffer, text.size());
        buffer[text.size()] = L'\0';
        return static_cast<int>(text.size());
    }

    long long heightCalls = 0;

private:
    const std::wstring& Text(int column, int row) const {
        return texts_[static_cast<std::size_t>(row) * kTextColumns + static_cast<std::size_t>(column)];
    }
    static int LinesOf(const std::wstring& text) {
        return 1 + static_cast<int>(std::count(text.begin(), text.end(), L'\n'));
    }

    int rows_;
    std::vector<std::wstring> texts_;
};

using Clock = std::chrono::steady_clock;

void Request(ui::DataGridView& grid, int code, int trackPosition = 0) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    grid.VerticalBar().GetInfo(&info);
    info.fMask = static_cast<UINT>(code);
    info.nTrackPos = trackPosition;
    grid.OnVScroll(&grid.VerticalBar(), &info);
}

int BarPosition(ui::DataGridView& grid) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    grid.VerticalBar().GetInfo(&info);
    return info.nPos;
}

int BarPage(ui::DataGridView& grid) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    grid.VerticalBar().GetInfo(&info);
    return static_cast<int>(info.nPage);
}

enum class Step { Line, Page, Thumb, Wheel };

// The grid over a text-lines model, with the thumb position of each station (the top of its
// first row, plus one, so that tracking there brings that row to the top).
struct ScrollBench : Surface {
    explicit ScrollBench(int rows) : model(rows) {
        grid.SetDocument(&model);
        std::vector<long long> top(static_cast<std::size_t>(rows) + 1, 0);
        for (int r = 0; r < rows; ++r)
            top[static_cast<std::size_t>(r) + 1] = top[static_cast<std::size_t>(r)] + model.GetRowHeight(r);
        const int last = std::max(rows - 1 - kStepsPerStation * 2, 0);
        for (int k = 0; k < kStations; ++k) {
            const auto row = static_cast<std::size_t>(static_cast<long long>(last) * k / (kStations - 1));
            stations.push_back(static_cast<int>(top[row] + 1));
        }
    }
    ~ScrollBench() { grid.SetDocument(nullptr); }

    TextLinesModel model;
    std::vector<int> stations;
};

void RunSteps(ui::DataGridView& grid, Step step) {
    switch (step) {
    case Step::Line:
        for (int code : {SB_LINEDOWN, SB_LINEDOWN, SB_LINEUP, SB_LINEUP})
            Request(grid, code);
        break;
    case Step::Page:
        for (int sign : {1, 1, -1, -1})
            Request(grid, SB_THUMBTRACK, BarPosition(grid) + sign * BarPage(grid));
        break;
    case Step::Wheel:
        for (int delta : {-120, -120, 120, 120})
            grid.OnMouseWheel(0, delta, kWidth / 2, kHeight / 2);
        break;
    case Step::Thumb:
        break;
    }
}

void ScrollSteps(benchmark::State& state, Step step) {
    ScrollBench b(static_cast<int>(state.range(0)));
    const int stepsPerStation = step == Step::Thumb ? 1 : kStepsPerStation;
    long long heights = 0;
    long long steps = 0;
    for (auto _ : state) {
        Clock::duration spent{};
        for (int position : b.stations) {
            b.model.heightCalls = 0;
            if (step == Step::Thumb) {
                const auto start = Clock::now();
                Request(b.grid, SB_THUMBTRACK, position);
                spent += Clock::now() - start;
                heights += b.model.heightCalls;
                continue;
            }
            Request(b.grid, SB_THUMBTRACK, position);
            b.model.heightCalls = 0;
            const auto start = Clock::now();
            RunSteps(b.grid, step);
            spent += Clock::now() - start;
            heights += b.model.heightCalls;
        }
        steps += static_cast<long long>(b.stations.size()) * stepsPerStation;
        benchmark::DoNotOptimize(b.grid.GetFirstVisibleRow());
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
    }
    state.counters["heights_per_step"] =
        benchmark::Counter(steps > 0 ? static_cast<double>(heights) / static_cast<double>(steps) : 0);
    state.counters["rows"] = static_cast<double>(state.range(0));
}

void BM_LineSteps(benchmark::State& state) {
    ScrollSteps(state, Step::Line);
}
void BM_PageSteps(benchmark::State& state) {
    ScrollSteps(state, Step::Page);
}
void BM_ThumbTracking(benchmark::State& state) {
    ScrollSteps(state, Step::Thumb);
}
void BM_WheelSteps(benchmark::State& state) {
    ScrollSteps(state, Step::Wheel);
}

constexpr int kFewRows = 1000;
constexpr int kManyRows = 100000;

#define SCROLL_BENCHMARK(name)                                                                               \
    BENCHMARK(name)->Arg(kFewRows)->Arg(kManyRows)->Repetitions(5)->UseManualTime()->Unit(                 \
        benchmark::kMicrosecond)
SCROLL_BENCHMARK(BM_LineSteps);
SCROLL_BENCHMARK(BM_PageSteps);
SCROLL_BENCHMARK(BM_ThumbTracking);
SCROLL_BENCHMARK(BM_WheelSteps);

} // namespace

int main(int argc, char** argv) {
    auto pair = [](const char* label, const std::string& name) {
        return bench::RatioReporter::Ratio{label, name + "/" + std::to_string(kManyRows),
                                           name + "/" + std::to_string(kFewRows)};
    };
    return bench::RunWithRatios(argc, argv,
                                {pair("line steps, 100k rows / 1k", "BM_LineSteps"),
                                 pair("page steps, 100k rows / 1k", "BM_PageSteps"),
                                 pair("thumb tracking, 100k rows / 1k", "BM_ThumbTracking"),
                                 pair("wheel steps, 100k rows / 1k", "BM_WheelSteps")});
}
