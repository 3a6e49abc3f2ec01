// Form_DaYang_Ceng: the column placement panel ("放置柱"), shown in the host's side panel. It
// lists the details of the chosen building that apply to the current floor; a click on one
// places columns of it with the mouse, "名称放置" places the detail named by a picked text of
// the imported drawing, "自动放置" places every named column in a box of the drawing and lists
// the names it left behind in the results tree below, which a click centres the view on.
// The "起始桩" choice gives a new column's first bar its stub (high or low).
#pragma once

#include <cstdint>
#include <memory>

#include "plugins/pellimor/library/run_placement.h"
#include "plugins/pellimor/library/window/column_library_panel.h"
#include "plugins/pellimor/library/window/form_zhu_da_yang.h"
#include "plugins/pellimor/library/window/placement_results_panel.h"
#include "tolvek/ui/control/side_panel_form.h"
#include "tolvek/ui/split/split_container.h"
#include "tolvek/ui/toolbar/tool_bar.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/tree_view.h"

namespace pellimor {

class DataBase_DaYang;

class Form_DaYang_Ceng final : public ui::SidePanelForm {
public:
    // Sent by the command thread when an automatic placement left names behind (wParam 1).
    static constexpr UINT kResultsMessage = WM_USER + 1;
    // Sent by the command thread when an automatic placement starts on a selection: the
    // results and the tree are emptied.
    static constexpr UINT kClearResultsMessage = WM_USER + 2;
    // The parent's notification that the floor changed.
    static constexpr UINT kFloorChangedCode = 100;

    Form_DaYang_Ceng();
    ~Form_DaYang_Ceng() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnNotify(WPARAM wParam, NMHDR* header, LRESULT* result) override;
    void OnSize(int width, int height) override;
    void OnLoad() override;
    // Showing the window fills the building box and the list.
    void OnShown() override;

    // The buildings into the box ("默认" for a nameless one), the current one chosen, and
    // the list refreshed.
    void FillBuildings();
    // The details of the chosen building that apply to the current floor, in the name order;
    // the floor's range is remembered for placing by name.
    void RefreshDetailList();
    // The names left behind by the last automatic placement, not placed first.
    void ShowPlacementResults();
    void ClearPlacementResults();
    // The "起始桩" choice is "高桩".
    bool StartsWithHighStub() const;
    // The detail of the last clicked item while its entry is still in the building's list.
    const ZhuDaYang* ClickedDetail() const;
    DataListEx& BuildingList();

    void OnRefresh(ui::Control* sender, void* args);
    void OnPlaceByNameClicked(ui::Control* sender, void* args);
    void OnAutoPlaceClicked(ui::Control* sender, void* args);
    void OnDetailItemClicked(ui::Control* sender, void* item);
    void OnBuildingChanged(ui::Control* sender, void* args);
    void OnResultItemClicked(ui::Control* sender, void* item);
    void OnCloseResultsClicked(ui::Control* sender, void* args);

    std::uint64_t buildingId = 0;
    FloorRange floor;
    PlacementRequest request;
    PlacementResults results;

    ui::ToolBar toolBar;
    ui::ToolBar::ToolBarComboBox* startStub = nullptr;
    ColumnBuildingBox buildingBox;
    ui::TreeView detailTree;
    ui::Label resultsLabel;
    ui::Button closeResults;
    ui::TreeView resultsTree;
    ColumnListPanel upperPanel{toolBar, buildingBox, detailTree};
    PlacementResultsPanel lowerPanel{resultsLabel, closeResults, resultsTree};
    ui::SplitContainer split;

private:
    const DataBase_DaYang* clickedEntry_ = nullptr;
    bool libraryRead_ = false;
};

// The module's one placement panel, null until the first "放置柱".
std::unique_ptr<Form_DaYang_Ceng>& ColumnPlacementSlot();
// "放置柱": without an open document nothing; else the panel, made on first use, shown in the
// side panel.
void ShowPlacementPanel();
// The commands the panel starts on the document's command thread.
void PlaceSelectedCommand();
void PlaceByNameCommand();
void AutoPlaceCommand();
// After an automatic placement: the host's main window is enabled again.
void ReenableMainWindow();

} // namespace pellimor
