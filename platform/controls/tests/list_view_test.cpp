// The list view's report driven by its messages and by injected input: columns, items and
// subitems, the notices of selection and focus in order (clicks, Ctrl and Shift, keys),
// refusals, owner data asked only for the rows painted, custom draw stages, hit testing,
// scrolling, the header's drags and clicks, check boxes, and the end of the list.
#include <set>

#include "platform/controls/tests/notice_log.h"

namespace {

using nltest::Lines;

// Drives a live report list by raw messages and injected input, and compares the notices its
// parent receives, written as short strings, with literal sequences. MakeList replaces the shared
// list_ and ends with an emptied log, so what a test takes afterwards comes from its own steps.
// The small wrappers below send to whichever list was made last. Where the parent's reply matters,
// a test installs answer_ or calls AnswerNotify, and clears answer_ before steps that need default
// replies.
class ListViewTest : public nltest::NoticeTest {
protected:
    // A report of `rows` items "r<i>" with subitems "r<i>c<k>" in `columns` columns 100 wide.
    HWND MakeList(DWORD style, DWORD exStyle, int columns, int rows, int w = 300, int h = 200) {
        // Some tests destroy the list themselves and leave a stale handle in list_, hence the
        // IsWindow check. The notices of the old list's end are dropped with the rest below.
        if (IsWindow(list_)) DestroyWindow(list_);
        list_ = Control(WC_LISTVIEWW, LVS_REPORT | style, 0, 0, w, h, 9);
        EXPECT_NE(list_, nullptr);
        // A zero mask in wParam means the whole extended style is replaced, not just some bits.
        Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(exStyle));
        for (int c = 0; c < columns; ++c) {
            // The title is a named string so that its buffer outlives the send. Inserting reads
            // the text, which is why the const_cast further down does no harm.
            const std::wstring title = L"列" + std::to_wstring(c);
            LVCOLUMNW col{};
            col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
            col.pszText = const_cast<wchar_t*>(title.c_str());
            col.cx = 100;
            // Column c shows subitem c, which lets tests use one number for both.
            col.iSubItem = c;
            Send(LVM_INSERTCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&col));
        }
        if (style & LVS_OWNERDATA) {
            // An owner-data list stores no items, just their number. Texts are asked of the parent
            // when needed, so nothing is inserted here.
            Send(LVM_SETITEMCOUNT, static_cast<WPARAM>(rows), 0);
        } else {
            for (int i = 0; i < rows; ++i) {
                Insert(i, (L"r" + std::to_wstring(i)).c_str(), 1000 + i);
                // Starts at 1 because subitem 0 is the label that Insert has already set.
                for (int c = 1; c < columns; ++c)
                    SetText(i, c, (L"r" + std::to_wstring(i) + L"c" + std::to_wstring(c)).c_str());
            }
        }
        wmtest::Pump();
        // Drops the notices of creation, filling and first painting, so a test's expected lines
        // begin with its own actions.
        Take(true);
        return list_;
    }
    LRESULT Send(UINT msg, WPARAM w = 0, LPARAM l = 0) { return SendMessageW(list_, msg, w, l); }
    // Returns the index the item really got, which differs from the one asked when that lies past
    // the end.
    int Insert(int index, const wchar_t* text, LPARAM param = 0) {
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = index;
        item.pszText = const_cast<wchar_t*>(text);
        item.lParam = param;
        return static_cast<int>(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    }
    // The item index travels in wParam and the subitem in the record. The message implies a text
    // change, so no mask is set.
    bool SetText(int i, int sub, const wchar_t* text) {
        LVITEMW item{};
        item.iSubItem = sub;
        item.pszText = const_cast<wchar_t*>(text);
        return Send(LVM_SETITEMTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item)) != 0;
    }
    // The buffer starts zeroed, so a read that writes nothing comes back as an empty string. Texts
    // beyond 63 characters would be cut.
    std::wstring Text(int i, int sub) {
        wchar_t buffer[64] = {};
        LVITEMW item{};
        item.iSubItem = sub;
        item.pszText = buffer;
        item.cchTextMax = 64;
        Send(LVM_GETITEMTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        return buffer;
    }
    // Bits outside the mask keep their value. An index of -1 addresses the whole list, which the
    // tests use to clear a selection.
    bool SetState(int i, UINT state, UINT mask) {
        LVITEMW item{};
        item.state = state;
        item.stateMask = mask;
        return Send(LVM_SETITEMSTATE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item)) != 0;
    }
    // The mask 0xFFFF also covers the state image bits, where a check box keeps its value.
    UINT State(int i) { return static_cast<UINT>(Send(LVM_GETITEMSTATE, static_cast<WPARAM>(i), 0xFFFF)); }
    // The search begins after the given index, so -1 starts at the first item and each answer is
    // the next start. With 1 and 4 selected the calls return 1, 4 and then -1, which ends the
    // loop.
    std::set<int> Selected() {
        std::set<int> out;
        for (int i = -1;
             (i = static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(i), LVNI_SELECTED))) >= 0;)
            out.insert(i);
        return out;
    }
    int Focused() { return static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)); }
    RECT SubRect(int i, int sub, int code = LVIR_BOUNDS) {
        // The message reads its arguments from the rectangle it will fill: left carries the part
        // wanted and top the subitem. On failure the caller gets a rectangle of -1s, which no real
        // cell matches.
        RECT r{code, sub, 0, 0};
        if (!Send(LVM_GETSUBITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r)))
            return RECT{-1, -1, -1, -1};
        return r;
    }
    // The middle of a cell.
    POINT Cell(int i, int sub) {
        // The label part is used because the bounds of subitem 0 cover the whole row, whose middle
        // may lie in another column.
        const RECT r = SubRect(i, sub, LVIR_LABEL);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // The modifier is held down around the click and let go afterwards. Its press reaches the list
    // as a key, so a Ctrl click logs KEYDOWN 17 ahead of the selection notices.
    void ClickCell(int i, int sub, UINT modifier = 0) {
        const POINT p = Cell(i, sub);
        if (modifier) PlatformInjectKey(modifier, TRUE, 0, 0);
        Click(list_, p.x, p.y);
        if (modifier) PlatformInjectKey(modifier, FALSE, 0, 0);
        wmtest::Pump();
    }
    // Gaining the focus may itself cause notices and painting, so these are flushed before the
    // steps under test.
    void Focus() {
        SetFocus(list_);
        wmtest::Pump();
        Take(true);
    }
    int Top() { return static_cast<int>(Send(LVM_GETTOPINDEX)); }
    // Counts the rows that fit completely. It depends on the font, so tests compute from it rather
    // than from a fixed number.
    int Page() { return static_cast<int>(Send(LVM_GETCOUNTPERPAGE)); }
    HWND Header() { return reinterpret_cast<HWND>(Send(LVM_GETHEADER)); }

    HWND list_ = nullptr;
};

TEST_F(ListViewTest, ColumnsItemsAndSubitems) {
    MakeList(0, 0, 3, 4);
    EXPECT_EQ(Send(LVM_GETITEMCOUNT), 4);
    EXPECT_EQ(SendMessageW(Header(), HDM_GETITEMCOUNT, 0, 0), 3);
    // The header shows the columns' titles.
    for (int c = 0; c < 3; ++c) {
        wchar_t shown[16] = {};
        HDITEMW hd{};
        hd.mask = HDI_TEXT | HDI_WIDTH;
        hd.pszText = shown;
        hd.cchTextMax = 16;
        ASSERT_TRUE(
            SendMessageW(Header(), HDM_GETITEMW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&hd)));
        EXPECT_EQ(std::wstring(shown), L"列" + std::to_wstring(c));
        EXPECT_EQ(hd.cxy, 100);
    }
    EXPECT_EQ(Text(2, 0), L"r2");
    EXPECT_EQ(Text(2, 2), L"r2c2");
    EXPECT_EQ(Text(2, 5), L""); // a subitem never set is empty

    // A text read into a short buffer is cut and terminated; the answer is its length.
    wchar_t small[3] = {L'x', L'x', L'x'};
    LVITEMW get{};
    get.iSubItem = 1;
    get.pszText = small;
    get.cchTextMax = 3;
    // Three characters hold two letters and the terminator, so "r3c1" comes back as "r3".
    EXPECT_EQ(Send(LVM_GETITEMTEXTW, 3, reinterpret_cast<LPARAM>(&get)), 2);
    EXPECT_EQ(std::wstring(small), L"r3");

    // Inserting in the middle moves the later items down; the parent hears of it.
    EXPECT_EQ(Insert(1, L"新", 77), 1);
    // The list holds five items by now, so index 99 becomes 5.
    EXPECT_EQ(Insert(99, L"末"), 5); // past the end: appended
    EXPECT_EQ(Take(), (Lines{"INSERTITEM 1", "INSERTITEM 5"}));
    // The rows now read r0, 新, r1, r2, r3, 末.
    EXPECT_EQ(Text(2, 0), L"r1");
    LVITEMW item{};
    item.mask = LVIF_PARAM | LVIF_TEXT;
    item.iItem = 1;
    item.pszText = small;
    item.cchTextMax = 3;
    ASSERT_TRUE(Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(item.lParam, 77);
    EXPECT_EQ(std::wstring(small), L"新");

    // Changing the label is announced; a subitem's text is not.
    EXPECT_TRUE(SetText(1, 0, L"改"));
    EXPECT_TRUE(SetText(1, 2, L"子"));
    EXPECT_EQ(Take(), (Lines{"ITEMCHANGING 1 text", "ITEMCHANGED 1 text"}));
    EXPECT_EQ(Text(1, 2), L"子");

    // Columns: read back, and a width set through the list reaches the header.
    wchar_t title[16] = {};
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    col.pszText = title;
    col.cchTextMax = 16;
    ASSERT_TRUE(Send(LVM_GETCOLUMNW, 2, reinterpret_cast<LPARAM>(&col)));
    EXPECT_EQ(std::wstring(title), L"列2");
    EXPECT_EQ(col.cx, 100);
    EXPECT_EQ(col.iSubItem, 2);
    EXPECT_TRUE(Send(LVM_SETCOLUMNWIDTH, 1, 60));
    EXPECT_EQ(Take(), (Lines{"HDN_ITEMCHANGING 1 w=60", "HDN_ITEMCHANGED 1 w=60"}));
    EXPECT_EQ(Send(LVM_GETCOLUMNWIDTH, 1), 60);
    RECT hr{};
    SendMessageW(Header(), HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&hr));
    EXPECT_EQ(hr.right - hr.left, 60);
    // Column 0 is 100 wide and column 1 now 60, so column 2 starts at 160.
    EXPECT_EQ(SubRect(0, 2).left, 160);

    // Deleting: the parent hears of each item.
    EXPECT_TRUE(Send(LVM_DELETEITEM, 0));
    // An index past the end is refused and leaves no line in the log checked below.
    EXPECT_FALSE(Send(LVM_DELETEITEM, 40));
    EXPECT_EQ(Text(0, 0), L"改");
    EXPECT_TRUE(Send(LVM_DELETEALLITEMS));
    // The first line belongs to the single deletion. Six items less one leaves five, announced as
    // 0 to 4 after the notice for the whole list.
    EXPECT_EQ(Take(), (Lines{"DELETEITEM 0", "DELETEALLITEMS", "DELETEITEM 0", "DELETEITEM 1", "DELETEITEM 2",
                             "DELETEITEM 3", "DELETEITEM 4"}));
    EXPECT_EQ(Send(LVM_GETITEMCOUNT), 0);
}

TEST_F(ListViewTest, DeleteAllAnsweredTrueIsQuiet) {
    MakeList(0, 0, 1, 3);
    // TRUE in reply to this notice tells the list to skip the notices for the single items.
    AnswerNotify(LVN_DELETEALLITEMS, TRUE);
    EXPECT_TRUE(Send(LVM_DELETEALLITEMS));
    EXPECT_EQ(Take(), (Lines{"DELETEALLITEMS"}));
    // Without this the second list would also be silenced.
    answer_ = nullptr;
    MakeList(0, 0, 1, 3);
    EXPECT_TRUE(Send(LVM_DELETEALLITEMS));
    EXPECT_EQ(Take(), (Lines{"DELETEALLITEMS", "DELETEITEM 0", "DELETEITEM 1", "DELETEITEM 2"}));
    // The items of a list that goes are announced as well.
    MakeList(0, 0, 1, 2);
    // Destroying the window gives the same sequence as LVM_DELETEALLITEMS.
    DestroyWindow(list_);
    EXPECT_EQ(Take(), (Lines{"DELETEALLITEMS", "DELETEITEM 0", "DELETEITEM 1"}));
}

TEST_F(ListViewTest, CallbackTextsAreAskedOfTheParent) {
    MakeList(0, 0, 2, 0);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = 0;
    // This marker takes the place of a string pointer and makes the list ask its parent whenever
    // the text is needed.
    item.pszText = LPSTR_TEXTCALLBACKW;
    ASSERT_EQ(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), 0);
    SetText(0, 1, LPSTR_TEXTCALLBACKW);
    int asked = 0;
    answer_ = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        auto* d = reinterpret_cast<NMLVDISPINFOW*>(l);
        // The message is tested first, so the record is read only when lParam really points to a
        // notification. Returning nullopt leaves other messages to their normal handling.
        if (m != WM_NOTIFY || d->hdr.code != LVN_GETDISPINFOW) return std::nullopt;
        ++asked;
        const std::wstring text = L"问" + std::to_wstring(d->item.iSubItem);
        wcsncpy(d->item.pszText, text.c_str(), static_cast<std::size_t>(d->item.cchTextMax));
        if (d->item.iSubItem == 0) d->item.mask |= LVIF_DI_SETITEM; // keep the label
        return 0;
    };
    Take();
    EXPECT_EQ(Text(0, 1), L"问1");
    EXPECT_EQ(Text(0, 0), L"问0");
    EXPECT_EQ(TakeOnly("GETDISPINFO"), (Lines{"GETDISPINFO 0.1", "GETDISPINFO 0.0"}));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Text(0, 0), L"问0"); // kept: not asked again
    EXPECT_EQ(Text(0, 1), L"问1");
    // The label was stored by LVIF_DI_SETITEM, so reading it again costs no question. Subitem 1
    // was not stored, so its second reading raises the count from 2 to 3.
    EXPECT_EQ(asked, 3);
    // LVIF_NORECOMPUTE answers the callback marker instead of asking.
    LVITEMW raw{};
    raw.mask = LVIF_TEXT | LVIF_NORECOMPUTE;
    raw.iSubItem = 1;
    wchar_t buffer[8] = {};
    raw.pszText = buffer;
    raw.cchTextMax = 8;
    ASSERT_TRUE(Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&raw)));
    // The list replaces the pointer in the record instead of filling the buffer, and the count of
    // questions stays at 3.
    EXPECT_EQ(raw.pszText, LPSTR_TEXTCALLBACKW);
    EXPECT_EQ(asked, 3);
}

// The notices of each selection step, in order, and the selection after it.
TEST_F(ListViewTest, SelectionAndFocusNoticesInOrder) {
    struct Step {
        const char* what;
        int item; // the cell clicked (-1: below the items)
        UINT modifier;
        Lines want;
        std::set<int> selected;
        int focus;
    };
    // The steps share one list, so each starts from the selection the previous one left. The Ctrl
    // click on 1 also moves the mark, so the Shift click on 3 selects 1 to 3: item 4 is dropped, 2
    // and 3 are added, and 1 gets no selection notice because it was already selected. Focus moves
    // by a loss on the old item and a gain on the new one. A click below the items clears the
    // selection but leaves the focus on 2.
    const Step steps[] = {
        {"click", 2, 0, {"ITEMCHANGING 2 sel+ foc+", "ITEMCHANGED 2 sel+ foc+", "NM_CLICK 2.1"}, {2}, 2},
        {"click another",
         4,
         0,
         {"ITEMCHANGING 2 sel- foc-", "ITEMCHANGED 2 sel- foc-", "ITEMCHANGING 4 sel+ foc+",
          "ITEMCHANGED 4 sel+ foc+", "NM_CLICK 4.1"},
         {4},
         4},
        {"ctrl adds",
         1,
         VK_CONTROL,
         {"KEYDOWN 17", "ITEMCHANGING 4 foc-", "ITEMCHANGED 4 foc-", "ITEMCHANGING 1 sel+ foc+",
          "ITEMCHANGED 1 sel+ foc+", "NM_CLICK 1.1"},
         {1, 4},
         1},
        {"shift extends from the mark",
         3,
         VK_SHIFT,
         {"KEYDOWN 16", "ITEMCHANGING 4 sel-", "ITEMCHANGED 4 sel-", "ITEMCHANGING 2 sel+",
          "ITEMCHANGED 2 sel+", "ITEMCHANGING 3 sel+", "ITEMCHANGED 3 sel+", "ITEMCHANGING 1 foc-",
          "ITEMCHANGED 1 foc-", "ITEMCHANGING 3 foc+", "ITEMCHANGED 3 foc+", "NM_CLICK 3.1"},
         {1, 2, 3},
         3},
        {"ctrl removes",
         2,
         VK_CONTROL,
         {"KEYDOWN 17", "ITEMCHANGING 3 foc-", "ITEMCHANGED 3 foc-", "ITEMCHANGING 2 sel- foc+",
          "ITEMCHANGED 2 sel- foc+", "NM_CLICK 2.1"},
         {1, 3},
         2},
        {"below the items",
         -1,
         0,
         {"ITEMCHANGING 1 sel-", "ITEMCHANGED 1 sel-", "ITEMCHANGING 3 sel-", "ITEMCHANGED 3 sel-",
          "NM_CLICK -1.-1"},
         {},
         2},
    };
    // The steps click in column 1, which selects the item only with full-row selection.
    MakeList(0, LVS_EX_FULLROWSELECT, 2, 6);
    Focus();
    for (const Step& s : steps) {
        if (s.item >= 0) {
            ClickCell(s.item, 1, s.modifier);
        } else {
            // Six rows end well above y 190 in a list 200 high, so the click lands on empty space.
            Click(list_, 50, 190);
        }
        // Taking the log empties it, so the next step is compared with its own notices alone.
        EXPECT_EQ(Take(), s.want) << s.what;
        EXPECT_EQ(Selected(), s.selected) << s.what;
        EXPECT_EQ(Focused(), s.focus) << s.what;
    }
}

TEST_F(ListViewTest, SingleSelectionAndRefusedChanges) {
    MakeList(LVS_SINGLESEL, 0, 1, 5);
    Focus();
    EXPECT_TRUE(SetState(1, LVIS_SELECTED, LVIS_SELECTED));
    // In a single-selection list, selecting 3 first deselects 1, with its own pair of notices.
    EXPECT_TRUE(SetState(3, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(Take(), (Lines{"ITEMCHANGING 1 sel+", "ITEMCHANGED 1 sel+", "ITEMCHANGING 1 sel-",
                             "ITEMCHANGED 1 sel-", "ITEMCHANGING 3 sel+", "ITEMCHANGED 3 sel+"}));
    EXPECT_EQ(Selected(), (std::set<int>{3}));
    // A refused change leaves the item as it was.
    AnswerNotify(LVN_ITEMCHANGING, TRUE);
    // A TRUE reply to ITEMCHANGING vetoes the change. The message then reports failure, and the
    // click that follows cannot move the selection either.
    EXPECT_FALSE(SetState(4, LVIS_SELECTED, LVIS_SELECTED));
    ClickCell(2, 0);
    EXPECT_EQ(Selected(), (std::set<int>{3}));
    // With the veto still in place the next click would change nothing.
    answer_ = nullptr;
    // Ctrl in a single-selection list selects alone.
    ClickCell(0, 0, VK_CONTROL);
    EXPECT_EQ(Selected(), (std::set<int>{0}));
    // LVM_SETITEMSTATE with -1 reaches every item.
    Take();
    // Only item 0 has a bit to lose, so it alone is announced though the message addresses the
    // whole list.
    EXPECT_TRUE(SetState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(Take(), (Lines{"ITEMCHANGING 0 sel- foc-", "ITEMCHANGED 0 sel- foc-"}));
}

TEST_F(ListViewTest, KeysMoveTheFocusAndScroll) {
    MakeList(0, 0, 1, 100);
    Focus();
    const int page = Page();
    // The page steps need a few rows of room to tell a move within the page from a scroll.
    ASSERT_GT(page, 3);
    struct Step {
        UINT vk;
        UINT modifier;
        int focus;
        int top;
        std::size_t selected;
    };
    // With a page of 10 the first Page Down moves the focus from 1 to 9 without scrolling, and the
    // next goes to 18 with row 9 on top. Page Up returns to 9, which is already the top row. End
    // reaches 99 with row 90 on top. Shift with Up keeps 99 as the mark, so the selection grows to
    // two and then three items, until Home selects 0 alone.
    const Step steps[] = {
        {VK_DOWN, 0, 0, 0, 1}, // nothing focused: the first
        {VK_DOWN, 0, 1, 0, 1},
        {VK_NEXT, 0, page - 1, 0, 1},            // to the bottom of the page
        {VK_NEXT, 0, 2 * page - 2, page - 1, 1}, // then a page on
        {VK_PRIOR, 0, page - 1, page - 1, 1},    // to the top of the page
        {VK_END, 0, 99, 100 - page, 1},
        {VK_UP, VK_SHIFT, 98, 100 - page, 2}, // Shift extends
        {VK_UP, VK_SHIFT, 97, 100 - page, 3},
        {VK_HOME, 0, 0, 0, 1},
        {VK_UP, 0, 0, 0, 1}, // stays at the first
    };
    for (const Step& s : steps) {
        if (s.modifier)
            WithKey(s.modifier, s.vk);
        else
            Key(s.vk);
        EXPECT_EQ(Focused(), s.focus) << "key " << s.vk;
        EXPECT_EQ(Top(), s.top) << "key " << s.vk;
        EXPECT_EQ(Selected().size(), s.selected) << "key " << s.vk;
    }
    // Each key is announced before it acts.
    Take();
    Key(VK_DOWN);
    // The steps ended with item 0 focused and selected, so Down takes both states from it and
    // gives them to item 1.
    EXPECT_EQ(Take(), (Lines{"KEYDOWN 40", "ITEMCHANGING 0 sel- foc-", "ITEMCHANGED 0 sel- foc-",
                             "ITEMCHANGING 1 sel+ foc+", "ITEMCHANGED 1 sel+ foc+"}));
    Key(VK_RETURN);
    // Return changes no item: it reports the key, then NM_RETURN, then the activation of the
    // focused item.
    EXPECT_EQ(Take(), (Lines{"KEYDOWN 13", "NM_RETURN", "ITEMACTIVATE 1.0"}));
}

TEST_F(ListViewTest, NextItemTable) {
    MakeList(0, 0, 1, 6);
    SetState(1, LVIS_SELECTED, LVIS_SELECTED);
    SetState(4, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    struct Case {
        int start;
        UINT flags;
        int want;
    };
    // Items 1 and 4 are selected and 4 has the focus. The start item itself is not considered, so
    // a search from 4 for the selected or focused one finds nothing. LVNI_ABOVE searches
    // backwards: from 3 it passes 2 and stops at 1. Rows have no neighbour to the right in a
    // report, hence -1.
    const Case cases[] = {
        {-1, LVNI_ALL, 0},      {0, LVNI_ALL, 1},      {5, LVNI_ALL, -1},
        {-1, LVNI_SELECTED, 1}, {1, LVNI_SELECTED, 4}, {4, LVNI_SELECTED, -1},
        {-1, LVNI_FOCUSED, 4},  {4, LVNI_FOCUSED, -1}, {3, LVNI_ABOVE | LVNI_SELECTED, 1},
        {3, LVNI_BELOW, 4},     {0, LVNI_ABOVE, -1},   {2, LVNI_TORIGHT, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(c.start), c.flags), c.want)
            << c.start << " flags " << c.flags;
    EXPECT_EQ(Send(LVM_GETSELECTEDCOUNT), 2);
}

TEST_F(ListViewTest, HitTestTable) {
    HIMAGELIST icons = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    // The shared style leaves the image list to the test, which destroys it at the end.
    MakeList(LVS_SHAREIMAGELISTS, LVS_EX_CHECKBOXES, 3, 3);
    Send(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(icons));
    const RECT icon = SubRect(1, 0, LVIR_ICON);
    const RECT label = SubRect(1, 0, LVIR_LABEL);
    // The points in the table are offsets from these edges, so the layout is confirmed first: a 16
    // pixel icon with the label directly after it.
    ASSERT_EQ(icon.right - icon.left, 16);
    ASSERT_EQ(label.left, icon.right);
    const int y = (label.top + label.bottom) / 2;
    struct Case {
        bool fullRow;
        bool sub;
        POINT pt;
        int item;
        int subItem;
        UINT flags;
    };
    // Columns are 100 wide, so x 150 lies in column 1 and x 250 in column 2. A y of 190 is still
    // inside the 200 pixel window but under the three rows, which gives LVHT_NOWHERE. A y of 250
    // is outside the window, which gives LVHT_BELOW.
    const Case cases[] = {
        {false, false, {icon.left - 8, y}, 1, 0, LVHT_ONITEMSTATEICON},
        {false, false, {icon.left + 8, y}, 1, 0, LVHT_ONITEMICON},
        {false, false, {label.left + 10, y}, 1, 0, LVHT_ONITEMLABEL},
        {false, false, {150, y}, -1, 0, LVHT_NOWHERE},   // another column is not the item
        {true, false, {150, y}, 1, 0, LVHT_ONITEMLABEL}, // with full-row selection it is
        {false, true, {150, y}, 1, 1, LVHT_ONITEMLABEL},
        {false, true, {250, y}, 1, 2, LVHT_ONITEMLABEL},
        {false, true, {50, 190}, -1, 0, LVHT_NOWHERE}, // below the items
        {false, true, {50, 250}, -1, 0, LVHT_BELOW},
    };
    for (const Case& c : cases) {
        // The mask in wParam limits the change to full-row selection, so the check boxes stay on
        // between cases.
        Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, c.fullRow ? LVS_EX_FULLROWSELECT : 0);
        LVHITTESTINFO info{};
        info.pt = c.pt;
        const int got = static_cast<int>(
            Send(c.sub ? LVM_SUBITEMHITTEST : LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
        EXPECT_EQ(got, c.item) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(info.iItem, c.item) << c.pt.x << "," << c.pt.y;
        // The subitem has meaning only when an item was hit.
        if (c.item >= 0) {
            EXPECT_EQ(info.iSubItem, c.subItem) << c.pt.x << "," << c.pt.y;
        }
        EXPECT_EQ(info.flags, c.flags) << c.pt.x << "," << c.pt.y;
    }
    // The list still refers to the image list, so the window goes first.
    DestroyWindow(list_);
    ImageList_Destroy(icons);
}

TEST_F(ListViewTest, CheckBoxesFlipByClickAndSpace) {
    MakeList(0, LVS_EX_CHECKBOXES, 2, 3);
    EXPECT_EQ(State(0) & LVIS_STATEIMAGEMASK, INDEXTOSTATEIMAGEMASK(1)); // unchecked to begin with
    Focus();
    const RECT label = SubRect(1, 0, LVIR_ICON);
    // The check box sits just left of the icon rectangle, so 8 pixels left of that edge falls
    // inside it.
    Click(list_, label.left - 8, (label.top + label.bottom) / 2);
    EXPECT_EQ(Take(), (Lines{"ITEMCHANGING 1 check2", "ITEMCHANGED 1 check2", "NM_CLICK 1.0"}));
    EXPECT_EQ(Selected(), std::set<int>{}); // the box is no selection
    // Space acts on the focused item. Setting the focus bit alone shows that no selection is
    // needed.
    SetState(2, LVIS_FOCUSED, LVIS_FOCUSED);
    Take();
    Key(VK_SPACE);
    EXPECT_EQ(Take(), (Lines{"KEYDOWN 32", "ITEMCHANGING 2 check2", "ITEMCHANGED 2 check2"}));
    // State image 1 is the empty box and 2 the ticked one. The index is stored shifted left by 12
    // bits, so 2 reads as 0x2000.
    EXPECT_EQ(State(2) & LVIS_STATEIMAGEMASK, INDEXTOSTATEIMAGEMASK(2));
}

TEST_F(ListViewTest, DoubleClickActivates) {
    MakeList(0, LVS_EX_FULLROWSELECT, 2, 3);
    Focus();
    const POINT p = Cell(1, 1);
    Click(list_, p.x, p.y);
    // Two quick clicks at the same point make a double click. The second finds item 1 already
    // selected and focused, so it adds just NM_DBLCLK and the activation.
    Click(list_, p.x, p.y);
    EXPECT_EQ(Take(), (Lines{"ITEMCHANGING 1 sel+ foc+", "ITEMCHANGED 1 sel+ foc+", "NM_CLICK 1.1",
                             "NM_DBLCLK 1.1", "ITEMACTIVATE 1.1"}));
}

// An owner-data list asks for the cells it paints, and only for them.
TEST_F(ListViewTest, OwnerDataIsAskedOnlyForTheRowsPainted) {
    MakeList(LVS_OWNERDATA, 0, 2, 10000);
    const int page = Page();
    ASSERT_GT(page, 3);
    std::vector<std::pair<int, int>> asked;
    answer_ = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        auto* d = reinterpret_cast<NMLVDISPINFOW*>(l);
        if (m != WM_NOTIFY || d->hdr.code != LVN_GETDISPINFOW) return std::nullopt;
        // Records which cell was asked for, so the checks below can compare the questions with the
        // rows in view.
        asked.emplace_back(d->item.iItem, d->item.iSubItem);
        const std::wstring text = std::to_wstring(d->item.iItem) + L"/" + std::to_wstring(d->item.iSubItem);
        wcsncpy(d->item.pszText, text.c_str(), static_cast<std::size_t>(d->item.cchTextMax));
        return 0;
    };
    // The set removes the repeats from the two columns and sorts, so its first and last members
    // are the range of rows asked for.
    const auto paintedRows = [&] {
        std::set<int> rows;
        for (const auto& [item, sub] : asked)
            rows.insert(item);
        return rows;
    };
    // Two columns mean two questions for a row. With a page of 10 that is at least 20, and at most
    // 22 when a cut row shows at the bottom. The record is cleared at the end so the next paint is
    // counted by itself.
    const auto expectPage = [&](int top, const char* what) {
        EXPECT_EQ(Top(), top) << what;
        const std::set<int> rows = paintedRows();
        ASSERT_FALSE(rows.empty()) << what;
        EXPECT_GE(*rows.begin(), top) << what;
        EXPECT_LE(*rows.rbegin(), top + page) << what; // the last row may be cut by the bottom edge
        EXPECT_LE(asked.size(), static_cast<std::size_t>(2 * (page + 1))) << what;
        EXPECT_GE(asked.size(), static_cast<std::size_t>(2 * page)) << what;
        asked.clear();
    };
    RedrawWindow(list_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    wmtest::Pump();
    // The cache hint names the rows painted.
    const std::set<int> first = paintedRows();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(TakeOnly("ODCACHEHINT"), (Lines{"ODCACHEHINT " + std::to_string(*first.begin()) + "-" +
                                              std::to_string(*first.rbegin())}));
    expectPage(0, "first paint");

    // A negative delta scrolls down. Two notches of three lines each bring row 6 to the top.
    SendMessageW(list_, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-2 * WHEEL_DELTA)), 0);
    // The wheel message was sent directly, so the paint is forced here before the questions are
    // counted.
    UpdateWindow(list_);
    expectPage(6, "two notches down");
    Focus();
    // Taking the focus may repaint cells, and those questions must not count towards the End key.
    asked.clear();
    Key(VK_END);
    UpdateWindow(list_);
    expectPage(10000 - page, "End");
    EXPECT_EQ(Focused(), 9999);
    Key(VK_PRIOR);
    UpdateWindow(list_);
    // Page Up moves the focus to the top row of the last page.
    EXPECT_EQ(Focused(), 10000 - page);
    asked.clear();
    SendMessageW(list_, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(Top(), 0);
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(list_, SB_VERT, &si);
    // The scroll range ends at the last index, so 10000 rows give 9999.
    EXPECT_EQ(si.nMax, 9999);
    EXPECT_EQ(static_cast<int>(si.nPage), page);
    Take(true);

    // Selection in an owner-data list: deselecting many is one notice for every item.
    Send(LVM_ENSUREVISIBLE, 5000, FALSE);
    // The view was at row 0 and moves just far enough to show row 5000 completely at the bottom.
    EXPECT_EQ(Top(), 5000 - page + 1);
    SetState(4000, LVIS_SELECTED, LVIS_SELECTED);
    SetState(4001, LVIS_SELECTED, LVIS_SELECTED);
    Take();
    SetState(-1, 0, LVIS_SELECTED);
    // An index of -1 in the notice stands for the whole list. A normal list would send a pair for
    // every item that changes.
    EXPECT_EQ(Take(), (Lines{"ITEMCHANGING -1 sel-", "ITEMCHANGED -1 sel-"}));
    EXPECT_EQ(Send(LVM_GETSELECTEDCOUNT), 0);
    // Fewer items: the selection and the view follow.
    SetState(9000, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Item 9000 no longer exists, so its selection and focus vanish, and the view falls back to
    // the last full page of the 50 rows.
    Send(LVM_SETITEMCOUNT, 50, 0);
    EXPECT_EQ(Send(LVM_GETSELECTEDCOUNT), 0);
    EXPECT_EQ(Focused(), -1);
    UpdateWindow(list_);
    EXPECT_EQ(Top(), 50 - page);
}

TEST_F(ListViewTest, CustomDrawStagesAndColours) {
    MakeList(0, 0, 2, 2, 300, 120);
    constexpr COLORREF kBand = RGB(0, 160, 0);
    answer_ = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(l);
        // The header sends NM_CUSTOMDRAW as well, so the sender is compared with list_.
        if (m != WM_NOTIFY || cd->nmcd.hdr.code != NM_CUSTOMDRAW || cd->nmcd.hdr.hwndFrom != list_)
            return std::nullopt;
        // Each reply decides which stages follow. The first must ask for item notices or none
        // would come. Item 1 gets a background colour and default drawing, so it reports no
        // subitems. Item 0 asks for its subitems and a notice after painting, and its subitem 1 is
        // skipped.
        switch (cd->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT:
            if (cd->nmcd.dwItemSpec == 1) {
                cd->clrTextBk = kBand;
                return CDRF_DODEFAULT;
            }
            return CDRF_NOTIFYSUBITEMDRAW | CDRF_NOTIFYPOSTPAINT;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
            return cd->iSubItem == 1 ? CDRF_SKIPDEFAULT : CDRF_DODEFAULT;
        default:
            return CDRF_DODEFAULT;
        }
    };
    RedrawWindow(list_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(
        TakeOnly("CUSTOMDRAW"),
        (Lines{"CUSTOMDRAW PREPAINT", "CUSTOMDRAW ITEMPREPAINT 0", "CUSTOMDRAW SUBITEMPREPAINT 0.0",
               "CUSTOMDRAW SUBITEMPREPAINT 0.1", "CUSTOMDRAW ITEMPOSTPAINT 0", "CUSTOMDRAW ITEMPREPAINT 1"}));
    // Printing paints the list once more through the same replies. The stages were taken from the
    // log before this, so the second round does not disturb them.
    const lctest::Printed px(list_);
    const RECT row1 = SubRect(1, 1);
    const RECT row0cell1 = SubRect(0, 1);
    // Two cells of 100 pixels make 200. Requiring more than 150 means the colour must reach both
    // cells while the text may cover some of the row.
    EXPECT_GT(px.CountInRow((row1.top + row1.bottom) / 2, kBand), 150); // both cells of item 1
    // The skipped cell of item 0 keeps the window colour: no text.
    int ink = 0;
    // Counts the pixels that differ from the window colour in the cell whose drawing was skipped.
    for (int x = row0cell1.left; x < row0cell1.right; ++x)
        for (int y = row0cell1.top; y < row0cell1.bottom; ++y)
            if (px.At(x, y) != GetSysColor(COLOR_WINDOW)) ++ink;
    EXPECT_EQ(ink, 0);
}

TEST_F(ListViewTest, HeaderDragsClicksAndDoubleClicksReachTheColumns) {
    MakeList(0, 0, 3, 3);
    HWND header = Header();
    ASSERT_NE(header, nullptr);
    RECT hr{};
    GetClientRect(header, &hr);
    const int y = hr.bottom / 2;
    // A divider drag resizes the column as it goes; the parent hears the header's notices.
    Drag(header, {99, y}, {{129, y}, {159, y}});
    // The drag grabs one pixel left of the divider at 100 and keeps that offset, so ending at x
    // 159 gives a width of 160.
    EXPECT_EQ(Send(LVM_GETCOLUMNWIDTH, 0), 160);
    EXPECT_EQ(SubRect(0, 1).left, 160);
    // The width changes at each move, 130 and then 160, with the change notices nested between the
    // track notices.
    EXPECT_EQ(Take(), (Lines{"HDN_BEGINTRACK 0 w=100", "HDN_TRACK 0 w=130", "HDN_ITEMCHANGING 0 w=130",
                             "HDN_ITEMCHANGED 0 w=130", "HDN_TRACK 0 w=160", "HDN_ITEMCHANGING 0 w=160",
                             "HDN_ITEMCHANGED 0 w=160", "HDN_ENDTRACK 0 w=160"}));
    // A click on a title is a column click.
    Click(header, 200, y);
    // Column 0 now ends at 160 and column 1 at 260, so x 200 is the title of column 1.
    EXPECT_EQ(Take(), (Lines{"HDN_ITEMCLICK 1", "COLUMNCLICK 1"}));
    // A double click on a divider fits the column to its texts.
    SendMessageW(header, WM_LBUTTONDBLCLK, 0, MAKELPARAM(160, y));
    // The fitted width depends on the font, so it is bounded loosely here and its exact value is
    // used in the expected notices.
    const int fitted = static_cast<int>(Send(LVM_GETCOLUMNWIDTH, 0));
    EXPECT_LT(fitted, 60);
    EXPECT_GT(fitted, 12);
    EXPECT_EQ(Take(), (Lines{"HDN_DIVIDERDBLCLICK 0", "HDN_ITEMCHANGING 0 w=" + std::to_string(fitted),
                             "HDN_ITEMCHANGED 0 w=" + std::to_string(fitted)}));
    // The parent may refuse a width.
    AnswerNotify(HDN_ITEMCHANGINGW, TRUE);
    // The veto makes the message fail and the column keeps its fitted width.
    EXPECT_FALSE(Send(LVM_SETCOLUMNWIDTH, 0, 90));
    EXPECT_EQ(Send(LVM_GETCOLUMNWIDTH, 0), fitted);
    // The next list sets up its own columns and must not meet the veto.
    answer_ = nullptr;
    // Without sort headers the titles are no buttons.
    MakeList(LVS_NOSORTHEADER, 0, 3, 3);
    Click(Header(), 150, y);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(ListViewTest, ScrollBarsWheelAndEnsureVisible) {
    MakeList(0, 0, 4, 60, 300, 200);
    const int page = Page();
    SendMessageW(list_, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Top(), 1);
    SendMessageW(list_, WM_VSCROLL, SB_PAGEDOWN, 0);
    // One line down put row 1 on top, and a page down adds a full page to it.
    EXPECT_EQ(Top(), 1 + page);
    SendMessageW(list_, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    // One notch up is three lines: 1 + page - 3 is page - 2.
    EXPECT_EQ(Top(), page - 2);
    SendMessageW(list_, WM_MOUSEWHEEL, MAKEWPARAM(0, 60), 0); // half a notch waits for the other half
    EXPECT_EQ(Top(), page - 2);
    // The two halves add up to 120, a whole notch, so the view moves three more lines to page - 5.
    SendMessageW(list_, WM_MOUSEWHEEL, MAKEWPARAM(0, 60), 0);
    EXPECT_EQ(Top(), page - 5);
    SendMessageW(list_, WM_VSCROLL, SB_BOTTOM, 0);
    // The last page starts at 60 - page, so the bottom row is fully shown.
    EXPECT_EQ(Top(), 60 - page);
    EXPECT_TRUE(Send(LVM_ENSUREVISIBLE, 3, FALSE));
    // Row 3 lies above the view, so it becomes the top row.
    EXPECT_EQ(Top(), 3);
    EXPECT_TRUE(Send(LVM_ENSUREVISIBLE, 3 + page, FALSE));
    // With row 3 on top the last full row is 2 + page. Row 3 + page is one further, so the view
    // moves by a single row.
    EXPECT_EQ(Top(), 4);
    // Horizontally the columns (400 pixels) pass under a narrower window, the header with them.
    SendMessageW(list_, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0), 0);
    Send(LVM_SCROLL, 50, 0);
    // Column 1 begins at 100, less the 50 pixels scrolled.
    EXPECT_EQ(SubRect(0, 1).left, 50);
    RECT header{};
    GetWindowRect(Header(), &header);
    POINT origin{header.left, header.top};
    ScreenToClient(list_, &origin);
    // The header window itself moves left by the scrolled amount, which keeps the titles above
    // their columns.
    EXPECT_EQ(origin.x, -50);
}

TEST_F(ListViewTest, ImageListsGoWithTheListUnlessShared) {
    HIMAGELIST own = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    MakeList(0, 0, 1, 1);
    Send(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(own));
    DestroyWindow(list_);
    // The list owned this image list and destroyed it with itself, so a second destroy fails.
    EXPECT_FALSE(ImageList_Destroy(own)); // already gone

    HIMAGELIST shared = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    MakeList(LVS_SHAREIMAGELISTS, 0, 1, 1);
    Send(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(shared));
    DestroyWindow(list_);
    // With LVS_SHAREIMAGELISTS the handle outlives the window, and this call also frees it.
    EXPECT_TRUE(ImageList_Destroy(shared));
}

} // namespace
