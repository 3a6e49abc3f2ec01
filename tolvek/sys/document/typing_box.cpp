// The typing box: the hidden "EDIT" child of the view that collects what the user types in
// the view (coordinates, values, option letters, command names) and hands it to the current
// tool on Enter; and typed characters that open it.
//
//   HIDDEN --a printable character (OnChar)--> SHOWN (the character in it, the focus on it)
//   SHOWN --Enter (OnKeyDown)--> HIDDEN, the folded text handed to the current tool
//   SHOWN --Esc, a click, a command start--> HIDDEN, the text dropped
#include <string>

#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/prompt/prompt_text.h"
#include "tolvek/sys/document/tool/tool_base.h"

namespace sys {

namespace {

// What the box holds when the text is read: 256 units, the terminator included.
constexpr int kTypedUnits = 256;
// What is measured when the box grows: at most 253 units of its text.
constexpr int kMeasuredUnits = 253;

POINT CursorInWindow(HWND window) {
    POINT p{0, 0};
    GetCursorPos(&p);
    ScreenToClient(window, &p);
    return p;
}

} // namespace

void DocumentA::OnChar(wchar_t code) {
    if (typingShown_) return;
    const wchar_t folded = FoldTypedChar(code);
    if (textEditor_) {
        textEditor_->OnChar(folded);
        Redraw();
        return;
    }
    ShowTypingBox(true, static_cast<int>(folded));
}

void DocumentA::ShowTypingBox(bool show, int value) {
    if (show == typingShown_ || !typingBox_) return;
    if (show) {
        if (!(value >= 256 || (value >= 33 && value <= 126))) return;
        const wchar_t text[2] = {static_cast<wchar_t>(value), 0};
        SetWindowTextW(typingBox_, text);
        SendMessageW(typingBox_, EM_SETSEL, 1, 1);
        const SIZE size = MeasureText(L"123456");
        const POINT cursor = CursorInWindow(view_);
        SetWindowPos(typingBox_, nullptr, cursor.x + 20, cursor.y + 49 - size.cy, typingWidth_, size.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(typingBox_, SW_SHOWNOACTIVATE);
        SetFocus(typingBox_);
        typingShown_ = true;
        return;
    }
    if (value != 0 && currentTool_) {
        wchar_t text[kTypedUnits] = {};
        if (GetWindowTextW(typingBox_, text, kTypedUnits) > 0) {
            text[kTypedUnits - 1] = 0;
            FoldTypedText(text);
            currentTool_->OnText(text);
        }
    }
    ShowWindow(typingBox_, SW_HIDE);
    typingShown_ = false;
    SetFocus(view_);
}

void DocumentA::FitTypingBox() {
    if (!typingShown_ || !typingBox_) return;
    wchar_t text[kMeasuredUnits + 3] = {};
    GetWindowTextW(typingBox_, text, kMeasuredUnits + 1);
    text[kMeasuredUnits] = 0;
    std::wstring measured(text);
    measured += L"AB";
    const SIZE size = MeasureText(measured.c_str());
    if (size.cx > typingWidth_)
        SetWindowPos(typingBox_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace sys
