/*
 * Runs a pop-up tree of check boxes in three modes that share window creation, item insertion and
 * sizing but differ in what an item's data means: an option bit, a pointer to a flag, or a pointer
 * to a category node. A show method builds the window, fills the tree, fits the height and then
 * hands the form's life to its window. Clicks reach OnItemClick through the tree's notification
 * and act at once in modes 0 and 1, while mode 2 collects its boxes at closing. Losing activation
 * reports any result to the owner and posts the close.
 */
#include "host/print/components_form.h"

#include <algorithm>
#include <memory>

#include "host/print/open_document.h"
#include "platform/controls/commctrl.h"
#include "platform/windows.h"
#include "tolvek/sys/db/class_filter.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/pick/display_mode.h"

namespace host::print {
namespace po = print_option;

PrintOptionClick ClickPrintOption(std::uint64_t word, std::uint32_t bit) {
    PrintOptionClick click;
    const std::uint64_t high = static_cast<std::uint64_t>(bit) << 32;
    // The options sit in the high 32 bits; the low half of the word passes through untouched.
    click.word = word ^ high;
    // Both bits can be set only when this click switched the second one on; switching a mark off
    // leaves its partner alone.
    auto both = [&](std::uint32_t a, std::uint32_t b) {
        const std::uint64_t mask = (static_cast<std::uint64_t>(a) | b) << 32;
        return (click.word & mask) == mask;
    };
    auto clear = [&](std::uint32_t other) { click.word &= ~(static_cast<std::uint64_t>(other) << 32); };
    // The tree lists the splice mark before the dowel mark for columns and the other way
    // round for walls, hence next/previous.
    if (bit == po::kColumnSplice && both(po::kColumnDowel, po::kColumnSplice)) {
        // With 0x20 set in the high half, a click on 0x40 first gives 0x60; both marks are then
        // present, 0x20 is cleared and 0x40 remains. The dowel item follows the splice item in the
        // tree, so the next sibling loses its check.
        clear(po::kColumnDowel);
        click.uncheckNext = true;
    } else if (bit == po::kColumnDowel && both(po::kColumnDowel, po::kColumnSplice)) {
        clear(po::kColumnSplice);
        click.uncheckPrevious = true;
    } else if (bit == po::kWallSplice && both(po::kWallDowel, po::kWallSplice)) {
        clear(po::kWallDowel);
        click.uncheckNext = true;
    } else if (bit == po::kWallDowel && both(po::kWallDowel, po::kWallSplice)) {
        clear(po::kWallSplice);
        click.uncheckPrevious = true;
    }
    return click;
}

ComponentsForm::~ComponentsForm() {
    // DestroyWindow below leads to PostNcDestroy, which would delete the form a second time if it
    // still owned itself.
    ownsSelf_ = false;
    if (GetSafeHwnd()) DestroyWindow();
}

bool ComponentsForm::IsItemChecked(HWND treeWindow, HTREEITEM item) {
    const auto state = static_cast<UINT>(
        ::SendMessageW(treeWindow, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_STATEIMAGEMASK));
    // The state image index lies in bits 12 to 15: 1 is an empty box and 2 a checked one, so a
    // state of 0x2000 gives 2 and reads as checked.
    return ((state & TVIS_STATEIMAGEMASK) >> 12) == 2;
}

void ComponentsForm::SetItemChecked(HWND treeWindow, HTREEITEM item, bool on) {
    TVITEMW data{};
    data.mask = TVIF_HANDLE | TVIF_STATE;
    data.hItem = item;
    data.stateMask = TVIS_STATEIMAGEMASK;
    data.state = INDEXTOSTATEIMAGEMASK(on ? 2 : 1);
    ::SendMessageW(treeWindow, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&data));
}

// May fail after the pop-up itself exists, for instance when the tree cannot be made. ownsSelf_ is
// still false then, so the caller's deletion of the form also destroys the window.
bool ComponentsForm::Create(CWnd* owner, const RECT& rect) {
    owner_ = owner;
    LPCWSTR windowClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                              reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, windowClass, L"AA", WS_POPUP | WS_DLGFRAME, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, owner ? owner->GetSafeHwnd() : nullptr, nullptr))
        return false;
    RECT client{};
    ::GetClientRect(GetSafeHwnd(), &client);
    const DWORD style = WS_CHILD | WS_VISIBLE | TVS_CHECKBOXES | TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS;
    tree = ::CreateWindowExW(0, WC_TREEVIEWW, L"", style, 0, 0, client.right, client.bottom, GetSafeHwnd(),
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(1)), nullptr, nullptr);
    if (!tree) return false;
    // Off and on again, so that the boxes exist before the first item is added.
    const LONG_PTR treeStyle = ::GetWindowLongPtrW(tree, GWL_STYLE);
    ::SetWindowLongPtrW(tree, GWL_STYLE, treeStyle & ~static_cast<LONG_PTR>(TVS_CHECKBOXES));
    ::SetWindowLongPtrW(tree, GWL_STYLE, treeStyle | TVS_CHECKBOXES);
    return true;
}

// Appends after the last sibling, under the root when parent is null. data comes back through
// ItemData and is interpreted by mode, so a show method must pass the kind its mode expects.
HTREEITEM ComponentsForm::AddItem(HTREEITEM parent, const wchar_t* text, bool check, LPARAM data) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent ? parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<wchar_t*>(text);
    insert.item.lParam = data;
    auto item = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    if (item) {
        // The insertion carries text and data but no state, so the box is set in a second step,
        // once the item has a handle.
        SetItemChecked(tree, item, check);
        ++itemCount_;
    }
    return item;
}

// Takes only the width from rect; the position from Create stays. The height allows one row for
// each inserted item, which works because the callers expand the parents.
void ComponentsForm::FitToItems(const RECT& rect, int itemCount) {
    const int itemHeight = static_cast<int>(::SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0));
    // The 17 options of mode 1 at a row height of 18 give 17 * 18 + 10 = 316 pixels; an empty tree
    // still gets one row.
    const int height = std::max(1, itemCount) * itemHeight + 10;
    const int width = rect.right - rect.left;
    ::SetWindowPos(GetSafeHwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame takes part of the new window size, so the tree is fitted to the client area
    // measured afterwards.
    RECT client{};
    ::GetClientRect(GetSafeHwnd(), &client);
    ::SetWindowPos(tree, nullptr, 0, 0, client.right, client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Keeps its own copy of the word; the owner learns of changes through SendOptions, after a click
// and once more at closing.
bool ComponentsForm::ShowPrintOptions(CWnd* owner, std::uint64_t optionWord, const RECT& rect) {
    mode = 1;
    options = optionWord;
    if (!Create(owner, rect)) return false;
    struct Option {
        const wchar_t* name;
        std::uint32_t bit;
    };
    struct Family {
        Option family;
        std::vector<Option> children;
    };
    // A splice mark must stay directly before the dowel mark of its family, because OnItemClick
    // finds the excluded partner as the next or previous sibling.
    const Family families[] = {
        {{L"柱", po::kColumn}, {{L"接筋标注", po::kColumnSplice}, {L"插筋标注", po::kColumnDowel}}},
        {{L"墙", po::kWall}, {{L"接筋", po::kWallSplice}, {L"插筋", po::kWallDowel}}},
        {{L"梁", po::kBeam}, {{L"标注", po::kBeamMarks}}},
        {{L"板", po::kSlab},
         {{L"盖筋", po::kSlabTop}, {L"底筋", po::kSlabBottom}, {L"分布筋", po::kSlabDistribution},
          {L"马凳筋", po::kSlabChair}}},
        {{L"基础构件", po::kFoundation},
         {{L"面筋", po::kFoundationTop}, {L"底筋", po::kFoundationBottom}, {L"中层筋", po::kFoundationMiddle}}},
    };
    // The shift binds tighter than the mask, so this tests the bit in the high half of the word.
    auto isSet = [&](std::uint32_t bit) { return (options >> 32 & bit) != 0; };
    for (const Family& f : families) {
        HTREEITEM parent = AddItem(nullptr, f.family.name, isSet(f.family.bit), f.family.bit);
        for (const Option& child : f.children) AddItem(parent, child.name, isSet(child.bit), child.bit);
        ::SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
    }
    FitToItems(rect, itemCount_);
    ShowWindow(SW_SHOW);
    // Set last, so that a false return leaves the form with the caller and a true one leaves it
    // with the window.
    ownsSelf_ = true;
    return true;
}

// The items point straight at the checked flags inside the caller's list. The list must outlive
// the drop-down and must not grow or shrink meanwhile, or closing would write through stale
// pointers.
bool ComponentsForm::ShowPrintCategories(CWnd* owner, std::vector<PrintCategory>* categoryList, const RECT& rect) {
    mode = 2;
    categories = categoryList;
    if (!categories || !Create(owner, rect)) return false;
    for (PrintCategory& category : *categories) {
        HTREEITEM parent =
            AddItem(nullptr, category.name.c_str(), category.checked, reinterpret_cast<LPARAM>(&category.checked));
        for (PrintSubKind& kind : category.subKinds)
            AddItem(parent, kind.name.c_str(), kind.checked, reinterpret_cast<LPARAM>(&kind.checked));
        ::SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
    }
    FitToItems(rect, itemCount_);
    ShowWindow(SW_SHOW);
    ownsSelf_ = true;
    return true;
}

// Shared by all forms and empty until someone stores a rectangle. An empty one contains no point,
// since x >= 0 and x < 0 cannot both hold.
RECT& ComponentsForm::CategoryButton() {
    static RECT button{};
    return button;
}

// Outlives the form that sets it: the closing drop-down is gone by the time the button's click
// asks for a new one.
bool& ComponentsForm::ClosedByCategoryButton() {
    static bool closed = false;
    return closed;
}

namespace {

// The member classes present with their display state: the whole building's in the
// whole-building views (shown as those views filter them), else the current floor's.
bool PresentClasses(sys::DocumentA& document, sys::ClassFilterMap& present) {
    sys::InDatabase* db = document.GetInDatabase();
    if (!db) return false;
    // The cast gives null both for a missing object and for one of another type, and either means
    // there is no floor to show.
    auto* floor = dynamic_cast<sys::InBlockTable*>(db->GetObject(db->CurrentFloorId()));
    if (!floor) return false;
    const int view = sys::DocumentA::DisplayMode();
    if (view == sys::kDisplayBuilding || view == sys::kDisplayAllBuildings) {
        db->CurrentBuilding().CollectClasses(present, true);
        const sys::ClassFilterMap& filter = sys::DocumentA::ClassFilter();
        // A class that the filter does not mention keeps the visibility CollectClasses gave it.
        for (auto& [name, entry] : present) {
            const auto it = filter.find(name);
            if (it != filter.end()) entry.visible = it->second.visible;
        }
    } else {
        floor->CollectClasses(present, true);
    }
    // True says that a floor was found; the map may still be empty, which ShowCategoryTree checks
    // itself.
    return true;
}

} // namespace

bool ComponentsForm::ShowCategoryTree(CWnd* owner, const RECT& rect, std::vector<ComponentCategoryNode>* roots) {
    mode = 0;
    sys::DocumentA* document = OpenDocument();
    sys::ClassFilterMap present;
    if (!document || !PresentClasses(*document, present)) return false;
    // The flag is used up here, so a single opening is suppressed and the following click shows
    // the tree again.
    if (ClosedByCategoryButton()) {
        ClosedByCategoryButton() = false;
        return false;
    }
    if (present.empty()) return false;
    if (!Create(owner, rect)) return false;
    // The items keep pointers to these nodes, so the chosen vector, given or host-wide, must stay
    // unchanged while the drop-down is open.
    AddCategoryNodes(nullptr, roots ? *roots : theAppF.categoryRoots, &present);
    FitToItems(rect, itemCount_);
    ShowWindow(SW_SHOW);
    ownsSelf_ = true;
    return true;
}

// Walks the nodes depth first and adds an item for those that apply. presentClasses must point to
// a sys::ClassFilterMap, as the cast below assumes.
void ComponentsForm::AddCategoryNodes(HTREEITEM parent, std::vector<ComponentCategoryNode>& nodes,
                                      const void* presentClasses) {
    const auto& present = *static_cast<const sys::ClassFilterMap*>(presentClasses);
    for (ComponentCategoryNode& node : nodes) {
        if (!node.classList.empty()) {
            const auto hit = std::find_if(present.begin(), present.end(),
                                          [&](const auto& entry) { return node.HasClass(entry.first.c_str()); });
            // A node whose classes are all absent is left out together with its children. A node
            // without a class list is added whether or not its children are.
            if (hit == present.end()) continue;
            // Brings the node up to date with the document, so an old value of shown does not
            // decide the box.
            node.shown = hit->second.visible ? 1 : 0;
        }
        // An external flag, where the node has one, takes precedence over the node's own state.
        const bool checked = node.toggle ? *node.toggle != 0 : node.shown != 0;
        HTREEITEM item = AddItem(parent, node.name.c_str(), checked, reinterpret_cast<LPARAM>(&node));
        AddCategoryNodes(item, node.children, presentClasses);
        ::SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
    }
}

// Returns 0 when the item cannot be read, since data starts zeroed; users of pointer data test for
// that.
static LPARAM ItemData(HWND tree, HTREEITEM item) {
    TVITEMW data{};
    data.mask = TVIF_HANDLE | TVIF_PARAM;
    data.hItem = item;
    ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data));
    return data.lParam;
}

// Passes the address of the member, which is good for the length of the call because SendMessageW
// returns after the owner has handled it.
void ComponentsForm::SendOptions() {
    if (owner_ && owner_->GetSafeHwnd())
        ::SendMessageW(owner_->GetSafeHwnd(), kChanged, 1, reinterpret_cast<LPARAM>(&options));
}

// Runs before the tree flips the clicked box, so it changes the stored state and at most the
// partner's box. In mode 2 it just selects the item; the flags follow in CopyChecksToCategories.
void ComponentsForm::OnItemClick(HTREEITEM item) {
    if (!item) return;
    ::SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    if (mode == 0) OnCategoryClick(item);
    if (mode != 1) return;
    const PrintOptionClick click = ClickPrintOption(options, static_cast<std::uint32_t>(ItemData(tree, item)));
    options = click.word;
    // Zero can stand for no sibling because TVGN_NEXT and TVGN_PREVIOUS are both nonzero.
    const WPARAM sibling = click.uncheckNext ? TVGN_NEXT : click.uncheckPrevious ? TVGN_PREVIOUS : 0;
    if (sibling) {
        auto other = reinterpret_cast<HTREEITEM>(
            ::SendMessageW(tree, TVM_GETNEXTITEM, sibling, reinterpret_cast<LPARAM>(item)));
        if (other) SetItemChecked(tree, other, false);
    }
    SendOptions();
}

void ComponentsForm::OnCategoryClick(HTREEITEM item) {
    auto* node = reinterpret_cast<ComponentCategoryNode*>(ItemData(tree, item));
    sys::DocumentA* document = OpenDocument();
    if (!node) return;
    // The click comes before the tree flips the box: the new state is the other one.
    const bool show = !IsItemChecked(tree, item);
    if (!node->classList.empty()) {
        // Nodes with classes pass the new state to the document, which holds the visibility that
        // the next opening reads back.
        if (document) document->ShowClasses(node->classList.c_str(), show, true);
        node->shown = show ? 1 : 0;
        return;
    }
    // A node without classes flips the flag its box was drawn from, the external one if present,
    // and then needs an explicit redraw.
    std::uint8_t& state = node->toggle ? *node->toggle : node->shown;
    state = state ? 0 : 1;
    if (document) document->Redraw();
}

// Valid in mode 2 alone, where the item data are bool pointers. Visits two levels, which is the
// depth ShowPrintCategories builds.
bool ComponentsForm::CopyChecksToCategories() {
    bool changed = false;
    auto next = [&](HTREEITEM item, WPARAM how) {
        return reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
    };
    auto copy = [&](HTREEITEM item) {
        auto* flag = reinterpret_cast<bool*>(ItemData(tree, item));
        const bool on = IsItemChecked(tree, item);
        // Writing just the differing flags makes the result tell whether the owner needs a
        // message.
        if (flag && *flag != on) {
            *flag = on;
            changed = true;
        }
    };
    for (HTREEITEM top = next(nullptr, TVGN_ROOT); top; top = next(top, TVGN_NEXT)) {
        copy(top);
        for (HTREEITEM child = next(top, TVGN_CHILD); child; child = next(child, TVGN_NEXT)) copy(child);
    }
    return changed;
}

BOOL ComponentsForm::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->hwndFrom == tree && header->code == NM_CLICK) {
        // NM_CLICK brings no position, so the screen position of the message is taken and
        // converted for the hit test.
        const DWORD position = ::GetMessagePos();
        TVHITTESTINFO hit{};
        // The halves are signed: on a monitor left of the primary one 0xFFF6 means -10, and
        // without the cast it would become 65526.
        hit.pt = POINT{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
        ::ScreenToClient(tree, &hit.pt);
        ::SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        // A click on the label or the expand button is not a change of the check box.
        if (hit.hItem && (hit.flags & TVHT_ONITEMSTATEICON)) OnItemClick(hit.hItem);
        // Zero lets the tree carry on with its own click handling, which is what flips the box.
        if (pResult) *pResult = 0;
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

LRESULT ComponentsForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE && !closing_) {
        // The messages sent below can move the activation again; the flag keeps the closing steps
        // to a single run. The close itself is posted, so the form is not deleted inside this
        // handler.
        closing_ = true;
        if (mode == 1) SendOptions();
        if (mode == 0) {
            // A click on the button itself closes the drop-down; it must not open it again.
            ClosedByCategoryButton() = false;
            POINT cursor{};
            const HWND main = ::GetAncestor(owner_ && owner_->GetSafeHwnd() ? owner_->GetSafeHwnd() : GetSafeHwnd(), GA_ROOT);
            const RECT& button = CategoryButton();
            // lParam is the window gaining activation. The click counts as one on the button only
            // if that is the owner's top-level window and the cursor lies in the button's
            // rectangle, right and bottom edges excluded.
            if (reinterpret_cast<HWND>(lParam) == main && ::GetCursorPos(&cursor) && cursor.x >= button.left &&
                cursor.x < button.right && cursor.y >= button.top && cursor.y < button.bottom)
                ClosedByCategoryButton() = true;
        }
        // The copy comes first in the condition, so the flags are updated before the owner hears
        // of them, and unchanged boxes send nothing.
        if (mode == 2 && CopyChecksToCategories() && owner_ && owner_->GetSafeHwnd())
            ::SendMessageW(owner_->GetSafeHwnd(), kChanged, 1, 0);
        ::PostMessageW(GetSafeHwnd(), WM_CLOSE, 0, 0);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void ComponentsForm::PostNcDestroy() {
    // Shown drop-downs own themselves: the caller released them when they showed.
    if (ownsSelf_) delete this;
}

bool ShowComponentsForm(CWnd* view, const RECT& screenRect) {
    // Held by the unique_ptr until the tree is shown, so a refusal deletes the form on return.
    auto form = std::make_unique<ComponentsForm>();
    if (!form->ShowCategoryTree(view, screenRect)) return false;
    form.release(); // the shown drop-down deletes itself when its window ends
    return true;
}

} // namespace host::print
