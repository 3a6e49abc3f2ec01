// Test helpers for the window manager: a message recorder (window, message, wParam,
// lParam) checked against expected sequences, a recording window class, and bounded
// message pumps. Every test runs on the null driver.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"

namespace wmtest {

constexpr DWORD kLongWait = 10000; // bounds every wait that is expected to succeed

// The values are kept exactly as they arrived. An lParam that was a pointer may no longer point to
// anything when the record is read, so compare it but do not follow it.
struct Record {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// What a recorded message must be. wParam and lParam are compared only when asked for:
// pointers and packed coordinates are checked by the tests that care about them.
struct Expect {
    HWND hwnd;
    UINT message;
    // Unset differs from zero: {w, WM_MOVING, 0} demands a wParam of 0, while {w, WM_MOVING}
    // accepts any.
    std::optional<WPARAM> wParam = std::nullopt;
    std::optional<LPARAM> lParam = std::nullopt;
};

// Gives null for a message that is not listed, and Describe then prints its number. Messages are
// listed by hand, and two names with the same value would not compile as cases of one switch.
inline const char* MessageName(UINT m) {
    switch (m) {
// The # operator takes the argument as written, before it is expanded, so the text is the
// message's name and not its number.
#define NAME(x)                                                                                              \
    case x:                                                                                                  \
        return #x;
        NAME(WM_CREATE)
        NAME(WM_DESTROY)
        NAME(WM_MOVE)
        NAME(WM_SIZE)
        NAME(WM_ACTIVATE)
        NAME(WM_SETFOCUS)
        NAME(WM_KILLFOCUS)
        NAME(WM_ENABLE)
        NAME(WM_SETTEXT)
        NAME(WM_GETTEXT)
        NAME(WM_GETTEXTLENGTH)
        NAME(WM_PAINT)
        NAME(WM_CLOSE)
        NAME(WM_QUIT)
        NAME(WM_ERASEBKGND)
        NAME(WM_SHOWWINDOW)
        NAME(WM_ACTIVATEAPP)
        NAME(WM_CANCELMODE)
        NAME(WM_SETCURSOR)
        NAME(WM_MOUSEACTIVATE)
        NAME(WM_CHILDACTIVATE)
        NAME(WM_GETMINMAXINFO)
        NAME(WM_WINDOWPOSCHANGING)
        NAME(WM_WINDOWPOSCHANGED)
        NAME(WM_NOTIFY)
        NAME(WM_CONTEXTMENU)
        NAME(WM_STYLECHANGING)
        NAME(WM_STYLECHANGED)
        NAME(WM_NCCREATE)
        NAME(WM_NCDESTROY)
        NAME(WM_NCCALCSIZE)
        NAME(WM_NCHITTEST)
        NAME(WM_NCPAINT)
        NAME(WM_NCACTIVATE)
        NAME(WM_GETDLGCODE)
        NAME(WM_NCMOUSEMOVE)
        NAME(WM_NCLBUTTONDOWN)
        NAME(WM_NCLBUTTONUP)
        NAME(WM_KEYDOWN)
        NAME(WM_KEYUP)
        NAME(WM_CHAR)
        NAME(WM_SYSKEYDOWN)
        NAME(WM_SYSKEYUP)
        NAME(WM_SYSCHAR)
        NAME(WM_COMMAND)
        NAME(WM_SYSCOMMAND)
        NAME(WM_TIMER)
        NAME(WM_MOUSEMOVE)
        NAME(WM_LBUTTONDOWN)
        NAME(WM_LBUTTONUP)
        NAME(WM_LBUTTONDBLCLK)
        NAME(WM_RBUTTONDOWN)
        NAME(WM_RBUTTONUP)
        NAME(WM_RBUTTONDBLCLK)
        NAME(WM_MBUTTONDOWN)
        NAME(WM_MBUTTONUP)
        NAME(WM_MBUTTONDBLCLK)
        NAME(WM_MOUSEWHEEL)
        NAME(WM_PARENTNOTIFY)
        NAME(WM_CAPTURECHANGED)
        NAME(WM_IME_CHAR)
        NAME(WM_MOUSEHOVER)
        NAME(WM_MOUSELEAVE)
        NAME(WM_SIZING)
        NAME(WM_MOVING)
        NAME(WM_ENTERSIZEMOVE)
        NAME(WM_EXITSIZEMOVE)
        NAME(WM_NCLBUTTONDBLCLK)
        NAME(WM_SETREDRAW)
#undef NAME
    default:
        return nullptr;
    }
}

// Builds text such as "w:WM_SIZE". A window that is not in `names` shows as "?", and an unlisted
// message as hex, for example 0x400.
inline std::string Describe(HWND hwnd, UINT m, const std::vector<std::pair<HWND, std::string>>& names) {
    std::ostringstream out;
    std::string who = "?";
    for (const auto& [h, n] : names)
        if (h == hwnd) who = n;
    out << who << ":";
    if (const char* name = MessageName(m))
        out << name;
    else
        out << "0x" << std::hex << m;
    return out.str();
}

// Collects messages from any thread.
class Recorder {
public:
    // One recorder serves the whole process, because the window procedure has no other way to
    // reach the running test. What one test leaves in it stays until the fixture resets it.
    static Recorder& Get() {
        static Recorder recorder;
        return recorder;
    }
    // Filtering happens on arrival: changing the ignore list or the enabled flag later does not
    // touch records already kept.
    void Add(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        std::lock_guard guard(lock_);
        if (!enabled_) return;
        for (UINT ignored : ignored_)
            if (ignored == message) return;
        records_.push_back(Record{hwnd, message, wParam, lParam});
    }
    void Clear() {
        std::lock_guard guard(lock_);
        records_.clear();
    }
    void Enable(bool on) {
        std::lock_guard guard(lock_);
        enabled_ = on;
    }
    // Replaces the whole list and does not add to it; an empty list records everything again.
    void Ignore(std::vector<UINT> messages) {
        std::lock_guard guard(lock_);
        ignored_ = std::move(messages);
    }
    // Swapping under the lock empties the recorder in the same step, so a message from another
    // thread lands either in this result or in the next one.
    std::vector<Record> Take() {
        std::lock_guard guard(lock_);
        std::vector<Record> out;
        out.swap(records_);
        return out;
    }
    // Records of one message only, in order.
    std::vector<Record> Of(UINT message) {
        // Copies the matches and leaves the records in place, unlike Take, so a test can look at
        // several messages in turn.
        std::lock_guard guard(lock_);
        std::vector<Record> out;
        for (const Record& r : records_)
            if (r.message == message) out.push_back(r);
        return out;
    }

private:
    // Guards the three members below.
    std::mutex lock_;
    bool enabled_ = true;
    std::vector<UINT> ignored_;
    std::vector<Record> records_;
};

// Checks the recorded messages against the expected ones and clears the recorder.
inline void ExpectSequence(const std::vector<Expect>& expected,
                           const std::vector<std::pair<HWND, std::string>>& names, const char* what) {
    // Takes the records before comparing, so the recorder is empty afterwards even when the check
    // fails.
    const std::vector<Record> got = Recorder::Get().Take();
    std::ostringstream gotText, wantText;
    for (const Record& r : got)
        gotText << Describe(r.hwnd, r.message, names) << " ";
    for (const Expect& e : expected)
        wantText << Describe(e.hwnd, e.message, names) << " ";
    // The loop below indexes both lists with one counter, so the lengths must agree first. A
    // failure here leaves this function only; the calling test goes on.
    ASSERT_EQ(got.size(), expected.size()) << what << "\n  got:  " << gotText.str() << "\n  want: " << wantText.str();
    for (std::size_t i = 0; i < got.size(); ++i) {
        const Expect& e = expected[i];
        const Record& r = got[i];
        EXPECT_TRUE(r.hwnd == e.hwnd && r.message == e.message)
            << what << " at " << i << "\n  got:  " << gotText.str() << "\n  want: " << wantText.str();
        if (e.wParam) {
            EXPECT_EQ(r.wParam, *e.wParam) << what << " wParam at " << i << " " << Describe(r.hwnd, r.message, names);
        }
        if (e.lParam) {
            EXPECT_EQ(r.lParam, *e.lParam) << what << " lParam at " << i << " " << Describe(r.hwnd, r.message, names);
        }
    }
}

// A per-test hook that may answer a message before the recording class's default does.
using Hook = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;
// Returned by reference, so a test installs a hook by assigning to the call. An empty function
// means there is no hook.
inline Hook& CurrentHook() {
    static Hook hook;
    return hook;
}

inline LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Recording comes first, so messages that the hook answers are in the records too.
    Recorder::Get().Add(hwnd, message, wParam, lParam);
    // Calling an empty std::function throws, hence the test. A hook that returns nullopt has only
    // looked on, and the message goes on to DefWindowProcW.
    if (CurrentHook())
        if (std::optional<LRESULT> answer = CurrentHook()(hwnd, message, wParam, lParam)) return *answer;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The recording classes: "WmTestRec" (no double clicks) and "WmTestRecDbl" (CS_DBLCLKS).
inline void RegisterRecordingClasses() {
    // Every test's SetUp calls this, but a class name can be registered only once per process; a
    // second attempt would fail the assertions below.
    static bool done = false;
    if (done) return;
    done = true;
    WNDCLASSW wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = L"WmTestRec";
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour index plus one stands in for a brush handle in a window class.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    ASSERT_NE(RegisterClassW(&wc), 0);
    // The same structure is registered again with only the style and the name changed.
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = L"WmTestRecDbl";
    ASSERT_NE(RegisterClassW(&wc), 0);
}

// Runs every message now in the queue (translate, dispatch).
inline void Pump() {
    MSG msg;
    // The limit keeps a window that posts itself a new message for each one it handles from
    // holding the test here forever. A nested loop counts as one dispatch, however long it runs.
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        if (msg.message == WM_QUIT) {
            // PM_REMOVE has already taken the quit message, so it is posted again for the loop it
            // was meant for.
            PostQuitMessage(static_cast<int>(msg.wParam)); // not ours to take
            break;
        }
        // Translating a key press posts its WM_CHAR, which a later turn of this same loop picks
        // up.
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Pumps until `done` holds or kLongWait passed.
inline bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        // Pumping comes before the first check, so a condition that depends on queued messages can
        // hold at once.
        Pump();
        if (done()) return true;
        if (GetTickCount64() - start > kLongWait) return false;
        // Sleeps until input arrives, but 10 ms at most, so a condition set by another thread
        // without a message is noticed as well.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Every test starts on the null driver with an empty recorder and ends with no window of
// its own left.
class WmTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test body.
        ASSERT_TRUE(PlatformUseNullDriver());
        RegisterRecordingClasses();
        CurrentHook() = nullptr;
        Recorder::Get().Ignore({});
        Recorder::Get().Enable(true);
        Recorder::Get().Clear();
    }
    void TearDown() override {
        CurrentHook() = nullptr; // it may hold the test's locals
        // Newest first, so children and owned windows go before the ones they were created under.
        // Windows already destroyed, by the test or along with a parent, are skipped.
        for (auto it = made_.rbegin(); it != made_.rend(); ++it)
            if (IsWindow(*it)) DestroyWindow(*it);
        made_.clear();
        // A test that failed in the middle of a drag may still hold the capture.
        ReleaseCapture();
        Pump();
        CurrentHook() = nullptr;
        Recorder::Get().Clear();
    }
    // Returns null when creation fails, and then nothing is listed for TearDown. The id is passed
    // in the menu parameter, which is where a child window takes its id from.
    HWND Make(DWORD style, int x, int y, int cx, int cy, HWND parent = nullptr, int id = 0,
              LPCWSTR cls = L"WmTestRec", DWORD exStyle = 0) {
        HWND hwnd = CreateWindowExW(exStyle, cls, L"t", style, x, y, cx, cy, parent,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        if (hwnd) made_.push_back(hwnd);
        return hwnd;
    }

    // In order of creation, which TearDown relies on when it walks the list backwards.
    std::vector<HWND> made_;
};

} // namespace wmtest
