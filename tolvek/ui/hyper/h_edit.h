// ui::HEdit: the single-line edit element of a hyper form ("edit" in the markup), painted by
// the form: an optional label left of the text, a caret, a mouse selection, clipboard copy
// and paste, a password mode, a maximum length and a read-only mode.
//
// Caret states:
//   0 no caret (not focused) --first left click--> 1 whole text selected, caret made
//   1 or 2 --further left click--> 2 caret at the click, selection empty; dragging with the
//     left button then moves the caret (the anchor stays)
//   any --focus lost--> 0 (caret destroyed)
// The selection runs between anchor and caret; both are character positions, -1 at first.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/ui/hyper/hyper_element.h"
#include "tolvek/ui/hyper/hyper_font_spec.h"

namespace sys {
class XmlNode;
}

namespace ui {

class HEdit : public HyperForm::Element {
public:
    // Attributes: id, x, y, width (the border's least width), text, ForeColor, font, lable,
    // lableFont, Border (1 underline, 2 frame, other none; default 2), ReadOnly, Max (1 to
    // 65535) and Password (its first character stands for every character).
    HEdit(const sys::XmlNode* node, const HyperForm::FontSpec& bodyFont);
    ~HEdit() override;

    void Paint(HDC dc, const SIZE& clientSize, int state) override;
    // The text rectangle grown by 2 on every side, at least the scaled width wide.
    void GetBounds(RECT* bounds) override;
    int Kind() override { return kEditKind; }
    // The bounds grown by one more pixel.
    void Invalidate() override;
    void OnLoseFocus() override;
    void OnMouseDown(int button, int x, int y) override;
    void OnMouseMove(int keyState, int x, int y) override;
    // The I-beam.
    HCURSOR GetCursor(int hitTest) override;
    void OnChar(int code) override;
    // Ctrl+C and Ctrl+V.
    void OnKeyDown(int key) override;

    const std::wstring& Text() const { return text_; }
    // Replaces the text (null empties it); caret and selection stay as they are.
    void SetText(const wchar_t* text) { text_ = text != nullptr ? text : L""; }
    const std::wstring& Label() const { return label_; }
    const RECT& TextRect() const { return textRect_; }
    int Anchor() const { return anchor_; }
    int Caret() const { return caret_; }
    int CaretState() const { return caretState_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    int Width() const { return width_; }
    COLORREF ForeColor() const { return foreColor_; }
    int Border() const { return border_; }
    bool ReadOnly() const { return readOnly_; }
    wchar_t PasswordChar() const { return passwordChar_; }
    int MaxLength() const { return maxLength_; }
    const HyperForm::FontSpec& TextFont() const { return textFont_; }
    const HyperForm::FontSpec& LabelFont() const { return labelFont_; }

private:
    // What is drawn: the text, or one password character per character.
    std::wstring Shown() const;
    // The character under x (relative to the text's left) and its caret offset.
    int CharacterAt(int x, int* offset);
    // The text rectangle measured again and the caret put after the caret's characters.
    void AfterChange();
    // Replaces the characters from start to end with the text; anchor and caret go to its end.
    void Replace(int start, int end, const std::wstring& text);
    // Start and end of the selection, each within 0 .. the text's length.
    void Selection(int* start, int* end) const;
    // A position scaled from 96 dots per inch with the remembered resolution (or the
    // screen's before the first paint).
    int Scaled(int value) const;

    std::wstring label_;
    std::wstring text_;
    HyperForm::FontSpec textFont_;
    HyperForm::FontSpec labelFont_;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    COLORREF foreColor_ = 0;
    int border_ = 2;
    bool readOnly_ = false;
    wchar_t passwordChar_ = 0; // 0: none
    int maxLength_ = 65535;
    RECT textRect_{};
    int anchor_ = -1;
    int caret_ = -1;
    int caretState_ = 0;
    int resolution_ = 0; // LOGPIXELSX at the last paint
};

} // namespace ui
