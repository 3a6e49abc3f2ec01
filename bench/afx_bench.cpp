// The application framework on the null driver: making and closing the single-document
// frame with its view (what the program's start does before the ribbon and panes), a command
// routed through view, document and frame to the application, the idle-time update of one
// command's state, and a window message through a message map.
#include <benchmark/benchmark.h>

#include "platform/afx/afxwinappex.h"
#include "platform/wm/inject.h"

namespace {

// Times framework operations on one lazily made application that all the benchmarks share. App()
// registers the document template, OpenFrame has the framework build document, frame and view from
// it, and CloseFrame destroys the main window and empties the queue. The first benchmark repeats
// that cycle inside its loop; the others open one frame, time calls against it and close it
// afterwards.
constexpr UINT kAppCommand = 40100;
long g_commands = 0;

class BenchDocument : public CDocument {
    DECLARE_DYNCREATE(BenchDocument)
};
IMPLEMENT_DYNCREATE(BenchDocument, CDocument)

class BenchView : public CView {
    DECLARE_DYNCREATE(BenchView)
};
IMPLEMENT_DYNCREATE(BenchView, CView)

class BenchFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(BenchFrame)
public:
    int sizes = 0;
    afx_msg void OnSize(UINT type, int cx, int cy) {
        ++sizes;
        CFrameWndEx::OnSize(type, cx, cy);
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(BenchFrame, CFrameWndEx)
BEGIN_MESSAGE_MAP(BenchFrame, CFrameWndEx)
    ON_WM_SIZE()
END_MESSAGE_MAP()

class BenchApp : public CWinAppEx {
public:
    void OnCommand() { ++g_commands; }
    void OnUpdate(CCmdUI* ui) { ui->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(BenchApp, CWinAppEx)
    ON_COMMAND(kAppCommand, &BenchApp::OnCommand)
    ON_UPDATE_COMMAND_UI(kAppCommand, &BenchApp::OnUpdate)
END_MESSAGE_MAP()

BenchApp& App() {
    static BenchApp* app = [] {
        // The driver is chosen before the application object exists; the static's initialiser runs
        // once, so the template is added once.
        PlatformUseNullDriver();
        auto* made = new BenchApp; // lives for the whole run, as a program's application does
        made->AddDocTemplate(new CSingleDocTemplate(0, RUNTIME_CLASS(BenchDocument),
                                                    RUNTIME_CLASS(BenchFrame), RUNTIME_CLASS(BenchView)));
        return made;
    }();
    return *app;
}

void Drain() {
    MSG msg;
    // The cap ends the loop even if handling a message keeps producing more. WM_QUIT is taken off
    // the queue but not dispatched.
    for (int i = 0; i < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i)
        if (msg.message != WM_QUIT) DispatchMessageW(&msg);
}

void OpenFrame(BenchApp& app) {
    CCommandLineInfo info;
    // A default CCommandLineInfo asks for a new file, which makes the template create the
    // document, frame and view.
    app.ProcessShellCommand(info);
}

void CloseFrame(BenchApp& app) {
    if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
    Drain();
}

void BM_FrameWithViewCreateShowClose(benchmark::State& state) {
    BenchApp& app = App();
    for (auto _ : state) {
        OpenFrame(app);
        Drain();
        benchmark::DoNotOptimize(app.m_pMainWnd);
        CloseFrame(app);
    }
}
BENCHMARK(BM_FrameWithViewCreateShowClose)->Unit(benchmark::kMicrosecond);

void BM_CommandRoutedToTheApplication(benchmark::State& state) {
    BenchApp& app = App();
    OpenFrame(app);
    auto* frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
    // With a null handler-info argument OnCmdMsg runs the handler instead of only looking it up.
    for (auto _ : state)
        benchmark::DoNotOptimize(frame->OnCmdMsg(kAppCommand, CN_COMMAND, nullptr, nullptr));
    CloseFrame(app);
}
BENCHMARK(BM_CommandRoutedToTheApplication);

void BM_UpdateOneCommandState(benchmark::State& state) {
    BenchApp& app = App();
    OpenFrame(app);
    auto* frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
    CCmdUI ui;
    ui.m_nID = kAppCommand;
    // TRUE would disable the command if no update handler were found; here BenchApp::OnUpdate
    // answers.
    for (auto _ : state)
        benchmark::DoNotOptimize(ui.DoUpdate(frame, TRUE));
    CloseFrame(app);
}
BENCHMARK(BM_UpdateOneCommandState);

void BM_WindowMessageThroughTheMap(benchmark::State& state) {
    BenchApp& app = App();
    OpenFrame(app);
    HWND frame = app.m_pMainWnd->GetSafeHwnd();
    // SendMessageW bypasses the queue, so nothing needs draining between iterations; OnSize
    // receives cx 640 and cy 480.
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessageW(frame, WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 480)));
    CloseFrame(app);
}
BENCHMARK(BM_WindowMessageThroughTheMap);

} // namespace
