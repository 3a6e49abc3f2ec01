// The tree view's items: inserting, deleting, reading and changing them, walking the tree,
// expanding and collapsing, the selection and the check boxes, with the notifications each
// of these sends to the parent.
//
// Index: handles and helpers - lookups - insert and delete - read and change - walking -
// expanding - selection and check boxes.
#include <algorithm>
#include <atomic>
#include <cstdint>

#include "platform/controls/tree_view_internal.h"

namespace platform::controls::tree {

namespace {

// Item handles come from one counter for every tree, so a handle of one tree never names an
// item of another, and a deleted item's handle is never given out again.
HTREEITEM NewHandle() {
    // The counter starts at 1 and handles lie 16 apart: the first is 0x54560010, the second
    // 0x54560020. Being atomic, it lets trees on different threads draw from it without getting
    // the same number.
    static std::atomic<std::uintptr_t> next{1};
    return reinterpret_cast<HTREEITEM>(0x54560000u + next.fetch_add(1) * 16);
}

// A text given by a caller; null and the text-callback marker (-1) stand for an empty text.
std::wstring TextFrom(LPCWSTR text) {
    if (!text || text == reinterpret_cast<LPCWSTR>(static_cast<LONG_PTR>(-1))) return {};
    return text;
}

bool IsInSubtree(Tree& t, HTREEITEM candidate, const Item* root) {
    // Climbs from the candidate towards the top, so the cost is the depth and not the size of the
    // subtree. The root counts as part of its own subtree. A null or unknown candidate, or a null
    // root, gives false.
    for (Item* it = Find(t, candidate); it; it = it->parent)
        if (it == root) return true;
    return false;
}

// The subtree's handles, children before their parent.
void CollectPostOrder(const Item* item, std::vector<HTREEITEM>* out) {
    // Each stack entry pairs a node with the index of its next unvisited child; a node is written
    // out once that index reaches the end. For A with children B and C, and D under B, the result
    // is D, B, C, A.
    std::vector<std::pair<const Item*, std::size_t>> stack{{item, 0}};
    while (!stack.empty()) {
        auto& [node, next] = stack.back();
        if (next < node->children.size()) {
            // The child is read and the index advanced before the push, because emplace_back may
            // move the stack's storage and leave `node` and `next` dangling.
            const Item* child = node->children[next++];
            stack.emplace_back(child, 0);
        } else {
            out->push_back(node->handle);
            stack.pop_back();
        }
    }
}

// Takes a subtree out of the tree and frees it (no notifications).
void Unlink(Tree& t, Item* item) {
    // The sibling list is cut first, while the item and its parent link still exist; erasing the
    // handles below destroys the items. Until the caller runs LayoutChanged, t.rows may still hold
    // the freed pointers, so nothing may use the rows in between.
    auto& siblings = Siblings(t, item->parent);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), item), siblings.end());
    std::vector<HTREEITEM> doomed;
    CollectPostOrder(item, &doomed);
    // Handles the tree remembers are cleared along with their item, so that none of these four
    // names an item that is gone.
    for (HTREEITEM h : doomed) {
        if (t.caret == h) t.caret = nullptr;
        if (t.dropHilite == h) t.dropHilite = nullptr;
        if (t.pressItem == h) t.pressItem = nullptr;
        if (t.pendingEdit == h) t.pendingEdit = nullptr;
        t.items.erase(h);
    }
}

// The item that takes the selection when `item` goes: its next sibling, else the previous
// one, else its parent.
HTREEITEM Successor(Tree& t, Item* item) {
    // Must be called while the item is still linked. With siblings A, B, C, deleting B selects C
    // and deleting C selects B; an only child gives its parent, and a lone top-level item gives
    // null, which clears the selection.
    auto& siblings = Siblings(t, item->parent);
    auto it = std::find(siblings.begin(), siblings.end(), item);
    if (it != siblings.end() && it + 1 != siblings.end()) return (*(it + 1))->handle;
    if (it != siblings.end() && it != siblings.begin()) return (*(it - 1))->handle;
    return item->parent ? item->parent->handle : nullptr;
}

} // namespace

// Null, TVI_ROOT and handles of deleted items all give null. The map owns each item through a
// unique_ptr, so a pointer found here survives later insertions but not the deletion of its item.
Item* Find(Tree& t, HTREEITEM h) {
    if (!h) return nullptr;
    auto it = t.items.find(h);
    return it == t.items.end() ? nullptr : it->second.get();
}

// The result refers to the live list, so InsertItem and Unlink change the tree through it.
std::vector<Item*>& Siblings(Tree& t, Item* parent) {
    return parent ? parent->children : t.top;
}

int Level(const Item& item) {
    int level = 0;
    for (const Item* p = item.parent; p; p = p->parent)
        ++level;
    return level;
}

bool HasChildren(const Item& item) {
    return !item.children.empty();
}

bool IsExpanded(const Item& item) {
    return (item.state & TVIS_EXPANDED) != 0;
}

// Bits 12 to 15 hold the index of the state image: state 0x2000 gives 2, and 0 means the item has
// none.
int StateImageOf(const Item& item) {
    return static_cast<int>((item.state & TVIS_STATEIMAGEMASK) >> 12);
}

// A dead tree answers 0, which is also the answer for "no objection". Callers therefore test
// t.dead themselves after each call instead of relying on the result.
LRESULT Notify(Tree& t, NMHDR& header, UINT code) {
    if (t.dead) return 0;
    return NotifyParent(t.hwnd, header, code);
}

// For a null item the handle stays null and the other item fields 0, as when a selection change
// has no old or no new item. The text is left out, and so is TVIF_TEXT in the mask.
TVITEMW Describe(const Item* item) {
    TVITEMW out{};
    out.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    out.stateMask = 0xFFFF;
    if (!item) return out;
    out.hItem = item->handle;
    out.state = item->state;
    out.lParam = item->param;
    out.iImage = item->image;
    out.iSelectedImage = item->selectedImage;
    return out;
}

HTREEITEM InsertItem(Tree& t, const TVINSERTSTRUCTW& insert) {
    Item* parent = nullptr;
    if (insert.hParent && insert.hParent != TVI_ROOT) {
        // An unknown parent fails the insertion. This and the check of the insert-after item come
        // before the tree is touched, so a failed insertion leaves no trace.
        parent = Find(t, insert.hParent);
        if (!parent) return nullptr;
    }
    const TVITEMW& src = insert.item;
    auto item = std::make_unique<Item>();
    if (src.mask & TVIF_TEXT) item->text = TextFrom(src.pszText);
    if (src.mask & TVIF_IMAGE) item->image = src.iImage;
    if (src.mask & TVIF_SELECTEDIMAGE) item->selectedImage = src.iSelectedImage;
    // TVIS_SELECTED is dropped because the bit has to agree with t.caret, and SelectItem is what
    // changes the two together.
    if (src.mask & TVIF_STATE) item->state = src.state & src.stateMask & ~static_cast<UINT>(TVIS_SELECTED);
    if (src.mask & TVIF_PARAM) item->param = src.lParam;
    if (src.mask & TVIF_CHILDREN) item->childrenFlag = src.cChildren;
    // With check boxes every item starts with the empty box unless it was given a state image.
    const bool stateImageGiven = (src.mask & TVIF_STATE) && (src.stateMask & TVIS_STATEIMAGEMASK);
    if ((Style(t) & TVS_CHECKBOXES) && !stateImageGiven) item->state |= INDEXTOSTATEIMAGEMASK(1);

    auto& siblings = Siblings(t, parent);
    std::size_t pos = siblings.size();
    const HTREEITEM after = insert.hInsertAfter;
    if (after == TVI_FIRST) {
        pos = 0;
    } else if (after == TVI_SORT) {
        // Finds the first sibling that sorts after the new text, ignoring case. Equal texts are
        // passed over, so a duplicate lands behind the existing one: "c" between "b" and "d" gets
        // position 1. The siblings are not sorted here, so the result is in order only if they
        // already were.
        pos = static_cast<std::size_t>(
            std::find_if(siblings.begin(), siblings.end(),
                         [&](const Item* s) { return lstrcmpiW(item->text.c_str(), s->text.c_str()) < 0; }) -
            siblings.begin());
    } else if (after && after != TVI_LAST) {
        Item* a = Find(t, after);
        // The item to insert after must be a child of the same parent. A null hInsertAfter skips
        // all the branches and appends, like TVI_LAST.
        if (!a || a->parent != parent) return nullptr;
        pos = static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), a) - siblings.begin()) + 1;
    }
    item->handle = NewHandle();
    item->parent = parent;
    const HTREEITEM handle = item->handle;
    // The sibling list gets a plain pointer while the map takes ownership on the next line. Moving
    // the unique_ptr does not move the item, so the pointer stays good; the handle was copied
    // beforehand because `item` is empty after the move.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(pos), item.get());
    t.items.emplace(handle, std::move(item));
    LayoutChanged(t);
    return handle;
}

bool DeleteItem(Tree& t, HTREEITEM h) {
    // Null and TVI_ROOT both mean the whole tree.
    const bool all = !h || h == TVI_ROOT;
    if (!all && !Find(t, h)) return false;
    // Label editing inside the doomed part is cancelled while the edited item still exists. Ending
    // it may run the parent's code, hence the test of t.dead and the new lookup of the item below.
    if (t.edit && (all || IsInSubtree(t, t.editItem, Find(t, h)))) EndEdit(t, true);
    if (t.dead) return false;

    std::vector<HTREEITEM> doomed;
    if (all) {
        t.caret = nullptr; // the whole tree goes: no selection change is announced
        for (const Item* top : t.top)
            CollectPostOrder(top, &doomed);
    } else {
        Item* item = Find(t, h);
        if (!item) return true; // deleted meanwhile
        // The selection leaves the subtree before anything is deleted, so the selection
        // notifications can still describe the old item. If the parent deletes the item during
        // them, the job is done and the answer is true.
        if (t.caret && IsInSubtree(t, t.caret, item)) SelectItem(t, Successor(t, item), TVC_UNKNOWN);
        if (t.dead) return false;
        item = Find(t, h);
        if (!item) return true;
        if (t.caret && IsInSubtree(t, t.caret, item)) t.caret = nullptr; // the parent refused another selection
        CollectPostOrder(item, &doomed);
    }
    // Each item is announced while it still exists, so the parent can read it and free what
    // its parameter points to.
    for (HTREEITEM d : doomed) {
        // Looked up on every pass, since the handler for an earlier handle may have deleted this
        // one too. The order from CollectPostOrder announces children before their parent.
        const Item* item = Find(t, d);
        if (!item) continue;
        NMTREEVIEWW nm{};
        nm.itemOld = Describe(item);
        Notify(t, nm.hdr, TVN_DELETEITEMW);
        if (t.dead) return false;
    }
    if (all) {
        // Unlink itself shortens t.top, which is what ends this loop.
        while (!t.top.empty())
            Unlink(t, t.top.back());
    } else if (Item* item = Find(t, h)) {
        Unlink(t, item);
    }
    LayoutChanged(t);
    return true;
}

bool GetItem(Tree& t, TVITEMW& out) {
    const Item* item = Find(t, out.hItem);
    if (!item) return false;
    if (out.mask & TVIF_TEXT) {
        if (out.pszText && out.cchTextMax > 0) {
            // One place is kept for the terminator: with cchTextMax 4, "Folder" is returned as
            // "Fol". With cchTextMax 1 the caller gets an empty string. Fields whose mask bit is
            // not set are left as the caller had them.
            const std::size_t n = std::min<std::size_t>(item->text.size(), static_cast<std::size_t>(out.cchTextMax) - 1);
            std::copy_n(item->text.data(), n, out.pszText);
            out.pszText[n] = L'\0';
        }
    }
    if (out.mask & TVIF_IMAGE) out.iImage = item->image;
    if (out.mask & TVIF_SELECTEDIMAGE) out.iSelectedImage = item->selectedImage;
    if (out.mask & TVIF_STATE) out.state = item->state & out.stateMask;
    if (out.mask & TVIF_PARAM) out.lParam = item->param;
    // Real children outweigh the stored flag; the flag is reported only while the item has none.
    if (out.mask & TVIF_CHILDREN) out.cChildren = HasChildren(*item) ? 1 : item->childrenFlag;
    return true;
}

bool SetItem(Tree& t, const TVITEMW& in) {
    Item* item = Find(t, in.hItem);
    if (!item) return false;
    const HTREEITEM h = in.hItem;
    // The state comes first because the parent may refuse it, and then no other field has been
    // changed. The test skips the call when no masked bit differs. As ChangeState notifies, the
    // item must be looked up again afterwards.
    if ((in.mask & TVIF_STATE) && ((item->state ^ in.state) & in.stateMask)) {
        if (!ChangeState(t, h, in.state, in.stateMask & ~static_cast<UINT>(TVIS_SELECTED))) return false;
        item = Find(t, h);
        if (!item) return false;
    }
    if (in.mask & TVIF_TEXT) {
        item->text = TextFrom(in.pszText);
        item->textWidth = -1;
    }
    if (in.mask & TVIF_IMAGE) item->image = in.iImage;
    if (in.mask & TVIF_SELECTEDIMAGE) item->selectedImage = in.iSelectedImage;
    if (in.mask & TVIF_PARAM) item->param = in.lParam;
    if (in.mask & TVIF_CHILDREN) item->childrenFlag = in.cChildren;
    // A new text or children flag can alter the content width or the button, so the layout is
    // redone. For images and the parameter, repainting the one row is enough.
    if (in.mask & (TVIF_TEXT | TVIF_CHILDREN)) LayoutChanged(t);
    else InvalidateItem(t, h);
    return true;
}

bool ChangeState(Tree& t, HTREEITEM h, UINT state, UINT mask) {
    Item* item = Find(t, h);
    if (!item) return false;
    const UINT old = item->state;
    // Only bits inside the mask are replaced: state 0x1020 with new state 0x2000 and mask 0xF000
    // becomes 0x2020, so the item stays expanded and its state image goes from 1 to 2. When
    // nothing would change, the parent is not told.
    const UINT wanted = (old & ~mask) | (state & mask);
    if (wanted == old) return true;
    NMTVITEMCHANGE change{};
    change.uChanged = TVIF_STATE;
    change.hItem = h;
    change.uStateNew = wanted;
    change.uStateOld = old;
    change.lParam = item->param;
    if (Notify(t, change.hdr, TVN_ITEMCHANGINGW) || t.dead) return false;
    item = Find(t, h);
    if (!item) return false;
    // The state is read again because the handler may have changed other bits; writing back
    // `wanted` would undo them. The second notification reports this fresh value as the old state.
    const UINT before = item->state;
    item->state = (before & ~mask) | (state & mask);
    // Bold text is measured in another font, so the cached width no longer holds. Bold and
    // expansion affect the layout, other bits only the look of the row.
    if ((before ^ item->state) & TVIS_BOLD) item->textWidth = -1;
    if ((before ^ item->state) & (TVIS_BOLD | TVIS_EXPANDED)) LayoutChanged(t);
    else InvalidateItem(t, h);
    change = NMTVITEMCHANGE{};
    change.uChanged = TVIF_STATE;
    change.hItem = h;
    change.uStateNew = item->state;
    change.uStateOld = before;
    change.lParam = item->param;
    Notify(t, change.hdr, TVN_ITEMCHANGEDW);
    return true;
}

HTREEITEM NextItem(Tree& t, UINT code, HTREEITEM h) {
    // These codes need no existing item; `h` matters only to TVGN_CHILD, where null or TVI_ROOT
    // asks for the first top-level item. The remaining codes fall through to the lookup below.
    switch (code) {
    case TVGN_ROOT:
        return t.top.empty() ? nullptr : t.top.front()->handle;
    case TVGN_CARET:
        return t.caret;
    case TVGN_DROPHILITE:
        return t.dropHilite;
    case TVGN_FIRSTVISIBLE: {
        const auto& rows = Rows(t);
        // After deletions or a collapse firstRow can lie past the end until UpdateScrollBars
        // clamps it, hence the range check.
        return static_cast<std::size_t>(t.firstRow) < rows.size() ? rows[static_cast<std::size_t>(t.firstRow)]->handle
                                                                  : nullptr;
    }
    case TVGN_LASTVISIBLE: {
        const auto& rows = Rows(t);
        // This is the last row of the whole expanded tree, even if it is scrolled out of the
        // window.
        return rows.empty() ? nullptr : rows.back()->handle;
    }
    case TVGN_CHILD: {
        if (!h || h == TVI_ROOT) return t.top.empty() ? nullptr : t.top.front()->handle;
        const Item* item = Find(t, h);
        return item && !item->children.empty() ? item->children.front()->handle : nullptr;
    }
    default:
        break;
    }
    Item* item = Find(t, h);
    if (!item) return nullptr;
    switch (code) {
    case TVGN_PARENT:
        return item->parent ? item->parent->handle : nullptr;
    case TVGN_NEXT:
    case TVGN_PREVIOUS: {
        const auto& siblings = Siblings(t, item->parent);
        auto it = std::find(siblings.begin(), siblings.end(), item);
        if (code == TVGN_NEXT) return it + 1 < siblings.end() ? (*(it + 1))->handle : nullptr;
        return it != siblings.begin() ? (*(it - 1))->handle : nullptr;
    }
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
        const int row = RowOf(t, item);
        // An item below a collapsed ancestor has no row and so no visible neighbour.
        if (row < 0) return nullptr;
        const int next = row + (code == TVGN_NEXTVISIBLE ? 1 : -1);
        const auto& rows = Rows(t);
        return next >= 0 && static_cast<std::size_t>(next) < rows.size() ? rows[static_cast<std::size_t>(next)]->handle
                                                                          : nullptr;
    }
    default:
        return nullptr;
    }
}

bool Expand(Tree& t, HTREEITEM h, UINT code, bool byUser) {
    Item* item = Find(t, h);
    if (!item) return false;
    const bool expanded = IsExpanded(*item);
    bool want;
    // Only the two low bits choose the action; a code with neither of them set is rejected.
    switch (code & 3) {
    case TVE_EXPAND: want = true; break;
    case TVE_COLLAPSE: want = false; break;
    case TVE_TOGGLE: want = !expanded; break;
    default: return false;
    }
    // An item without children may still expand if its children flag is set, which gives the
    // parent the chance to add them while handling TVN_ITEMEXPANDING. A request that would change
    // nothing returns false and sends nothing.
    if (want == expanded || (!HasChildren(*item) && item->childrenFlag == 0)) return false;
    // A program's TVM_EXPAND is announced only until the item has been expanded once.
    const bool announce = byUser || (want && !(item->state & TVIS_EXPANDEDONCE));
    NMTREEVIEWW nm{};
    nm.action = want ? TVE_EXPAND : TVE_COLLAPSE;
    if (announce) {
        nm.itemNew = Describe(item);
        if (Notify(t, nm.hdr, TVN_ITEMEXPANDINGW) || t.dead) return false;
        item = Find(t, h);
        if (!item) return false;
    }
    // TVIS_EXPANDEDONCE is not cleared on collapse, so after the first expansion later calls with
    // `byUser` false are silent.
    if (want) item->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    else item->state &= ~static_cast<UINT>(TVIS_EXPANDED);
    LayoutChanged(t);
    // A collapse that hides the selection moves it to the collapsed item.
    if (!want && t.caret && t.caret != h && IsInSubtree(t, t.caret, item)) {
        // The rows were marked for rebuilding above, so SelectItem scrolls according to the
        // collapsed layout. It also notifies; if the item is gone afterwards the collapse has
        // still taken place, and the answer is true.
        SelectItem(t, h, TVC_UNKNOWN);
        if (t.dead) return false;
        item = Find(t, h);
        if (!item) return true;
    }
    if (announce) {
        nm.itemNew = Describe(item);
        Notify(t, nm.hdr, TVN_ITEMEXPANDEDW);
    }
    return true;
}

bool SelectItem(Tree& t, HTREEITEM h, UINT action) {
    if (h && !Find(t, h)) return false;
    // Selecting the current item again only brings it into view, without notifications. This also
    // covers clearing an empty selection.
    if (h == t.caret) {
        if (h) EnsureVisible(t, h);
        return true;
    }
    NMTREEVIEWW nm{};
    nm.action = action;
    nm.itemOld = Describe(Find(t, t.caret));
    nm.itemNew = Describe(Find(t, h));
    if (Notify(t, nm.hdr, TVN_SELCHANGINGW) || t.dead) return false;
    // The handler may have deleted the new item or moved the selection, so both ends are looked up
    // again before any state changes.
    if (h && !Find(t, h)) return false;
    Item* old = Find(t, t.caret);
    if (old) {
        old->state &= ~static_cast<UINT>(TVIS_SELECTED);
        InvalidateItem(t, old->handle);
    }
    // The caret and the TVIS_SELECTED bits change with no notification in between, so the parent
    // does not see them disagree.
    t.caret = h;
    if (Item* item = Find(t, h)) {
        item->state |= TVIS_SELECTED;
        InvalidateItem(t, h);
    }
    // The old item is described before EnsureVisible because that can run the parent's code and
    // leave `old` dangling. Its handle, kept in nm.itemOld, is what it is looked up by afterwards.
    nm.itemOld = Describe(old);
    nm.itemNew = Describe(Find(t, h));
    if (h) EnsureVisible(t, h);
    if (t.dead) return false;
    // EnsureVisible may have sent expansion notices; describe the items as they are now.
    nm.itemOld = Describe(Find(t, nm.itemOld.hItem));
    nm.itemNew = Describe(Find(t, h));
    Notify(t, nm.hdr, TVN_SELCHANGEDW);
    return true;
}

void ToggleCheck(Tree& t, HTREEITEM h) {
    const Item* item = Find(t, h);
    if (!item) return;
    const int current = StateImageOf(*item);
    // Other state images, including none, are not check boxes and stay as they are. The flip goes
    // through ChangeState, so the parent can refuse it.
    if (current != 1 && current != 2) return;
    ChangeState(t, h, INDEXTOSTATEIMAGEMASK(current == 1 ? 2 : 1), TVIS_STATEIMAGEMASK);
}

} // namespace platform::controls::tree
