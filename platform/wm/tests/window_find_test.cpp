// EnumWindows, FindWindowW and FindWindowExW, and message-only windows (HWND_MESSAGE): what
// they get, and what they are kept out of.
#include "platform/wm/tests/msg_recorder.h"

namespace {

using namespace wmtest;

// Helpers for the searches: windows with a chosen class and title, and a snapshot of what
// EnumWindows reports.
class Find : public WmTest {
protected:
    // Place and size are fixed because the searches don't depend on them. A failed creation
    // returns null and leaves made_ as it was.
    HWND Titled(LPCWSTR cls, LPCWSTR title, DWORD style, HWND parent = nullptr) {
        HWND w = CreateWindowExW(0, cls, title, style, 100, 100, 80, 60, parent, nullptr, nullptr, nullptr);
        if (w) made_.push_back(w);
        return w;
    }
    // EnumWindows returns only after its last callback, so a pointer to the local vector can
    // travel through the LPARAM. The handles come in the order of the calls, front to back.
    static std::vector<HWND> TopLevel() {
        std::vector<HWND> seen;
        EnumWindows(
            [](HWND h, LPARAM l) {
                reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&seen));
        return seen;
    }
    static bool Has(const std::vector<HWND>& v, HWND h) { return std::find(v.begin(), v.end(), h) != v.end(); }
};

TEST_F(Find, EnumWindowsListsTopLevelWindowsInZOrder) {
    HWND hidden = Titled(L"WmTestRec", L"hidden", WS_POPUP);
    HWND back = Titled(L"WmTestRec", L"back", WS_POPUP | WS_VISIBLE);
    HWND front = Titled(L"WmTestRec", L"front", WS_POPUP | WS_VISIBLE);
    HWND child = Titled(L"WmTestRec", L"child", WS_CHILD | WS_VISIBLE, front);
    // The hidden window must be in this list too: enumeration goes by level, not by visibility.
    const std::vector<HWND> all = TopLevel();
    EXPECT_TRUE(Has(all, hidden));
    EXPECT_FALSE(Has(all, child));
    // Gives a window's position in the snapshot; a smaller one means nearer the front. The window
    // made last lies on top, so front comes before back.
    const auto at = [&](HWND h) { return std::find(all.begin(), all.end(), h) - all.begin(); };
    EXPECT_LT(at(front), at(back)) << "topmost first";

    int calls = 0;
    // Stopping early is no failure here: the callback's FALSE ends the walk after one window and
    // the call still returns TRUE. Only the missing callback makes it fail.
    EXPECT_TRUE(EnumWindows(
        [](HWND, LPARAM l) {
            ++*reinterpret_cast<int*>(l);
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&calls)));
    EXPECT_EQ(calls, 1) << "FALSE stops it";
    EXPECT_FALSE(EnumWindows(nullptr, 0));
}

TEST_F(Find, ByClassAndTitleWithoutCase) {
    HWND plain = Titled(L"WmTestRec", L"楼层 Plan", WS_POPUP);
    HWND dbl = Titled(L"WmTestRecDbl", L"Sections", WS_POPUP);
    HWND child = Titled(L"WmTestRec", L"Inner", WS_CHILD, plain);
    WNDCLASSW info{};
    // GetClassInfoW returns the class atom on success, which serves below as a second way to name
    // the class.
    const ATOM recDbl = static_cast<ATOM>(GetClassInfoW(nullptr, L"WmTestRecDbl", &info));
    ASSERT_NE(recDbl, 0);
    // A null class or title matches any. A title has to match as a whole, and a child is not found
    // by a search among top-level windows.
    struct Case {
        const char* what;
        LPCWSTR cls;
        LPCWSTR title;
        HWND want;
    } cases[] = {
        {"class and title", L"WmTestRec", L"楼层 Plan", plain},
        {"title in other case", nullptr, L"楼层 PLAN", plain},
        {"class in other case", L"wmtestrecdbl", nullptr, dbl},
        {"class atom", MAKEINTATOM(recDbl), L"sections", dbl},
        {"title of another class", L"WmTestRecDbl", L"楼层 Plan", nullptr},
        {"a child's title", nullptr, L"Inner", nullptr},
        {"unknown class", L"NoSuchClass", nullptr, nullptr},
        {"part of a title", nullptr, L"楼层", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindWindowW(c.cls, c.title), c.want) << c.what;

    // Among a parent's children, starting after one of them.
    HWND second = Titled(L"WmTestRec", L"Inner", WS_CHILD, plain);
    // The order of the two children is left open. Whichever comes first, the search after it must
    // give the other one, and the search after that nothing.
    HWND first = FindWindowExW(plain, nullptr, L"WmTestRec", L"inner");
    ASSERT_TRUE(first == child || first == second);
    HWND next = FindWindowExW(plain, first, L"WmTestRec", L"inner");
    EXPECT_TRUE(next && next != first);
    EXPECT_EQ(FindWindowExW(plain, next, L"WmTestRec", L"inner"), nullptr);
    // With no parent given, only the desktop's own children are searched. Both windows titled
    // Inner are one level further down.
    EXPECT_EQ(FindWindowExW(nullptr, nullptr, nullptr, L"Inner"), nullptr) << "not the grandchildren of the desktop";
    EXPECT_EQ(FindWindowExW(nullptr, nullptr, nullptr, L"Sections"), dbl);
}

TEST_F(Find, MessageOnlyWindowsAreKeptApart) {
    // WS_VISIBLE is asked for on purpose, as the checks below expect the window to stay invisible
    // all the same.
    HWND msg = CreateWindowExW(0, L"WmTestRec", L"Relay", WS_VISIBLE, 0, 0, 100, 100, HWND_MESSAGE, nullptr,
                               nullptr, nullptr);
    ASSERT_NE(msg, nullptr);
    // This window was not made through Titled, so it has to be entered by hand.
    made_.push_back(msg);
    // Made as any window is, without the top-level window's WM_GETMINMAXINFO; never shown.
    const std::vector<Record> made = Recorder::Get().Take();
    std::vector<UINT> messages;
    for (const Record& r : made)
        if (r.hwnd == msg) messages.push_back(r.message);
    const std::vector<UINT> creation{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE};
    // The size is asserted first because std::equal reads as many messages as the creation list
    // has. Only the start is compared, so further messages may follow.
    ASSERT_GE(messages.size(), creation.size());
    EXPECT_TRUE(std::equal(creation.begin(), creation.end(), messages.begin()));
    EXPECT_FALSE(IsWindowVisible(msg));
    ShowWindow(msg, SW_SHOW);
    EXPECT_FALSE(IsWindowVisible(msg));
    EXPECT_NE(GetActiveWindow(), msg);

    // Found only among the message-only windows.
    EXPECT_FALSE(Has(TopLevel(), msg));
    EXPECT_EQ(FindWindowW(L"WmTestRec", L"Relay"), nullptr);
    EXPECT_EQ(FindWindowExW(nullptr, nullptr, L"WmTestRec", L"Relay"), nullptr);
    EXPECT_EQ(FindWindowExW(HWND_MESSAGE, nullptr, L"WmTestRec", L"relay"), msg);
    // From here on a top-level window has the same class and title, so each search has a wrong
    // candidate to pass over.
    HWND top = Titled(L"WmTestRec", L"Relay", WS_POPUP | WS_VISIBLE);
    EXPECT_EQ(FindWindowExW(HWND_MESSAGE, nullptr, nullptr, L"Relay"), msg) << "not the top-level namesake";
    EXPECT_EQ(FindWindowW(nullptr, L"Relay"), top);
    EXPECT_EQ(GetParent(msg), nullptr);
    // GetParent shows no parent, yet the window does not hang below the desktop either, which is
    // what keeps it out of ordinary searches.
    EXPECT_NE(GetAncestor(msg, GA_PARENT), GetDesktopWindow());
    RECT r;
    GetWindowRect(msg, &r);
    EXPECT_NE(WindowFromPoint(POINT{r.left + 5, r.top + 5}), msg);

    // Messages, timers and children work; nothing is painted.
    Recorder::Get().Clear();
    // The posted message waits for the pump, while the sent one has been handled when the call
    // returns.
    PostMessageW(msg, WM_USER + 5, 1, 2);
    SendMessageW(msg, WM_USER + 6, 3, 4);
    InvalidateRect(msg, nullptr, TRUE);
    SetTimer(msg, 9, 10, nullptr);
    HWND inner = CreateWindowExW(0, L"WmTestRec", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, msg, nullptr, nullptr,
                                 nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_FALSE(IsWindowVisible(inner));
    // Posted messages are taken from the queue before timer messages, so once the timer has fired
    // the posted one has arrived too.
    EXPECT_TRUE(PumpUntil([] { return !Recorder::Get().Of(WM_TIMER).empty(); }));
    // A timer repeats until it is killed.
    KillTimer(msg, 9);
    EXPECT_EQ(Recorder::Get().Of(WM_USER + 5).size(), 1u);
    EXPECT_EQ(Recorder::Get().Of(WM_USER + 6).size(), 1u);
    // The top-level namesake is visible and may well be painted, so only these two windows are
    // checked.
    for (const Record& r : Recorder::Get().Of(WM_PAINT))
        EXPECT_TRUE(r.hwnd != msg && r.hwnd != inner) << "painted";
    // Null for both class and title accepts any child, and there is only this one.
    EXPECT_EQ(FindWindowExW(msg, nullptr, nullptr, nullptr), inner);
    EXPECT_TRUE(DestroyWindow(msg));
    EXPECT_FALSE(IsWindow(inner));
}

} // namespace
