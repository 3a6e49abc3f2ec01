// The list view's input: presses that select, extend (Shift) or toggle (Ctrl) the selection
// and flip check boxes, NM_CLICK / NM_RCLICK on the release, NM_DBLCLK with
// LVN_ITEMACTIVATE, and the keys that move the focus (arrows, Home, End, Page Up, Page
// Down), flip a check box (Space) or activate the item (Enter).
//
// A press changes the selection at once, as the system's list does before its drag check;
// the click is announced when the button comes up, so a parent reading the selection in
// NM_CLICK sees the new one.
#include <algorithm>

#include "platform/controls/list_view_internal.h"

namespace platform::controls::listview {

namespace {

UINT KeyFlags() {
    UINT flags = 0;
    if (GetKeyState(VK_SHIFT) < 0) flags |= LVKF_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0) flags |= LVKF_CONTROL;
    if (GetKeyState(VK_MENU) < 0) flags |= LVKF_ALT;
    return flags;
}

bool ListViewInputMulti(const List& l) {
    return !(Style(l) & LVS_SINGLESEL);
}

LRESULT Activation(List& l, UINT code, int item, int subItem, POINT pt) {
    NMITEMACTIVATE nm{};
    nm.iItem = item;
    nm.iSubItem = subItem;
    nm.ptAction = pt;
    nm.uKeyFlags = KeyFlags();
    if (ValidItem(l, item)) {
        nm.uNewState = nm.uOldState = StateOf(l, item);
        if (!OwnerData(l)) nm.lParam = l.rows[static_cast<std::size_t>(item)].param;
    }
    return Notify(l, nm.hdr, code);
}

// Check boxes are state images 1 (empty) and 2 (checked).
void ToggleCheck(List& l, int i) {
    const UINT index = (StateOf(l, i) & LVIS_STATEIMAGEMASK) >> 12;
    ChangeState(l, i, INDEXTOSTATEIMAGEMASK(index == 2 ? 1 : 2), LVIS_STATEIMAGEMASK);
}

// Moves the focus to `target` as the keys held say: Shift selects from the mark to it, Ctrl
// moves the focus alone, no key selects it alone.
void MoveFocus(List& l, int target, bool shift, bool ctrl) {
    if (!ValidItem(l, target)) return;
    if (shift && ListViewInputMulti(l)) {
        const int anchor = ValidItem(l, l.mark) ? l.mark : target;
        SelectRange(l, anchor, target, target);
        if (!l.dead) l.mark = anchor;
    } else if (ctrl && ListViewInputMulti(l)) {
        ChangeState(l, target, LVIS_FOCUSED, LVIS_FOCUSED);
    } else {
        SelectOnly(l, target);
    }
    if (!l.dead) EnsureVisible(l, target, false);
}

// What a press at pt does to the selection and the check boxes.
void PressSelects(List& l, Press button, WPARAM keys, POINT pt) {
    const LVHITTESTINFO hit = HitTest(l, pt, false);
    const int i = hit.iItem;
    const bool shift = (keys & MK_SHIFT) != 0;
    const bool ctrl = (keys & MK_CONTROL) != 0;
    if (button == Press::Right) {
        if (i >= 0 && !(StateOf(l, i) & LVIS_SELECTED))
            SelectOnly(l, i);
        else if (i < 0 && !ctrl && !shift)
            SelectOnly(l, -1);
        return;
    }
    if (i >= 0 && (hit.flags & LVHT_ONITEMSTATEICON) && (l.exStyle & LVS_EX_CHECKBOXES)) {
        ToggleCheck(l, i);
        return;
    }
    if (i < 0) {
        if (!ctrl && !shift) SelectOnly(l, -1);
        return;
    }
    if (ctrl && ListViewInputMulti(l)) {
        const UINT selected = StateOf(l, i) & LVIS_SELECTED;
        ChangeState(l, i, (selected ? 0 : LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        if (!l.dead) l.mark = i;
    } else if (shift && ListViewInputMulti(l)) {
        MoveFocus(l, i, true, false);
    } else {
        SelectOnly(l, i);
    }
}

} // namespace

void CancelPress(List& l) {
    const bool had = l.press != Press::None;
    l.press = Press::None;
    l.pressItem = -1;
    if (had && GetCapture() == l.hwnd) ReleaseCapture();
}

void OnButtonDown(List& l, Press button, WPARAM keys, POINT pt) {
    CancelPress(l);
    if (GetFocus() != l.hwnd) SetFocus(l.hwnd);
    if (l.dead) return;
    PressSelects(l, button, keys, pt);
    if (l.dead) return;
    const LVHITTESTINFO hit = HitTest(l, pt, true);
    l.press = button;
    l.pressItem = HitTest(l, pt, false).iItem;
    l.pressSubItem = hit.iItem >= 0 ? hit.iSubItem : -1;
    l.pressPoint = pt;
    SetCapture(l.hwnd);
}

void OnButtonUp(List& l, Press button, POINT pt) {
    if (l.press != button) return;
    const int item = l.pressItem;
    const int subItem = l.pressSubItem;
    CancelPress(l);
    if (l.dead) return;
    if (button == Press::Left) {
        Activation(l, NM_CLICK, item, subItem, pt);
        return;
    }
    if (Activation(l, NM_RCLICK, item, subItem, pt) == 0 && !l.dead) {
        POINT screen = pt;
        ClientToScreen(l.hwnd, &screen);
        SendMessageW(l.hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(l.hwnd),
                     MAKELPARAM(screen.x, screen.y));
    }
}

void OnDoubleClick(List& l, WPARAM keys, POINT pt) {
    CancelPress(l);
    PressSelects(l, Press::Left, keys, pt);
    if (l.dead) return;
    const LVHITTESTINFO hit = HitTest(l, pt, true);
    const int item = HitTest(l, pt, false).iItem;
    if (Activation(l, NM_DBLCLK, item, hit.iItem >= 0 ? hit.iSubItem : -1, pt) != 0 || l.dead) return;
    if (ValidItem(l, item)) Activation(l, LVN_ITEMACTIVATE, item, hit.iSubItem, pt);
}

void OnKeyDown(List& l, UINT vk) {
    NMLVKEYDOWN key{};
    key.wVKey = static_cast<WORD>(vk);
    Notify(l, key.hdr, LVN_KEYDOWN);
    if (l.dead) return;
    const int count = ItemCount(l);
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const int focus = ValidItem(l, l.focus) ? l.focus : -1;
    const int page = std::max(1, VisibleRowCount(l));
    int target = -1;
    switch (vk) {
    case VK_UP:
        target = focus < 0 ? 0 : focus - 1;
        break;
    case VK_DOWN:
        target = focus < 0 ? 0 : focus + 1;
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = count - 1;
        break;
    case VK_PRIOR:
        // First to the top of the page, then a page up.
        if (focus < 0)
            target = 0;
        else
            target = focus > l.top ? l.top : focus - (page - 1);
        break;
    case VK_NEXT: {
        const int bottom = l.top + page - 1;
        if (focus < 0)
            target = bottom;
        else
            target = focus < bottom ? bottom : focus + (page - 1);
        break;
    }
    case VK_SPACE:
        if (focus < 0) return;
        if (l.exStyle & LVS_EX_CHECKBOXES)
            ToggleCheck(l, focus);
        else if (ctrl && ListViewInputMulti(l))
            ChangeState(l, focus, (StateOf(l, focus) & LVIS_SELECTED) ? 0 : LVIS_SELECTED, LVIS_SELECTED);
        return;
    case VK_RETURN: {
        NMHDR header{};
        Notify(l, header, NM_RETURN);
        if (!l.dead && focus >= 0) Activation(l, LVN_ITEMACTIVATE, focus, 0, POINT{0, 0});
        return;
    }
    default:
        return;
    }
    if (count == 0) return;
    MoveFocus(l, std::clamp(target, 0, count - 1), shift, ctrl);
}

} // namespace platform::controls::listview
