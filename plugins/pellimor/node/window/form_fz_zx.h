// Form_FZ_ZX: the placement window of shaped nodes ("绘制节点"), shown in the host's side
// panel: the project's buildings in a box, the chosen building's node details as a tree. A
// click on a detail places nodes of it; "名称放置" places the detail named by a picked text of
// the imported drawing. The module keeps one window from the first click on its ribbon button
// until a project is opened or the module goes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tolvek/ui/control/side_panel_form.h"
#include "tolvek/ui/toolbar/tool_bar.h"
#include "tolvek/ui/widgets/combo_box.h"
#include "tolvek/ui/widgets/tree_view.h"

namespace pellimor {

class ZaoXingDaYang;

// The building box: a drop-down list without an edit field.
class NodeBuildingBox final : public ui::ComboBox {
public:
    NodeBuildingBox() { listOnly_ = true; }
};

class Form_FZ_ZX final : public ui::SidePanelForm {
public:
    Form_FZ_ZX();
    ~Form_FZ_ZX() override;

    void OnSize(int width, int height) override;
    // Loading and showing the window fill the building box and the tree of the current
    // building.
    void OnLoad() override;
    void OnShown() override;

    // One item per detail of the building's list, in list order; answers their number.
    int RefillTree();
    // The first detail of the building's list with exactly this name, or null.
    const ZaoXingDaYang* FindDetailByName(const std::wstring& name) const;
    // The detail of the selected tree item, or null.
    const ZaoXingDaYang* SelectedDetail();
    // The project's buildings into the box ("默认" for a nameless one), the current one
    // chosen and its details listed.
    void FillBuildings();

    void OnBuildingChanged(ui::Control* sender, void* args);
    void OnTreeItemClick(ui::Control* sender, void* item);
    void OnRefresh(ui::Control* sender, void* args);
    void OnPlaceByName(ui::Control* sender, void* args);

    ui::ToolBar toolBar;
    ui::TreeView detailTree;
    NodeBuildingBox buildingBox;
    std::uint64_t buildingId = 0;
    // The detail last clicked in the tree, which the placement command places (the command
    // thread reads it instead of the tree).
    const ZaoXingDaYang* clickedDetail = nullptr;
};

// The module's one placement window, null until the first "绘制节点".
std::unique_ptr<Form_FZ_ZX>& NodePlacementForm();

// The ribbon's "绘制节点": without an open document nothing; else the module's window, made
// on first use, shown in the side panel.
void OpenNodePlacement();
// The commands the window starts on the document's command thread.
void PlaceSelectedNode();
void PlaceNodeByName();

} // namespace pellimor
