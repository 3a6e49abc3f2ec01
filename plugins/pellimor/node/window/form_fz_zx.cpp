/*
 * Runs the side panel from which node details are placed in the project. The building box chooses
 * a building, whose library list fills the tree; each tree item carries its library entry as item
 * data. A click stores the detail in clickedDetail and starts a document command, which takes the
 * detail from there. Placing by name gives the command a lookup into the same list instead. The
 * single window lives in NodePlacementForm, and both commands reach it through that.
 */
#include "plugins/pellimor/node/window/form_fz_zx.h"

#include "plugins/pellimor/common/building_box.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/node/node_placement.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"

namespace pellimor {
namespace {

constexpr int kToolStrip = 180;
constexpr int kImageAndText = 1;
constexpr int kTextRight = 0;

// Null until the window is first opened and again after its holder is reset, so the commands check
// it.
Form_FZ_ZX* PlacementWindow() { return NodePlacementForm().get(); }

} // namespace

Form_FZ_ZX::Form_FZ_ZX() {
    SetText(L"绘制节点");
    toolBar.SetFont(L"宋体", 14);
    toolBar.SetBounds(0, 0, 400, 24);
    toolBar.AddButton(L"刷新", ui::MakeEventHandler(this, &Form_FZ_ZX::OnRefresh), 0, kImageAndText, kTextRight);
    toolBar.AddButton(L"名称放置", ui::MakeEventHandler(this, &Form_FZ_ZX::OnPlaceByName), 1, kImageAndText,
                      kTextRight);
    buildingBox.SetFont(L"宋体", 12);
    buildingBox.SetBounds(0, 24, 900, 24);
    buildingBox.SelectedIndexChanged = ui::MakeEventHandler(this, &Form_FZ_ZX::OnBuildingChanged);
    detailTree.SetFont(L"宋体", 12);
    detailTree.SetItemHeightScale(1.2f);
    detailTree.ItemClick = ui::MakeEventHandler(this, &Form_FZ_ZX::OnTreeItemClick);
    AddChild(&toolBar);
    AddChild(&buildingBox);
    AddChild(&detailTree);
}

// The native window goes first, while the toolbar, box and tree members it hosts still exist;
// members are destroyed only after this body.
Form_FZ_ZX::~Form_FZ_ZX() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

// The node library is opened before the buildings are filled in, because filling the tree reads
// the library's list.
void Form_FZ_ZX::OnLoad() {
    if (!BeginLoad()) return;
    Libraries().OpenNodeLibrary();
    SetText(L"绘制节点");
    toolBar.LoadImageStrip(sys::ModuleInstance(), kToolStrip, 16, 16, RGB(255, 255, 255));
    ui::Form::OnLoad();
    // A window made shown gets no show message: it is filled as it loads.
    FillBuildings();
}

void Form_FZ_ZX::OnShown() { FillBuildings(); }

// The toolbar, the box and the tree are stacked from the top. A box that reports no height yet
// counts as 24. With a toolbar of 24 and a height of 600 the tree gets 552; in a window too low
// for the bars it gets 0 instead of a negative height.
void Form_FZ_ZX::OnSize(int width, int height) {
    const int t = toolBar.LayoutInParent();
    int boxWidth = 0, b = 0;
    buildingBox.GetClientSize(&boxWidth, &b);
    if (b <= 0) b = 24;
    buildingBox.SetBounds(0, t, width, b);
    detailTree.SetBounds(0, t + b, width, height - t - b > 0 ? height - t - b : 0);
}

// Without a building to choose, the previous building id and the tree stay as they were.
void Form_FZ_ZX::FillBuildings() {
    const std::optional<std::uint64_t> id = FillBuildingBox(buildingBox);
    if (!id) return;
    buildingId = *id;
    RefillTree();
}

int Form_FZ_ZX::RefillTree() {
    detailTree.Clear();
    // The remembered click is dropped with the items, so a refilled tree cannot start the
    // placement of a detail from the earlier list.
    clickedDetail = nullptr;
    DataListEx& list = Libraries().NodeDetailDb.ListFor(buildingId);
    for (int i = 0; i < list.Count(); ++i) {
        DataBase_DaYang* entry = list.At(i);
        const ZaoXingDaYang* detail = DrawingAs<const ZaoXingDaYang>(entry);
        // An entry without a node drawing still gets an item, with an empty label, so that items
        // and list entries stay one to one.
        detailTree.InsertItem(TVI_ROOT, detail != nullptr ? detail->name.c_str() : L"", 0, 0, entry);
    }
    return list.Count();
}

// The comparison is exact, including case and spaces. Where two details share a name, the one
// earlier in the list wins.
const ZaoXingDaYang* Form_FZ_ZX::FindDetailByName(const std::wstring& name) const {
    DataListEx& list = Libraries().NodeDetailDb.ListFor(buildingId);
    for (int i = 0; i < list.Count(); ++i) {
        const ZaoXingDaYang* detail = DrawingAs<const ZaoXingDaYang>(list.At(i));
        if (detail != nullptr && detail->name == name) return detail;
    }
    return nullptr;
}

const ZaoXingDaYang* Form_FZ_ZX::SelectedDetail() {
    HTREEITEM item = detailTree.GetSelectedItem();
    if (item == nullptr) return nullptr;
    // The item data must be cast back to the entry type stored by RefillTree before the drawing is
    // taken from it.
    return DrawingAs<const ZaoXingDaYang>(static_cast<const DataBase_DaYang*>(detailTree.GetItemData(item)));
}

void Form_FZ_ZX::OnBuildingChanged(ui::Control*, void*) {
    sys::Database* database = OpenDatabase();
    // The box's index is used directly as the database's building index, so the box must list the
    // buildings in database order.
    sys::BuildingTable* building = database != nullptr ? database->GetBuilding(buildingBox.GetSelectedIndex()) : nullptr;
    if (building == nullptr) return;
    buildingId = building->BuildingId();
    RefillTree();
}

// The item is selected whoever sends the event, but only the tree's own click places a node.
// clickedDetail is set before the command starts, since the command reads it; an entry without a
// node drawing starts nothing.
void Form_FZ_ZX::OnTreeItemClick(ui::Control* sender, void* item) {
    if (item == nullptr) return;
    detailTree.SelectItem(static_cast<HTREEITEM>(item));
    if (sender != &detailTree) return;
    clickedDetail = DrawingAs<const ZaoXingDaYang>(static_cast<const DataBase_DaYang*>(detailTree.GetItemData(static_cast<HTREEITEM>(item))));
    if (clickedDetail == nullptr) return;
    if (sys::Document* document = OpenDocument()) document->RunCommand(PlaceSelectedNode);
}

void Form_FZ_ZX::OnRefresh(ui::Control*, void*) { RefillTree(); }

void Form_FZ_ZX::OnPlaceByName(ui::Control*, void*) {
    if (sys::Document* document = OpenDocument()) document->RunCommand(PlaceNodeByName);
}

// Hands out the holder itself, so a caller can create the window in it or destroy it.
std::unique_ptr<Form_FZ_ZX>& NodePlacementForm() {
    static std::unique_ptr<Form_FZ_ZX> window;
    return window;
}

void OpenNodePlacement() {
    sys::Document* document = OpenDocument();
    if (document == nullptr) return;
    std::unique_ptr<Form_FZ_ZX>& window = NodePlacementForm();
    if (window == nullptr) window = std::make_unique<Form_FZ_ZX>();
    // Without an editor the window has been made and is kept, but is not shown.
    if (sys::Editor* editor = document->GetEditor()) editor->ShowPanel(window.get());
}

void PlaceSelectedNode() {
    Form_FZ_ZX* window = PlacementWindow();
    const ZaoXingDaYang* detail = window != nullptr ? window->clickedDetail : nullptr;
    if (detail == nullptr) return;
    // A known detail goes with false and no lookup; PlaceNodeByName passes true, no detail and a
    // lookup.
    PlaceNodeCommand(false, detail, nullptr);
}

void PlaceNodeByName() {
    Form_FZ_ZX* window = PlacementWindow();
    if (window == nullptr) return;
    // The lookup holds the plain window pointer and searches the building current at the time of
    // the call, so the window has to outlive the command.
    PlaceNodeCommand(true, nullptr, [window](const std::wstring& name) { return window->FindDetailByName(name); });
}

} // namespace pellimor
