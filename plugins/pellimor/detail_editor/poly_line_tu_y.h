// PolyLine_TuY: a polyline of a section detail on the editor canvas.
#pragma once

#include "plugins/pellimor/detail/ddx_base.h"
#include "plugins/pellimor/detail_editor/parent_shapedata.h"

namespace pellimor {

class PolyLine_TuY : public Parent_Shapedata, public DDX_Base {
public:
    PolyLine_TuY() = default;
    explicit PolyLine_TuY(const DDX_Base& record) : DDX_Base(record) {}

    using DDX_Base::Clone;
    sys::QuickDraw::IShape* Clone(sys::QuickDraw::IShape* target) override { return CloneShape(*this, target); }
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;
    int ItemType() const override { return TypeCode(); }
    // Grips numbered from 1; a finished drag (with a canvas) is one undo step.
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    void MoveGrip(void* grip, const sys::Point2d& delta, const wchar_t* text, int textLength,
                  sys::QuickDraw* canvas) override;

};

} // namespace pellimor
