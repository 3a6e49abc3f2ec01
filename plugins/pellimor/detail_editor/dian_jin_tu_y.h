// DianJin_TuY: a longitudinal bar of a section detail, drawn as a dot on the editor canvas.
#pragma once

#include <cstdint>

#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/detail_editor/parent_shapedata.h"

namespace pellimor {

class DianJin_TuY : public Parent_Shapedata, public DianJin_Base {
public:
    DianJin_TuY() = default;
    explicit DianJin_TuY(const DianJin_Base& record) : DianJin_Base(record) {}

    using DianJin_Base::Clone;
    sys::QuickDraw::IShape* Clone(sys::QuickDraw::IShape* target) override { return CloneShape(*this, target); }
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;
    int ItemType() const override { return TypeCode(); }
    // Into a layout drawing's picture (detail_shape_images.cpp).
    void AddToImage(sys::VectorImage* image) override;

    // Field 1, the diameter typed over the dot: a new whole millimetre sets the diameter
    // (with the half millimetre from a fraction of 0.5) and keeps the grade; the same
    // whole millimetre, less than 1 (a cleared text), or more than the record holds change
    // nothing. With
    // a canvas one undo step.
    void SetText(std::uint64_t field, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;
    // The end of a drag: the dot moves by the matrix and snaps within 12 onto the first
    // outline's bar line. Recorded into the undo step the canvas holds open.
    void TransformBy(const sys::Matrix44& matrix, sys::QuickDraw* canvas) override;
    bool IsDraggable() override { return true; }

    // Copies the owner drawing and the bar record (position, bar type, stub level, text).
    static DianJin_TuY& Assign(DianJin_TuY& target, const DianJin_TuY& source);
};

} // namespace pellimor
