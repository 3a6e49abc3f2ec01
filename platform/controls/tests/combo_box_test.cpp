// The "ComboBox" class driven by its messages and by injected input: the notices of each
// way of choosing, dropping and closing, the edit field's notices, and owner-drawn items.
#include "platform/controls/tests/list_fixture.h"

namespace {

using namespace lctest;

class ComboBox : public ListControlTest {
protected:
    HWND Combo(DWORD kind, int items = 4, DWORD extra = 0) {
        HWND cb = Control(L"ComboBox", kind | CBS_HASSTRINGS | CBS_AUTOHSCROLL | WS_TABSTOP | extra, 10, 10,
                          150, 200, 42);
        for (int i = 0; i < items; ++i) {
            const std::wstring text = L"第" + std::to_wstring(i) + L"项";
            SendMessageW(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        wmtest::Pump();
        Take();
        return cb;
    }
    // The dropped list: the pop-up right under the field, while the combo box is dropped.
    static HWND DroppedList(HWND cb) {
        if (!SendMessageW(cb, CB_GETDROPPEDSTATE, 0, 0)) return nullptr;
        RECT field{};
        GetWindowRect(cb, &field);
        HWND under = WindowFromPoint(POINT{field.left + 3, field.bottom + 3});
        return under && (GetWindowLongW(under, GWL_STYLE) & LBS_COMBOBOX) ? under : nullptr;
    }
    static LRESULT Sel(HWND cb) { return SendMessageW(cb, CB_GETCURSEL, 0, 0); }
    static bool Dropped(HWND cb) { return SendMessageW(cb, CB_GETDROPPEDSTATE, 0, 0) != 0; }
    // Client point of the drop button.
    static POINT Button(HWND cb) {
        RECT r{};
        GetClientRect(cb, &r);
        return POINT{r.right - 6, r.bottom / 2};
    }
    static POINT ListItem(HWND list, int i) {
        RECT r{};
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void DropByMouse(HWND cb) {
        const POINT b = Button(cb);
        Click(cb, b.x, b.y);
    }
};

// What each way of choosing tells the parent, for both kinds of drop-down.
TEST_F(ComboBox, NoticeTable) {
    struct Case {
        const char* name;
        std::function<void(HWND)> act;
        std::vector<int> codes;
        LRESULT selAfter;
    };
    const std::vector<Case> cases = {
        {"CB_SETCURSEL", [](HWND cb) { EXPECT_EQ(SendMessageW(cb, CB_SETCURSEL, 2, 0), 2); }, {}, 2},
        {"CB_SETCURSEL out of range clears",
         [](HWND cb) {
             SendMessageW(cb, CB_SETCURSEL, 1, 0);
             EXPECT_EQ(SendMessageW(cb, CB_SETCURSEL, 9, 0), CB_ERR);
         },
         {},
         CB_ERR},
        {"CB_SELECTSTRING",
         [](HWND cb) {
             EXPECT_EQ(
                 SendMessageW(cb, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"第3")),
                 3);
         },
         {},
         3},
        {"mouse pick",
         [this](HWND cb) {
             SetFocus(cb);
             Take();
             DropByMouse(cb);
             HWND list = DroppedList(cb);
             ASSERT_NE(list, nullptr);
             EXPECT_EQ(Codes(), std::vector<int>{CBN_DROPDOWN});
             const POINT p = ListItem(list, 2);
             Click(list, p.x, p.y);
         },
         {CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP},
         2},
        {"mouse pick of the selected entry",
         [this](HWND cb) {
             SendMessageW(cb, CB_SETCURSEL, 1, 0);
             SetFocus(cb);
             DropByMouse(cb);
             Take();
             const POINT p = ListItem(DroppedList(cb), 1);
             Click(DroppedList(cb), p.x, p.y);
         },
         {CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP},
         1},
        {"drag from the button to an entry",
         [this](HWND cb) {
             SetFocus(cb);
             Take();
             const POINT b = Button(cb);
             Press(cb, b.x, b.y);
             HWND list = DroppedList(cb);
             ASSERT_NE(list, nullptr);
             const POINT p = ListItem(list, 3);
             MoveTo(list, p.x, p.y);
             Release();
         },
         {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP},
         3},
        {"hover then Escape",
         [this](HWND cb) {
             SendMessageW(cb, CB_SETCURSEL, 0, 0);
             SetFocus(cb);
             DropByMouse(cb);
             HWND list = DroppedList(cb);
             const POINT p = ListItem(list, 2);
             MoveTo(list, p.x, p.y);
             Take();
             Key(VK_ESCAPE);
         },
         {CBN_SELENDCANCEL, CBN_CLOSEUP},
         0},
        {"click outside the list",
         [this](HWND cb) {
             SetFocus(cb);
             DropByMouse(cb);
             Take();
             Click(parent_, 300, 250);
         },
         {CBN_SELENDCANCEL, CBN_CLOSEUP},
         CB_ERR},
        {"arrow down, closed",
         [this](HWND cb) {
             SendMessageW(cb, CB_SETCURSEL, 1, 0);
             SetFocus(cb);
             Take();
             Key(VK_DOWN);
         },
         {CBN_SELCHANGE},
         2},
        {"arrow up at the first entry, closed",
         [this](HWND cb) {
             SendMessageW(cb, CB_SETCURSEL, 0, 0);
             SetFocus(cb);
             Take();
             Key(VK_UP);
         },
         {},
         0},
        {"F4, arrow down, Enter",
         [this](HWND cb) {
             SetFocus(cb);
             Take();
             Key(VK_F4);
             EXPECT_TRUE(Dropped(cb));
             Key(VK_DOWN);
             Key(VK_RETURN);
         },
         {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP},
         0},
        {"Alt+Down opens, Alt+Up closes",
         [this](HWND cb) {
             SetFocus(cb);
             Take();
             WithKey(VK_MENU, VK_DOWN);
             EXPECT_TRUE(Dropped(cb));
             WithKey(VK_MENU, VK_UP);
         },
         {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP},
         CB_ERR},
        {"CB_SHOWDROPDOWN",
         [](HWND cb) {
             SendMessageW(cb, CB_SHOWDROPDOWN, TRUE, 0);
             EXPECT_TRUE(Dropped(cb));
             SendMessageW(cb, CB_SHOWDROPDOWN, FALSE, 0);
         },
         {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP},
         CB_ERR},
        {"focus leaves while dropped",
         [this](HWND cb) {
             SetFocus(cb);
             SendMessageW(cb, CB_SHOWDROPDOWN, TRUE, 0);
             Take();
             SetFocus(parent_);
         },
         {CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_KILLFOCUS},
         CB_ERR},
        {"focus in and out",
         [this](HWND cb) {
             SetFocus(cb);
             SetFocus(parent_);
         },
         {CBN_SETFOCUS, CBN_KILLFOCUS},
         CB_ERR},
    };
    for (DWORD kind : {static_cast<DWORD>(CBS_DROPDOWNLIST), static_cast<DWORD>(CBS_DROPDOWN)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (kind == CBS_DROPDOWN ? " (editable)" : " (list only)"));
            SetFocus(parent_);
            HWND cb = Combo(kind);
            c.act(cb);
            wmtest::Pump();
            std::vector<int> want = c.codes;
            std::vector<int> got = Codes();
            // Focus notices of the set-up are not part of the case.
            if (std::string(c.name).rfind("focus", 0) != 0)
                std::erase_if(got, [](int code) { return code == CBN_SETFOCUS || code == CBN_KILLFOCUS; });
            EXPECT_EQ(got, want);
            EXPECT_EQ(Sel(cb), c.selAfter);
            EXPECT_FALSE(Dropped(cb));
            EXPECT_EQ(DroppedList(cb), nullptr);
            SetFocus(parent_);
            DestroyWindow(cb);
        }
    }
}

TEST_F(ComboBox, PickShowsTheEntryInTheField) {
    for (DWORD kind : {static_cast<DWORD>(CBS_DROPDOWNLIST), static_cast<DWORD>(CBS_DROPDOWN)}) {
        HWND cb = Combo(kind);
        SetFocus(cb);
        DropByMouse(cb);
        HWND list = DroppedList(cb);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(GetCapture(), list) << "the dropped list holds the mouse";
        const POINT p = ListItem(list, 1);
        Click(list, p.x, p.y);
        EXPECT_EQ(Text(cb), L"第1项");
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(GetFocus() == cb || IsChild(cb, GetFocus()), true) << "the focus stays in the combo box";
        SetFocus(parent_);
        DestroyWindow(cb);
    }
}

TEST_F(ComboBox, DroppedListLiesBelowTheField) {
    HWND cb = Combo(CBS_DROPDOWNLIST, 3);
    SendMessageW(cb, CB_SHOWDROPDOWN, TRUE, 0);
    HWND list = DroppedList(cb);
    ASSERT_NE(list, nullptr);
    RECT field{}, drop{};
    GetWindowRect(cb, &field);
    GetWindowRect(list, &drop);
    EXPECT_EQ(drop.left, field.left);
    EXPECT_EQ(drop.top, field.bottom);
    EXPECT_EQ(drop.right - drop.left, field.right - field.left);
    const LRESULT h = SendMessageW(cb, CB_GETITEMHEIGHT, 0, 0);
    EXPECT_EQ(drop.bottom - drop.top, 3 * h + 2) << "three entries and the border";
    EXPECT_EQ(GetActiveWindow(), parent_) << "dropping never takes the activation";
    SendMessageW(cb, CB_SETDROPPEDWIDTH, 260, 0);
    EXPECT_EQ(SendMessageW(cb, CB_GETDROPPEDWIDTH, 0, 0), 260);
    SendMessageW(cb, CB_SHOWDROPDOWN, FALSE, 0);
    SendMessageW(cb, CB_SHOWDROPDOWN, TRUE, 0);
    GetWindowRect(DroppedList(cb), &drop);
    EXPECT_EQ(drop.right - drop.left, 260);
    SendMessageW(cb, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(ComboBox, WindowIsAsTallAsItsField) {
    HWND cb = Combo(CBS_DROPDOWNLIST, 0);
    RECT r{};
    GetWindowRect(cb, &r);
    const LRESULT field = SendMessageW(cb, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(r.bottom - r.top, field + 6) << "the 200 pixels asked for are the drop-down's";
    MoveWindow(cb, 10, 10, 150, 300, TRUE);
    GetWindowRect(cb, &r);
    EXPECT_EQ(r.bottom - r.top, field + 6);
    EXPECT_EQ(SendMessageW(cb, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 30), CB_OKAY);
    GetWindowRect(cb, &r);
    EXPECT_EQ(r.bottom - r.top, 36);
}

TEST_F(ComboBox, ItemsLiveInTheList) {
    HWND cb = Combo(CBS_DROPDOWNLIST, 0);
    EXPECT_EQ(SendMessageW(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"一")), 0);
    EXPECT_EQ(SendMessageW(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"三")), 1);
    EXPECT_EQ(SendMessageW(cb, CB_INSERTSTRING, 1, reinterpret_cast<LPARAM>(L"二")), 1);
    EXPECT_EQ(SendMessageW(cb, CB_GETCOUNT, 0, 0), 3);
    wchar_t buffer[16] = {};
    EXPECT_EQ(SendMessageW(cb, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(buffer)), 1);
    EXPECT_STREQ(buffer, L"二");
    EXPECT_EQ(SendMessageW(cb, CB_GETLBTEXTLEN, 2, 0), 1);
    EXPECT_EQ(SendMessageW(cb, CB_GETLBTEXT, 5, reinterpret_cast<LPARAM>(buffer)), CB_ERR);
    EXPECT_EQ(SendMessageW(cb, CB_SETITEMDATA, 2, 99), TRUE);
    EXPECT_EQ(SendMessageW(cb, CB_GETITEMDATA, 2, 0), 99);
    EXPECT_EQ(SendMessageW(cb, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"三")),
              2);
    EXPECT_EQ(SendMessageW(cb, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"四")),
              CB_ERR);
    SendMessageW(cb, CB_SETCURSEL, 2, 0);
    EXPECT_EQ(Text(cb), L"三") << "a list-only field shows the selected entry";
    EXPECT_EQ(SendMessageW(cb, CB_DELETESTRING, 0, 0), 2);
    EXPECT_EQ(Sel(cb), 1);
    EXPECT_EQ(SendMessageW(cb, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"二")), TRUE);
    EXPECT_EQ(Sel(cb), 0);
    EXPECT_EQ(SendMessageW(cb, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"无")), CB_ERR);
    EXPECT_EQ(Sel(cb), 0);
    EXPECT_EQ(SendMessageW(cb, CB_RESETCONTENT, 0, 0), CB_OKAY);
    EXPECT_EQ(SendMessageW(cb, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(Sel(cb), CB_ERR);
    EXPECT_EQ(Text(cb), L"");
    EXPECT_EQ(Take(WM_COMMAND).size(), 0u);
}

TEST_F(ComboBox, EditFieldNotices) {
    HWND cb = Combo(CBS_DROPDOWN);
    SendMessageW(cb, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(Text(cb), L"第1项");
    SetFocus(cb);
    EXPECT_EQ(Codes(), std::vector<int>{CBN_SETFOCUS});
    HWND edit = GetFocus();
    ASSERT_TRUE(IsChild(cb, edit)) << "the edit field takes the focus";
    DWORD start = 0, end = 0;
    SendMessageW(cb, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 3u) << "entering selects the whole text";
    Type(L"新");
    EXPECT_EQ(Codes(), (std::vector<int>{CBN_EDITUPDATE, CBN_EDITCHANGE}));
    EXPECT_EQ(Text(cb), L"新");
    EXPECT_EQ(Sel(cb), CB_ERR) << "typed text stands for no entry";
    SetFocus(parent_);
    EXPECT_EQ(Codes(), std::vector<int>{CBN_KILLFOCUS});

    // Texts set by message notify nothing and forget the selection.
    SendMessageW(cb, CB_SETCURSEL, 2, 0);
    SetWindowTextW(cb, L"手写");
    EXPECT_EQ(Text(cb), L"手写");
    EXPECT_EQ(Sel(cb), CB_ERR);
    EXPECT_EQ(Codes(), std::vector<int>{});
    EXPECT_EQ(SendMessageW(cb, CB_SETEDITSEL, 0, MAKELPARAM(1, 2)), TRUE);
    SendMessageW(cb, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 2u);
    EXPECT_EQ(SendMessageW(cb, CB_LIMITTEXT, 3, 0), TRUE);
    HWND list = Combo(CBS_DROPDOWNLIST, 1);
    EXPECT_EQ(SendMessageW(list, CB_GETEDITSEL, 0, 0), CB_ERR) << "no edit field";
}

TEST_F(ComboBox, TypingIntoADroppedListHighlightsTheFirstMatch) {
    HWND cb = Combo(CBS_DROPDOWN);
    SetFocus(cb);
    SendMessageW(cb, CB_SHOWDROPDOWN, TRUE, 0);
    Take();
    Type(L"第2");
    EXPECT_EQ(SendMessageW(DroppedList(cb), LB_GETCURSEL, 0, 0), 2);
    Key(VK_RETURN);
    EXPECT_EQ(Codes(), (std::vector<int>{CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_EDITUPDATE, CBN_EDITCHANGE,
                                         CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
    EXPECT_EQ(Sel(cb), 2);
    EXPECT_EQ(Text(cb), L"第2项");
}

TEST_F(ComboBox, DroppedListWantsEnterAndEscape) {
    HWND cb = Combo(CBS_DROPDOWNLIST);
    EXPECT_EQ(SendMessageW(cb, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, 0);
    SendMessageW(cb, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_EQ(SendMessageW(cb, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);
    SendMessageW(cb, CB_SHOWDROPDOWN, FALSE, 0);
}

// The end-shape picker's combo box: owner-drawn entries of fixed height in a list-only box.
TEST_F(ComboBox, OwnerDrawnEntries) {
    onNotice_ = [](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_MEASUREITEM) {
            auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
            mis->itemHeight = mis->itemID == static_cast<UINT>(-1) ? 24 : 18;
            return TRUE;
        }
        if (m == WM_DRAWITEM) return TRUE;
        return std::nullopt;
    };
    HWND cb =
        Control(L"ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 10, 10, 70, 200, 42);
    const auto measures = Take(WM_MEASUREITEM);
    ASSERT_EQ(measures.size(), 2u);
    EXPECT_EQ(measures[0].measure.CtlType, static_cast<UINT>(ODT_COMBOBOX));
    EXPECT_EQ(measures[0].measure.itemID, static_cast<UINT>(-1));
    EXPECT_EQ(measures[1].measure.itemID, 0u);
    EXPECT_EQ(SendMessageW(cb, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 24);
    EXPECT_EQ(SendMessageW(cb, CB_GETITEMHEIGHT, 0, 0), 18);
    RECT r{};
    GetWindowRect(cb, &r);
    EXPECT_EQ(r.bottom - r.top, 30);

    for (LPCWSTR s : {L"无", L"90 200", L"45 200"})
        SendMessageW(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    SendMessageW(cb, CB_SETCURSEL, 1, 0);
    SetFocus(cb);
    Take();
    InvalidateRect(cb, nullptr, TRUE);
    UpdateWindow(cb);
    auto draws = Take(WM_DRAWITEM);
    ASSERT_EQ(draws.size(), 1u) << "the field";
    EXPECT_EQ(draws[0].draw.itemID, 1u);
    EXPECT_EQ(draws[0].draw.hwndItem, cb);
    EXPECT_EQ(draws[0].draw.CtlID, 42u);
    EXPECT_EQ(draws[0].draw.itemState & ODS_COMBOBOXEDIT, static_cast<UINT>(ODS_COMBOBOXEDIT));
    EXPECT_EQ(draws[0].draw.itemState & (ODS_SELECTED | ODS_FOCUS),
              static_cast<UINT>(ODS_SELECTED | ODS_FOCUS));

    SendMessageW(cb, CB_SHOWDROPDOWN, TRUE, 0);
    HWND list = DroppedList(cb);
    ASSERT_NE(list, nullptr);
    UpdateWindow(list);
    draws = Take(WM_DRAWITEM);
    std::vector<UINT> states(3, 0xFFFF);
    for (const auto& n : draws) {
        if (n.draw.hwndItem != cb || n.draw.itemID >= 3 || (n.draw.itemState & ODS_COMBOBOXEDIT)) continue;
        EXPECT_EQ(n.draw.CtlType, static_cast<UINT>(ODT_COMBOBOX));
        EXPECT_EQ(n.draw.rcItem.bottom - n.draw.rcItem.top, 18);
        states[n.draw.itemID] = n.draw.itemState;
    }
    // The highlighted entry of the dropped list, drawn with hidden keyboard cues.
    EXPECT_EQ(states[1], static_cast<UINT>(ODS_SELECTED | ODS_FOCUS | ODS_NOACCEL | ODS_NOFOCUSRECT));
    EXPECT_EQ(states[0], static_cast<UINT>(ODS_NOACCEL | ODS_NOFOCUSRECT));
    SendMessageW(cb, CB_SHOWDROPDOWN, FALSE, 0);
}

// A parent that destroys the combo box while it is told about a pick leaves nothing dangling.
TEST_F(ComboBox, ParentMayDestroyTheComboInItsHandler) {
    HWND cb = Combo(CBS_DROPDOWNLIST);
    onNotice_ = [&](UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_COMMAND && HIWORD(w) == CBN_SELCHANGE) DestroyWindow(cb);
        return std::nullopt;
    };
    SetFocus(cb);
    DropByMouse(cb);
    HWND list = DroppedList(cb);
    ASSERT_NE(list, nullptr);
    const POINT p = ListItem(list, 2);
    Click(list, p.x, p.y);
    EXPECT_FALSE(IsWindow(cb));
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
