// "显示设置": per other building, the one floor that the plan of the current floor draws in
// grey beside its own drawing. The choice is the current floor's linked-floor list, changed
// in place on the live floor (no transaction, no undo record) and written with the floor.
#pragma once

#include <vector>

#include "platform/windows.h"
#include "tolvek/ui/control/form.h"

namespace sys {
class InDatabase;
}
namespace ui {
class TreeView;
}

class DisplayDialog : public ui::Form {
public:
    explicit DisplayDialog(sys::InDatabase* database);

    // Fills the tree: a root per other building, its floors topmost first; checks come with
    // the first timer tick, once the tree is on the screen.
    void OnLoad() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    ui::TreeView* Tree() const { return tree_; }
    const std::vector<HTREEITEM>& PendingChecks() const { return pendingChecks; }

private:
    void OnButtonClick(ui::Control* sender, void* id);
    void OnTreeItemChanged(ui::Control* sender, NMTVITEMCHANGE* change);
    void OnTreeSelChanging(ui::Control* sender, NMTREEVIEWW* change);
    void ApplyPendingChecks();

    sys::InDatabase* database_;
    ui::TreeView* tree_ = nullptr;
    std::vector<HTREEITEM> floorItems_;
    // Tree items to be checked once the tree is on the screen.
    std::vector<HTREEITEM> pendingChecks;
};

// The floor list's "显示设置": with an open project that has a building besides the current
// one, runs the dialog over the owner and redraws the active view when it answers 1.
// Answers the dialog's result (0 when it was not shown).
int ShowLinkedFloorsDialog(sys::InDatabase* database, HWND owner);
