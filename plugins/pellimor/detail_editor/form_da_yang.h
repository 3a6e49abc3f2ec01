// Form_DaYang: the base window of every section-detail (大样) editor. It owns the detail
// tree, the editor canvas in its drawing panel and the editor values that the drawing
// commands read; derived windows supply the library (how entries are added and removed,
// what a new detail is) and their own toolbars and property pane.
//
// The template pop-up (form_da_yang_templates.cpp) shows the templates of the window's folder
// beside a preview drawing; choosing one adds a copy of it as a new entry.
//
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/templates/detail_template_folder.h"
#include "plugins/pellimor/detail_editor/from_zhu_jin.h"
#include "plugins/pellimor/detail_editor/tree_view_dy.h"
#include "plugins/pellimor/detail_editor/tree_view_mo_ban.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/split/split_container.h"
#include "tolvek/ui/widgets/drop_down_holder.h"
#include "tolvek/ui/widgets/tree_view.h"

namespace pellimor {

class DaYang;
class DataBase_DaYang;
class DataListEx;
class DianJin_TuY;

// The child window the editor canvas draws into. It attaches the canvas once its window
// exists, and runs work handed over by the canvas's command thread (RunOnUiThread), so that
// the shapes are only ever changed on the thread that draws them.
class DetailCanvasHost final : public ui::Control {
public:
    // wParam 0, lParam a std::function<void()>*; sent, so the function outlives the call.
    static constexpr UINT kRunHere = WM_APP + 0x169;

    // attachFlags: the canvas's attach flags (Attach).
    explicit DetailCanvasHost(sys::QuickDraw& canvas, int attachFlags = 0)
        : canvas_(canvas), attachFlags_(attachFlags) {}
    // For a form whose view attaches otherwise; only before the window is made.
    void SetAttachFlags(int attachFlags) { attachFlags_ = attachFlags; }
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    sys::QuickDraw& canvas_;
    int attachFlags_;
};

class Form_DaYang : public ui::Form {
public:
    using MessageFunction = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
    // Where the questions go (the message box unless a test says).
    static MessageFunction& Messages();

    Form_DaYang();
    ~Form_DaYang() override;

    void OnClosed() override;

    // With entering true the entry's detail is loaded into the editor canvas.
    virtual void ShowDetail(DataBase_DaYang* entry, bool entering);
    virtual void AddEntry(DataBase_DaYang* entry, bool addToLibrary, bool select);
    virtual void RemoveEntryItem(HTREEITEM item);
    virtual void RemoveAllEntries();
    virtual std::unique_ptr<DaYang> NewDetail() = 0;
    virtual void ResetView(bool close) = 0;
    virtual const wchar_t* TemplateFolder() const;
    // The column library applies the new elevation range to the selected collection. The
    // base does nothing.
    virtual void ChangeCollectionElevation(const std::wstring& start, const std::wstring& end);
    virtual bool IsSingleDetailEditor() const;
    // The canvas's selection hook in the shaped-node mode: the first selected bar dot, or
    // null when none is selected. The derived window's property pane shows its rows.
    virtual void ShowSelectedBarDot(const DianJin_TuY* dot);

    // Tree and toolbar handlers.
    void OnDetailSelected(ui::Control* sender, void* args);
    void UndoEdit(ui::Control* sender, void* args);
    void RedoEdit(ui::Control* sender, void* args);
    // "绘制箍筋与拉勾": starts DrawStirrup on the editor canvas's command thread.
    void OnDrawStirrup(ui::Control* sender, void* args);
    // "对角绘制箍筋" and "选择柱筋绘制箍筋".
    void OnDrawRectStirrup(ui::Control* sender, void* args);
    // "均分放置" (by the spacing when it is not 0, else by the count), "等分放置", "高低互换".
    void OnPlaceBarsEvenly(ui::Control* sender, void* args);
    void OnPlaceBarsOnLine(ui::Control* sender, void* args);
    void OnSwapStubLevels(ui::Control* sender, void* args);
    // The bar-type box's text changed (args: the tool bar's TextChangedArgs): a count, a
    // spacing notation or a bar type sets the editor's values and is shown with a letter
    // grade; any other text gives the box its previous text back.
    void OnBarTypeChanged(ui::Control* sender, void* args);
    // The window's bar-type box gets the picker as its drop-down, on barType, and shows it.
    void AttachBarTypePicker(ui::ToolBar::ToolBarComboBox* box);
    // "放置", "修改" and "删"; the Delete key on the drawing panel (args: its KeyEventArgs)
    // deletes the chosen items.
    void OnPlaceBars(ui::Control* sender, void* args);
    void OnModifyBars(ui::Control* sender, void* args);
    void OnDeleteItems(ui::Control* sender, void* args);
    void OnDrawingKeyDown(ui::Control* sender, void* args);
    // "修改箍筋规格和间距".
    void OnSetStirrupNotation(ui::Control* sender, void* args);
    // "框选夹点转弧".
    void OnVertexToArc(ui::Control* sender, void* args);
    // "标注箍筋".
    void OnAnnotateStirrup(ui::Control* sender, void* args);
    // The hook drop-down "箍筋弯钩" (args: the chosen item's index, as the tool bar's
    // drop-down passes it): stores it as the hook kind, then starts SetStirrupHook.
    void OnSetHookKind(ui::Control* sender, void* args);
    // The hook drop-down (image 10, its four hook kinds in the order of the hook-kind codes)
    // onto the bar, its choice going to OnSetHookKind.
    void AddHookKindDropDown(ui::ToolBar& bar);
    // "线条钢筋弯钩反向" (shaped-node windows).
    void OnReverseLineBarHook(ui::Control* sender, void* args);
    // "绘制无弯钩钢筋".
    void OnDrawHooklessBar(ui::Control* sender, void* args);
    // "多段线", "矩形", "绘制参照线" and "偏移".
    void OnDrawPolyline(ui::Control* sender, void* args);
    void OnDrawRectangle(ui::Control* sender, void* args);
    void OnDrawReferenceLine(ui::Control* sender, void* args);
    void OnOffset(ui::Control* sender, void* args);
    // The check box "内线" (args: the tool bar's check box).
    void OnBundleInnerLine(ui::Control* sender, void* args);
    // Ticked: the first outline's bar line gets the inner line of paired bars at 80 beside
    // its line at 40; cleared: the line at 40 alone. Always at 40, whatever the drawing's
    // cover; no undo step. Nothing without an outline.
    void SetBundleInnerLine(bool ticked);
    // "标注": the three-point dimension of the connection schematic window.
    void OnAnnotate(ui::Control* sender, void* args);
    void OnStirrupFromBars(ui::Control* sender, void* args);

    // The template pop-up under the clicked toolbar item (args: the ToolBarItem).
    void ShowTemplatePopup(ui::Control* sender, void* args);
    // Every new pop-up window: the preview drawing attached, the template tree filled from
    // the cache, or from the folder (after the built-in templates) when the cache is empty.
    virtual void OnTemplatePopupLoad(ui::Control* sender, void* args);
    // The chosen template copied into a new entry, which becomes current; the pop-up closes.
    // In the column library the copy applies to the current floor's elevation range.
    void OnTemplateChosen(ui::Control* sender, void* args);
    // The detail in the preview drawing; nothing for null.
    virtual void PreviewTemplate(DaYang* detail);
    // Derived windows add theirs (the rectangle and circle of the column library).
    virtual void AddBuiltInTemplates();
    // The folder's templates into the tree and the cache; a file that cannot be read is
    // skipped and told.
    void LoadTemplates();
    void ListTemplateFiles(std::vector<std::wstring>& out) const;
    // The selected entry's detail written under the name; the cache is emptied so that the
    // next pop-up reads the folder again. False (and told) for a refused name or a save
    // that did not come through.
    bool SaveTemplate(const std::wstring& fileName);
    // The program's folder + "\Moulds\" + TemplateFolder().
    virtual std::wstring TemplateFolderPath() const;
    // A (detail, name) pair into the tree and the cache.
    void AddTemplate(std::unique_ptr<DaYang> detail, const std::wstring& name);

    // The detail tree's menu command (args: the id): the commands below; the column
    // library's sorting and duplicate removal (7 to 10) are its own and pass here unhandled.
    // True when handled.
    bool RouteDetailTreeCommand(int id);
    void OnDetailTreeCommand(ui::Control* sender, void* args);
    // Commands of the detail tree's context menu, on its selected item.
    // "保存为模板": the save-template dialog over the window.
    void SaveAsTemplate(ui::Control* sender, void* args);
    void CopyDetail(ui::Control* sender, void* args);
    void DeleteDetail(ui::Control* sender, void* args);
    void DeleteAllDetails(ui::Control* sender, void* args);
    void DeleteCollection(ui::Control* sender, void* args);
    // "修改标高" on a collection node: its range in the elevation dialog; a confirmed range goes
    // to ChangeCollectionElevation.
    void ModifyCollectionElevation(ui::Control* sender, void* args);

    HTREEITEM FindTreeItem(const DataBase_DaYang* entry);
    DaYang* CurrentDetail() const;
    // Stops the canvas's command and starts fn on its command thread, repeatable.
    void RunEditorCommand(sys::QuickDraw::CommandFunction fn);
    // Runs fn on the thread that owns the canvas window (at once when called there). From
    // the command thread this waits until fn has run. False without a canvas window.
    bool RunOnUiThread(const std::function<void()>& fn);

    sys::GradeDiameter barType{3, 16};
    sys::RebarAltDenseSpacingSpec editorStirrupSpec;
    int barCount = 2;
    int barSpacing = 0;
    int offsetDistance = 100;
    int hookKind = 0;
    int rememberedHeight = 0;
    int rememberedWidth = 0;
    DataBase_DaYang* currentEntry = nullptr; // not owned
    TreeView_DY detailTree;
    DaYang_Quick editorCanvas;
    DetailCanvasHost drawingPanel{editorCanvas};
    // The drop-down of the bar-type box, on barType.
    From_ZhuJin barTypePicker;
    ui::DropDownHolder templatePopup;
    ui::SplitContainer templateSplit;
    TreeView_MOBan templateTree;
    DaYang_Quick previewCanvas;
    // The default tool without box selection, zoomed to the extents at the first paint.
    DetailCanvasHost previewPanel{previewCanvas, 3};
    // Owns the details; outlives the pop-up's windows, emptied after a template is saved.
    std::vector<DetailTemplateFolder::Template> templateCache;

    // Before the first showing: 60 % of the width and 70 % of the height of the main
    // window's client area; nothing once the window remembers a size.
    void TakeFirstSize(HWND main);
    // The pictures every detail library shows alike, from the module's resources drawn on
    // white: the list tools' strip on listBar, the drawing tools' on drawingBar, and the
    // detail tree's images (0 a group's, 1 and 2 (selected) a detail's).
    void LoadLibraryPictures(ui::ToolBar& listBar, ui::ToolBar& drawingBar);

protected:
    // Writes the canvas back into the current entry's detail.
    void SaveCurrentDetail();
    // Called while loading: centred at the remembered size, or maximized when there is none
    // (a window closed maximized remembers 0 x 0).
    void StartAtRememberedSize();
    // A detail of this window's kind equal to the given one (through its record); null
    // when the record does not read back.
    std::unique_ptr<DaYang> CopyOf(const DaYang& detail);
    // The tree's selection handler is off while fn changes the tree, so that no detail is
    // shown or saved on the way.
    template <typename Fn> void Quietly(Fn fn) {
        const ui::EventHandler handler = detailTree.SelectionChanged;
        detailTree.SelectionChanged = ui::EventHandler();
        fn();
        detailTree.SelectionChanged = handler;
    }
    // Selects the item, scrolls it into view and repaints the tree.
    void ShowTreeItem(HTREEITEM item);
    // The editor canvas without a detail, repainted.
    void ShowNoDetail();
    // Forgets the current entry and deletes the item's entry from the list and the item from
    // the tree; an item without an entry stays. True when the list is left empty.
    bool RemoveTreeEntry(HTREEITEM item, DataListEx& list);
};

} // namespace pellimor
