// PictureMotion: the pointer behaviour that the module's setting pictures share: a double
// click of the left button edits the value text under the pointer, one of the middle button
// shows the whole picture; presses, moves, overlays and typed lines do nothing, unless a
// picture's own motion takes them.
#pragma once

#include "tolvek/ui/shape/shape_motion.h"

namespace korvath {

class PictureMotion : public ui::ShapeControl::Motion {
public:
    void Begin() override {}
    void End() override {}
    bool OnMouseDown(int, ui::PointF) override { return false; }
    bool OnMouseUp(int, ui::PointF) override { return false; }
    bool OnMouseMove(int, ui::PointF) override { return false; }
    void OnDoubleClick(int button, ui::PointF point) override;
    void Draw(ui::ShapeControl::Monitor*) override {}
    void OnText(const wchar_t*) override {}
};

} // namespace korvath
