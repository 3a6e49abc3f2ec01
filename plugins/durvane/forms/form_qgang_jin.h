// Form_QGangJin: the wall rebar editing form (墙编辑). It works on copies of one wall's bars,
// one bar position (vertical), one entry (strengthening) or one run at one level (horizontal)
// per copy, listed per wall segment; the plan shows the wall, the elevation one segment and
// one bar row of it. Nothing reaches the wall until the copies are written back (确定并关闭,
// or Yes to "保存修改？" on closing).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/windows.h"
#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/bars/cqiang_zq_jin.h"
#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/forms/cqiang_gou_jian_fs.h"
#include "plugins/durvane/forms/deleted_group_bars.h"
#include "plugins/durvane/forms/form_feng_ding.h"
#include "plugins/durvane/forms/wall_joint_choice.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/plugin/form_jie_tou_type.h"
#include "tolvek/ui/split/split_container.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace durvane {

class CQiangGouJian;

// The values that outlive one form while the module is loaded (never stored).
struct WallEditorValues {
    std::int32_t formWidth = -1; // -1: no form closed yet
    std::int32_t formHeight = -1;
    int splitPercent = 40; // the plan half's share of the width
    std::int32_t lastTopCover = 0; // the cover of the form's last top closing
    std::int32_t extendLength = 100; // 延伸's length, the last one typed
};
WallEditorValues& ModuleWallEditorValues();

// The plan panel: a left click chooses the segment and row shown in the elevation.
class WallPlanPanel final : public ui::Control {
public:
    void OnMouseDown(int button, int x, int y) override;
    class Form_QGangJin* form = nullptr;
};

// The elevation panel: it runs the commands' changes on its thread, and the Delete key
// removes the selected shapes.
class WallElevationPanel final : public ui::Control {
public:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    class Form_QGangJin* form = nullptr;
};

class Form_QGangJin final : public ui::Form {
public:
    template <typename Bar> using SegmentLists = std::vector<std::vector<std::unique_ptr<Bar>>>;
    using MessageFunction = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

    // The form on the wall, with the wall's bars split into copies by segment; no window yet.
    explicit Form_QGangJin(CQiangGouJian* wall);
    ~Form_QGangJin() override;

    void OnLoad() override;
    void OnSize(int width, int height) override;
    // Any close but 确定并关闭's (result 1) after edits asks whether to write them back.
    void OnClosing(WPARAM wParam) override;
    void OnClosed() override;
    void OnPanelResize(ui::Control* sender, void* args);

    // ---- bar copies (form_qgang_jin_bars.cpp) ----
    // Every bar of the wall copied and sorted to the segment whose outline holds it; a copy in
    // no segment is dropped.
    void SplitWallBars();
    // The copies of the current segment that stand in the current row.
    void CollectVerticalBars(std::vector<CQiang_LiJin*>& out) const;
    void CollectStrengtheningBars(std::vector<CQiang_ZQJin*>& out) const;
    // The horizontal copies crossing the current segment in the current row, each with the
    // index of its path edge on that segment.
    void CollectHorizontalBars(std::vector<CQiang_SPGangJin*>& out, std::vector<int>& entries) const;
    // The listed copies taken out of the form's lists, wherever listed; the caller holds them.
    std::vector<std::unique_ptr<CQiang_SPGangJin>> TakeHorizontalBars(const std::vector<CQiang_SPGangJin*>& list);
    // Clones of the listed copies appended to the segment that the first one's run lies in
    // (the current one for an empty list); nothing when no segment holds it.
    void ReturnHorizontalBars(const std::vector<CQiang_SPGangJin*>& list);

    // ---- write-back (form_qgang_jin_write_back.cpp) ----
    // The copies written back into the wall (which is locked), the partners above and below
    // brought into line; then the form closes with 1.
    void OnConfirmAndClose(ui::Control* sender, void* args);
    void WriteBack();

    // ---- tool bar handlers ----
    void OnUndoClick(ui::Control* sender, void* args);
    void OnRedoClick(ui::Control* sender, void* args);
    void OnShowChanged(ui::Control* sender, void* args);
    void OnDowels(ui::Control* sender, void* args);
    void OnDimension(ui::Control* sender, void* args);
    void OnMergeGroups(ui::Control* sender, void* args);
    void OnRemoveJoints(ui::Control* sender, void* args);
    void OnSplitGroups(ui::Control* sender, void* args);
    void OnHooks(ui::Control* sender, void* args);
    void OnExtend(ui::Control* sender, void* args);
    // 封顶: the top-closing drop-down under its button; its 确定 runs the top closing.
    void OnTopClosing(ui::Control* sender, void* args);
    void OnTopClosingConfirmed(ui::Control* sender, void* args);
    void OnJoint(ui::Control* sender, void* args);
    void OnJointChosen(ui::Control* sender, void* args);
    void OnDrawLines(ui::Control* sender, void* args);
    // 重连 (form_qgang_jin_reconnect.cpp).
    void OnReconnect(ui::Control* sender, void* args);
    void OnCopyHorizontalBars(ui::Control* sender, void* args);
    void OnBreakHorizontalBar(ui::Control* sender, void* args);

    // The segment under the plan point and its row band become the ones shown: the shown
    // horizontal bars go back to the lists first, and the elevation is built anew (its undo
    // stacks emptied). False, changing nothing, for a point in no segment.
    bool ShowSegmentAt(const sys::Point2d& point);

    // Where the closing question goes (the message box unless a test says).
    static MessageFunction& Messages();

    bool ShowsVerticalBars() const { return verticalBox == nullptr || verticalBox->IsChecked(); }
    bool ShowsHorizontalBars() const { return horizontalBox == nullptr || horizontalBox->IsChecked(); }

    CQiangGouJian* wall;
    SegmentLists<CQiang_LiJin> verticalBars;
    SegmentLists<CQiang_ZQJin> strengtheningBars;
    SegmentLists<CQiang_SPGangJin> horizontalBars;
    std::int32_t currentSegment = 0;
    std::int32_t currentRow = 0;
    WallPlanPanel planPanel;
    WallElevationPanel elevationPanel;
    ui::ToolBar planToolBar;
    ui::ToolBar elevationToolBar;
    ui::SplitContainer split;
    ui::Control leftHalf;
    ui::Control rightHalf;
    Form_FengDing topClosingForm;
    // The 接头 drop-down, on the module's joint choice.
    ui::Form_JieTouType jointTypeForm{&ModuleJointChoice().typeIndex, &ModuleJointChoice().lengthText};
    CQiangGouJian_FS planView;
    CQiangGouJian_CS_Zu elevationView;
    std::int32_t editCount = 0;
    HWND statusBar = nullptr;
    ui::ToolBar::ToolBarCheckBox* horizontalBox = nullptr;
    ui::ToolBar::ToolBarCheckBox* verticalBox = nullptr;
    ui::ToolBar::ToolBarButton* topClosingButton = nullptr;
    ui::ToolBar::ToolBarButton* jointButton = nullptr;
    bool writtenBack = false;
    // Dowels the reconnection took out of the lists while a group kept for undo still shows
    // them; they go with the form.
    std::vector<std::unique_ptr<CQiang_LiJin>> releasedBars;
    // The bars of deleted vertical and strengthening groups, back in the lists on undo.
    DeletedGroupBars deletedGroupBars;
};

} // namespace durvane
