// CanZhanLine_TuY: a reference line of a section detail on the editor canvas.
#pragma once

#include "plugins/pellimor/detail/can_zhao_line_base.h"
#include "plugins/pellimor/detail_editor/parent_shapedata.h"

namespace pellimor {

class CanZhanLine_TuY : public Parent_Shapedata, public CanZhaoLine_Base {
public:
    CanZhanLine_TuY() = default;
    explicit CanZhanLine_TuY(const CanZhaoLine_Base& record) : CanZhaoLine_Base(record) {}

    using CanZhaoLine_Base::Clone;
    sys::QuickDraw::IShape* Clone(sys::QuickDraw::IShape* target) override { return CloneShape(*this, target); }
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;
    int ItemType() const override { return TypeCode(); }
    // Grips numbered from 1; a finished drag (with a canvas) is one undo step.
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    void MoveGrip(void* grip, const sys::Point2d& delta, const wchar_t* text, int textLength,
                  sys::QuickDraw* canvas) override;

};

} // namespace pellimor
