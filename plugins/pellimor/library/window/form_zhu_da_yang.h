// Form_ZhuDaYang: the column detail library ("柱大样库"). For the chosen building of the
// project it lists the column details in a tree (in the name order, grouped by name or
// grouped by elevation range), shows the selected one in the detail editor's view, edits its
// name, stirrup and core-stirrup notations, elevation range and column type in a property
// list, adds details from templates (the rectangle and the circle, then the folder
// "Moulds\Zhu\"), and saves or backs up 柱大样.f. Details are also recognised, at the scale
// typed into the tool bar, from the selections of the imported drawing that the three
// recognition buttons hand over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/shu_xin_string.h"
#include "plugins/pellimor/library/window/column_library_panel.h"
#include "plugins/pellimor/templates/column_detail_groups.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/ui/propgrid/property_grid.h"
#include "tolvek/ui/split/split_container.h"
#include "tolvek/ui/toolbar/tool_bar.h"
#include "tolvek/ui/widgets/combo_box.h"

namespace pellimor {

class DataListEx;
class ZhuDaYang;

// The building drop-down: a list without editing.
class ColumnBuildingBox final : public ui::ComboBox {
public:
    ColumnBuildingBox() { listOnly_ = true; }
};

class Form_ZhuDaYang final : public Form_DaYang {
public:
    // The window's private message: wParam 1 to 3 recognition, 4 the scale box refreshed.
    static constexpr UINT kLibraryMessage = WM_USER + 1;
    static constexpr WPARAM kRecognizeBox = 1;
    static constexpr WPARAM kRecognizeTable = 2;
    static constexpr WPARAM kRecognizeOutline = 3;
    static constexpr WPARAM kRefreshScale = 4;

    Form_ZhuDaYang();
    ~Form_ZhuDaYang() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;
    void OnLoad() override;

    // With entering the base shows the detail; for a detail the six rows get its values.
    void ShowDetail(DataBase_DaYang* entry, bool entering) override;
    void AddEntry(DataBase_DaYang* entry, bool addToLibrary, bool select) override;
    void RemoveEntryItem(HTREEITEM item) override;
    void RemoveAllEntries() override;
    std::unique_ptr<DaYang> NewDetail() override;
    void ResetView(bool close) override;
    const wchar_t* TemplateFolder() const override { return L"Zhu\\"; }
    // Every detail of the selected group takes the range: each text metres rounded to the
    // millimetre, 0 from a text that does not start with "0" the foundation or the top. The
    // texts stay as typed in the tree.
    void ChangeCollectionElevation(const std::wstring& bottom, const std::wstring& top) override;
    // "矩形" and "圆形".
    void AddBuiltInTemplates() override;

    // The buildings into the box ("默认" for a nameless one), the current one chosen.
    void FillBuildings();
    // The chosen building's list (made empty when it has none).
    DataListEx& BuildingList();

    // The tree in the stored order of the building's list, the last one selected.
    void RefillTree();
    // Rebuild the tree only; the stored order stays.
    void SortByOrder();
    void SortByName();
    void SortByElevation();
    // The tree as one node per group, the shown detail selected again.
    void ShowGrouped(std::vector<DetailGroup> (*groupsOf)(const DataListEx&));
    // Deletes every detail whose name holds "(重复)"; the rest in stored order.
    void RemoveDuplicates();
    // The six rows into the shown detail (nothing when none is shown). An elevation row that
    // no longer shows the detail's elevation is read as a typed elevation: a refusal is said on
    // the prompt line and the row shows the detail's again.
    void ApplyProperties();
    // A row accepted a value.
    void OnPropertyChanged(ui::Control* sender, void* args);
    // 柱大样.f, or 柱大样.bak; false when it was not written.
    bool SaveLibrary(bool backup);

    // Handlers.
    void OnBuildingChanged(ui::Control* sender, void* args);
    void OnTreeMenuCommand(ui::Control* sender, void* args);
    void OnScaleTextCommitted(ui::Control* sender, void* args);
    void OnSortByOrder(ui::Control* sender, void* args);
    void OnSortByName(ui::Control* sender, void* args);
    void OnSortByElevation(ui::Control* sender, void* args);
    void OnSave(ui::Control* sender, void* args);
    void OnBackup(ui::Control* sender, void* args);
    void OnDeleteSteelSections(ui::Control* sender, void* args);
    // The picks: the window hides while the command runs in the host's view.
    void OnPickScale(ui::Control* sender, void* args);
    void OnPickSteelLayer(ui::Control* sender, void* args);
    void OnBoxRecognize(ui::Control* sender, void* args);
    void OnEncloseRecognize(ui::Control* sender, void* args);
    void OnTableRecognize(ui::Control* sender, void* args);
    void OnPickCoreStirrup(ui::Control* sender, void* args);

    // The scale box shows the module's drawing scale.
    void ShowScale();
    // Recognised details into the chosen building's list: a name is cut before its first
    // blank; details of an existing name and range ask once ("同名同标高的大样%s已存在，是否
    // 覆盖？") whether to replace (Yes), keep both with "(重复)" (No) or drop them (Cancel).
    // Takes every non-null detail; an empty building is sorted afterwards.
    void AddRecognizedDetails(std::vector<std::unique_ptr<ZhuDaYang>>& details);

    std::uint64_t buildingId = 0;
    ui::ToolBar libraryToolBar;  // A, across the top
    ui::ToolBar listToolBar;     // C, over the building box and the tree
    ui::ToolBar drawingToolBar;  // B, over the drawing
    ui::ToolBar::ToolBarTextBox* scaleBox = nullptr;
    ColumnBuildingBox buildingBox;
    ui::PropertyGrid propertyList;
    ShuXinString nameRow{L"名称", L" ", {}, ShuXinString::kFreeText, false};
    ShuXinString stirrupRow{L"箍筋", L" ", {}, ShuXinString::kGradeDiameter, false};
    ShuXinString coreStirrupRow{L"核心箍", L" ", {}, ShuXinString::kDialogValue, false};
    ShuXinString topRow{L"止标高", L" ", {}, ShuXinString::kElevation, true};
    ShuXinString bottomRow{L"起标高", L" ", {}, ShuXinString::kElevation, true};
    ShuXinString typeRow{L"类型", L" ", {}, ShuXinString::kColumnType, false};
    ColumnListPanel listPanel{listToolBar, buildingBox, detailTree};
    ColumnDrawingPanel drawingView{drawingToolBar, drawingPanel};
    ui::SplitContainer leftSplit;
    ui::SplitContainer outerSplit;

private:
    ZhuDaYang* ShownDetail() const;
    // Clears the rows and shows nothing in the list.
    void ClearProperties();
    HTREEITEM AddDetailNode(HTREEITEM parent, DataBase_DaYang* entry, int selectedImage);
    // The shown entry's item selected and scrolled to, else the fallback.
    void SelectShownOr(HTREEITEM fallback);

    void RunPick(sys::CommandFunction command, sys::CompletionCallback completion);

    bool imagesLoaded_ = false;
};

// The module's one library window, null until first shown.
std::unique_ptr<Form_ZhuDaYang>& ColumnLibrarySlot();
// "柱大样库": with an open document the window, made on first use, shown modeless over the
// host's main window.
void ShowDetailLibrary();
// The window, when there is one, is emptied; with close also closed (a project was opened).
void ResetColumnLibraryWindow(bool close);

} // namespace pellimor
