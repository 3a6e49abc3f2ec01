/*
 * Runs the node library window: a building's details in a tree, the chosen drawing on a canvas and
 * its properties in a grid. The building's list owns the entries; the tree items and currentEntry
 * only point at them. Code that switches building or sorts therefore saves the current drawing
 * first, then rebuilds the tree from the list. Commands that wait for a pick start through
 * RunEditorCommand and return to the window's thread to touch form or shapes. The common behaviour
 * of detail windows comes from Form_DaYang, whose steps are extended here for shaped nodes.
 */
#include "plugins/pellimor/node/window/form_zao_xing.h"

#include <string>
#include <vector>

#include "plugins/pellimor/common/building_box.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail_editor/da_yang_shapes.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/node/node_library.h"
#include "plugins/pellimor/node/window/base_point_command.h"
#include "plugins/pellimor/node/window/node_detail_tools.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"

namespace pellimor {
namespace {

constexpr int kImageOnly = 0;
constexpr int kTextOnly = 2;
constexpr int kFormZaoXingTextRight = 0;
constexpr int kStacked = 0;
constexpr int kSideBySide = 1;
// A renamed drawing's tree label holds 29 characters.
constexpr std::size_t kTreeLabelCapacity = 30;

// The filter for picking on the canvas: only bar dots can be chosen when an anchorage is matched.
bool IsBarDot(sys::QuickDraw::IShape* shape) {
    return dynamic_cast<DianJin_TuY*>(shape) != nullptr;
}

DataListEx& BuildingList(std::uint64_t buildingId) { return Libraries().NodeDetailDb.ListFor(buildingId); }

} // namespace

Form_ZaoXing::Form_ZaoXing() {
    SetText(L"节点库");
    SetStartPosition(2);
    SetBorderStyle(6);
    SetMinimizeBox(true);
    // -1 stands for no remembered size; ResetView returns to it when it closes the window.
    rememberedWidth = rememberedHeight = -1;
    barType = sys::GradeDiameter{3, 6};
    drawingPanel.SetAttachFlags(kNodeViewAttachFlags);
    detailTree.libraryKind = 2;
    editorCanvas.mode = kShapedNodeDetail;
    treeToolBar.SetBounds(0, 0, 900, 24);
    treeToolBar.SetImageSize(24, 24);
    // The template button shows its picture alone.
    treeToolBar.AddButton(L"", ui::MakeEventHandler(static_cast<Form_DaYang*>(this), &Form_DaYang::ShowTemplatePopup), 0,
                          kImageOnly, kFormZaoXingTextRight);
    treeToolBar.AddButton(L"标高排序", ui::MakeEventHandler(this, &Form_ZaoXing::OnSortByElevation), 0, kTextOnly,
                          kFormZaoXingTextRight);
    treeToolBar.AddButton(L"名称排序", ui::MakeEventHandler(this, &Form_ZaoXing::OnSortByName), 0, kTextOnly, kFormZaoXingTextRight);
    drawingToolBar.SetBounds(0, 0, 900, 24);
    drawingToolBar.SetImageSize(24, 24);
    // The handlers are filled in before the tools are added, because AddNodeDetailTools receives
    // them together with the default offset. The box it answers can be null, which ShowDetail
    // checks.
    NodeDetailToolHandlers handlers;
    handlers.basePoint = ui::MakeEventHandler(this, &Form_ZaoXing::OnBasePointClicked);
    handlers.pathOffsetChanged = ui::MakeEventHandler(this, &Form_ZaoXing::OnPathOffsetBox);
    pathBox = AddNodeDetailTools(drawingToolBar, *this, IsFormworkHost(), ZaoXingDaYang::kDefaultPathOffset, handlers);
    buildingBox.SetFont(L"宋体", 12);
    buildingBox.SelectedIndexChanged = ui::MakeEventHandler(this, &Form_ZaoXing::OnBuildingChanged);
    detailTree.SetFont(L"宋体", 12);
    detailTree.SetItemHeightScale(1.6f);
    propertyGrid.SetFont(L"宋体", 10);
    propertyGrid.PropertyValueChanged = ui::MakeEventHandler(this, &Form_ZaoXing::OnPropertyChanged);
    anchorageProperty.Click = ui::MakeEventHandler(this, &Form_ZaoXing::MatchAnchorage);
    // Only the name row is present at first; the anchorage row joins it while a bar dot is
    // selected.
    propertyGrid.AddProperty(&nameProperty);
    // The left fifth of the window holds the tree above the property grid, half the height each;
    // the drawing view takes the rest.
    leftSplit.SetOrientation(kStacked);
    leftSplit.SetSplitPercent(50);
    leftSplit.AddChild(&treePanel);
    leftSplit.AddChild(&propertyGrid);
    mainSplit.SetOrientation(kSideBySide);
    mainSplit.SetSplitPercent(20);
    mainSplit.AddChild(&leftSplit);
    mainSplit.AddChild(&viewPanel);
    AddChild(&mainSplit);
}

// The native window is destroyed while the member controls and splitters it hosts are still alive.
Form_ZaoXing::~Form_ZaoXing() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

// The library must be open before the tree is filled from it. The toolbar pictures are loaded
// once, however often the form loads.
void Form_ZaoXing::OnLoad() {
    StartAtRememberedSize();
    Libraries().OpenNodeLibrary();
    if (!picturesLoaded_) {
        picturesLoaded_ = true;
        LoadLibraryPictures(treeToolBar, drawingToolBar);
    }
    FillBuildings();
    Form_DaYang::OnLoad();
}

void Form_ZaoXing::OnSize(int width, int height) {
    // A minimised window reports a height of 0; the splitter keeps its last layout then.
    if (height == 0) return;
    mainSplit.SetBounds(0, 0, width, height);
}

void Form_ZaoXing::FillBuildings() {
    const std::optional<std::uint64_t> id = FillBuildingBox(buildingBox);
    if (!id) return;
    // The tree is rebuilt only for another building or when it is empty, so loading the window
    // again for the same building keeps the items and the selection.
    if (*id != buildingId || detailTree.GetChildItem(nullptr) == nullptr) {
        buildingId = *id;
        RefillTree();
    }
}

void Form_ZaoXing::AddBuiltInTemplates() {
    for (std::unique_ptr<ZaoXingDaYang>& drawing : BuildNodeTemplates()) {
        // The name is copied before the drawing is moved away, since the pointer is empty
        // afterwards.
        const std::wstring name = drawing->name;
        AddTemplate(std::move(drawing), name);
    }
}

void Form_ZaoXing::PreviewTemplate(DaYang* detail) {
    // The canvas mode is set before the base class shows the preview; a null detail leaves the
    // mode as it is.
    if (detail != nullptr) previewCanvas.mode = kShapedNodeDetail;
    Form_DaYang::PreviewTemplate(detail);
}

// On entering, the canvas mode, the cover distance and the outline's offset edges are prepared
// before the base class shows the entry. With entering false none of these is touched, so the
// outline is not offset a second time by that call.
void Form_ZaoXing::ShowDetail(DataBase_DaYang* entry, bool entering) {
    ZaoXingDaYang* drawing = DrawingAs<ZaoXingDaYang>(entry);
    if (entering && drawing != nullptr) {
        if (pathBox != nullptr) pathBox->SetText(std::to_wstring(drawing->pathOffset).c_str());
        // A drawing in bar-count view gets the anchored mode, any other the ordinary one. Both
        // branches assign, so the mode of the previously shown drawing does not linger.
        editorCanvas.mode = NodeViewModeFor(*drawing) == kNodeCountViewMode ? kAnchoredShapedNodeDetail : kShapedNodeDetail;
        editorCanvas.coverDistance = drawing->pathOffset;
        if (BianKuang_Base* outline = drawing->FirstOutline()) outline->OffsetEdges(drawing->pathOffset);
    }
    Form_DaYang::ShowDetail(entry, entering);
    if (drawing == nullptr) return;
    nameProperty.value = drawing->name;
    // The target was a dot of the canvas's earlier content, so it is dropped together with its row
    // in the grid.
    anchorageTarget = nullptr;
    propertyGrid.Clear();
    propertyGrid.AddProperty(&nameProperty);
}

void Form_ZaoXing::ClearProperties() {
    anchorageTarget = nullptr;
    propertyGrid.Clear();
    propertyGrid.Invalidate();
}

void Form_ZaoXing::ShowSelectedBarDot(const DianJin_TuY* dot) {
    ShowItemProperties(dot);
}

void Form_ZaoXing::ShowItemProperties(const DianJin_TuY* dot) {
    const ZaoXingDaYang* drawing = DrawingAs<ZaoXingDaYang>(currentEntry);
    if (drawing == nullptr) return;
    // The canvas's own (changeable) dot of that address, or none.
    anchorageTarget = nullptr;
    // The given pointer is only compared with the dots now on the canvas and never followed. A dot
    // that is no longer there leaves the target null, and the grid then shows the name alone.
    std::vector<DianJin_TuY*> dots;
    editorCanvas.CollectBarDots(dots);
    for (DianJin_TuY* live : dots)
        if (live == dot) anchorageTarget = live;
    nameProperty.value = drawing->name;
    anchorageProperty.value = anchorageTarget != nullptr ? anchorageTarget->Label() : std::wstring();
    propertyGrid.Clear();
    propertyGrid.AddProperty(&nameProperty);
    if (anchorageTarget != nullptr) propertyGrid.AddProperty(&anchorageProperty);
}

// Serves both rows of the grid: the label is written back whenever a dot is the target, even if
// only the name changed. The tree is touched only after a real change of name.
void Form_ZaoXing::OnPropertyChanged(ui::Control*, void*) {
    ZaoXingDaYang* drawing = DrawingAs<ZaoXingDaYang>(currentEntry);
    if (drawing == nullptr) return;
    const bool renamed = nameProperty.value != drawing->name;
    if (renamed) drawing->name = nameProperty.value;
    if (anchorageTarget != nullptr) anchorageTarget->SetLabel(anchorageProperty.value);
    if (!renamed) return;
    if (HTREEITEM item = FindTreeItem(currentEntry)) {
        // The label holds 29 characters; a longer name shows its beginning.
        const std::wstring label = drawing->name.substr(0, kTreeLabelCapacity - 1);
        detailTree.SetItemText(item, label.c_str());
    }
}

// The command function captures nothing and finds its form again through the canvas's owner
// window. It reads the grid's value on the window's thread, waits for the pick outside it, and
// returns to it to change the dots. The value is taken before the pick, so later edits in the grid
// do not alter it.
void Form_ZaoXing::MatchAnchorage(ui::Control*, void*) {
    RunEditorCommand([](sys::QuickDraw* quick) {
        auto* canvas = dynamic_cast<DaYang_Quick*>(quick);
        auto* form = canvas != nullptr ? dynamic_cast<Form_ZaoXing*>(canvas->ownerWindow) : nullptr;
        if (form == nullptr) return;
        std::wstring value;
        form->RunOnUiThread([&] { value = form->anchorageProperty.value; });
        std::vector<sys::QuickDraw::IShape*> picked;
        // A cancelled or empty pick ends the command before an undo record is begun.
        if (canvas->GetShapes(L"选择要匹配的钢筋", &IsBarDot, &picked, nullptr, nullptr) != 1 || picked.empty()) return;
        form->RunOnUiThread([&] {
            // One record spans all picked dots, so a single undo takes the whole match back. Each
            // dot is recorded before its label changes.
            canvas->BeginRecord();
            for (sys::QuickDraw::IShape* shape : picked)
                if (auto* dot = dynamic_cast<DianJin_TuY*>(shape)) {
                    canvas->RecordModify(dot);
                    dot->SetLabel(value);
                }
            canvas->EndRecord();
            canvas->Redraw();
        });
    });
}

void Form_ZaoXing::OnBasePointClicked(ui::Control*, void*) {
    const ZaoXingDaYang* drawing = DrawingAs<ZaoXingDaYang>(currentEntry);
    // A drawing in bar-count mode keeps its origin: the button does nothing for it.
    if (drawing != nullptr && drawing->UsesBarCounts()) return;
    RunEditorCommand(&BasePointCommand);
}

void Form_ZaoXing::OnPathOffsetBox(ui::Control*, void* args) {
    if (const auto* event = static_cast<const ui::ToolBar::TextChangedArgs*>(args)) OnPathOffsetChanged(*this, *event);
}

void Form_ZaoXing::AddEntry(DataBase_DaYang* entry, bool addToLibrary, bool select) {
    if (entry == nullptr) return;
    // With addToLibrary the list takes ownership of the raw pointer, so the caller must not own it
    // as well. Without it the entry has to be owned elsewhere already, because the tree item
    // merely points at it.
    if (addToLibrary) BuildingList(buildingId).Add(std::unique_ptr<DataBase_DaYang>(entry));
    const ZaoXingDaYang* drawing = DrawingAs<ZaoXingDaYang>(entry);
    HTREEITEM item = detailTree.InsertItem(TVI_ROOT, drawing != nullptr ? drawing->name.c_str() : L"", 1, 1, entry);
    if (select && item != nullptr) ShowTreeItem(item);
}

void Form_ZaoXing::RemoveEntryItem(HTREEITEM item) {
    // The view and the properties are emptied only if the entry was really removed.
    if (item == nullptr || !RemoveTreeEntry(item, BuildingList(buildingId))) return;
    ShowNoDetail();
    ClearProperties();
}

void Form_ZaoXing::RemoveAllEntries() {
    BuildingList(buildingId).Clear();
    detailTree.Clear();
    ShowNoDetail();
    ClearProperties();
}

std::unique_ptr<DaYang> Form_ZaoXing::NewDetail() { return std::make_unique<ZaoXingDaYang>(); }

// The current entry is dropped without being saved, unlike when the building changes or the list
// is sorted. With close false the window stays open with an empty tree.
void Form_ZaoXing::ResetView(bool close) {
    Quietly([&] { detailTree.Clear(); });
    currentEntry = nullptr;
    ClearProperties();
    if (!close) return;
    rememberedWidth = rememberedHeight = -1;
    if (Hwnd() != nullptr) CloseWithResult(1);
}

// Rebuilds the tree inside Quietly, then selects the last item outside it, so three entries end
// with the third one selected. An empty list has nothing to select, and the view and properties
// are cleared instead.
void Form_ZaoXing::RefillTree() {
    DataListEx& list = BuildingList(buildingId);
    HTREEITEM last = nullptr;
    Quietly([&] {
        detailTree.Clear();
        for (int i = 0; i < list.Count(); ++i) {
            const ZaoXingDaYang* drawing = DrawingAs<ZaoXingDaYang>(list.At(i));
            last = detailTree.InsertItem(TVI_ROOT, drawing != nullptr ? drawing->name.c_str() : L"", 1, 2, list.At(i));
        }
    });
    if (last != nullptr) {
        detailTree.SelectItem(last);
        return;
    }
    if (currentEntry != nullptr) SaveCurrentDetail();
    currentEntry = nullptr;
    ShowNoDetail();
    ClearProperties();
}

// The drawing is saved before sorting, so the order is built from its current state. The selected
// entry is remembered by address, because its index changes: if it moves from first to third
// place, the third item is the one shown. Without a remembered entry the last item is shown.
void Form_ZaoXing::SortLibrary(NodeSortMode mode) {
    DataListEx& list = BuildingList(buildingId);
    if (list.Count() == 0) return;
    if (currentEntry != nullptr) SaveCurrentDetail();
    DataBase_DaYang* remembered = currentEntry;
    SortNodeLibrary(list, mode);
    Quietly([&] {
        detailTree.Clear();
        HTREEITEM keep = nullptr, last = nullptr;
        for (int i = 0; i < list.Count(); ++i) {
            const ZaoXingDaYang* drawing = DrawingAs<ZaoXingDaYang>(list.At(i));
            last = detailTree.InsertItem(TVI_ROOT, drawing != nullptr ? drawing->name.c_str() : L"", 1, 2, list.At(i));
            if (list.At(i) == remembered) keep = last;
        }
        ShowTreeItem(keep != nullptr ? keep : last);
    });
}

void Form_ZaoXing::OnBuildingChanged(ui::Control*, void*) {
    sys::Database* database = OpenDatabase();
    sys::BuildingTable* building = database != nullptr ? database->GetBuilding(buildingBox.GetSelectedIndex()) : nullptr;
    if (building == nullptr) return;
    // Saving comes before the building id changes. currentEntry is then cleared, so RefillTree
    // does not save the same drawing again when the new building's list is empty.
    if (currentEntry != nullptr) SaveCurrentDetail();
    currentEntry = nullptr;
    buildingId = building->BuildingId();
    RefillTree();
}

void Form_ZaoXing::OnSortByElevation(ui::Control*, void*) { SortLibrary(NodeSortMode::kByElevation); }
void Form_ZaoXing::OnSortByName(ui::Control*, void*) { SortLibrary(NodeSortMode::kByName); }

std::unique_ptr<Form_ZaoXing>& NodeLibraryForm() {
    static std::unique_ptr<Form_ZaoXing> form;
    return form;
}

// Without an open document no window is made. Later calls reuse the same form, and its first size
// is settled before it is shown.
void OpenNodeLibraryWindow() {
    if (OpenDocument() == nullptr) return;
    std::unique_ptr<Form_ZaoXing>& form = NodeLibraryForm();
    if (form == nullptr) form = std::make_unique<Form_ZaoXing>();
    sys::Application* app = GetHostApplication();
    HWND main = app != nullptr ? app->GetMainWindow() : nullptr;
    form->TakeFirstSize(main);
    form->ShowModeless(main);
}

void ResetNodeLibraryWindow(bool close) {
    // A window that was never opened is not created just to be reset.
    if (Form_ZaoXing* form = NodeLibraryForm().get()) form->ResetView(close);
}

} // namespace pellimor
