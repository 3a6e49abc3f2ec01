/*
 * Runs a window that pairs the list of one building's node drawings with the detail editor. The
 * library's list owns the entries and the tree items only carry pointers to them, so the tree has
 * to follow whatever happens to the list. Choosing a building, a template or a sort order ends in
 * these two structures, while ShowDetail prepares the canvas before the base class takes over.
 * currentEntry marks the drawing being edited, and its edits are saved before the building changes
 * or the list is sorted. The module keeps one instance and reuses it on later openings.
 */
#include "plugins/pellimor/node/form_zao_xing.h"

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail_editor/da_yang_shapes.h"
#include "plugins/pellimor/node/node_library.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/ui/widgets/popup_menu.h"

namespace pellimor {
namespace {

constexpr int kImageOnly = 0;
constexpr int kTextOnly = 2;
constexpr int kTextRight = 0;
// The left part's share of the width.
constexpr double kLeftShare = 0.2;

// Gives null for a missing entry, an entry without a drawing and a drawing of another type alike.
// The callers then list the entry under an empty name.
ZaoXingDaYang* NodeDrawingOf(const DataBase_DaYang* entry) {
    if (entry == nullptr || entry->drawing == nullptr) return nullptr;
    return dynamic_cast<ZaoXingDaYang*>(entry->drawing.get());
}

DataListEx& BuildingList(std::uint64_t buildingId) { return Libraries().NodeDetailDb.ListFor(buildingId); }

} // namespace

Form_ZaoXing::Form_ZaoXing() {
    SetText(L"节点库");
    SetStartPosition(2);
    SetBorderStyle(6);
    SetMinimizeBox(true);
    // A negative width means that no size has been taken yet; TakeFirstSize tests for it and
    // ResetView sets it again on closing.
    rememberedWidth = rememberedHeight = -1;
    barType = sys::GradeDiameter{3, 6};
    detailTree.libraryKind = 2;
    // Only the starting mode: ShowDetail chooses it anew for the drawing that is entered.
    editorCanvas.mode = kShapedNodeDetail;
    treeToolBar.SetBounds(0, 0, 900, 24);
    treeToolBar.SetImageSize(24, 24);
    treeToolBar.AddButton(L"模板", ui::MakeEventHandler(this, &Form_ZaoXing::OnTemplateButton), 0, kTextOnly, kTextRight);
    treeToolBar.AddButton(L"标高排序", ui::MakeEventHandler(this, &Form_ZaoXing::OnSortByElevation), 0, kTextOnly,
                          kTextRight);
    treeToolBar.AddButton(L"名称排序", ui::MakeEventHandler(this, &Form_ZaoXing::OnSortByName), 0, kTextOnly, kTextRight);
    buildingBox.SetFont(L"宋体", 12);
    buildingBox.SelectedIndexChanged = ui::MakeEventHandler(this, &Form_ZaoXing::OnBuildingChanged);
    detailTree.SetFont(L"宋体", 12);
    detailTree.SetItemHeightScale(1.6f);
    AddChild(&treeToolBar);
    AddChild(&buildingBox);
    AddChild(&detailTree);
    AddChild(&drawingPanel);
    (void)kImageOnly;
}

// The window goes first, in the destructor's body, while the child controls and handlers held as
// members still exist and virtual calls still resolve to this class.
Form_ZaoXing::~Form_ZaoXing() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

LRESULT Form_ZaoXing::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A zero lParam marks a command from a menu and not from a child control, so a control's own
    // id cannot be taken for a template.
    if (message == WM_COMMAND && lParam == 0) {
        const int id = LOWORD(wParam);
        // The upper bound follows the number of templates: with three of them the ids 0x7A00 to
        // 0x7A02 are taken here, and other commands go on to the base class.
        if (id >= kFirstTemplateId && id < kFirstTemplateId + static_cast<int>(templates.size())) {
            AddFromTemplate(id - kFirstTemplateId);
            return 0;
        }
    }
    return Form_DaYang::WndProc(message, wParam, lParam);
}

// Works once, until ResetView clears the size. Without a main window nothing is remembered, so the
// next opening tries again. A client area of 1920 by 1000 gives a window of 1152 by 700.
void Form_ZaoXing::TakeFirstSize(HWND main) {
    if (rememberedWidth >= 0) return;
    RECT area{};
    if (main == nullptr || !GetClientRect(main, &area)) return;
    rememberedWidth = static_cast<int>((area.right - area.left) * 0.6);
    rememberedHeight = static_cast<int>((area.bottom - area.top) * 0.7);
    SetBounds(0, 0, rememberedWidth, rememberedHeight);
}

void Form_ZaoXing::OnLoad() {
    // The library has to be open before FillBuildings, which reads the building's list to fill the
    // tree.
    Libraries().OpenNodeLibrary();
    BuildTemplates();
    FillBuildings();
    Form_DaYang::OnLoad();
}

void Form_ZaoXing::OnSize(int width, int height) {
    // A height of 0, as a minimized window reports, keeps the old layout.
    if (height == 0) return;
    const int left = static_cast<int>(width * kLeftShare);
    const int t = treeToolBar.BarHeight() > 0 ? treeToolBar.BarHeight() : 24;
    treeToolBar.SetBounds(0, 0, left, t);
    constexpr int kBoxHeight = 24;
    buildingBox.SetBounds(0, t, left, kBoxHeight);
    // The tree takes what is left under the toolbar and the box, but never a negative height: 40
    // high with a bar of 24 would leave −8, which becomes 0.
    detailTree.SetBounds(0, t + kBoxHeight, left, height - t - kBoxHeight > 0 ? height - t - kBoxHeight : 0);
    drawingPanel.SetBounds(left, 0, width - left, height);
}

void Form_ZaoXing::FillBuildings() {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    sys::BuildingTable* current = database->GetBuilding(-1);
    buildingBox.Clear();
    int selected = -1;
    for (std::int32_t i = 0; i < database->BuildingCount(); ++i) {
        sys::BuildingTable* building = database->GetBuilding(i);
        if (building == nullptr) continue;
        const wchar_t* name = building->Name();
        buildingBox.AddItem(name == nullptr || *name == L'\0' ? L"默认" : name);
        if (current != nullptr && building->BuildingId() == current->BuildingId()) selected = i;
    }
    buildingBox.SetSelectedIndex(selected);
    const std::uint64_t id = current != nullptr ? current->BuildingId() : 0;
    // The tree is refilled only for another building or when it has no items, so filling the box
    // again does not disturb the present selection.
    if (id != buildingId || detailTree.GetChildItem(nullptr) == nullptr) {
        buildingId = id;
        RefillTree();
    }
}

void Form_ZaoXing::BuildTemplates() {
    if (templates.empty()) templates = BuildNodeTemplates();
}

// The template is cloned, so editing the new drawing leaves the template as it was. The released
// pointer is owned again at once, because AddEntry is told to add it to the library.
void Form_ZaoXing::AddFromTemplate(int index) {
    if (index < 0 || index >= static_cast<int>(templates.size())) return;
    std::unique_ptr<ZaoXingDaYang> copy = templates[static_cast<std::size_t>(index)]->Clone();
    AddEntry(std::make_unique<DataBase_DaYang>(std::move(copy)).release(), true, true);
}

void Form_ZaoXing::ShowDetail(DataBase_DaYang* entry, bool entering) {
    ZaoXingDaYang* drawing = NodeDrawingOf(entry);
    if (entering && drawing != nullptr) {
        // Mode and outline are set before the base class is called, since that call loads the
        // drawing into the view. On leaving, nothing is changed here.
        editorCanvas.mode = NodeViewModeFor(*drawing) == kNodeCountViewMode ? kAnchoredShapedNodeDetail : kShapedNodeDetail;
        if (BianKuang_Base* outline = drawing->FirstOutline()) outline->OffsetEdges(drawing->pathOffset);
    }
    Form_DaYang::ShowDetail(entry, entering);
}

// With addToLibrary the list takes ownership of the entry; without it the entry must already have
// an owner that outlives the tree item, which keeps only the pointer.
void Form_ZaoXing::AddEntry(DataBase_DaYang* entry, bool addToLibrary, bool select) {
    if (entry == nullptr) return;
    if (addToLibrary) BuildingList(buildingId).Add(std::unique_ptr<DataBase_DaYang>(entry));
    const ZaoXingDaYang* drawing = NodeDrawingOf(entry);
    HTREEITEM item = detailTree.InsertItem(TVI_ROOT, drawing != nullptr ? drawing->name.c_str() : L"", 1, 1, entry);
    if (select && item != nullptr) {
        detailTree.SelectItem(item);
        detailTree.ScrollToItem(item);
        detailTree.Invalidate();
    }
}

void Form_ZaoXing::RemoveEntryItem(HTREEITEM item) {
    if (item == nullptr) return;
    // Cleared first, so that no later step saves the view into an entry that is about to be
    // destroyed.
    currentEntry = nullptr;
    auto* entry = static_cast<DataBase_DaYang*>(detailTree.GetItemData(item));
    DataListEx& list = BuildingList(buildingId);
    if (entry != nullptr) {
        // The entry is found by its address, since names may repeat. The pointer is not followed
        // after RemoveAt has dropped the entry.
        for (int i = 0; i < list.Count(); ++i)
            if (list.At(i) == entry) {
                list.RemoveAt(i);
                break;
            }
        detailTree.DeleteItem(item);
    }
    // With no drawing left to select, the canvas would go on showing the removed one, so it is
    // emptied here.
    if (list.Count() == 0) {
        LoadDaYangShapes(editorCanvas, nullptr);
        editorCanvas.Redraw();
    }
}

void Form_ZaoXing::RemoveAllEntries() {
    BuildingList(buildingId).Clear();
    detailTree.Clear();
    LoadDaYangShapes(editorCanvas, nullptr);
    editorCanvas.Redraw();
}

std::unique_ptr<DaYang> Form_ZaoXing::NewDetail() { return std::make_unique<ZaoXingDaYang>(); }

void Form_ZaoXing::ResetView(bool close) {
    const ui::EventHandler handler = detailTree.SelectionChanged;
    // The handler is taken out while the tree is cleared, so the disappearing items cause no
    // selection events. The entries themselves stay in the library, and the open drawing is not
    // saved.
    detailTree.SelectionChanged = ui::EventHandler();
    detailTree.Clear();
    detailTree.SelectionChanged = handler;
    currentEntry = nullptr;
    if (!close) return;
    rememberedWidth = rememberedHeight = -1;
    if (Hwnd() != nullptr) CloseWithResult(1);
}

// Rebuilds the items from the building's list and selects the last one. The handler is silent
// while the items change but is back before SelectItem, so that this selection is reported and the
// drawing can be shown.
void Form_ZaoXing::RefillTree() {
    const ui::EventHandler handler = detailTree.SelectionChanged;
    detailTree.SelectionChanged = ui::EventHandler();
    detailTree.Clear();
    DataListEx& list = BuildingList(buildingId);
    HTREEITEM last = nullptr;
    for (int i = 0; i < list.Count(); ++i) {
        const ZaoXingDaYang* drawing = NodeDrawingOf(list.At(i));
        last = detailTree.InsertItem(TVI_ROOT, drawing != nullptr ? drawing->name.c_str() : L"", 1, 2, list.At(i));
    }
    detailTree.SelectionChanged = handler;
    if (last != nullptr) {
        detailTree.SelectItem(last);
        return;
    }
    // Reached only with an empty list: what is still open is saved while currentEntry points to
    // it, then the canvas is emptied.
    if (currentEntry != nullptr) SaveCurrentDetail();
    currentEntry = nullptr;
    LoadDaYangShapes(editorCanvas, nullptr);
    editorCanvas.Redraw();
}

void Form_ZaoXing::SortLibrary(NodeSortMode mode) {
    DataListEx& list = BuildingList(buildingId);
    if (list.Count() == 0) return;
    // Saved before sorting, so that a name or elevation just edited counts in the new order.
    if (currentEntry != nullptr) SaveCurrentDetail();
    DataBase_DaYang* remembered = currentEntry;
    SortNodeLibrary(list, mode);
    const ui::EventHandler handler = detailTree.SelectionChanged;
    detailTree.SelectionChanged = ui::EventHandler();
    detailTree.Clear();
    HTREEITEM keep = nullptr, last = nullptr;
    for (int i = 0; i < list.Count(); ++i) {
        const ZaoXingDaYang* drawing = NodeDrawingOf(list.At(i));
        last = detailTree.InsertItem(TVI_ROOT, drawing != nullptr ? drawing->name.c_str() : L"", 1, 2, list.At(i));
        // The entry that was open is recognised by its pointer, which is how the selection follows
        // it to its new place.
        if (list.At(i) == remembered) keep = last;
    }
    if (keep == nullptr) keep = last;
    detailTree.SelectItem(keep);
    detailTree.ScrollToItem(keep);
    detailTree.Invalidate();
    // Unlike in RefillTree the handler returns only after the selection, so the drawing that is
    // already open is not loaded a second time.
    detailTree.SelectionChanged = handler;
}

void Form_ZaoXing::OnBuildingChanged(ui::Control*, void*) {
    sys::Database* database = OpenDatabase();
    sys::BuildingTable* building = database != nullptr ? database->GetBuilding(buildingBox.GetSelectedIndex()) : nullptr;
    if (building == nullptr) return;
    // The open drawing is saved while buildingId still names its own building; only then does the
    // id change and the tree follow.
    if (currentEntry != nullptr) SaveCurrentDetail();
    currentEntry = nullptr;
    buildingId = building->BuildingId();
    RefillTree();
}

void Form_ZaoXing::OnTemplateButton(ui::Control*, void*) {
    BuildTemplates();
    ui::PopupMenu menu;
    for (std::size_t i = 0; i < templates.size(); ++i)
        menu.AddItem(templates[i]->name.c_str(), kFirstTemplateId + static_cast<int>(i));
    menu.ShowAtCursor(Hwnd());
}

void Form_ZaoXing::OnSortByElevation(ui::Control*, void*) { SortLibrary(NodeSortMode::kByElevation); }
void Form_ZaoXing::OnSortByName(ui::Control*, void*) { SortLibrary(NodeSortMode::kByName); }

// The static pointer starts empty and is handed out by reference, so OpenNodeLibraryWindow can put
// the form into it.
std::unique_ptr<Form_ZaoXing>& NodeLibraryForm() {
    static std::unique_ptr<Form_ZaoXing> form;
    return form;
}

void OpenNodeLibraryWindow() {
    if (OpenDocument() == nullptr) return;
    std::unique_ptr<Form_ZaoXing>& form = NodeLibraryForm();
    if (form == nullptr) form = std::make_unique<Form_ZaoXing>();
    sys::Application* app = GetHostApplication();
    HWND main = app != nullptr ? app->GetMainWindow() : nullptr;
    // The size is taken before showing; on later openings the call returns at once and the user's
    // window is left alone.
    form->TakeFirstSize(main);
    form->ShowModeless(main);
}

void ResetNodeLibraryWindow(bool close) {
    if (Form_ZaoXing* form = NodeLibraryForm().get()) form->ResetView(close);
}

} // namespace pellimor
