// The pane "依靠窗口" that shows one library form docked; the form is borrowed.
#pragma once

#include "platform/afx/afxwinappex.h"

namespace ui {
class Control;
} // namespace ui

class DockFormPane : public CDockablePane {
public:
    // The pane's window id in the frame.
    static constexpr UINT kPaneId = 303;

    // With a form: makes the pane's window on first use (350 x 250, docked into the frame),
    // shows the pane, and when the form is not the one hosted destroys the hosted form's
    // window and makes the form a child of the pane, shown, its text as the caption and
    // sized to the client area. With neither frame nor form: destroys the hosted form's
    // window and forgets it.
    void ShowForm(CFrameWndEx* frame, ui::Control* form);
    // Tells the hosted form that the floor changed (WM_NOTIFY with code 100).
    void Refresh();
    // Hides the pane, destroys the form's window and forgets the form; whether the pane was
    // visible (false without a window).
    bool HideForm();
    ui::Control* Form() const { return form_; }
    void AdjustLayout() override;

private:
    void ForgetForm();

    ui::Control* form_ = nullptr;
};
