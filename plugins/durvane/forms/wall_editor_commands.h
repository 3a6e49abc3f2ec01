// The bar group operations of the wall rebar editing form that run on its elevation canvas:
// merging groups (合并组), copying horizontal bars (复制水平筋), breaking one (打断水平筋) and
// deleting the selection (the Delete key). Each runs on the canvas's command thread, asks through
// the installed prompts, and changes shapes and the form's lists on the canvas's own thread in
// one undo record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/durvane/elevation/qiang_gj_shapes.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace durvane {

bool IsBarGroup(sys::QuickDraw::IShape* shape);
bool IsHorizontalGroup(sys::QuickDraw::IShape* shape);
bool IsGroupOrLine(sys::QuickDraw::IShape* shape);

// The level of a horizontal group item: its bar's first level of run 0 (0 for none).
std::int32_t ItemLevel(const SpJinGroupItem& item);

// The preview of 复制水平筋: item k of the group moved to the cursor's level.
class CFuZhiSP_Jig final : public sys::QuickDraw::DrawJig {
public:
    const sys::Point2d* BasePoint() override { return nullptr; }
    void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursorWorld, const POINT& cursorPixel) override;

    Qiang_SpJin_Zu_Shape* group = nullptr;
    std::size_t item = 0;
    std::int32_t baseLevel = 0;
};

// 接头 (kind 1-6 from the joint-type drop-down) and 拉通 (kind 0): the picked groups' joints get
// the kind and its joint length; vertical groups whole, horizontal groups at the joints of the
// first item's edge inside the pick box. Kind 7 is left alone.
void JointCommand(int kind, sys::QuickDraw* canvas);
void CmdRemoveJoints(sys::QuickDraw* canvas);
// 接头 after its drop-down: JointCommand with the kind chosen there (its index plus 1).
void CmdJointOfChosenKind(sys::QuickDraw* canvas);

// 拆分组: the items of each picked group inside the pick box moved into a new group of the same
// kind (vertical and strengthening by position, horizontal by level); recorded, not an edit.
void CmdSplitGroups(sys::QuickDraw* canvas);
// 直线: a chain of free lines, each from where the last ended; Shift snaps a line to the nearer
// of horizontal and vertical. Recorded, not an edit.
void CmdDrawLines(sys::QuickDraw* canvas);
// The point p snapped from q: vertical when it lies more across than along, else horizontal.
sys::Point2d SnapLinePoint(const sys::Point2d& q, const sys::Point2d& p);

// The preview of 直线: the line from the last point to the cursor.
class Draw_Line final : public sys::QuickDraw::DrawJig {
public:
    const sys::Point2d* BasePoint() override { return points.empty() ? nullptr : &points.back(); }
    void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursorWorld, const POINT& cursorPixel) override;
    std::vector<sys::Point2d> points;
};

bool IsVerticalOrStrengtheningGroup(sys::QuickDraw::IShape* shape);
// 弯钩: hooks of the text given (200 at first; a typed text replaces it) at the end of the bars
// that the pick box holds, on every bar of each picked group; a negative value turns the hook.
void CmdWallHooks(sys::QuickDraw* canvas);
// One pick of 弯钩: nothing, not even an edit, when the text does not evaluate.
void ApplyHooks(CQiangGouJian_CS_Zu& canvas, const std::vector<sys::QuickDraw::IShape*>& shapes,
                const sys::Bound2d& box, const std::wstring& hookText);

// 封顶 of the form: the picked vertical groups' main bars closed at the wall's top less the cover
// with the hook of the drop-down's text; a piece wholly above the closed top goes, its dowel
// taking the top. Dowels, bars under a wall item and, with 只封无连接, bars continuing above
// are left.
void CmdWallTopClosing(sys::QuickDraw* canvas);

bool IsVerticalOrHorizontalGroup(sys::QuickDraw::IShape* shape);
// 延伸: the ends of the picked bars moved outward by the length (100, then the last typed):
// horizontal runs at the end of their first or last edge the pick box is nearer, along the arc
// for an arc edge; vertical groups at the dowel's foot below the wall's bottom, else at the
// joint or the storey bar's top.
void CmdExtendBars(sys::QuickDraw* canvas);
// One horizontal item lengthened at its start (atStart) or end by L, keeping an arc's circle.
void ExtendRunEnd(QiangBarPath& path, std::size_t edge, bool atStart, double L);

// 插筋: the lower bars of the picked vertical and strengthening groups reach the length given
// ("1000" at every run; a typed text, lower-cased, replaces it) below the wall's bottom; a text
// with "lae" takes the grades of the member carrying the wall in the floor below.
void CmdDowels(sys::QuickDraw* canvas);

// 标注: a dimension placed by two measured points and a third on its line, the last with a
// preview; recorded for undo, not an edit.
void DimensionCommand(sys::QuickDraw* canvas);

void CmdMergeGroups(sys::QuickDraw* canvas);
void CmdCopyHorizontalBars(sys::QuickDraw* canvas);
void CmdBreakHorizontalBar(sys::QuickDraw* canvas);
void CmdDeleteSelected(sys::QuickDraw* canvas);

} // namespace durvane
