// Form_FZ_MK: the door member placement window ("放置人防"), shown in the host's side panel:
// the project's door details in two trees, lintels above and sills below. A click on a
// detail places members of it; "名称放置" places the detail named by a picked text of the
// imported drawing. The module keeps one window from the first click on its ribbon button
// until a project is opened or the module goes.
#pragma once

#include <memory>

#include "tolvek/ui/control/side_panel_form.h"
#include "tolvek/ui/split/split_container.h"
#include "tolvek/ui/toolbar/tool_bar.h"
#include "tolvek/ui/widgets/tree_view.h"

namespace pellimor {

class DataBase_DaYang;
class RenFangDaYang;

class Form_FZ_MK final : public ui::SidePanelForm {
public:
    Form_FZ_MK();
    ~Form_FZ_MK() override;

    void OnSize(int width, int height) override;
    // The project's door details are read on the first load after a project was opened.
    void OnLoad() override;
    // Showing the window refills both trees.
    void OnShown() override;

    // Both trees emptied, then each detail of the project's list appended to the tree of its
    // kind, in list order; details of another kind are in neither.
    void RefreshDetailTrees();

    void OnTreeItemClick(ui::Control* sender, void* item);
    void OnRefresh(ui::Control* sender, void* args);
    void OnPlaceByName(ui::Control* sender, void* args);

    // The detail of the entry the last tree click chose, while that entry is still in the
    // project's list; else null.
    const RenFangDaYang* ClickedDetail() const;

    ui::ToolBar toolBar;
    ui::TreeView lintelTree;
    ui::TreeView sillTree;
    ui::SplitContainer split;

private:
    // The entry chosen by the last tree click, which the placement command places (the
    // command thread reads it instead of the tree).
    const DataBase_DaYang* clickedEntry_ = nullptr;
};

// The module's one placement window, null until the first "放置人防".
std::unique_ptr<Form_FZ_MK>& DoorPlacementSlot();

// The ribbon's "放置人防": without an open document nothing; else the module's window, made
// on first use, shown in the side panel.
void ShowRenFangPlacement();
// The commands the window starts on the document's command thread.
void PlaceClickedRenFangDetail();
void PlaceRenFangDetailByName();

} // namespace pellimor
