// The items of ui::ToolBar: measuring, painting and their mouse behaviour.
#include <algorithm>

#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/draw/rounded_rectangle.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace ui {

namespace {

using Gdiplus::Color;

constexpr float kRadius = 3.0f;
const Color kOutline(119, 147, 185);
const Color kHotOutline(255, 189, 105);
const Color kGrey(160, 160, 160);

SIZE TextSize(HDC dc, const wchar_t* text) {
    SIZE size{};
    if (text != nullptr && *text != L'\0') GetTextExtentPoint32W(dc, text, lstrlenW(text), &size);
    return size;
}

Gdiplus::RectF ToRectF(const RECT& r) {
    return Gdiplus::RectF(static_cast<float>(r.left), static_cast<float>(r.top),
                          static_cast<float>(r.right - r.left), static_cast<float>(r.bottom - r.top));
}

void RoundedFill(Gdiplus::Graphics& g, const Gdiplus::Brush& brush, const Gdiplus::RectF& r,
                 int corners = 15) {
    Gdiplus::GraphicsPath path;
    AddRoundedRectangle(r.X, r.Y, r.Width, r.Height, kRadius, corners, &path);
    g.FillPath(&brush, &path);
}

void RoundedOutline(Gdiplus::Graphics& g, const Color& color, const Gdiplus::RectF& r, int corners = 15) {
    Gdiplus::GraphicsPath path;
    AddRoundedRectangle(r.X, r.Y, r.Width, r.Height, kRadius, corners, &path);
    Gdiplus::Pen pen(color, 1.0f);
    g.DrawPath(&pen, &path);
}

void VerticalGradient(Gdiplus::Graphics& g, const Gdiplus::RectF& r, const Color& top, const Color& bottom,
                      int corners = 15) {
    if (r.Width <= 0 || r.Height <= 0) return;
    Gdiplus::LinearGradientBrush brush(Gdiplus::RectF(r.X, r.Y - 0.5f, r.Width, r.Height + 1.0f), top, bottom,
                                       Gdiplus::LinearGradientModeVertical);
    RoundedFill(g, brush, r, corners);
}

void DrawTextIn(HDC dc, const wchar_t* text, RECT r, UINT horizontal) {
    if (text == nullptr || *text == L'\0' || r.right <= r.left) return;
    DrawTextW(dc, text, -1, &r, horizontal | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// The background of a hot or pressed button over its whole rectangle.
void PaintButtonBackground(Gdiplus::Graphics& g, const RECT& b, bool pressed) {
    const Gdiplus::RectF r(static_cast<float>(b.left), static_cast<float>(b.top),
                           static_cast<float>(b.right - b.left - 1), static_cast<float>(b.bottom - b.top - 1));
    RoundedFill(g, Gdiplus::SolidBrush(pressed ? Color(254, 197, 180) : Color(252, 239, 195)), r);
    const float half = r.Height / 2;
    const Gdiplus::RectF lower(r.X, r.Y + half, r.Width, half - 2);
    if (pressed)
        VerticalGradient(g, lower, Color(255, 158, 89), Color(255, 162, 70), 0);
    else
        VerticalGradient(g, lower, Color(255, 208, 74), Color(255, 229, 159), 0);
    RoundedOutline(g, kOutline, r);
}

UINT HorizontalFormat(int alignment) {
    return alignment == 1 ? DT_CENTER : alignment == 2 ? DT_RIGHT : DT_LEFT;
}

} // namespace

// ---- ToolBarItem ----

ToolBar::ToolBarItem::~ToolBarItem() = default;
void ToolBar::ToolBarItem::SetText(const wchar_t*) {}
void ToolBar::ToolBarItem::Measure(HDC, int* width, int* height) {
    *width = 0;
    *height = 0;
}
void ToolBar::ToolBarItem::Paint(Gdiplus::Graphics&, HDC) {}
void ToolBar::ToolBarItem::OnMouseDown(int, int) {}
void ToolBar::ToolBarItem::OnMouseUp() {}
void ToolBar::ToolBarItem::ChangeText(const wchar_t*) {}

void ToolBar::ToolBarItem::SetTip(const wchar_t* text) {
    tip_ = text != nullptr ? text : L"";
}

// ---- ToolBarButton ----

ToolBar::ToolBarButton::ToolBarButton(ToolBar* owner, const wchar_t* text, int imageIndex, int placement)
    : ToolBarItem(owner), text_(text), imageIndex_(imageIndex), placement_(placement) {}

void ToolBar::ToolBarButton::BoxSize(int* width, int* height) const {
    int iw = 16, ih = 16;
    if (imageIndex_ != -2) owner_->GetImageSize(&iw, &ih);
    *width = ToolBar::Scaled(std::max(iw + 4, 22));
    *height = ToolBar::Scaled(std::max(ih + 4, 22));
}

void ToolBar::ToolBarButton::Measure(HDC dc, int* width, int* height) {
    int bw = 0, bh = 0;
    BoxSize(&bw, &bh);
    const SIZE text = TextSize(dc, text_);
    const int gap = ToolBar::Scaled(3);
    const int layout = placement_ & 3;
    const int position = (placement_ >> 2) & 3;
    if (layout == 1) {
        if (position == 0 || position == 2) {
            *width = bw + text.cx + gap;
            *height = bh;
        } else {
            *width = std::max(bw, ToolBar::Scaled(6) + static_cast<int>(text.cx));
            *height = bh + text.cy + gap;
        }
    } else if (layout == 2) {
        *width = ToolBar::Scaled(6) + text.cx;
        *height = bh;
    } else {
        *width = bw;
        *height = bh;
    }
}

void ToolBar::ToolBarButton::Paint(Gdiplus::Graphics& g, HDC dc) {
    const RECT& b = bounds_;
    const bool hot = owner_->HotItem() == this;
    if (hot || pressed_) PaintButtonBackground(g, b, pressed_);
    int bw = 0, bh = 0;
    BoxSize(&bw, &bh);
    RECT image = b, text{0, 0, 0, 0};
    const int layout = placement_ & 3;
    if (layout == 1) {
        switch ((placement_ >> 2) & 3) {
        case 0:
            image.right = b.left + bw;
            text = RECT{image.right, b.top, b.right, b.bottom};
            break;
        case 1:
            image.bottom = b.top + bh;
            text = RECT{b.left, image.bottom, b.right, b.bottom};
            break;
        case 2:
            image.left = b.right - bw;
            text = RECT{b.left, b.top, image.left, b.bottom};
            break;
        default:
            image.top = b.bottom - bh;
            text = RECT{b.left, b.top, b.right, image.top};
            break;
        }
    } else if (layout == 2) {
        text = b;
        image = RECT{0, 0, 0, 0};
    }
    if (image.right > image.left && image.bottom > image.top) {
        int w = 16, h = 16;
        if (imageIndex_ != -2) {
            int iw = 16, ih = 16;
            owner_->GetImageSize(&iw, &ih);
            w = std::min(owner_->cellWidth_, iw);
            h = std::min(owner_->cellHeight_, ih);
        }
        w = ToolBar::Scaled(w);
        h = ToolBar::Scaled(h);
        const int x = image.left + (image.right - image.left - w) / 2;
        const int y = image.top + (image.bottom - image.top - h) / 2;
        DrawImage(g, Gdiplus::Rect(x, y, w, h));
    }
    if (text.right > text.left && text.bottom > text.top) {
        g.Flush();
        DrawTextIn(dc, text_, text, DT_CENTER);
    }
}

void ToolBar::ToolBarButton::DrawImage(Gdiplus::Graphics& g, const Gdiplus::Rect& rect) {
    Gdiplus::Bitmap* strip = owner_->strip_.get();
    if (strip == nullptr || imageIndex_ < 0) return;
    Gdiplus::ImageAttributes attributes;
    const COLORREF key = owner_->colorKey_;
    const Color keyColor(GetRValue(key), GetGValue(key), GetBValue(key));
    attributes.SetColorKey(keyColor, keyColor);
    g.DrawImage(strip, rect, imageIndex_ * owner_->cellWidth_, 0, owner_->cellWidth_, owner_->cellHeight_,
                Gdiplus::UnitPixel, &attributes);
}

void ToolBar::ToolBarButton::OnMouseDown(int, int) {
    pressed_ = true;
    owner_->Invalidate();
}

void ToolBar::ToolBarButton::OnMouseUp() {
    if (!pressed_) return;
    Click.Fire(owner_, this);
    pressed_ = false;
    owner_->Invalidate();
}

// ---- ToolBarCheckBox ----

ToolBar::ToolBarCheckBox::ToolBarCheckBox(ToolBar* owner, const wchar_t* text, bool checked, int placement)
    : ToolBarButton(owner, text, -2, placement), checked_(checked) {}

void ToolBar::ToolBarCheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    owner_->Invalidate();
}

void ToolBar::ToolBarCheckBox::OnMouseUp() {
    if (!pressed_) return;
    checked_ = !checked_;
    CheckedChanged.Fire(owner_, this);
    pressed_ = false;
    owner_->Invalidate();
}

void ToolBar::ToolBarCheckBox::DrawImage(Gdiplus::Graphics& g, const Gdiplus::Rect& rect) {
    const Gdiplus::RectF r(static_cast<float>(rect.X), static_cast<float>(rect.Y),
                           static_cast<float>(rect.Width), static_cast<float>(rect.Height));
    if (checked_) {
        RoundedFill(g, Gdiplus::SolidBrush(Color(0, 95, 184)), r);
        const float w = r.Width;
        Gdiplus::Pen mark(Color(255, 255, 255), 2.0f * UiScale());
        const Gdiplus::PointF points[3] = {Gdiplus::PointF(r.X + 0.15f * w, r.Y + 0.40f * w),
                                           Gdiplus::PointF(r.X + 0.45f * w, r.Y + 0.75f * w),
                                           Gdiplus::PointF(r.X + 0.85f * w, r.Y + 0.10f * w)};
        g.DrawLines(&mark, points, 3);
    }
    RoundedOutline(g, kGrey, r);
}

// ---- ToolBarTextBox ----

ToolBar::ToolBarTextBox::ToolBarTextBox(ToolBar* owner, const wchar_t* label, int width, int alignment)
    : ToolBarItem(owner), label_(label), width_(width), alignment_(alignment) {}

void ToolBar::ToolBarTextBox::SetText(const wchar_t* text) {
    const std::wstring value = text != nullptr ? text : L"";
    if (value == text_) return;
    text_ = value;
    if (owner_->Hwnd() != nullptr && IsWindow(owner_->Hwnd())) owner_->Invalidate();
}

int ToolBar::ToolBarTextBox::GetText(wchar_t* buffer, int capacity) const {
    if (buffer == nullptr || capacity <= 0) return 0;
    const int count = std::min(static_cast<int>(text_.size()), capacity - 1);
    std::copy_n(text_.data(), count, buffer);
    buffer[count] = L'\0';
    return count;
}

void ToolBar::ToolBarTextBox::Measure(HDC dc, int* width, int* height) {
    const SIZE label = TextSize(dc, label_);
    labelWidth_ = label_ != nullptr ? ToolBar::Scaled(4) + label.cx : 0;
    const int textHeight = label_ != nullptr ? label.cy : TextSize(dc, L"A").cy;
    fieldHeight_ = textHeight + ToolBar::Scaled(4);
    *width = ToolBar::Scaled(width_) + labelWidth_;
    *height = fieldHeight_;
}

RECT ToolBar::ToolBarTextBox::Field() const {
    const int top = bounds_.top + (bounds_.bottom - bounds_.top - fieldHeight_) / 2;
    return RECT{bounds_.left + labelWidth_, top, bounds_.right, top + fieldHeight_};
}

void ToolBar::ToolBarTextBox::PaintField(Gdiplus::Graphics& g, HDC dc, bool hot, int textRight) {
    const RECT field = Field();
    const Gdiplus::RectF r = ToRectF(field);
    RoundedFill(g, Gdiplus::SolidBrush(Color(255, 255, 255)), r);
    RoundedOutline(g, hot ? kHotOutline : kOutline, r);
    g.Flush();
    DrawTextIn(dc, label_, RECT{bounds_.left, field.top, bounds_.left + labelWidth_, field.bottom},
               DT_CENTER);
    DrawTextIn(dc, text_.c_str(), RECT{field.left + 2, field.top, textRight - 2, field.bottom},
               HorizontalFormat(alignment_));
}

void ToolBar::ToolBarTextBox::Paint(Gdiplus::Graphics& g, HDC dc) {
    const bool hot = owner_->HotItem() == this || owner_->PressedItem() == this;
    PaintField(g, dc, hot, bounds_.right);
}

void ToolBar::ToolBarTextBox::OnMouseDown(int x, int y) {
    const RECT field = Field();
    if (x < field.left || x >= bounds_.right || y < field.top || y > field.bottom) return;
    const int letter = owner_->letterHeight_;
    const int top = bounds_.top + (bounds_.bottom - bounds_.top - letter) / 2;
    owner_->OpenEditor(this, RECT{field.left + 1, top, bounds_.right, top + letter});
}

void ToolBar::ToolBarTextBox::ChangeText(const wchar_t* text) {
    const std::wstring value = text != nullptr ? text : L"";
    if (value != text_) {
        const std::wstring previous = text_;
        text_ = value;
        TextChangedArgs args{this, previous.c_str()};
        TextChanged.Fire(owner_, &args);
        if (text_ != value) return;
    }
    owner_->Invalidate();
}

// ---- ToolBarComboBox ----

ToolBar::ToolBarComboBox::ToolBarComboBox(ToolBar* owner, const wchar_t* label, int width, bool editable,
                                          int alignment)
    : ToolBarTextBox(owner, label, width, alignment), editable_(editable) {}

void ToolBar::ToolBarComboBox::Measure(HDC dc, int* width, int* height) {
    ToolBarTextBox::Measure(dc, width, height);
    *width += fieldHeight_;
}

void ToolBar::ToolBarComboBox::Paint(Gdiplus::Graphics& g, HDC dc) {
    const bool open = pressed_;
    const bool hot = open || owner_->HotItem() == this || owner_->PressedItem() == this;
    const RECT field = Field();
    const int side = fieldHeight_;
    const int buttonLeft = field.right - side;
    PaintField(g, dc, hot, buttonLeft);
    const Gdiplus::RectF button(static_cast<float>(buttonLeft), static_cast<float>(field.top),
                                static_cast<float>(side), static_cast<float>(side));
    constexpr int kRightCorners = 2 | 4;
    if (open)
        VerticalGradient(g, button, Color(255, 158, 89), Color(255, 162, 70), kRightCorners);
    else if (hot)
        VerticalGradient(g, button, Color(255, 253, 219), Color(255, 231, 147), kRightCorners);
    else
        VerticalGradient(g, button, Color(222, 235, 254), Color(203, 222, 246), kRightCorners);
    RoundedOutline(g, hot ? kHotOutline : kOutline, ToRectF(field));
    Gdiplus::Pen separator(hot ? kHotOutline : kOutline, 1.0f);
    g.DrawLine(&separator, button.X, button.Y, button.X, button.Y + button.Height);
    const float sideInset = static_cast<float>(static_cast<int>(0.35 * side + 0.5));
    const float endInset = static_cast<float>(static_cast<int>(0.4 * side + 0.5));
    const Gdiplus::PointF triangle[3] = {
        Gdiplus::PointF(button.X + sideInset, button.Y + endInset),
        Gdiplus::PointF(button.X + button.Width - sideInset, button.Y + endInset),
        Gdiplus::PointF(button.X + button.Width / 2, button.Y + button.Height - endInset)};
    Gdiplus::SolidBrush arrow(Color(103, 140, 189));
    g.FillPolygon(&arrow, triangle, 3);
}

void ToolBar::ToolBarComboBox::OnMouseDown(int x, int y) {
    pressed_ = false;
    const RECT field = Field();
    if (x < field.left || x >= field.right || y < field.top || y > field.bottom) return;
    const int buttonLeft = field.right - fieldHeight_;
    if (editable_ && x < buttonLeft) {
        const int letter = owner_->letterHeight_;
        const int top = bounds_.top + (bounds_.bottom - bounds_.top - letter) / 2;
        owner_->OpenEditor(this, RECT{field.left + 1, top, buttonLeft, top + letter});
        return;
    }
    const int itemHeight = std::clamp(listItemHeight_, fieldHeight_, 2 * fieldHeight_);
    pressed_ = true;
    owner_->Invalidate();
    owner_->OpenDropDown(this, field.left, field.top, field.right - field.left, itemHeight);
}

void ToolBar::ToolBarComboBox::OnMouseUp() {
    if (!pressed_) return;
    pressed_ = false;
    owner_->Invalidate();
}

void ToolBar::ToolBarComboBox::AddItem(const wchar_t* text) {
    if (text == nullptr) {
        items_.clear();
        return;
    }
    std::wstring line;
    auto flush = [&] {
        const std::size_t first = line.find_first_not_of(L' ');
        if (first != std::wstring::npos) items_.push_back(line.substr(first));
        line.clear();
    };
    for (int i = 0; i < 65535 && text[i] != L'\0'; ++i) {
        if (text[i] == L'\n')
            flush();
        else
            line.push_back(text[i]);
    }
    flush();
}

void ToolBar::ToolBarComboBox::SetSelectedIndex(int index) {
    if (index >= 0 && index < static_cast<int>(items_.size()))
        text_ = items_[static_cast<std::size_t>(index)];
    else
        text_.clear();
}

int ToolBar::ToolBarComboBox::FindText() const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == text_) return static_cast<int>(i);
    return -1;
}

// ---- ToolBarSeparator ----

void ToolBar::ToolBarSeparator::Measure(HDC, int* width, int* height) {
    *width = ToolBar::Scaled(6);
    *height = 0;
}

void ToolBar::ToolBarSeparator::Paint(Gdiplus::Graphics& g, HDC) {
    Gdiplus::Pen pen(kGrey, 1.0f);
    const float x = static_cast<float>(bounds_.left + bounds_.right) / 2;
    g.DrawLine(&pen, x, static_cast<float>(bounds_.top), x, static_cast<float>(bounds_.bottom));
}

// ---- ToolBarDropDownButton ----

ToolBar::ToolBarDropDownButton::ToolBarDropDownButton(ToolBar* owner, const wchar_t* text, int imageIndex)
    : ToolBarItem(owner), text_(text), imageIndex_(imageIndex) {}

void ToolBar::ToolBarDropDownButton::Measure(HDC dc, int* width, int* height) {
    int iw = 16, ih = 16;
    owner_->GetImageSize(&iw, &ih);
    *width = ToolBar::Scaled(std::max(iw, 22)) + ToolBar::Scaled(12);
    if (text_ != nullptr) *width += ToolBar::Scaled(3) + static_cast<int>(TextSize(dc, text_).cx);
    *height = ToolBar::Scaled(std::max(ih, 22));
}

void ToolBar::ToolBarDropDownButton::Paint(Gdiplus::Graphics& g, HDC dc) {
    const RECT& b = bounds_;
    if (owner_->HotItem() == this) PaintButtonBackground(g, b, false);
    int iw = 16, ih = 16;
    owner_->GetImageSize(&iw, &ih);
    const int arrow = ToolBar::Scaled(12);
    const int cell = ToolBar::Scaled(std::max(iw, 22));
    const int cellLeft = b.right - arrow - cell;
    Gdiplus::Bitmap* strip = owner_->strip_.get();
    if (strip != nullptr && imageIndex_ >= 0) {
        const int w = ToolBar::Scaled(std::min(iw, owner_->cellWidth_));
        const int h = ToolBar::Scaled(std::min(ih, owner_->cellHeight_));
        Gdiplus::ImageAttributes attributes;
        const COLORREF key = owner_->colorKey_;
        const Color keyColor(GetRValue(key), GetGValue(key), GetBValue(key));
        attributes.SetColorKey(keyColor, keyColor);
        g.DrawImage(strip, Gdiplus::Rect(cellLeft + (cell - w) / 2, b.top + (b.bottom - b.top - h) / 2, w, h),
                    imageIndex_ * owner_->cellWidth_, 0, owner_->cellWidth_, owner_->cellHeight_,
                    Gdiplus::UnitPixel, &attributes);
    }
    if (text_ != nullptr) {
        g.Flush();
        DrawTextIn(dc, text_, RECT{b.left, b.top, cellLeft, b.bottom}, DT_CENTER);
    }
    DrawDropDownArrow(g, RECT{b.right - arrow, b.top, b.right, b.bottom});
}

void ToolBar::ToolBarDropDownButton::OnMouseDown(int, int) {
    int x = bounds_.left, y = bounds_.bottom;
    owner_->ClientToScreen(&x, &y);
    menu_.ShowAt(owner_->Hwnd(), x, y);
}

void DrawDropDownArrow(Gdiplus::Graphics& g, const RECT& rect) {
    const float width = static_cast<float>(rect.right - rect.left);
    const float f = width / 2;
    const float x = static_cast<float>(rect.left) + (width - f) / 2;
    const float y = static_cast<float>(rect.top) + (static_cast<float>(rect.bottom - rect.top) - f) / 2;
    Gdiplus::GraphicsPath path;
    const Gdiplus::PointF corners[] = {{x, y}, {x + f, y}, {x + f / 2, y + f}};
    path.AddPolygon(corners, 3);
    const Gdiplus::SmoothingMode before = g.GetSmoothingMode();
    g.SetSmoothingMode(static_cast<Gdiplus::SmoothingMode>(3));
    Gdiplus::SolidBrush brush(Color(103, 140, 189));
    g.FillPath(&brush, &path);
    g.SetSmoothingMode(before);
}

} // namespace ui
