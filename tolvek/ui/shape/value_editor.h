// ui::ShapeValueEditor: the in-place editor of a value text of the shape canvas. It edits the
// text where the shape drew it, in the same font, size, angle and alignment: a frame around
// the text, a caret, a translucent selection, typing, backspace and selection with the
// mouse. The shape control holds one and drives it (shape_control_value_edit.cpp).
//
//   idle ──StartValueEdit found a value──► editing ──commit (press outside, focus lost)──► idle
//                                          editing ──drop (SetMotion, SetDocument)────────► idle
//
// Layout: one box per character (relative to the text origin, before the width factor) and
// an end box; GDI+ texts are measured with character ranges, SHX texts by the host style's
// advances at the SHX height. The text box is the whole text's box moved by the alignment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/ui/shape/pack_monitor.h"
#include "tolvek/ui/shape/shape_control.h"

namespace ui {

class GdiMonitor;

class ShapeValueEditor {
public:
    // Texts longer than this are not grown by typing.
    static constexpr int kMaxCharacters = 4094;

    ShapeValueEditor() = default;
    ShapeValueEditor(const ShapeValueEditor&) = delete;
    ShapeValueEditor& operator=(const ShapeValueEditor&) = delete;

    // Opens the edit of the picked text, the whole text selected. sink measures the text.
    void Begin(ShapeControl::Shape* owner, const PackMonitor::PickRecord& record, const wchar_t* text, bool yUp,
               GdiMonitor* sink);
    // A press at a sink point (y not negated): true when it lands on the text (the caret
    // goes there and mouse selection starts).
    bool Press(PointF sinkPoint);
    // The left button held at a sink point: true when the caret moved.
    bool Drag(PointF sinkPoint);
    void SelectAll();
    // A typed character: backspace deletes, carriage return and escape do nothing.
    void Character(wchar_t character, GdiMonitor* sink);
    // Hands a changed text to the owner's SetText.
    void Commit();
    // The owner without the edited text, the edited text, frame, caret and selection.
    void Draw(GdiMonitor* sink) const;
    // Where the input method's composition window goes (document coordinates): the text's
    // lower left corner.
    PointF CaretBase() const;

    ShapeControl::Shape* Owner() const { return owner_; }
    const std::wstring& Text() const { return text_; }
    int Anchor() const { return anchor_; }
    int Caret() const { return caret_; }
    int ValueId() const { return valueId_; }
    int TextNumber() const { return textNumber_; }
    // Relative to the position, before rotation: x, y, width, height.
    Gdiplus::RectF TextBox() const { return box_; }
    // Index of the character whose middle lies right of the point, -1 outside the text when
    // mustBeInside.
    int HitIndex(PointF sinkPoint, bool mustBeInside) const;

private:
    void Layout(GdiMonitor* sink);
    void LayoutGdiPlus(GdiMonitor* sink);
    void LayoutShx();
    void DeleteSelection();
    PointF Place(PointF local) const;

    ShapeControl::Shape* owner_ = nullptr;
    int valueId_ = 0;
    int textNumber_ = 0;
    std::wstring text_;
    std::wstring startText_;
    PointF position_;
    int font_ = 0;
    float angle_ = 0;
    int align_ = 0;
    std::uint32_t colour_ = 0;
    float shxHeight_ = 0;
    float widthFactor_ = 1;
    bool yUp_ = false;
    std::vector<Gdiplus::RectF> boxes_; // one per character, then the end box
    Gdiplus::RectF whole_;
    Gdiplus::RectF box_;
    int anchor_ = 0;
    int caret_ = 0;
    bool mouseSelecting_ = false;
};

} // namespace ui
