// PileDefaultMotion: the pointer behaviour of the pile-cap pictures: a press or a double
// click of the left button edits the text under the pointer; a double click of the middle
// button shows the whole picture.
#pragma once

#include "tolvek/ui/shape/shape_motion.h"

namespace korvath {

class PileDefaultMotion final : public ui::ShapeControl::Motion {
public:
    void Begin() override {}
    void End() override {}
    bool OnMouseDown(int button, ui::PointF point) override;
    bool OnMouseUp(int, ui::PointF) override { return false; }
    bool OnMouseMove(int, ui::PointF) override { return false; }
    void OnDoubleClick(int button, ui::PointF point) override;
    void Draw(ui::ShapeControl::Monitor*) override {}
    void OnText(const wchar_t*) override {}
};

} // namespace korvath
