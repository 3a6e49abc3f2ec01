// Pellimor in the running host on the display (the X11 driver on $DISPLAY), driven by
// input that goes through the X server as a user's would: the floor pane's "板" button
// brings the module's panel "节点" with its three buttons, 节点库, 绘制节点 and 节点转弧.
//
// With QUARNEL_PELLIMOR_SHOT naming a path, the screen is saved there as a PNG once the
// panel shows. Without a display the test is skipped.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/main_frame.h"
#include "host/project/floor_pane.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_category.h"
#include "platform/afx/ribbon_panel.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"

extern char** environ;

namespace {

constexpr DWORD kWait = 15000; // bounds every wait that is expected to succeed

void Dispatch() {
    MSG msg;
    for (int i = 0; i < 2000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT) break;
        if (AfxGetApp() && AfxGetApp()->PreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void PumpFor(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    while (GetTickCount64() < end) {
        Dispatch();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

bool PumpUntil(const std::function<bool()>& done, DWORD wait = kWait) {
    const ULONGLONG end = GetTickCount64() + wait;
    for (;;) {
        Dispatch();
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// A press and release through the X server, stamped apart from the last click.
void Click(POINT screen) {
    static DWORD time = 100000;
    time += 5000;
    PlatformInjectMouseMove(screen.x, screen.y, time);
    PumpFor(50);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, time + 10);
    PumpFor(50);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, time + 60);
    PumpFor(50);
}

int AnswerBox(void*, HWND, LPCWSTR, LPCWSTR, UINT) {
    return IDOK;
}

bool SaveScreen(const std::string& path) {
    char importName[] = "import";
    char windowFlag[] = "-window";
    char rootName[] = "root";
    std::string target = path;
    char* argv[] = {importName, windowFlag, rootName, target.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "import", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class PellimorInHost : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        GetSystemMetrics(SM_CXSCREEN); // chooses the driver: X11, since DISPLAY is set
        if (std::string(PlatformDriverName()) != "x11") GTEST_SKIP() << "not on the X11 driver";
        char pattern[] = "/tmp/quarnel-pellimor-host-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        const std::filesystem::path plugins = root_ / "plugins";
        std::filesystem::create_directories(plugins);
        std::filesystem::copy_file(PELLIMOR_MODULE_PATH, plugins / "Pellimor.kvx");
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        setenv("HOME", root_.c_str(), 1);
        PlatformSetMessageBoxHook(&AnswerBox, nullptr);
        CMainFrame::SetPluginFolder(plugins.wstring());

        app_ = std::make_unique<Application>();
        ASSERT_TRUE(app_->InitInstance());
        ASSERT_NE(app_->Frame(), nullptr);
        HWND main = app_->Frame()->GetSafeHwnd();
        ::MoveWindow(main, 0, 0, 1600, 1000, TRUE);
        SetForegroundWindow(main);
        PumpFor(300);
    }

    void TearDown() override {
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

    // The ribbon panel of that name, searched in every category, or null.
    CMFCRibbonPanel* FindRibbonPanel(const wchar_t* name) {
        CMFCRibbonBar& ribbon = app_->Frame()->Ribbon();
        for (int i = 0; i < ribbon.GetCategoryCount(); ++i) {
            CMFCRibbonCategory* category = ribbon.GetCategory(i);
            for (int p = 0; p < category->GetPanelCount(); ++p) {
                if (category->GetPanel(p)->GetName() == name) return category->GetPanel(p);
            }
        }
        return nullptr;
    }

    // Clicks the floor pane's button of that family until the ribbon shows the panel.
    CMFCRibbonPanel* ShowFamilyPanel(const wchar_t* family, const wchar_t* panel) {
        FloorPane* floors = app_->Frame()->GetFloorPane();
        if (floors == nullptr) return nullptr;
        CMFCToolBar& bar = floors->ToolBar();
        for (int i = 0; i < bar.GetCount(); ++i) {
            if (bar.GetButtonText(i) != family) continue;
            RECT r{};
            bar.GetItemRect(i, &r);
            // A click lost on a busy display is given again.
            for (int attempt = 0; attempt < 3 && FindRibbonPanel(panel) == nullptr; ++attempt) {
                POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
                ClientToScreen(bar.GetSafeHwnd(), &centre);
                Click(centre);
                PumpUntil([&] { return FindRibbonPanel(panel) != nullptr; }, 3000);
            }
            return FindRibbonPanel(panel);
        }
        return nullptr;
    }

    std::filesystem::path root_;
    std::unique_ptr<Application> app_;
};

TEST_F(PellimorInHost, TheFloorPanesSlabButtonShowsTheShapedNodeItems) {
    ASSERT_EQ(theAppF.modules.count("PELLIMOR"), 1u);
    CMFCRibbonPanel* panel = ShowFamilyPanel(L"板", L"节点");
    ASSERT_NE(panel, nullptr) << "no panel 节点 after clicking 板";
    std::vector<std::wstring> captions;
    std::vector<CMFCRibbonBaseElement*> elements;
    panel->GetElements(elements);
    for (CMFCRibbonBaseElement* element : elements)
        captions.push_back(element->GetText());
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"节点库", L"绘制节点", L"节点转弧"}));
    for (CMFCRibbonBaseElement* element : elements) {
        const RECT r = element->GetRect();
        EXPECT_GT(r.right - r.left, 10) << "laid out";
        EXPECT_GT(r.bottom - r.top, 10) << "laid out";
    }
    ::RedrawWindow(app_->Frame()->GetSafeHwnd(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(500);
    if (const char* shot = std::getenv("QUARNEL_PELLIMOR_SHOT")) {
        EXPECT_TRUE(SaveScreen(shot));
    }
}

} // namespace
