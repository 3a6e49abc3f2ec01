// The "ComboBox" control: a selection field (an "Edit" child for CBS_DROPDOWN, a drawn field
// for CBS_DROPDOWNLIST) with a button that drops a pop-up list ("ComboLBox", list_box.cpp)
// holding the items. CB_ messages about items go to that list.
//
// Index: state - layout - field - dropping and closing - keys and focus - edit child -
// window procedure - registration.
//
// Notices, as the callers rely on them:
//
//   CB_SETCURSEL, CB_SELECTSTRING, WM_SETTEXT ........ none
//   arrow keys, closed or dropped .................... CBN_SELCHANGE (when the selection moves)
//   button press, F4, Alt+Down, CB_SHOWDROPDOWN ...... CBN_DROPDOWN, then the list shows
//   mouse pick in the dropped list ................... CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP
//   Enter (or F4, Alt+Up/Down) in the dropped list ... [CBN_SELCHANGE,] CBN_SELENDOK, CBN_CLOSEUP
//   Escape, click outside, focus lost while dropped .. CBN_SELENDCANCEL, CBN_CLOSEUP
//   typing in the edit field ......................... CBN_EDITUPDATE, CBN_EDITCHANGE
//   focus in / out of the combo box (or its edit) .... CBN_SETFOCUS / CBN_KILLFOCUS
//
// A pick with the mouse always sends CBN_SELCHANGE, even for the entry selected already, so
// that choosing the current entry still counts as a choice. While the list is dropped the
// mouse only moves its highlight; CB_GETCURSEL keeps answering the selection the field shows
// until a pick or a key changes it. The window is as tall as its field: the height asked for
// at creation or placement is not kept, and the dropped list shows up to 30 entries.
#include <algorithm>
#include <string>

#include "platform/controls/control_common.h"
#include "platform/controls/paint_message.h"

namespace platform::controls {

namespace {

constexpr WCHAR kProp[] = L"Quarnel.ComboBox";
constexpr UINT_PTR kEditSubclassId = 0x436F6D62; // the edit child's subclass
constexpr int kEditId = 1001;
constexpr int kMaxDroppedRows = 30;

// ---- state ----

struct Combo {
    HWND hwnd = nullptr;
    HWND edit = nullptr; // CBS_DROPDOWN: the edit field
    HWND list = nullptr; // the drop-down list
    DWORD style = 0;
    HFONT font = nullptr;
    int fieldItemHeight = 1; // CB_GETITEMHEIGHT -1
    int droppedWidth = 0;
    bool dropped = false;
    bool focused = false;
    bool quietEdit = false; // the combo box sets the edit text itself
    int committed = -1;     // while dropped: the selection the field shows
};

Combo* Get(HWND hwnd) {
    return StateOf<Combo>(hwnd, kProp);
}

bool HasEdit(const Combo& c) {
    return (c.style & 3) != CBS_DROPDOWNLIST;
}
bool OwnerDrawn(const Combo& c) {
    return (c.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}
HFONT ComboBoxFontOf(const Combo& c) {
    return c.font ? c.font : DefaultControlFont();
}

LRESULT ToList(const Combo& c, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
    return c.list ? SendMessageW(c.list, msg, wParam, lParam) : LRESULT{CB_ERR};
}

int ListSel(const Combo& c) {
    return static_cast<int>(ToList(c, LB_GETCURSEL));
}
int Count(const Combo& c) {
    return std::max(0, static_cast<int>(ToList(c, LB_GETCOUNT)));
}
// The selection the field stands for.
int Selection(const Combo& c) {
    return c.dropped ? c.committed : ListSel(c);
}

std::wstring ItemText(const Combo& c, int index) {
    if (index < 0) return {};
    const int n = static_cast<int>(ToList(c, LB_GETTEXTLEN, static_cast<WPARAM>(index)));
    if (n < 0 || !(!OwnerDrawn(c) || (c.style & CBS_HASSTRINGS))) return {};
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    const int got = static_cast<int>(
        ToList(c, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data())));
    text.resize(static_cast<std::size_t>(std::clamp(got, 0, n)));
    return text;
}

// Sends a notice; false when the combo box went away meanwhile.
bool Notify(HWND hwnd, UINT code) {
    NotifyParent(hwnd, code);
    return Get(hwnd) != nullptr;
}

// ---- layout ----

int WindowHeight(const Combo& c) {
    return c.fieldItemHeight + 6; // the item, a pixel above and below it, the 2-pixel edge
}

RECT Inner(const Combo& c) {
    RECT r{};
    GetClientRect(c.hwnd, &r);
    InflateBy(r, -2, -2);
    return r;
}

RECT ButtonRect(const Combo& c) {
    const RECT in = Inner(c);
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    return RECT{std::max(in.left, in.right - width), in.top, in.right, in.bottom};
}

RECT FieldRect(const Combo& c) {
    const RECT in = Inner(c);
    return RECT{in.left, in.top, ButtonRect(c).left, in.bottom};
}

void Layout(const Combo& c) {
    if (!c.edit) return;
    RECT f = FieldRect(c);
    InflateBy(f, -1, -1);
    MoveWindow(c.edit, f.left, f.top, std::max(0, f.right - f.left), std::max(0, f.bottom - f.top), TRUE);
}

void FitHeight(const Combo& c) {
    RECT w{};
    GetWindowRect(c.hwnd, &w);
    if (w.bottom - w.top != WindowHeight(c))
        SetWindowPos(c.hwnd, nullptr, 0, 0, w.right - w.left, WindowHeight(c),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- field ----

void SetEditQuietly(HWND hwnd, const std::wstring& text) {
    Combo* c = Get(hwnd);
    if (!c || !c->edit) return;
    c->quietEdit = true;
    SetWindowTextW(c->edit, text.c_str());
    if ((c = Get(hwnd)) == nullptr) return;
    c->quietEdit = false;
    if (c->focused) SendMessageW(c->edit, EM_SETSEL, 0, -1);
}

// Shows the selection in the field.
void UpdateField(HWND hwnd) {
    Combo* c = Get(hwnd);
    if (!c) return;
    if (HasEdit(*c)) {
        const int sel = Selection(*c);
        SetEditQuietly(hwnd, ItemText(*c, sel));
        return;
    }
    const RECT f = FieldRect(*c);
    InvalidateRect(hwnd, &f, FALSE);
}

void PaintField(const Combo& c, HDC dc, HBRUSH background, bool enabled) {
    RECT item = FieldRect(c);
    InflateBy(item, -1, -1);
    const int sel = Selection(c);
    const bool highlight = c.focused && !c.dropped && enabled;
    if (OwnerDrawn(c)) {
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_COMBOBOX;
        dis.CtlID = static_cast<UINT>(GetDlgCtrlID(c.hwnd));
        dis.itemID = static_cast<UINT>(sel);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = ODS_COMBOBOXEDIT | ODS_NOACCEL | ODS_NOFOCUSRECT;
        if (highlight) dis.itemState |= ODS_SELECTED | ODS_FOCUS;
        if (!enabled) dis.itemState |= ODS_DISABLED;
        dis.hwndItem = c.hwnd;
        dis.hDC = dc;
        dis.rcItem = item;
        dis.itemData =
            sel >= 0 ? static_cast<ULONG_PTR>(ToList(c, LB_GETITEMDATA, static_cast<WPARAM>(sel))) : 0;
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, item.left, item.top, item.right, item.bottom);
        SendMessageW(GetParent(c.hwnd), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        RestoreDC(dc, saved);
        return;
    }
    FillRect(dc, &item, highlight ? SysBrush(COLOR_HIGHLIGHT) : background);
    const std::wstring text = ItemText(c, sel);
    const COLORREF normal = GetTextColor(dc);
    SetTextColor(dc, highlight ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                     : enabled ? normal
                               : GetSysColor(COLOR_GRAYTEXT));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    RECT t = item;
    t.left += 2;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, normal);
    if (highlight) DrawFocus(dc, item);
}

void ComboBoxPaint(HWND hwnd, HDC dc) {
    Combo* c = Get(hwnd);
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    HGDIOBJ oldFont = SelectObject(dc, ComboBoxFontOf(*c));
    HBRUSH background = ControlColor(hwnd, dc, HasEdit(*c) ? WM_CTLCOLOREDIT : WM_CTLCOLORLISTBOX,
                                     COLOR_WINDOW, COLOR_WINDOWTEXT);
    if ((c = Get(hwnd)) == nullptr) return;
    if (!enabled) background = SysBrush(COLOR_BTNFACE);
    RECT client{};
    GetClientRect(hwnd, &client);
    DrawSunkenEdge(dc, client);
    const RECT field = FieldRect(*c);
    FillRect(dc, &field, background);
    const RECT button = ButtonRect(*c);
    FillRect(dc, &button, SysBrush(COLOR_BTNFACE));
    DrawRaisedEdge(dc, button, c->dropped);
    RECT glyph = button; // the arrow is sized by the whole button, not by its inner face
    if (c->dropped) OffsetBy(glyph, 1, 1);
    DrawArrowGlyph(dc, glyph, Arrow::Down, !enabled);
    if (!HasEdit(*c)) PaintField(*c, dc, background, enabled);
    SelectObject(dc, oldFont);
}

// ---- dropping and closing ----

int DroppedHeight(const Combo& c) {
    const int n = Count(c);
    const int rows = std::clamp(n, 1, kMaxDroppedRows);
    int height = 0;
    if (c.style & CBS_OWNERDRAWVARIABLE) {
        for (int i = 0; i < rows; ++i)
            height +=
                std::max(1, static_cast<int>(ToList(c, LB_GETITEMHEIGHT, static_cast<WPARAM>(n ? i : 0))));
    } else {
        height = rows * std::max(1, static_cast<int>(ToList(c, LB_GETITEMHEIGHT)));
    }
    return height + 2; // the list's border
}

void Drop(HWND hwnd, bool buttonHeld) {
    Combo* c = Get(hwnd);
    if (!c || c->dropped || !c->list) return;
    if (!Notify(hwnd, CBN_DROPDOWN)) return;
    c = Get(hwnd);
    if (c->dropped || !IsWindow(c->list)) return;
    RECT w{};
    GetWindowRect(hwnd, &w);
    const int width = std::max(static_cast<int>(w.right - w.left), c->droppedWidth);
    const int height = DroppedHeight(*c);
    int y = w.bottom;
    if (y + height > GetSystemMetrics(SM_CYSCREEN) && w.top - height >= 0) y = w.top - height;
    c->committed = ListSel(*c);
    c->dropped = true;
    SetWindowPos(c->list, HWND_TOPMOST, w.left, y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if ((c = Get(hwnd)) == nullptr) return;
    if (c->committed >= 0)
        ToList(*c, LB_SETCURSEL, static_cast<WPARAM>(c->committed)); // scrolls it into view
    InvalidateRect(hwnd, nullptr, FALSE);
    SetCapture(c->list);
    ToList(*c, kListTrackMouse, buttonHeld ? TRUE : FALSE);
}

void HideList(HWND hwnd) {
    Combo* c = Get(hwnd);
    if (!c || !c->dropped) return;
    c->dropped = false;
    SetWindowPos(c->list, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    if ((c = Get(hwnd)) == nullptr) return;
    if (GetCapture() == c->list) ReleaseCapture();
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Closes the dropped list: `ok` takes the highlighted entry (`byMouse`: picked with the mouse),
// otherwise the selection stays as it was.
void CloseUp(HWND hwnd, bool ok, bool byMouse) {
    Combo* c = Get(hwnd);
    if (!c || !c->dropped) return;
    if (ok) {
        const int chosen = ListSel(*c);
        const bool changed = chosen != c->committed;
        c->committed = chosen;
        UpdateField(hwnd);
        if ((byMouse || changed) && !Notify(hwnd, CBN_SELCHANGE)) return;
        if (!Notify(hwnd, CBN_SELENDOK)) return;
    } else {
        ToList(*c, LB_SETCURSEL, static_cast<WPARAM>(c->committed));
        if (!Notify(hwnd, CBN_SELENDCANCEL)) return;
    }
    c = Get(hwnd);
    if (!c->dropped) return; // a handler closed it already
    HideList(hwnd);
    if (Get(hwnd)) Notify(hwnd, CBN_CLOSEUP);
}

// ---- keys and focus ----

// A selection key, closed or dropped; answers whether the key was the combo box's.
bool SelectionKey(HWND hwnd, UINT vk) {
    Combo* c = Get(hwnd);
    const bool listKey = !HasEdit(*c) || c->dropped;
    int delta = 0;
    bool absolute = false;
    const int n = Count(*c);
    const int page = std::max(1, std::min(n, kMaxDroppedRows) - 1);
    switch (vk) {
    case VK_UP:
        delta = -1;
        break;
    case VK_DOWN:
        delta = 1;
        break;
    case VK_PRIOR:
        if (!listKey) return false;
        delta = -page;
        break;
    case VK_NEXT:
        if (!listKey) return false;
        delta = page;
        break;
    case VK_HOME:
        if (HasEdit(*c)) return false;
        absolute = true;
        delta = 0;
        break;
    case VK_END:
        if (HasEdit(*c)) return false;
        absolute = true;
        delta = n - 1;
        break;
    default:
        return false;
    }
    if (n == 0) return true;
    const int current = ListSel(*c);
    int target = absolute ? delta : current < 0 ? (delta > 0 ? 0 : n - 1) : current + delta;
    target = std::clamp(target, 0, n - 1);
    if (target == Selection(*c) && target == current) return true;
    ToList(*c, LB_SETCURSEL, static_cast<WPARAM>(target));
    if (c->dropped) c->committed = target;
    UpdateField(hwnd);
    Notify(hwnd, CBN_SELCHANGE);
    return true;
}

// WM_KEYDOWN (alt false) or WM_SYSKEYDOWN (alt true) of the combo box or its edit field.
bool Key(HWND hwnd, UINT vk, bool alt) {
    Combo* c = Get(hwnd);
    if (!c) return false;
    if (vk == VK_F4 || (alt && (vk == VK_DOWN || vk == VK_UP))) {
        if (c->dropped)
            CloseUp(hwnd, true, false);
        else
            Drop(hwnd, false);
        return true;
    }
    if (alt) return false;
    if (c->dropped && vk == VK_RETURN) {
        CloseUp(hwnd, true, false);
        return true;
    }
    if (c->dropped && vk == VK_ESCAPE) {
        CloseUp(hwnd, false, false);
        return true;
    }
    return SelectionKey(hwnd, vk);
}

void GainFocus(HWND hwnd) {
    Combo* c = Get(hwnd);
    if (!c || c->focused) return;
    c->focused = true;
    if (c->edit)
        SendMessageW(c->edit, EM_SETSEL, 0, -1);
    else
        InvalidateRect(hwnd, nullptr, FALSE);
    Notify(hwnd, CBN_SETFOCUS);
}

void LoseFocus(HWND hwnd, HWND newFocus) {
    Combo* c = Get(hwnd);
    if (!c || !c->focused) return;
    if (newFocus && (newFocus == hwnd || newFocus == c->edit || newFocus == c->list)) return;
    if (c->dropped) {
        CloseUp(hwnd, false, false);
        if ((c = Get(hwnd)) == nullptr) return;
    }
    c->focused = false;
    if (!c->edit) InvalidateRect(hwnd, nullptr, FALSE);
    Notify(hwnd, CBN_KILLFOCUS);
}

// ---- edit child ----

LRESULT CALLBACK EditSubclass(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref) {
    HWND combo = reinterpret_cast<HWND>(ref);
    switch (msg) {
    case WM_KEYDOWN:
        if (Key(combo, static_cast<UINT>(wParam), false)) return 0;
        break;
    case WM_SYSKEYDOWN:
        if ((wParam == VK_DOWN || wParam == VK_UP) && Key(combo, static_cast<UINT>(wParam), true)) return 0;
        break;
    case WM_GETDLGCODE: {
        LRESULT code = DefSubclassProc(edit, msg, wParam, lParam);
        if (Combo* c = Get(combo); c && c->dropped) code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_SETFOCUS: {
        const LRESULT r = DefSubclassProc(edit, msg, wParam, lParam);
        GainFocus(combo);
        return r;
    }
    case WM_KILLFOCUS: {
        const LRESULT r = DefSubclassProc(edit, msg, wParam, lParam);
        LoseFocus(combo, reinterpret_cast<HWND>(wParam));
        return r;
    }
    default:
        break;
    }
    return DefSubclassProc(edit, msg, wParam, lParam);
}

void EditCommand(HWND hwnd, UINT code) {
    Combo* c = Get(hwnd);
    if (!c || c->quietEdit) return;
    if (code == EN_UPDATE) {
        Notify(hwnd, CBN_EDITUPDATE);
        return;
    }
    if (code != EN_CHANGE) return;
    // Typed text stands for no entry; a dropped list highlights the first entry it begins.
    if (c->dropped) {
        const std::wstring text = WindowText(c->edit);
        const LRESULT found =
            ToList(*c, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
        ToList(*c, LB_SETCURSEL, static_cast<WPARAM>(found));
        c->committed = -1;
    } else {
        ToList(*c, LB_SETCURSEL, static_cast<WPARAM>(-1));
    }
    Notify(hwnd, CBN_EDITCHANGE);
}

// ---- window procedure ----

void Measure(HWND hwnd, UINT item, int* height) {
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_COMBOBOX;
    mis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    mis.itemID = item;
    RECT r{};
    GetClientRect(hwnd, &r);
    mis.itemWidth = static_cast<UINT>(r.right);
    mis.itemHeight = static_cast<UINT>(*height);
    SendMessageW(GetParent(hwnd), WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    *height = static_cast<int>(std::clamp<UINT>(mis.itemHeight, 1, 255));
}

LRESULT Create(HWND hwnd, const CREATESTRUCTW* cs) {
    auto state = std::make_unique<Combo>();
    state->hwnd = hwnd;
    state->style = static_cast<DWORD>(cs->style);
    Combo* c = AttachState(hwnd, kProp, std::move(state));
    if (!c) return -1;
    const int fontHeight = std::max(1, FontLineHeight(ComboBoxFontOf(*c)));
    c->fieldItemHeight = fontHeight + 2;

    DWORD listStyle = WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_COMBOBOX;
    if (c->style & CBS_OWNERDRAWFIXED) listStyle |= LBS_OWNERDRAWFIXED;
    if (c->style & CBS_OWNERDRAWVARIABLE) listStyle |= LBS_OWNERDRAWVARIABLE;
    if (c->style & CBS_HASSTRINGS) listStyle |= LBS_HASSTRINGS;
    if (c->style & CBS_DISABLENOSCROLL) listStyle |= LBS_DISABLENOSCROLL;
    HWND list = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kComboListClass, nullptr, listStyle, 0, 0,
                                0, 0, hwnd, nullptr, cs->hInstance, hwnd);
    if ((c = Get(hwnd)) == nullptr) return -1;
    if (!list) return -1;
    c->list = list;

    if (HasEdit(*c)) {
        DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_LEFT;
        if (c->style & CBS_AUTOHSCROLL) editStyle |= ES_AUTOHSCROLL;
        if (c->style & CBS_UPPERCASE) editStyle |= ES_UPPERCASE;
        if (c->style & CBS_LOWERCASE) editStyle |= ES_LOWERCASE;
        HWND edit =
            CreateWindowExW(0, WC_EDITW, L"", editStyle, 0, 0, 0, 0, hwnd,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), cs->hInstance, nullptr);
        if ((c = Get(hwnd)) == nullptr) return -1;
        c->edit = edit;
        if (edit) {
            SetWindowSubclass(edit, EditSubclass, kEditSubclassId, reinterpret_cast<DWORD_PTR>(hwnd));
            if (cs->lpszName && *cs->lpszName) SetEditQuietly(hwnd, cs->lpszName);
        }
    }

    if (OwnerDrawn(*c)) {
        int field = c->fieldItemHeight;
        Measure(hwnd, static_cast<UINT>(-1), &field);
        if ((c = Get(hwnd)) == nullptr) return -1;
        c->fieldItemHeight = field;
        if (c->style & CBS_OWNERDRAWFIXED) {
            int item = fontHeight;
            Measure(hwnd, 0, &item);
            if ((c = Get(hwnd)) == nullptr) return -1;
            ToList(*c, LB_SETITEMHEIGHT, 0, MAKELPARAM(item, 0));
        }
    }
    FitHeight(*c);
    if ((c = Get(hwnd)) == nullptr) return -1;
    Layout(*c);
    return 0;
}

LRESULT ForwardToParent(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND parent = GetParent(hwnd);
    return parent ? SendMessageW(parent, msg, wParam, lParam) : 0;
}

LRESULT CALLBACK ComboProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CREATE) return Create(hwnd, reinterpret_cast<const CREATESTRUCTW*>(lParam));
    Combo* c = Get(hwnd);
    if (!c) return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
    // ---- items: the list keeps them ----
    case CB_ADDSTRING:
        return ToList(*c, LB_ADDSTRING, 0, lParam);
    case CB_INSERTSTRING:
        return ToList(*c, LB_INSERTSTRING, wParam, lParam);
    case CB_GETCOUNT:
        return ToList(*c, LB_GETCOUNT);
    case CB_FINDSTRING:
        return ToList(*c, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT:
        return ToList(*c, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_GETLBTEXT:
        return ToList(*c, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN:
        return ToList(*c, LB_GETTEXTLEN, wParam);
    case CB_SETITEMDATA:
        return ToList(*c, LB_SETITEMDATA, wParam, lParam);
    case CB_GETITEMDATA:
        return ToList(*c, LB_GETITEMDATA, wParam);
    case CB_DELETESTRING: {
        const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
        const LRESULT left = ToList(*c, LB_DELETESTRING, wParam);
        if (left >= 0 && c->dropped) {
            if (c->committed == index)
                c->committed = -1;
            else if (c->committed > index)
                --c->committed;
        }
        if (!HasEdit(*c)) InvalidateRect(hwnd, nullptr, FALSE);
        return left;
    }
    case CB_RESETCONTENT:
        ToList(*c, LB_RESETCONTENT);
        c->committed = -1;
        if (c->edit) SetEditQuietly(hwnd, L"");
        InvalidateRect(hwnd, nullptr, FALSE);
        return CB_OKAY;

    // ---- selection ----
    case CB_SETCURSEL: {
        const LRESULT r = ToList(*c, LB_SETCURSEL, wParam);
        c->committed = ListSel(*c);
        UpdateField(hwnd);
        return r;
    }
    case CB_GETCURSEL:
        return Selection(*c);
    case CB_SELECTSTRING: {
        const LRESULT r = ToList(*c, LB_SELECTSTRING, wParam, lParam);
        if (r >= 0) {
            c->committed = static_cast<int>(r);
            UpdateField(hwnd);
        }
        return r;
    }
    case CB_SHOWDROPDOWN:
        if (wParam)
            Drop(hwnd, false);
        else
            CloseUp(hwnd, false, false);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return c->dropped ? TRUE : FALSE;

    // ---- sizes and the edit field ----
    case CB_SETITEMHEIGHT: {
        const int height = static_cast<int>(lParam);
        if (static_cast<int>(static_cast<INT_PTR>(wParam)) != -1)
            return ToList(*c, LB_SETITEMHEIGHT, wParam, lParam);
        if (height <= 0 || height > 255) return CB_ERR;
        c->fieldItemHeight = height;
        FitHeight(*c);
        if ((c = Get(hwnd)) != nullptr) Layout(*c);
        InvalidateRect(hwnd, nullptr, TRUE);
        return CB_OKAY;
    }
    case CB_GETITEMHEIGHT:
        if (static_cast<int>(static_cast<INT_PTR>(wParam)) == -1) return c->fieldItemHeight;
        return ToList(*c, LB_GETITEMHEIGHT, wParam);
    case CB_SETDROPPEDWIDTH: {
        if (static_cast<int>(static_cast<INT_PTR>(wParam)) < 0) return CB_ERR;
        c->droppedWidth = static_cast<int>(wParam);
        RECT w{};
        GetWindowRect(hwnd, &w);
        return std::max(c->droppedWidth, static_cast<int>(w.right - w.left));
    }
    case CB_GETDROPPEDWIDTH: {
        RECT w{};
        GetWindowRect(hwnd, &w);
        return std::max(c->droppedWidth, static_cast<int>(w.right - w.left));
    }
    case CB_LIMITTEXT:
        if (c->edit) SendMessageW(c->edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_GETEDITSEL:
        if (!c->edit) return CB_ERR;
        return SendMessageW(c->edit, EM_GETSEL, wParam, lParam);
    case CB_SETEDITSEL:
        if (!c->edit) return CB_ERR;
        SendMessageW(c->edit, EM_SETSEL,
                     static_cast<WPARAM>(static_cast<INT_PTR>(static_cast<short>(LOWORD(lParam)))),
                     static_cast<LPARAM>(static_cast<short>(HIWORD(lParam))));
        return TRUE;

    // ---- the list and the edit field report here ----
    case kComboListPick:
        ToList(*c, LB_SETCURSEL, wParam);
        CloseUp(hwnd, true, true);
        return 0;
    case kComboListCancel:
        CloseUp(hwnd, false, false);
        return 0;
    case WM_COMMAND:
        if (c->edit && reinterpret_cast<HWND>(lParam) == c->edit) {
            EditCommand(hwnd, HIWORD(wParam));
            return 0;
        }
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        return ForwardToParent(hwnd, msg, wParam, lParam);

    // ---- text ----
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<LPCWSTR>(lParam);
        if (c->edit) {
            ToList(*c, LB_SETCURSEL, static_cast<WPARAM>(-1));
            c->committed = -1;
            SetEditQuietly(hwnd, text ? text : L"");
            return TRUE;
        }
        const LRESULT found = ToList(*c, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lParam);
        if (found < 0) return CB_ERR;
        ToList(*c, LB_SETCURSEL, static_cast<WPARAM>(found));
        c->committed = static_cast<int>(found);
        InvalidateRect(hwnd, nullptr, FALSE);
        return TRUE;
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        if (c->edit) return SendMessageW(c->edit, msg, wParam, lParam);
        const std::wstring text = ItemText(*c, Selection(*c));
        if (msg == WM_GETTEXTLENGTH) return static_cast<LRESULT>(text.size());
        auto* out = reinterpret_cast<LPWSTR>(lParam);
        if (!out || wParam == 0) return 0;
        const std::size_t n = std::min<std::size_t>(text.size(), wParam - 1);
        std::copy_n(text.begin(), n, out);
        out[n] = L'\0';
        return static_cast<LRESULT>(n);
    }

    // ---- window ----
    case WM_SETFONT: {
        c->font = reinterpret_cast<HFONT>(wParam);
        if (c->edit) SendMessageW(c->edit, WM_SETFONT, wParam, 0);
        ToList(*c, WM_SETFONT, wParam, 0);
        if ((c = Get(hwnd)) == nullptr) return 0;
        if (!OwnerDrawn(*c)) c->fieldItemHeight = std::max(1, FontLineHeight(ComboBoxFontOf(*c))) + 2;
        FitHeight(*c);
        if ((c = Get(hwnd)) == nullptr) return 0;
        Layout(*c);
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(c->font);
    case WM_WINDOWPOSCHANGING: {
        auto* wp = reinterpret_cast<WINDOWPOS*>(lParam);
        if (wp && !(wp->flags & SWP_NOSIZE)) wp->cy = WindowHeight(*c);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    case WM_SIZE:
        Layout(*c);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT&) { ComboBoxPaint(hwnd, dc); });
        return PaintAnswer(msg);
    case WM_ENABLE:
        if (c->edit) EnableWindow(c->edit, wParam ? TRUE : FALSE);
        if ((c = Get(hwnd)) != nullptr && !wParam && c->dropped) CloseUp(hwnd, false, false);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_SHOWWINDOW:
        if (!wParam && c->dropped) CloseUp(hwnd, false, false);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_CANCELMODE:
        if (c->dropped) CloseUp(hwnd, false, false);
        return DefWindowProcW(hwnd, msg, wParam, lParam);

    // ---- focus, keys, mouse ----
    case WM_SETFOCUS:
        if (c->edit)
            SetFocus(c->edit);
        else
            GainFocus(hwnd);
        return 0;
    case WM_KILLFOCUS:
        if (!c->edit) LoseFocus(hwnd, reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (c->dropped ? DLGC_WANTALLKEYS : 0);
    case WM_KEYDOWN:
        if (Key(hwnd, static_cast<UINT>(wParam), false)) return 0;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_SYSKEYDOWN:
        if ((wParam == VK_DOWN || wParam == VK_UP) && Key(hwnd, static_cast<UINT>(wParam), true)) return 0;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_CHAR:
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        HWND target = c->edit ? c->edit : hwnd;
        if (GetFocus() != target) {
            SetFocus(target);
            if ((c = Get(hwnd)) == nullptr) return 0;
        }
        if (c->dropped) {
            CloseUp(hwnd, false, false);
            return 0;
        }
        const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (!c->edit || Contains(ButtonRect(*c), p)) Drop(hwnd, true);
        return 0;
    }

    case WM_DESTROY:
        c->dropped = false; // a dying combo box closes its list without notices
        if (c->list && IsWindow(c->list)) DestroyWindow(c->list);
        if ((c = Get(hwnd)) != nullptr) c->list = nullptr;
        return 0;
    case WM_NCDESTROY:
        ReleaseState<Combo>(hwnd, kProp);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

// ---- registration ----

const bool combo_box_registered = AddControlClass(WC_COMBOBOXW, ComboProc, CS_DBLCLKS);

} // namespace

} // namespace platform::controls
