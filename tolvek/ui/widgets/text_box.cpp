// ui::TextBox: create parameters, text, selection and the change and focus notices.
#include "tolvek/ui/widgets/text_box.h"

#include <algorithm>

namespace ui {

TextBox::TextBox() = default;

TextBox::~TextBox() = default;

LRESULT TextBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // A new edit starts with the focus, so changes made before it do not count towards
    // EditFinished.
    case WM_SETFOCUS:
        modified_ = false;
        break;
    case WM_KILLFOCUS:
        if (modified_ && EditFinished.Receiver() != nullptr) {
            // The flag is cleared before the event, so a handler that moves the focus again does
            // not fire it a second time for the same change.
            modified_ = false;
            EditFinished.Fire(this, nullptr);
        }
        break;
    case WM_GETDLGCODE:
        // Enter, Escape and Tab belong to the field, not to dialog navigation.
        if (lParam != 0) return DLGC_WANTALLKEYS;
        break;
    default:
        break;
    }
    return Control::WndProc(message, wParam, lParam);
}

void TextBox::GetCreateParams(CreateParams& params) {
    params.className = L"EDIT";
    // The pointer leads into text_, so it holds only until text_ changes.
    params.text = text_.c_str();
    DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    if (border_) style |= WS_BORDER;
    if (alignment_ == 1)
        style |= ES_CENTER;
    else if (alignment_ != 0)
        style |= ES_RIGHT;
    if (autoVerticalScroll_) style |= ES_AUTOVSCROLL;
    if (multiline_) {
        style |= ES_MULTILINE;
        // Bit 0 asks for the horizontal bar and bit 1 for the vertical one, so 3 gives both; a
        // single-line field ignores them.
        if (scrollBars_ & 1) style |= WS_HSCROLL;
        if (scrollBars_ & 2) style |= WS_VSCROLL;
    }
    params.style = style;
    params.exStyle = 0;
}

void TextBox::OnCommand(int, int code) {
    if (code != EN_CHANGE) return;
    // Set before the event, so the handlers already see the field as modified.
    modified_ = true;
    TextChanged.Fire(this, nullptr);
    OnTextChanged();
}

void TextBox::OnTextChanged() {}

void TextBox::SetText(const wchar_t* text) {
    if (text == nullptr) text = L"";
    // With a window the control holds the text, and text_ keeps its earlier value.
    if (HasWindow())
        SetWindowTextW(hwnd_, text);
    else
        text_ = text;
}

int TextBox::GetText(wchar_t* buffer, int capacity) {
    if (buffer == nullptr || capacity <= 0) return 0;
    if (HasWindow()) return GetWindowTextW(hwnd_, buffer, capacity);
    // One place is kept for the terminator: "hello" with a capacity of 4 copies "hel" and answers
    // 3.
    const int count =
        static_cast<int>(std::min<std::size_t>(text_.size(), static_cast<std::size_t>(capacity - 1)));
    std::copy_n(text_.data(), count, buffer);
    buffer[count] = L'\0';
    return count;
}

void TextBox::SetMultiline(bool multiline, bool autoVerticalScroll) {
    // Only stored: GetCreateParams reads both flags, so an existing window does not change.
    multiline_ = multiline;
    autoVerticalScroll_ = autoVerticalScroll;
}

void TextBox::SetBorder(bool border) {
    border_ = border;
    if (!HasWindow()) return;
    auto style = static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE));
    style = border ? (style | WS_BORDER) : (style & ~static_cast<DWORD>(WS_BORDER));
    SetWindowLongW(hwnd_, GWL_STYLE, static_cast<LONG>(style));
}

void TextBox::SetSelection(int start, int length) {
    // EM_SETSEL wants an end position, not a length: start 2 and length 3 send 2 and 5.
    if (HasWindow())
        SendMessageW(hwnd_, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start) + length);
}

void TextBox::SelectAll() {
    if (HasWindow()) SendMessageW(hwnd_, EM_SETSEL, 0, -1);
}

} // namespace ui
