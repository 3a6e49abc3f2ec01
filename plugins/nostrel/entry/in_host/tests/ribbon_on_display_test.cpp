// The real host on the display (the X11 driver on $DISPLAY) loads Nostrel.kvx from its plug-in
// folder and, in its formwork edition, offers the category 基础 as a button of the floor
// pane; a click on it through the X server, as a user's, brings the buttons 筏板基础, 计算模型
// and 生成模型 into the ribbon. With QUARNEL_NOSTREL_SHOT naming a path prefix, the screen is
// saved as <prefix>ribbon.png. Without a display the test is skipped.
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
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"

extern char** environ;

namespace {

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

POINT ScreenCentre(HWND window, const RECT& client) {
    POINT p{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    ClientToScreen(window, &p);
    return p;
}

// A press and release through the X server, stamped well apart from the last click.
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

class NostrelOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        GetSystemMetrics(SM_CXSCREEN);
        if (std::string(PlatformDriverName()) != "x11") GTEST_SKIP() << "not on the X11 driver";
        char pattern[] = "/tmp/quarnel-nostrel-host-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        const std::filesystem::path plugins = root_ / "plugins";
        std::filesystem::create_directories(plugins);
        std::filesystem::copy_file(NOSTREL_MODULE_PATH, plugins / "Nostrel.kvx");
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        setenv("HOME", root_.c_str(), 1);
        PlatformSetMessageBoxHook(&AnswerBox, nullptr);
        CMainFrame::SetPluginFolder(plugins.wstring());
        app_ = std::make_unique<Application>();
        ASSERT_TRUE(app_->InitInstance());
        ASSERT_NE(app_->Frame(), nullptr);
        HWND main = app_->Frame()->GetSafeHwnd();
        ::MoveWindow(main, 0, 0, 1600, 950, TRUE);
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

    // The ribbon button with that caption and its category, or null.
    CMFCRibbonBaseElement* FindRibbonButton(const wchar_t* caption, CMFCRibbonCategory** where = nullptr) {
        CMFCRibbonBar& ribbon = app_->Frame()->Ribbon();
        for (int i = 0; i < ribbon.GetCategoryCount(); ++i) {
            CMFCRibbonCategory* category = ribbon.GetCategory(i);
            std::vector<CMFCRibbonBaseElement*> elements;
            category->GetElements(elements);
            for (CMFCRibbonBaseElement* element : elements) {
                if (element == nullptr || element->GetText() != caption) continue;
                if (where != nullptr) *where = category;
                return element;
            }
        }
        return nullptr;
    }

    std::filesystem::path root_;
    std::unique_ptr<Application> app_;
};

TEST_F(NostrelOnDisplay, TheFoundationCategoryShowsTheThreeRaftButtons) {
    ASSERT_EQ(theAppF.modules.count("NOSTREL"), 1u);
    FloorPane* floors = app_->Frame()->GetFloorPane();
    ASSERT_NE(floors, nullptr);
    CMFCToolBar& bar = floors->ToolBar();
    int index = -1;
    for (int i = 0; i < bar.GetCount(); ++i)
        if (bar.GetButtonText(i) == L"基础") index = i;
    ASSERT_GE(index, 0) << "the floor pane offers the category 基础";
    RECT r{};
    bar.GetItemRect(index, &r);
    ASSERT_GT(r.right, r.left) << "laid out";
    // A click lost on a busy display is given again.
    for (int attempt = 0; attempt < 3 && FindRibbonButton(L"筏板基础") == nullptr; ++attempt) {
        Click(ScreenCentre(bar.GetSafeHwnd(), r));
        const ULONGLONG end = GetTickCount64() + 3000;
        while (FindRibbonButton(L"筏板基础") == nullptr && GetTickCount64() < end) PumpFor(50);
    }
    CMFCRibbonCategory* category = nullptr;
    for (const wchar_t* caption : {L"筏板基础", L"计算模型", L"生成模型"}) {
        CMFCRibbonBaseElement* button = FindRibbonButton(caption, &category);
        ASSERT_NE(button, nullptr) << "the click brings the button";
    }
    // The host has a 编号 of its own; the full edition's other raft buttons are not there.
    for (const wchar_t* caption : {L"角度设置", L"分割"}) EXPECT_EQ(FindRibbonButton(caption), nullptr);
    CMFCRibbonBar& ribbon = app_->Frame()->Ribbon();
    EXPECT_NE(category, nullptr);
    ::RedrawWindow(ribbon.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(500);
    const RECT& rect = FindRibbonButton(L"生成模型")->GetRect();
    EXPECT_GT(rect.right, rect.left) << "laid out";
    EXPECT_TRUE(IsWindowVisible(ribbon.GetSafeHwnd()));
    if (const char* prefix = std::getenv("QUARNEL_NOSTREL_SHOT")) {
        EXPECT_TRUE(SaveScreen(std::string(prefix) + "ribbon.png"));
    }
}

} // namespace
