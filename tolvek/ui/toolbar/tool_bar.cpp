// ui::ToolBar: adding items, layout, hit test, painting the bar and its window messages.
#include "tolvek/ui/toolbar/tool_bar.h"

#include <algorithm>
#include <cstdint>

#include "tolvek/ui/control/ui_scale.h"

namespace ui {

namespace {

// Any of these held during a mouse move leaves the hot item as it is.
constexpr WPARAM kHeldFlags = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL | MK_XBUTTON1 | MK_XBUTTON2;

int ClampImageSize(int n) {
    return std::clamp(n, 16, 64);
}

} // namespace

int ToolBar::Scaled(int n) {
    return static_cast<int>(UiScale() * static_cast<float>(n) + 0.5f);
}

ToolBar::ToolBar() {
    dropDown_.AddChild(&listBox_);
    dropDown_.Load =
        EventHandler(this, [this](Control* sender, void* args) { OnDropDownLoad(sender, args); });
    listBox_.SelectedIndexChanged =
        EventHandler(this, [this](Control* sender, void* index) { OnListChoice(sender, index); });
}

ToolBar::~ToolBar() {
    if (tooltip_ != nullptr && IsWindow(tooltip_)) DestroyWindow(tooltip_);
    if (dropDown_.Hwnd() != nullptr && IsWindow(dropDown_.Hwnd())) DestroyWindow(dropDown_.Hwnd());
    items_.clear();
    strip_.reset();
    if (ownFont_ != nullptr) DeleteObject(ownFont_);
}

void ToolBar::SetImageSize(int width, int height) {
    imageWidth_ = ClampImageSize(width);
    imageHeight_ = ClampImageSize(height);
}

void ToolBar::GetImageSize(int* width, int* height) const {
    if (width != nullptr) *width = imageWidth_;
    if (height != nullptr) *height = imageHeight_;
}

void ToolBar::LoadImageStrip(HINSTANCE instance, int resourceId, int cellWidth, int cellHeight,
                             COLORREF colorKey) {
    strip_.reset(Gdiplus::Bitmap::FromResource(instance, MAKEINTRESOURCEW(static_cast<WORD>(resourceId))));
    if (strip_ != nullptr && strip_->GetLastStatus() != Gdiplus::Ok) strip_.reset();
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    colorKey_ = colorKey & 0xFFFFFF;
}

ToolBar::ToolBarButton* ToolBar::AddButton(const wchar_t* text, const EventHandler& click, int imageIndex,
                                           int layout, int textPosition) {
    if (text != nullptr && *text == L'\0') text = nullptr;
    const int placement = ((textPosition << 2) & 0xF) + (layout & 3);
    auto button = std::make_unique<ToolBarButton>(this, text, imageIndex < 0 ? -1 : imageIndex, placement);
    button->Click = click;
    ToolBarButton* added = button.get();
    items_.push_back(std::move(button));
    return added;
}

ToolBar::ToolBarCheckBox* ToolBar::AddCheckBox(const wchar_t* text, bool checked, int layout,
                                               int textPosition) {
    if (text != nullptr && *text == L'\0') text = nullptr;
    if (layout > 1) layout = 0;
    const int placement = ((textPosition & 3) << 2) + layout;
    auto box = std::make_unique<ToolBarCheckBox>(this, text, checked, placement);
    ToolBarCheckBox* added = box.get();
    items_.push_back(std::move(box));
    return added;
}

ToolBar::ToolBarTextBox* ToolBar::AddTextBox(const wchar_t* label, int width, int alignment) {
    if (label != nullptr && *label == L'\0') label = nullptr;
    if (alignment > 2 || alignment < 0) alignment = 0;
    auto box = std::make_unique<ToolBarTextBox>(this, label, width, alignment);
    ToolBarTextBox* added = box.get();
    items_.push_back(std::move(box));
    return added;
}

ToolBar::ToolBarTextBox* ToolBar::AddTextBox(const wchar_t* label, const wchar_t* text, int width,
                                             int alignment) {
    ToolBarTextBox* added = AddTextBox(label, width, alignment);
    added->SetText(text);
    return added;
}

ToolBar::ToolBarComboBox* ToolBar::AddComboBox(const wchar_t* label, int width, bool editable,
                                               int alignment) {
    if (label != nullptr && *label == L'\0') label = nullptr;
    if (alignment > 2 || alignment < 0) alignment = 0;
    auto combo = std::make_unique<ToolBarComboBox>(this, label, width, editable, alignment);
    ToolBarComboBox* added = combo.get();
    items_.push_back(std::move(combo));
    return added;
}

ToolBar::ToolBarDropDownButton* ToolBar::AddDropDownButton(const wchar_t* text, int imageIndex) {
    if (text != nullptr && *text == L'\0') text = nullptr;
    auto button = std::make_unique<ToolBarDropDownButton>(this, text, imageIndex);
    ToolBarDropDownButton* added = button.get();
    items_.push_back(std::move(button));
    return added;
}

void ToolBar::AddSeparator() {
    items_.push_back(std::make_unique<ToolBarSeparator>(this));
}

HFONT ToolBar::Font(HDC dc) {
    if (ownFont_ == nullptr) {
        const int height = -MulDiv(9, GetDeviceCaps(dc, LOGPIXELSY), 72);
        ownFont_ =
            CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"Microsoft YaHei UI");
    }
    return ownFont_;
}

void ToolBar::Layout(HDC dc) {
    const bool screen = dc == nullptr;
    if (screen) dc = GetDC(nullptr);
    if (dc == nullptr) return;
    HGDIOBJ oldFont = SelectObject(dc, Font(dc));
    SIZE letter{};
    GetTextExtentPoint32W(dc, L"A", 1, &letter);
    letterHeight_ = letter.cy;
    const int y0 = Scaled(1);
    int x = Scaled(9);
    int tallest = 0;
    for (const auto& item : items_) {
        int w = 0, h = 0;
        item->Measure(dc, &w, &h);
        item->bounds_ = RECT{x, y0, x + w, y0 + h};
        x += w + 3;
        tallest = std::max(tallest, h);
    }
    for (const auto& item : items_)
        if (item->bounds_.bottom - item->bounds_.top < tallest)
            item->bounds_.bottom = item->bounds_.top + tallest;
    barHeight_ = tallest + 2 * y0 + 2;
    SelectObject(dc, oldFont);
    if (screen) ReleaseDC(nullptr, dc);
}

int ToolBar::LayoutInParent() {
    HWND parent = hwnd_ != nullptr ? GetParent(hwnd_) : nullptr;
    if (parent == nullptr) return 0;
    Layout(nullptr);
    RECT client{};
    GetClientRect(parent, &client);
    SetBounds(0, 0, client.right - client.left, barHeight_);
    return barHeight_;
}

ToolBar::ToolBarItem* ToolBar::HitTest(int x, int y) const {
    for (const auto& item : items_) {
        const RECT& b = item->bounds_;
        if (b.left > x) return nullptr;
        if (b.right >= x) return b.top <= y && y <= b.bottom ? item.get() : nullptr;
    }
    return nullptr;
}

void ToolBar::PaintBar(HDC dc, int width, int height) {
    Layout(dc);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1)));
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(dc, Font(dc));
    {
        Gdiplus::Graphics graphics(dc);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        for (const auto& item : items_) {
            if (item->bounds_.left > width) break;
            item->Paint(graphics, dc);
        }
        Gdiplus::Pen line(Gdiplus::Color(160, 160, 160), 1.0f);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
        const float y = static_cast<float>(barHeight_ - 1) + 0.5f;
        graphics.DrawLine(&line, 0.0f, y, static_cast<float>(width), y);
    }
    SelectObject(dc, oldFont);
}

LRESULT ToolBar::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps{};
        HDC dc = BeginPaint(hwnd_, &ps);
        RECT client{};
        GetClientRect(hwnd_, &client);
        HDC memory = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
        HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
        PaintBar(memory, client.right, client.bottom);
        BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
        SelectObject(memory, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(memory);
        EndPaint(hwnd_, &ps);
        return 0;
    }
    case WM_MOUSEMOVE:
        if ((wParam & kHeldFlags) == 0) {
            ToolBarItem* hit = HitTest(x, y);
            if (hit != hot_) {
                hot_ = hit;
                Invalidate();
                if (tipArmed_) ShowTip(hot_);
            }
        }
        break;
    case WM_LBUTTONDOWN: {
        tipArmed_ = false;
        HideTip();
        SetCapture(hwnd_);
        SetFocus(hwnd_);
        EndEdit();
        ToolBarItem* hit = HitTest(x, y);
        pressed_ = hit;
        if (hit != nullptr) hit->OnMouseDown(x, y);
        break;
    }
    case WM_LBUTTONUP:
        ReleaseCapture();
        if (pressed_ != nullptr) pressed_->OnMouseUp();
        break;
    case WM_MOUSEHOVER:
        tipArmed_ = true;
        ShowTip(hot_);
        break;
    case WM_MOUSELEAVE:
        tipArmed_ = false;
        HideTip();
        if (hot_ != nullptr) {
            hot_ = nullptr;
            Invalidate();
        }
        break;
    case WM_COMMAND:
        if (editor_ != nullptr && reinterpret_cast<HWND>(lParam) == editor_ && HIWORD(wParam) == EN_KILLFOCUS)
            EndEdit();
        else if (lParam == 0 && HIWORD(wParam) == 0)
            DropDownItemClicked.Fire(this, reinterpret_cast<void*>(static_cast<std::intptr_t>(LOWORD(wParam))));
        break;
    default:
        break;
    }
    return Control::WndProc(message, wParam, lParam);
}

} // namespace ui
