// The framework's test frame on the null driver: the program's start as the host does it
// (application object, profile and recent files, the single-document template making frame,
// view and document, the ribbon loaded from its resource, the status bar and the property
// grid), the frame shown and painted, then closed; and a ribbon command clicked through the
// routing. The host's start-up is measured against the first one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/afx/tests/test_frame.h"
#include "platform/wm/inject.h"

namespace {

using testframe::FrameTestApp;

// The profile goes to a private folder, removed at the end of the run.
class PrivateProfile {
public:
    PrivateProfile() {
        char pattern[] = "/tmp/quarnel-test-frame-bench-XXXXXX";
        if (mkdtemp(pattern)) path_ = pattern;
        setenv("XDG_CONFIG_HOME", path_.c_str(), 1);
    }
    ~PrivateProfile() {
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }

private:
    std::string path_;
};

void Setup() {
    static const bool ready = [] {
        PlatformUseNullDriver();
        static PrivateProfile profile;
        return true;
    }();
    (void)ready;
}

void Drain() {
    MSG msg;
    for (int i = 0; i < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i)
        if (msg.message != WM_QUIT) DispatchMessageW(&msg);
}

void BM_TestFrameStartShowClose(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        auto app = std::make_unique<FrameTestApp>();
        if (!app->InitInstance()) {
            state.SkipWithError("the test frame did not start");
            break;
        }
        Drain();
        app->Close();
    }
}
BENCHMARK(BM_TestFrameStartShowClose)->Unit(benchmark::kMillisecond);

void BM_RibbonClickRoutedToTheApplication(benchmark::State& state) {
    Setup();
    auto app = std::make_unique<FrameTestApp>();
    if (!app->InitInstance()) {
        state.SkipWithError("the test frame did not start");
        return;
    }
    CMFCRibbonBar& ribbon = app->Frame()->Ribbon();
    ribbon.SetActiveCategory(ribbon.GetCategory(2));
    app->Frame()->OnUpdateCmdUI();
    Drain();
    CMFCRibbonBaseElement* button = ribbon.FindByID(testframe::kRouteBase + testframe::kByApplication, TRUE, TRUE);
    if (!button) {
        state.SkipWithError("no routing button");
        app->Close();
        return;
    }
    const RECT r = button->GetRect();
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(ribbon.GetSafeHwnd(), &p);
    PlatformInjectMouseMove(p.x, p.y, 0);
    Drain();
    for (auto _ : state) {
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        Drain();
        if (testframe::FrameCalls().size() > 1000) testframe::FrameCalls().clear();
    }
    testframe::FrameCalls().clear();
    app->Close();
}
BENCHMARK(BM_RibbonClickRoutedToTheApplication)->Unit(benchmark::kMicrosecond);

} // namespace
