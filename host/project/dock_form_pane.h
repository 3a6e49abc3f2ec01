// The pane "依靠窗口" that shows one library form docked; the form is borrowed.
#pragma once

#include "platform/afx/afxwinappex.h"

namespace ui {
class Control;
} // namespace ui

class DockFormPane : public CDockablePane {
public:
    // Makes the form a child of the pane (when it has no window yet), shows it, takes its
    // text as the caption and sizes it to the client area; the pane is shown.
    void ShowForm(ui::Control* form);
    // Tells the hosted form that the floor changed (WM_NOTIFY with code 100).
    void Refresh();
    // Hides the pane, destroys the form's window and forgets the form; whether the pane was
    // visible (false without a window).
    bool HideForm();
    ui::Control* Form() const { return form_; }
    void AdjustLayout() override;

private:
    ui::Control* form_ = nullptr;
};
