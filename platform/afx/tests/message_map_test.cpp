// Window messages reach the handlers of the message map with their arguments unpacked, a
// derived class's entries come before its base's, and what no entry answers gets the
// window's default handling.
#include <string>
#include <vector>

#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

// The system hands out this number at run time, so it cannot be a constant, and the map entry
// below names the variable instead.
UINT g_pingMessage = RegisterWindowMessageW(L"AfxTest_Ping");

class BaseWnd : public CWnd {
public:
    // Handlers of both classes write here, in the order they run. Creating the window may already
    // log something, so tests clear it before the messages they check.
    std::vector<std::string> log;
    void Log(std::string s) { log.push_back(std::move(s)); }

    // DerivedWnd has its own WM_SIZE entry, so this line must not appear for a DerivedWnd; the
    // text tells which handler ran.
    afx_msg void OnSize(UINT type, int cx, int cy) {
        Log("base size " + std::to_string(type) + " " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    // Only the base map lists WM_TIMER, so a DerivedWnd gets here by its map falling back to the
    // one of BaseWnd.
    afx_msg void OnTimer(UINT_PTR id) { Log("base timer " + std::to_string(id)); }
    DECLARE_MESSAGE_MAP()
};

class DerivedWnd : public BaseWnd {
public:
    int createAnswer = 0;
    bool createSeen = false;
    // Runs inside CreateEx, so createAnswer must be set before the window is made. An answer of 0
    // lets creation go on; -1 stops it.
    afx_msg int OnCreate(LPCREATESTRUCTW cs) {
        createSeen = cs != nullptr;
        return createAnswer;
    }
    // It does not call the base handler, so one WM_SIZE leaves exactly one line.
    afx_msg void OnSize(UINT type, int cx, int cy) {
        Log("derived size " + std::to_string(type) + " " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    afx_msg void OnLButtonDown(UINT flags, CPoint p) {
        Log("ldown " + std::to_string(flags) + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    // The point is logged as it came: wheel messages carry screen coordinates, and 15,25 stays
    // 15,25 although the window stands at (10, 10). TRUE becomes the message's answer, 1.
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint p) {
        Log("wheel " + std::to_string(flags) + " " + std::to_string(delta) + " " + std::to_string(p.x) + "," +
            std::to_string(p.y));
        return TRUE;
    }
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags) {
        Log("key " + std::to_string(key) + " " + std::to_string(repeat) + " " + std::to_string(flags));
    }
    afx_msg LRESULT OnPing(WPARAM w, LPARAM l) {
        Log("ping " + std::to_string(w) + " " + std::to_string(l));
        return 77;
    }
    afx_msg LRESULT OnUser(WPARAM w, LPARAM) {
        Log("user " + std::to_string(w));
        return 5;
    }
    // A notification handler returns nothing; its answer goes back to the sender through result.
    afx_msg void OnNotifyItem(NMHDR* header, LRESULT* result) {
        Log("notify " + std::to_string(header->idFrom));
        *result = 9;
    }
    afx_msg void OnButton() { Log("button"); }
    // Comparing with this shows whether the handle in wParam was turned into the very object that
    // wraps the window, not a second wrapper.
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hit, UINT message) {
        Log(std::string("cursor ") + (wnd == this ? "self " : "other ") + std::to_string(hit) + " " +
            std::to_string(message));
        return TRUE;
    }
    afx_msg void OnContextMenu(CWnd* wnd, CPoint p) {
        Log(std::string("menu ") + (wnd == this ? "self " : "other ") + std::to_string(p.x) + "," +
            std::to_string(p.y));
    }
    DECLARE_MESSAGE_MAP()
};

// Each map names its base class, and a message without an entry is looked up there next. That is
// what puts derived entries ahead of base ones.
BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_REGISTERED_MESSAGE(g_pingMessage, &DerivedWnd::OnPing)
    ON_MESSAGE(WM_USER + 20, &DerivedWnd::OnUser)
    ON_NOTIFY(NM_CLICK, 12, &DerivedWnd::OnNotifyItem)
    ON_CONTROL(BN_CLICKED, 31, &DerivedWnd::OnButton)
    ON_WM_SETCURSOR()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

class MessageMap : public AfxTest {
protected:
    // A hidden pop-up without an owner. The answer is false when OnCreate refuses the window.
    bool Make(DerivedWnd& w) {
        return w.CreateEx(0, nullptr, L"test", WS_POPUP, 10, 10, 200, 100, nullptr, nullptr) != FALSE;
    }
};

TEST_F(MessageMap, HandlersGetTheUnpackedArgumentsAndAnswer) {
    DerivedWnd w;
    ASSERT_TRUE(Make(w));
    EXPECT_TRUE(w.createSeen);
    w.log.clear();
    // Negative values are packed as 16-bit words and must come back with their sign: -5 travels as
    // 65531 and has to be logged as -5, and the wheel's -120 likewise. For WM_KEYDOWN the low
    // word, 1, is the repeat count and the high word, 0x3F, the flags, logged as 63.
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::string logged;
        LRESULT answer;
    } cases[] = {
        {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(300, 120), "derived size 2 300x120", 0},
        {WM_TIMER, 7, 0, "base timer 7", 0},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(-5), 40), "ldown 1 -5,40", 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-120)), MAKELPARAM(15, 25),
         "wheel 8 -120 15,25", 1},
        {WM_KEYDOWN, VK_F5, MAKELPARAM(1, 0x3F), "key 116 1 63", 0},
        {g_pingMessage, 3, 4, "ping 3 4", 77},
        {WM_USER + 20, 2, 0, "user 2", 5},
        {WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), "cursor other 1 512", 1},
        {WM_CONTEXTMENU, 0, MAKELPARAM(static_cast<WORD>(-1), static_cast<WORD>(-1)), "menu other -1,-1", 0},
    };
    for (Case& c : cases) {
        // Handlers that take a window get the object of the handle in wParam.
        if (c.message == WM_SETCURSOR || c.message == WM_CONTEXTMENU) {
            // The handle exists only once the window is made, so the table cannot hold it. The
            // expected "other" is changed to "self" to match.
            c.wParam = reinterpret_cast<WPARAM>(w.GetSafeHwnd());
            c.logged.replace(c.logged.find("other"), 5, "self");
        }
        w.log.clear();
        const LRESULT answer = w.SendMessage(c.message, c.wParam, c.lParam);
        // Exactly one line: a message that ran both the derived and the base handler would leave
        // two.
        ASSERT_EQ(w.log.size(), 1u) << c.logged;
        EXPECT_EQ(w.log[0], c.logged);
        EXPECT_EQ(answer, c.answer) << c.logged;
    }
}

TEST_F(MessageMap, NotificationsAndControlCommandsFindTheirEntries) {
    DerivedWnd w;
    ASSERT_TRUE(Make(w));
    w.log.clear();
    NMHDR header{nullptr, 12, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(w.SendMessage(WM_NOTIFY, 12, reinterpret_cast<LPARAM>(&header)), 9);
    NMHDR other{nullptr, 13, static_cast<UINT>(NM_CLICK)};
    // Id 13 has no entry, so the default answer 0 comes back, and the log check at the end shows
    // that no handler ran.
    EXPECT_EQ(w.SendMessage(WM_NOTIFY, 13, reinterpret_cast<LPARAM>(&other)), 0);
    HWND button = CreateWindowExW(0, L"BUTTON", L"b", WS_CHILD, 0, 0, 10, 10, w.GetSafeHwnd(),
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(31)), nullptr, nullptr);
    // The low word carries the control's id, the high word its notification code, and lParam the
    // control's window.
    w.SendMessage(WM_COMMAND, MAKEWPARAM(31, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    EXPECT_EQ(w.log, (std::vector<std::string>{"notify 12", "button"}));
}

TEST_F(MessageMap, UnansweredMessagesGetTheDefaultHandling) {
    DerivedWnd w;
    ASSERT_TRUE(Make(w));
    // No entry handles the message that sets the text, so the title sticks only if default
    // handling is reached.
    w.SetWindowText(L"新标题");
    EXPECT_EQ(w.GetWindowText(), L"新标题");
}

TEST_F(MessageMap, CreateAnsweringMinusOneFailsTheCreation) {
    DerivedWnd w;
    w.createAnswer = -1;
    EXPECT_FALSE(Make(w));
    // After a refused creation the object must not keep the handle of a window that is gone.
    EXPECT_EQ(w.GetSafeHwnd(), nullptr);
}

TEST_F(MessageMap, AnObjectAndItsWindowFindEachOther) {
    HWND hwnd = nullptr;
    {
        // The inner block ends the object while hwnd, declared outside, keeps the handle value for
        // the check that follows.
        DerivedWnd w;
        ASSERT_TRUE(Make(w));
        hwnd = w.GetSafeHwnd();
        EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), &w);
        EXPECT_EQ(CWnd::FromHandle(hwnd), &w);
    }
    EXPECT_FALSE(IsWindow(hwnd)) << "the object's end destroys its window";

    // A control made through CWnd is subclassed: its own behaviour stays.
    DerivedWnd parent;
    ASSERT_TRUE(Make(parent));
    // Declared after parent, so it is destroyed first, while the parent window that holds its
    // control still exists.
    CWnd edit;
    ASSERT_TRUE(edit.CreateEx(0, L"Edit", L"abc", WS_CHILD, 0, 0, 50, 20, parent.GetSafeHwnd(),
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(5))));
    EXPECT_EQ(CWnd::FromHandlePermanent(edit.GetSafeHwnd()), &edit);
    EXPECT_EQ(edit.GetWindowText(), L"abc");
    EXPECT_EQ(parent.GetDlgItem(5), &edit);

    // Windows that no object wraps get a temporary one, the same until idle time.
    HWND plain = CreateWindowExW(0, L"STATIC", L"s", WS_CHILD, 0, 0, 5, 5, parent.GetSafeHwnd(), nullptr,
                                 nullptr, nullptr);
    CWnd* temp = CWnd::FromHandle(plain);
    ASSERT_NE(temp, nullptr);
    // Asking again gives the same wrapper, yet the permanent lookup still finds nothing, because
    // no program object was attached to this window.
    EXPECT_EQ(CWnd::FromHandle(plain), temp);
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
}

} // namespace
