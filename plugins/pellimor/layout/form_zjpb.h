// Form_Zjpb: the longitudinal-bar layout window (纵筋排布图) of the picked columns. Its edit
// commands run on the canvas's command thread and prompt there; every change they make is
// handed to the window's thread, which also draws, undoes and saves, and is one undo step of
// the canvas and one more change. Closing after changes asks "保存修改？"; Yes writes the
// layout back into the columns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "plugins/pellimor/layout/czong_jin_pai_bu_tu.h"
#include "plugins/pellimor/rebar_editor/elevation_commands.h"
#include "tolvek/ui/plugin/form_jie_tou_type.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

class CZhuGouJian;

// The child window the layout canvas draws into: it attaches the canvas when its window is
// made, runs work handed over by the commands, and takes the Delete key.
class ZjpbCanvasHost final : public ui::Control {
public:
    // wParam 0, lParam a std::function<void()>*; sent, so the function outlives the call.
    static constexpr UINT kRunHere = WM_APP + 0x16b;

    explicit ZjpbCanvasHost(CZongJinPaiBuTu& canvas) : canvas_(canvas) {}
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CZongJinPaiBuTu& canvas_;
};

// What the window's commands remember while the module is loaded.
struct ZjpbChoices {
    std::wstring hookText = L"200";
    std::wstring capText = L"200";
    std::wstring extendText = L"200";
};
ZjpbChoices& StoredZjpbChoices();

class Form_Zjpb final : public ui::Form {
public:
    using MessageFunction = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
    static MessageFunction& Messages();

    Form_Zjpb();
    ~Form_Zjpb() override;

    void OnLoad() override;
    void OnSize(int width, int height) override;
    void OnClosing(WPARAM result) override;

    // Writes the layout back into the columns and closes the window with the result 1.
    void SaveToColumns();
    // The canvas's undo and redo; each one that does something moves the change count.
    void OnUndo();
    void OnRedo();

    void OnHookClick(ui::Control* sender, void* args);
    void OnCapClick(ui::Control* sender, void* args);
    void OnExtendClick(ui::Control* sender, void* args);
    void OnJointClick(ui::Control* sender, void* args);
    void OnJointChosen(ui::Control* sender, void* args);
    void OnRunThroughClick(ui::Control* sender, void* args);
    void OnMeasureClick(ui::Control* sender, void* args);
    void OnUndoClick(ui::Control* sender, void* args);
    void OnRedoClick(ui::Control* sender, void* args);

    CZongJinPaiBuTu canvas;
    std::vector<const CZhuGouJian*> columns; // read from the database, not owned
    ui::ToolBar toolBar;
    ZjpbCanvasHost canvasHost{canvas};
    // The joint choice is the module's one, shared with the rebar editor's pop-up.
    ui::Form_JieTouType jointDropDown{&LapJointTypeIndex(), &LapJointLength()};
    HWND statusBar = nullptr;
};

// The commands of the layout canvas, run on its command thread.
void ZjpbHookCommand(sys::QuickDraw* canvas);
void ZjpbCapCommand(sys::QuickDraw* canvas);
void ZjpbExtendCommand(sys::QuickDraw* canvas);
void ZjpbJointCommand(sys::QuickDraw* canvas);
void ZjpbRunThroughCommand(sys::QuickDraw* canvas);
void ZjpbDeleteCommand(sys::QuickDraw* canvas);
// Stacks only.
bool ZjpbStackFilter(sys::QuickDraw::IShape* shape);

// The command "ZongJinPaiBu": pick columns, then the window on them, modal.
void OpenBarLayoutWindow();

} // namespace pellimor
