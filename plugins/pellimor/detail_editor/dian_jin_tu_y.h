// DianJin_TuY: a longitudinal bar of a section detail, drawn as a dot on the editor canvas.
#pragma once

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

    // Copies the owner drawing and the bar record (position, bar type, stub level, text).
    static DianJin_TuY& Assign(DianJin_TuY& target, const DianJin_TuY& source);
};

} // namespace pellimor
