// Form_ZaoXing: the node library window ("节点库"): for the chosen building of the project the
// list of its node drawings, drawn and edited in the detail editor's view, from which nodes
// are placed. The tree toolbar adds a drawing from a template (the three built-in ones) and
// sorts the list by name or by elevation.
//
// Not here yet (later work on the detail editor windows): the drawing toolbar with the
// view's tools, the property grid ("名称", "锚固") with MatchAnchorage, the base-point tool,
// the user templates of the folder "Moulds\ZX\" and the template tree with its preview; the
// template button offers the built-in templates as a menu meanwhile.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/node/form_fz_zx.h"
#include "plugins/pellimor/node/node_name_sort.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

class ZaoXingDaYang;

class Form_ZaoXing final : public Form_DaYang {
public:
    // Menu ids of the templates: the first id plus the template's index.
    static constexpr int kFirstTemplateId = 0x7A00;

    Form_ZaoXing();
    ~Form_ZaoXing() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;
    void OnLoad() override;

    // With entering: the view takes the drawing's mode (4 in bar-count mode, else 3) and path
    // offset, the outline's edges are offset by it, and the drawing is loaded.
    void ShowDetail(DataBase_DaYang* entry, bool entering) override;
    void AddEntry(DataBase_DaYang* entry, bool addToLibrary, bool select) override;
    void RemoveEntryItem(HTREEITEM item) override;
    void RemoveAllEntries() override;
    std::unique_ptr<DaYang> NewDetail() override;
    void ResetView(bool close) override;
    const wchar_t* TemplateFolder() const override { return L"ZX\\"; }

    // Before the first showing: 60 % of the width and 70 % of the height of the main
    // window's client area.
    void TakeFirstSize(HWND main);
    // The built-in templates, made once.
    void BuildTemplates();
    // A copy of the template at the index becomes a new drawing of the building, shown.
    void AddFromTemplate(int index);
    void RefillTree();
    void SortLibrary(NodeSortMode mode);
    // The buildings into the box ("默认" for a nameless one), the current one chosen.
    void FillBuildings();

    void OnBuildingChanged(ui::Control* sender, void* args);
    void OnTemplateButton(ui::Control* sender, void* args);
    void OnSortByElevation(ui::Control* sender, void* args);
    void OnSortByName(ui::Control* sender, void* args);

    std::uint64_t buildingId = 0;
    NodeBuildingBox buildingBox;
    ui::ToolBar treeToolBar;
    std::vector<std::unique_ptr<ZaoXingDaYang>> templates;
};

// The module's one library window, null until first shown.
std::unique_ptr<Form_ZaoXing>& NodeLibraryForm();
// "节点库": with an open document the window, made on first use, shown modeless over the
// host's main window.
void OpenNodeLibraryWindow();
// The window, when there is one, is emptied; with close also closed (a project was opened).
void ResetNodeLibraryWindow(bool close);

} // namespace pellimor
