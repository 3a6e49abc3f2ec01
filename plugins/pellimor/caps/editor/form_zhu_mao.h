// Form_ZhuMao: the modal window in which the user edits one column cap by hand (柱帽编辑).
// Its canvas holds working copies of the cap's bar pieces and of its parameters and outline;
// nothing reaches the model while it is open. Closing after edits asks "保存修改？": Yes
// replaces the cap's bars by the canvas's and gives the cap the edited parameters and outline
// in one transaction; No discards; Cancel keeps the window open with its edits.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/windows.h"
#include "plugins/pellimor/caps/editor/zhu_mao_quick.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

class CZhuMao_ZuJian;

// The child window the canvas draws into: it attaches the canvas when its window is made,
// takes the Delete key, and runs on the window's thread the canvas changes that the commands
// hand over from the canvas's command thread.
class ZhuMaoCanvasHost final : public ui::Control {
public:
    // wParam 0, lParam a std::function<void()>*; sent, so the function outlives the call.
    static constexpr UINT kRunHere = WM_APP + 0x17a;

    explicit ZhuMaoCanvasHost(ZhuMao_Quick& canvas) : canvas_(canvas) {}
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // On the window's thread: at once there, else sent to it and waited for; without a
    // window, here.
    void RunOnUiThread(const std::function<void()>& fn);

private:
    ZhuMao_Quick& canvas_;
};

// The editor windows' remembered size while the module is loaded (-1: not yet known).
extern std::int32_t capEditorWidth;
extern std::int32_t capEditorHeight;

class Form_ZhuMao final : public ui::Form {
public:
    using MessageFunction = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
    // Where the closing question goes (the message box unless a test says).
    static MessageFunction& Messages();

    explicit Form_ZhuMao(CZhuMao_ZuJian* edited);
    ~Form_ZhuMao() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;
    void OnLoad() override;
    void OnClosed() override;

    // The write-back; true when the cap's column took it.
    bool SaveToCap();

    void OnUndoClick(ui::Control* sender, void* args);
    void OnRedoClick(ui::Control* sender, void* args);
    void OnMainBarClick(ui::Control* sender, void* args);
    void OnPanelHoopClick(ui::Control* sender, void* args);
    void OnRadialBarClick(ui::Control* sender, void* args);
    void OnSlopeHoopClick(ui::Control* sender, void* args);
    void OnTopHookClick(ui::Control* sender, void* args);
    void OnBottomHookClick(ui::Control* sender, void* args);
    void OnCutClick(ui::Control* sender, void* args);
    void OnMeasureClick(ui::Control* sender, void* args);

    // The tool bar's commands, run on the canvas's command thread.
    static void DeleteCommand(sys::QuickDraw* canvas);
    static void MainBarCommand(sys::QuickDraw* canvas);
    static void PanelHoopCommand(sys::QuickDraw* canvas);
    static void RadialBarCommand(sys::QuickDraw* canvas);
    static void SlopeHoopCommand(sys::QuickDraw* canvas);
    static void TopHookCommand(sys::QuickDraw* canvas);
    static void BottomHookCommand(sys::QuickDraw* canvas);
    static void CutCommand(sys::QuickDraw* canvas);

    CZhuMao_ZuJian* cap;
    ZhuMaoCanvasHost canvasHost{canvas};
    ui::ToolBar toolBar;
    ZhuMao_Quick canvas;
    std::int32_t bottomCover = 50;
    std::int32_t topCover = 50;
    std::int32_t sideCover = 50;
    HWND statusBar = nullptr;
    std::int32_t seismicGrade = 0;
    std::int32_t concreteGrade = 0;
};

} // namespace pellimor
