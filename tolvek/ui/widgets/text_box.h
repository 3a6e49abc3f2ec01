// ui::TextBox: an edit field over the standard "EDIT" control. It remembers its text and
// options until its window exists, reports every change of its text (TextChanged) and,
// when it loses the focus after a change, the end of an edit (EditFinished).
//
// Modified flag: set by EN_CHANGE; cleared on WM_SETFOCUS and when EditFinished fires. The
// router calls OnLostFocus before WndProc, so LostFocus fires before EditFinished.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/ui/control/control.h"

namespace ui {

class TextBox : public Control {
public:
    EventHandler TextChanged;  // no argument; every change of the text
    EventHandler EditFinished; // no argument; focus lost after a change

    TextBox();
    // The default text box with the text, position and size set (plug-ins' build only).
    TextBox(const wchar_t* text, int x, int y, int width, int height);
    ~TextBox() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void GetCreateParams(CreateParams& params) override;
    // EN_CHANGE: the modified flag is set, TextChanged fires, OnTextChanged runs.
    void OnCommand(int id, int code) override;
    // Runs after TextChanged fired; does nothing here.
    virtual void OnTextChanged();

    // Sets the window text when the window exists, otherwise remembers it for the creation.
    void SetText(const wchar_t* text);
    // The window text, or the remembered text cut to capacity - 1 characters; answers the
    // length copied (0 and nothing written for a capacity of 0 or less).
    int GetText(wchar_t* buffer, int capacity);
    // Both flags are used at creation.
    void SetMultiline(bool multiline, bool autoVerticalScroll);
    // Stored; with a window, WS_BORDER is added or removed at once (the frame is redrawn
    // later).
    void SetBorder(bool border);
    // Selects the characters from start to start + length.
    void SetSelection(int start, int length);
    void SelectAll();

    // The height of a line of the control's font (plug-ins' build only).
    int GetLineHeight();

protected:
    std::wstring text_;
    std::int32_t alignment_ = 0; // 0 left, 1 centred, other values right
    bool multiline_ = false;
    bool autoVerticalScroll_ = false;
    std::int32_t scrollBars_ = 0; // bit 0 horizontal, bit 1 vertical (multi-line only)
    bool border_ = true;
    bool modified_ = false;
};

} // namespace ui
