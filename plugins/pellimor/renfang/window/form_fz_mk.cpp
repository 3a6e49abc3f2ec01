/*
 * Lists the project's door details in two trees, lintels and sills, and starts placing the one
 * clicked. Refreshing stores a pointer to the library entry with each tree item; a click remembers
 * that entry and runs a document command. The command is a free function without arguments, so it
 * finds the window through DoorPlacementSlot and asks it for the clicked detail. The window does
 * not own the entries, so they are looked up in the list again before use.
 */
#include "plugins/pellimor/renfang/window/form_fz_mk.h"

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/renfang/door_member_placement.h"
#include "plugins/pellimor/renfang/ren_fang_da_yang.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"

namespace pellimor {
namespace {

constexpr int kToolStrip = 180;
constexpr int kFormFzMkImageAndText = 1;
constexpr int kFormFzMkTextRight = 0;
constexpr int kStacked = 0;

// True while the entry is one of the project's list: a tree keeps its entries from the last
// refresh, and the library may have deleted one since.
bool StillListed(const DataBase_DaYang* entry) {
    const DataListEx* list = Libraries().RenFangDetailDb.get();
    if (entry == nullptr || list == nullptr) return false;
    // Compares addresses without looking into the entry, so it can be asked about one that has
    // been deleted.
    for (int i = 0; i < list->Count(); ++i)
        if (list->At(i) == entry) return true;
    return false;
}

} // namespace

Form_FZ_MK::Form_FZ_MK() {
    SetText(L"放置人防");
    toolBar.SetFont(L"宋体", 14);
    toolBar.SetBounds(0, 0, 400, 24);
    toolBar.AddButton(L"刷新", ui::MakeEventHandler(this, &Form_FZ_MK::OnRefresh), 0, kFormFzMkImageAndText, kFormFzMkTextRight);
    toolBar.AddButton(L"名称放置", ui::MakeEventHandler(this, &Form_FZ_MK::OnPlaceByName), 1, kFormFzMkImageAndText,
                      kFormFzMkTextRight);
    for (ui::TreeView* tree : {&lintelTree, &sillTree}) {
        tree->SetFont(L"宋体", 12);
        tree->SetItemHeightScale(1.2f);
        tree->ItemClick = ui::MakeEventHandler(this, &Form_FZ_MK::OnTreeItemClick);
    }
    split.SetOrientation(kStacked);
    split.SetSplitPercent(50);
    split.AddChild(&lintelTree);
    split.AddChild(&sillTree);
    AddChild(&toolBar);
    AddChild(&split);
}

Form_FZ_MK::~Form_FZ_MK() {
    // Done in the destructor's body, while the toolbar, split and trees still exist; members are
    // destroyed after it.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void Form_FZ_MK::OnLoad() {
    if (!BeginLoad()) return;
    // Must come before the trees are filled: without an open list RefreshDetailTrees leaves them
    // empty.
    Libraries().OpenRenFangLibrary();
    SetText(L"放置人防");
    toolBar.LoadImageStrip(sys::ModuleInstance(), kToolStrip, 16, 16, RGB(255, 255, 255));
    ui::Form::OnLoad();
    // A window made shown gets no show message: it is filled as it loads.
    RefreshDetailTrees();
}

// Filled again on showing, so details added or deleted while the panel was hidden are up to date.
void Form_FZ_MK::OnShown() { RefreshDetailTrees(); }

void Form_FZ_MK::OnSize(int width, int height) {
    // The bar is laid out first because its result is the top of the split. In a panel lower than
    // the bar the split gets height 0, not a negative one.
    const int t = toolBar.LayoutInParent();
    split.SetBounds(0, t, width, height - t > 0 ? height - t : 0);
}

void Form_FZ_MK::RefreshDetailTrees() {
    lintelTree.Clear();
    sillTree.Clear();
    // Forgotten along with the tree items, so the placing command does nothing until the next
    // click.
    clickedEntry_ = nullptr;
    const DataListEx* list = Libraries().RenFangDetailDb.get();
    if (list == nullptr) return;
    for (int i = 0; i < list->Count(); ++i) {
        DataBase_DaYang* entry = list->At(i);
        const RenFangDaYang* detail = DrawingAs<const RenFangDaYang>(entry);
        if (detail == nullptr) continue;
        // A detail of neither kind, such as a new one with kind 0, appears in neither tree.
        ui::TreeView* tree = detail->kind == RenFangDaYang::kLintelKind ? &lintelTree
                             : detail->kind == RenFangDaYang::kSillKind ? &sillTree
                                                                        : nullptr;
        if (tree != nullptr) tree->InsertItem(TVI_ROOT, detail->name.c_str(), 0, 0, entry);
    }
}

void Form_FZ_MK::OnTreeItemClick(ui::Control* sender, void* item) {
    // Both trees share this handler, so the sender tells which one was clicked; any other sender
    // is ignored.
    auto* tree = sender == &lintelTree || sender == &sillTree ? static_cast<ui::TreeView*>(sender) : nullptr;
    if (tree == nullptr || item == nullptr) return;
    tree->SelectItem(static_cast<HTREEITEM>(item));
    HTREEITEM selected = tree->GetSelectedItem();
    if (selected == nullptr) return;
    clickedEntry_ = static_cast<const DataBase_DaYang*>(tree->GetItemData(selected));
    // The entry is stored first because ClickedDetail reads it. If it has left the list since the
    // last refresh, no command is started.
    if (ClickedDetail() == nullptr) return;
    if (sys::Document* document = OpenDocument()) document->RunCommand(PlaceClickedRenFangDetail);
}

const RenFangDaYang* Form_FZ_MK::ClickedDetail() const {
    // The order matters: the entry may be used for its drawing only after it has been found in the
    // list.
    return StillListed(clickedEntry_) ? DrawingAs<const RenFangDaYang>(clickedEntry_) : nullptr;
}

void Form_FZ_MK::OnRefresh(ui::Control*, void*) { RefreshDetailTrees(); }

void Form_FZ_MK::OnPlaceByName(ui::Control*, void*) {
    if (sys::Document* document = OpenDocument()) document->RunCommand(PlaceRenFangDetailByName);
}

// Holds the one placement window, empty until ShowRenFangPlacement makes it. It is returned by
// reference so that callers can fill the slot.
std::unique_ptr<Form_FZ_MK>& DoorPlacementSlot() {
    static std::unique_ptr<Form_FZ_MK> window;
    return window;
}

void ShowRenFangPlacement() {
    sys::Document* document = OpenDocument();
    // Without an open document the window is not even created. Once made, it is kept and shown
    // again on later calls.
    if (document == nullptr) return;
    std::unique_ptr<Form_FZ_MK>& window = DoorPlacementSlot();
    if (window == nullptr) window = std::make_unique<Form_FZ_MK>();
    if (sys::Editor* editor = document->GetEditor()) editor->ShowPanel(window.get());
}

void PlaceClickedRenFangDetail() {
    Form_FZ_MK* window = DoorPlacementSlot().get();
    // Asked again here instead of trusting the click, as the window or the entry may be gone by
    // the time the command runs.
    const RenFangDaYang* detail = window != nullptr ? window->ClickedDetail() : nullptr;
    if (detail == nullptr) return;
    PlaceRenFangMember(false, detail, nullptr);
}

void PlaceRenFangDetailByName() {
    // The list is fetched inside the lambda, at the moment a name is looked up, so no pointer to
    // it is held while the command waits.
    PlaceRenFangMember(true, nullptr, [](const std::wstring& name) {
        return FindRenFangDetailByName(Libraries().RenFangDetailDb.get(), name);
    });
}

} // namespace pellimor
