// The list view's items and columns: storage (rows of cells, or the parent's items of an
// owner-data list), states with their LVN_ITEMCHANGING / LVN_ITEMCHANGED notices, the texts
// asked of the parent, insertion and deletion, and the columns kept in step with the header.
//
// Index: notices - states - selection - items - texts asked of the parent - columns - check boxes.
#include <algorithm>
#include <climits>
#include <vector>

#include "platform/controls/list_view_internal.h"

namespace platform::controls::listview {

namespace {

constexpr int kTextCapacity = 1024; // the buffer a LVN_GETDISPINFO answer may fill
// SetItemCount clamps to this, so an owner-data index plus or minus one stays well inside an int.
constexpr int kMaxOwnerCount = 100000000;
// A hint of 1000000 items reserves 65536 rows; past that the vector grows by itself.
constexpr int kMaxReservedRows = 65536;
constexpr UINT kHeldByOwnerList = LVIS_SELECTED | LVIS_FOCUSED; // what an owner-data list keeps itself
// Pixels added to the measured title in InsertColumn: a title 40 pixels wide gives a column of 52.
constexpr int kColumnTitleMargin = 12;

// Yields 0 for owner data and for an index out of range, so notices about item -1 can pass through
// here too.
LPARAM ParamOf(const List& l, int i) {
    return (!OwnerData(l) && ValidItem(l, i)) ? l.rows[static_cast<std::size_t>(i)].param : 0;
}

// The result is the parent's answer, which for LVN_ITEMCHANGING is a refusal when it is not 0. The
// parent's code runs inside this call, so the caller tests l.dead and the index again before it
// touches the item.
LRESULT ItemNotify(List& l, UINT code, int item, UINT newState, UINT oldState, UINT changed) {
    NMLISTVIEW nm{};
    nm.iItem = item;
    nm.uNewState = newState;
    nm.uOldState = oldState;
    nm.uChanged = changed;
    nm.lParam = ParamOf(l, item);
    return Notify(l, nm.hdr, code);
}

// Writes the state without notices. `state` is the complete new state and not a set of changes,
// and i must be valid. An owner-data list drops all bits but the selected and focused ones.
void StoreState(List& l, int i, UINT state) {
    if (state & LVIS_FOCUSED)
        l.focus = i;
    else if (l.focus == i)
        l.focus = -1;
    if (OwnerData(l)) {
        if (state & LVIS_SELECTED)
            l.ownerSelected.insert(i);
        else
            l.ownerSelected.erase(i);
    } else {
        // The focus bit is left out because StateOf adds it from l.focus; a second copy here could
        // survive after the focus moved on.
        l.rows[static_cast<std::size_t>(i)].state = state & ~static_cast<UINT>(LVIS_FOCUSED);
    }
}

// Bits outside the mask stay as they are: an item with LVIS_SELECTED (2), asked for state 1 under
// mask 1 (LVIS_FOCUSED), gives 3.
UINT Wanted(const List& l, int i, UINT state, UINT mask) {
    return (StateOf(l, i) & ~mask) | (state & mask);
}

// Returns a copy in ascending order, so a caller can send notices while walking it even if the
// parent changes the selection. Its indexes may go stale meanwhile; ChangeState checks the range
// again.
std::vector<int> SelectedItems(const List& l) {
    if (OwnerData(l)) return std::vector<int>(l.ownerSelected.begin(), l.ownerSelected.end());
    std::vector<int> out;
    for (std::size_t i = 0; i < l.rows.size(); ++i)
        if (l.rows[i].state & LVIS_SELECTED) out.push_back(static_cast<int>(i));
    return out;
}

// Moves an index that follows item `at` after an insertion (+1) or a deletion (-1; the item
// itself gives -1).
int Shifted(int index, int at, int by) {
    if (index < 0) return index;
    // Tested before the general shift, or the index of the deleted item would slide onto its
    // predecessor. With at = 3, a deletion turns 3 into -1 and 5 into 4; an insertion turns 3 into
    // 4 and leaves 2.
    if (by < 0 && index == at) return -1;
    return index >= at ? index + by : index;
}

// Builds a new set because the keys of a std::set cannot be changed in place. Deleting item 5
// turns {2, 5, 7} into {2, 6}.
void ShiftOwnerSelection(List& l, int at, int by) {
    std::set<int> moved;
    for (int s : l.ownerSelected) {
        const int t = Shifted(s, at, by);
        if (t >= 0) moved.insert(t);
    }
    l.ownerSelected.swap(moved);
}

// The pointer leads into row.cells and holds until that vector grows or the row goes. With
// `create`, the gap is filled with empty cells: subitem 3 of a row with one cell makes four.
Cell* CellOf(Row& row, int subItem, bool create) {
    if (subItem < 0) return nullptr;
    if (static_cast<std::size_t>(subItem) >= row.cells.size()) {
        if (!create) return nullptr;
        row.cells.resize(static_cast<std::size_t>(subItem) + 1);
    }
    return &row.cells[static_cast<std::size_t>(subItem)];
}

void SetCellText(Cell& cell, LPCWSTR text) {
    // LPSTR_TEXTCALLBACKW is a marker value and not the address of a string, so it is compared
    // before anything reads the text. A null pointer gives an empty text.
    cell.callback = text == LPSTR_TEXTCALLBACKW;
    cell.text = (text && !cell.callback) ? std::wstring(text) : std::wstring();
}

// The capacity counts the terminator: "Hello" into a capacity of 4 becomes "Hel". The test for
// capacity <= 0 comes first because capacity - 1 would turn huge as a size_t.
void CopyText(const std::wstring& text, LPWSTR out, int capacity) {
    if (!out || capacity <= 0) return;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
    std::copy_n(text.begin(), n, out);
    out[n] = L'\0';
}

// ---- texts asked of the parent ----

struct Answer {
    std::wstring text;
    int image = 0;
    LPARAM param = 0;
    UINT state = 0;
    // True once the list has outlived the request; it does not tell whether the parent filled
    // anything in.
    bool ok = false;
};

// LVN_GETDISPINFO for the fields `mask` of a cell.
Answer AskParent(List& l, int i, int subItem, UINT mask, UINT stateMask = 0) {
    Answer a;
    std::vector<wchar_t> buffer(kTextCapacity, L'\0');
    NMLVDISPINFOW info{};
    info.item.mask = mask;
    info.item.iItem = i;
    info.item.iSubItem = subItem;
    info.item.stateMask = stateMask;
    // The parent may write into this buffer or point pszText at a string of its own; the text is
    // read through pszText afterwards, which covers both.
    info.item.pszText = buffer.data();
    info.item.cchTextMax = kTextCapacity;
    info.item.lParam = ParamOf(l, i);
    Notify(l, info.hdr, LVN_GETDISPINFOW);
    // The parent may have destroyed the list during the notice; the empty answer with ok false
    // tells the caller so.
    if (l.dead) return a;
    a.ok = true;
    // Ends the text even if the parent filled the whole buffer, which leaves at most 1023
    // characters.
    buffer.back() = L'\0';
    if ((mask & LVIF_TEXT) && info.item.pszText && info.item.pszText != LPSTR_TEXTCALLBACKW)
        a.text = info.item.pszText; // the parent's buffer or its own string
    a.image = info.item.iImage;
    a.param = info.item.lParam;
    // Bits the caller did not ask for are dropped, so ShownCell can merge the answer without a
    // further mask.
    a.state = info.item.state & stateMask;
    // LVIF_DI_SETITEM: the list keeps the answer and asks no more.
    if ((info.item.mask & LVIF_DI_SETITEM) && !OwnerData(l) && ValidItem(l, i)) {
        // The row is looked up after the notice, since the parent may have inserted or deleted
        // rows and moved their storage.
        Row& row = l.rows[static_cast<std::size_t>(i)];
        // What was asked decides what is kept, not the fields the parent marks in its reply.
        if (mask & LVIF_TEXT) {
            if (Cell* cell = CellOf(row, subItem, true)) {
                cell->text = a.text;
                cell->callback = false;
            }
        }
        // A row has a single image, that of subitem 0, so an answer for another subitem is not
        // stored.
        if ((mask & LVIF_IMAGE) && subItem == 0) row.image = a.image;
    }
    return a;
}

} // namespace

// ---- notices ----

int ItemCount(const List& l) {
    return OwnerData(l) ? l.ownerCount : static_cast<int>(l.rows.size());
}

bool ValidItem(const List& l, int i) {
    return i >= 0 && i < ItemCount(l);
}

LRESULT Notify(List& l, NMHDR& header, UINT code) {
    // The 0 returned for a dead list looks the same as "not refused", so callers test l.dead
    // besides the result.
    if (l.dead) return 0;
    return NotifyParent(l.hwnd, header, code);
}

// ---- states ----

UINT StateOf(const List& l, int i) {
    if (!ValidItem(l, i)) return 0;
    UINT s = OwnerData(l) ? (l.ownerSelected.count(i) ? static_cast<UINT>(LVIS_SELECTED) : 0U)
                          : l.rows[static_cast<std::size_t>(i)].state;
    // The focus is merged in from List::focus, so two items cannot both report it. An item that is
    // selected and focused gives 2 | 1 = 3.
    if (i == l.focus) s |= LVIS_FOCUSED;
    return s;
}

// Works in stages, and the parent may run code at each notice. So the old and the wanted state are
// worked out anew after the other items gave way and once more after LVN_ITEMCHANGING, and the
// index is checked each time.
bool ChangeState(List& l, int i, UINT state, UINT mask) {
    if (!ValidItem(l, i)) return false;
    // Other bits are not stored for owner data. A request for LVIS_CUT alone ends with an empty
    // mask, changes nothing, sends no notice and returns true.
    if (OwnerData(l)) mask &= kHeldByOwnerList;
    UINT old = StateOf(l, i);
    UINT want = Wanted(l, i, state, mask);
    if (want == old) return true;
    // One focused item: the one that had the focus hears of losing it first.
    if ((want & LVIS_FOCUSED) && !(old & LVIS_FOCUSED) && l.focus >= 0 && l.focus != i) {
        // The nested call merely clears a bit, so it enters neither this branch nor the next and
        // the recursion ends there.
        ChangeState(l, l.focus, 0, LVIS_FOCUSED);
        if (l.dead || !ValidItem(l, i)) return false;
    }
    // One selected item in a single-selection list.
    if ((want & LVIS_SELECTED) && !(old & LVIS_SELECTED) && (Style(l) & LVS_SINGLESEL)) {
        for (int other : SelectedItems(l)) {
            if (other == i) continue;
            ChangeState(l, other, 0, LVIS_SELECTED);
            if (l.dead || !ValidItem(l, i)) return false;
        }
    }
    old = StateOf(l, i);
    want = Wanted(l, i, state, mask);
    // If the parent refused to take the focus from the other item, this one goes without it, but a
    // selection asked for in the same call still goes ahead.
    if (l.focus >= 0 && l.focus != i) want &= ~static_cast<UINT>(LVIS_FOCUSED); // the other kept it
    // Nothing is left to change. A request for the focus alone that was blocked above returns
    // false here, as the item lacks the bit asked for.
    if (want == old) return (want & mask) == (state & mask);
    if (ItemNotify(l, LVN_ITEMCHANGING, i, want, old, LVIF_STATE) != 0 || l.dead || !ValidItem(l, i))
        return false;
    // The LVN_ITEMCHANGING handler may have changed other bits of this item; reading them again
    // keeps its change.
    old = StateOf(l, i);
    want = Wanted(l, i, state, mask);
    // Stored before LVN_ITEMCHANGED, so a parent that reads the item in that notice finds the new
    // state.
    StoreState(l, i, want);
    InvalidateItem(l, i);
    ItemNotify(l, LVN_ITEMCHANGED, i, want, old, LVIF_STATE);
    return !l.dead;
}

void ChangeAllStates(List& l, UINT state, UINT mask) {
    if (!OwnerData(l)) {
        // The count is read on every pass because a notice may let the parent delete items.
        for (int i = 0; i < ItemCount(l) && !l.dead; ++i)
            ChangeState(l, i, state, mask);
        return;
    }
    mask &= kHeldByOwnerList;
    // Giving every item the focus makes no sense, so that bit is ignored; taking it away is still
    // allowed.
    if (state & LVIS_FOCUSED) mask &= ~static_cast<UINT>(LVIS_FOCUSED); // one item at most has it
    // Works out first whether anything would change, to spare the parent empty notices: selecting
    // all with 3 of 10 selected goes on, with 10 of 10 it stops.
    bool changes = false;
    if (mask & LVIS_SELECTED)
        changes |= (state & LVIS_SELECTED) ? static_cast<int>(l.ownerSelected.size()) < l.ownerCount
                                           : !l.ownerSelected.empty();
    if (mask & LVIS_FOCUSED) changes |= l.focus >= 0;
    if (!changes) return;
    const UINT newState = state & mask;
    // One notice speaks for all items, so the old state is the opposite of the new one within the
    // mask and not what any single item had.
    const UINT oldState = ~state & mask;
    if (ItemNotify(l, LVN_ITEMCHANGING, -1, newState, oldState, LVIF_STATE) != 0 || l.dead) return;
    if (mask & LVIS_SELECTED) {
        l.ownerSelected.clear();
        // The set holds one node per item, so selecting all costs time and memory in proportion to
        // ownerCount. Going upwards with end() as the hint avoids a search for each insertion.
        if (state & LVIS_SELECTED)
            for (int i = 0; i < l.ownerCount; ++i)
                l.ownerSelected.insert(l.ownerSelected.end(), i);
    }
    if (mask & LVIS_FOCUSED) l.focus = -1;
    InvalidateRect(l.hwnd, nullptr, FALSE);
    ItemNotify(l, LVN_ITEMCHANGED, -1, newState, oldState, LVIF_STATE);
}

// ---- selection ----

void SelectOnly(List& l, int i) {
    if (OwnerData(l)) {
        // If i alone is selected there is nothing to clear. If it is one of several, as 5 in {2,
        // 5}, the whole selection goes in one notice and the call below selects 5 again.
        const bool others =
            !l.ownerSelected.empty() && !(l.ownerSelected.size() == 1 && l.ownerSelected.count(i));
        if (others) ChangeAllStates(l, 0, LVIS_SELECTED);
    } else {
        for (int other : SelectedItems(l)) {
            if (other == i) continue;
            // When the item being deselected also has the focus and i is about to take it, both
            // bits go in one change, so the parent gets one pair of notices for it instead of two.
            ChangeState(l, other, 0,
                        other == l.focus && i >= 0 ? LVIS_SELECTED | LVIS_FOCUSED : LVIS_SELECTED);
            if (l.dead) return;
        }
    }
    // For -1 the work ends here; this function does not touch the mark then.
    if (l.dead || i < 0) return;
    ChangeState(l, i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The next Shift selection starts from this item.
    if (!l.dead) l.mark = i;
}

// An invalid end leaves everything as it was. The mark is not set here; MoveFocus puts it back to
// its anchor after the call.
void SelectRange(List& l, int from, int to, int focusItem) {
    if (!ValidItem(l, from) || !ValidItem(l, to)) return;
    const int lo = std::min(from, to), hi = std::max(from, to);
    if (OwnerData(l)) {
        // The set is ordered, so its first and last members tell whether anything lies outside.
        // For 3..7 and {4, 9}, 9 is outside: all are cleared in one notice and 4 is selected again
        // below.
        const bool outside =
            !l.ownerSelected.empty() && (*l.ownerSelected.begin() < lo || *l.ownerSelected.rbegin() > hi);
        if (outside) ChangeAllStates(l, 0, LVIS_SELECTED);
    } else {
        for (int other : SelectedItems(l)) {
            if (other >= lo && other <= hi) continue;
            ChangeState(l, other, 0, LVIS_SELECTED);
            if (l.dead) return;
        }
    }
    // The count is read again on each pass, as the parent may shorten the list during a notice;
    // items already selected get no notice.
    for (int i = lo; i <= hi && !l.dead && i < ItemCount(l); ++i)
        if (!(StateOf(l, i) & LVIS_SELECTED)) ChangeState(l, i, LVIS_SELECTED, LVIS_SELECTED);
    if (!l.dead) ChangeState(l, focusItem, LVIS_FOCUSED, LVIS_FOCUSED);
}

int NextItem(List& l, int start, UINT flags) {
    UINT need = 0;
    if (flags & LVNI_FOCUSED) need |= LVIS_FOCUSED;
    if (flags & LVNI_SELECTED) need |= LVIS_SELECTED;
    if (flags & LVNI_CUT) need |= LVIS_CUT;
    if (flags & LVNI_DROPHILITED) need |= LVIS_DROPHILITED;
    const int count = ItemCount(l);
    // An item must have all the states asked for. Without state flags `need` is 0 and the first
    // candidate matches.
    const auto matches = [&](int i) { return (StateOf(l, i) & need) == need; };
    if (flags & (LVNI_TOLEFT | LVNI_TORIGHT)) return -1; // one item per line in a report
    if (flags & (LVNI_ABOVE | LVNI_BELOW)) {
        if (!ValidItem(l, start)) return -1;
        const int step = (flags & LVNI_ABOVE) ? -1 : 1;
        for (int i = start + step; i >= 0 && i < count; i += step)
            if (matches(i)) return i;
        return -1;
    }
    // The search begins after `start`: -1 begins at item 0, and 4 at item 5.
    const int first = std::max(-1, start) + 1;
    // Saves the walk over all items. Without a focused item l.focus is -1, which is below `first`,
    // so the result is -1.
    if (need == LVIS_FOCUSED) return l.focus >= first ? l.focus : -1;
    if (need == LVIS_SELECTED && OwnerData(l)) {
        // Finds the next selected item by a tree search, which matters when an owner-data list has
        // millions of items.
        const auto it = l.ownerSelected.lower_bound(first);
        return it == l.ownerSelected.end() ? -1 : *it;
    }
    for (int i = first; i < count; ++i)
        if (matches(i)) return i;
    return -1;
}

int SelectedCount(const List& l) {
    // Counts by collecting, so a list that holds its own items is walked in full on each call.
    return static_cast<int>(SelectedItems(l).size());
}

// ---- items ----

int InsertItem(List& l, const LVITEMW& in) {
    if (OwnerData(l) || in.iSubItem != 0 || in.iItem < 0) return -1;
    // An index past the end appends: 100 in a list of 5 items becomes 5.
    const int index = std::min(in.iItem, ItemCount(l));
    Row row;
    if (in.mask & LVIF_TEXT) SetCellText(*CellOf(row, 0, true), in.pszText);
    if (in.mask & LVIF_IMAGE) row.image = in.iImage;
    if (in.mask & LVIF_PARAM) row.param = in.lParam;
    if (in.mask & LVIF_INDENT) row.indent = std::max(0, in.iIndent);
    const UINT state = (in.mask & LVIF_STATE) ? in.state & in.stateMask : 0;
    row.state = state & ~static_cast<UINT>(LVIS_FOCUSED);
    // With check boxes on, a new row starts unchecked unless the caller gave it a state image.
    if ((l.exStyle & LVS_EX_CHECKBOXES) && !(row.state & LVIS_STATEIMAGEMASK))
        row.state |= INDEXTOSTATEIMAGEMASK(1);
    l.rows.insert(l.rows.begin() + index, std::move(row));
    // The old indexes move before the new item may take the focus. The other way round, a new
    // focused item at 3 would itself be pushed to 4.
    l.focus = Shifted(l.focus, index, 1);
    l.mark = Shifted(l.mark, index, 1);
    if (state & LVIS_FOCUSED) l.focus = index;
    LayoutChanged(l);
    ItemNotify(l, LVN_INSERTITEM, index, 0, 0, 0);
    return index;
}

bool SetItem(List& l, const LVITEMW& in) {
    const int i = in.iItem;
    if (!ValidItem(l, i) || in.iSubItem < 0) return false;
    // An owner-data list stores no more than the state of an item; the other fields are accepted
    // without effect.
    if (OwnerData(l)) return (in.mask & LVIF_STATE) ? ChangeState(l, i, in.state, in.stateMask) : true;
    // Subitems hold text alone, and it changes without notices.
    if (in.iSubItem > 0) {
        if (in.mask & LVIF_TEXT) {
            SetCellText(*CellOf(l.rows[static_cast<std::size_t>(i)], in.iSubItem, true), in.pszText);
            InvalidateItem(l, i);
        }
        return true;
    }
    // The label, image, parameter and indent change together, announced as one change.
    Row next = l.rows[static_cast<std::size_t>(i)];
    UINT changed = 0;
    if (in.mask & LVIF_TEXT) {
        Cell cell;
        SetCellText(cell, in.pszText);
        Cell* now = CellOf(next, 0, true);
        // The callback flag is compared too, because a callback cell may have the same empty text
        // as a plain one.
        if (now->text != cell.text || now->callback != cell.callback) changed |= LVIF_TEXT;
        *now = cell;
    }
    if ((in.mask & LVIF_IMAGE) && next.image != in.iImage) {
        next.image = in.iImage;
        changed |= LVIF_IMAGE;
    }
    if ((in.mask & LVIF_PARAM) && next.param != in.lParam) {
        next.param = in.lParam;
        changed |= LVIF_PARAM;
    }
    if (in.mask & LVIF_INDENT) next.indent = std::max(0, in.iIndent);
    if (changed) {
        // The state is not what changes here, so it is sent as both the old and the new one;
        // uChanged names the fields.
        const UINT state = StateOf(l, i);
        if (ItemNotify(l, LVN_ITEMCHANGING, i, state, state, changed) != 0 || l.dead || !ValidItem(l, i))
            return false;
        // The row is fetched after the notice, since the parent may have changed the vector in the
        // meantime.
        Row& row = l.rows[static_cast<std::size_t>(i)];
        next.state = row.state; // a state the parent changed meanwhile stays
        row = std::move(next);
        InvalidateItem(l, i);
        ItemNotify(l, LVN_ITEMCHANGED, i, state, state, changed);
        if (l.dead || !ValidItem(l, i)) return false;
    } else if (in.mask & LVIF_INDENT) {
        // A new indent by itself is stored without notices.
        l.rows[static_cast<std::size_t>(i)].indent = next.indent;
        InvalidateItem(l, i);
    }
    // The state comes last, with its own pair of notices, and its outcome becomes the result of
    // the call. The fields above stay changed even if the parent refuses the state.
    if (in.mask & LVIF_STATE) return ChangeState(l, i, in.state, in.stateMask);
    return true;
}

bool GetItem(List& l, LVITEMW& out) {
    const int i = out.iItem;
    if (!ValidItem(l, i) || out.iSubItem < 0) return false;
    const int sub = out.iSubItem;
    // The state comes from the list's own record; bits named in callbackMask are not asked of the
    // parent here, unlike in ShownCell.
    if (out.mask & LVIF_STATE) out.state = StateOf(l, i) & out.stateMask;
    UINT ask = 0;
    if (OwnerData(l)) {
        ask = out.mask & (LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_INDENT);
    } else {
        Row& row = l.rows[static_cast<std::size_t>(i)];
        // Null for a cell that was never set, which then reads as empty text.
        const Cell* cell = CellOf(row, sub, false);
        if (out.mask & LVIF_TEXT) {
            if (cell && cell->callback) {
                // The caller wants to know that the text is a callback, not what it says, so the
                // marker itself is handed back.
                if (out.mask & LVIF_NORECOMPUTE)
                    out.pszText = LPSTR_TEXTCALLBACKW;
                else
                    ask |= LVIF_TEXT;
            } else {
                CopyText(cell ? cell->text : std::wstring(), out.pszText, out.cchTextMax);
            }
        }
        if (sub == 0) {
            if (out.mask & LVIF_IMAGE) {
                if (row.image == I_IMAGECALLBACK)
                    ask |= LVIF_IMAGE;
                else
                    out.iImage = row.image;
            }
            if (out.mask & LVIF_PARAM) out.lParam = row.param;
            if (out.mask & LVIF_INDENT) out.iIndent = row.indent;
        }
    }
    if (ask) {
        // All missing fields are asked in one notice. It may let the parent change the rows, so
        // `row` and `cell` are not used after it.
        const Answer a = AskParent(l, i, sub, ask);
        if (!a.ok) return false;
        if (ask & LVIF_TEXT) CopyText(a.text, out.pszText, out.cchTextMax);
        if (ask & LVIF_IMAGE) out.iImage = a.image;
        if (ask & LVIF_PARAM) out.lParam = a.param;
    }
    return true;
}

bool DeleteItem(List& l, int i) {
    if (!ValidItem(l, i)) return false;
    // Sent while the item is still there, so the notice carries its lParam and the parent can
    // still read the item.
    ItemNotify(l, LVN_DELETEITEM, i, 0, 0, 0);
    if (l.dead || !ValidItem(l, i)) return false;
    if (OwnerData(l)) {
        --l.ownerCount;
        ShiftOwnerSelection(l, i, -1);
    } else {
        l.rows.erase(l.rows.begin() + i);
    }
    // If the deleted item had the focus, no neighbour inherits it: the focus becomes -1, and the
    // mark likewise.
    l.focus = Shifted(l.focus, i, -1);
    l.mark = Shifted(l.mark, i, -1);
    LayoutChanged(l);
    return true;
}

void DeleteAllItems(List& l) {
    const int count = ItemCount(l);
    // An empty list sends no LVN_DELETEALLITEMS.
    if (count == 0) return;
    NMLISTVIEW nm{};
    nm.iItem = -1;
    const LRESULT quiet = Notify(l, nm.hdr, LVN_DELETEALLITEMS);
    if (l.dead) return;
    // Each item is announced before any goes; the parent that answered TRUE hears none.
    if (!quiet && !OwnerData(l)) {
        // Both limits are needed: `count` ignores items the parent adds during the notices, and
        // ItemCount stops the loop if it removes some.
        for (int i = 0; i < count && i < ItemCount(l); ++i) {
            ItemNotify(l, LVN_DELETEITEM, i, 0, 0, 0);
            if (l.dead) return;
        }
    }
    l.rows.clear();
    l.ownerCount = 0;
    l.ownerSelected.clear();
    l.focus = l.mark = -1;
    l.top = 0;
    LayoutChanged(l);
}

void SetItemCount(List& l, int count, UINT flags) {
    count = std::clamp(count, 0, kMaxOwnerCount);
    if (!OwnerData(l)) {
        // Only a hint for a list that holds its items: room for a modest number of them.
        l.rows.reserve(static_cast<std::size_t>(std::min(count, kMaxReservedRows)));
        return;
    }
    l.ownerCount = count;
    // The selection beyond the new end goes without notices: count 5 turns {2, 5, 8} into {2}.
    l.ownerSelected.erase(l.ownerSelected.lower_bound(count), l.ownerSelected.end());
    if (l.focus >= count) l.focus = -1;
    if (l.mark >= count) l.mark = -1;
    (void)flags; // the whole list is painted again either way
    LayoutChanged(l);
}

std::wstring CellText(List& l, int i, int subItem) {
    if (!ValidItem(l, i)) return {};
    // The text comes back empty if the parent destroyed the list during the request, so a caller
    // that goes on using the list tests l.dead.
    if (OwnerData(l)) return AskParent(l, i, subItem, LVIF_TEXT).text;
    Row& row = l.rows[static_cast<std::size_t>(i)];
    const Cell* cell = CellOf(row, subItem, false);
    if (!cell) return {};
    if (cell->callback) return AskParent(l, i, subItem, LVIF_TEXT).text;
    return cell->text;
}

// First gathers what the list knows and notes in `ask` what it does not, then sends at most one
// request for the rest.
Shown ShownCell(List& l, int i, int subItem, bool firstColumn) {
    Shown shown;
    if (!ValidItem(l, i)) return shown;
    shown.state = StateOf(l, i);
    UINT ask = 0;
    if (OwnerData(l)) {
        ask = LVIF_TEXT;
        // Without a small image list there is nothing to draw, so the parent is not asked for an
        // image.
        if (firstColumn && l.smallImages) ask |= LVIF_IMAGE;
    } else {
        Row& row = l.rows[static_cast<std::size_t>(i)];
        const Cell* cell = CellOf(row, subItem, false);
        if (cell && cell->callback)
            ask |= LVIF_TEXT;
        else if (cell)
            shown.text = cell->text;
        if (firstColumn) {
            if (row.image == I_IMAGECALLBACK)
                ask |= LVIF_IMAGE;
            else
                shown.image = row.image;
        }
    }
    // The state bits in callbackMask belong to the parent in both kinds of list.
    if (firstColumn && l.callbackMask) ask |= LVIF_STATE;
    if (!ask) return shown;
    const Answer a = AskParent(l, i, subItem, ask, firstColumn ? l.callbackMask : 0);
    if (ask & LVIF_TEXT) shown.text = a.text;
    if (ask & LVIF_IMAGE) shown.image = a.image;
    // The parent's bits replace the stored ones inside callbackMask, the others stay: with mask 4
    // (LVIS_CUT), a stored 2 and an answer of 4 give 6.
    if (ask & LVIF_STATE) shown.state = (shown.state & ~l.callbackMask) | a.state;
    return shown;
}

// ---- columns ----

int InsertColumn(List& l, int index, const LVCOLUMNW& in) {
    if (index < 0) return -1;
    index = std::min(index, static_cast<int>(l.columns.size()));
    Column c;
    // Without an explicit subitem the column takes its position at insertion. The number stays
    // when later insertions move the column, so it goes on showing the same cells.
    c.subItem = (in.mask & LVCF_SUBITEM) ? in.iSubItem : index;
    if (in.mask & LVCF_FMT) c.fmt = in.fmt;
    if ((in.mask & LVCF_TEXT) && in.pszText && in.pszText != LPSTR_TEXTCALLBACKW) c.text = in.pszText;
    if (in.mask & LVCF_IMAGE) c.image = in.iImage;
    if (in.mask & LVCF_WIDTH) {
        c.width = std::max(0, in.cx);
    } else {
        // Without a width the column fits its title.
        HDC dc = GetDC(l.hwnd);
        HGDIOBJ old = SelectObject(dc, FontOf(l));
        SIZE size{0, 0};
        if (!c.text.empty())
            GetTextExtentPoint32W(dc, c.text.c_str(), static_cast<int>(c.text.size()), &size);
        // The former font goes back in before the device context is released, so the list's font
        // does not stay selected in it.
        SelectObject(dc, old);
        ReleaseDC(l.hwnd, dc);
        // An empty title measures 0 and gives a column of 12 pixels.
        c.width = size.cx + kColumnTitleMargin;
    }
    l.columns.insert(l.columns.begin() + index, std::move(c));
    // A separate copy keeps the pointer in hd valid during the message even if the columns change
    // meanwhile.
    const std::wstring title = l.columns[static_cast<std::size_t>(index)].text;
    HDITEMW hd{};
    hd.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    hd.cxy = l.columns[static_cast<std::size_t>(index)].width;
    hd.pszText = const_cast<LPWSTR>(title.c_str());
    // The header shows column 0 aligned left whatever was asked, while Column::fmt keeps the
    // caller's value for GetColumn. The justification bits of LVCFMT_* and HDF_* have the same
    // values, so a mask is enough.
    hd.fmt = HDF_STRING |
             (index == 0 ? HDF_LEFT : (l.columns[static_cast<std::size_t>(index)].fmt & HDF_JUSTIFYMASK));
    if (l.header)
        SendMessageW(l.header, HDM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&hd));
    LayoutChanged(l);
    return index;
}

bool SetColumn(List& l, int index, const LVCOLUMNW& in) {
    if (index < 0 || index >= static_cast<int>(l.columns.size())) return false;
    Column& c = l.columns[static_cast<std::size_t>(index)];
    HDITEMW hd{};
    if (in.mask & LVCF_FMT) {
        c.fmt = in.fmt;
        // hd.mask collects what the header must hear of; a change of subitem or image alone sends
        // it nothing.
        hd.mask |= HDI_FORMAT;
        hd.fmt = HDF_STRING | (index == 0 ? HDF_LEFT : (c.fmt & HDF_JUSTIFYMASK));
    }
    if (in.mask & LVCF_TEXT) {
        c.text =
            (in.pszText && in.pszText != LPSTR_TEXTCALLBACKW) ? std::wstring(in.pszText) : std::wstring();
        hd.mask |= HDI_TEXT;
    }
    if (in.mask & LVCF_SUBITEM) c.subItem = in.iSubItem;
    if (in.mask & LVCF_IMAGE) c.image = in.iImage;
    // Copied so that the header's message does not depend on `c`, which would dangle if the vector
    // changed during it.
    const std::wstring text = c.text;
    hd.pszText = const_cast<LPWSTR>(text.c_str());
    if (hd.mask && l.header)
        SendMessageW(l.header, HDM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&hd));
    if (l.dead) return false;
    LayoutChanged(l);
    // The width comes after the new title is stored, so an automatic width can take it into
    // account, and SetColumnWidth handles the LVSCW_* values.
    if (in.mask & LVCF_WIDTH) return SetColumnWidth(l, index, in.cx);
    return true;
}

bool GetColumn(const List& l, int index, LVCOLUMNW& out) {
    if (index < 0 || index >= static_cast<int>(l.columns.size())) return false;
    const Column& c = l.columns[static_cast<std::size_t>(index)];
    if (out.mask & LVCF_FMT) out.fmt = c.fmt;
    if (out.mask & LVCF_WIDTH) out.cx = c.width;
    if (out.mask & LVCF_TEXT) CopyText(c.text, out.pszText, out.cchTextMax);
    if (out.mask & LVCF_SUBITEM) out.iSubItem = c.subItem;
    if (out.mask & LVCF_IMAGE) out.iImage = c.image;
    // Columns are reported in the order in which they are stored.
    if (out.mask & LVCF_ORDER) out.iOrder = index;
    return true;
}

bool DeleteColumn(List& l, int index) {
    if (index < 0 || index >= static_cast<int>(l.columns.size())) return false;
    // The cells stay in the rows and the other columns keep their subItem, so those still show the
    // same texts after moving up one place.
    l.columns.erase(l.columns.begin() + index);
    if (l.header) SendMessageW(l.header, HDM_DELETEITEM, static_cast<WPARAM>(index), 0);
    LayoutChanged(l);
    return true;
}

bool SetColumnWidth(List& l, int index, int width) {
    if (index < 0 || index >= static_cast<int>(l.columns.size())) return false;
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER)
        width = AutoWidth(l, index, width == LVSCW_AUTOSIZE_USEHEADER);
    if (l.dead || index >= static_cast<int>(l.columns.size())) return false;
    // Runs after the LVSCW_* values, which are negative, have been resolved; earlier it would turn
    // them into 0. A width of 40000 becomes 32767.
    width = std::clamp(width, 0, SHRT_MAX);
    // Without a header there is nobody to send the width back, so it is stored directly.
    if (!l.header) {
        l.columns[static_cast<std::size_t>(index)].width = width;
        LayoutChanged(l);
        return true;
    }
    // The width changes through the header, whose notices bring it back to the columns.
    HDITEMW hd{};
    hd.mask = HDI_WIDTH;
    hd.cxy = width;
    // The result is the header's answer: 0, and so false, means that it did not take the width.
    return SendMessageW(l.header, HDM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&hd)) !=
           0;
}

// ---- check boxes ----

void ApplyCheckBoxes(List& l, bool on) {
    if (on) {
        // Made once and kept when the check boxes are turned off, so turning them on again reuses
        // the images.
        if (!l.checkImages) l.checkImages = MakeCheckBoxImages();
        // A state image list that is already set stays in use.
        if (!l.stateImages) l.stateImages = l.checkImages;
        // Rows that already have a state image keep it, so ticks survive turning the check boxes
        // off and on; the rest start unchecked.
        for (Row& row : l.rows)
            if (!(row.state & LVIS_STATEIMAGEMASK)) row.state |= INDEXTOSTATEIMAGEMASK(1);
    } else if (l.stateImages == l.checkImages) {
        // Detaches the check box images alone; a different state image list is left in place.
        l.stateImages = nullptr;
    }
    // Forces the row height to be measured again with the new set of images.
    l.rowHeight = 0;
    LayoutChanged(l);
}

} // namespace platform::controls::listview
