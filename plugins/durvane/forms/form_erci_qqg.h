// Form_ErciQQG: the editor of one secondary wall (二次结构墙编辑). The wall's bar rows and the
// openings of its first segment become shapes on a sketch canvas; the user edits the shapes,
// saves the rows as a template, and on closing chooses whether the shapes go back into the wall
// (one transaction). The formwork edition shows only 模板, undo, redo and the dimension button.
// The bar commands run on the canvas (erci_bar_commands.h); the Delete key on the canvas runs
// the deleting one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/windows.h"
#include "plugins/durvane/secondarywall/erci_ggq_quick.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace durvane {

class ErCiCGGQiangGj;

// The form's size, kept for the next form while the module is loaded (-1: not yet known).
extern std::int32_t editFormWidth;
extern std::int32_t editFormHeight;

// The child window the canvas draws into; it attaches the canvas once its window exists.
class ErciCanvasHost final : public ui::Control {
public:
    explicit ErciCanvasHost(sys::QuickDraw& canvas) : canvas_(canvas) {}
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    sys::QuickDraw& canvas_;
};

class Form_ErciQQG final : public ui::Form {
public:
    using MessageFunction = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

    explicit Form_ErciQQG(ErCiCGGQiangGj* wall);
    ~Form_ErciQQG() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoad() override;
    void OnSize(int width, int height) override;
    void OnClosed() override;

    void OnTemplateClick(ui::Control* sender, void* args);
    void OnUndoClick(ui::Control* sender, void* args);
    void OnRedoClick(ui::Control* sender, void* args);
    void OnNearFarChanged(ui::Control* sender, void* args);
    void OnMiddleChanged(ui::Control* sender, void* args);
    void OnTieBoxChanged(ui::Control* sender, void* args);
    void OnTieTextChanged(ui::Control* sender, void* args);
    void OnMeasureClick(ui::Control* sender, void* args);
    void OnBarRowClick(ui::Control* sender, void* args);
    void OnCornerBarClick(ui::Control* sender, void* args);
    // An item of the 箍筋端部 drop-down's menu: its id (one above the end hook) as the argument.
    void OnEndHookChosen(ui::Control* sender, void* id);
    // A chosen end hook, 0..3: kept for the command, which is then run.
    void OnEndHookMenu(int id);
    void OnHookClick(ui::Control* sender, void* args);
    void OnExtendClick(ui::Control* sender, void* args);

    bool IsModified() const { return canvas.modifyCount != 0; }
    // The layers of new bar rows from the check boxes: 近 1, 远 2, 中 4.
    std::uint8_t LayerMask() const;
    // The canvas's shapes (removed ones left out) written back into the wall in one transaction.
    void SaveToWall();
    // The bar rows of the canvas in its order (removed ones left out).
    std::vector<const ErCiXYJ*> CanvasRows() const;

    // Where the closing question goes (the message box unless a test says).
    static MessageFunction& Messages();
    // How the template dialog is shown (modally, owned by the form, unless a test says).
    using TemplateDialogFunction = void (*)(ui::Form& dialog, HWND owner);
    static TemplateDialogFunction& TemplateDialog();

    ErCiCGGQiangGj* wall;
    ErciGGQ_Quick canvas;
    ErciCanvasHost canvasHost;
    ui::ToolBar toolBar;
    ui::ToolBar::ToolBarCheckBox* nearBox = nullptr;
    ui::ToolBar::ToolBarCheckBox* farBox = nullptr;
    ui::ToolBar::ToolBarCheckBox* middleBox = nullptr;
    ui::ToolBar::ToolBarCheckBox* tieBox = nullptr;
    ui::ToolBar::ToolBarTextBox* tieText = nullptr;
    ui::ToolBar::ToolBarComboBox* noteCombo = nullptr;
    // Made on load; it shows no text.
    HWND statusBar = nullptr;
};

} // namespace durvane
