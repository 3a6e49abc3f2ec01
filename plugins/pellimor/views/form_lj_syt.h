// Form_LjSyt: the connection schematic window (连接示意图) of the current building. It shows
// the default schematic and the user schematics on copies; "确定" writes them back into the
// building's entry, and closing after changes asks "保存修改？". Its commands run on the
// canvas's command thread and prompt there; every change they make is handed to the window's
// thread, which also draws the shapes, and is one undo step of the canvas.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/windows.h"
#include "plugins/pellimor/settings/joint_choice.h"
#include "plugins/pellimor/views/cshi_yi_tu.h"
#include "plugins/pellimor/views/form_shi_li_gang_jin.h"
#include "tolvek/ui/plugin/form_jie_tou_type.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

// The child window the canvas draws into: it attaches the canvas when its window is made,
// runs work handed over by the commands, and takes the Delete key.
class SchematicCanvasHost final : public ui::Control {
public:
    // wParam 0, lParam a std::function<void()>*; sent, so the function outlives the call.
    static constexpr UINT kRunHere = WM_APP + 0x16a;

    explicit SchematicCanvasHost(CShiYiTu& canvas) : canvas_(canvas) {}
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // On the window's thread: at once there, else sent to it and waited for; false without a
    // window.
    bool RunOnUiThread(const std::function<void()>& fn);

private:
    CShiYiTu& canvas_;
};

// What the two drop-downs last stored; they last while the module is loaded.
struct SchematicChoices {
    // The sample bar ("示意钢筋").
    std::uint8_t gradeLetter = 'C';
    std::uint8_t minDiameter = 16;
    std::uint8_t jointType = 0;
    std::wstring lengthText = L"1.4Lae";
};
SchematicChoices& StoredSchematicChoices();

class Form_LjSyt final : public ui::Form {
public:
    using MessageFunction = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
    // The DWG file chosen for the export (empty: cancelled).
    using SavePathFunction = std::wstring (*)(HWND owner, const std::wstring& defaultName);
    // Opens the folder the DWG was written into.
    using OpenFolderFunction = void (*)(const std::wstring& folder);

    static MessageFunction& Messages();
    static SavePathFunction& SavePaths();
    static OpenFolderFunction& OpenFolder();

    Form_LjSyt();
    ~Form_LjSyt() override;

    void OnLoad() override;
    void OnSize(int width, int height) override;
    void OnClosing(WPARAM result) override;

    void ApplySchematics();
    void ExportSchematicsToCad();
    // The canvas's undo and redo; each one that does something moves changeCount.
    void UndoChange();
    void RedoChange();

    // The drop-down at the clicked button's lower left corner (args: the ToolBarItem); its
    // "确定" starts the command with the values it stored.
    void OnSampleBarClick(ui::Control* sender, void* args);
    void OnModifyJointsClick(ui::Control* sender, void* args);
    void OnSampleBarChosen(ui::Control* sender, void* args);
    void OnJointChosen(ui::Control* sender, void* args);
    void OnMeasureClick(ui::Control* sender, void* args);
    void OnCopyClick(ui::Control* sender, void* args);
    void OnDeleteClick(ui::Control* sender, void* args);
    void OnExportClick(ui::Control* sender, void* args);
    void OnApplyClick(ui::Control* sender, void* args);
    void OnUndoClick(ui::Control* sender, void* args);
    void OnRedoClick(ui::Control* sender, void* args);

    CShiYiTu canvas;
    ui::ToolBar toolBar;
    SchematicCanvasHost canvasHost{canvas};
    Form_ShiLiGangJin sampleBarDropDown{StoredSchematicChoices()};
    // "修改接头": the module's one joint choice (settings/joint_choice.h).
    ui::Form_JieTouType jointDropDown{&LapJointTypeIndex(), &LapJointLength()};
    HWND statusBar = nullptr;
};

// The module's window, when one was made.
Form_LjSyt* ConnectionSchematicWindow();
// The slot that holds it, which the module's state names.
std::unique_ptr<Form_LjSyt>& ConnectionSchematicSlot();
// Opens the window: nothing while one is visible; a hidden one is replaced by a fresh one.
void ShowConnectionSchematicWindow();
// Deletes the module's window (a project opened or made, the module detached).
void DestroyConnectionSchematicWindow();

// The commands of the window's canvas, run on its command thread.
void AddSchematicCommand(sys::QuickDraw* canvas);
void ModifyJointsCommand(sys::QuickDraw* canvas);
void DimensionMeasureCommand(sys::QuickDraw* canvas);
void CopySchematicCommand(sys::QuickDraw* canvas);
void DeleteSchematicsCommand(sys::QuickDraw* canvas);
void DeleteSelectedSchematicsCommand(sys::QuickDraw* canvas);
// True for the user schematics: the default one is never picked by the commands.
bool UserSchematicFilter(sys::QuickDraw::IShape* shape);

} // namespace pellimor
