// The host's start-up: the application object starts as the program does (WinSock, GDI+,
// OLE, profile, managers, the template making frame, view and document; the frame loads
// the ribbon, its fonts and pictures, docks its panes and scans the plug-in folder), the
// main frame is shown and the queue drained until the program would sit idle. The frame is
// closed and the application ended outside the measured time. Under a second is the aim.
// Runs on the display in DISPLAY when there is one, else on the null driver.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "host/shell/application.h"
#include "platform/wm/inject.h"

namespace {

// Profile, app-data and plug-in folders of the run's own, removed at its end.
class PrivateFolders {
public:
    PrivateFolders() {
        char pattern[] = "/tmp/quarnel-host-start-bench-XXXXXX";
        if (mkdtemp(pattern)) path_ = pattern;
        setenv("XDG_CONFIG_HOME", (path_ + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (path_ + "/data").c_str(), 1);
        std::filesystem::create_directories(path_ + "/plugins");
        CMainFrame::SetPluginFolder(std::wstring(path_.begin(), path_.end()) + L"/plugins");
    }
    ~PrivateFolders() {
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }

private:
    std::string path_;
};

void Setup() {
    static const bool ready = [] {
        if (!std::getenv("DISPLAY")) PlatformUseNullDriver();
        static PrivateFolders folders;
        return true;
    }();
    (void)ready;
}

// Dispatches until the queue is empty, as the message loop does before it idles.
void DrainToIdle() {
    MSG msg;
    for (int i = 0; i < 5000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT) break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void Close(Application& app) {
    if (app.m_pMainWnd && app.m_pMainWnd->GetSafeHwnd()) app.m_pMainWnd->SendMessage(WM_CLOSE);
    if (app.m_pMainWnd && app.m_pMainWnd->GetSafeHwnd()) app.m_pMainWnd->DestroyWindow();
    DrainToIdle();
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    app.ExitInstance();
}

void BM_HostLaunchToIdleMainFrame(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        auto app = std::make_unique<Application>();
        if (!app->InitInstance()) {
            state.SkipWithError("the host did not start");
            break;
        }
        app->OnIdle(0);
        DrainToIdle();
        state.PauseTiming();
        Close(*app);
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HostLaunchToIdleMainFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
