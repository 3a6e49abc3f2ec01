// How long a freshly started program takes to show its first window on the X display:
// each iteration starts this program again as a child, which makes the window, shows it,
// serves its messages until it is painted and then says so on a pipe; the time runs from
// the start of the child to that word.
//   BM_FormShownFromExec: a toolkit form with a few controls, no OpenGL anywhere.
//   BM_FormAndGlViewShownFromExec: the same form, then a window with the screen context of
//   the 3D view drawing one frame (the first OpenGL context of the process).
// Needs an X display (DISPLAY) with GLX; without one every benchmark reports an error.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/windows.h"

#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/view_transform.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/text_box.h"

extern char** environ;

namespace {

constexpr const char* kChildForm = "--start-child=form";
constexpr const char* kChildFormAndGl = "--start-child=form+gl";

// ---- the child ------------------------------------------------------------------------------

class StartForm : public ui::Form {
public:
    StartForm() {
        SetText(L"楼层设置");
        SetStartPosition(0);
        SetBounds(40, 40, 420, 200);
        label.SetText(L"楼层名称");
        label.SetBounds(20, 20, 80, 22);
        name.SetText(L"1层");
        name.SetBounds(110, 20, 200, 22);
        ok.SetText(L"确定");
        ok.SetBounds(20, 70, 80, 28);
        for (ui::Control* c : {static_cast<ui::Control*>(&label), static_cast<ui::Control*>(&name),
                               static_cast<ui::Control*>(&ok)})
            AddChild(c);
    }
    ui::Label label;
    ui::TextBox name;
    ui::Button ok;
};

// Serves what is queued until nothing is left (bounded).
void PumpUntilIdle() {
    MSG msg;
    for (int i = 0; i < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ERASEBKGND) return 1;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Shows the window(s), says "shown" on standard output and ends without tidying up.
int RunChild(bool withGl) {
    StartForm form;
    form.ShowModeless(nullptr);
    if (form.Hwnd() == nullptr) return 2;
    UpdateWindow(form.Hwnd());
    PumpUntilIdle();
    if (withGl) {
        WNDCLASSW cls{};
        cls.style = CS_OWNDC;
        cls.lpfnWndProc = &PlainProc;
        cls.lpszClassName = L"StartBenchView";
        RegisterClassW(&cls);
        HWND view = CreateWindowExW(0, L"StartBenchView", L"view", WS_POPUP, 480, 40, 400, 300, nullptr, nullptr,
                                    nullptr, nullptr);
        if (view == nullptr) return 3;
        ShowWindow(view, SW_SHOWNOACTIVATE);
        PumpUntilIdle();
        std::unique_ptr<sys::GLContext> gl = sys::GLContext::CreateForWindow(view);
        if (!gl) return 4;
        sys::ViewTransform transform;
        gl->BeginFrame(&transform, 0, 0, 400, 300);
        gl->SetColor(255, 255, 255);
        gl->DrawLine2d(sys::Point2d(-100, 0), sys::Point2d(100, 0));
        gl->EndFrame();
        PumpUntilIdle();
        // The context is not destroyed: the process ends here.
        gl.release();
    }
    GdiFlush();
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    _exit(0);
}

// ---- the parent -----------------------------------------------------------------------------

// Starts the child and waits for its word; the seconds from the start to the word, or a
// negative value when the child failed.
double TimeChild(const char* mode) {
    int fds[2];
    if (pipe(fds) != 0) return -1.0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char self[] = "/proc/self/exe";
    std::string arg = mode;
    char* argv[] = {self, arg.data(), nullptr};
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return -1.0;
    }
    char word[16] = {};
    std::size_t got = 0;
    while (got < 6) {
        const ssize_t n = read(fds[0], word + got, 6 - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != 6 || std::strncmp(word, "shown\n", 6) != 0) return -1.0;
    return seconds.count();
}

void Shown(benchmark::State& state, const char* mode) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    for (auto _ : state) {
        const double seconds = TimeChild(mode);
        if (seconds < 0) {
            state.SkipWithError("the child did not show its window");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_FormShownFromExec(benchmark::State& state) {
    Shown(state, kChildForm);
}

void BM_FormAndGlViewShownFromExec(benchmark::State& state) {
    Shown(state, kChildFormAndGl);
}

BENCHMARK(BM_FormShownFromExec)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8)->Repetitions(3);
BENCHMARK(BM_FormAndGlViewShownFromExec)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(8)
    ->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kChildForm) == 0) return RunChild(false);
    if (argc == 2 && std::strcmp(argv[1], kChildFormAndGl) == 0) return RunChild(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
