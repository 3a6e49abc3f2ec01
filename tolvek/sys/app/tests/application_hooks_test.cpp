// The host hooks a library sets for itself when it is given its host-services object: the
// user id is asked of the host's main window; the warning box is owned by the active window.
#include "tolvek/sys/app/application_hooks.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/app/tests/fake_application.h"

namespace {

constexpr wchar_t kHostUserId[] = L"U2026123100";

struct ShownBox {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT type;
};

std::vector<ShownBox>& Boxes() {
    static std::vector<ShownBox> boxes;
    return boxes;
}

int CALLBACK RecordBox(void*, HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    Boxes().push_back(ShownBox{owner, text ? text : L"", caption ? caption : L"", type});
    return IDOK;
}

// Every 0x414 request the host's window was sent, as (code, argument).
std::vector<std::pair<WPARAM, LPARAM>>& Requests() {
    static std::vector<std::pair<WPARAM, LPARAM>> requests;
    return requests;
}

// The host's main window as the library sees it: it answers code 4 with its user id.
LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == 0x414) {
        Requests().emplace_back(wParam, lParam);
        if (wParam == 4) return reinterpret_cast<LRESULT>(kHostUserId);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void TestWarning(const wchar_t*, const wchar_t*) {}
const wchar_t* TestUserId() {
    return L"test";
}

class ApplicationHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PlatformUseNullDriver());
        savedHooks_ = sys::GetHostHooks();
        savedApp_ = sys::AppInstance();
        sys::GetHostHooks() = sys::HostHooks{};
        sys::SetAppInstance(nullptr);
        WNDCLASSW wc{};
        wc.lpfnWndProc = HostWindowProc;
        wc.lpszClassName = L"ApplicationHooksTestHost";
        RegisterClassW(&wc);
        main_ = CreateWindowExW(0, L"ApplicationHooksTestHost", L"host", WS_POPUP, 0, 0, 100, 100, nullptr,
                                nullptr, nullptr, nullptr);
        ASSERT_NE(main_, nullptr);
        Boxes().clear();
        Requests().clear();
        PlatformSetMessageBoxHook(&RecordBox, nullptr);
    }

    void TearDown() override {
        PlatformSetMessageBoxHook(nullptr, nullptr);
        if (main_) DestroyWindow(main_);
        sys::SetAppInstance(savedApp_);
        sys::GetHostHooks() = savedHooks_;
    }

    HWND main_ = nullptr;
    sys::HostHooks savedHooks_;
    sys::Application* savedApp_ = nullptr;
};

TEST_F(ApplicationHooksTest, AttachingSetsBothHooksAndTheyReachTheHostsMainWindow) {
    test::FakeApplication host;
    host.mainWindow = main_;
    sys::SetAppInstance(&host);

    const sys::HostHooks& hooks = sys::GetHostHooks();
    ASSERT_NE(hooks.userId, nullptr);
    ASSERT_NE(hooks.warning, nullptr);

    // The user id is the host's own text, asked of its window with code 4 and argument 0.
    EXPECT_EQ(hooks.userId(), kHostUserId);
    EXPECT_EQ(Requests(), (std::vector<std::pair<WPARAM, LPARAM>>{{4, 0}}));

    sys::ShowHostWarning(L"读取分区文件时出错！", L"打开文件");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].owner, main_);
    EXPECT_EQ(Boxes()[0].text, L"读取分区文件时出错！");
    EXPECT_EQ(Boxes()[0].caption, L"打开文件");
    EXPECT_EQ(Boxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
}

TEST_F(ApplicationHooksTest, HooksSetAlreadyAreKept) {
    sys::GetHostHooks().userId = &TestUserId;
    sys::GetHostHooks().warning = &TestWarning;
    test::FakeApplication host;
    host.mainWindow = main_;
    sys::SetAppInstance(&host);
    EXPECT_EQ(sys::GetHostHooks().userId, &TestUserId);
    EXPECT_EQ(sys::GetHostHooks().warning, &TestWarning);
}

TEST_F(ApplicationHooksTest, TheWarningIsOwnedByTheActiveWindowElseTheHostsMainWindow) {
    test::FakeApplication host;
    host.mainWindow = main_;
    sys::SetAppInstance(&host);
    HWND dialog = CreateWindowExW(0, L"ApplicationHooksTestHost", L"settings", WS_POPUP | WS_VISIBLE, 10, 10, 50,
                                  50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);
    SetActiveWindow(dialog);
    ASSERT_EQ(GetActiveWindow(), dialog);

    sys::ShowHostWarning(L"文件被其它程序占用!", L"保存文件");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].owner, dialog) << "the window the user works in, not the main window behind it";

    // A thread with no active window of its own (a command or a save) warns over the main window.
    DestroyWindow(dialog);
    ASSERT_EQ(GetActiveWindow(), nullptr);
    sys::ShowHostWarning(L"文件被其它程序占用!", L"打开文件");
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].owner, main_);
}

TEST_F(ApplicationHooksTest, WithoutAHostWindowNoUserIdIsAskedButTheWarningIsStillShown) {
    struct Case {
        const char* what;
        bool application;
        bool window;
    } cases[] = {
        {"a host without its main window yet", true, false},
        {"the host's object taken back", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boxes().clear();
        test::FakeApplication host;
        host.mainWindow = c.window ? main_ : nullptr;
        sys::SetAppInstance(&host);
        if (!c.application) sys::SetAppInstance(nullptr);
        ASSERT_NE(sys::GetHostHooks().userId, nullptr);
        EXPECT_EQ(sys::GetHostHooks().userId(), nullptr);
        EXPECT_TRUE(Requests().empty());
        // The file is still busy: the user is told so, in a box that no window owns.
        sys::ShowHostWarning(L"文件被其它程序占用!", L"保存文件");
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].owner, nullptr);
        EXPECT_EQ(Boxes()[0].text, L"文件被其它程序占用!");
        sys::SetAppInstance(nullptr);
    }
}

} // namespace
