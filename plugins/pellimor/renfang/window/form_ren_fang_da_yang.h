// Form_RenFangDaYang: the civil-air-defence detail library ("人防大样库"): the project's door
// details in the drawings tree, drawn and edited in the detail editor's view; a new detail is
// a copy of a built-in template or of a user template of the folder "Moulds\RF\".
// Beside the tree, the property rows of the entry shown; over the view, the drawing tools.
// The tree's context menu (save as template, copy, delete, delete all) is the base form's.
#pragma once

#include <memory>

#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/renfang/window/door_detail_rows.h"
#include "plugins/pellimor/renfang/window/door_library_panel.h"
#include "tolvek/ui/split/split_container.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

class Form_RenFangDaYang final : public Form_DaYang {
public:
    Form_RenFangDaYang();
    ~Form_RenFangDaYang() override;

    // The project's details are read on the first load after a project was opened.
    void OnLoad() override;
    void OnSize(int width, int height) override;

    // Entering: the view's member kind is the detail's; the rows show the entry's values.
    void ShowDetail(DataBase_DaYang* entry, bool entering) override;
    void AddEntry(DataBase_DaYang* entry, bool addToLibrary, bool select) override;
    void RemoveEntryItem(HTREEITEM item) override;
    void RemoveAllEntries() override;
    std::unique_ptr<DaYang> NewDetail() override;
    void ResetView(bool close) override;
    const wchar_t* TemplateFolder() const override { return L"RF\\"; }
    // The four built-in templates, before the folder's.
    void AddBuiltInTemplates() override;
    // The preview's member kind is the template's.
    void PreviewTemplate(DaYang* detail) override;
    // A row accepted a new value: into the current entry's detail; a new name also renames
    // its tree item.
    void OnPropertyChanged(ui::Control* sender, void* args);

    // One item per detail of the project's list, in list order.
    void RefillTree();

    ui::ToolBar treeToolBar;
    ui::ToolBar drawingToolBar;
    DoorLibraryPanel treePanel{treeToolBar, detailTree};
    DoorLibraryPanel drawingView{drawingToolBar, drawingPanel};
    DoorDetailRows rows;
    ui::SplitContainer innerSplit;
    ui::SplitContainer outerSplit;
};

// The module's one library window, null until first shown.
std::unique_ptr<Form_RenFangDaYang>& RenFangLibrarySlot();
// "人防库": with an open document the window, made on first use, shown modeless over the
// host's main window.
void ShowRenFangLibraryWindow();
// The window, when there is one, is emptied; with close also closed (a project was opened).
void ResetRenFangLibraryWindow(bool close);

} // namespace pellimor
