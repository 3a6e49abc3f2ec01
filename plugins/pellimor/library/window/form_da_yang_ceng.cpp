#include "plugins/pellimor/library/window/form_da_yang_ceng.h"

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace pellimor {
namespace {

constexpr int kToolStrip = 180;
constexpr int kImageAndText = 1;
constexpr int kTextRight = 0;
constexpr int kStacked = 0;
constexpr int kWholeHeight = 100;
constexpr int kResultsShown = 50;

Form_DaYang_Ceng* Panel() { return ColumnPlacementSlot().get(); }

} // namespace

Form_DaYang_Ceng::Form_DaYang_Ceng() {
    SetText(L"放置柱");
    toolBar.SetFont(L"宋体", 14);
    toolBar.SetBounds(0, 0, 400, 24);
    toolBar.SetImageSize(24, 24);
    toolBar.AddButton(L"刷新", ui::MakeEventHandler(this, &Form_DaYang_Ceng::OnRefresh), 0, kImageAndText, kTextRight);
    toolBar.AddButton(L"名称放置", ui::MakeEventHandler(this, &Form_DaYang_Ceng::OnPlaceByNameClicked), 1,
                      kImageAndText, kTextRight);
    toolBar.AddButton(L"自动放置", ui::MakeEventHandler(this, &Form_DaYang_Ceng::OnAutoPlaceClicked), 2,
                      kImageAndText, kTextRight);
    startStub = toolBar.AddComboBox(L"起始桩", 34, false, 1);
    startStub->AddItem(L"高桩\n低桩");
    startStub->SetSelectedIndex(0);
    buildingBox.SetFont(L"宋体", 12);
    buildingBox.SetBounds(0, 24, 900, 24);
    buildingBox.SelectedIndexChanged = ui::MakeEventHandler(this, &Form_DaYang_Ceng::OnBuildingChanged);
    detailTree.SetFont(L"宋体", 12);
    detailTree.SetItemHeightScale(1.2f);
    detailTree.ItemClick = ui::MakeEventHandler(this, &Form_DaYang_Ceng::OnDetailItemClicked);
    resultsLabel.SetText(L"定位（单击柱）");
    resultsLabel.SetFont(L"宋体", 12);
    closeResults.SetText(L"关闭");
    closeResults.SetFont(L"宋体", 12);
    closeResults.Click = ui::MakeEventHandler(this, &Form_DaYang_Ceng::OnCloseResultsClicked);
    resultsTree.SetFont(L"宋体", 12);
    resultsTree.SetCheckBoxes(true);
    resultsTree.ItemClick = ui::MakeEventHandler(this, &Form_DaYang_Ceng::OnResultItemClicked);
    split.SetOrientation(kStacked);
    split.SetSplitPercent(kWholeHeight);
    split.AddChild(&upperPanel);
    split.AddChild(&lowerPanel);
    AddChild(&split);
}

Form_DaYang_Ceng::~Form_DaYang_Ceng() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void Form_DaYang_Ceng::OnLoad() {
    if (!BeginLoad()) return;
    if (!libraryRead_) {
        libraryRead_ = true;
        Libraries().OpenColumnLibrary();
    }
    SetText(L"放置柱");
    toolBar.LoadImageStrip(sys::ModuleInstance(), kToolStrip, 16, 16, RGB(255, 255, 255));
    ui::Form::OnLoad();
    // A window made shown gets no show message: it is filled as it loads.
    FillBuildings();
}

void Form_DaYang_Ceng::OnShown() { FillBuildings(); }

LRESULT Form_DaYang_Ceng::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && lParam != 0) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->hwndFrom == GetParent(Hwnd()) && header->code == kFloorChangedCode) RefreshDetailList();
    }
    if (message == kResultsMessage && wParam == 1) {
        ShowPlacementResults();
        split.SetSplitPercent(kResultsShown);
        return 1;
    }
    if (message == kClearResultsMessage) {
        ClearPlacementResults();
        return 1;
    }
    return ui::SidePanelForm::WndProc(message, wParam, lParam);
}

bool Form_DaYang_Ceng::OnNotify(WPARAM wParam, NMHDR* header, LRESULT* result) {
    if (header != nullptr && header->hwndFrom == GetParent(Hwnd()) && header->code == kFloorChangedCode) {
        RefreshDetailList();
        return true;
    }
    return ui::Form::OnNotify(wParam, header, result);
}

void Form_DaYang_Ceng::OnSize(int width, int height) {
    split.SetBounds(0, 0, width, height);
}

void Form_DaYang_Ceng::FillBuildings() {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    sys::BuildingTable* current = database->GetBuilding(-1);
    buildingBox.Clear();
    int selected = 0;
    for (std::int32_t i = 0; i < database->BuildingCount(); ++i) {
        sys::BuildingTable* building = database->GetBuilding(i);
        if (building == nullptr) continue;
        const wchar_t* name = building->Name();
        buildingBox.AddItem(name == nullptr || *name == L'\0' ? L"默认" : name);
        if (current != nullptr && building->BuildingId() == current->BuildingId()) selected = i;
    }
    buildingBox.SetSelectedIndex(selected);
    buildingId = current != nullptr ? current->BuildingId() : 0;
    RefreshDetailList();
}

DataListEx& Form_DaYang_Ceng::BuildingList() {
    return Libraries().ColumnDetailDb.ListFor(buildingId);
}

void Form_DaYang_Ceng::RefreshDetailList() {
    detailTree.Clear();
    clickedEntry_ = nullptr;
    sys::Database* database = OpenDatabase();
    int storey = 0, bottom = 0;
    if (database != nullptr && GetFloorInfo(database->CurrentFloorId(), nullptr, &storey, &bottom)) {
        floor.storeyHeight = storey;
        floor.bottomElevation = bottom;
    }
    for (DataBase_DaYang* entry : DetailsForFloor(BuildingList(), floor)) {
        const ZhuDaYang* detail = DrawingAs<const ZhuDaYang>(entry);
        detailTree.InsertItem(TVI_ROOT, DetailListText(*detail).c_str(), 0, 0, entry);
    }
}

const ZhuDaYang* Form_DaYang_Ceng::ClickedDetail() const {
    if (clickedEntry_ == nullptr) return nullptr;
    // The library may have deleted the entry since the list was filled.
    const DataListEx& list = Libraries().ColumnDetailDb.ListFor(buildingId);
    for (int i = 0; i < list.Count(); ++i)
        if (list.At(i) == clickedEntry_) return DrawingAs<const ZhuDaYang>(clickedEntry_);
    return nullptr;
}

bool Form_DaYang_Ceng::StartsWithHighStub() const {
    return startStub != nullptr && startStub->FindText() == 0;
}

void Form_DaYang_Ceng::ShowPlacementResults() {
    resultsTree.Clear();
    // Each item carries its place in the results (from 1), which holds its position.
    const std::vector<PlacementResults::Item> items = results.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        HTREEITEM item = resultsTree.InsertItem(TVI_ROOT, items[i].text.c_str(), 0, 0,
                                                reinterpret_cast<void*>(static_cast<std::uintptr_t>(i + 1)));
        if (item != nullptr) resultsTree.SetItemChecked(item, false);
    }
}

void Form_DaYang_Ceng::ClearPlacementResults() {
    results.Clear();
    resultsTree.Clear();
}

void Form_DaYang_Ceng::OnRefresh(ui::Control*, void*) { RefreshDetailList(); }

// The stub choice is read here, on the window's thread; the command thread reads only the request.
void Form_DaYang_Ceng::OnPlaceByNameClicked(ui::Control*, void*) {
    request.firstHighStub = StartsWithHighStub();
    if (sys::Document* document = OpenDocument()) document->RunCommand(PlaceByNameCommand);
}

void Form_DaYang_Ceng::OnAutoPlaceClicked(ui::Control*, void*) {
    request.firstHighStub = StartsWithHighStub();
    if (sys::Document* document = OpenDocument()) document->RunCommandThen(AutoPlaceCommand, ReenableMainWindow);
}

void Form_DaYang_Ceng::OnDetailItemClicked(ui::Control*, void* item) {
    if (item == nullptr) return;
    detailTree.SelectItem(static_cast<HTREEITEM>(item));
    clickedEntry_ = static_cast<const DataBase_DaYang*>(detailTree.GetItemData(static_cast<HTREEITEM>(item)));
    if (ClickedDetail() == nullptr) return;
    request.firstHighStub = StartsWithHighStub();
    if (sys::Document* document = OpenDocument()) document->RunCommand(PlaceSelectedCommand);
}

void Form_DaYang_Ceng::OnBuildingChanged(ui::Control*, void*) {
    sys::Database* database = OpenDatabase();
    sys::BuildingTable* building = database != nullptr ? database->GetBuilding(buildingBox.GetSelectedIndex()) : nullptr;
    if (building == nullptr) return;
    buildingId = building->BuildingId();
    RefreshDetailList();
}

void Form_DaYang_Ceng::OnResultItemClicked(ui::Control*, void* item) {
    if (item == nullptr) return;
    const auto index = reinterpret_cast<std::uintptr_t>(resultsTree.GetItemData(static_cast<HTREEITEM>(item)));
    const std::vector<PlacementResults::Item> items = results.Items();
    if (index == 0 || index > items.size()) return;
    sys::Editor* editor = sys::OpenEditor();
    if (editor != nullptr) editor->SetViewRotation(items[index - 1].position);
}

void Form_DaYang_Ceng::OnCloseResultsClicked(ui::Control*, void*) {
    split.SetSplitPercent(kWholeHeight);
}

std::unique_ptr<Form_DaYang_Ceng>& ColumnPlacementSlot() {
    static std::unique_ptr<Form_DaYang_Ceng> panel;
    return panel;
}

void ShowPlacementPanel() {
    sys::Document* document = OpenDocument();
    if (document == nullptr) return;
    std::unique_ptr<Form_DaYang_Ceng>& panel = ColumnPlacementSlot();
    if (panel == nullptr) panel = std::make_unique<Form_DaYang_Ceng>();
    if (sys::Editor* editor = document->GetEditor()) editor->ShowPanel(panel.get());
}

void PlaceSelectedCommand() {
    Form_DaYang_Ceng* panel = Panel();
    const ZhuDaYang* detail = panel != nullptr ? panel->ClickedDetail() : nullptr;
    if (detail == nullptr) return;
    panel->request.mode = PlacementMode::kByList;
    panel->request.detail = detail;
    RunPlacement(panel->request, panel->floor, panel->results);
}

void PlaceByNameCommand() {
    Form_DaYang_Ceng* panel = Panel();
    if (panel == nullptr) return;
    panel->request.mode = PlacementMode::kByName;
    panel->request.details = &panel->BuildingList();
    RunPlacement(panel->request, panel->floor, panel->results);
}

void AutoPlaceCommand() {
    Form_DaYang_Ceng* panel = Panel();
    if (panel == nullptr) return;
    panel->request.mode = PlacementMode::kAutomatic;
    panel->request.details = &panel->BuildingList();
    // The tree belongs to the UI thread: it is emptied and filled there, while this thread
    // waits. A cancelled box leaves the panel as it was.
    const auto send = [panel](UINT message, WPARAM wParam) {
        if (panel->Hwnd() != nullptr) SendMessageW(panel->Hwnd(), message, wParam, 0);
    };
    panel->request.resultsTree.clear = [send] { send(Form_DaYang_Ceng::kClearResultsMessage, 0); };
    panel->request.resultsTree.show = [send] { send(Form_DaYang_Ceng::kResultsMessage, 1); };
    RunPlacement(panel->request, panel->floor, panel->results);
    panel->request.resultsTree = {};
}

void ReenableMainWindow() {
    sys::Application* app = GetHostApplication();
    if (HWND main = app != nullptr ? app->GetMainWindow() : nullptr) EnableWindow(main, TRUE);
}

} // namespace pellimor
