// ui::CheckBox: an automatic check box that remembers its checked state until its window
// exists and applies it on the synthetic WM_CREATE.
#pragma once

#include "tolvek/ui/widgets/button.h"

namespace ui {

class CheckBox : public Button {
public:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void GetCreateParams(CreateParams& params) override;
    // The window's state when the window exists, else the remembered one.
    bool IsChecked() override;
    // BM_SETCHECK when the window exists; the state is remembered in every case.
    void SetChecked(bool checked) override;

private:
    bool checked_ = false;
};

} // namespace ui
