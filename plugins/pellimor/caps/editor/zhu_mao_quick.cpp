/*
 * Cuts the canvas's bars by handing the line to each one's own CutAtLine, picked by Kind, and
 * steps the undo history together with the edit counter.
 */
#include "plugins/pellimor/caps/editor/zhu_mao_quick.h"

#include <vector>

#include "plugins/pellimor/caps/editor/zhu_mao_bar_shape.h"

namespace pellimor {

void ZhuMao_Quick::CutBars(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& keep) {
    // The shapes are listed before the first cut because CutAtLine is given the canvas and adds
    // pieces to it; walking the canvas during the cuts could reach them.
    std::vector<ZhuMao_Shape*> shapes;
    for (auto it = ShapesBegin(); it.NotEqual(ShapesEnd()); it.Next())
        if (auto* shape = dynamic_cast<ZhuMao_Shape*>(it.Shape())) shapes.push_back(shape);
    for (ZhuMao_Shape* shape : shapes) {
        switch (shape->Kind()) {
        case ZhuMao_Shape::kMainBar:
            static_cast<ZhuMao_Sp_Shape*>(shape)->bar.CutAtLine(a, b, keep, this, shape);
            break;
        case ZhuMao_Shape::kPanelHoop:
            static_cast<ZhuMao_SpGu_Shape*>(shape)->bar.CutAtLine(a, b, keep, this, shape);
            break;
        case ZhuMao_Shape::kSlopeHoop:
            static_cast<ZhuMao_XieGu_Shape*>(shape)->bar.CutAtLine(a, b, keep, this, shape);
            break;
        case ZhuMao_Shape::kRadialBar:
            static_cast<ZhuMao_XieJin_Shape*>(shape)->bar.CutAtLine(a, b, keep, this, shape);
            break;
        default:
            break;
        }
    }
}

bool ZhuMao_Quick::UndoEdit() {
    // A refused undo must leave the counter alone, or it would drift from 0.
    if (!Undo()) return false;
    --editCounter_;
    return true;
}

bool ZhuMao_Quick::RedoEdit() {
    if (!Redo()) return false;
    ++editCounter_;
    return true;
}

} // namespace pellimor
