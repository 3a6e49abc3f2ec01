// LT_DM_BianJi: the section editor of one flight ("编辑楼梯断面"), opened by the stair editor's
// "断面" for a flight of its working copy. It shows the flight's cross-section (width x
// thickness) with the bottom bars as dots and the section's figures, undoes and redoes, and
// writes the figures back into the flight on "确定"; any other close writes nothing.
// Figures are drawn point by point ("点"), get their end hooks from the drop-down "箍筋弯钩",
// move a corner by its grip (or by a typed length) and go with the Delete key.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "plugins/mirvale/editor/tool_drop_down.h"
#include "plugins/mirvale/staircalc/duan_mian_data.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_shape.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace mirvale {

class MirvaleData_AT;

// A figure on the section canvas, drawn red.
class GuJin_TuY final : public sys::QuickDraw::IShape, public GuJin_Base {
public:
    GuJin_TuY() {
        startHook = 3;
        endHook = 3;
    }
    explicit GuJin_TuY(const GuJin_Base& figure) : GuJin_Base(figure) {}
    IShape* Clone(IShape* target) override;
    // Red, bent round its corners with its two hooks.
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    // A grip per vertex, numbered 1 to m in path order.
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    // Vertex k moved by the drag, or by a typed length along the drag's larger component; one
    // undo record when a canvas is given (none for the drag's preview copy).
    void MoveGrip(void* grip, const sys::Point2d& delta, const wchar_t* text, int textLength,
                  sys::QuickDraw* canvas) override;
    using GuJin_Base::Clone;

    // The part of the figure under a point of the canvas: a segment number from 1, the start
    // or the end hook (figure_band.h), 0 for none; needs the canvas's renderer.
    std::intptr_t HitPart(sys::QuickDraw& on, const sys::Point2d& at);

    sys::QuickDraw* canvas = nullptr;
};

// The section canvas: the outline and the bottom bars' dots under the figures.
class LTDY_Quick final : public sys::QuickDraw {
public:
    void DrawUnder(IRender* renderer, bool forExtents) override;

    std::int32_t width = 0;
    const MirvaleData_AT* flight = nullptr;
    // Whether `flight` is still one of the stair editor's flights (none: always).
    std::function<bool(const MirvaleData_AT*)> flightLive;
    // The last item chosen in "箍筋弯钩": 0 135°, 1 180°, 2 90°, 3 none.
    std::int32_t hookKind = 0;
};

// A length typed at a figure's grip or at "指定下一点": the decimal number at the text's front,
// 0 for none. None only for a length past what the section's single precision holds; with
// `say`, that refusal (naming 长度, the text and the range) is said on the prompt line.
std::optional<double> TypedFigureLength(const std::wstring& typed, bool say);

// The hook code of a "箍筋弯钩" item (0 135° -> 3, 1 180° -> 4, 2 90° -> 2, 3 none -> 0) and
// the prompt of the command that sets it; -1 and null for another item.
int HookCodeOfKind(int kind);
const wchar_t* HookPromptOfKind(int kind);

// A pick of part `part` of the figure at `picked` sets one of its hooks to `code`, keeping
// the sign the hook had: a two-vertex figure picked on its segment by the nearer end (halfway
// the end hook); else the start hook by the start hook or the first segment, the end hook by
// the end hook or the last segment. False when the part names neither end.
bool SetPickedHook(GuJin_Base& figure, std::intptr_t part, const sys::Point2d& picked, int code);

// The "箍筋弯钩" command: a figure picked after another, each hook set in one undo record,
// until the pick is not answered with a figure.
void CmdSetHooks(sys::QuickDraw* canvas);

class SectionCanvasHost final : public ui::Control {
public:
    // Sent by a canvas command with a std::function<void()>* to run on the window's thread.
    static constexpr UINT kRunOnWindowThread = WM_APP + 0x67;

    explicit SectionCanvasHost(sys::QuickDraw& canvas) : canvas_(canvas) {}
    // On the thread of the canvas's window (which also draws it): at once there or without a
    // window, else sent to it and waited for.
    static void RunOnWindowThread(sys::QuickDraw& canvas, const std::function<void()>& fn);
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    sys::QuickDraw& canvas_;
};

class LT_DM_BianJi final : public ui::Form {
public:
    LT_DM_BianJi();
    ~LT_DM_BianJi() override;

    // What the stair editor hands over: the flight, its width and a copy of its section
    // (the default figures when it has none). The flight belongs to the stair editor's working
    // copy, whose undo, type change or scissor copy replaces the object while this window may
    // be open: `live` tells whether it is still there, and a flight that is gone is neither
    // drawn nor written. With the window open the canvas is built again from the new section.
    void SetFlight(MirvaleData_AT* edited, int flightWidth,
                   std::function<bool(const MirvaleData_AT*)> live = nullptr);
    // The flight when it is still the stair editor's, else null.
    MirvaleData_AT* LiveFlight() const;
    void OnLoad() override;
    void OnSize(int width, int height) override;
    // The canvas from `data`: a figure shape per figure, no undo record.
    void BuildCanvas();
    // The figures on the canvas become the flight's section; the window closes with result 1.
    void Commit();

    void OnCommitClick(ui::Control* sender, void* args);
    void OnDrawClick(ui::Control* sender, void* args);
    // A menu command of the toolbar (the "箍筋弯钩" item's id): kept in the canvas's hookKind,
    // then the command that sets the hooks runs.
    void OnHookKindChosen(ui::Control* sender, void* args);
    void OnMeasureClick(ui::Control* sender, void* args);
    void OnUndoClick(ui::Control* sender, void* args);
    void OnRedoClick(ui::Control* sender, void* args);

    ui::ToolBar toolBar;
    std::unique_ptr<ToolDropDown> hookButton;
    std::int32_t savedHeight = -1;
    std::int32_t savedWidth = -1;
    LTDY_Quick canvas;
    SectionCanvasHost canvasHost;
    std::int32_t width = 0;
    MirvaleData_AT* flight = nullptr;
    std::function<bool(const MirvaleData_AT*)> flightLive;
    DuanMianData data;
};

// The module's one section editor.
LT_DM_BianJi& SectionEditor();

} // namespace mirvale
