// Message boxes: button sets and texts, answers from injected keys and from the test hook,
// default buttons, the disabled owner, boxes on other threads and WM_QUIT.
#include <atomic>
#include <thread>

#include "platform/dialogs/tests/dialog_test_support.h"

namespace dlgtest {
namespace {

// Opens message boxes and checks their buttons, texts, focus and answers. MessageBoxW blocks, so a
// ModalScript created just before it looks at the box and presses keys from inside the box's own
// loop. ModalScript keeps its current instance in one static slot, so scripts must not overlap;
// the tables of cases build a new one in each pass. Other tests answer through the message box
// hook, run a box on a worker thread, post WM_QUIT or pass a destroyed owner.
class MessageBox : public DialogTest {};

// The defaults are values that the button-set test does not expect: if Look never ran, focus 0 and
// an enabled owner make the checks fail.
struct Seen {
    std::vector<std::pair<int, std::wstring>> buttons; // id and text, in item order
    std::wstring text;
    std::wstring caption;
    int focus = 0;
    bool ownerEnabled = true;
    HWND box = nullptr;
};

// Reads the active box's buttons (items other than the text), its texts and focus.
void Look(Seen& seen, HWND owner) {
    HWND box = GetActiveWindow();
    seen.box = box;
    seen.caption = TextOf(box);
    // Walks the children in stacking order, which for a dialog is the order of its items, so the
    // buttons can be compared as a sequence.
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(c);
        // Any child with another id counts as a button, so an additional control in the box would
        // fail the comparison.
        if (id == 0xFFFF)
            seen.text = TextOf(c);
        else
            seen.buttons.emplace_back(id, TextOf(c));
    }
    seen.focus = GetDlgCtrlID(GetFocus());
    // Without an owner the field keeps its default and says nothing.
    if (owner) seen.ownerEnabled = IsWindowEnabled(owner) != FALSE;
}

TEST_F(MessageBox, ButtonSetsTextsAndDefaultButtons) {
    struct Case {
        UINT type;
        std::vector<std::pair<int, std::wstring>> buttons;
        int focus;
    } cases[] = {
        {MB_OK, {{IDOK, L"确定"}}, IDOK},
        {MB_OKCANCEL, {{IDOK, L"确定"}, {IDCANCEL, L"取消"}}, IDOK},
        {MB_YESNO | MB_DEFBUTTON2, {{IDYES, L"是(&Y)"}, {IDNO, L"否(&N)"}}, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3,
         {{IDYES, L"是(&Y)"}, {IDNO, L"否(&N)"}, {IDCANCEL, L"取消"}},
         IDCANCEL},
        {MB_RETRYCANCEL, {{IDRETRY, L"重试(&R)"}, {IDCANCEL, L"取消"}}, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2,
         {{IDABORT, L"中止(&A)"}, {IDRETRY, L"重试(&R)"}, {IDIGNORE, L"忽略(&I)"}},
         IDRETRY},
        {MB_OK | MB_DEFBUTTON3, {{IDOK, L"确定"}}, IDOK}, // no third button: the first
    };
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 600, 400);
    for (const Case& c : cases) {
        Seen seen;
        // The first step reads the box while it is open; the second closes it with Enter, which
        // presses the focused button. That is why the expected answer below is the expected focus.
        ModalScript script({[&] { Look(seen, owner); }, [&] { Press(VK_RETURN); }});
        const int answer = MessageBoxW(owner, L"文字", L"标题", c.type | MB_ICONWARNING);
        EXPECT_EQ(seen.buttons, c.buttons) << c.type;
        EXPECT_EQ(seen.focus, c.focus) << c.type;
        EXPECT_EQ(answer, c.focus) << "Enter presses the focused button " << c.type;
        EXPECT_EQ(seen.text, L"文字");
        EXPECT_EQ(seen.caption, L"标题");
        // Recorded while the box was up; the next two lines check that the owner is enabled again
        // and the box destroyed.
        EXPECT_FALSE(seen.ownerEnabled);
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_FALSE(IsWindow(seen.box));
    }
}

TEST_F(MessageBox, KeysAnswerAsTheirButtons) {
    struct Case {
        UINT type;
        std::function<void()> keys;
        int answer; // 0: the box stays (ended by Enter afterwards)
    } cases[] = {
        {MB_OK, [] { Press(VK_ESCAPE); }, IDOK},
        {MB_OKCANCEL, [] { Press(VK_ESCAPE); }, IDCANCEL},
        {MB_YESNOCANCEL, [] { Press(VK_ESCAPE); }, IDCANCEL},
        {MB_YESNO, [] { Press('N', L'n'); }, IDNO},
        {MB_YESNO, [] { Press('Y', L'y'); }, IDYES},
        {MB_ABORTRETRYIGNORE, [] { Press('I', L'i'); }, IDIGNORE},
        {MB_ABORTRETRYIGNORE, [] { PressAlt('R', L'r'); }, IDRETRY},
        {MB_OKCANCEL,
         [] {
             Press(VK_TAB);
             Press(VK_RETURN);
         },
         IDCANCEL},
        {MB_YESNO, [] { Press(VK_ESCAPE); }, 0}, // no Cancel: Escape does nothing
        {MB_ABORTRETRYIGNORE, [] { Press(VK_ESCAPE); }, 0},
    };
    for (const Case& c : cases) {
        // The empty steps leave several timer ticks for the key to close the box. If it does, the
        // script is destroyed before its last step; if not, the final Enter ends the box with its
        // default button.
        ModalScript script({[&] { c.keys(); }, [] {}, [] {}, [] {}, [] { Press(VK_RETURN); }});
        const int answer = MessageBoxW(nullptr, L"问题", L"测试", c.type | MB_ICONQUESTION);
        // For an expected 0 the closing Enter decides: the first button is Yes in a Yes/No box and
        // Abort in the other one.
        const int expected = c.answer ? c.answer : ((c.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDABORT);
        EXPECT_EQ(answer, expected) << c.type;
        EXPECT_FALSE(script.TimedOut());
    }
}

TEST_F(MessageBox, CloseBoxAnswersCancelWhereThereIsOne) {
    struct Case {
        UINT type;
        // Yes/No has no Cancel, so the close command leaves the box open and the later Enter gives
        // IDYES.
        int answer;
    } cases[] = {{MB_OKCANCEL, IDCANCEL}, {MB_OK, IDOK}, {MB_YESNO, IDYES}};
    for (const Case& c : cases) {
        // The close box (WM_CLOSE); then Enter ends a box that ignored it.
        ModalScript script({[] { PostMessageW(GetActiveWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); }, [] {}, [] {},
                            [] { Press(VK_RETURN); }});
        EXPECT_EQ(MessageBoxW(nullptr, L"x", nullptr, c.type), c.answer) << c.type;
    }
}

TEST_F(MessageBox, NullCaptionAndLongTextsWrap) {
    Seen seen;
    RECT text{}, box{};
    // Has no blanks, so wrapping must be able to break between any two characters.
    const std::wstring longText(400, L'字');
    ModalScript script({[&] {
                            Look(seen, nullptr);
                            GetWindowRect(GetDlgItem(GetActiveWindow(), 0xFFFF), &text);
                            GetWindowRect(GetActiveWindow(), &box);
                        },
                        [] { Press(VK_RETURN); }});
    EXPECT_EQ(MessageBoxW(nullptr, longText.c_str(), nullptr, MB_ICONERROR), IDOK);
    EXPECT_EQ(seen.caption, L"错误");
    EXPECT_EQ(seen.text, longText);
    // The text may take five eighths of the screen width, for example 640 of 1024 pixels, before
    // it wraps.
    EXPECT_LE(text.right - text.left, GetSystemMetrics(SM_CXSCREEN) * 5 / 8);
    EXPECT_GE(text.bottom - text.top, 3 * 12) << "many lines";
    // The box is centred on the screen.
    EXPECT_NEAR((box.left + box.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
}

// Records text, caption and type joined by bars, then answers No. The caption is appended as a
// string, so calls made under this hook must pass one.
int CALLBACK AnswerNo(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
    auto* calls = static_cast<std::vector<std::wstring>*>(context);
    calls->push_back(std::wstring(text) + L"|" + caption + L"|" + std::to_wstring(type));
    return IDNO;
}

int CALLBACK ShowIt(void*, HWND, LPCWSTR, LPCWSTR, UINT) {
    return 0;
}

TEST_F(MessageBox, TheTestHookAnswersWithoutShowing) {
    std::vector<std::wstring> calls;
    // The hook keeps a pointer to calls, so it has to be replaced or cleared before that vector
    // goes away.
    PlatformSetMessageBoxHook(AnswerNo, &calls);
    EXPECT_EQ(MessageBoxW(nullptr, L"保存修改？", L"墙", MB_YESNOCANCEL), IDNO);
    ASSERT_EQ(calls.size(), 1u);
    // The 3 is MB_YESNOCANCEL, with no icon or default-button bits added.
    EXPECT_EQ(calls[0], L"保存修改？|墙|3");
    // From another thread too.
    std::thread other([] { EXPECT_EQ(MessageBoxW(nullptr, L"a", L"b", MB_YESNO), IDNO); });
    // The vector has no lock; joining first makes the worker's entry complete before it is
    // counted.
    other.join();
    EXPECT_EQ(calls.size(), 2u);
    // A hook that answers 0 lets the box show.
    PlatformSetMessageBoxHook(ShowIt, nullptr);
    ModalScript script({[] { Press(VK_RETURN); }});
    EXPECT_EQ(MessageBoxW(nullptr, L"c", L"d", MB_OKCANCEL), IDOK);
    PlatformSetMessageBoxHook(nullptr, nullptr);
}

TEST_F(MessageBox, AnyThreadRunsItsOwnBox) {
    // A box on a worker thread (a command thread) runs its loop there, over an owner of this
    // thread (the main window), which is disabled meanwhile while this thread goes on.
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 600, 400);
    // -1 is no message box answer, so it marks a box still open. Both values are atomic because
    // the worker writes them while this thread polls.
    std::atomic<int> answer{-1};
    std::atomic<bool> ownerEnabledInside{true};
    std::thread worker([&] {
        // Created on the worker because a thread timer fires only in the loop of the thread that
        // set it.
        ModalScript script({[&] { ownerEnabledInside = IsWindowEnabled(owner) != FALSE; },
                            [] { Press(VK_TAB); }, [] { Press(VK_RETURN); }});
        answer = MessageBoxW(owner, L"线程", L"后台", MB_OKCANCEL);
    });
    // The owner belongs to this thread, so messages sent to it from the worker need this pump.
    // Joining straight away could leave both threads waiting for each other.
    EXPECT_TRUE(wmtest::PumpUntil([&] { return answer != -1; }));
    worker.join();
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_TRUE(wmtest::PumpUntil([&] { return IsWindowEnabled(owner) != FALSE; }));
}

TEST_F(MessageBox, QuitEndsTheBoxAndIsPostedAgain) {
    ModalScript script({[] { PostQuitMessage(3); }});
    // The quit ends the box without a button, hence 0. It must be back in the queue with its exit
    // code 3, or an outer loop would never learn of it.
    EXPECT_EQ(MessageBoxW(nullptr, L"q", L"q", MB_OK), 0);
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
}

// The handle is no longer a window, so the call must return at once; no script is there to close a
// box.
TEST_F(MessageBox, ABadOwnerAnswersZero) {
    HWND gone = Make(WS_POPUP, 0, 0, 10, 10);
    DestroyWindow(gone);
    EXPECT_EQ(MessageBoxW(gone, L"x", L"y", MB_OK), 0);
}

} // namespace
} // namespace dlgtest
