// Form_ZaoXing: the node library window ("节点库"): for the chosen building of the project the
// list of its node drawings, drawn and edited in the detail editor's view, from which nodes
// are placed. The tree toolbar opens the template pop-up (the three built-in templates and
// the user's of "Moulds\ZX\", with a preview) and sorts the list by name or by elevation;
// the drawing toolbar holds the node detail tools of the host's edition; the property grid
// shows the drawing's "名称" and the selected bar dot's "锚固". The tree's right-button menu
// (copy, save as template, delete) is the detail editor's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/shu_xin_string.h"
#include "plugins/pellimor/node/window/form_fz_zx.h"
#include "plugins/pellimor/node/node_library_panel.h"
#include "plugins/pellimor/node/node_name_sort.h"
#include "plugins/pellimor/node/node_text_property.h"
#include "tolvek/ui/propgrid/property_grid.h"
#include "tolvek/ui/split/split_container.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

class ZaoXingDaYang;

class Form_ZaoXing final : public Form_DaYang {
public:
    Form_ZaoXing();
    ~Form_ZaoXing() override;

    void OnSize(int width, int height) override;
    void OnLoad() override;

    // With entering: the path box and the view take the drawing's path offset, the view its
    // mode (4 in bar-count mode, else 3), the outline's edges are offset by it, and the
    // drawing is loaded. For any drawing the grid shows its "名称" alone.
    void ShowDetail(DataBase_DaYang* entry, bool entering) override;
    void AddEntry(DataBase_DaYang* entry, bool addToLibrary, bool select) override;
    void RemoveEntryItem(HTREEITEM item) override;
    void RemoveAllEntries() override;
    std::unique_ptr<DaYang> NewDetail() override;
    void ResetView(bool close) override;
    const wchar_t* TemplateFolder() const override { return L"ZX\\"; }

    // "矩形", "单侧牛腿" and "双侧牛腿" into the template pop-up, before the user's.
    void AddBuiltInTemplates() override;
    // The preview in mode 3.
    void PreviewTemplate(DaYang* detail) override;
    // The view's selection: the one selected bar dot's label as "锚固", or none.
    void ShowSelectedBarDot(const DianJin_TuY* dot) override;

    // Nothing without a current drawing; "名称" the drawing's name, "锚固" the text (shown
    // only with one), which becomes the anchorage target (the dot whose label it is).
    void ShowItemProperties(const DianJin_TuY* dot);
    // A changed "名称" renames the drawing and its tree item; a changed "锚固" becomes the
    // target dot's label.
    void OnPropertyChanged(ui::Control* sender, void* args);
    // The grid emptied, no anchorage target (the view's shapes are gone or replaced).
    void ClearProperties();
    // The "..." of "锚固": the picked bar dots take its value as their label, one undo step.
    void MatchAnchorage(ui::Control* sender, void* args);
    // "基准点": nothing while a bar-count drawing is shown, else the base-point command.
    void OnBasePointClicked(ui::Control* sender, void* args);
    // The "路径" box (args: the tool bar's TextChangedArgs).
    void OnPathOffsetBox(ui::Control* sender, void* args);
    void RefillTree();
    void SortLibrary(NodeSortMode mode);
    // The buildings into the box ("默认" for a nameless one), the current one chosen.
    void FillBuildings();

    void OnBuildingChanged(ui::Control* sender, void* args);
    void OnSortByElevation(ui::Control* sender, void* args);
    void OnSortByName(ui::Control* sender, void* args);

    std::uint64_t buildingId = 0;
    NodeBuildingBox buildingBox;
    ui::ToolBar treeToolBar;
    ui::ToolBar drawingToolBar;
    // The tool strips and the tree's images are loaded with the first showing.
    bool picturesLoaded_ = false;
    // The "路径" box; null in the formwork edition.
    ui::ToolBar::ToolBarTextBox* pathBox = nullptr;
    ui::PropertyGrid propertyGrid;
    ShuXinString nameProperty{L"名称", L" ", {}, ShuXinString::kFreeText, false};
    NodeTextProperty anchorageProperty{L"锚固", 4};
    // The bar dot whose label "锚固" shows; null when none is.
    DianJin_TuY* anchorageTarget = nullptr;
    NodeLibraryPanel treePanel{treeToolBar, &buildingBox, detailTree};
    NodeLibraryPanel viewPanel{drawingToolBar, nullptr, drawingPanel};
    ui::SplitContainer leftSplit;
    ui::SplitContainer mainSplit;
};

// The module's one library window, null until first shown.
std::unique_ptr<Form_ZaoXing>& NodeLibraryForm();
// "节点库": with an open document the window, made on first use, shown modeless over the
// host's main window.
void OpenNodeLibraryWindow();
// The window, when there is one, is emptied; with close also closed (a project was opened).
void ResetNodeLibraryWindow(bool close);

} // namespace pellimor
