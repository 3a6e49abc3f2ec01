// JvXing_TuY: a rectangle of a section detail on the editor canvas, drawn with its cover
// inset.
#pragma once

#include <vector>

#include "plugins/pellimor/detail/jv_xing_base.h"
#include "plugins/pellimor/detail_editor/parent_shapedata.h"

namespace pellimor {

class JvXing_TuY : public Parent_Shapedata, public JvXing_Base {
public:
    JvXing_TuY() = default;
    explicit JvXing_TuY(const JvXing_Base& record) : JvXing_Base(record) {}

    using JvXing_Base::Clone;
    sys::QuickDraw::IShape* Clone(sys::QuickDraw::IShape* target) override { return CloneShape(*this, target); }
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;
    int ItemType() const override { return TypeCode(); }
    // Grips numbered from 1; a finished drag (with a canvas) is one undo step.
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    void MoveGrip(void* grip, const sys::Point2d& delta, const wchar_t* text, int textLength,
                  sys::QuickDraw* canvas) override;

    // The rectangle shifted inwards by the cover distance c: the inset vertex near corner
    // j+1 for j = 1..4, so in the order of the corners 2, 3, 4, 1. A degenerate side stops
    // the list where it is.
    std::vector<sys::PolyVertex> CoverInset(double c) const;
};

} // namespace pellimor
