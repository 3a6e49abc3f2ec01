// The library's host hooks once the host has started as the program starts it: the host's
// own library and a module's copy of it both warn in the host's message boxes and answer the
// user id the main frame answers. On the null driver, with a module of the loader tests that
// keeps the host as the modules do.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/main_frame.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "host/shell/user_id.h"
#include "platform/dialogs/message_box.h"
#include "platform/module/module.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/app/entry_point.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/partition/partition_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/local_file_reading.h"

namespace {

struct ShownBox {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT type;
};

int CALLBACK RecordBox(void* context, HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    static_cast<std::vector<ShownBox>*>(context)->push_back(
        ShownBox{owner, text ? text : L"", caption ? caption : L"", type});
    return IDOK;
}

void Pump() {
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT) break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

constexpr UINT kWarningBox = MB_OK | MB_ICONWARNING;

class LibraryHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PlatformUseNullDriver());
        char pattern[] = "/tmp/quarnel-library-hooks-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        plugins_ = root_ / "plugins";
        std::filesystem::create_directories(plugins_);
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        setenv("HOME", root_.c_str(), 1);
        PlatformSetMessageBoxHook(&RecordBox, &boxes_);
        CMainFrame::SetPluginFolder(plugins_.wstring());
        // The hooks as the host's library holds them before the program starts.
        savedHooks_ = sys::GetHostHooks();
        sys::GetHostHooks() = sys::HostHooks{};
    }

    void TearDown() override {
        if (app_) {
            if (CWnd* main = app_->m_pMainWnd; main && main->GetSafeHwnd()) main->DestroyWindow();
            Pump();
            MSG quit;
            PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
            app_->ExitInstance();
            app_.reset();
        }
        sys::GetHostHooks() = savedHooks_;
        CMainFrame::SetPluginFolder(L"");
        PlatformSetMessageBoxHook(nullptr, nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    void Start() {
        app_ = std::make_unique<Application>();
        ASSERT_TRUE(app_->InitInstance());
        ASSERT_NE(app_->Frame(), nullptr);
        Pump();
        boxes_.clear();
    }

    HWND Main() const { return app_->Frame()->GetSafeHwnd(); }

    // What the main frame answers to the library's request for the user id.
    const wchar_t* UserIdOfMainFrame() const {
        return reinterpret_cast<const wchar_t*>(SendMessageW(Main(), WM_HOST_SERVICE, 4, 0));
    }

    std::filesystem::path root_;
    std::filesystem::path plugins_;
    std::vector<ShownBox> boxes_;
    std::unique_ptr<Application> app_;
    sys::HostHooks savedHooks_;
};

TEST_F(LibraryHooksTest, StartUpSetsTheUserIdThatTheMainFrameAnswers) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const auto userId = sys::GetHostHooks().userId;
    ASSERT_NE(userId, nullptr);
    // One text answers both: the same the host keeps, not a copy that could come apart.
    EXPECT_EQ(userId(), UserIdOfMainFrame());
    EXPECT_EQ(userId(), HostUserId());
    EXPECT_EQ(std::wstring(userId()), L"");
}

TEST_F(LibraryHooksTest, StartUpSetsTheWarningAsABoxOverTheActiveWindowOrTheMainWindow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(sys::GetHostHooks().warning, nullptr);
    ASSERT_EQ(GetActiveWindow(), Main());

    // From the UI thread, with the main window active.
    sys::ShowHostWarning(L"读取分区文件时出错！", L"打开文件");
    // From a thread that has no active window (the command thread).
    std::thread([] { sys::ShowHostWarning(sys::kFileBusyText, L"保存文件"); }).join();
    // With another window of the program active.
    HWND form = CreateWindowExW(0, L"STATIC", L"form", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, Main(),
                                nullptr, nullptr, nullptr);
    ASSERT_NE(form, nullptr);
    SetActiveWindow(form);
    ASSERT_EQ(GetActiveWindow(), form);
    sys::ShowHostWarning(L"文件已损坏", L"打开文件");
    DestroyWindow(form);

    ASSERT_EQ(boxes_.size(), 3u);
    const ShownBox expected[] = {
        {Main(), L"读取分区文件时出错！", L"打开文件", kWarningBox},
        {Main(), sys::kFileBusyText, L"保存文件", kWarningBox},
        {form, L"文件已损坏", L"打开文件", kWarningBox},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes_[i].owner, expected[i].owner);
        EXPECT_EQ(boxes_[i].text, expected[i].text);
        EXPECT_EQ(boxes_[i].caption, expected[i].caption);
        EXPECT_EQ(boxes_[i].type, expected[i].type);
    }
}

TEST_F(LibraryHooksTest, ADamagedPartitionFileIsToldInTheHostsBox) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The magic, then a floor count of two and half a floor handle.
    const std::filesystem::path file = root_ / "Partition.data";
    std::ofstream(file, std::ios::binary).write("Partition-003\x02\x00\x00\x00\x01\x02\x03", 20);
    sys::InDatabase database(nullptr);
    sys::ForgetKeptFiles();
    EXPECT_FALSE(sys::ReadPartitions(database, file.wstring().c_str()));
    // The file by name, what was wrong, that it is kept, and where it is.
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, L"Partition.data无法读取：记录数超出文件长度。\n其中的内容未载入；保存工程时不改写该文件。\n" +
                                  file.wstring());
    EXPECT_EQ(boxes_[0].caption, L"Quarnel3D");
    EXPECT_EQ(boxes_[0].type, kWarningBox);
    EXPECT_EQ(boxes_[0].owner, Main());
    sys::ForgetKeptFiles();
}

TEST_F(LibraryHooksTest, AModulesLibraryOnceAttachedReachesTheHostThroughItsMainWindow) {
    const std::filesystem::path module = std::filesystem::path(HOST_SHELL_TEST_HOOKS_PLUGINS) / "Hooks.kvx";
    std::filesystem::copy_file(module, plugins_ / "Hooks.kvx");
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(theAppF.modules.count("HOOKS"), 1u);
    auto entry =
        reinterpret_cast<sys::EntryPointFunction>(GetProcAddress(theAppF.modules["HOOKS"], "EntryPoint"));
    ASSERT_NE(entry, nullptr);

    const wchar_t* userId = nullptr;
    ASSERT_EQ(entry(90, &userId), 1) << "the module's user-id hook is unset";
    EXPECT_EQ(userId, UserIdOfMainFrame());

    std::array<const wchar_t*, 2> warning{L"读取分区文件时出错！", L"打开文件"};
    ASSERT_EQ(entry(91, warning.data()), 1) << "the module's warning hook is unset";
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].owner, Main());
    EXPECT_EQ(boxes_[0].text, L"读取分区文件时出错！");
    EXPECT_EQ(boxes_[0].caption, L"打开文件");
    EXPECT_EQ(boxes_[0].type, kWarningBox);
}

} // namespace
