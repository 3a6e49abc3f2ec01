// The real host on the display (the X11 driver on $DISPLAY) loads Durvane.kvx from its plug-in
// folder and, in its formwork edition, offers the module's category 柱墙 as a button of the
// floor pane; a click on it through the X server, as a user's, brings the panel 柱墙 with the
// button 放置柱墙 into the ribbon; with a project open, a click on that button shows the
// placement form 柱墙放置 in the side pane. With QUARNEL_DURVANE_SHOT naming a path prefix,
// the screens are saved as <prefix>ribbon.png and <prefix>placement_form.png. Without a
// display the test is skipped.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
#include "host/view/cad_view.h"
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

class DurvaneOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        GetSystemMetrics(SM_CXSCREEN);
        if (std::string(PlatformDriverName()) != "x11") GTEST_SKIP() << "not on the X11 driver";
        char pattern[] = "/tmp/quarnel-durvane-host-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        const std::filesystem::path plugins = root_ / "plugins";
        std::filesystem::create_directories(plugins);
        std::filesystem::copy_file(DURVANE_MODULE_PATH, plugins / "Durvane.kvx");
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

    // Clicks the floor pane's category button 柱墙 until the ribbon shows 放置柱墙.
    CMFCRibbonBaseElement* ChooseColumnWallCategory(CMFCRibbonCategory** where) {
        FloorPane* floors = app_->Frame()->GetFloorPane();
        if (floors == nullptr) return nullptr;
        CMFCToolBar& bar = floors->ToolBar();
        int index = -1;
        for (int i = 0; i < bar.GetCount(); ++i)
            if (bar.GetButtonText(i) == L"柱墙") index = i;
        if (index < 0) return nullptr;
        RECT r{};
        bar.GetItemRect(index, &r);
        // A click lost on a busy display is given again.
        for (int attempt = 0; attempt < 3 && FindRibbonButton(L"放置柱墙") == nullptr; ++attempt) {
            Click(ScreenCentre(bar.GetSafeHwnd(), r));
            const ULONGLONG end = GetTickCount64() + 3000;
            while (FindRibbonButton(L"放置柱墙") == nullptr && GetTickCount64() < end) PumpFor(50);
        }
        return FindRibbonButton(L"放置柱墙", where);
    }

    std::filesystem::path root_;
    std::unique_ptr<Application> app_;
};

// The visible window under the top one whose text is the given one, or null.
HWND FindVisibleText(HWND top, const wchar_t* text, bool anyVisibility = false) {
    struct Search {
        const wchar_t* text;
        bool anyVisibility;
        HWND found;
    } search{text, anyVisibility, nullptr};
    EnumChildWindows(
        top,
        [](HWND window, LPARAM argument) -> BOOL {
            auto* s = reinterpret_cast<Search*>(argument);
            wchar_t buffer[64] = {};
            GetWindowTextW(window, buffer, 64);
            if (std::wstring(buffer) == s->text && (s->anyVisibility || IsWindowVisible(window))) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The number of tabs of each tab strip under the window.
std::vector<int> TabCounts(HWND top) {
    std::vector<int> counts;
    EnumChildWindows(
        top,
        [](HWND window, LPARAM argument) -> BOOL {
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (std::wstring(name) == L"SysTabControl32")
                reinterpret_cast<std::vector<int>*>(argument)->push_back(
                    static_cast<int>(SendMessageW(window, TCM_GETITEMCOUNT, 0, 0)));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&counts));
    return counts;
}

TEST_F(DurvaneOnDisplay, TheColumnWallCategoryShowsThePlacementButton) {
    ASSERT_EQ(theAppF.modules.count("DURVANE"), 1u);
    EXPECT_EQ(FindRibbonButton(L"放置柱墙"), nullptr) << "not before its category is chosen";
    FloorPane* floors = app_->Frame()->GetFloorPane();
    ASSERT_NE(floors, nullptr);
    CMFCToolBar& bar = floors->ToolBar();
    int index = -1;
    for (int i = 0; i < bar.GetCount(); ++i)
        if (bar.GetButtonText(i) == L"柱墙") index = i;
    ASSERT_GE(index, 0) << "the floor pane offers the category 柱墙";
    RECT r{};
    bar.GetItemRect(index, &r);
    ASSERT_GT(r.right, r.left) << "laid out";
    // A click lost on a busy display is given again.
    for (int attempt = 0; attempt < 3 && FindRibbonButton(L"放置柱墙") == nullptr; ++attempt) {
        Click(ScreenCentre(bar.GetSafeHwnd(), r));
        const ULONGLONG end = GetTickCount64() + 3000;
        while (FindRibbonButton(L"放置柱墙") == nullptr && GetTickCount64() < end) PumpFor(50);
    }
    CMFCRibbonCategory* category = nullptr;
    CMFCRibbonBaseElement* button = FindRibbonButton(L"放置柱墙", &category);
    ASSERT_NE(button, nullptr) << "the click brings the button";
    CMFCRibbonBar& ribbon = app_->Frame()->Ribbon();
    EXPECT_EQ(ribbon.GetActiveCategory(), category);
    ::RedrawWindow(ribbon.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(500);
    const RECT& rect = button->GetRect();
    EXPECT_GT(rect.right, rect.left) << "laid out";
    EXPECT_GT(rect.bottom, rect.top);
    EXPECT_TRUE(IsWindowVisible(ribbon.GetSafeHwnd()));
    if (const char* prefix = std::getenv("QUARNEL_DURVANE_SHOT")) {
        EXPECT_TRUE(SaveScreen(std::string(prefix) + "ribbon.png"));
    }
}

// A suite of its own, so a process of its own: the host's registry of ribbon callbacks outlives
// a module unloaded earlier in the same process, and a module loaded again would find its
// callbacks already known and keep the old ones.
class DurvanePlacementOnDisplay : public DurvaneOnDisplay {};

TEST_F(DurvanePlacementOnDisplay, ThePlacementButtonShowsTheColumnWallFormInTheSidePane) {
    auto* view = dynamic_cast<CADView*>(app_->Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    std::filesystem::create_directories(root_ / "projects");
    ASSERT_TRUE(view->CreateProject((root_ / "projects").wstring(), L"墙工程"));
    PumpFor(300);
    CMFCRibbonCategory* category = nullptr;
    CMFCRibbonBaseElement* button = ChooseColumnWallCategory(&category);
    ASSERT_NE(button, nullptr);
    CMFCRibbonBar& ribbon = app_->Frame()->Ribbon();
    ::RedrawWindow(ribbon.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(300);
    HWND main = app_->Frame()->GetSafeHwnd();
    for (int attempt = 0; attempt < 3 && FindVisibleText(main, L"结构柱墙") == nullptr; ++attempt) {
        Click(ScreenCentre(ribbon.GetSafeHwnd(), button->GetRect()));
        const ULONGLONG end = GetTickCount64() + 3000;
        while (FindVisibleText(main, L"结构柱墙") == nullptr && GetTickCount64() < end) PumpFor(50);
    }
    PumpFor(500);
    EXPECT_NE(FindVisibleText(main, L"结构柱墙"), nullptr) << "the column-wall group";
    EXPECT_NE(FindVisibleText(main, L"二次结构墙"), nullptr) << "the secondary-wall group below it";
    EXPECT_NE(FindVisibleText(main, L"构件名"), nullptr);
    EXPECT_EQ(FindVisibleText(main, L"墙表"), nullptr) << "no wall-table page in this edition";
    EXPECT_NE(FindVisibleText(main, L"柱墙放置", true), nullptr) << "the form's caption";
    const std::vector<int> tabs = TabCounts(main);
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), 1), tabs.end()) << "one tab, 结构柱墙";
    if (const char* prefix = std::getenv("QUARNEL_DURVANE_SHOT")) {
        EXPECT_TRUE(SaveScreen(std::string(prefix) + "placement_form.png"));
    }
}

} // namespace
