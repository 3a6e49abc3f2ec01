// CBT hooks of a thread around a message box: the hook hears of the box's activation before
// the box runs, may rename its buttons there, passes the call down its chain, is the
// installing thread's alone, and may keep a window from being activated.
#include <atomic>
#include <thread>

#include "platform/dialogs/tests/dialog_test_support.h"

namespace dlgtest {
namespace {

class CbtHook : public DialogTest {};

struct Seen {
    std::vector<HWND> activated;
    std::vector<HWND> previous;
    int older = 0; // calls that reached the hook installed first
};

Seen g_seen;
HHOOK g_renamer = nullptr;
HHOOK g_older = nullptr;

LRESULT CALLBACK OlderHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) ++g_seen.older;
    return CallNextHookEx(g_older, code, wParam, lParam);
}

// Passes the call on without naming itself, as many hook procedures do.
LRESULT CALLBACK PassWithNull(int code, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Renames the box's buttons as the program's export does, then passes the call on.
LRESULT CALLBACK RenameButtons(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const auto* cbt = reinterpret_cast<const CBTACTIVATESTRUCT*>(lParam);
        const auto box = reinterpret_cast<HWND>(wParam);
        g_seen.activated.push_back(box);
        g_seen.previous.push_back(cbt->hWndActive);
        SetDlgItemTextW(box, IDOK, L"打开文件夹");
        SetDlgItemTextW(box, IDCANCEL, L"确定");
    }
    return CallNextHookEx(g_renamer, code, wParam, lParam);
}

TEST_F(CbtHook, RenamesTheButtonsOfAMessageBox) {
    g_seen = Seen{};
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 600, 400);
    SetActiveWindow(owner);
    g_older = SetWindowsHookExW(WH_CBT, &OlderHook, nullptr, GetCurrentThreadId());
    HHOOK middle = SetWindowsHookExW(WH_CBT, &PassWithNull, nullptr, GetCurrentThreadId());
    g_renamer = SetWindowsHookExW(WH_CBT, &RenameButtons, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(g_older && middle && g_renamer);

    std::wstring okText, cancelText;
    HWND shown = nullptr;
    ModalScript script({[&] {
                            shown = GetActiveWindow();
                            okText = TextOf(GetDlgItem(shown, IDOK));
                            cancelText = TextOf(GetDlgItem(shown, IDCANCEL));
                        },
                        [] { Press(VK_RETURN); }}); // the default button: Cancel, now "确定"
    const int answer =
        MessageBoxW(owner, L"输出成功！", L"DWG文件", MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2);
    EXPECT_TRUE(UnhookWindowsHookEx(g_renamer));
    EXPECT_TRUE(UnhookWindowsHookEx(middle));
    EXPECT_TRUE(UnhookWindowsHookEx(g_older));

    EXPECT_EQ(answer, IDCANCEL);
    ASSERT_FALSE(g_seen.activated.empty());
    EXPECT_EQ(g_seen.activated.front(), shown);
    EXPECT_EQ(g_seen.previous.front(), owner);
    EXPECT_EQ(okText, L"打开文件夹");
    EXPECT_EQ(cancelText, L"确定");
    EXPECT_EQ(g_seen.older, static_cast<int>(g_seen.activated.size())); // passed down the chain

    // Unhooked: the next box keeps its own texts and nobody hears of it.
    const std::size_t before = g_seen.activated.size();
    std::wstring plain;
    ModalScript again(
        {[&] { plain = TextOf(GetDlgItem(GetActiveWindow(), IDOK)); }, [] { Press(VK_RETURN); }});
    MessageBoxW(owner, L"x", L"y", MB_OKCANCEL);
    EXPECT_EQ(plain, L"确定");
    EXPECT_EQ(g_seen.activated.size(), before);
    EXPECT_FALSE(UnhookWindowsHookEx(g_renamer));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HOOK_HANDLE));
}

std::atomic<int> g_otherThreadCalls{0};
LRESULT CALLBACK CountOnly(int code, WPARAM wParam, LPARAM lParam) {
    ++g_otherThreadCalls;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK Refuse(int code, WPARAM, LPARAM) {
    return code == HCBT_ACTIVATE ? 1 : 0;
}

TEST_F(CbtHook, BelongsToItsThreadAndMayRefuse) {
    HWND first = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100);
    HWND second = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 250, 10, 200, 100);
    SetActiveWindow(first);
    // A hook of another thread hears nothing of this thread's windows.
    std::atomic<DWORD> otherId{0};
    std::atomic<bool> release{false};
    std::thread otherThread([&] {
        otherId = GetCurrentThreadId();
        const ULONGLONG end = GetTickCount64() + wmtest::kLongWait;
        while (!release && GetTickCount64() < end)
            Sleep(2);
    });
    while (!otherId)
        Sleep(1);
    HHOOK other = SetWindowsHookExW(WH_CBT, &CountOnly, nullptr, otherId);
    ASSERT_NE(other, nullptr);
    SetActiveWindow(second);
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(g_otherThreadCalls.load(), 0);
    EXPECT_TRUE(UnhookWindowsHookEx(other));
    release = true;
    otherThread.join();

    HHOOK refuse = SetWindowsHookExW(WH_CBT, &Refuse, nullptr, GetCurrentThreadId());
    ASSERT_NE(refuse, nullptr);
    EXPECT_EQ(SetActiveWindow(first), nullptr);
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_TRUE(UnhookWindowsHookEx(refuse));
    SetActiveWindow(first);
    EXPECT_EQ(GetActiveWindow(), first);

    struct Case {
        int id;
        HOOKPROC proc;
        DWORD thread;
        DWORD error;
    } refused[] = {
        {WH_CBT, &Refuse, 0, ERROR_GLOBAL_ONLY_HOOK},
        {2 /* WH_KEYBOARD */, &Refuse, GetCurrentThreadId(), ERROR_INVALID_HOOK_FILTER},
        {WH_CBT, nullptr, GetCurrentThreadId(), ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : refused) {
        SetLastError(0);
        EXPECT_EQ(SetWindowsHookExW(c.id, c.proc, nullptr, c.thread), nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
}

// Creation: the hook hears of a new window before the window's first message, with the
// creation's arguments, and a non-zero answer refuses the window.
int g_messagesBeforeHook = -1;
int g_messages = 0;
std::wstring g_hookedName;
bool g_refuse = false;
LRESULT CALLBACK CountingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    ++g_messages;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}
LRESULT CALLBACK SeeCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && wParam) {
        const auto* cbt = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
        g_messagesBeforeHook = g_messages;
        g_hookedName = cbt->lpcs && cbt->lpcs->lpszName ? cbt->lpcs->lpszName : L"";
        if (g_refuse) return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(CbtHook, HearsOfAWindowBeforeItsFirstMessageAndMayRefuseIt) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &CountingProc;
    wc.lpszClassName = L"CbtCountingWindow";
    RegisterClassW(&wc);
    HHOOK hook = SetWindowsHookExW(WH_CBT, &SeeCreation, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    for (const bool refuse : {false, true}) {
        g_refuse = refuse;
        g_messages = 0;
        g_messagesBeforeHook = -1;
        HWND hwnd = CreateWindowExW(0, L"CbtCountingWindow", L"图纸管理", WS_POPUP, 0, 0, 100, 100, nullptr,
                                    nullptr, nullptr, nullptr);
        EXPECT_EQ(g_messagesBeforeHook, 0) << refuse;
        EXPECT_EQ(g_hookedName, L"图纸管理");
        if (refuse) {
            EXPECT_EQ(hwnd, nullptr);
        } else {
            ASSERT_NE(hwnd, nullptr);
            EXPECT_GT(g_messages, 0);
            DestroyWindow(hwnd);
        }
    }
    EXPECT_TRUE(UnhookWindowsHookEx(hook));
}

} // namespace
} // namespace dlgtest
