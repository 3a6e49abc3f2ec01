// The toolbar driven by its messages and by injected mouse input: buttons added, inserted,
// read and deleted, their layout, states by message, the notices of clicks on plain, check,
// group and drop-down buttons in order, hot tracking, tips asked of the parent, placement
// along the parent, wrapping, and custom draw.
#include "platform/controls/control_window.h"
#include "platform/controls/tests/notice_log.h"

namespace {

using nltest::Lines;

TBBUTTON Button(int image, int command, BYTE style, INT_PTR text = -1, BYTE state = TBSTATE_ENABLED) {
    TBBUTTON b{};
    b.iBitmap = image;
    b.idCommand = command;
    b.fsState = state;
    b.fsStyle = style;
    b.iString = text;
    return b;
}

INT_PTR TextRef(const wchar_t* text) {
    return reinterpret_cast<INT_PTR>(text);
}

class ToolbarTest : public nltest::NoticeTest {
protected:
    void TearDown() override {
        if (IsWindow(bar_)) DestroyWindow(bar_);
        if (images_) ImageList_Destroy(images_);
        NoticeTest::TearDown();
    }
    HWND MakeBar(DWORD style, std::initializer_list<TBBUTTON> buttons, DWORD exStyle = 0) {
        if (IsWindow(bar_)) DestroyWindow(bar_);
        bar_ = Control(TOOLBARCLASSNAMEW, style, 0, 0, 0, 0, 3);
        EXPECT_NE(bar_, nullptr);
        Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
        if (!images_) images_ = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 1);
        Send(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
        Send(TB_SETEXTENDEDSTYLE, 0, static_cast<LPARAM>(exStyle));
        const std::vector<TBBUTTON> list(buttons);
        Send(TB_ADDBUTTONSW, list.size(), reinterpret_cast<LPARAM>(list.data()));
        Send(TB_AUTOSIZE);
        wmtest::Pump();
        Take(true);
        return bar_;
    }
    LRESULT Send(UINT msg, WPARAM w = 0, LPARAM l = 0) { return SendMessageW(bar_, msg, w, l); }
    RECT Rect(int command) {
        RECT r{-1, -1, -1, -1};
        Send(TB_GETRECT, static_cast<WPARAM>(command), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    POINT Middle(int command) {
        const RECT r = Rect(command);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void ClickButton(int command, int dx = 0) {
        const POINT p = Middle(command);
        Click(bar_, p.x + dx, p.y);
        // Each click stands alone, never the second of a double click.
        MoveTo(bar_, 5000, 5000);
        SendMessageW(bar_, WM_CANCELMODE, 0, 0);
    }
    bool Checked(int command) { return Send(TB_ISBUTTONCHECKED, static_cast<WPARAM>(command)) == TRUE; }

    HWND bar_ = nullptr;
    HIMAGELIST images_ = nullptr;
};

TEST_F(ToolbarTest, ButtonsAreAddedInsertedReadAndDeleted) {
    MakeBar(CCS_NODIVIDER, {});
    const INT_PTR first = Send(TB_ADDSTRINGW, 0, reinterpret_cast<LPARAM>(L"打开\0保存\0"));
    EXPECT_EQ(first, 0);
    const TBBUTTON buttons[] = {Button(0, 101, BTNS_BUTTON, 0), Button(40, 0, BTNS_SEP),
                                Button(1, 102, BTNS_CHECK, TextRef(L"打印"))};
    EXPECT_TRUE(Send(TB_ADDBUTTONSW, 3, reinterpret_cast<LPARAM>(buttons)));
    const TBBUTTON inserted = Button(2, 100, BTNS_BUTTON, 1);
    EXPECT_TRUE(Send(TB_INSERTBUTTONW, 0, reinterpret_cast<LPARAM>(&inserted)));
    EXPECT_EQ(Send(TB_BUTTONCOUNT), 4);
    EXPECT_EQ(Send(TB_COMMANDTOINDEX, 102), 3);
    EXPECT_EQ(Send(TB_COMMANDTOINDEX, 555), -1);

    TBBUTTON got{};
    ASSERT_TRUE(Send(TB_GETBUTTON, 3, reinterpret_cast<LPARAM>(&got)));
    EXPECT_EQ(got.idCommand, 102);
    EXPECT_EQ(got.iBitmap, 1);
    EXPECT_EQ(got.fsStyle, BTNS_CHECK);
    EXPECT_EQ(got.fsState, TBSTATE_ENABLED);
    EXPECT_FALSE(Send(TB_GETBUTTON, 9, reinterpret_cast<LPARAM>(&got)));

    // Texts from the pool and from pointers.
    const struct {
        int command;
        const wchar_t* text;
    } texts[] = {{100, L"保存"}, {101, L"打开"}, {102, L"打印"}};
    for (const auto& t : texts) {
        const LRESULT n = Send(TB_GETBUTTONTEXTW, static_cast<WPARAM>(t.command), 0);
        ASSERT_EQ(n, static_cast<LRESULT>(wcslen(t.text)));
        std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
        Send(TB_GETBUTTONTEXTW, static_cast<WPARAM>(t.command), reinterpret_cast<LPARAM>(text.data()));
        EXPECT_EQ(text.c_str(), std::wstring(t.text));
    }

    // Layout: side by side from the left, all buttons as wide as the widest, a separator as
    // wide as its iBitmap.
    const RECT a = Rect(100), b = Rect(101), c = Rect(102);
    RECT sep{};
    Send(TB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&sep));
    EXPECT_EQ(a.left, 0);
    EXPECT_EQ(b.left, a.right);
    EXPECT_EQ(sep.left, b.right);
    EXPECT_EQ(sep.right - sep.left, 40);
    EXPECT_EQ(c.left, sep.right);
    EXPECT_EQ(a.right - a.left, c.right - c.left);
    EXPECT_GT(a.bottom - a.top, 16 + 7); // room for the text under the image

    EXPECT_TRUE(Send(TB_DELETEBUTTON, 0));
    EXPECT_EQ(Rect(101).left, 0);
    EXPECT_FALSE(Send(TB_DELETEBUTTON, 7));
    // A record smaller than the toolbar's own is refused.
    Send(TB_BUTTONSTRUCTSIZE, 20);
    EXPECT_FALSE(Send(TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(buttons)));
    EXPECT_TRUE(Take().empty());
}

TEST_F(ToolbarTest, StatesByMessage) {
    MakeBar(TBSTYLE_FLAT,
            {Button(0, 1, BTNS_CHECKGROUP), Button(1, 2, BTNS_CHECKGROUP), Button(2, 3, BTNS_CHECKGROUP),
             Button(0, 4, BTNS_SEP), Button(3, 5, BTNS_CHECKGROUP)});
    EXPECT_TRUE(Send(TB_CHECKBUTTON, 1, MAKELONG(TRUE, 0)));
    EXPECT_TRUE(Send(TB_CHECKBUTTON, 3, MAKELONG(TRUE, 0)));
    EXPECT_TRUE(Send(TB_CHECKBUTTON, 5, MAKELONG(TRUE, 0))); // beyond the separator: a group of its own
    EXPECT_FALSE(Checked(1));
    EXPECT_TRUE(Checked(3));
    EXPECT_TRUE(Checked(5));
    EXPECT_TRUE(Send(TB_ENABLEBUTTON, 2, MAKELONG(FALSE, 0)));
    EXPECT_EQ(Send(TB_ISBUTTONENABLED, 2), FALSE);
    EXPECT_EQ(Send(TB_GETSTATE, 2), 0);
    EXPECT_EQ(Send(TB_GETSTATE, 3), TBSTATE_ENABLED | TBSTATE_CHECKED);
    EXPECT_EQ(Send(TB_GETSTATE, 99), -1);
    EXPECT_TRUE(Send(TB_SETSTATE, 2, MAKELONG(TBSTATE_ENABLED | TBSTATE_PRESSED, 0)));
    EXPECT_EQ(Send(TB_ISBUTTONPRESSED, 2), TRUE);
    // Hiding a button closes the gap it leaves.
    const int left3 = Rect(3).left;
    EXPECT_TRUE(Send(TB_HIDEBUTTON, 2, MAKELONG(TRUE, 0)));
    EXPECT_EQ(Rect(3).left, Rect(1).right);
    EXPECT_LT(Rect(3).left, left3);
}

TEST_F(ToolbarTest, ClicksOnPlainCheckAndGroupButtons) {
    MakeBar(TBSTYLE_FLAT,
            {Button(0, 101, BTNS_BUTTON), Button(1, 102, BTNS_CHECK), Button(2, 103, BTNS_CHECKGROUP),
             Button(3, 104, BTNS_CHECKGROUP), Button(0, 105, BTNS_BUTTON, -1, 0)});
    // The parent reads the check state in its command handler: it is already the new one.
    std::vector<int> checkedAtCommand;
    answer_ = [&](UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_COMMAND) checkedAtCommand.push_back(Checked(LOWORD(w)) ? 1 : 0);
        return std::nullopt;
    };
    struct Step {
        int command;
        Lines want;
        int checked; // at the command
        bool c102, c103, c104;
    };
    const Step steps[] = {
        {101, {"COMMAND 101"}, 0, false, false, false},
        {102, {"COMMAND 102"}, 1, true, false, false},
        {102, {"COMMAND 102"}, 0, false, false, false},
        {103, {"COMMAND 103"}, 1, false, true, false},
        {104, {"COMMAND 104"}, 1, false, false, true},
        {104, {"COMMAND 104"}, 1, false, false, true}, // a checked group button stays checked
        {105, {}, -1, false, false, true},             // disabled: nothing
    };
    for (const Step& s : steps) {
        checkedAtCommand.clear();
        ClickButton(s.command);
        EXPECT_EQ(TakeOnly("COMMAND"), s.want) << s.command;
        if (s.checked >= 0) {
            EXPECT_EQ(checkedAtCommand, std::vector<int>{s.checked}) << s.command;
        }
        EXPECT_EQ(Checked(102), s.c102);
        EXPECT_EQ(Checked(103), s.c103);
        EXPECT_EQ(Checked(104), s.c104);
    }
    // A press that leaves the button before the release is no click.
    const POINT p = Middle(101);
    Drag(bar_, p, {{p.x, p.y + 200}});
    EXPECT_TRUE(TakeOnly("COMMAND").empty());
}

TEST_F(ToolbarTest, DropDownButtons) {
    MakeBar(TBSTYLE_FLAT,
            {Button(0, 201, BTNS_DROPDOWN), Button(1, 202, BTNS_WHOLEDROPDOWN), Button(2, 203, BTNS_BUTTON)},
            TBSTYLE_EX_DRAWDDARROWS);
    const RECT r = Rect(201);
    // The arrow part is a part of its own; the other buttons are not as wide.
    EXPECT_GT(r.right - r.left, Rect(203).right - Rect(203).left);
    // While the parent shows its menu the arrow part is drawn pushed: shadow at its top left.
    bool arrowPushed = false;
    RECT dropRect{};
    answer_ = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_NOTIFY && reinterpret_cast<NMHDR*>(l)->code == TBN_DROPDOWN) {
            dropRect = reinterpret_cast<const NMTOOLBARW*>(l)->rcButton;
            const lctest::Printed px(bar_);
            arrowPushed = px.At(r.right - 13, r.top) == GetSysColor(COLOR_BTNSHADOW);
            return TBDDRET_DEFAULT;
        }
        return std::nullopt;
    };
    // On the arrow: TBN_DROPDOWN at the press, and no command.
    const int y = (r.top + r.bottom) / 2;
    Press(bar_, r.right - 4, y);
    EXPECT_EQ(Take(), (Lines{"HOTITEMCHANGE 0>201", "TBN_DROPDOWN 201"}));
    EXPECT_TRUE(arrowPushed);
    EXPECT_EQ(dropRect.left, r.left);
    EXPECT_EQ(dropRect.right, r.right);
    Release();
    EXPECT_TRUE(Take().empty());
    EXPECT_NE(lctest::Printed(bar_).At(r.right - 13, r.top), GetSysColor(COLOR_BTNSHADOW));
    SendMessageW(bar_, WM_CANCELMODE, 0, 0);
    // On the button part: a command.
    MoveTo(bar_, 5000, 5000);
    ClickButton(201, -(r.right - r.left) / 2 + 4);
    EXPECT_EQ(TakeOnly("COMMAND"), (Lines{"COMMAND 201"}));
    // A whole drop-down button drops from anywhere.
    ClickButton(202);
    EXPECT_EQ(TakeOnly("TBN_DROPDOWN"), (Lines{"TBN_DROPDOWN 202"}));
    // TBDDRET_TREATPRESSED: the press goes on as a press of the button.
    AnswerNotify(TBN_DROPDOWN, TBDDRET_TREATPRESSED);
    ClickButton(202);
    EXPECT_EQ(Take(),
              (Lines{"HOTITEMCHANGE 0>202", "TBN_DROPDOWN 202", "COMMAND 202", "HOTITEMCHANGE 202>0"}));
    answer_ = nullptr;
    // Without TBSTYLE_EX_DRAWDDARROWS a drop-down button drops from anywhere too.
    Send(TB_SETEXTENDEDSTYLE, 0, 0);
    ClickButton(201);
    EXPECT_EQ(TakeOnly("TBN_DROPDOWN"), (Lines{"TBN_DROPDOWN 201"}));
}

TEST_F(ToolbarTest, HotTrackingOfAFlatToolbar) {
    MakeBar(TBSTYLE_FLAT,
            {Button(0, 301, BTNS_BUTTON), Button(1, 302, BTNS_BUTTON), Button(2, 303, BTNS_BUTTON, -1, 0)});
    const POINT a = Middle(301), b = Middle(302), off = Middle(303);
    MoveTo(bar_, a.x, a.y);
    MoveTo(bar_, b.x, b.y);
    EXPECT_EQ(Send(TB_GETHOTITEM), 1);
    MoveTo(bar_, off.x, off.y); // a disabled button is never hot
    EXPECT_EQ(Take(), (Lines{"HOTITEMCHANGE 0>301", "HOTITEMCHANGE 301>302", "HOTITEMCHANGE 302>0"}));
    EXPECT_EQ(Send(TB_GETHOTITEM), -1);
    // The parent may keep the old hot item.
    AnswerNotify(TBN_HOTITEMCHANGE, TRUE);
    MoveTo(bar_, a.x, a.y);
    EXPECT_EQ(Send(TB_GETHOTITEM), -1);
    answer_ = nullptr;
    MoveTo(bar_, a.x, a.y + 1);
    EXPECT_EQ(Send(TB_GETHOTITEM), 0);
    Take();
    SendMessageW(bar_, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(Take(), (Lines{"HOTITEMCHANGE 301>0"}));
}

TEST_F(ToolbarTest, TipsAreAskedOfTheParentWhenThePointerRests) {
    MakeBar(TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | TBSTYLE_LIST,
            {Button(0, 401, BTNS_BUTTON), Button(1, 402, BTNS_BUTTON, TextRef(L"导出")),
             Button(2, 403, BTNS_BUTTON | BTNS_SHOWTEXT, TextRef(L"打印"))},
            TBSTYLE_EX_MIXEDBUTTONS);
    HWND tip = reinterpret_cast<HWND>(Send(TB_GETTOOLTIPS));
    ASSERT_NE(tip, nullptr);
    answer_ = [](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(l);
        if (m == WM_NOTIFY && info->hdr.code == TTN_GETDISPINFOW && info->hdr.idFrom == 401)
            wcscpy(info->szText, L"打开文件");
        return std::nullopt;
    };
    const POINT a = Middle(401), b = Middle(402), c = Middle(403);
    MoveTo(bar_, a.x, a.y);
    EXPECT_FALSE(IsWindowVisible(tip)); // not before the pointer rested
    SendMessageW(bar_, WM_TIMER, platform::controls::kToolbarTipTimer, 0);
    EXPECT_EQ(TakeOnly("TTN_GETDISPINFO"), (Lines{"TTN_GETDISPINFO 401"}));
    EXPECT_TRUE(IsWindowVisible(tip));
    // Moving on from a shown tip shows the next at once; a button whose text is not shown
    // gives it as its tip without asking.
    MoveTo(bar_, b.x, b.y);
    EXPECT_TRUE(IsWindowVisible(tip));
    EXPECT_TRUE(TakeOnly("TTN_GETDISPINFO").empty());
    // A text the parent does not give shows no tip.
    MoveTo(bar_, c.x, c.y);
    EXPECT_EQ(TakeOnly("TTN_GETDISPINFO"), (Lines{"TTN_GETDISPINFO 403"}));
    EXPECT_FALSE(IsWindowVisible(tip));
    // A press hides the tip.
    MoveTo(bar_, a.x, a.y);
    SendMessageW(bar_, WM_TIMER, platform::controls::kToolbarTipTimer, 0);
    EXPECT_TRUE(IsWindowVisible(tip));
    Press(bar_, a.x, a.y);
    EXPECT_FALSE(IsWindowVisible(tip));
    Release();
    DestroyWindow(bar_);
    EXPECT_FALSE(IsWindow(tip)); // the toolbar's own tip goes with it
}

TEST_F(ToolbarTest, PlacedAlongTheParentAndWrapped) {
    MakeBar(0, {Button(0, 1, BTNS_BUTTON), Button(1, 2, BTNS_BUTTON), Button(2, 3, BTNS_BUTTON)});
    RECT r{}, parent{};
    GetWindowRect(bar_, &r);
    GetClientRect(parent_, &parent);
    POINT origin{r.left, r.top};
    ScreenToClient(parent_, &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
    EXPECT_EQ(r.right - r.left, parent.right);
    const int oneRow = r.bottom - r.top;
    EXPECT_EQ(Send(TB_GETROWS), 1);
    // Forwarded WM_SIZE docks it again; CCS_BOTTOM docks it below.
    SetWindowLongW(bar_, GWL_STYLE, GetWindowLongW(bar_, GWL_STYLE) | CCS_BOTTOM);
    SendMessageW(bar_, WM_SIZE, 0, 0);
    GetWindowRect(bar_, &r);
    origin = POINT{r.left, r.bottom};
    ScreenToClient(parent_, &origin);
    EXPECT_EQ(origin.y, parent.bottom);

    // A wrapping toolbar narrower than its buttons takes more rows.
    MakeBar(TBSTYLE_WRAPABLE | CCS_NORESIZE,
            {Button(0, 1, BTNS_BUTTON), Button(1, 2, BTNS_BUTTON), Button(2, 3, BTNS_BUTTON)});
    const RECT one = Rect(1);
    const int w = one.right - one.left;
    SetWindowPos(bar_, nullptr, 0, 0, 2 * w + 4, 100, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(Send(TB_GETROWS), 2);
    EXPECT_EQ(Rect(3).left, 0);
    EXPECT_EQ(Rect(3).top, Rect(1).bottom);
    // TBSTATE_WRAP ends a row however wide the toolbar.
    SetWindowPos(bar_, nullptr, 0, 0, 10 * w, 100, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(Send(TB_GETROWS), 1);
    Send(TB_SETSTATE, 1, MAKELONG(TBSTATE_ENABLED | TBSTATE_WRAP, 0));
    EXPECT_EQ(Send(TB_GETROWS), 2);
    EXPECT_EQ(Rect(2).left, 0);
    EXPECT_GT(oneRow, 0);
}

// A list of one solid 16 x 16 image.
HIMAGELIST SolidList(COLORREF c) {
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT all{0, 0, 16, 16};
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &all, b);
    DeleteObject(b);
    SelectObject(dc, old);
    DeleteDC(dc);
    ImageList_Add(list, bitmap, nullptr);
    DeleteObject(bitmap);
    return list;
}

TEST_F(ToolbarTest, HotAndDisabledButtonsDrawFromTheirOwnLists) {
    constexpr COLORREF kNormal = RGB(0, 0, 200), kHot = RGB(0, 180, 0), kDisabled = RGB(150, 150, 150);
    MakeBar(CCS_NODIVIDER | TBSTYLE_FLAT,
            {Button(0, 1, BTNS_BUTTON), Button(0, 2, BTNS_BUTTON), Button(0, 3, BTNS_BUTTON, -1, 0)});
    HIMAGELIST normal = SolidList(kNormal), hot = SolidList(kHot), disabled = SolidList(kDisabled);
    Send(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(normal));
    EXPECT_EQ(Send(TB_SETHOTIMAGELIST, 0, reinterpret_cast<LPARAM>(hot)), 0);
    EXPECT_EQ(Send(TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(disabled)), 0);
    EXPECT_EQ(Send(TB_GETHOTIMAGELIST), reinterpret_cast<LRESULT>(hot));
    Send(TB_SETHOTITEM, 1);
    const lctest::Printed px(bar_);
    const struct {
        int command;
        COLORREF want;
    } cases[] = {{1, kNormal}, {2, kHot}, {3, kDisabled}};
    for (const auto& c : cases) {
        const POINT p = Middle(c.command);
        // The image sits in the upper middle of a button without text.
        EXPECT_EQ(px.At(p.x, Rect(c.command).top + 8), c.want) << c.command;
    }
    // Without a disabled list the image is embossed: none of its own colour is left.
    Send(TB_SETDISABLEDIMAGELIST, 0, 0);
    const lctest::Printed embossed(bar_);
    const RECT r = Rect(3);
    int own = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            own += embossed.At(x, y) == kNormal ? 1 : 0;
    EXPECT_EQ(own, 0);
    DestroyWindow(bar_);
    for (HIMAGELIST list : {normal, hot, disabled})
        ImageList_Destroy(list);
}

TEST_F(ToolbarTest, CustomDrawLetsTheParentDrawAButton) {
    MakeBar(CCS_NODIVIDER | TBSTYLE_FLAT,
            {Button(0, 501, BTNS_CHECK, -1, TBSTATE_ENABLED | TBSTATE_CHECKED), Button(1, 502, BTNS_BUTTON)});
    constexpr COLORREF kMark = RGB(200, 0, 0);
    answer_ = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        auto* cd = reinterpret_cast<NMTBCUSTOMDRAW*>(l);
        if (m != WM_NOTIFY || cd->nmcd.hdr.code != NM_CUSTOMDRAW) return std::nullopt;
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
        if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && cd->nmcd.dwItemSpec == 501) {
            EXPECT_TRUE(cd->nmcd.uItemState & CDIS_CHECKED);
            HBRUSH b = CreateSolidBrush(kMark);
            FillRect(cd->nmcd.hdc, &cd->nmcd.rc, b);
            DeleteObject(b);
            return CDRF_SKIPDEFAULT;
        }
        return CDRF_DODEFAULT;
    };
    const lctest::Printed px(bar_);
    const RECT a = Rect(501), b = Rect(502);
    EXPECT_EQ(px.At((a.left + a.right) / 2, (a.top + a.bottom) / 2), kMark);
    EXPECT_NE(px.At((b.left + b.right) / 2, (b.top + b.bottom) / 2), kMark);
    EXPECT_EQ(TakeOnly("CUSTOMDRAW"),
              (Lines{"CUSTOMDRAW PREPAINT", "CUSTOMDRAW ITEMPREPAINT 501", "CUSTOMDRAW ITEMPREPAINT 502"}));
}

} // namespace
