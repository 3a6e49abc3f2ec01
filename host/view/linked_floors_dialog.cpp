/*
 * Runs a modal dialog that edits the current floor's list of linked floors through a checkbox
 * tree. Loading builds the tree from the database and remembers which items are already linked; a
 * short timer then sets the boxes in one pass. While the dialog is open, ticks live only in the
 * tree, where a change handler clears the ticked siblings of a newly ticked floor. Confirming
 * reads the tree back and rewrites the list, and the entry function then repaints the active view.
 * Floor ids travel as tree item data, so no floor pointers are kept between these steps.
 */
#include "host/view/linked_floors_dialog.h"

#include <algorithm>
#include <cstdint>

#include "host/view/cad_view.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/view.h"
#include "platform/afx/win_app.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/ui/text/text_string.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/tree_view.h"

namespace {

// The control ids here are repeated as plain numbers in OnLoad and OnButtonClick, so change them
// together.
constexpr wchar_t kDescription[] =
    L"<Dialog size='262, 221' fontSize='9' Text='显示设置'>"
    L"<Button id='1' Text='确定' size='205, 200, 50, 14'/>"
    L"<Button id='2' Text='取消' size='140, 200, 50, 14'/>"
    L"<TreeView id='3' size='7, 7, 248, 187' CheckBox='true'/>"
    L"</Dialog>";
constexpr UINT_PTR kCheckTimer = 1;

// Gives null for a null database, an id without an object, or an object of another class. The
// class test must precede the static_cast, which checks nothing itself.
sys::InBlockTable* FloorOf(sys::InDatabase* database, std::uint64_t id) {
    sys::HandledObject* object = database ? database->GetObject(id) : nullptr;
    return object && object->IsKindOf(&sys::InBlockTable::ClassDesc) ? static_cast<sys::InBlockTable*>(object)
                                                                       : nullptr;
}

// Stores the id as the pointer's value, not as an address; OnButtonClick casts it back, so it must
// not be dereferenced.
void* AsItemData(std::uint64_t id) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
}

} // namespace

DisplayDialog::DisplayDialog(sys::InDatabase* database) : database_(database) {
    template_ = kDescription;
}

void DisplayDialog::OnLoad() {
    ui::Form::OnLoad();
    for (int id : {1, 2}) {
        if (auto* button = dynamic_cast<ui::Button*>(GetControl(id)))
            button->Click = ui::MakeEventHandler(this, &DisplayDialog::OnButtonClick);
    }
    tree_ = dynamic_cast<ui::TreeView*>(GetControl(3));
    // Leaving here also skips the timer, so no check pass follows when there is nothing to fill.
    if (!tree_ || !database_) return;

    sys::InBlockTable* current = FloorOf(database_, database_->CurrentFloorId());
    const std::vector<std::uint64_t> linked = current ? current->LinkedFloors() : std::vector<std::uint64_t>{};
    sys::InFloors* currentBuilding = &database_->CurrentBuilding();
    std::vector<sys::InFloors*> buildings{&database_->DefaultBuilding()};
    buildings.insert(buildings.end(), database_->AddedBuildings().begin(), database_->AddedBuildings().end());

    for (sys::InFloors* building : buildings) {
        // A floor can be linked only across buildings, so the current one gets no root.
        if (!building || building == currentBuilding) continue;
        const std::wstring name = building->Name();
        HTREEITEM root = tree_->InsertItem(nullptr, name.empty() ? L"默认" : name.c_str(), 1, 1, nullptr);
        bool pending = false;
        const std::vector<std::uint64_t>& floors = building->Floors();
        // Walks the ids backwards: a list of 10, 11, 12 is inserted as 12, 11, 10.
        for (auto it = floors.rbegin(); it != floors.rend(); ++it) {
            sys::InBlockTable* floor = FloorOf(database_, *it);
            if (!floor) continue;
            ui::String label(floor->Name());
            // The first floor of the default building shows its name alone; other floors add their
            // elevation divided by 1000, so 3300 is passed on as 3.3.
            const bool groundOfDefault = building == &database_->DefaultBuilding() && *it == floors.front();
            if (!groundOfDefault) {
                label += L"  ";
                label.AppendDouble(floor->Elevation() / 1000.0, -3);
            }
            HTREEITEM item = tree_->InsertItem(root, label.c_str(), 0, 0, AsItemData(*it));
            floorItems_.push_back(item);
            if (std::find(linked.begin(), linked.end(), *it) != linked.end()) {
                pendingChecks.push_back(item);
                pending = true;
            }
        }
        if (pending) tree_->Expand(root, true);
    }
    // Attached after the tree is filled, so the insertions above do not run these handlers.
    tree_->ItemChanged = ui::MakeEventHandler(this, &DisplayDialog::OnTreeItemChanged);
    tree_->Selecting = ui::MakeEventHandler(this, &DisplayDialog::OnTreeSelChanging);
    ::SetTimer(Hwnd(), kCheckTimer, 50, nullptr);
}

LRESULT DisplayDialog::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kCheckTimer) ApplyPendingChecks();
    return ui::Form::WndProc(message, wParam, lParam);
}

// Stops the timer first because the pass is meant to run once; a repeat would find pendingChecks
// empty and untick every floor.
void DisplayDialog::ApplyPendingChecks() {
    ::KillTimer(Hwnd(), kCheckTimer);
    if (!tree_) return;
    // Top-level items are buildings, which carry no floor id and cannot be linked.
    for (HTREEITEM root = tree_->GetChildItem(nullptr); root; root = tree_->GetNextSiblingItem(root))
        tree_->RemoveItemCheckBox(root);
    // The tree gives new items a ticked box; only the floors already linked start ticked.
    for (HTREEITEM item : floorItems_) {
        if (std::find(pendingChecks.begin(), pendingChecks.end(), item) == pendingChecks.end())
            tree_->SetItemChecked(item, false);
    }
    for (HTREEITEM item : pendingChecks) tree_->SetItemChecked(item, true);
    pendingChecks.clear();
}

void DisplayDialog::OnTreeItemChanged(ui::Control*, NMTVITEMCHANGE* change) {
    if (!change || !tree_) return;
    HTREEITEM item = change->hItem;
    HTREEITEM parent = tree_->GetParentItem(item);
    // Unticking a sibling below may raise this event again; that nested call finds its item
    // unticked and ends here.
    if (!parent || !tree_->IsItemChecked(item)) return;
    // One floor per building.
    for (HTREEITEM other = tree_->GetChildItem(parent); other; other = tree_->GetNextSiblingItem(other)) {
        if (other != item && tree_->IsItemChecked(other)) tree_->SetItemChecked(other, false);
    }
}

void DisplayDialog::OnTreeSelChanging(ui::Control*, NMTREEVIEWW* change) {
    // Items are only checked and unchecked, never selected.
    if (change) change->itemNew.hItem = nullptr;
}

void DisplayDialog::OnButtonClick(ui::Control*, void* idInPointer) {
    const auto id = static_cast<int>(reinterpret_cast<std::intptr_t>(idInPointer));
    if (id == 2) {
        // Nothing has been written to the floor yet, so cancelling needs no undo.
        CloseWithResult(0);
        return;
    }
    if (id != 1) return;
    sys::InBlockTable* current = database_ ? FloorOf(database_, database_->CurrentFloorId()) : nullptr;
    if (current && tree_) {
        // The list is rebuilt from the ticks alone, so with no floor ticked it ends up empty.
        current->ClearLinkedFloors();
        for (HTREEITEM root = tree_->GetChildItem(nullptr); root; root = tree_->GetNextSiblingItem(root)) {
            for (HTREEITEM child = tree_->GetChildItem(root); child; child = tree_->GetNextSiblingItem(child)) {
                if (!tree_->IsItemChecked(child)) continue;
                const auto id64 = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(tree_->GetItemData(child)));
                if (id64 != 0) current->AddLinkedFloor(id64);
                // At most one floor per building is stored: the first ticked one in tree order.
                break;
            }
        }
    }
    CloseWithResult(1);
}

int ShowLinkedFloorsDialog(sys::InDatabase* database, HWND owner) {
    // Without added buildings there is no dialog, and the 0 returned equals the cancel result.
    if (!database || database->AddedBuildings().empty()) return 0;
    DisplayDialog dialog(database);
    const int result = dialog.ShowDialog(owner);
    if (result == 1) {
        auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
        auto* view = frame ? dynamic_cast<CADView*>(frame->GetActiveView()) : nullptr;
        if (view && view->GetSafeHwnd()) view->InvalidateDrawing();
    }
    return result;
}
