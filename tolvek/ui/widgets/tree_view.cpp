// ui::TreeView: create parameters, item operations, item height and the reflected notices.
#include "tolvek/ui/widgets/tree_view.h"

#include <cmath>
#include <cstdint>

namespace ui {

namespace {

// These are the state image indices of the standard check boxes; index 0 means that the item has
// no box.
constexpr UINT kUnchecked = 1;
constexpr UINT kChecked = 2;

// Answers null when the tree has no such relative. For TVGN_CARET the item is not used and may be
// null.
HTREEITEM Next(HWND tree, UINT relation, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

} // namespace

TreeView::TreeView() = default;

TreeView::~TreeView() {
    // The control does not free a list set with TVM_SETIMAGELIST, so the tree does. The list must
    // therefore not be shared with another owner.
    if (imageList_ != nullptr) ImageList_Destroy(imageList_);
    imageList_ = nullptr;
}

LRESULT TreeView::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Options set before the window existed are applied here, the first moment the control can
    // take messages.
    if (message == WM_CREATE) {
        if (imageList_ != nullptr)
            SendMessageW(hwnd_, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(imageList_));
        SetItemHeightScale(itemHeightScale_);
    }
    return Control::WndProc(message, wParam, lParam);
}

void TreeView::GetCreateParams(CreateParams& params) {
    params.className = L"SysTreeView32";
    params.text = nullptr;
    // extraStyle_ is read only here, so changing it later does not touch an existing window.
    params.style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | TVS_HASBUTTONS | TVS_HASLINES |
                   TVS_LINESATROOT | static_cast<DWORD>(extraStyle_);
    params.exStyle = 0;
}

// ---- items ----

HTREEITEM TreeView::InsertItem(HTREEITEM parent, const wchar_t* text, int image, int selectedImage,
                               void* data) {
    // Items are not remembered for later: without a window nothing is inserted.
    if (!HasWindow()) return nullptr;
    TVINSERTSTRUCTW insert{};
    // A null parent makes a top-level item, and TVI_LAST keeps siblings in the order of the calls.
    insert.hParent = parent != nullptr ? parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    TVITEMW& item = insert.item;
    item.mask = TVIF_TEXT;
    item.pszText = const_cast<wchar_t*>(text != nullptr ? text : L"");
    // A negative index leaves the mask bit out, so the tree is given no image for that state.
    if (image >= 0) {
        item.mask |= TVIF_IMAGE;
        item.iImage = image;
    }
    if (selectedImage >= 0) {
        item.mask |= TVIF_SELECTEDIMAGE;
        item.iSelectedImage = selectedImage;
    }
    if (data != nullptr) {
        item.mask |= TVIF_PARAM;
        item.lParam = reinterpret_cast<LPARAM>(data);
    }
    // The live window style is asked, not extraStyle_. A new item then starts checked, with state
    // 0x2000.
    if (GetWindowLongW(hwnd_, GWL_STYLE) & TVS_CHECKBOXES) {
        item.mask |= TVIF_STATE;
        item.state = INDEXTOSTATEIMAGEMASK(kChecked);
        item.stateMask = TVIS_STATEIMAGEMASK;
    }
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(hwnd_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

HTREEITEM TreeView::GetSelectedItem() {
    return Next(hwnd_, TVGN_CARET, nullptr);
}

HTREEITEM TreeView::GetParentItem(HTREEITEM item) {
    return Next(hwnd_, TVGN_PARENT, item);
}

HTREEITEM TreeView::GetChildItem(HTREEITEM item) {
    return Next(hwnd_, TVGN_CHILD, item);
}

HTREEITEM TreeView::GetNextSiblingItem(HTREEITEM item) {
    // A null item is answered here without a message, so this call works even before the window
    // exists.
    if (item == nullptr) return nullptr;
    return Next(hwnd_, TVGN_NEXT, item);
}

void* TreeView::GetItemData(HTREEITEM item) {
    if (item == nullptr) return nullptr;
    TVITEMW record{};
    record.mask = TVIF_PARAM | TVIF_HANDLE;
    record.hItem = item;
    // The query fails for an item that is gone. Null can thus mean a failed query as well as an
    // item inserted without data.
    if (!SendMessageW(hwnd_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record))) return nullptr;
    return reinterpret_cast<void*>(record.lParam);
}

void TreeView::Expand(HTREEITEM item, bool expand) {
    SendMessageW(hwnd_, TVM_EXPAND, expand ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(item));
}

bool TreeView::IsItemChecked(HTREEITEM item) {
    const auto state = static_cast<UINT>(
        SendMessageW(hwnd_, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_STATEIMAGEMASK));
    // 0x1000 gives index 1 and false; 0x2000 gives 2 and true. An item without a box gives 0,
    // which also counts as checked.
    return ((state & TVIS_STATEIMAGEMASK) >> 12) != kUnchecked;
}

namespace {

void SetStateImage(HWND tree, HTREEITEM item, UINT image) {
    TVITEMW record{};
    record.mask = TVIF_STATE | TVIF_HANDLE;
    record.hItem = item;
    record.state = INDEXTOSTATEIMAGEMASK(image);
    // The mask confines the change to the state image, so selection and expansion stay as they
    // are.
    record.stateMask = TVIS_STATEIMAGEMASK;
    SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&record));
}

} // namespace

void TreeView::SetItemChecked(HTREEITEM item, bool checked) {
    SetStateImage(hwnd_, item, checked ? kChecked : kUnchecked);
}

void TreeView::RemoveItemCheckBox(HTREEITEM item) {
    SetStateImage(hwnd_, item, 0);
}

HTREEITEM TreeView::HitTest(int x, int y, UINT* flags) {
    TVHITTESTINFO info{};
    // The point is in client coordinates of the tree.
    info.pt = POINT{x, y};
    const auto item =
        reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    if (flags != nullptr) *flags = info.flags;
    return item;
}

void TreeView::SetItemHeightScale(float scale) {
    // A scale that is not a number keeps the default height, as 0 does.
    float s = std::isnan(scale) ? 0.0f : std::fabs(scale);
    // The cap follows the removal of the sign, so -3 ends as 2. The value is stored before the
    // window check, which lets WM_CREATE apply it later.
    if (s > 2.0f) s = 2.0f;
    itemHeightScale_ = s;
    if (!HasWindow()) return;
    // Going back to the default first keeps scales from multiplying: after scale 2, a scale of 1
    // gives the standard height again, not the doubled one.
    SendMessageW(hwnd_, TVM_SETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    const auto standard = static_cast<int>(SendMessageW(hwnd_, TVM_GETITEMHEIGHT, 0, 0));
    const int height = static_cast<int>(s * static_cast<float>(standard) + 0.5f);
    // A height rounded down to 0 is not sent, so scales of 0 or 0.01 leave the default set above.
    if (static_cast<float>(height) > s)
        SendMessageW(hwnd_, TVM_SETITEMHEIGHT, static_cast<WPARAM>(height), 0);
}

// ---- notices ----

bool TreeView::OnNotify(WPARAM, NMHDR* header, LRESULT* result) {
    // The return value tells whether the notice was answered. *result is written only when it is
    // true.
    if (header == nullptr) return false;
    switch (header->code) {
    case NM_CUSTOMDRAW:
        *result = CustomDraw(reinterpret_cast<NMTVCUSTOMDRAW*>(header));
        return true;
    case TVN_SELCHANGINGW: {
        if (Selecting.IsEmpty()) return false;
        auto* change = reinterpret_cast<NMTREEVIEWW*>(header);
        Selecting.Fire(this, change);
        // A handler refuses the new selection by clearing this handle; the 1 then makes the
        // control keep the old one.
        if (change->itemNew.hItem != nullptr) return false;
        *result = 1;
        return true;
    }
    case TVN_SELCHANGEDW:
        SelectionChanged.Fire(this, header);
        return false;
    case NM_CLICK: {
        if (ItemClick.IsEmpty()) return false;
        POINT p{};
        // NM_CLICK carries no position, so the cursor is read from the screen and converted for
        // the hit test.
        GetCursorPos(&p);
        ScreenToClient(hwnd_, &p);
        UINT flags = 0;
        HTREEITEM item = HitTest(p.x, p.y, &flags);
        // The flags must equal the label flag: a click on the icon or the button also finds the
        // item but does not fire.
        if (item != nullptr && flags == TVHT_ONITEMLABEL) ItemClick.Fire(this, item);
        return false;
    }
    case TVN_ENDLABELEDITW:
        // Returning false leaves the tree with its old label, so a handler that wants the new text
        // sets it itself. pszText is null when the edit was cancelled.
        LabelEdited.Fire(this, &reinterpret_cast<NMTVDISPINFOW*>(header)->item);
        return false;
    case TVN_ITEMCHANGEDW: {
        if (ItemChanged.IsEmpty()) return false;
        auto* change = reinterpret_cast<NMTVITEMCHANGE*>(header);
        ItemChanged.Fire(this, change);
        // The same convention as for Selecting: a cleared handle is answered with 1.
        if (change->hItem != nullptr) return false;
        *result = 1;
        return true;
    }
    default:
        return false;
    }
}

LRESULT TreeView::CustomDraw(NMTVCUSTOMDRAW* draw) {
    switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        // A focused tree draws its selection itself; without focus each item is offered.
        return GetFocus() == hwnd_ ? CDRF_DODEFAULT : CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        // This stage comes only if the answer to CDDS_PREPAINT asked for it, that is, when the
        // tree had no focus.
        if ((draw->nmcd.uItemState & CDIS_SELECTED) &&
            (selectionTextColor_ != 0 || selectionBackColor_ != 0)) {
            // Each colour is replaced on its own, and 0 means unset, so a text colour alone keeps
            // the control's back colour.
            if (selectionTextColor_ != 0) draw->clrText = selectionTextColor_;
            if (selectionBackColor_ != 0) draw->clrTextBk = selectionBackColor_;
        }
        return CDRF_DODEFAULT;
    default:
        return CDRF_DODEFAULT;
    }
}

} // namespace ui
