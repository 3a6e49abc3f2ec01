// The host hooks a library sets for itself when it is given its host-services object: the
// user id and the warning box reach the host through its main window.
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

TEST_F(ApplicationHooksTest, WithoutAHostWindowNothingIsAskedOrShown) {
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
        test::FakeApplication host;
        host.mainWindow = c.window ? main_ : nullptr;
        sys::SetAppInstance(&host);
        if (!c.application) sys::SetAppInstance(nullptr);
        ASSERT_NE(sys::GetHostHooks().userId, nullptr);
        EXPECT_EQ(sys::GetHostHooks().userId(), nullptr);
        sys::ShowHostWarning(L"文件被占用", L"保存文件");
        EXPECT_TRUE(Boxes().empty());
        EXPECT_TRUE(Requests().empty());
        sys::SetAppInstance(nullptr);
    }
}

} // namespace
