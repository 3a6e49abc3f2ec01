// Form_LT_SJ: the stair editor (楼梯编辑), opened by a double click on a double-flight or a
// scissor stair. It edits copies of the stair's flight assemblies on a sketch canvas, with
// undo and redo, and writes the whole list back into the stair in one transaction when the
// user confirms, or answers Yes to "保存修改？" on closing. The module keeps one form.
//
// "断面" opens the section editor (lt_dm_bianji.h) on one picked flight, handed over to the
// window's thread by message 1025.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "plugins/mirvale/editor/cshape_quick_splt.h"
#include "plugins/mirvale/editor/tool_drop_down.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace mirvale {

class CMirvale_SP;

// The child window the canvas draws into; it attaches the canvas once its window exists.
class StairCanvasHost final : public ui::Control {
public:
    // Sent by a canvas command with a std::function<void()>* to run on the window's thread.
    static constexpr UINT kRunOnWindowThread = WM_APP + 0x66;

    explicit StairCanvasHost(sys::QuickDraw& canvas) : canvas_(canvas) {}
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // On the window's thread: at once there, else sent to it and waited for.
    void RunOnWindowThread(const std::function<void()>& fn);

private:
    sys::QuickDraw& canvas_;
};

class Form_LT_SJ final : public ui::Form {
public:
    using MessageFunction = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
    // The flights the user picks for a command ("选择梯段"), on the command thread; answers
    // whether the pick was made.
    using PickFunction = bool (*)(CShapeQuick_SPLT& canvas, std::vector<CShape_LT_Duan*>* picked);

    Form_LT_SJ();
    ~Form_LT_SJ() override;

    // Shows the form on the stair (its window only brought up when it exists); another stair
    // opened into a shown form replaces the canvas's contents without a question.
    void Open(std::uint64_t id);
    void OnLoad() override;
    void OnSize(int width, int height) override;
    void OnClosing(WPARAM result) override;
    // 1025 with wParam 1: the section editor shown, owned by this form.
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Fills the canvas from the stair (a flight shape per assembly and the landing shape),
    // without an undo record; false when the stair cannot be read.
    bool LoadFromStair();
    // The count typed or chosen in "梯段": flights copied from the last or removed from the
    // end, in one undo record. The count is the whole number at the text's front: 0, below or
    // none changes nothing, and one past 1000 is refused on the status bar.
    void SetFlightCount(const wchar_t* text);
    // The status bar's text, kept for a bar made later.
    void SetStatusText(const std::wstring& text);
    void Mirror();
    // The editing commands on picked flights: each counts one change and leaves one undo
    // record holding every flight it changed (a scissor flight's partner with it).
    void ToggleFullLengthTop(const std::vector<CShape_LT_Duan*>& picked);
    void ToggleStraightAnchor(const std::vector<CShape_LT_Duan*>& picked);
    // A code that names no type keeps the flights as they are.
    void ChangeFlightType(const std::vector<CShape_LT_Duan*>& picked, int typeCode);
    // A scissor stair's flights come in pairs: the next flight (cyclically) takes a copy of
    // the changed one, recorded in the open undo record. Nothing for a double-flight stair.
    void SyncScissorPartner(CShape_LT_Duan& changed);
    // The section editor given the flight (its width by its index: width1 even, width2 odd)
    // and asked to show; one change, the flight recorded (its section comes back with undo).
    void EditSection(CShape_LT_Duan* picked);
    void Undo();
    void Redo();
    // Writes the canvas's flights into the stair in one transaction and closes the form;
    // "保存失败" when the stair is gone or not on the current floor. True when committed.
    bool Commit();

    void OnCommitClick(ui::Control* sender, void* args);
    void OnFlightCountChanged(ui::Control* sender, void* args);
    void OnMirrorClick(ui::Control* sender, void* args);
    void OnFullLengthClick(ui::Control* sender, void* args);
    void OnStraightAnchorClick(ui::Control* sender, void* args);
    // A menu command of the toolbar or the canvas host: its id is the type code.
    void OnFlightTypeChosen(ui::Control* sender, void* args);
    void OnSectionClick(ui::Control* sender, void* args);
    void OnMeasureClick(ui::Control* sender, void* args);
    void OnUndoClick(ui::Control* sender, void* args);
    void OnRedoClick(ui::Control* sender, void* args);

    // Where the questions and warnings go (the message box unless a test says).
    static MessageFunction& Messages();
    static PickFunction& PickFlights();
    // The one flight of "断面" (at most one in `picked`).
    static PickFunction& PickFlight();

    // The stair as stored (for reading), null when it is gone.
    const CMirvale_SP* ReadStair() const;
    // Places every flight shape in the side view from the flights as edited; a flight without
    // a platform keeps only its first beam.
    void LayoutFlights();

    std::uint64_t stairId = 0;
    std::int32_t mirrorSign = 1;
    std::int32_t supportWidth = 200;
    CShapeQuick_SPLT canvas;
    StairCanvasHost canvasHost;
    ui::ToolBar toolBar;
    ui::ToolBar::ToolBarComboBox* flightCountBox = nullptr;
    // "梯段类型": the nine types, each item's id its type code.
    std::unique_ptr<ToolDropDown> flightTypeButton;
    // The type the running type-change command gives (set before it starts).
    int chosenFlightType = 0;
    HWND statusBar = nullptr;
    std::wstring statusText;

};

// Posted by the section command to show the section editor on the form's thread.
inline constexpr UINT kShowSectionEditor = WM_USER + 1;

// The module's one form, made on first use.
Form_LT_SJ& StairEditor();

} // namespace mirvale
