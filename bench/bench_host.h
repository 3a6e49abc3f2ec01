// bench::BenchHost: the host program started in the benchmark's own process, as the program
// starts (the application object, its main frame with the 3D view, the modules of a plug-in
// folder of its own), on the display in DISPLAY, with settings and data in a folder of the
// run's own and every message box answered at once (OK, or No to a question) and counted.
// What a user's action leaves to do (the exposes it brings, the paints, the posted messages)
// is done by Settle before a measure ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "host/frame/main_frame.h"
#include "host/shell/application.h"
#include "host/view/cad_view.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"

namespace bench {

class BenchHost {
public:
    // `modules`: the built plug-ins to put into the plug-in folder ("<Module>.kvx" paths).
    BenchHost(const char* prefix, const std::vector<std::filesystem::path>& modules, int width, int height) {
        if (std::getenv("DISPLAY") == nullptr) return;
        char pattern[256];
        std::snprintf(pattern, sizeof pattern, "/tmp/%sXXXXXX", prefix);
        if (mkdtemp(pattern) == nullptr) return;
        root_ = pattern;
        const std::filesystem::path plugins = root_ / "plugins";
        std::filesystem::create_directories(plugins);
        std::error_code failed;
        for (const std::filesystem::path& module : modules) {
            std::filesystem::copy_file(module, plugins / module.filename(), failed);
            if (failed) return;
        }
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        setenv("HOME", root_.c_str(), 1);
        PlatformSetMessageBoxHook(&AnswerBox, this);
        CMainFrame::SetPluginFolder(plugins.wstring());
        app_ = std::make_unique<Application>();
        if (!app_->InitInstance() || app_->Frame() == nullptr) {
            app_.reset();
            return;
        }
        HWND main = app_->Frame()->GetSafeHwnd();
        ::MoveWindow(main, 0, 0, width, height, TRUE);
        SetForegroundWindow(main);
        for (int i = 0; i < 20; ++i) {
            Settle();
            Sleep(10);
        }
    }

    ~BenchHost() {
        if (app_) {
            if (CWnd* main = app_->m_pMainWnd; main && main->GetSafeHwnd()) main->SendMessage(WM_CLOSE);
            if (CWnd* main = app_->m_pMainWnd; main && main->GetSafeHwnd()) main->DestroyWindow();
            Dispatch();
            MSG quit;
            PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
            app_->ExitInstance();
            app_.reset();
        }
        CMainFrame::SetPluginFolder(L"");
        PlatformSetMessageBoxHook(nullptr, nullptr);
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;

    bool Running() const { return app_ != nullptr && View() != nullptr; }
    const std::filesystem::path& Root() const { return root_; }
    CMainFrame* Frame() const { return app_ ? app_->Frame() : nullptr; }
    CADView* View() const { return Frame() ? dynamic_cast<CADView*>(Frame()->GetActiveView()) : nullptr; }
    HWND ViewWindow() const { return View() ? View()->GetSafeHwnd() : nullptr; }
    // The message boxes shown so far.
    int Boxes() const { return boxes_; }

    // Every message waiting, dispatched as the program's loop does.
    static void Dispatch() {
        MSG msg;
        for (int i = 0; i < 100000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
            if (msg.message == WM_QUIT) break;
            if (AfxGetApp() && AfxGetApp()->PreTranslateMessage(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // Until the program would sit idle: the server is asked a question (GetCursorPos) so that
    // every event it sent before, the exposes of a window just gone among them, has arrived,
    // and what arrived is dispatched; again, until a round brings nothing.
    static void Settle() {
        for (int round = 0; round < 50; ++round) {
            POINT cursor;
            GetCursorPos(&cursor);
            if (GetQueueStatus(QS_ALLINPUT) == 0) return;
            Dispatch();
        }
    }

private:
    static int CALLBACK AnswerBox(void* context, HWND, LPCWSTR, LPCWSTR, UINT type) {
        ++static_cast<BenchHost*>(context)->boxes_;
        return (type & 0xF) == MB_YESNO || (type & 0xF) == MB_YESNOCANCEL ? IDNO : IDOK;
    }

    std::filesystem::path root_;
    std::unique_ptr<Application> app_;
    int boxes_ = 0;
};

// The folder of the running program.
inline std::filesystem::path ProgramFolder() {
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::filesystem::path() : self.parent_path();
}

} // namespace bench
