// YinXianBZ_TuY: an annotation with its leader on the editor canvas; a stirrup whose leader
// end it touches may take its notation from it.
#pragma once

#include "plugins/pellimor/detail/biao_zhu_base.h"
#include "plugins/pellimor/detail_editor/parent_shapedata.h"

namespace pellimor {

class YinXianBZ_TuY : public Parent_Shapedata, public BiaoZhu_Base {
public:
    // The text box 100 x 30 until the first Draw measures the text.
    YinXianBZ_TuY();
    // The text box 0 x 0 until the first Draw.
    explicit YinXianBZ_TuY(const BiaoZhu_Base& record);

    using BiaoZhu_Base::Clone;
    sys::QuickDraw::IShape* Clone(sys::QuickDraw::IShape* target) override {
        return CloneShape(*this, target);
    }
    // A dot at every leader end and a line from it to where it meets the text box; the text
    // centred on the anchor, editable as field 1. Measures the text box.
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;
    // 1 (round) at the middle of the text box's left side adds a leader; 2 the anchor moves
    // the text; 3 .. n + 2 the leader ends.
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    // One undo step with a canvas. A leader end dropped inside the text box goes; a change
    // of the leaders lets every stirrup look up its annotation again.
    void MoveGrip(void* grip, const sys::Point2d& delta, const wchar_t* text, int textLength,
                  sys::QuickDraw* canvas) override;
    // A spacing or count notation becomes the text in the rebar-symbol form (the count form
    // when the text is both); any other text changes nothing. One undo step with a canvas.
    void SetText(std::uint64_t tag, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;
    int ItemType() const override { return TypeCode(); }

    // The box of the text box size centred on the anchor.
    sys::Bound2d TextBox() const;
    // The size travels with the record's two unstored values.
    int TextWidth() const { return value1; }
    int TextHeight() const { return value2; }
    // Every stirrup of the owner drawing linked to this annotation loses its own notation.
    void ClearLinkedStirrups();
};

} // namespace pellimor
