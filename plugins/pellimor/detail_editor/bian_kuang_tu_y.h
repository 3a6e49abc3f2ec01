// BianKuang_TuY: an outline of a section detail on the editor canvas, with its bar line
// (the outline offset inwards by the cover) as the record's edge list.
#pragma once

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail_editor/parent_shapedata.h"

namespace pellimor {

class BianKuang_TuY : public Parent_Shapedata, public BianKuang_Base {
public:
    BianKuang_TuY() = default;
    explicit BianKuang_TuY(const BianKuang_Base& record) : BianKuang_Base(record) {}

    using BianKuang_Base::Clone;
    sys::QuickDraw::IShape* Clone(sys::QuickDraw::IShape* target) override { return CloneShape(*this, target); }
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;
    int ItemType() const override { return TypeCode(); }
    // Into a layout drawing's picture (detail_shape_images.cpp).
    void AddToImage(sys::VectorImage* image) override;
    // A grip at every vertex (square, numbers 1..n) and at every edge's midpoint (round,
    // n + 1..2n); none for a circle or in the anchored-node mode.
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    // A vertex moves, snapping within 10 to its neighbours; an edge grip bends an arc through
    // the dropped point or breaks a straight edge with a new vertex. A finished drag (with a
    // canvas) is one undo step with both frame chains, and rebuilds the chains and the bar line.
    void MoveGrip(void* grip, const sys::Point2d& delta, const wchar_t* text, int textLength,
                  sys::QuickDraw* canvas) override;
    // The inner bar line of paired bars: edges built at 2t appended to the bar line, whose
    // edges stay.
    void AddInnerBarLine(double t);
};

} // namespace pellimor
