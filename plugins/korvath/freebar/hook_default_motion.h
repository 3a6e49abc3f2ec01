// HookDefaultMotion: the pointer behaviour of the end-shape editor: a left press selects the
// shape under the pointer, a left double click edits the value text under it, a middle
// double click shows the whole picture.
#pragma once

#include "tolvek/ui/shape/shape_motion.h"

namespace korvath {

class HookDefaultMotion final : public ui::ShapeControl::Motion {
public:
    void Begin() override {}
    void End() override {}
    // Whether a selection existed before the press.
    bool OnMouseDown(int button, ui::PointF point) override;
    bool OnMouseUp(int, ui::PointF) override { return false; }
    bool OnMouseMove(int, ui::PointF) override { return true; }
    void OnDoubleClick(int button, ui::PointF point) override;
    void Draw(ui::ShapeControl::Monitor*) override {}
    void OnText(const wchar_t*) override {}
};

} // namespace korvath
