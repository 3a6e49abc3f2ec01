// The host's user id: what counts as one, how it is kept in the profile and read again at
// the next start, and the dialog that asks for it once, on the null driver with the host's
// dialog template.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/shell/tests/small_windows_resources.h"
#include "host/shell/user_id.h"
#include "host/shell/user_id_dialog.h"
#include "platform/shell/profile_store.h"
#include "tolvek/sys/app/host_hooks.h"

using namespace smalltest;

namespace {

constexpr wchar_t kId[] = L"QN2026-0042";

std::wstring KeptInProfile() {
    wchar_t text[64] = {};
    PlatformProfileGetString(L"SYS", L"UserId", L"", text, 64);
    return text;
}

class UserIdTest : public SmallWindowsTest {
protected:
    void SetUp() override {
        SmallWindowsTest::SetUp();
        savedHooks_ = sys::GetHostHooks();
        sys::GetHostHooks().userId = &HostUserId;
        // The id of a run before, with a profile of its own, is not this one's.
        LoadHostUserId();
    }
    void TearDown() override {
        sys::GetHostHooks() = savedHooks_;
        SmallWindowsTest::TearDown();
        LoadHostUserId();
    }
    sys::HostHooks savedHooks_;
};

TEST_F(UserIdTest, AnIdIsElevenPrintableAsciiCharacters) {
    const struct {
        const wchar_t* text;
        bool id;
    } cases[] = {
        {kId, true},
        {L"~!0123456Az", true},
        {L"QN2026-004", false},   // 10
        {L"QN2026-00421", false}, // 12
        {L"", false},
        {L"QN2026 0042", false},  // a space
        {L"QN2026\t0042", false}, // a control character
        {L"QN2026-004\x7f", false},
        // Sent as its low byte, 甲 (U+7532) would reach the store as "2".
        {L"QN2026-004甲", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUserId(c.text), c.id) << static_cast<int>(std::wstring(c.text).size());
}

TEST_F(UserIdTest, AKeptIdIsAnsweredAndReadAgainAtTheNextStart) {
    EXPECT_STREQ(HostUserId(), L"") << "a fresh profile holds none";
    ASSERT_TRUE(KeepHostUserId(kId));
    EXPECT_STREQ(HostUserId(), kId);
    EXPECT_EQ(KeptInProfile(), kId);

    // Texts that are no id change nothing, neither now nor in the profile.
    const wchar_t* before = HostUserId();
    EXPECT_FALSE(KeepHostUserId(L"QN2026-004"));
    EXPECT_FALSE(KeepHostUserId(L"QN2026-00421"));
    EXPECT_EQ(HostUserId(), before);
    EXPECT_EQ(KeptInProfile(), kId);

    // The next start reads what this one kept.
    ASSERT_TRUE(PlatformProfileWriteString(L"SYS", L"UserId", L"QN2027-0001"));
    LoadHostUserId();
    EXPECT_STREQ(HostUserId(), L"QN2027-0001");
    // A request that took the id before still reads the one it took.
    EXPECT_STREQ(before, kId);

    // A profile whose text is no id gives none: the requests are not made with it.
    for (const wchar_t* stored : {L"QN2026-004", L"QN2026-00421", L"QN2026-0042QN2026-0042"}) {
        ASSERT_TRUE(PlatformProfileWriteString(L"SYS", L"UserId", stored));
        LoadHostUserId();
        EXPECT_STREQ(HostUserId(), L"") << stored;
    }
}

class UserIdDialogTest : public UserIdTest {
protected:
    void Open() {
        dialog_ = std::make_unique<UserIdDialog>();
        ASSERT_TRUE(dialog_->Create(UserIdDialog::IDD));
        ::ShowWindow(dialog_->GetSafeHwnd(), SW_SHOW);
    }
    void Type(const wchar_t* text) { ::SetDlgItemTextW(dialog_->GetSafeHwnd(), UserIdDialog::kIdEdit, text); }
    void PressOk() { dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }
    void TearDown() override {
        if (dialog_ && dialog_->GetSafeHwnd()) dialog_->DestroyWindow();
        dialog_.reset();
        UserIdTest::TearDown();
    }
    std::unique_ptr<UserIdDialog> dialog_;
};

TEST_F(UserIdDialogTest, OnlyElevenCharactersAreTaken) {
    Open();
    wchar_t caption[64] = {};
    ::GetWindowTextW(dialog_->GetSafeHwnd(), caption, 64);
    EXPECT_STREQ(caption, L"用户编号");
    for (const wchar_t* wrong : {L"QN2026-004", L"QN2026-00421", L""}) {
        boxes_ = Boxes{};
        Type(wrong);
        PressOk();
        EXPECT_EQ(boxes_.count, 1) << wrong;
        EXPECT_EQ(boxes_.text, L"用户编号必须是11个字符（英文字母、数字或符号，不含空格）！");
        EXPECT_EQ(boxes_.caption, L"输入错误");
        EXPECT_TRUE(::IsWindowVisible(dialog_->GetSafeHwnd())) << "the dialog stays for another try";
        EXPECT_EQ(dialog_->Id(), L"");
    }
    boxes_ = Boxes{};
    // Spaces around a pasted id are no part of it.
    Type(L"  QN2026-0042 ");
    PressOk();
    EXPECT_EQ(boxes_.count, 0);
    EXPECT_EQ(dialog_->Id(), kId);
    EXPECT_FALSE(::IsWindowVisible(dialog_->GetSafeHwnd())) << "the dialog ended with the id";
}

// Runs the steps on timer ticks while a modal dialog runs: each step gets the active window.
class Script {
public:
    explicit Script(std::vector<std::function<void(HWND)>> steps) : steps_(std::move(steps)) {
        Current() = this;
        timer_ = ::SetTimer(nullptr, 0, 30, &Script::Tick);
    }
    ~Script() {
        ::KillTimer(nullptr, timer_);
        Current() = nullptr;
    }
    int Dialogs() const { return dialogs_; }

private:
    static Script*& Current() {
        static Script* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        Script* self = Current();
        HWND active = ::GetActiveWindow();
        wchar_t caption[64] = {};
        if (!self || !active || !::GetWindowTextW(active, caption, 64) || std::wstring(caption) != L"用户编号")
            return;
        ++self->dialogs_;
        if (self->next_ < self->steps_.size())
            self->steps_[self->next_++](active);
        else
            ::SendMessageW(active, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    std::vector<std::function<void(HWND)>> steps_;
    std::size_t next_ = 0;
    int dialogs_ = 0;
    UINT_PTR timer_ = 0;
};

void Answer(HWND dialog, const wchar_t* text, int button) {
    ::SetDlgItemTextW(dialog, UserIdDialog::kIdEdit, text);
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

TEST_F(UserIdDialogTest, AHostWithoutAnIdAsksOnceAndKeepsIt) {
    {
        Script script({[](HWND d) { Answer(d, L"QN2026-004", IDOK); }, [](HWND d) { Answer(d, kId, IDOK); }});
        EXPECT_TRUE(EnsureHostUserId(nullptr));
        EXPECT_EQ(boxes_.count, 1) << "ten characters refused";
    }
    EXPECT_STREQ(HostUserId(), kId);
    EXPECT_EQ(KeptInProfile(), kId);
    {
        Script script({});
        EXPECT_TRUE(EnsureHostUserId(nullptr));
        EXPECT_EQ(script.Dialogs(), 0) << "asked again with an id kept";
    }
}

TEST_F(UserIdDialogTest, CancelLeavesTheHostWithoutAnId) {
    Script script({[](HWND d) { Answer(d, kId, IDCANCEL); }});
    EXPECT_FALSE(EnsureHostUserId(nullptr));
    EXPECT_STREQ(HostUserId(), L"");
    EXPECT_EQ(KeptInProfile(), L"");
}

// When another part of the program answers the requests' id, the host has none to ask for.
TEST_F(UserIdDialogTest, AnIdAnsweredElsewhereIsNotAskedFor) {
    Script script({[](HWND d) { Answer(d, kId, IDOK); }});
    sys::GetHostHooks().userId = [] { return L"U0000000007"; };
    EXPECT_TRUE(EnsureHostUserId(nullptr));
    sys::GetHostHooks().userId = [] { return L""; };
    EXPECT_FALSE(EnsureHostUserId(nullptr));
    sys::GetHostHooks().userId = nullptr;
    EXPECT_FALSE(EnsureHostUserId(nullptr));
    EXPECT_EQ(script.Dialogs(), 0);
    EXPECT_STREQ(HostUserId(), L"");
}

} // namespace
