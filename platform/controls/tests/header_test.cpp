// The header control driven by its messages and by injected mouse input: items and their
// layout, hit testing, the notices of a divider drag in order (with and without
// HDS_FULLDRAG), the parent's refusals, a drag cut short, clicks and double clicks.
#include "platform/controls/tests/notice_log.h"

namespace {

using nltest::Lines;

class HeaderTest : public nltest::NoticeTest {
protected:
    HWND MakeHeader(DWORD style, std::initializer_list<int> widths) {
        header_ = Control(WC_HEADERW, style, 0, 0, 360, 24, 5);
        EXPECT_NE(header_, nullptr);
        int i = 0;
        for (int w : widths) {
            const std::wstring text = L"列" + std::to_wstring(i);
            Insert(i++, text.c_str(), w);
        }
        wmtest::Pump();
        Take(true);
        return header_;
    }
    int Insert(int index, const wchar_t* text, int width, int fmt = HDF_LEFT | HDF_STRING, LPARAM param = 0) {
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM;
        item.pszText = const_cast<wchar_t*>(text);
        item.cxy = width;
        item.fmt = fmt;
        item.lParam = param;
        return static_cast<int>(SendMessageW(header_, HDM_INSERTITEMW, static_cast<WPARAM>(index),
                                             reinterpret_cast<LPARAM>(&item)));
    }
    int Width(int i) {
        HDITEMW item{};
        item.mask = HDI_WIDTH;
        if (!SendMessageW(header_, HDM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item)))
            return -1;
        return item.cxy;
    }
    RECT ItemRect(int i) {
        RECT r{-1, -1, -1, -1};
        SendMessageW(header_, HDM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    HWND header_ = nullptr;
};

TEST_F(HeaderTest, ItemsAreInsertedReadAndLaidOutInIndexOrder) {
    MakeHeader(HDS_BUTTONS, {});
    EXPECT_EQ(Insert(0, L"直径", 80), 0);
    EXPECT_EQ(Insert(5, L"重量", 60, HDF_RIGHT | HDF_STRING, 42), 1); // past the end: appended
    EXPECT_EQ(Insert(0, L"简  图", 100), 0);
    EXPECT_EQ(Insert(-1, L"bad", 10), -1);
    EXPECT_EQ(SendMessageW(header_, HDM_GETITEMCOUNT, 0, 0), 3);

    wchar_t small[3] = {L'x', L'x', L'x'};
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM;
    item.pszText = small;
    item.cchTextMax = 3;
    ASSERT_TRUE(SendMessageW(header_, HDM_GETITEMW, 2, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(std::wstring(small), L"重量"); // cut to the buffer, terminated
    EXPECT_EQ(item.cxy, 60);
    EXPECT_EQ(item.fmt, HDF_RIGHT | HDF_STRING);
    EXPECT_EQ(item.lParam, 42);

    // Items lie side by side from the left in index order.
    EXPECT_EQ(ItemRect(0).left, 0);
    EXPECT_EQ(ItemRect(0).right, 100);
    EXPECT_EQ(ItemRect(1).left, 100);
    EXPECT_EQ(ItemRect(2).left, 180);
    EXPECT_EQ(ItemRect(2).right, 240);

    // HDM_LAYOUT: the header takes its height at the top of the rectangle given.
    RECT area{10, 20, 310, 220};
    WINDOWPOS pos{};
    HDLAYOUT layout{&area, &pos};
    ASSERT_TRUE(SendMessageW(header_, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)));
    EXPECT_EQ(pos.x, 10);
    EXPECT_EQ(pos.y, 20);
    EXPECT_EQ(pos.cx, 300);
    EXPECT_GT(pos.cy, 12);
    EXPECT_EQ(area.top, 20 + pos.cy);
    SetWindowLongW(header_, GWL_STYLE, GetWindowLongW(header_, GWL_STYLE) | HDS_HIDDEN);
    RECT again{10, 20, 310, 220};
    layout = HDLAYOUT{&again, &pos};
    ASSERT_TRUE(SendMessageW(header_, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)));
    EXPECT_EQ(pos.cy, 0);
    EXPECT_EQ(again.top, 20);

    // Deleting moves the later items left; a bad index is refused.
    EXPECT_TRUE(SendMessageW(header_, HDM_DELETEITEM, 0, 0));
    EXPECT_EQ(ItemRect(0).left, 0);
    EXPECT_EQ(ItemRect(0).right, 80);
    EXPECT_FALSE(SendMessageW(header_, HDM_DELETEITEM, 7, 0));
    EXPECT_FALSE(SendMessageW(header_, HDM_GETITEMW, 7, reinterpret_cast<LPARAM>(&item)));
    EXPECT_TRUE(Take().empty()); // no notices for inserting, reading or deleting
}

TEST_F(HeaderTest, HitTestFindsItemsDividersAndOutsides) {
    MakeHeader(HDS_BUTTONS, {80, 0, 60}); // item 1 is hidden: its divider coincides with item 0's
    struct Case {
        POINT pt;
        UINT flags;
        int item;
    };
    const Case cases[] = {
        {{20, 10}, HHT_ONHEADER, 0},  {{77, 10}, HHT_ONDIVIDER, 0}, // just left of the divider: sizes item 0
        {{82, 10}, HHT_ONDIVOPEN, 1}, // just right of it: opens the hidden item 1
        {{100, 10}, HHT_ONHEADER, 2}, {{138, 10}, HHT_ONDIVIDER, 2}, // the last divider
        {{200, 10}, HHT_NOWHERE, -1},                                // right of the items
        {{20, -3}, HHT_ABOVE, -1},    {{20, 40}, HHT_BELOW, -1},     {{-5, 10}, HHT_TOLEFT, -1},
    };
    for (const Case& c : cases) {
        HDHITTESTINFO info{};
        info.pt = c.pt;
        const int got =
            static_cast<int>(SendMessageW(header_, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
        EXPECT_EQ(info.flags, c.flags) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(info.iItem, c.item) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(got, c.item);
    }
}

TEST_F(HeaderTest, DividerDragNotifiesInOrder) {
    struct Case {
        DWORD style;
        Lines want;
    };
    const Case cases[] = {
        // The width changes when the drag ends.
        {0,
         {"HDN_BEGINTRACK 0 w=80", "HDN_TRACK 0 w=110", "HDN_TRACK 0 w=130", "HDN_ENDTRACK 0 w=130",
          "HDN_ITEMCHANGING 0 w=130", "HDN_ITEMCHANGED 0 w=130"}},
        // It changes at every move, and the end has nothing left to change.
        {HDS_FULLDRAG,
         {"HDN_BEGINTRACK 0 w=80", "HDN_TRACK 0 w=110", "HDN_ITEMCHANGING 0 w=110", "HDN_ITEMCHANGED 0 w=110",
          "HDN_TRACK 0 w=130", "HDN_ITEMCHANGING 0 w=130", "HDN_ITEMCHANGED 0 w=130",
          "HDN_ENDTRACK 0 w=130"}},
    };
    for (const Case& c : cases) {
        MakeHeader(HDS_BUTTONS | c.style, {80, 60});
        Drag(header_, {79, 10}, {{109, 12}, {129, 12}});
        EXPECT_EQ(Take(), c.want) << "style " << c.style;
        EXPECT_EQ(Width(0), 130);
        EXPECT_EQ(ItemRect(1).left, 130);
        EXPECT_EQ(GetCapture(), nullptr);
        DestroyWindow(header_);
    }
}

TEST_F(HeaderTest, TheParentMayForbidEndOrRefuseADrag) {
    struct Case {
        UINT code;
        Lines want;
        int width;
    };
    const Case cases[] = {
        {HDN_BEGINTRACKW, {"HDN_BEGINTRACK 0 w=80"}, 80},
        // TRUE to HDN_TRACK ends the drag at that width.
        {HDN_TRACKW,
         {"HDN_BEGINTRACK 0 w=80", "HDN_TRACK 0 w=110", "HDN_ENDTRACK 0 w=110", "HDN_ITEMCHANGING 0 w=110",
          "HDN_ITEMCHANGED 0 w=110"},
         110},
        {HDN_ITEMCHANGINGW,
         {"HDN_BEGINTRACK 0 w=80", "HDN_TRACK 0 w=110", "HDN_TRACK 0 w=130", "HDN_ENDTRACK 0 w=130",
          "HDN_ITEMCHANGING 0 w=130"},
         80},
    };
    for (const Case& c : cases) {
        MakeHeader(HDS_BUTTONS, {80, 60});
        AnswerNotify(c.code, TRUE);
        Drag(header_, {79, 10}, {{109, 12}, {129, 12}});
        answer_ = nullptr;
        EXPECT_EQ(Take(), c.want) << "refused " << static_cast<int>(c.code);
        EXPECT_EQ(Width(0), c.width);
        EXPECT_EQ(GetCapture(), nullptr);
        DestroyWindow(header_);
    }
}

TEST_F(HeaderTest, ADragCutShortPutsTheOldWidthBack) {
    MakeHeader(HDS_BUTTONS | HDS_FULLDRAG, {80, 60});
    Press(header_, 79, 10);
    MoveTo(header_, 119, 10);
    EXPECT_EQ(Width(0), 120);
    Take();
    ReleaseCapture(); // another window took the mouse
    wmtest::Pump();
    EXPECT_EQ(Take(), (Lines{"HDN_ENDTRACK 0 w=80", "HDN_ITEMCHANGING 0 w=80", "HDN_ITEMCHANGED 0 w=80"}));
    EXPECT_EQ(Width(0), 80);
    Release();
    EXPECT_TRUE(Take().empty());
}

TEST_F(HeaderTest, ClicksAndDoubleClicks) {
    MakeHeader(HDS_BUTTONS, {80, 60});
    Click(header_, 100, 10);
    EXPECT_EQ(Take(), (Lines{"HDN_ITEMCLICK 1"}));
    // A press that leaves the item before the release is no click.
    Drag(header_, {130, 10}, {{30, 10}});
    EXPECT_TRUE(Take().empty());
    SendMessageW(header_, WM_LBUTTONDBLCLK, 0, MAKELPARAM(80, 10));
    EXPECT_EQ(Take(), (Lines{"HDN_DIVIDERDBLCLICK 0"}));
    SendMessageW(header_, WM_LBUTTONDBLCLK, 0, MAKELPARAM(30, 10));
    SendMessageW(header_, WM_LBUTTONUP, 0, MAKELPARAM(30, 10));
    EXPECT_EQ(Take(), (Lines{"HDN_ITEMDBLCLICK 0", "HDN_ITEMCLICK 0"}));
    DestroyWindow(header_);

    // Without HDS_BUTTONS titles are no buttons.
    MakeHeader(0, {80, 60});
    Click(header_, 100, 10);
    EXPECT_TRUE(Take().empty());
}

TEST_F(HeaderTest, SetItemAsksTheParentFirst) {
    MakeHeader(HDS_BUTTONS, {80, 60});
    HDITEMW change{};
    change.mask = HDI_WIDTH | HDI_FORMAT;
    change.cxy = 50;
    change.fmt = HDF_STRING | HDF_SORTUP;
    EXPECT_TRUE(SendMessageW(header_, HDM_SETITEMW, 1, reinterpret_cast<LPARAM>(&change)));
    EXPECT_EQ(Take(), (Lines{"HDN_ITEMCHANGING 1 w=50", "HDN_ITEMCHANGED 1 w=50"}));
    EXPECT_EQ(Width(1), 50);
    AnswerNotify(HDN_ITEMCHANGINGW, TRUE);
    change.cxy = 10;
    EXPECT_FALSE(SendMessageW(header_, HDM_SETITEMW, 1, reinterpret_cast<LPARAM>(&change)));
    EXPECT_EQ(Width(1), 50);
    EXPECT_FALSE(SendMessageW(header_, HDM_SETITEMW, 9, reinterpret_cast<LPARAM>(&change)));
}

TEST_F(HeaderTest, SortArrowsAndOwnerDrawnItems) {
    MakeHeader(HDS_BUTTONS, {});
    Insert(0, L"", 60, HDF_STRING | HDF_SORTUP);
    Insert(1, L"", 60, HDF_STRING);
    Insert(2, L"", 60, HDF_OWNERDRAW, 7);
    wmtest::Pump();
    Take(true);
    const lctest::Printed px(header_);
    // An arrow in the right part of the sorted item; none in the plain one.
    const auto dark = [&](int left) {
        int n = 0;
        for (int y = 0; y < px.Height(); ++y)
            for (int x = left + 40; x < left + 56; ++x)
                if (px.At(x, y) == GetSysColor(COLOR_BTNTEXT)) ++n;
        return n;
    };
    EXPECT_GT(dark(0), 5);
    EXPECT_EQ(dark(60), 0);
    // The owner-drawn item is the parent's to draw.
    EXPECT_EQ(Take(true), (Lines{"DRAWITEM 100 2"}));
}

} // namespace
