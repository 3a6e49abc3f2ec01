#include "plugins/pellimor/detail_editor/form_da_yang.h"

#include <cstdint>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/detail_editor/annotate_stirrup_command.h"
#include "plugins/pellimor/detail_editor/bar_edit_commands.h"
#include "plugins/pellimor/detail_editor/bar_placement_commands.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_shapes.h"
#include "plugins/pellimor/detail_editor/detail_editor_values.h"
#include "plugins/pellimor/detail_editor/draw_stirrup_command.h"
#include "plugins/pellimor/detail_editor/drawing_aid_commands.h"
#include "plugins/pellimor/detail_editor/form_cun_mo_ban.h"
#include "plugins/pellimor/detail_editor/modify_bg_form.h"
#include "plugins/pellimor/detail_editor/stirrup_notation_command.h"
#include "plugins/pellimor/detail_editor/stirrup_hook_commands.h"
#include "plugins/pellimor/detail_editor/vertex_to_arc_command.h"
#include "plugins/pellimor/views/form_lj_syt.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/ui/control/event_args.h"
#include "tolvek/ui/plugin/window_thread_call.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

namespace {

// The libraries' shared pictures: the list and drawing tool strips, the tree's group and
// detail images.
constexpr int kLibraryListStrip = 172, kLibraryDrawingStrip = 179;
constexpr int kLibraryGroupImage = 195, kLibraryDetailImage = 197;

int ShowMessage(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
    return MessageBoxW(owner, text, caption, type);
}

} // namespace

LRESULT DetailCanvasHost::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE && canvas_.Window() == nullptr) canvas_.Attach(hwnd_, attachFlags_);
    if (ui::RunSentWindowCall(message, kRunHere, lParam)) return 1;
    return Control::WndProc(message, wParam, lParam);
}

Form_DaYang::MessageFunction& Form_DaYang::Messages() {
    static MessageFunction function = &ShowMessage;
    return function;
}

Form_DaYang::Form_DaYang() {
    editorStirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C8@200");
    editorCanvas.ownerWindow = this;
    editorCanvas.mode = kColumnDetail;
    editorCanvas.coverDistance = 40;
    detailTree.SelectionChanged = ui::MakeEventHandler(this, &Form_DaYang::OnDetailSelected);
    detailTree.MenuCommand = ui::MakeEventHandler(this, &Form_DaYang::OnDetailTreeCommand);
    drawingPanel.KeyDown = ui::MakeEventHandler(this, &Form_DaYang::OnDrawingKeyDown);
    previewCanvas.hidden = true;
}

Form_DaYang::~Form_DaYang() {
    if (templatePopup.Hwnd() != nullptr) DestroyWindow(templatePopup.Hwnd());
    previewCanvas.Detach();
    previewCanvas.Clear();
    // The command thread must not outlive the shapes it works on.
    editorCanvas.StopCommand();
    editorCanvas.Detach();
    editorCanvas.Clear();
}

void Form_DaYang::ShowDetail(DataBase_DaYang* entry, bool entering) {
    if (!entering || entry == nullptr) return;
    LoadDaYangShapes(editorCanvas, entry->drawing.get());
    if (editorCanvas.Window() != nullptr) editorCanvas.ZoomExtents();
}

void Form_DaYang::AddEntry(DataBase_DaYang*, bool, bool) {}
void Form_DaYang::RemoveEntryItem(HTREEITEM) {}
void Form_DaYang::RemoveAllEntries() {}

const wchar_t* Form_DaYang::TemplateFolder() const {
    return L"";
}

bool Form_DaYang::IsSingleDetailEditor() const {
    return false;
}

void Form_DaYang::ShowSelectedBarDot(const DianJin_TuY*) {}

void Form_DaYang::SaveCurrentDetail() {
    if (currentEntry == nullptr || currentEntry->drawing == nullptr) return;
    // A command still asking for points would otherwise add its shape to the next detail.
    editorCanvas.StopCommand();
    SaveShapesToDaYang(editorCanvas, currentEntry->drawing.get(), true);
}

void Form_DaYang::OnDetailSelected(ui::Control*, void*) {
    auto* entry = static_cast<DataBase_DaYang*>(detailTree.GetItemData(detailTree.GetSelectedItem()));
    if (entry == nullptr || entry == currentEntry) return;
    if (currentEntry != nullptr) {
        ShowDetail(currentEntry, false);
        SaveCurrentDetail();
    }
    currentEntry = entry;
    ShowDetail(entry, true);
}

void Form_DaYang::OnClosed() {
    if (HWND window = Hwnd(); window != nullptr && !IsIconic(window)) {
        if (IsZoomed(window)) {
            rememberedWidth = rememberedHeight = 0;
        } else {
            RECT box{};
            GetWindowRect(window, &box);
            rememberedWidth = box.right - box.left;
            rememberedHeight = box.bottom - box.top;
        }
    }
    if (currentEntry != nullptr) {
        SaveCurrentDetail();
        currentEntry = nullptr;
    }
    Form::OnClosed();
}

void Form_DaYang::StartAtRememberedSize() {
    if (rememberedWidth > 0 && rememberedHeight > 0) {
        SetStartPosition(2);
        SetBounds(0, 0, rememberedWidth, rememberedHeight);
    } else {
        SetStartPosition(3);
    }
}

void Form_DaYang::TakeFirstSize(HWND main) {
    if (rememberedWidth >= 0) return;
    RECT area{};
    if (main == nullptr || !GetClientRect(main, &area)) return;
    rememberedWidth = static_cast<int>((area.right - area.left) * 0.6);
    rememberedHeight = static_cast<int>((area.bottom - area.top) * 0.7);
    SetBounds(0, 0, rememberedWidth, rememberedHeight);
}

void Form_DaYang::LoadLibraryPictures(ui::ToolBar& listBar, ui::ToolBar& drawingBar) {
    listBar.LoadImageStrip(sys::ModuleInstance(), kLibraryListStrip, 16, 16, RGB(255, 255, 255));
    drawingBar.LoadImageStrip(sys::ModuleInstance(), kLibraryDrawingStrip, 16, 16, RGB(255, 255, 255));
    detailTree.SetImageSize(16, 16);
    detailTree.AddImage(sys::ModuleInstance(), kLibraryGroupImage, RGB(255, 255, 255));
    detailTree.AddImage(sys::ModuleInstance(), kLibraryDetailImage, RGB(255, 255, 255));
    detailTree.AddImage(sys::ModuleInstance(), kLibraryDetailImage, RGB(255, 255, 255));
}

void Form_DaYang::UndoEdit(ui::Control*, void*) {
    editorCanvas.Undo();
    editorCanvas.Redraw();
}

void Form_DaYang::RedoEdit(ui::Control*, void*) {
    editorCanvas.Redo();
    editorCanvas.Redraw();
}

void Form_DaYang::OnDrawStirrup(ui::Control*, void*) {
    RunEditorCommand(&DrawStirrup);
}

void Form_DaYang::OnPlaceBarsEvenly(ui::Control*, void*) {
    RunEditorCommand(barSpacing != 0 ? &PlaceBarsBySpacing : &PlaceBarsByCount);
}

void Form_DaYang::OnPlaceBarsOnLine(ui::Control*, void*) {
    RunEditorCommand(&PlaceBarsOnBarLine);
}

void Form_DaYang::OnSwapStubLevels(ui::Control*, void*) {
    RunEditorCommand(static_cast<sys::QuickDraw::CommandFunction>(&SwapStubLevels));
}

void Form_DaYang::OnBarTypeChanged(ui::Control*, void* args) {
    const auto* changed = static_cast<const ui::ToolBar::TextChangedArgs*>(args);
    auto* box = changed != nullptr ? dynamic_cast<ui::ToolBar::ToolBarTextBox*>(changed->item) : nullptr;
    if (box == nullptr) return;
    DetailEditorValues values{barType, barCount, barSpacing};
    const std::wstring shown =
        values.ApplyBarTypeBoxText(box->Text(), changed->previous != nullptr ? changed->previous : L"");
    barType = values.barType;
    barCount = values.barCount;
    barSpacing = values.barSpacing;
    box->SetText(shown.c_str());
}

void Form_DaYang::AttachBarTypePicker(ui::ToolBar::ToolBarComboBox* box) {
    if (box == nullptr) return;
    barTypePicker.SetTarget(&barType);
    barTypePicker.SetOwnerItem(box);
    box->SetCustomDropDown(&barTypePicker);
    box->SetText(barTypePicker.SpecText().c_str());
}

void Form_DaYang::OnPlaceBars(ui::Control*, void*) {
    RunEditorCommand(&PlaceBars);
}

void Form_DaYang::OnModifyBars(ui::Control*, void*) {
    RunEditorCommand(&ModifyBars);
}

void Form_DaYang::OnDeleteItems(ui::Control*, void*) {
    RunEditorCommand(&DeleteItems);
}

void Form_DaYang::OnDrawingKeyDown(ui::Control*, void* args) {
    const auto* key = static_cast<const ui::KeyEventArgs*>(args);
    if (key != nullptr && key->key == VK_DELETE) RunEditorCommand(&DeleteSelection);
}

void Form_DaYang::OnSetStirrupNotation(ui::Control*, void*) {
    RunEditorCommand(&SetStirrupNotation);
}

void Form_DaYang::OnVertexToArc(ui::Control*, void*) {
    RunEditorCommand(&VertexToArc);
}

void Form_DaYang::OnAnnotateStirrup(ui::Control*, void*) {
    RunEditorCommand(&AnnotateStirrup);
}

void Form_DaYang::OnSetHookKind(ui::Control*, void* args) {
    hookKind = static_cast<int>(reinterpret_cast<std::intptr_t>(args));
    RunEditorCommand(&SetStirrupHook);
}

void Form_DaYang::AddHookKindDropDown(ui::ToolBar& bar) {
    ui::ToolBar::ToolBarDropDownButton* hooks = bar.AddDropDownButton(L"", 10);
    hooks->SetTip(L"箍筋弯钩");
    hooks->Items().AddItem(L"135度弯钩", 0);
    hooks->Items().AddItem(L"180度弯钩", 1);
    hooks->Items().AddItem(L"90度弯钩", 2);
    hooks->Items().AddItem(L"无钩", 3);
    bar.DropDownItemClicked = ui::MakeEventHandler(this, &Form_DaYang::OnSetHookKind);
}

void Form_DaYang::OnReverseLineBarHook(ui::Control*, void*) {
    RunEditorCommand(&ReverseLineBarHook);
}

void Form_DaYang::OnDrawPolyline(ui::Control*, void*) {
    RunEditorCommand(&DrawPolylineShape);
}

void Form_DaYang::OnDrawRectangle(ui::Control*, void*) {
    RunEditorCommand(&DrawRectangleShape);
}

void Form_DaYang::OnDrawReferenceLine(ui::Control*, void*) {
    RunEditorCommand(&DrawReferenceLines);
}

void Form_DaYang::OnOffset(ui::Control*, void*) {
    RunEditorCommand(&OffsetShape);
}

void Form_DaYang::OnBundleInnerLine(ui::Control*, void* args) {
    if (const auto* box = static_cast<const ui::ToolBar::ToolBarCheckBox*>(args)) SetBundleInnerLine(box->IsChecked());
}

void Form_DaYang::SetBundleInnerLine(bool ticked) {
    BianKuang_TuY* outline = editorCanvas.FirstOutline();
    if (outline == nullptr) return;
    // The distance of the paired bars' lines, not the drawing's cover.
    constexpr double kPairedBarLine = 40;
    if (ticked)
        outline->AddInnerBarLine(kPairedBarLine);
    else
        outline->OffsetEdges(kPairedBarLine);
    editorCanvas.Redraw();
}

void Form_DaYang::OnDrawHooklessBar(ui::Control*, void*) {
    RunEditorCommand(&DrawHooklessBar);
}

void Form_DaYang::OnAnnotate(ui::Control*, void*) {
    RunEditorCommand(&DimensionMeasureCommand);
}

void Form_DaYang::OnDrawRectStirrup(ui::Control*, void*) {
    RunEditorCommand(&DrawRectStirrup);
}

void Form_DaYang::OnStirrupFromBars(ui::Control*, void*) {
    RunEditorCommand(&StirrupFromBars);
}

std::unique_ptr<DaYang> Form_DaYang::CopyOf(const DaYang& detail) {
    sys::MemoryStream stream(1024);
    detail.Write(stream);
    sys::MemoryStream reading(stream.Data(), stream.Size());
    std::unique_ptr<DaYang> copy = NewDetail();
    try {
        copy->Read(reading);
    } catch (...) {
        return nullptr;
    }
    return copy;
}

bool Form_DaYang::RouteDetailTreeCommand(int id) {
    switch (id) {
    case TreeView_DY::kSaveAsTemplate: SaveAsTemplate(&detailTree, nullptr); return true;
    case TreeView_DY::kCopy: CopyDetail(&detailTree, nullptr); return true;
    case TreeView_DY::kDelete: DeleteDetail(&detailTree, nullptr); return true;
    case TreeView_DY::kDeleteAll: DeleteAllDetails(&detailTree, nullptr); return true;
    case TreeView_DY::kDeleteCollection: DeleteCollection(&detailTree, nullptr); return true;
    case TreeView_DY::kModifyElevation:
        if (detailTree.libraryKind != 0) return false;
        ModifyCollectionElevation(&detailTree, nullptr);
        return true;
    default: return false;
    }
}

void Form_DaYang::OnDetailTreeCommand(ui::Control*, void* args) {
    RouteDetailTreeCommand(static_cast<int>(LOWORD(reinterpret_cast<std::uintptr_t>(args))));
}

void Form_DaYang::SaveAsTemplate(ui::Control*, void*) {
    Form_CunMoBan dialog(*this);
    Form_CunMoBan::Show()(dialog, Hwnd());
}

void Form_DaYang::CopyDetail(ui::Control*, void*) {
    auto* entry = static_cast<DataBase_DaYang*>(detailTree.GetItemData(detailTree.GetSelectedItem()));
    if (entry == nullptr || entry->drawing == nullptr) return;
    // The selected entry may be the one being edited: its copy takes the edits so far.
    if (entry == currentEntry) SaveCurrentDetail();
    std::unique_ptr<DaYang> copy = CopyOf(*entry->drawing);
    if (copy == nullptr) return;
    AddEntry(std::make_unique<DataBase_DaYang>(std::move(copy)).release(), true, true);
}

void Form_DaYang::DeleteDetail(ui::Control*, void*) {
    HTREEITEM item = detailTree.GetSelectedItem();
    if (item == nullptr) return;
    std::wstring text;
    detailTree.GetItemText(item, text);
    const std::wstring question = L"是否删除大样:" + text;
    if (Messages()(Hwnd(), question.c_str(), L"删除", MB_YESNO) == IDYES) RemoveEntryItem(item);
}

void Form_DaYang::DeleteAllDetails(ui::Control*, void*) {
    if (Messages()(Hwnd(), L"是否删除全部大样？", L"删除", MB_YESNO) == IDNO) return;
    currentEntry = nullptr;
    Quietly([&] {
        RemoveAllEntries();
        ResetView(false);
    });
}

void Form_DaYang::DeleteCollection(ui::Control*, void*) {
    HTREEITEM node = detailTree.GetSelectedItem();
    if (node == nullptr) return;
    std::wstring text;
    detailTree.GetItemText(node, text);
    const std::wstring question = L"是否删除大样集合:" + text;
    if (Messages()(Hwnd(), question.c_str(), L"删除", MB_YESNO) == IDNO) return;
    currentEntry = nullptr;
    Quietly([&] {
        for (HTREEITEM child = detailTree.GetChildItem(node); child != nullptr;) {
            HTREEITEM next = detailTree.GetNextSiblingItem(child);
            RemoveEntryItem(child);
            child = next;
        }
        detailTree.DeleteItem(node);
        detailTree.Invalidate();
    });
}

void Form_DaYang::ModifyCollectionElevation(ui::Control*, void*) {
    HTREEITEM node = detailTree.GetSelectedItem();
    if (node == nullptr) return;
    std::wstring text, start, end;
    detailTree.GetItemText(node, text);
    SplitCollectionElevations(text, start, end);
    ModifyBGForm dialog(start, end);
    if (ModifyBGForm::Show()(dialog, Hwnd()) == 1) ChangeCollectionElevation(dialog.startText, dialog.endText);
}

void Form_DaYang::ChangeCollectionElevation(const std::wstring&, const std::wstring&) {}

void Form_DaYang::ShowTreeItem(HTREEITEM item) {
    detailTree.SelectItem(item);
    detailTree.ScrollToItem(item);
    detailTree.Invalidate();
}

void Form_DaYang::ShowNoDetail() {
    LoadDaYangShapes(editorCanvas, nullptr);
    editorCanvas.Redraw();
}

bool Form_DaYang::RemoveTreeEntry(HTREEITEM item, DataListEx& list) {
    currentEntry = nullptr;
    if (const auto* entry = static_cast<const DataBase_DaYang*>(detailTree.GetItemData(item))) {
        list.Remove(entry);
        detailTree.DeleteItem(item);
    }
    return list.Count() == 0;
}

HTREEITEM Form_DaYang::FindTreeItem(const DataBase_DaYang* entry) {
    if (entry == nullptr) return nullptr;
    if (detailTree.Hwnd() == nullptr) return nullptr;
    auto* first =
        reinterpret_cast<HTREEITEM>(SendMessageW(detailTree.Hwnd(), TVM_GETNEXTITEM, TVGN_ROOT, 0));
    for (HTREEITEM top = first; top != nullptr; top = detailTree.GetNextSiblingItem(top)) {
        void* data = detailTree.GetItemData(top);
        if (data == entry) return top;
        if (data != nullptr) continue;
        for (HTREEITEM child = detailTree.GetChildItem(top); child != nullptr;
             child = detailTree.GetNextSiblingItem(child))
            if (detailTree.GetItemData(child) == entry) return child;
    }
    return nullptr;
}

DaYang* Form_DaYang::CurrentDetail() const {
    return currentEntry != nullptr ? currentEntry->drawing.get() : nullptr;
}

void Form_DaYang::RunEditorCommand(sys::QuickDraw::CommandFunction fn) {
    if (editorCanvas.Window() == nullptr) return;
    editorCanvas.RunCommand(fn, true);
}

bool Form_DaYang::RunOnUiThread(const std::function<void()>& fn) {
    const HWND window = drawingPanel.Hwnd();
    if (window == nullptr || !IsWindow(window)) return false;
    ui::RunOnWindowThread(window, DetailCanvasHost::kRunHere, fn);
    return true;
}

} // namespace pellimor
