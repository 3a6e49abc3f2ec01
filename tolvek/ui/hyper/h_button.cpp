// ui::HButton: reading the markup, painting the five kinds, pressing and releasing.
//
// Text colour of the push button, plain text and check box: accent blue while pressed; else
// the fore colour, each of its three bytes 35 darker (not below 0) while hovered. The QR-code
// glyph is drawn into a 32 x 32 bitmap and stretched over the element's rectangle.
#include "tolvek/ui/hyper/h_button.h"

#include <algorithm>

#include "tolvek/ui/control/attribute_readers.h"
#include "tolvek/ui/hyper/markup_attributes.h"

namespace ui {

namespace {

constexpr COLORREF kAccent = 0xF5B712; // RGB(18, 183, 245)
constexpr int kDarker = 35;
constexpr int kGlyphSide = 32;

COLORREF Darker(COLORREF c) {
    const int r = std::max(0, static_cast<int>(GetRValue(c)) - kDarker);
    const int g = std::max(0, static_cast<int>(GetGValue(c)) - kDarker);
    const int b = std::max(0, static_cast<int>(GetBValue(c)) - kDarker);
    return RGB(r, g, b);
}

} // namespace

HButton::HButton(const sys::XmlNode* node, ButtonKind kind, const HyperForm::FontSpec& bodyFont)
    : font_(bodyFont), kind_(kind) {
    SetId(hyper::ReadId(node));
    x_ = hyper::ReadCoordinate(node, L"x", 0);
    y_ = hyper::ReadCoordinate(node, L"y", 0);
    width_ = hyper::ReadCoordinate(node, L"width", 0);
    height_ = hyper::ReadCoordinate(node, L"heigth", 0);
    text_ = hyper::ReadText(node, L"text");
    foreColor_ = hyper::ReadColour(node, L"ForeColor", 0);
    backColor_ = hyper::ReadColour(node, L"Backcolor", backColor_);
    if (hyper::HasAttribute(node, L"font"))
        HyperForm::ParseFontSpec(font_, hyper::ReadText(node, L"font").c_str());
    checked_ = GetBoolAttribute(node, L"Check", false);
}

HButton::~HButton() = default;

void HButton::GetBounds(RECT* bounds) {
    *bounds = rect_;
}

void HButton::Paint(HDC dc, const SIZE&, int state) {
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    const int x = MulDiv(x_, dpi, 96);
    const int y = MulDiv(y_, dpi, 96);
    const int w = MulDiv(width_, dpi, 96);
    const int h = MulDiv(height_, dpi, 96);
    const bool hovered = (state & kHovered) != 0;
    SetBkMode(dc, TRANSPARENT);
    const COLORREF colour = pressed_ ? kAccent : hovered ? Darker(foreColor_) : foreColor_;

    if (kind_ == kQrCode) {
        rect_ = RECT{x, y, x + w, y + h};
        PaintQrCode(dc, colour);
        return;
    }
    if (kind_ == kImage) {
        rect_ = RECT{x, y, x + w, y + h};
        if (Owner() != nullptr) Owner()->DrawImageElement(dc, Id(), text_.c_str(), rect_);
        return;
    }

    HGDIOBJ old = font_.Select(dc);
    SIZE text{};
    GetTextExtentPoint32W(dc, text_.c_str(), static_cast<int>(text_.size()), &text);
    if (text_.empty()) {
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        text.cx = 0;
        text.cy = tm.tmHeight; // a line's height, so that an empty check box keeps its square
    }
    const int line = text.cy;
    SetTextColor(dc, colour);
    constexpr UINT kOneLine = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;
    switch (kind_) {
    case kPush: {
        rect_ = RECT{x, y, x + (w >= 1 ? w : text.cx), y + (h > 0 ? h : line)};
        HBRUSH fill = CreateSolidBrush(backColor_);
        FillRect(dc, &rect_, fill);
        DeleteObject(fill);
        RECT area = rect_;
        DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &area,
                  DT_CENTER | DT_VCENTER | kOneLine);
        break;
    }
    case kPlainText: {
        rect_ = RECT{x, y, x + text.cx, y + text.cy};
        RECT area = rect_;
        DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &area, DT_LEFT | DT_TOP | kOneLine);
        break;
    }
    case kCheckBox: {
        RECT square{x, y, x + line, y + line};
        HBRUSH frame = CreateSolidBrush(colour);
        FrameRect(dc, &square, frame);
        DeleteObject(frame);
        rect_ = RECT{x, y, x + line + 3 + text.cx, y + text.cy};
        RECT area{x + line + 3, y, rect_.right, rect_.bottom};
        DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &area, DT_LEFT | DT_TOP | kOneLine);
        if (checked_) {
            Gdiplus::Graphics graphics(dc);
            graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
            Gdiplus::Pen pen(Gdiplus::Color(255, GetRValue(kAccent), GetGValue(kAccent), GetBValue(kAccent)),
                             2.0f);
            const float side = static_cast<float>(line);
            const Gdiplus::PointF mark[3] = {
                Gdiplus::PointF(static_cast<float>(x) + 0.15f * side, static_cast<float>(y) + 0.45f * side),
                Gdiplus::PointF(static_cast<float>(x) + 0.4f * side, static_cast<float>(y) + 0.75f * side),
                Gdiplus::PointF(static_cast<float>(x) + 0.8f * side, static_cast<float>(y) + 0.2f * side),
            };
            graphics.DrawLines(&pen, mark, 3);
        }
        break;
    }
    default:
        break;
    }
    if (old != nullptr) SelectObject(dc, old);
}

void HButton::PaintQrCode(HDC dc, COLORREF glyph) {
    HDC memory = CreateCompatibleDC(dc);
    if (memory == nullptr) return;
    HBITMAP bitmap = CreateCompatibleBitmap(dc, kGlyphSide, kGlyphSide);
    if (bitmap == nullptr) {
        DeleteDC(memory);
        return;
    }
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HBRUSH back = CreateSolidBrush(backColor_);
    RECT all{0, 0, kGlyphSide, kGlyphSide};
    FillRect(memory, &all, back);
    DeleteObject(back);

    HPEN pen = CreatePen(PS_SOLID, 3, glyph);
    HGDIOBJ oldPen = SelectObject(memory, pen);
    const POINT corners[] = {{0, 0}, {18, 0}, {0, 18}};
    for (const POINT& c : corners) {
        const int a = c.x;
        const int b = c.y;
        const POINT outline[] = {
            {a + 1, b + 1}, {a + 1, b + 13}, {a + 13, b + 13}, {a + 13, b + 1}, {a + 1, b + 1}};
        Polyline(memory, outline, 5);
        MoveToEx(memory, a + 6, b + 7, nullptr);
        LineTo(memory, a + 8, b + 7);
    }
    SelectObject(memory, oldPen);
    DeleteObject(pen);

    HBRUSH fill = CreateSolidBrush(glyph);
    const RECT blocks[] = {{18, 18, 18 + 6, 18 + 8},
                           {25, 21, 25 + 5, 21 + 5},
                           {30, 18, 30 + 2, 18 + 3},
                           {25, 27, 25 + 7, 27 + 5},
                           {18, 30, 18 + 7, 30 + 2}};
    for (const RECT& block : blocks)
        FillRect(memory, &block, fill);
    DeleteObject(fill);

    StretchBlt(dc, rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top, memory, 0, 0,
               kGlyphSide, kGlyphSide, SRCCOPY);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

void HButton::OnMouseDown(int, int, int) {
    pressed_ = true;
    Invalidate();
}

void HButton::OnMouseUp(int, int x, int y) {
    pressed_ = false;
    if (x > rect_.left && x < rect_.right && y > rect_.top && y < rect_.bottom) {
        if (kind_ == kCheckBox) checked_ = !checked_;
        if (HWND hwnd = OwnerWindow())
            PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(Id()), 0),
                         reinterpret_cast<LPARAM>(hwnd));
    }
    Invalidate();
}

void HButton::OnMouseEnter() {
    Invalidate();
}

void HButton::OnMouseLeave() {
    Invalidate();
}

} // namespace ui
