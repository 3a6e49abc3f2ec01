// The network open dialog on the null driver with its template from host/resources/: the
// example location and the history, a location that is no network path, a project the
// store has and one it has not, and a double click on a recent project.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

#include "host/project/network_history.h"
#include "host/project/network_open_file_dialog.h"
#include "host/project/tests/loopback_project_store.h"
#include "platform/afx/afxwin.h"
#include "platform/dialogs/message_box.h"
#include "platform/module/resource_table.h"
#include "platform/windows.h"
#include "platform/winsock/winsock2.h"
#include "platform/wm/inject.h"

namespace {

namespace fs = std::filesystem;

// Drives the dialog through window messages on the null driver and checks what comes out: the
// message boxes caught by RecordBox, the headers passed to the dialog's callback and the text in
// its controls. SetUp moves the data folder into a temporary one and sets the hook before a test
// calls Make, then Type and PressOk or a list message. A loopback store on this machine answers
// the project lookups.
struct Boxes {
    int count = 0;
    std::wstring text;
    std::wstring caption;
};

// The context is the fixture's boxes_, passed when the hook is set. Null strings are stored as
// empty, and IDOK is returned as if the user had pressed OK.
int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    auto* boxes = static_cast<Boxes*>(context);
    ++boxes->count;
    boxes->text = text ? text : L"";
    boxes->caption = caption ? caption : L"";
    return IDOK;
}

// The dialog's template, filed under the test program's module as the program has it.
class DialogTemplate {
public:
    DialogTemplate() {
        // The path is relative, so the tests depend on the working directory. A file that cannot
        // be opened leaves bytes_ empty, which SetUp reports through Loaded().
        std::ifstream in("../../resources/network_open.dlg", std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The entry points into bytes_ without owning it, so bytes_ must stay unchanged until the
        // destructor has unregistered the table.
        entry_ = PlatformResourceEntry{
            nullptr, nullptr, bytes_.data(), static_cast<DWORD>(bytes_.size()), 5, NetworkOpenFileDialog::IDD,
            0};
        table_ = PlatformResourceTable{&entry_, 1};
        PlatformRegisterResources(&table_);
    }
    ~DialogTemplate() { PlatformUnregisterResources(&table_); }
    bool Loaded() const { return !bytes_.empty(); }

private:
    std::vector<unsigned char> bytes_;
    // Shared by all instances: a second DialogTemplate alive at the same time would overwrite the
    // first one's entry.
    static inline PlatformResourceEntry entry_{};
    static inline PlatformResourceTable table_{};
};

class NetworkOpenFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PlatformUseNullDriver());
        ASSERT_TRUE(template_.Loaded()) << "host/resources/network_open.dlg";
        WSADATA wsa;
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
        // The process id keeps test programs running side by side out of each other's folders.
        root_ = fs::temp_directory_path() / ("quarnel_netdlg_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        // Copied before setenv, which may invalidate the pointer from getenv. An unset variable is
        // kept as empty, and TearDown then unsets it again.
        savedData_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        PlatformSetMessageBoxHook(&RecordBox, &boxes_);
    }
    void TearDown() override {
        // The dialog goes first, while the hook, the data folder and Winsock it was made with are
        // still in place.
        dialog_.reset();
        PlatformSetMessageBoxHook(nullptr, nullptr);
        if (savedData_.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", savedData_.c_str(), 1);
        fs::remove_all(root_);
        WSACleanup();
    }

    // Can be called again within a test: the new dialog replaces the old one. opened_ is not
    // cleared here, so a test that loops does it itself.
    void Make() {
        dialog_ = std::make_unique<NetworkOpenFileDialog>(nullptr, [this](const wchar_t* header) {
            opened_.push_back(header);
            return true;
        });
        ASSERT_TRUE(dialog_->Create(NetworkOpenFileDialog::IDD));
    }
    HWND Item(int id) const { return ::GetDlgItem(dialog_->GetSafeHwnd(), id); }
    std::vector<std::wstring> ListItems() const {
        std::vector<std::wstring> items;
        const auto count =
            static_cast<int>(::SendMessageW(Item(NetworkOpenFileDialog::kHistoryList), LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // LB_GETTEXT is given no buffer size, so an entry must fit in 511 characters and the
            // terminator.
            wchar_t text[512]{};
            ::SendMessageW(Item(NetworkOpenFileDialog::kHistoryList), LB_GETTEXT, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(text));
            items.emplace_back(text);
        }
        return items;
    }
    void Type(const std::wstring& text) {
        ::SetWindowTextW(Item(NetworkOpenFileDialog::kPathEdit), text.c_str());
    }
    // The command is sent, not posted, so it has been handled by the time this returns and the
    // checks can follow directly.
    void PressOk() { dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

    DialogTemplate template_;
    // Built with the fixture, before WSAStartup runs in SetUp; that works because the store uses
    // plain POSIX sockets.
    test::LoopbackProjectStore store_;
    fs::path root_;
    std::string savedData_;
    Boxes boxes_;
    std::vector<std::wstring> opened_;
    std::unique_ptr<NetworkOpenFileDialog> dialog_;
};

TEST_F(NetworkOpenFileDialogTest, TheDialogShowsTheExampleAndTheRecentProjects) {
    // The list is expected in the order in which the entries were added.
    AddNetworkHistory(L"IP:\\10.0.0.1:83\\甲");
    AddNetworkHistory(L"IP:\\10.0.0.1:83\\乙");
    Make();
    wchar_t text[256]{};
    ::GetWindowTextW(Item(NetworkOpenFileDialog::kPathEdit), text, 256);
    EXPECT_STREQ(text, NetworkOpenFileDialog::kExampleLocation);
    EXPECT_EQ(ListItems(), (std::vector<std::wstring>{L"IP:\\10.0.0.1:83\\甲", L"IP:\\10.0.0.1:83\\乙"}));
    ::GetWindowTextW(dialog_->GetSafeHwnd(), text, 256);
    EXPECT_STREQ(text, L"从网络打开");
}

TEST_F(NetworkOpenFileDialogTest, OkOpensOnlyAProjectTheStoreHas) {
    // A project is a folder holding a file of the same name. The rows try a local path, a project
    // the store lacks and the stored one, the last two with blanks or a tab around them that must
    // be ignored.
    store_.PutFile("工程1\\工程1.zaz", "BUILD002-");
    const struct {
        std::wstring typed;
        const wchar_t* box;
        std::wstring opened;
    } cases[] = {
        {L"D:\\projects\\工程1", L"IP地址错误！", L""},
        {L"  " + store_.Location(L"工程2") + L" ", L"工程不存在！", L""},
        {L" " + store_.Location(L"工程1") + L"\t", nullptr, store_.Location(L"工程1") + L"\\工程1.zaz"},
    };
    for (const auto& c : cases) {
        Make();
        // Each round starts from nothing, so a count of 1 belongs to that row alone.
        boxes_ = Boxes{};
        opened_.clear();
        Type(c.typed);
        PressOk();
        if (c.box) {
            EXPECT_EQ(boxes_.count, 1) << c.box;
            EXPECT_EQ(boxes_.text, c.box);
            EXPECT_EQ(boxes_.caption, L"错误");
            EXPECT_TRUE(opened_.empty());
        } else {
            EXPECT_EQ(boxes_.count, 0);
            EXPECT_EQ(opened_, std::vector<std::wstring>{c.opened});
        }
        // The dialog closes in every case.
        EXPECT_FALSE(::IsWindowVisible(dialog_->GetSafeHwnd()));
    }
}

// Only a store that answers can say a project is not there: one that is gone is named, and
// nothing is opened.
TEST_F(NetworkOpenFileDialogTest, AStoreThatDoesNotAnswerIsNamedNotTakenForAMissingProject) {
    auto gone = std::make_unique<test::LoopbackProjectStore>();
    // Location and port are read while the store lives. Once it is gone its port should refuse the
    // connection, which gives a server that does not answer.
    const std::wstring location = gone->Location(L"工程1");
    const std::wstring server = L"127.0.0.1:" + std::to_wstring(gone->Port());
    gone.reset();
    Make();
    Type(location);
    PressOk();
    EXPECT_EQ(boxes_.count, 1);
    EXPECT_EQ(boxes_.text, L"服务器连接失败！\n服务器：" + server + L"\n路径：工程1\\工程1.zaz\n原因：无法连接服务器");
    EXPECT_EQ(boxes_.caption, L"错误");
    EXPECT_TRUE(opened_.empty());
}

TEST_F(NetworkOpenFileDialogTest, ADoubleClickOpensTheRecentProjectWithoutAsking) {
    AddNetworkHistory(L"IP:\\10.0.0.1:83\\甲");
    // The last part of the location names the file, so 组\乙 must open as 组\乙\乙.zaz.
    AddNetworkHistory(L"IP:\\10.0.0.1:83\\组\\乙");
    Make();
    ::SendMessageW(Item(NetworkOpenFileDialog::kHistoryList), LB_SETCURSEL, 1, 0);
    // Selecting by message raises no double click, so the list's notification is sent by hand.
    // Index 1 is the second entry.
    dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(NetworkOpenFileDialog::kHistoryList, LBN_DBLCLK),
                         reinterpret_cast<LPARAM>(Item(NetworkOpenFileDialog::kHistoryList)));
    EXPECT_EQ(opened_, std::vector<std::wstring>{L"IP:\\10.0.0.1:83\\组\\乙\\乙.zaz"});
    EXPECT_EQ(boxes_.count, 0);
    EXPECT_EQ(store_.Requests(), 0);
}

} // namespace
