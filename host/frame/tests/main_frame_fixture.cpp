/*
 * Runs the application inside the test process, with its profile, data and plug-in folders under a
 * fresh temporary root. SetUp sets the environment, message box hook and plug-in folder before
 * Start creates the Application, so start-up already uses them. TearDown calls Stop first, which
 * returns at once when nothing runs, then deletes the root.
 */
#include "host/frame/tests/main_frame_fixture.h"

#include <cstdlib>

#include "platform/dialogs/message_box.h"
#include "platform/shell/profile_store.h"
#include "platform/wm/inject.h"

namespace hostframetest {

void Pump() {
    MSG msg;
    // PM_REMOVE takes WM_QUIT off the queue too, so that quit ends this call but not the next one.
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT) break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

namespace {

int CALLBACK AnswerBox(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    auto* boxes = static_cast<MessageBoxes*>(context);
    boxes->texts.push_back(text ? text : L"");
    boxes->captions.push_back(caption ? caption : L"");
    return boxes->answer;
}

} // namespace

void MainFrameTest::SetUp() {
    ASSERT_TRUE(PlatformUseNullDriver());
    char pattern[] = "/tmp/quarnel-host-frame-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    plugins_ = root_ / "plugins";
    std::filesystem::create_directories(plugins_);
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    setenv("HOME", root_.c_str(), 1);
    PlatformSetMessageBoxHook(&AnswerBox, &boxes_);
    CMainFrame::SetPluginFolder(plugins_.wstring());
}

void MainFrameTest::TearDown() {
    Stop();
    CMainFrame::SetPluginFolder(L"");
    PlatformSetMessageBoxHook(nullptr, nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void MainFrameTest::Start() {
    app_ = std::make_unique<Application>();
    ASSERT_TRUE(app_->InitInstance());
    ASSERT_NE(Frame(), nullptr);
    Pump();
}

void MainFrameTest::Stop() {
    if (!app_) return;
    if (CWnd* main = app_->m_pMainWnd; main && main->GetSafeHwnd()) main->SendMessage(WM_CLOSE);
    // m_pMainWnd is read again because WM_CLOSE may already have destroyed the window; only one
    // that survived is destroyed here.
    if (CWnd* main = app_->m_pMainWnd; main && main->GetSafeHwnd()) main->DestroyWindow();
    Pump();
    MSG quit;
    // A leftover WM_QUIT would end the first Pump of the next Start before it dispatched what is
    // queued behind it.
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    app_->ExitInstance();
    app_.reset();
}

void MainFrameTest::WriteProfileInt(const wchar_t* section, const wchar_t* entry, int value) {
    ASSERT_TRUE(PlatformProfileWriteInt(section, entry, value));
}

int MainFrameTest::ReadProfileInt(const wchar_t* section, const wchar_t* entry, int fallback) {
    return static_cast<int>(PlatformProfileGetInt(section, entry, fallback));
}

} // namespace hostframetest
