/*
 * Starts the host's Application inside the test process around a temporary folder and shuts it
 * down again. SetUp prepares the folder, environment, message box hook and plug-in folder before
 * the application is built, since its start depends on them. TearDown undoes the hook and plug-in
 * folder even when the test was skipped and no application exists.
 */
#include "plugins/testing/host_on_display.h"

#include <cstdlib>
#include <utility>

#include "host/frame/main_frame.h"
#include "host/shell/application.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/testing/message_pump.h"

namespace plugintest {

namespace {

int RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
    static_cast<std::vector<std::wstring>*>(context)->push_back(text ? text : L"");
    return IDOK;
}

} // namespace

HostOnDisplayTest::HostOnDisplayTest(HostModule module) : module_(std::move(module)) {}

HostOnDisplayTest::~HostOnDisplayTest() = default;

void HostOnDisplayTest::SetUp() {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    GetSystemMetrics(SM_CXSCREEN); // chooses the driver: X11, since DISPLAY is set
    if (std::string(PlatformDriverName()) != "x11") GTEST_SKIP() << "not on the X11 driver";
    folder_ = std::make_unique<TemporaryFolder>("quarnel-" + module_.name + "-host-test-");
    ASSERT_FALSE(folder_->Path().empty());
    root_ = folder_->Path();
    const std::filesystem::path plugins = root_ / "plugins";
    std::filesystem::create_directories(plugins);
    std::filesystem::copy_file(module_.path, plugins / module_.fileName);
    // Overwrites the variables for the whole process; TearDown does not restore them.
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    setenv("HOME", root_.c_str(), 1);
    // The hook keeps a pointer to boxes_, a member of this fixture, so TearDown must clear it
    // before the fixture goes.
    PlatformSetMessageBoxHook(&RecordBox, &boxes_);
    CMainFrame::SetPluginFolder(plugins.wstring());
    BeforeHostStarts(plugins / module_.fileName);
    // A fatal failure inside BeforeHostStarts returns only from that function, so it is checked
    // here.
    if (HasFatalFailure()) return;

    application_ = std::make_unique<Application>();
    app_ = application_.get();
    ASSERT_TRUE(app_->InitInstance());
    ASSERT_NE(app_->Frame(), nullptr);
    HWND main = app_->Frame()->GetSafeHwnd();
    ::MoveWindow(main, 0, 0, module_.width, module_.height, TRUE);
    SetForegroundWindow(main);
    PumpFor(300);
}

void HostOnDisplayTest::TearDown() {
    if (application_) {
        if (CWnd* main = app_->m_pMainWnd; main && main->GetSafeHwnd()) main->SendMessage(WM_CLOSE);
        // The main window is looked up again, because WM_CLOSE may already have destroyed it.
        if (CWnd* main = app_->m_pMainWnd; main && main->GetSafeHwnd()) main->DestroyWindow();
        Dispatch();
        MSG quit;
        // A WM_QUIT left in the thread's queue would end the message loop of a later test in this
        // process.
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        app_->ExitInstance();
        application_.reset();
        app_ = nullptr;
    }
    CMainFrame::SetPluginFolder(L"");
    PlatformSetMessageBoxHook(nullptr, nullptr);
    folder_.reset();
}

} // namespace plugintest
