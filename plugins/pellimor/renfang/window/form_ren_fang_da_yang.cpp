/*
 * Builds the door library window and keeps its tree, property rows and canvas in step with the
 * project's list of details. That list owns the entries; tree items and currentEntry merely point
 * at them, so the pointers have to go before or together with the entries. ShowDetail carries an
 * entry to the canvas and the rows, and OnPropertyChanged carries an accepted row value back into
 * the detail and its tree text. A single instance sits in a static slot and is reused from one
 * show to the next, and ResetView empties it when the project changes.
 */
#include "plugins/pellimor/renfang/window/form_ren_fang_da_yang.h"

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/detail_editor/da_yang_shapes.h"
#include "plugins/pellimor/renfang/ren_fang_da_yang.h"
#include "plugins/pellimor/renfang/ren_fang_templates.h"
#include "plugins/pellimor/renfang/window/door_canvas_mode.h"
#include "plugins/pellimor/renfang/window/door_drawing_tools.h"
#include "plugins/pellimor/renfang/window/door_window_size.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace pellimor {
namespace {

constexpr int kFormRenFangDaYangImageOnly = 0;
constexpr int kFormRenFangDaYangTextRight = 0;
constexpr int kSideBySide = 1;
constexpr int kFormRenFangDaYangStacked = 0;
constexpr int kDoorLibraryKind = 1;
// The tree's pictures are the column library tree's, so both libraries look alike; every door
// entry shows image 1.
constexpr int kEntryImage = 1;

DataListEx& DoorList() { return Libraries().OpenRenFangLibrary(); }

} // namespace

Form_RenFangDaYang::Form_RenFangDaYang() {
    SetText(L"人防大样库");
    SetStartPosition(2);
    SetBorderStyle(6);
    SetMinimizeBox(true);
    SetMaximizeBox(true);
    // -1 means that no size is remembered; ResetView puts the same value back after closing.
    rememberedWidth = rememberedHeight = -1;
    detailTree.libraryKind = kDoorLibraryKind;
    detailTree.SetFont(L"宋体", 12);
    detailTree.SetItemHeightScale(1.6f);
    // The chosen detail's name in red, on the tree's own background.
    detailTree.SetSelectionColors(RGB(255, 0, 0), 0);
    treeToolBar.SetBounds(0, 0, 900, 24);
    treeToolBar.SetImageSize(24, 24);
    // The popup handler is a method of the base form, so the object is cast to that class to match
    // it.
    treeToolBar.AddButton(L"", ui::MakeEventHandler(static_cast<Form_DaYang*>(this), &Form_DaYang::ShowTemplatePopup), 0, kFormRenFangDaYangImageOnly, kFormRenFangDaYangTextRight);
    drawingToolBar.SetBounds(0, 0, 900, 24);
    drawingToolBar.SetImageSize(24, 24);
    AddDoorDrawingTools(drawingToolBar, *this);
    // Single selection with a rubber line on empty space, zoomed to the extents at the first paint.
    drawingPanel.SetAttachFlags(7);
    rows.SetChangeHandler(ui::MakeEventHandler(this, &Form_RenFangDaYang::OnPropertyChanged));
    // The inner split stacks the tree over the rows, half and half. The outer split gives this
    // column 20 percent and the drawing the rest: about 200 of a width of 1000.
    innerSplit.SetOrientation(kFormRenFangDaYangStacked);
    innerSplit.SetSplitPercent(50);
    innerSplit.AddChild(&treePanel);
    innerSplit.AddChild(&rows.grid);
    outerSplit.SetOrientation(kSideBySide);
    outerSplit.SetSplitPercent(20);
    outerSplit.AddChild(&innerSplit);
    outerSplit.AddChild(&drawingView);
    AddChild(&outerSplit);
}

Form_RenFangDaYang::~Form_RenFangDaYang() {
    // The native window goes here, while the panels, rows and toolbars still exist; by the time
    // the base destructor runs, these members are already destroyed.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void Form_RenFangDaYang::OnLoad() {
    SizeDoorDetailWindow(*this);
    DoorList();
    LoadLibraryPictures(treeToolBar, drawingToolBar);
    RefillTree();
    Form_DaYang::OnLoad();
}

void Form_RenFangDaYang::OnSize(int width, int height) {
    // A minimized window reports size 0 by 0. Skipping it keeps the last layout instead of
    // squeezing the panes to nothing.
    if (height == 0) return;
    outerSplit.SetBounds(0, 0, width, height);
}

void Form_RenFangDaYang::AddBuiltInTemplates() {
    // The loop variable is a non-const reference so that the detail can be moved out of the
    // temporary result, which lives until the loop ends.
    for (RenFangTemplate& t : BuildRenFangTemplates()) AddTemplate(std::move(t.detail), t.name);
}

void Form_RenFangDaYang::ShowDetail(DataBase_DaYang* entry, bool entering) {
    // The mode is set before the base form takes the entry; null or a detail that is no lintel
    // gives the sill mode. With entering false the canvas stays untouched and just the rows are
    // refreshed.
    if (entering) {
        editorCanvas.mode = DoorCanvasMode(entry != nullptr ? entry->drawing.get() : nullptr);
        Form_DaYang::ShowDetail(entry, entering);
    }
    if (const RenFangDaYang* detail = DrawingAs<RenFangDaYang>(entry)) rows.Show(*detail);
}

void Form_RenFangDaYang::PreviewTemplate(DaYang* detail) {
    if (detail != nullptr) previewCanvas.mode = DoorCanvasMode(detail);
    Form_DaYang::PreviewTemplate(detail);
}

void Form_RenFangDaYang::OnPropertyChanged(ui::Control*, void*) {
    RenFangDaYang* detail = DrawingAs<RenFangDaYang>(currentEntry);
    // A refused value ends here. After an accepted one the item text is set whichever row changed,
    // since the handler ignores its arguments and does not know the row.
    if (detail == nullptr || !rows.Apply(*detail, editorCanvas)) return;
    if (HTREEITEM item = FindTreeItem(currentEntry)) detailTree.SetItemText(item, detail->name.c_str());
}

// With addToLibrary the list takes ownership of the raw pointer, so the caller must have released
// it and must not free it. Without it the entry has to be owned elsewhere and outlive its tree
// item.
void Form_RenFangDaYang::AddEntry(DataBase_DaYang* entry, bool addToLibrary, bool select) {
    if (entry == nullptr) return;
    if (addToLibrary) DoorList().Add(std::unique_ptr<DataBase_DaYang>(entry));
    const RenFangDaYang* detail = DrawingAs<RenFangDaYang>(entry);
    HTREEITEM item = detailTree.InsertItem(TVI_ROOT, detail != nullptr ? detail->name.c_str() : L"", kEntryImage,
                                           kEntryImage, entry);
    if (select && item != nullptr) ShowTreeItem(item);
}

void Form_RenFangDaYang::RemoveEntryItem(HTREEITEM item) {
    // If nothing was removed, the view and rows keep their detail; otherwise both are emptied so
    // that they do not show an entry that has left the list.
    if (item == nullptr || !RemoveTreeEntry(item, DoorList())) return;
    ShowNoDetail();
    rows.Clear();
}

void Form_RenFangDaYang::RemoveAllEntries() {
    DoorList().Clear();
    detailTree.Clear();
    currentEntry = nullptr;
    ShowNoDetail();
}

std::unique_ptr<DaYang> Form_RenFangDaYang::NewDetail() { return std::make_unique<RenFangDaYang>(); }

// The project's list is not touched here, just the pointers into it. With close false the window
// stays open and empty.
void Form_RenFangDaYang::ResetView(bool close) {
    Quietly([&] { detailTree.Clear(); });
    rows.Clear();
    currentEntry = nullptr;
    if (!close) return;
    // Closing remembers the window's size, so the window is closed at once (result 1, as
    // CloseWithResult would post it) and the size forgotten afterwards: the next show starts
    // at 60 % × 70 % of the main window again.
    if (Hwnd() != nullptr) SendMessageW(Hwnd(), WM_CLOSE, 1, 0);
    rememberedWidth = rememberedHeight = -1;
}

void Form_RenFangDaYang::RefillTree() {
    DataListEx& list = DoorList();
    Quietly([&] {
        detailTree.Clear();
        // An entry without a door detail still gets an item, with an empty text, so item positions
        // match list positions: three entries give three items even if the second has no door
        // detail.
        for (int i = 0; i < list.Count(); ++i) {
            const RenFangDaYang* detail = DrawingAs<RenFangDaYang>(list.At(i));
            detailTree.InsertItem(TVI_ROOT, detail != nullptr ? detail->name.c_str() : L"", kEntryImage, kEntryImage,
                                  list.At(i));
        }
    });
}

std::unique_ptr<Form_RenFangDaYang>& RenFangLibrarySlot() {
    static std::unique_ptr<Form_RenFangDaYang> form;
    return form;
}

void ShowRenFangLibraryWindow() {
    if (OpenDocument() == nullptr) return;
    std::unique_ptr<Form_RenFangDaYang>& form = RenFangLibrarySlot();
    if (form == nullptr) form = std::make_unique<Form_RenFangDaYang>();
    sys::Application* app = GetHostApplication();
    HWND main = app != nullptr ? app->GetMainWindow() : nullptr;
    // Without an application the owner is null and the window is shown without one.
    form->ShowModeless(main);
}

void ResetRenFangLibraryWindow(bool close) {
    if (Form_RenFangDaYang* form = RenFangLibrarySlot().get()) form->ResetView(close);
}

} // namespace pellimor
