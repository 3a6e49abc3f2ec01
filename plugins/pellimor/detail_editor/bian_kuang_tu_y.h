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

};

} // namespace pellimor
