// The commands of the section table form's canvas, each run on the canvas's command thread:
// whole sections added, copied and removed, and strengthening bars and copings placed into a
// section. Each raises the canvas's change counter once its prompt was answered.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/durvane/sections/pou_mian_tu_list.h"
#include "plugins/durvane/sections/q_tu_yuan.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace durvane {

// Only section drawings pass.
bool IsSectionDrawing(sys::QuickDraw::IShape* shape);

// The preview of 示例墙钢筋: a default section on the floor under the cursor.
class CShiYi_Jig final : public sys::QuickDraw::DrawJig {
public:
    explicit CShiYi_Jig(PouMianTu_List* canvas) : canvas(canvas) {}
    const sys::Point2d* BasePoint() override { return nullptr; }
    void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursor, const POINT& pixel) override;

    std::int32_t x = 0;
    std::int32_t floorBottom = 0;
    std::int32_t floorTop = 0;
    PouMianTu_List* canvas;
};

// The preview of 复制: the copy follows the cursor sideways only.
class CFuZhi_Jig final : public sys::QuickDraw::DrawJig {
public:
    explicit CFuZhi_Jig(Q_TuYuan* item) : item(item) {}
    const sys::Point2d* BasePoint() override { return nullptr; }
    void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursor, const POINT& pixel) override;

    Q_TuYuan* item;
};

// A default section on the floor holding the elevation, at x; null when no floor holds it.
std::unique_ptr<Q_TuYuan> MakeSampleSection(PouMianTu_List& canvas, std::int32_t x, std::int32_t elevation);

// The ends of 修改接头's and 删除部件's commands once sections were chosen with a box: one change
// and one undo record that holds every section whose parts in the box changed, as it was.
// The joints of the right, left and middle bars take the kind (a joint record's 1-6) and the
// length text; copings are emptied and strengthening parts lose their texts.
void SetJointsInBox(PouMianTu_List& canvas, const std::vector<sys::QuickDraw::IShape*>& chosen,
                    const sys::Bound2d& box, std::int32_t kind, const std::wstring& lengthText);
void ClearPartsInBox(PouMianTu_List& canvas, const std::vector<sys::QuickDraw::IShape*>& chosen,
                     const sys::Bound2d& box);

// The wall rebar editing form has commands of the same names; these live apart.
namespace qiang_pmt {
void CmdAddSampleSection(sys::QuickDraw* quick);
void CmdCopySection(sys::QuickDraw* quick);
void CmdDeleteSections(sys::QuickDraw* quick);
void CmdDeleteSelected(sys::QuickDraw* quick);
void CmdAddStrengtheningBars(sys::QuickDraw* quick);
void CmdAddCopingBars(sys::QuickDraw* quick);
void CmdAddCopingBeam(sys::QuickDraw* quick);
// 修改接头's command, started by the joint dialog: the module's joint choice into the joints
// in the box.
void CmdSetJoints(sys::QuickDraw* quick);
void CmdClearParts(sys::QuickDraw* quick);
} // namespace qiang_pmt

} // namespace durvane
