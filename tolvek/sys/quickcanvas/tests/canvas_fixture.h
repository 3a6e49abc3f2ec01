// Test helpers of the quick canvas: a host main window that makes the recording renderer, a
// shown form with one canvas window, sketch items, and pointer and key input injected at
// client pixels (one pixel is one world unit).
#pragma once

#include <atomic>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_shape.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"
#include "tolvek/sys/quickcanvas/tool_default.h"

namespace quicktest {

constexpr DWORD kLongWait = 10000;
// Runs a std::function<void()>* given as lParam on the window's thread.
constexpr UINT kRunOnCanvasThread = WM_APP + 1;

inline void Pump() {
    MSG msg;
    // The cap of 10000 messages ends the loop even when handling one message keeps putting another
    // in the queue.
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

inline bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        // Messages are handled before done is asked, so what they changed counts at once, and done
        // is asked before the clock, so a condition met in the last round still answers true.
        Pump();
        if (done()) return true;
        if (GetTickCount64() - start > kLongWait) return false;
        // Wakes on new input or after 10 ms; the time limit lets it notice a value that another
        // thread set without sending a message.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Makes its part of an undo step itself, as the canvas asks of items.
template <class Item>
void Recorded(Item* item, QuickDraw* canvas) {
    // Called before the item changes. Without a canvas nothing is recorded. A record that is
    // already open is used and left open, since closing it here would end the caller's undo step
    // early.
    if (canvas == nullptr) return;
    const bool open = canvas->currentRecord == nullptr;
    if (open) canvas->BeginRecord();
    canvas->RecordModify(item);
    if (open) canvas->EndRecord();
}

// A straight bar from a to b with an optional label at its middle (editable under tag 7);
// its two ends are grips.
class Bar final : public QuickDraw::IShape {
public:
    Bar(Point2d from, Point2d to, std::wstring text = L"") : a(from), b(to), label(std::move(text)) {}

    IShape* Clone(IShape* target) override {
        if (target == nullptr) return new Bar(*this);
        auto* bar = static_cast<Bar*>(target);
        bar->a = a;
        bar->b = b;
        bar->label = label;
        return bar;
    }
    void Draw(QuickDraw::IRender* r, bool) override {
        r->DrawLine(a, b);
        if (!label.empty()) {
            // The label sits halfway, at 200,100 for a bar from 100,100 to 300,100, and is drawn
            // under the same 7 that SetText accepts as its tag.
            const Point2d m = (a + b) / 2;
            r->SetTextKey(7);
            r->DrawText(label.c_str(), static_cast<int>(label.size()), m, 10, 0, 1, 1);
        }
    }
    void GetGrips(QuickDraw::IGripList* list) override {
        // The pointers are only the numbers 1 and 2, telling the ends apart in MoveGrip; they must
        // not be followed.
        list->Add(a, reinterpret_cast<void*>(1), false);
        list->Add(b, reinterpret_cast<void*>(2), false);
    }
    void MoveGrip(void* data, const Point2d& delta, const wchar_t* text, int, QuickDraw* canvas) override {
        Recorded(this, canvas);
        if (canvas != nullptr) ++gripMoves;
        // Anything but 1 means the end b. Typed text replaces delta: it gives the end's x as a
        // distance from the other end and leaves y alone, so 50 for b with a.x at 100 puts b.x at
        // 150.
        Point2d& end = data == reinterpret_cast<void*>(1) ? a : b;
        if (text != nullptr)
            end.x = (data == reinterpret_cast<void*>(1) ? b.x : a.x) + std::wcstod(text, nullptr);
        else
            end = end + delta;
    }
    void SetText(std::uint64_t tag, const wchar_t* text, unsigned length, QuickDraw* canvas) override {
        if (tag != 7) return;
        Recorded(this, canvas);
        label.assign(text, length);
    }
    void TransformBy(const sys::Matrix44& m, QuickDraw* canvas) override {
        Recorded(this, canvas);
        // Only the shift in the matrix's fourth row is applied; a turn or scale in it has no
        // effect on the bar.
        a = a + Point2d(m.m[3][0], m.m[3][1]);
        b = b + Point2d(m.m[3][0], m.m[3][1]);
    }
    bool IsDraggable() override { return true; }

    Point2d a;
    Point2d b;
    std::wstring label;
    int gripMoves = 0;
};

// An aligned dimension between two points, its line through a third.
class DimensionItem final : public QuickDraw::IShape {
public:
    DimensionItem(Point2d from, Point2d to, Point2d at) : p1(from), p2(to), through(at) {}
    void Draw(QuickDraw::IRender* r, bool) override { style.DrawAligned(r, p1, p2, through); }

    Point2d p1;
    Point2d p2;
    Point2d through;
    sys::QuickDimension style;
};

// Writes the canvas's notices down as text in the order they come, so one comparison checks
// content, order and number. Coordinates lose their fraction, and to_string gives a double six
// decimals, so 20.0 reads 20.000000.
class JournalCanvas : public QuickDraw {
public:
    void OnSelectionChanged(int count) override { journal.push_back("selection " + std::to_string(count)); }
    void OnShapePicked(IShape*, const Point2d& at) override {
        journal.push_back("picked " + std::to_string(static_cast<int>(at.x)) + "," +
                          std::to_string(static_cast<int>(at.y)));
    }
    void OnLine(const Point2d& from, const Point2d& to, double tolerance) override {
        journal.push_back("line " + std::to_string(static_cast<int>(from.x)) + "," +
                          std::to_string(static_cast<int>(to.x)) + " " + std::to_string(tolerance));
    }
    std::vector<std::string> journal;
};

class MainWindowApplication final : public test::FakeApplication {
public:
    HWND GetMainWindow() override { return mainWindow; }
    HWND mainWindow = nullptr;
};

class CanvasTest : public ::testing::Test {
protected:
    // The order matters: classes before windows, and renderer_ before MainProc can be asked for
    // it. A mouse button still down from an earlier test is let go first, as it would change what
    // the next press or move means.
    void SetUp() override {
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        RegisterClasses();
        renderer_ = &renderer;
        main_ = CreateWindowExW(0, L"QuickTestMain", L"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
        app.mainWindow = main_;
        sys::SetAppInstance(&app);
        form_ = CreateWindowExW(0, L"QuickTestForm", L"form", WS_POPUP | WS_VISIBLE, 100, 100, 640, 480, nullptr,
                                nullptr, nullptr, nullptr);
        window_ = CreateWindowExW(0, L"QuickTestCanvas", L"", WS_CHILD | WS_VISIBLE, 20, 20, 600, 400, form_,
                                  nullptr, nullptr, nullptr);
        SetForegroundWindow(form_);
        Pump();
    }
    void TearDown() override {
        if (form_ != nullptr && IsWindow(form_)) DestroyWindow(form_);
        Pump();
        if (main_ != nullptr) DestroyWindow(main_);
        sys::SetAppInstance(nullptr);
        renderer_ = nullptr;
    }

    // Leaves the canvas painted and with the keyboard focus. The check at the end shows that it
    // got the renderer MainProc hands out; when it fails it ends Attach only, and the test's next
    // lines still run.
    void Attach(int flags = 0) {
        canvas.Attach(window_, flags);
        SetFocus(window_);
        UpdateWindow(window_);
        canvas.Redraw();
        Pump();
        ASSERT_EQ(canvas.renderer, &renderer);
    }
    Bar* AddBar(Point2d a, Point2d b, std::wstring label = L"") {
        auto* bar = new Bar(a, b, std::move(label));
        canvas.AddShape(bar);
        return bar;
    }

    // Injected input at client pixels of the canvas.
    void Move(int x, int y) {
        POINT p{x, y};
        // Injection takes screen pixels: with the form at 100,100 and the canvas 20,20 inside it,
        // client 200,100 becomes 320,220.
        ClientToScreen(window_, &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        Pump();
    }
    void Button(UINT vk, bool down) {
        PlatformInjectMouseButton(vk, down ? TRUE : FALSE, 0);
        Pump();
    }
    void Click(int x, int y, UINT vk = VK_LBUTTON) {
        // A button is injected without a place, so the cursor has to be there first.
        Move(x, y);
        Button(vk, true);
        Button(vk, false);
    }
    void Key(UINT vk) {
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
        Pump();
    }
    void Type(const std::wstring& text) {
        for (wchar_t c : text)
            PlatformInjectChar(c, 0);
        Pump();
    }
    bool Selected(const QuickDraw::IShape* shape) const {
        for (const auto* entry : canvas.selection)
            if (entry->shape == shape) return true;
        return false;
    }
    std::uint32_t Flags(const QuickDraw::IShape* shape) const {
        for (const auto& entry : canvas.shapes)
            if (entry->shape == shape) return entry->flags;
        // Stands for an item the canvas does not hold; it differs from the 0 of an item without
        // flags.
        return 0xFFFFFFFF;
    }
    bool Drawn(const std::wstring& text) {
        for (const DrawnText& t : renderer.texts)
            if (t.text == text) return true;
        return false;
    }

    MainWindowApplication app;
    FakeRenderer renderer;
    JournalCanvas canvas;
    HWND main_ = nullptr;
    HWND form_ = nullptr;
    HWND window_ = nullptr;
    int renderersReturned = 0;

private:
    // Window procedures are static and have no test object, so they reach the running test's
    // renderer here.
    static inline FakeRenderer* renderer_ = nullptr;

    static LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == QuickDraw::kRendererMessage) {
            if (wParam == 2) return reinterpret_cast<LRESULT>(static_cast<QuickDraw::IRender*>(renderer_));
            return 0;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    // A command thread hands over its function with SendMessageW, which waits for the answer, so
    // the function may live on the sender's stack until it has run.
    static LRESULT CALLBACK CanvasProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == kRunOnCanvasThread) {
            (*reinterpret_cast<std::function<void()>*>(lParam))();
            return 1;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    static void RegisterClasses() {
        // A class name can be registered only once in a process, while SetUp runs for every test.
        static bool done = false;
        if (done) return;
        done = true;
        WNDCLASSW wc{};
        wc.lpfnWndProc = &MainProc;
        wc.lpszClassName = L"QuickTestMain";
        RegisterClassW(&wc);
        wc.lpfnWndProc = &DefWindowProcW;
        wc.lpszClassName = L"QuickTestForm";
        RegisterClassW(&wc);
        // Set for the canvas class alone: without CS_DBLCLKS a window gets no double-click
        // messages.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &CanvasProc;
        wc.lpszClassName = L"QuickTestCanvas";
        RegisterClassW(&wc);
    }
};

} // namespace quicktest
