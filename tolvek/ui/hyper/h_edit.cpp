// ui::HEdit: reading the markup, painting, the caret and selection under the mouse, typing,
// and clipboard copy and paste.
//
// Paint, at the painting context's resolution (X, Y, W the scaled x, y and width, g the
// scaled 5): the label ends g pixels left of X; the text (or its password characters) starts
// at (X, Y), the selection of a focused edit on the selection blue in white; the border is an
// underline 2 pixels wide (style 1) or a frame around the bounds (style 2), accent blue while
// focused, idle grey otherwise, at least W wide.
#include "tolvek/ui/hyper/h_edit.h"

#include <algorithm>

#include "tolvek/ui/control/attribute_readers.h"
#include "tolvek/ui/control/clipboard_text.h"
#include "tolvek/ui/hyper/markup_attributes.h"

namespace ui {

namespace {

constexpr COLORREF kEditAccent = 0xF5B712;        // RGB(18, 183, 245)
constexpr COLORREF kSelectionBlue = 0xD77800; // RGB(0, 120, 215)
constexpr COLORREF kIdleBorder = 0xE5E5E5;    // RGB(229, 229, 229)
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kLeft = 1;
constexpr int kMaxLength = 65535;

SIZE Measure(HDC dc, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return dpi;
}

bool IsAsciiLetterOrDigit(int c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A window DC with the edit's text font selected, given back when it goes.
class TextDc {
public:
    TextDc(HWND hwnd, HyperForm::FontSpec& font) : hwnd_(hwnd), dc_(GetDC(hwnd)) {
        if (dc_ != nullptr) old_ = font.Select(dc_);
    }
    ~TextDc() {
        if (dc_ == nullptr) return;
        if (old_ != nullptr) SelectObject(dc_, old_);
        ReleaseDC(hwnd_, dc_);
    }
    TextDc(const TextDc&) = delete;
    TextDc& operator=(const TextDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
    HGDIOBJ old_ = nullptr;
};

} // namespace

HEdit::HEdit(const sys::XmlNode* node, const HyperForm::FontSpec& bodyFont)
    : textFont_(bodyFont), labelFont_(bodyFont) {
    SetId(hyper::ReadId(node));
    x_ = hyper::ReadCoordinate(node, L"x", 0);
    y_ = hyper::ReadCoordinate(node, L"y", 0);
    width_ = hyper::ReadCoordinate(node, L"width", 0);
    text_ = hyper::ReadText(node, L"text");
    foreColor_ = hyper::ReadColour(node, L"ForeColor", 0);
    if (hyper::HasAttribute(node, L"font"))
        HyperForm::ParseFontSpec(textFont_, hyper::ReadText(node, L"font").c_str());
    label_ = hyper::ReadText(node, L"lable");
    if (hyper::HasAttribute(node, L"lableFont"))
        HyperForm::ParseFontSpec(labelFont_, hyper::ReadText(node, L"lableFont").c_str());
    border_ = GetIntAttribute(node, L"Border", 2);
    readOnly_ = GetBoolAttribute(node, L"ReadOnly", false);
    const int max = GetIntAttribute(node, L"Max", kMaxLength);
    if (max >= 1 && max <= kMaxLength) maxLength_ = max;
    const std::wstring password = hyper::ReadText(node, L"Password");
    if (!password.empty()) passwordChar_ = password[0];
}

HEdit::~HEdit() {
    if (caretState_ != 0 && OwnerWindow() != nullptr) DestroyCaret();
}

std::wstring HEdit::Shown() const {
    return passwordChar_ != 0 ? std::wstring(text_.size(), passwordChar_) : text_;
}

int HEdit::Scaled(int value) const {
    return MulDiv(value, resolution_ != 0 ? resolution_ : ScreenDpi(), 96);
}

void HEdit::Selection(int* start, int* end) const {
    const int length = static_cast<int>(text_.size());
    const int a = std::clamp(anchor_, 0, length);
    const int c = std::clamp(caret_, 0, length);
    *start = std::min(a, c);
    *end = std::max(a, c);
}

// ---- paint ----

void HEdit::Paint(HDC dc, const SIZE&, int state) {
    resolution_ = GetDeviceCaps(dc, LOGPIXELSX);
    const int x = MulDiv(x_, resolution_, 96);
    const int y = MulDiv(y_, resolution_, 96);
    const int w = MulDiv(width_, resolution_, 96);
    const int gap = MulDiv(5, resolution_, 96);
    const bool focused = (state & kFocused) != 0;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, foreColor_);

    if (!label_.empty()) {
        HGDIOBJ old = labelFont_.Select(dc);
        const SIZE size = Measure(dc, label_);
        RECT area{x - size.cx - gap, y, x - gap, y + size.cy};
        DrawTextW(dc, label_.c_str(), static_cast<int>(label_.size()), &area,
                  DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        if (old != nullptr) SelectObject(dc, old);
    }

    HGDIOBJ old = textFont_.Select(dc);
    const std::wstring shown = Shown();
    const SIZE size = Measure(dc, shown.empty() ? std::wstring(L"A") : shown);
    textRect_ = RECT{x, y, x + size.cx, y + size.cy};
    if (!shown.empty()) {
        int start = 0;
        int end = 0;
        Selection(&start, &end);
        if (!focused || start == end) {
            TextOutW(dc, x, y, shown.c_str(), static_cast<int>(shown.size()));
        } else {
            const std::wstring before = shown.substr(0, static_cast<std::size_t>(start));
            const std::wstring chosen =
                shown.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
            const std::wstring after = shown.substr(static_cast<std::size_t>(end));
            const int w1 = Measure(dc, before).cx;
            const int w2 = Measure(dc, chosen).cx;
            TextOutW(dc, x, y, before.c_str(), static_cast<int>(before.size()));
            HBRUSH blue = CreateSolidBrush(kSelectionBlue);
            RECT box{x + w1, y, x + w1 + w2, y + size.cy};
            FillRect(dc, &box, blue);
            DeleteObject(blue);
            SetTextColor(dc, kWhite);
            TextOutW(dc, x + w1, y, chosen.c_str(), static_cast<int>(chosen.size()));
            SetTextColor(dc, foreColor_);
            TextOutW(dc, x + w1 + w2, y, after.c_str(), static_cast<int>(after.size()));
        }
    }
    if (old != nullptr) SelectObject(dc, old);

    const COLORREF line = focused ? kEditAccent : kIdleBorder;
    const int drawn = std::max(w, static_cast<int>(textRect_.right - textRect_.left));
    if (border_ == 1) {
        HPEN pen = CreatePen(PS_SOLID, 2, line);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        MoveToEx(dc, x - 2, y + size.cy + 2, nullptr);
        LineTo(dc, x + drawn + 2, y + size.cy + 2);
        SelectObject(dc, oldPen);
        DeleteObject(pen);
    } else if (border_ == 2) {
        RECT bounds{};
        GetBounds(&bounds);
        HBRUSH brush = CreateSolidBrush(line);
        FrameRect(dc, &bounds, brush);
        DeleteObject(brush);
    }
}

void HEdit::GetBounds(RECT* bounds) {
    RECT b{textRect_.left - 2, textRect_.top - 2, textRect_.right + 2, textRect_.bottom + 2};
    const int least = MulDiv(width_, resolution_, 96);
    if (b.right - b.left < least) b.right = b.left + least;
    *bounds = b;
}

void HEdit::Invalidate() {
    HWND hwnd = OwnerWindow();
    if (hwnd == nullptr) return;
    RECT bounds{};
    GetBounds(&bounds);
    bounds = RECT{bounds.left - 1, bounds.top - 1, bounds.right + 1, bounds.bottom + 1};
    InvalidateRect(hwnd, &bounds, TRUE);
}

// ---- caret and mouse ----

void HEdit::OnLoseFocus() {
    if (caretState_ == 0) return;
    DestroyCaret();
    caretState_ = 0;
    Invalidate();
}

int HEdit::CharacterAt(int x, int* offset) {
    *offset = 0;
    HWND hwnd = OwnerWindow();
    if (hwnd == nullptr) return 0;
    TextDc dc(hwnd, textFont_);
    if (dc.Get() == nullptr) return 0;
    int before = 0;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const std::wstring one(1, passwordChar_ != 0 ? passwordChar_ : text_[i]);
        const int width = Measure(dc.Get(), one).cx;
        if (x < before + width / 2) {
            *offset = before;
            return static_cast<int>(i);
        }
        before += width;
    }
    *offset = before;
    return static_cast<int>(text_.size());
}

void HEdit::OnMouseDown(int button, int x, int) {
    if (button != kLeft) return;
    HWND hwnd = OwnerWindow();
    if (hwnd == nullptr) return;
    SetFocus(hwnd);
    bool changed = false;
    if (caretState_ != 0) {
        int offset = 0;
        const int position = CharacterAt(x - 2, &offset); // the bounds begin 2 left of the text
        if (!(anchor_ == caret_ && caret_ == position)) {
            anchor_ = caret_ = position;
            SetCaretPos(textRect_.left + offset, textRect_.top);
            ShowCaret(hwnd);
            changed = true;
        }
        caretState_ = 2;
    } else {
        anchor_ = 0;
        caret_ = static_cast<int>(text_.size());
        caretState_ = 1;
        CreateCaret(hwnd, nullptr, 1, textRect_.bottom - textRect_.top);
        if (text_.empty()) {
            SetCaretPos(textRect_.left, textRect_.top);
            ShowCaret(hwnd);
        }
        if (HIMC context = ImmGetContext(hwnd)) {
            COMPOSITIONFORM form{};
            form.dwStyle = CFS_FORCE_POSITION;
            form.ptCurrentPos = POINT{textRect_.left, textRect_.bottom + 2};
            ImmSetCompositionWindow(context, &form);
            ImmReleaseContext(hwnd, context);
        }
        changed = true;
    }
    if (changed) Invalidate();
}

void HEdit::OnMouseMove(int keyState, int x, int) {
    if (keyState != MK_LBUTTON || caretState_ != 2) return;
    int offset = 0;
    const int position = CharacterAt(x - 2, &offset);
    if (position == caret_) return;
    caret_ = position;
    SetCaretPos(textRect_.left + offset, textRect_.top);
    Invalidate();
}

HCURSOR HEdit::GetCursor(int) {
    static const HCURSOR ibeam = LoadCursorW(nullptr, IDC_IBEAM);
    return ibeam;
}

// ---- typing and the clipboard ----

void HEdit::Replace(int start, int end, const std::wstring& text) {
    text_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), text);
    anchor_ = caret_ = start + static_cast<int>(text.size());
}

void HEdit::AfterChange() {
    HWND hwnd = OwnerWindow();
    if (hwnd == nullptr) return;
    {
        TextDc dc(hwnd, textFont_);
        if (dc.Get() != nullptr) {
            const std::wstring shown = Shown();
            const SIZE size = Measure(dc.Get(), shown.empty() ? std::wstring(L"A") : shown);
            const int x = Scaled(x_);
            const int y = Scaled(y_);
            textRect_ = RECT{x, y, x + size.cx, y + size.cy};
            if (anchor_ == caret_) {
                const int before = Measure(dc.Get(), shown.substr(0, static_cast<std::size_t>(caret_))).cx;
                SetCaretPos(textRect_.left + before, textRect_.top);
                ShowCaret(hwnd);
            }
        }
    }
    Invalidate();
}

void HEdit::OnChar(int code) {
    if (readOnly_) return;
    int start = 0;
    int end = 0;
    Selection(&start, &end);
    if (code == 8) {
        if (start == end && start == 0) return;
        Invalidate(); // the old text's place, which may be wider than the new
        if (start == end)
            Replace(start - 1, start, std::wstring());
        else
            Replace(start, end, std::wstring());
    } else if (code >= 32) {
        if (static_cast<int>(text_.size()) >= maxLength_) return;
        if (passwordChar_ != 0 && !IsAsciiLetterOrDigit(code)) return;
        Invalidate();
        Replace(start, end, std::wstring(1, static_cast<wchar_t>(code)));
    } else {
        return; // Enter, Tab and the other control characters
    }
    AfterChange();
}

void HEdit::OnKeyDown(int key) {
    if (GetKeyState(VK_CONTROL) >= 0) return;
    HWND hwnd = OwnerWindow();
    if (hwnd == nullptr) return;
    int start = 0;
    int end = 0;
    Selection(&start, &end);
    if (key == 'C') {
        if (passwordChar_ != 0) return;
        const std::wstring part = start == end ? text_
                                               : text_.substr(static_cast<std::size_t>(start),
                                                              static_cast<std::size_t>(end - start));
        CopyTextToClipboard(hwnd, part.c_str(), static_cast<int>(part.size()));
    } else if (key == 'V') {
        // The whole text, past the maximum length too: that bounds typing only.
        std::wstring pasted;
        if (!PasteTextFromClipboard(hwnd, pasted)) return;
        Invalidate();
        Replace(start, end, pasted);
        AfterChange();
    }
}

} // namespace ui
