// BeamEditForm: the modal window "梁钢筋编辑" of one computed beam. The window works on a
// working copy of the beam and on the canvas's shapes; the stored beam is touched only by
// 确定保存, in one transaction that copies the working copy back, keeps the layout and locks
// the beam. Closing by the close box writes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/beam_hook_control.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace sys {
class VectorImage;
class Entity;
class Transaction;
} // namespace sys

namespace korvath {

class BeamCalcContext;
class BeamEditForm;
class QuickKuaShape;
class QuickPillarShape;
class ZrdFoucs;
struct SupportPart;

// The outer size of the last editor window while the module stays loaded (0: none yet).
extern int beamEditFormWidth;
extern int beamEditFormHeight;

// A save dialog for a DWG file from the folder, with the path proposed (260 characters);
// the chosen folder with its trailing backslash, empty when cancelled.
std::wstring AskDwgPath(HWND owner, const std::wstring& folder, std::wstring& path);

// The calculation context of the open editor (null while none is open).
BeamCalcContext*& CurrentEditorContext();

// The child window the canvas draws into; its key-downs go to the form.
class BeamEditCanvasHost final : public ui::Control {
public:
    BeamEditCanvasHost(BeamEditForm& form, sys::QuickDraw& canvas) : form_(form), canvas_(canvas) {}
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    BeamEditForm& form_;
    sys::QuickDraw& canvas_;
};

class BeamEditForm final : public ui::Form {
public:
    static constexpr int kToolStrip = 175;

    // With a beam: the context and the working copy belong to the opener; `beamHandle` is the
    // stored beam that 确定保存 writes.
    BeamEditForm(BeamCalcContext* context, ZrdFoucs* workingCopy, std::uint64_t beamHandle);
    // The members only, for building layouts off screen.
    BeamEditForm();
    ~BeamEditForm() override;
    BeamEditForm(const BeamEditForm&) = delete;
    BeamEditForm& operator=(const BeamEditForm&) = delete;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoad() override;
    void OnSize(int width, int height) override;
    void OnMenuCommand(std::int64_t id);

    void UpdateTitle();
    void SetStatusText(const wchar_t* text);
    void FillPlanViewList();
    // The stored beam's bar entities, opened for reading through the transaction.
    void LoadBars(sys::Transaction& transaction);

    // The off-screen editor of the batch export: the canvas emptied and the beam laid out.
    void LoadBeam(BeamCalcContext* context, ZrdFoucs* beam, sys::Transaction& transaction);
    // The beam of the context (or the working copy's spans without one) on the canvas: span
    // shapes, support shapes, the bar rows laid out below them.
    void BuildLayout();
    static void ResetBand();
    static void WidenBand();
    static void BandCrossing(const sys::Point2d& q, const sys::Point2d& r, int y, std::vector<sys::Point2d>& out);
    // The ring clipped to the drawing band, without a repeated closing point.
    static void ClipOutlineToBand(const std::vector<sys::Point2d>& ring, std::vector<sys::Point2d>& out);
    // An end support wider than 2000 keeps the 2000 next to the beam.
    static void TrimEndSupport(QuickPillarShape& support, bool left);
    static void BuildSupportOutlines(QuickPillarShape& support, const std::vector<SupportPart*>& pieces);
    static void PlaceSupportShape(const std::vector<QuickKuaShape*>& spans, QuickPillarShape& support, int i,
                                  bool firstStart, bool left);

    // Virtual key and the key-down's data word.
    void OnCanvasKeyDown(int key, unsigned keyData);
    void OnUndo(ui::Control* sender = nullptr, void* args = nullptr);
    void OnRedo(ui::Control* sender = nullptr, void* args = nullptr);
    void OnSaveAndClose(ui::Control* sender = nullptr, void* args = nullptr);
    void OnJointButton(ui::Control* sender, void* args);
    void OnAnnounceMenu(ui::Control* sender, void* args);
    void OnPlanViewChanged(ui::Control* sender, void* args);
    void OnStepChanged(ui::Control* sender, void* args);
    // 归并 and 辅助线: their dialogs over the form.
    void OnMergeState(ui::Control* sender, void* args);
    void OnGuideLines(ui::Control* sender, void* args);
    // 排布图: every shape but the plan views, the row titles ("Tip") and a frame ("边框线").
    void DrawLayoutDrawing(sys::VectorImage& image);
    void OnExportLayout(ui::Control* sender, void* args);
    // 计算: the 梁重算 dialog, then Recalculate with the chosen kinds.
    void OnRecalculate(ui::Control* sender, void* args);
    // flags: bit 0 top, 1 bottom, 2 side bars, 3 stirrups; -1 everything.
    void Recalculate(int flags);
    // 排序: the rows laid out afresh, the kept layout given up.
    void OnSortRows(ui::Control* sender, void* args);
    // 删除 (repeating), 炸开, 合并, 连接, 打断, 自由画 and 不伸入 on the canvas's command thread.
    void OnDeleteTool(ui::Control* sender, void* args);
    void OnExplodeTool(ui::Control* sender, void* args);
    void OnMergeTool(ui::Control* sender, void* args);
    void OnConnectTool(ui::Control* sender, void* args);
    void OnBreakTool(ui::Control* sender, void* args);
    void OnFreeDrawTool(ui::Control* sender, void* args);
    void OnCutAtSupportsTool(ui::Control* sender, void* args);
    // 复制, 延伸, 锚固 and 格式刷 on the canvas's command thread.
    void OnCopyTool(ui::Control* sender, void* args);
    void OnExtendTool(ui::Control* sender, void* args);
    void OnAnchorageTool(ui::Control* sender, void* args);
    void OnFormatPainterTool(ui::Control* sender, void* args);
    void OnMoveStirrupTool(ui::Control* sender, void* args);
    // 端部: the end-shape drop-down under the button; a release over one of its rows
    // closes it and starts the end command for that row (-1 none).
    void OnBarEndButton(ui::Control* sender, void* args);
    void OnEndShapeChosen(ui::Control* sender, void* result);
    void StartBarEnd(int endKind);
    // 标尺: rulers placed one after another until the command is ended.
    void OnRulerTool(ui::Control* sender, void* args);

    HWND StatusBar() const { return statusBar_; }
    const std::vector<sys::Entity*>& Bars() const { return bars_; }
    std::uint64_t BeamHandle() const { return beamHandle_; }

    BeamEditCanvasHost canvasHost;
    ui::ToolBar toolBar;
    ui::ToolBar::ToolBarComboBox* stepCombo = nullptr;
    ui::ToolBar::ToolBarComboBox* planViewCombo = nullptr;
    BeamEditCanvas helpDraw;
    BeamHookControl hookControl;

private:
    void AddToolBarItems();
    // The bottom-left corner of the clicked tool item on the screen (the cursor when the
    // click carries no item), where its drop-down or menu opens.
    static POINT ItemCorner(ui::Control* sender, void* args);
    // The pop-up menu's answer, 0 for none.
    int TrackMenuAt(POINT at, HMENU menu);

    HWND statusBar_ = nullptr;
    std::uint64_t beamHandle_ = 0;
    std::vector<sys::Entity*> bars_;
};

} // namespace korvath
