// ui::HButton: the button-kind elements of a hyper form, one class for five markup names:
//   button    push button: the text centred on a filled box (width, heigth, Backcolor)
//   lable     plain text (spelled so)
//   check     check box: a square of the text's height, the text after it, a check mark
//   QRbutton  a fixed QR-code glyph stretched over width x heigth
//   Image     a rectangle whose content the form draws (DrawImageElement)
// A button is pressed from its mouse-down until the next mouse-up that reaches it; a release
// strictly inside it toggles a check box and posts WM_COMMAND with its id to the form.
#pragma once

#include <string>

#include "tolvek/ui/hyper/hyper_element.h"
#include "tolvek/ui/hyper/hyper_font_spec.h"

namespace sys {
class XmlNode;
}

namespace ui {

class HButton : public HyperForm::Element {
public:
    enum ButtonKind { kPush = 0, kPlainText = 1, kCheckBox = 2, kQrCode = 3, kImage = 4 };

    // The kind from the element's name. Attributes: id, x, y, width, heigth, text, ForeColor,
    // Backcolor (default 0xD77800), font, Check.
    HButton(const sys::XmlNode* node, ButtonKind kind, const HyperForm::FontSpec& bodyFont);
    ~HButton() override;

    void Paint(HDC dc, const SIZE& clientSize, int state) override;
    // The element rectangle of the last paint.
    void GetBounds(RECT* bounds) override;
    int Kind() override { return kButtonKind; }
    void OnMouseDown(int button, int x, int y) override;
    void OnMouseUp(int button, int x, int y) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;

    ButtonKind GetButtonKind() const { return kind_; }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked) { checked_ = checked; }
    const std::wstring& Text() const { return text_; }
    void SetText(const wchar_t* text) { text_ = text != nullptr ? text : L""; }
    bool Pressed() const { return pressed_; }
    const RECT& ElementRect() const { return rect_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    COLORREF ForeColor() const { return foreColor_; }
    COLORREF BackColor() const { return backColor_; }
    const HyperForm::FontSpec& Font() const { return font_; }

private:
    void PaintQrCode(HDC dc, COLORREF glyph);

    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool checked_ = false;
    COLORREF foreColor_ = 0;
    COLORREF backColor_ = 0xD77800; // the selection blue
    std::wstring text_;
    HyperForm::FontSpec font_;
    ButtonKind kind_ = kPush;
    RECT rect_{};
    bool pressed_ = false;
};

} // namespace ui
