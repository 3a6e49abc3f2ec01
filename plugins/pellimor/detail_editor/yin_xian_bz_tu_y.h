// YinXianBZ_TuY: an annotation with its leader on the editor canvas; a stirrup whose leader
// end it touches may take its notation from it.
#pragma once

#include "plugins/pellimor/detail/biao_zhu_base.h"
#include "plugins/pellimor/detail_editor/parent_shapedata.h"

namespace pellimor {

class YinXianBZ_TuY : public Parent_Shapedata, public BiaoZhu_Base {
public:
    YinXianBZ_TuY() = default;
    explicit YinXianBZ_TuY(const BiaoZhu_Base& record) : BiaoZhu_Base(record) {}

    using BiaoZhu_Base::Clone;
    sys::QuickDraw::IShape* Clone(sys::QuickDraw::IShape* target) override { return CloneShape(*this, target); }
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;
    int ItemType() const override { return TypeCode(); }

};

} // namespace pellimor
