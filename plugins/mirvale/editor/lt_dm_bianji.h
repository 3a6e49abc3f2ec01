// LT_DM_BianJi: the section editor of one flight ("编辑楼梯断面"), opened by the stair editor's
// "断面" for a flight of its working copy. It shows the flight's cross-section (width x
// thickness) with the bottom bars as dots and the section's figures, undoes and redoes, and
// writes the figures back into the flight on "确定"; any other close writes nothing.
//
// Not built yet (later work on the section editor): the hook drop-down ("箍筋弯钩").
#pragma once

#include <cstdint>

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
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    using GuJin_Base::Clone;

    sys::QuickDraw* canvas = nullptr;
};

// The section canvas: the outline and the bottom bars' dots under the figures.
class LTDY_Quick final : public sys::QuickDraw {
public:
    void DrawUnder(IRender* renderer, bool forExtents) override;

    std::int32_t width = 0;
    const MirvaleData_AT* flight = nullptr;
};

class SectionCanvasHost final : public ui::Control {
public:
    // Sent by a canvas command with a std::function<void()>* to run on the window's thread.
    static constexpr UINT kRunOnWindowThread = WM_APP + 0x67;

    explicit SectionCanvasHost(sys::QuickDraw& canvas) : canvas_(canvas) {}
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    sys::QuickDraw& canvas_;
};

class LT_DM_BianJi final : public ui::Form {
public:
    LT_DM_BianJi();
    ~LT_DM_BianJi() override;

    // What the stair editor hands over: the flight, its width and a copy of its section
    // (the default figures when it has none).
    void SetFlight(MirvaleData_AT* edited, int flightWidth);
    void OnLoad() override;
    void OnSize(int width, int height) override;
    // The canvas from `data`: a figure shape per figure, no undo record.
    void BuildCanvas();
    // The figures on the canvas become the flight's section; the window closes with result 1.
    void Commit();

    void OnCommitClick(ui::Control* sender, void* args);
    void OnDrawClick(ui::Control* sender, void* args);
    void OnMeasureClick(ui::Control* sender, void* args);
    void OnUndoClick(ui::Control* sender, void* args);
    void OnRedoClick(ui::Control* sender, void* args);

    ui::ToolBar toolBar;
    std::int32_t savedHeight = -1;
    std::int32_t savedWidth = -1;
    LTDY_Quick canvas;
    SectionCanvasHost canvasHost;
    std::int32_t width = 0;
    MirvaleData_AT* flight = nullptr;
    DuanMianData data;
};

// The module's one section editor.
LT_DM_BianJi& SectionEditor();

} // namespace mirvale
