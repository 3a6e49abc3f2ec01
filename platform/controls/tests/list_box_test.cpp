// The "ListBox" class driven by its messages and by injected input: which notices reach the
// parent and when, item bookkeeping, hit testing, scrolling and owner-drawn items.
#include "platform/controls/tests/list_fixture.h"

namespace {

using namespace lctest;

// Builds lists whose parent's messages are logged by the base fixture. Tests read the log through
// Take and Codes, both of which also empty it, so each check sees what arrived since the one
// before.
class ListBox : public ListControlTest {
protected:
    // Items are named 条目0, 条目1 and so on, and keep that order because no caller asks for sorting.
    // The control id is 31.
    HWND List(DWORD style, int height = 100, int items = 0) {
        HWND lb = Control(L"ListBox", style, 10, 10, 150, height, 31);
        for (int i = 0; i < items; ++i) {
            const std::wstring text = L"条目" + std::to_wstring(i);
            SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        wmtest::Pump();
        // Drops what creation and filling logged, so a test starts with an empty log.
        Take();
        return lb;
    }
    static int ItemHeight(HWND lb) { return static_cast<int>(SendMessageW(lb, LB_GETITEMHEIGHT, 0, 0)); }
    // Client point in the middle of item i as the list stands.
    static POINT Middle(HWND lb, int i) {
        // The rectangle depends on the top index, so a point taken before scrolling no longer hits
        // the same item afterwards.
        RECT r{};
        SendMessageW(lb, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    static LRESULT Sel(HWND lb) { return SendMessageW(lb, LB_GETCURSEL, 0, 0); }
};

// What each way of changing a list tells its parent. Messages never notify; the user's
// clicks and keys do, LBN_SELCHANGE after the button is released.
TEST_F(ListBox, NoticeTable) {
    // One row: `act` runs on a fresh list of four items, `codes` are the exact notices expected in
    // order, and `selAfter` is the selection it must leave.
    struct Case {
        const char* name;
        DWORD style;
        std::function<void(HWND)> act;
        std::vector<int> codes;
        LRESULT selAfter;
    };
    const std::vector<Case> cases = {
        {"LB_SETCURSEL", LBS_NOTIFY, [](HWND lb) { SendMessageW(lb, LB_SETCURSEL, 2, 0); }, {}, 2},
        {"LB_SETCURSEL out of range",
         LBS_NOTIFY,
         [](HWND lb) { EXPECT_EQ(SendMessageW(lb, LB_SETCURSEL, 40, 0), LB_ERR); },
         {},
         LB_ERR},
        {"LB_SELECTSTRING",
         LBS_NOTIFY,
         [](HWND lb) {
             // A start of -1 begins the search at the first item.
             SendMessageW(lb, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"条目3"));
         },
         {},
         3},
        {"LB_ADDSTRING and LB_DELETESTRING",
         LBS_NOTIFY,
         [](HWND lb) {
             // Nothing is selected beforehand, and neither adding nor deleting an item selects
             // one, hence LB_ERR.
             SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"x"));
             SendMessageW(lb, LB_DELETESTRING, 0, 0);
         },
         {},
         LB_ERR},
        {"click an item",
         LBS_NOTIFY,
         [](HWND lb) { Click(lb, Middle(lb, 2).x, Middle(lb, 2).y); },
         {LBN_SETFOCUS, LBN_SELCHANGE},
         2},
        {"click the selected item again",
         LBS_NOTIFY,
         [this](HWND lb) {
             // Focus is taken first and its notice dropped by Take, which leaves LBN_SELCHANGE
             // alone. That notice comes although the click does not change the selection.
             SetFocus(lb);
             SendMessageW(lb, LB_SETCURSEL, 1, 0);
             Take();
             Click(lb, Middle(lb, 1).x, Middle(lb, 1).y);
         },
         {LBN_SELCHANGE},
         1},
        {"click without LBS_NOTIFY",
         0,
         [](HWND lb) { Click(lb, Middle(lb, 2).x, Middle(lb, 2).y); },
         {LBN_SETFOCUS},
         2},
        {"click below the last item",
         LBS_NOTIFY,
         [](HWND lb) { Click(lb, 20, 4 * ItemHeight(lb) + 5); },
         {LBN_SETFOCUS},
         LB_ERR},
        {"arrow down",
         LBS_NOTIFY,
         [this](HWND lb) {
             SetFocus(lb);
             SendMessageW(lb, LB_SETCURSEL, 0, 0);
             Take();
             Key(VK_DOWN);
         },
         {LBN_SELCHANGE},
         1},
        {"arrow up at the first item",
         LBS_NOTIFY,
         [this](HWND lb) {
             SetFocus(lb);
             SendMessageW(lb, LB_SETCURSEL, 0, 0);
             Take();
             // The selection cannot move above item 0, and unlike a click on the selected item, a
             // key that changes nothing sends no notice.
             Key(VK_UP);
         },
         {},
         0},
        {"end key",
         LBS_NOTIFY,
         [this](HWND lb) {
             // The list starts without a selection; End goes straight to index 3, the last of the
             // four.
             SetFocus(lb);
             Take();
             Key(VK_END);
         },
         {LBN_SELCHANGE},
         3},
        {"focus in and out",
         0,
         [this](HWND lb) {
             // The style is 0 here: focus notices do not depend on LBS_NOTIFY, while LBN_SELCHANGE
             // does, as the click without that style shows.
             SetFocus(lb);
             SetFocus(parent_);
         },
         {LBN_SETFOCUS, LBN_KILLFOCUS},
         LB_ERR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The focus starts on the parent, so an LBN_SETFOCUS in the log comes from the row's own
        // action.
        SetFocus(parent_);
        // LBS_NOINTEGRALHEIGHT keeps the window at its full 100 pixels, leaving room under the
        // four items for the click below the last one.
        HWND lb = List(c.style | LBS_NOINTEGRALHEIGHT, 100, 4);
        c.act(lb);
        wmtest::Pump();
        EXPECT_EQ(Codes(), c.codes);
        EXPECT_EQ(Sel(lb), c.selAfter);
        DestroyWindow(lb);
    }
}

TEST_F(ListBox, NoticesCarryTheIdAndTheListHandle) {
    HWND lb = List(LBS_NOTIFY, 100, 3);
    Click(lb, Middle(lb, 1).x, Middle(lb, 1).y);
    const auto notices = Take(WM_COMMAND);
    // An empty log would let the loop below pass without checking anything.
    ASSERT_FALSE(notices.empty());
    for (const auto& n : notices) {
        EXPECT_EQ(n.id(), 31);
        EXPECT_EQ(reinterpret_cast<HWND>(n.lParam), lb);
    }
}

TEST_F(ListBox, DoubleClickSendsDblClkOnce) {
    HWND lb = List(LBS_NOTIFY, 100, 3);
    const POINT p = Middle(lb, 1);
    // Both clicks hit the same point, as a double click requires. The first yields the focus and
    // selection notices; the second adds LBN_DBLCLK and no further LBN_SELCHANGE.
    Click(lb, p.x, p.y);
    Click(lb, p.x, p.y);
    EXPECT_EQ(Codes(), (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK}));
    EXPECT_EQ(Sel(lb), 1);
}

TEST_F(ListBox, DraggingMovesTheSelectionAndNotifiesOnRelease) {
    HWND lb = List(LBS_NOTIFY, 100, 4);
    Press(lb, Middle(lb, 0).x, Middle(lb, 0).y);
    // The selection follows the mouse at once while the button is down; the notice waits for the
    // release.
    MoveTo(lb, Middle(lb, 2).x, Middle(lb, 2).y);
    EXPECT_EQ(Sel(lb), 2);
    // Codes empties the log, so the check after the release sees LBN_SELCHANGE alone.
    EXPECT_EQ(Codes(), std::vector<int>{LBN_SETFOCUS}) << "nothing until the release";
    Release();
    EXPECT_EQ(Codes(), std::vector<int>{LBN_SELCHANGE});
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ListBox, ItemsTextsAndData) {
    HWND lb = List(0, 100, 0);
    EXPECT_EQ(SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"alpha")), 0);
    EXPECT_EQ(SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Beta")), 1);
    // Pushes "Beta" from index 1 to 2. An index of -1 appends, while one past the end is refused;
    // the header control does the reverse in both cases.
    EXPECT_EQ(SendMessageW(lb, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>(L"中间")), 1);
    EXPECT_EQ(SendMessageW(lb, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"end")),
              3);
    EXPECT_EQ(SendMessageW(lb, LB_INSERTSTRING, 9, reinterpret_cast<LPARAM>(L"far")), LB_ERR);
    EXPECT_EQ(SendMessageW(lb, LB_GETCOUNT, 0, 0), 4);

    wchar_t buffer[32] = {};
    // The answer counts characters without the terminator: 2 for this text, 4 for "Beta" below.
    EXPECT_EQ(SendMessageW(lb, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(buffer)), 2);
    EXPECT_STREQ(buffer, L"中间");
    EXPECT_EQ(SendMessageW(lb, LB_GETTEXTLEN, 2, 0), 4);
    EXPECT_EQ(SendMessageW(lb, LB_GETTEXT, 7, reinterpret_cast<LPARAM>(buffer)), LB_ERR);
    // As a WPARAM, -1 becomes a huge unsigned number and must still be refused as an index.
    EXPECT_EQ(SendMessageW(lb, LB_GETTEXTLEN, static_cast<WPARAM>(-1), 0), LB_ERR);

    EXPECT_EQ(SendMessageW(lb, LB_SETITEMDATA, 2, 0x1234), TRUE);
    EXPECT_EQ(SendMessageW(lb, LB_GETITEMDATA, 2, 0), 0x1234);
    EXPECT_EQ(SendMessageW(lb, LB_GETITEMDATA, 0, 0), 0);
    EXPECT_EQ(SendMessageW(lb, LB_SETITEMDATA, 8, 1), LB_ERR);

    // The selection follows its item through inserts and deletes.
    SendMessageW(lb, LB_SETCURSEL, 2, 0); // "Beta"
    // The list holds alpha, 中间, Beta, end. A new first item moves the selected "Beta" from 2 to 3,
    // and deleting it moves the selection back to 2.
    SendMessageW(lb, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"first"));
    EXPECT_EQ(SendMessageW(lb, LB_GETCURSEL, 0, 0), 3);
    // LB_DELETESTRING answers the number of items left, so 5 becomes 4 here and 4 becomes 3 below.
    EXPECT_EQ(SendMessageW(lb, LB_DELETESTRING, 0, 0), 4);
    EXPECT_EQ(SendMessageW(lb, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessageW(lb, LB_DELETESTRING, 2, 0), 3);
    EXPECT_EQ(SendMessageW(lb, LB_GETCURSEL, 0, 0), LB_ERR) << "the selected item went away";
    // Three items remain, so index 3 is one past the last.
    EXPECT_EQ(SendMessageW(lb, LB_DELETESTRING, 3, 0), LB_ERR);
    EXPECT_EQ(SendMessageW(lb, LB_RESETCONTENT, 0, 0), LB_OKAY);
    EXPECT_EQ(SendMessageW(lb, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(Take(WM_COMMAND).size(), 0u);
}

TEST_F(ListBox, FindStringIsCaseBlindAndWraps) {
    HWND lb = List(0, 100, 0);
    for (LPCWSTR s : {L"apple", L"Banana", L"apricot", L"band"})
        SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    // `start` is the item before the first one looked at. The search wraps at the end and looks at
    // the start item last.
    struct Case {
        UINT msg;
        int start;
        LPCWSTR text;
        LRESULT want;
    };
    // From 2, "ap" tries item 3, wraps and finds "apple" at 0. An exact search for "band" from 3
    // goes all the way round to item 3 itself. LB_FINDSTRING matches beginnings;
    // LB_FINDSTRINGEXACT needs the whole text, so "ban" fails.
    const Case cases[] = {
        {LB_FINDSTRING, -1, L"ap", 0},        {LB_FINDSTRING, 0, L"ap", 2},
        {LB_FINDSTRING, 2, L"ap", 0},         {LB_FINDSTRING, -1, L"BAN", 1},
        {LB_FINDSTRING, 1, L"ban", 3},        {LB_FINDSTRING, -1, L"cherry", LB_ERR},
        {LB_FINDSTRINGEXACT, -1, L"BAND", 3}, {LB_FINDSTRINGEXACT, -1, L"ban", LB_ERR},
        {LB_FINDSTRINGEXACT, 3, L"band", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.msg << " " << c.start);
        EXPECT_EQ(SendMessageW(lb, c.msg, static_cast<WPARAM>(c.start), reinterpret_cast<LPARAM>(c.text)),
                  c.want);
    }
    EXPECT_EQ(SendMessageW(lb, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"apr")),
              2);
    EXPECT_EQ(Sel(lb), 2);
    EXPECT_EQ(SendMessageW(lb, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"zz")),
              LB_ERR);
    EXPECT_EQ(Sel(lb), 2) << "a failed search keeps the selection";
}

// LB_ITEMFROMPOINT: the nearest item in the low word, 1 in the high word off the items.
TEST_F(ListBox, ItemFromPoint) {
    HWND lb = List(LBS_NOINTEGRALHEIGHT, 100, 3);
    const int h = ItemHeight(lb);
    RECT c{};
    GetClientRect(lb, &c);
    struct Case {
        const char* name;
        int x, y;
        LRESULT want;
    };
    // An item's bottom edge is exclusive: y = 3 * h - 1 still belongs to item 2. Below that the
    // answer keeps index 2 and sets the high word, giving 0x10002 or 65538, far above the limit of
    // 1000 checked after the loop.
    const Case cases[] = {
        {"first item", 5, 1, MAKELRESULT(0, 0)},
        {"second item", 5, h + 1, MAKELRESULT(1, 0)},
        {"last item's bottom row", 5, 3 * h - 1, MAKELRESULT(2, 0)},
        {"below the last item", 5, 3 * h + 2, MAKELRESULT(2, 1)},
        {"right of the client area", c.right + 5, 1, MAKELRESULT(0, 1)},
        {"above the client area", 5, -3, MAKELRESULT(0, 1)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(SendMessageW(lb, LB_ITEMFROMPOINT, 0, MAKELPARAM(k.x, k.y)), k.want);
    }
    // A rule of thumb callers use: a raw answer of 1000 or more means no item.
    EXPECT_GE(SendMessageW(lb, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 3 * h + 2)), 1000);
    SendMessageW(lb, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(HIWORD(SendMessageW(lb, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 1))), 1) << "an empty list";
}

TEST_F(ListBox, ItemRectsFollowTheTopIndex) {
    // Sixty pixels show a few of the ten items, so there is enough to scroll for index 2 to become
    // the top.
    HWND lb = List(LBS_NOINTEGRALHEIGHT, 60, 10);
    const int h = ItemHeight(lb);
    RECT r{};
    ASSERT_EQ(SendMessageW(lb, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&r)), 1);
    EXPECT_EQ(r.top, 3 * h);
    EXPECT_EQ(r.bottom, 4 * h);
    EXPECT_EQ(SendMessageW(lb, LB_SETTOPINDEX, 2, 0), LB_OKAY);
    EXPECT_EQ(SendMessageW(lb, LB_GETTOPINDEX, 0, 0), 2);
    SendMessageW(lb, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&r));
    // Rectangles are relative to the top item: item 3 is now one row below item 2, so its top
    // drops from 3 * h to h.
    EXPECT_EQ(r.top, h);
    EXPECT_EQ(SendMessageW(lb, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 1)), MAKELRESULT(2, 0));
    // The indexes end at 9, so 10 is refused here and as a top index.
    EXPECT_EQ(SendMessageW(lb, LB_GETITEMRECT, 10, reinterpret_cast<LPARAM>(&r)), LB_ERR);
    EXPECT_EQ(SendMessageW(lb, LB_SETTOPINDEX, 10, 0), LB_ERR);
}

TEST_F(ListBox, ItemHeight) {
    HWND lb = List(LBS_NOINTEGRALHEIGHT, 100, 3);
    const int h = ItemHeight(lb);
    EXPECT_GT(h, 8);
    // A list grown by a tenth, as the grid's drop-down does it.
    const int grown = static_cast<int>(h * 1.1);
    // The height is set through item 0 but holds for the whole list. The product is cut to an
    // integer: a height of 16 gives 17.6, hence 17.
    EXPECT_EQ(SendMessageW(lb, LB_SETITEMHEIGHT, 0, MAKELPARAM(grown, 0)), LB_OKAY);
    EXPECT_EQ(SendMessageW(lb, LB_GETITEMHEIGHT, 2, 0), grown) << "fixed items share one height";
    RECT r{};
    SendMessageW(lb, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.top, 2 * grown);
    // Item heights are limited to 255; a refused height leaves the old one in force.
    EXPECT_EQ(SendMessageW(lb, LB_SETITEMHEIGHT, 0, MAKELPARAM(256, 0)), LB_ERR);
    EXPECT_EQ(ItemHeight(lb), grown);
    // A larger font makes taller items.
    HFONT big = CreateFontW(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, FF_SWISS, L"宋体");
    // A new font makes the list compute its height afresh, replacing the one set by
    // LB_SETITEMHEIGHT.
    SendMessageW(lb, WM_SETFONT, reinterpret_cast<WPARAM>(big), FALSE);
    EXPECT_GT(ItemHeight(lb), h + 6);
    EXPECT_EQ(SendMessageW(lb, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(big));
    // The list goes before the font it is still using.
    DestroyWindow(lb);
    DeleteObject(big);
}

TEST_F(ListBox, IntegralHeightTrimsTheWindow) {
    HWND whole = List(0, 100, 0);
    HWND free = Control(L"ListBox", LBS_NOINTEGRALHEIGHT, 170, 10, 150, 100, 32);
    const int h = ItemHeight(whole);
    RECT c{};
    GetClientRect(whole, &c);
    // The client height is a multiple of the item height and loses less than one item: with items
    // of 16 pixels, 100 becomes 96.
    EXPECT_EQ(c.bottom % h, 0);
    EXPECT_GT(c.bottom, 100 - h);
    GetClientRect(free, &c);
    EXPECT_EQ(c.bottom, 100);
    // Trimming applies to later resizing too; the 3 spare pixels are dropped.
    MoveWindow(whole, 10, 10, 150, 5 * h + 3, TRUE);
    GetClientRect(whole, &c);
    EXPECT_EQ(c.bottom, 5 * h);
}

TEST_F(ListBox, ScrollingKeepsTheSelectionInView) {
    // Created with height 0 because the item height is known only once the list exists; MoveWindow
    // then fits it to exactly five items.
    HWND lb = List(WS_VSCROLL | LBS_NOTIFY, 0, 20);
    const int h = ItemHeight(lb);
    MoveWindow(lb, 10, 10, 150, 5 * h, TRUE);
    wmtest::Pump();
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    // nMax is the last index, not the count. With a page of 5 the highest position is 19 - 5 + 1 =
    // 15, which is where SB_BOTTOM stops below.
    ASSERT_TRUE(GetScrollInfo(lb, SB_VERT, &si));
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 19);
    EXPECT_EQ(si.nPage, 5u);
    EXPECT_EQ(si.nPos, 0);

    // Five rows ending at item 12 start at item 8. Item 3 then lies above the view and becomes the
    // top itself.
    SendMessageW(lb, LB_SETCURSEL, 12, 0);
    EXPECT_EQ(SendMessageW(lb, LB_GETTOPINDEX, 0, 0), 8) << "scrolled just far enough";
    SendMessageW(lb, LB_SETCURSEL, 3, 0);
    EXPECT_EQ(SendMessageW(lb, LB_GETTOPINDEX, 0, 0), 3);

    struct Step {
        WPARAM code;
        LRESULT top;
    };
    // Each step starts where the last one ended, from top index 3. A page moves by five, from 4 to
    // 9, and the repeated line steps at 15 and 0 show that both ends hold.
    const Step steps[] = {{SB_LINEDOWN, 4}, {SB_PAGEDOWN, 9}, {SB_BOTTOM, 15}, {SB_LINEDOWN, 15},
                          {SB_LINEUP, 14},  {SB_TOP, 0},      {SB_LINEUP, 0}};
    for (const Step& s : steps) {
        SendMessageW(lb, WM_VSCROLL, s.code, 0);
        EXPECT_EQ(SendMessageW(lb, LB_GETTOPINDEX, 0, 0), s.top) << "code " << s.code;
    }
    si.fMask = SIF_POS;
    GetScrollInfo(lb, SB_VERT, &si);
    EXPECT_EQ(si.nPos, 0);
    // The wheel delta sits in the high word as a signed 16-bit value; a negative one scrolls down,
    // here from 0 to 3.
    SendMessageW(lb, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(SendMessageW(lb, LB_GETTOPINDEX, 0, 0), 3) << "three lines a notch";
    EXPECT_EQ(Sel(lb), 3) << "scrolling leaves the selection alone";
    EXPECT_EQ(Take(WM_COMMAND).size(), 0u);

    // With few items the bar goes away and the client area widens.
    RECT before{}, after{};
    GetClientRect(lb, &before);
    // Emptying the list leaves nothing to scroll, so the space of the vertical bar returns to the
    // client area.
    SendMessageW(lb, LB_RESETCONTENT, 0, 0);
    GetClientRect(lb, &after);
    EXPECT_GT(after.right, before.right);
}

TEST_F(ListBox, HorizontalBarStaysHidden) {
    // WS_HSCROLL alone takes no room: the client area keeps the full 150 by 100 pixels.
    HWND lb = List(WS_HSCROLL | LBS_NOINTEGRALHEIGHT, 100, 3);
    RECT c{};
    GetClientRect(lb, &c);
    EXPECT_EQ(c.bottom, 100);
    EXPECT_EQ(c.right, 150);
}

TEST_F(ListBox, OwnerDrawFixedMeasuresOnceAndDrawsEachVisibleItem) {
    // Must be set before the list is created, because a fixed owner-drawn list asks for its item
    // height during creation.
    onNotice_ = [](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_MEASUREITEM) reinterpret_cast<MEASUREITEMSTRUCT*>(l)->itemHeight = 20;
        if (m == WM_MEASUREITEM || m == WM_DRAWITEM) return TRUE;
        return std::nullopt;
    };
    HWND lb = Control(L"ListBox", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 10,
                      10, 150, 100, 31);
    const auto measures = Take(WM_MEASUREITEM);
    ASSERT_EQ(measures.size(), 1u);
    EXPECT_EQ(measures[0].measure.CtlType, static_cast<UINT>(ODT_LISTBOX));
    EXPECT_EQ(measures[0].measure.CtlID, 31u);
    EXPECT_EQ(measures[0].measure.itemID, 0u);
    EXPECT_GT(measures[0].measure.itemHeight, 8u) << "the font's height is offered";
    EXPECT_EQ(SendMessageW(lb, LB_GETITEMHEIGHT, 0, 0), 20);

    for (int i = 0; i < 8; ++i)
        SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"x"));
    // Gives item 1 a value of its own, so the draw messages can be checked for carrying the right
    // item's data.
    SendMessageW(lb, LB_SETITEMDATA, 1, 77);
    SendMessageW(lb, LB_SETCURSEL, 1, 0);
    EXPECT_EQ(Take(WM_MEASUREITEM).size(), 0u) << "fixed items are measured once";
    Take();
    InvalidateRect(lb, nullptr, TRUE);
    // Paints at once, so the draw messages are in the log before the next line reads it.
    UpdateWindow(lb);
    const auto draws = Take(WM_DRAWITEM);
    ASSERT_EQ(draws.size(), 5u) << "100 pixels hold five items of 20";
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const DRAWITEMSTRUCT& d = draws[i].draw;
        EXPECT_EQ(d.CtlType, static_cast<UINT>(ODT_LISTBOX));
        EXPECT_EQ(d.CtlID, 31u);
        EXPECT_EQ(d.itemID, i);
        EXPECT_EQ(d.itemAction, static_cast<UINT>(ODA_DRAWENTIRE));
        EXPECT_EQ(d.hwndItem, lb);
        EXPECT_EQ(d.rcItem.top, static_cast<LONG>(20 * i));
        EXPECT_EQ(d.rcItem.bottom - d.rcItem.top, 20);
        // Item 1 was selected by message above, so it alone may carry ODS_SELECTED.
        EXPECT_EQ((d.itemState & ODS_SELECTED) != 0, i == 1);
        EXPECT_EQ(d.itemData, i == 1 ? 77u : 0u);
    }

    // A click redraws the two items whose selection changed.
    Click(lb, 20, 50);
    // The click at y = 50 falls on item 2, since 50 / 20 is 2. The old selection, item 1, is
    // redrawn first and the new one after it.
    const auto redraws = Take(WM_DRAWITEM);
    std::vector<UINT> ids;
    for (const auto& n : redraws)
        if (n.draw.itemAction == ODA_SELECT) ids.push_back(n.draw.itemID);
    EXPECT_EQ(ids, (std::vector<UINT>{1, 2}));
    // Selection and focus may be drawn in separate steps, so it is enough that one draw of item 2
    // shows both states together.
    bool focusedSelected = false;
    for (const auto& n : redraws)
        if (n.draw.itemID == 2 &&
            (n.draw.itemState & (ODS_SELECTED | ODS_FOCUS)) == (ODS_SELECTED | ODS_FOCUS))
            focusedSelected = true;
    EXPECT_TRUE(focusedSelected);
}

TEST_F(ListBox, OwnerDrawVariableMeasuresEveryItem) {
    // Successive answers are 10, 15 and 20, one for each item as it is added; creation itself asks
    // for nothing.
    int next = 10;
    onNotice_ = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m != WM_MEASUREITEM) return std::nullopt;
        reinterpret_cast<MEASUREITEMSTRUCT*>(l)->itemHeight = static_cast<UINT>(next);
        next += 5;
        return TRUE;
    };
    HWND lb = Control(L"ListBox", LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, 10, 10, 150, 100, 31);
    EXPECT_EQ(Take(WM_MEASUREITEM).size(), 0u);
    for (int i = 0; i < 3; ++i)
        SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"v"));
    const auto measures = Take(WM_MEASUREITEM);
    ASSERT_EQ(measures.size(), 3u);
    EXPECT_EQ(measures[2].measure.itemID, 2u);
    EXPECT_EQ(SendMessageW(lb, LB_GETITEMHEIGHT, 0, 0), 10);
    EXPECT_EQ(SendMessageW(lb, LB_GETITEMHEIGHT, 2, 0), 20);
    RECT r{};
    SendMessageW(lb, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r));
    // The heights before item 2 add up to 10 + 15 = 25. So y = 24 is the last row of item 1, and y
    // = 46 lies past the end of item 2 at 45.
    EXPECT_EQ(r.top, 25);
    EXPECT_EQ(SendMessageW(lb, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 24)), MAKELRESULT(1, 0));
    EXPECT_EQ(SendMessageW(lb, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 46)), MAKELRESULT(2, 1));
}

// The check list of the column module: multiple selection, owner-drawn variable items.
TEST_F(ListBox, MultipleSelectionTogglesOnClick) {
    HWND lb = Control(L"ListBox", LBS_MULTIPLESEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 10, 10, 150, 100, 31);
    for (int i = 0; i < 4; ++i)
        SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"m"));
    const int h = ItemHeight(lb);
    Take();
    Click(lb, 10, h + 2);
    Click(lb, 10, 3 * h + 2);
    // Each toggling click sends its own LBN_SELCHANGE; the focus notice comes once, with the first
    // click.
    EXPECT_EQ(Codes(), (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE}));
    EXPECT_EQ(SendMessageW(lb, LB_GETSELCOUNT, 0, 0), 2);
    int items[4] = {};
    // Indexes come back in ascending order; the 4 is the room in the array, the answer the number
    // filled in.
    EXPECT_EQ(SendMessageW(lb, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(items)), 2);
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(items[1], 3);
    Click(lb, 10, h + 2);
    EXPECT_EQ(SendMessageW(lb, LB_GETSEL, 1, 0), 0) << "a second click deselects";
    EXPECT_EQ(SendMessageW(lb, LB_GETSEL, 3, 0), 1);
    // Needs y = 90 to lie below the fourth item, which holds while items are at most 22 pixels
    // high.
    Click(lb, 10, 90);
    EXPECT_EQ(SendMessageW(lb, LB_GETSELCOUNT, 0, 0), 1) << "below the items nothing toggles";
    Take();
    // An lParam of -1 addresses all items at once, raising the count from 1 to 4.
    EXPECT_EQ(SendMessageW(lb, LB_SETSEL, TRUE, -1), LB_OKAY);
    EXPECT_EQ(SendMessageW(lb, LB_GETSELCOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessageW(lb, LB_SETSEL, FALSE, 2), LB_OKAY);
    EXPECT_EQ(SendMessageW(lb, LB_GETSELCOUNT, 0, 0), 3);
    // LB_SETCURSEL is for single selection and is refused here.
    EXPECT_EQ(SendMessageW(lb, LB_SETCURSEL, 1, 0), LB_ERR);
    EXPECT_EQ(Take(WM_COMMAND).size(), 0u);
}

TEST_F(ListBox, OwnerDrawWithoutStringsKeepsTheValue) {
    HWND lb = Control(L"ListBox", LBS_OWNERDRAWFIXED, 10, 10, 150, 100, 31);
    // Without LBS_HASSTRINGS the lParam is stored as the item's value and is not read as a pointer
    // to text.
    EXPECT_EQ(SendMessageW(lb, LB_ADDSTRING, 0, 0xABCD), 0);
    EXPECT_EQ(SendMessageW(lb, LB_GETITEMDATA, 0, 0), 0xABCD);
    ULONG_PTR value = 0;
    // LB_GETTEXT writes the value itself, so the buffer must hold a ULONG_PTR, and the answer is
    // its size in bytes instead of a text length.
    EXPECT_EQ(SendMessageW(lb, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(&value)),
              static_cast<LRESULT>(sizeof value));
    EXPECT_EQ(value, 0xABCDu);
    // The search compares values here, so the lParam is again the number and no string.
    EXPECT_EQ(SendMessageW(lb, LB_FINDSTRING, static_cast<WPARAM>(-1), 0xABCD), 0);
}

// A handler that destroys the list while it is told about a change leaves nothing dangling.
TEST_F(ListBox, ParentMayDestroyTheListInItsHandler) {
    HWND lb = List(LBS_NOTIFY, 100, 3);
    // The list is destroyed from inside its own notice, while it is still handling the button
    // release. After sending LBN_SELCHANGE it must not use its state again.
    onNotice_ = [&](UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_COMMAND && HIWORD(w) == LBN_SELCHANGE) DestroyWindow(lb);
        return std::nullopt;
    };
    Click(lb, Middle(lb, 1).x, Middle(lb, 1).y);
    EXPECT_FALSE(IsWindow(lb));
    // A later focus change and key press would show up any focus or input state still tied to the
    // destroyed list.
    SetFocus(parent_);
    Key(VK_DOWN);
}

} // namespace
