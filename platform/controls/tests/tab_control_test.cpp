// The tab control driven by its messages and by injected input: TCN_SELCHANGING (which the
// parent may refuse) and TCN_SELCHANGE around the user's changes, none around TCM_SETCURSEL,
// item records, hit testing and the display area.
#include "platform/controls/tests/list_fixture.h"

namespace {

using namespace lctest;

// Drives a tab control by messages, clicks and keys, and compares the notices its parent receives
// with the selection left behind. Tabs builds a control with the wanted items and discards the
// notices of its creation, so later reads start from nothing. Middle asks the control where a tab
// lies, which keeps the clicks independent of font and text width. A hook on the parent can look
// at the control in the middle of a change and refuse it.
class TabControl : public ListControlTest {
protected:
    HWND Tabs(std::initializer_list<LPCWSTR> texts, DWORD style = 0) {
        HWND tab = Control(L"SysTabControl32", WS_CLIPSIBLINGS | WS_TABSTOP | style, 10, 10, 300, 200, 1003);
        for (LPCWSTR t : texts) {
            TCITEMW item{};
            item.mask = TCIF_TEXT | TCIF_IMAGE;
            item.pszText = const_cast<LPWSTR>(t);
            item.iImage = -1;
            // The current count is used as the index, so each item is appended and the insert must
            // answer that same number.
            const LRESULT count = SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0);
            EXPECT_EQ(SendMessageW(tab, TCM_INSERTITEMW, static_cast<WPARAM>(count),
                                   reinterpret_cast<LPARAM>(&item)),
                      count);
        }
        wmtest::Pump();
        Take();
        return tab;
    }
    // The point is in the control's client coordinates, as Click and TCM_HITTEST take it. For an
    // index without a tab the rectangle stays zero and the point is (0, 0).
    static POINT Middle(HWND tab, int i) {
        RECT r{};
        SendMessageW(tab, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    static LRESULT Sel(HWND tab) { return SendMessageW(tab, TCM_GETCURSEL, 0, 0); }
};

TEST_F(TabControl, NoticeTable) {
    // One row is one action on a fresh control with three tabs and tab 0 current. For example, a
    // click on tab 2 with refuse 1 yields TCN_SELCHANGING alone and leaves the selection at 0.
    struct Case {
        const char* name;
        LRESULT refuse; // the parent's answer to TCN_SELCHANGING
        std::function<void(HWND)> act;
        std::vector<UINT> codes;
        LRESULT selAfter;
    };
    const std::vector<Case> cases = {
        {"TCM_SETCURSEL", 0, [](HWND tab) { EXPECT_EQ(SendMessageW(tab, TCM_SETCURSEL, 2, 0), 0); }, {}, 2},
        {"TCM_SETCURSEL out of range",
         0,
         [](HWND tab) { EXPECT_EQ(SendMessageW(tab, TCM_SETCURSEL, 5, 0), -1); },
         {},
         0},
        {"click another tab",
         0,
         [](HWND tab) { Click(tab, Middle(tab, 1).x, Middle(tab, 1).y); },
         {TCN_SELCHANGING, TCN_SELCHANGE},
         1},
        {"click refused",
         1,
         [](HWND tab) { Click(tab, Middle(tab, 2).x, Middle(tab, 2).y); },
         {TCN_SELCHANGING},
         0},
        {"click the current tab", 0, [](HWND tab) { Click(tab, Middle(tab, 0).x, Middle(tab, 0).y); }, {}, 0},
        {"click the page", 0, [](HWND tab) { Click(tab, 150, 150); }, {}, 0},
        {"right arrow with the focus",
         0,
         [](HWND tab) {
             // Injected keys go to the window with the focus, so the tab control must have it
             // first.
             SetFocus(tab);
             Key(VK_RIGHT);
         },
         {TCN_SELCHANGING, TCN_SELCHANGE},
         1},
        {"left arrow at the first tab",
         0,
         [](HWND tab) {
             // The selection does not wrap round from the first tab, so there is no change to
             // announce.
             SetFocus(tab);
             Key(VK_LEFT);
         },
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND tab = Tabs({L"属性", L"构件", L"钢筋"});
        // -2 is neither an index nor the -1 of an empty selection, so it shows that the notice
        // never came.
        LRESULT selSeen = -2;
        onNotice_ = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
            if (m != WM_NOTIFY) return std::nullopt;
            const auto* h = reinterpret_cast<const NMHDR*>(l);
            EXPECT_EQ(h->hwndFrom, tab);
            EXPECT_EQ(h->idFrom, 1003u);
            if (h->code == TCN_SELCHANGING) {
                selSeen = Sel(tab);
                // A nonzero answer refuses the change; 0 lets it go on to TCN_SELCHANGE.
                return c.refuse;
            }
            return std::nullopt;
        };
        c.act(tab);
        EXPECT_EQ(NotifyCodes(), c.codes);
        EXPECT_EQ(Sel(tab), c.selAfter);
        if (!c.codes.empty()) {
            EXPECT_EQ(selSeen, 0) << "TCN_SELCHANGING comes while the old tab is current";
        }
        // The hook holds references to this round's locals, so it is taken off before they go out
        // of scope and before the control is destroyed.
        onNotice_ = nullptr;
        SetFocus(parent_);
        DestroyWindow(tab);
    }
}

TEST_F(TabControl, ItemsAndSelection) {
    HWND tab = Tabs({});
    EXPECT_EQ(Sel(tab), -1);
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = const_cast<LPWSTR>(L"重量");
    item.lParam = 5;
    EXPECT_EQ(SendMessageW(tab, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), 0);
    EXPECT_EQ(Sel(tab), 0) << "the first tab becomes the current one";
    item.pszText = const_cast<LPWSTR>(L"接头");
    // Index 7 with one tab present lands at 1. The same record is reused, so this tab also carries
    // lParam 5.
    EXPECT_EQ(SendMessageW(tab, TCM_INSERTITEMW, 7, reinterpret_cast<LPARAM>(&item)), 1)
        << "past the end appends";
    item.pszText = const_cast<LPWSTR>(L"首");
    // The order is now 首, 重量, 接头. The current tab is still 重量, whose index went from 0 to 1.
    EXPECT_EQ(SendMessageW(tab, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), 0);
    EXPECT_EQ(Sel(tab), 1) << "the current tab moves with its item";
    EXPECT_EQ(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0), 3);

    wchar_t buffer[8] = {};
    TCITEMW read{};
    read.mask = TCIF_TEXT | TCIF_PARAM;
    read.pszText = buffer;
    read.cchTextMax = 8;
    EXPECT_EQ(SendMessageW(tab, TCM_GETITEMW, 2, reinterpret_cast<LPARAM>(&read)), TRUE);
    EXPECT_STREQ(buffer, L"接头");
    EXPECT_EQ(read.lParam, 5);
    // The size counts the terminator, so 2 leaves room for one character.
    read.cchTextMax = 2;
    SendMessageW(tab, TCM_GETITEMW, 2, reinterpret_cast<LPARAM>(&read));
    EXPECT_STREQ(buffer, L"接") << "cut to the buffer";
    TCITEMW change{};
    change.mask = TCIF_TEXT;
    change.pszText = const_cast<LPWSTR>(L"改");
    EXPECT_EQ(SendMessageW(tab, TCM_SETITEMW, 0, reinterpret_cast<LPARAM>(&change)), TRUE);
    read.cchTextMax = 8;
    SendMessageW(tab, TCM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read));
    EXPECT_STREQ(buffer, L"改");
    EXPECT_EQ(SendMessageW(tab, TCM_GETITEMW, 3, reinterpret_cast<LPARAM>(&read)), FALSE);

    // Removing the tab before the current one shifts 重量 from 1 back to 0. The next delete takes 重量
    // itself, and the remaining tab is not selected in its place.
    EXPECT_EQ(SendMessageW(tab, TCM_DELETEITEM, 0, 0), TRUE);
    EXPECT_EQ(Sel(tab), 0);
    EXPECT_EQ(SendMessageW(tab, TCM_DELETEITEM, 0, 0), TRUE);
    EXPECT_EQ(Sel(tab), -1) << "the current tab went away";
    EXPECT_EQ(SendMessageW(tab, TCM_DELETEITEM, 4, 0), FALSE);
    EXPECT_EQ(SendMessageW(tab, TCM_DELETEALLITEMS, 0, 0), TRUE);
    EXPECT_EQ(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0), 0);
    // Inserting, deleting and the selection shifts they cause are all silent; the notices are for
    // the user's changes.
    EXPECT_EQ(NotifyCodes(), std::vector<UINT>{});
}

TEST_F(TabControl, HitTestAndItemRects) {
    HWND tab = Tabs({L"属性", L"构件"});
    RECT first{}, second{};
    ASSERT_EQ(SendMessageW(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first)), TRUE);
    ASSERT_EQ(SendMessageW(tab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second)), TRUE);
    EXPECT_EQ(first.right, second.left) << "tabs side by side";
    EXPECT_EQ(first.top, second.top);
    EXPECT_EQ(SendMessageW(tab, TCM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&first)), FALSE);
    TCHITTESTINFO hit{};
    hit.pt = Middle(tab, 1);
    EXPECT_EQ(SendMessageW(tab, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 1);
    EXPECT_EQ(hit.flags, static_cast<UINT>(TCHT_ONITEM));
    // This point lies inside the control but below the row of tabs, so no item is hit.
    hit.pt = POINT{150, 150};
    EXPECT_EQ(SendMessageW(tab, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), -1);
    EXPECT_EQ(hit.flags, static_cast<UINT>(TCHT_NOWHERE));
}

TEST_F(TabControl, FixedWidthTabsAreAlike) {
    // The texts have two and seven characters, so equal widths can't come from the text alone.
    HWND tab = Tabs({L"重量", L"接头与搭接长度"}, TCS_FIXEDWIDTH);
    RECT a{}, b{};
    SendMessageW(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&a));
    SendMessageW(tab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&b));
    EXPECT_EQ(a.right - a.left, b.right - b.left);
}

// The display area lies below the row of tabs; both ways round give the rectangle back.
TEST_F(TabControl, AdjustRect) {
    HWND tab = Tabs({L"属性", L"构件"});
    RECT tabRect{};
    SendMessageW(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tabRect));
    RECT r{0, 0, 300, 200};
    // FALSE turns a window rectangle into its display area and TRUE does the reverse. The second
    // call takes the first one's result, so every margin taken off must be added back exactly.
    SendMessageW(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    EXPECT_GT(r.top, tabRect.bottom);
    EXPECT_GT(r.left, 0);
    EXPECT_LT(r.right, 300);
    EXPECT_LT(r.bottom, 200);
    SendMessageW(tab, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 300);
    EXPECT_EQ(r.bottom, 200);
    // The header's height, as panes ask it: the display top of an empty rectangle.
    RECT empty{};
    // From an empty rectangle the top comes out as the margin itself, that is the row of tabs plus
    // its border.
    SendMessageW(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&empty));
    EXPECT_GT(empty.top, 15);
    EXPECT_LT(empty.top, 40);
    // A larger font makes a taller row.
    HFONT big = CreateFontW(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_SWISS, L"Arial");
    SendMessageW(tab, WM_SETFONT, reinterpret_cast<WPARAM>(big), FALSE);
    RECT larger{};
    SendMessageW(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&larger));
    EXPECT_GT(larger.top, empty.top + 6);
    // The control uses the font without owning it, so it is destroyed before the font is deleted.
    DestroyWindow(tab);
    DeleteObject(big);
}

} // namespace
