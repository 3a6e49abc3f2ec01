// Delayed rendering between two processes of this program on an X server of the test's own:
// a pasting process reads text that the owning process renders only when asked
// (WM_RENDERFORMAT through the CLIPBOARD selection), then a record that the owner renders as
// its window is destroyed (WM_RENDERALLFORMATS) and that its thread goes on serving.
//
// The paster starts the owner and steers it through two pipes: the owner's standard input
// ('d': destroy the window, 'q': finish) and descriptor 3 back ('d': destroyed).
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/user/tests/delaying_owner.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"

#include <X11/Xlib.h>

extern char** environ;

using cliptest::BytesOf;
using cliptest::DelayingOwner;
using cliptest::Notice;

namespace {

constexpr ULONGLONG kProcessWait = 10000; // bounds every wait that is expected to succeed
constexpr char kPasterVariable[] = "QUARNEL_CLIPBOARD_PASTER";
constexpr char kOwnerVariable[] = "QUARNEL_CLIPBOARD_OWNER";

std::vector<BYTE> WideBytes(const std::wstring& text) {
    std::vector<BYTE> out((text.size() + 1) * sizeof(wchar_t), 0);
    std::memcpy(out.data(), text.data(), text.size() * sizeof(wchar_t));
    return out;
}

std::vector<BYTE> Record() {
    std::vector<BYTE> record(5000); // every byte value, zeros included
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<BYTE>(i * 31 % 251);
    return record;
}

UINT EntityFormat() {
    return RegisterClipboardFormatW(L"QUARNEL.EntityData");
}

// The byte that came on `fd` within `ms`; 0 when none did.
char ReadSignal(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    if (poll(&p, 1, ms) > 0 && read(fd, &c, 1) == 1) return c;
    return 0;
}

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

// Runs this thread's messages (so that it serves the display) until `done` or kWait passed.
template <class Done> bool PumpProcessUntil(Done done) {
    const ULONGLONG end = GetTickCount64() + kProcessWait;
    while (!done()) {
        if (GetTickCount64() >= end) return false;
        Pump();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return true;
}

// Whether some client owns the CLIPBOARD selection.
bool SelectionOwned() {
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return false;
    const bool owned = XGetSelectionOwner(d, XInternAtom(d, "CLIPBOARD", False)) != 0;
    XCloseDisplay(d);
    return owned;
}

// The owning process, started by the paster.
class OwnerProcess {
public:
    OwnerProcess() {
        int in[2], back[2];
        if (pipe(in) != 0) return;
        if (pipe(back) != 0) {
            close(in[0]);
            close(in[1]);
            return;
        }
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e)
            env.emplace_back(*e);
        env.push_back(std::string(kOwnerVariable) + "=1");
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string program = "/proc/self/exe";
        std::string filter = "--gtest_filter=ClipboardProcesses.DISABLED_Owner";
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {program.data(), filter.data(), disabled.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, back[1], 3);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, back[0]);
        if (posix_spawn(&pid_, "/proc/self/exe", &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(back[1]);
        to_ = in[1];
        from_ = back[0];
    }
    ~OwnerProcess() {
        if (to_ >= 0) close(to_);
        if (from_ >= 0) close(from_);
        if (pid_ > 0) ownx::Stop(pid_);
    }
    OwnerProcess(const OwnerProcess&) = delete;
    OwnerProcess& operator=(const OwnerProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    bool Tell(char c) { return write(to_, &c, 1) == 1; }
    int Answers() const { return from_; }
    // Waits (bounded) for the owner's end; true when it ended well.
    bool Finish() {
        int status = 0;
        if (!ownx::WaitFor(pid_, static_cast<int>(kProcessWait / 1000), &status)) return false;
        pid_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t pid_ = -1;
    int to_ = -1;
    int from_ = -1;
};

} // namespace

TEST(ClipboardProcesses, DelayedDataCrossesProcesses) {
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb";
    ownx::RunChildOnOwnServer({"-screen", "0", "640x480x24"}, kPasterVariable,
                              "ClipboardProcesses.DISABLED_Paster", 60);
}

TEST(ClipboardProcesses, DISABLED_Paster) {
    if (std::getenv(kPasterVariable) == nullptr) GTEST_SKIP() << "runs on a server of its own";
    const UINT entity = EntityFormat();
    // The driver is chosen with the first window; this process pastes through it.
    WNDCLASSW wc{};
    wc.lpfnWndProc = &DefWindowProcW;
    wc.lpszClassName = L"PasterTest";
    RegisterClassW(&wc);
    HWND window =
        CreateWindowExW(0, L"PasterTest", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_STREQ(PlatformDriverName(), "x11");

    OwnerProcess owner;
    ASSERT_TRUE(owner.Started());
    ASSERT_TRUE(PumpProcessUntil([] { return SelectionOwned(); })) << "the owner never took the clipboard";

    ASSERT_TRUE(OpenClipboard(nullptr));
    std::vector<UINT> listed;
    for (UINT f = EnumClipboardFormats(0); f != 0 && listed.size() < 16; f = EnumClipboardFormats(f))
        listed.push_back(f);
    EXPECT_EQ(listed, (std::vector<UINT>{CF_UNICODETEXT, entity, CF_TEXT, CF_OEMTEXT}));
    EXPECT_EQ(BytesOf(GetClipboardData(CF_TEXT)),
              (std::vector<BYTE>{0xB8, 0xD6, 0xBD, 0xEE, ' ', 'H', 'R', 'B', '4', '0', '0', 0}));
    CloseClipboard();

    ASSERT_TRUE(owner.Tell('d'));
    EXPECT_EQ(ReadSignal(owner.Answers(), static_cast<int>(kProcessWait)), 'd');
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(BytesOf(GetClipboardData(entity)), Record());
    CloseClipboard();

    ASSERT_TRUE(owner.Tell('q'));
    EXPECT_TRUE(owner.Finish()) << "the owner's own checks failed (its output is above)";
    DestroyWindow(window);
}

TEST(ClipboardProcesses, DISABLED_Owner) {
    if (std::getenv(kOwnerVariable) == nullptr) GTEST_SKIP() << "started by the paster";
    const UINT entity = EntityFormat();
    DelayingOwner owner({{CF_UNICODETEXT, WideBytes(L"钢筋 HRB400")}, {entity, Record()}});
    owner.OnRenderAll({entity}, true);
    ASSERT_NE(owner.Create(), nullptr);
    ASSERT_TRUE(owner.Place({CF_UNICODETEXT, entity}));
    // Serves the display until the paster says it is done.
    const ULONGLONG end = GetTickCount64() + 4 * kProcessWait;
    char said = 0;
    while (said != 'q' && GetTickCount64() < end) {
        Pump();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        said = ReadSignal(0, 0);
        if (said == 'd') {
            DestroyWindow(owner.Window());
            const char done = 'd';
            EXPECT_EQ(write(3, &done, 1), 1);
        }
    }
    EXPECT_EQ(said, 'q');
    EXPECT_EQ(
        owner.Notices(),
        (std::vector<Notice>{{WM_RENDERFORMAT, CF_UNICODETEXT}, {WM_RENDERALLFORMATS, 0}, {WM_DESTROY, 0}}));
    EXPECT_EQ(owner.Refusals(), 0);
}
