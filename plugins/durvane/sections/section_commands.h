// The commands of the section table form's canvas, each run on the canvas's command thread:
// whole sections added, copied and removed, and strengthening bars and copings placed into a
// section. Each raises the canvas's change counter once its prompt was answered.
#pragma once

#include <cstdint>
#include <memory>

#include "plugins/durvane/sections/pou_mian_tu_list.h"
#include "plugins/durvane/sections/q_tu_yuan.h"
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

// The wall rebar editing form has commands of the same names; these live apart.
namespace qiang_pmt {
void CmdAddSampleSection(sys::QuickDraw* quick);
void CmdCopySection(sys::QuickDraw* quick);
void CmdDeleteSections(sys::QuickDraw* quick);
void CmdDeleteSelected(sys::QuickDraw* quick);
void CmdAddStrengtheningBars(sys::QuickDraw* quick);
void CmdAddCopingBars(sys::QuickDraw* quick);
void CmdAddCopingBeam(sys::QuickDraw* quick);
} // namespace qiang_pmt

} // namespace durvane
