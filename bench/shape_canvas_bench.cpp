// Shape canvas speed (null display driver): stopping a worker thread that waits on its queue
// (the stop request is posted and the canvas waits until the worker has returned), loading a
// schematic document, and painting it.
#include <benchmark/benchmark.h>

#include <atomic>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/shape/gdiplus_init.h"
#include "tolvek/ui/shape/shape_control.h"

// fontconfig keeps the elements of its patterns behind offsets, which the leak checker of
// sanitised builds cannot follow.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

const wchar_t kSketch[] =
    L"<Document AllShow='True'>"
    L"<LWPOLYLINE Closed='True' Color='0'><Point X='0' Y='0'/><Point X='1200' Y='0'/>"
    L"<Point X='1200' Y='700'/><Point X='0' Y='700'/></LWPOLYLINE>"
    L"<LWPOLYLINE Closed='True' Width='12' Color='FF0000'><Point X='150' Y='150'/>"
    L"<Point X='550' Y='150' Bulge='0.4142'/><Point X='650' Y='250'/><Point X='650' Y='550'/>"
    L"<Point X='150' Y='550' Bulge='1'/></LWPOLYLINE>"
    L"<LINE SPx='50' SPy='350' EPx='750' EPy='350' Color='212830'/>"
    L"<CIRCLE X='400' Y='350' R='60' Color='FF'/>"
    L"<ARC X='400' Y='350' R='120' SA='0.5' EA='2' Color='8000'/>"
    L"<TEXT X='800' Y='550' Height='60' ID='1' Color='FF'/>"
    L"<TEXT X='800' Y='620' Height='50' Text='截面' FontStyle='1' Color='0'/>"
    L"<CHECK X='800' Y='300' Height='50' ID='2' Text='拉箍筋' Color='0'/>"
    L"</Document>";

// Without a buffer the answer is 1 for any id. Otherwise seven characters are written with no
// terminator, so the caller has to go by the returned length: 7 for id 1, 0 for the others.
int GetValue(std::uint16_t id, void*, wchar_t* buffer) {
    if (buffer == nullptr) return 1;
    const wchar_t value[] = L"Φ12@150";
    for (int i = 0; i < 7; ++i)
        buffer[i] = value[i];
    return id == 1 ? 7 : 0;
}

void SetValue(std::uint16_t, const wchar_t*, void*, ui::ShapeControl::ManageShape*) {}

// A shown form holding one canvas of 600 x 400 pixels.
struct Canvas {
    Canvas() {
        // The null driver has to be chosen before ShowModeless brings the form up.
        PlatformUseNullDriver();
        ui::GdiplusInit();
        form.SetStartPosition(0);
        form.SetBorderStyle(0);
        form.SetBounds(0, 0, 620, 420);
        control.SetBounds(10, 10, 600, 400);
        form.AddChild(&control);
        form.ShowModeless(nullptr);
    }
    // Runs before the members are destroyed, so the form and its child control still exist while
    // the window goes down.
    ~Canvas() {
        if (form.Hwnd() != nullptr) DestroyWindow(form.Hwnd());
    }
    ui::Form form;
    ui::ShapeControl control;
};

struct Worker {
    std::atomic<bool> running{false};
};

DWORD WINAPI WaitForStop(LPVOID parameter) {
    auto* worker = static_cast<Worker*>(parameter);
    MSG msg;
    // A thread has no message queue until it first calls a message function, and messages posted
    // to it before that are lost. Peeking creates the queue, and only then does running tell the
    // benchmark that a stop request can arrive.
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
    worker->running = true;
    // GetMessageW returns 0 on WM_QUIT and -1 on an error, so both end the loop as well as the
    // stop request.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        if (msg.message == ui::ShapeControl::InvokeMessage() && msg.wParam == 0) break;
    return 0;
}

void BM_StopWorker(benchmark::State& state) {
    Canvas canvas;
    for (auto _ : state) {
        state.PauseTiming();
        // The thread writes to this local object, so it must not outlive the pass; StopWorker's
        // wait for the thread ensures that.
        Worker worker;
        DWORD id = 0;
        HANDLE thread = CreateThread(nullptr, 0, &WaitForStop, &worker, 0, &id);
        while (!worker.running)
            Sleep(0);
        canvas.control.AttachWorker(thread, id);
        state.ResumeTiming();
        canvas.control.StopWorker();
    }
}
// The calling thread spends the stop mostly waiting, which costs no CPU time, so wall time is
// measured.
BENCHMARK(BM_StopWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadSchematic(benchmark::State& state) {
    Canvas canvas;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            canvas.control.LoadDocument(nullptr, 0, kSketch, &GetValue, &SetValue, nullptr, 0xFFFFFF));
}
BENCHMARK(BM_LoadSchematic)->Unit(benchmark::kMillisecond);

void BM_PaintSchematic(benchmark::State& state) {
    Canvas canvas;
    // Loaded once before the loop, so that only painting is timed.
    canvas.control.LoadDocument(nullptr, 0, kSketch, &GetValue, &SetValue, nullptr, 0xFFFFFF);
    for (auto _ : state)
        canvas.control.OnPaint();
}
BENCHMARK(BM_PaintSchematic)->Unit(benchmark::kMillisecond);

} // namespace
