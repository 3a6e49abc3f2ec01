// ui::Button: a push button over the standard "BUTTON" control, and the base of the group box
// and the check box. It remembers its text until its window exists and turns the reflected
// BN_CLICKED into Click and CheckedChanged.
#pragma once

#include <string>

#include "tolvek/ui/control/control.h"

namespace ui {

class Button : public Control {
public:
    EventHandler Click;          // the control id in place of the pointer
    EventHandler CheckedChanged; // bool*: IsChecked at the time of the click

    Button();
    ~Button() override;

    void GetCreateParams(CreateParams& params) override;
    // BN_CLICKED fires Click, then CheckedChanged; other codes are ignored.
    void OnCommand(int id, int code) override;
    // BST_CHECKED of the window; false without a window.
    virtual bool IsChecked();
    // BM_SETCHECK when the window exists, else nothing.
    virtual void SetChecked(bool checked);

    // Sets the window text when the window exists, otherwise remembers it for the creation.
    void SetText(const wchar_t* text);

protected:
    std::wstring text_;
};

} // namespace ui
