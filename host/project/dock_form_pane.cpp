/*
 * Hosts one borrowed form at a time inside a dockable pane. Showing a form creates the pane if
 * needed, replaces the hosted form's window and fits the new one to the client area. The form
 * object must stay alive while it is hosted, since its window handle is read through the stored
 * pointer.
 */
#include "host/project/dock_form_pane.h"

#include <string>

#include "tolvek/ui/control/control.h"

void DockFormPane::ShowForm(CFrameWndEx* frame, ui::Control* form) {
    if (!form) {
        // A null form together with a frame changes nothing.
        if (!frame) ForgetForm();
        return;
    }
    if (!GetSafeHwnd()) {
        // A failure here returns before the hosted form is touched.
        if (!frame || !Create(L"依靠窗口", frame, RECT{0, 0, 350, 250}, TRUE, kPaneId,
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_FLOAT_MULTI | CBRS_RIGHT))
            return;
        EnableDocking(CBRS_ALIGN_ANY);
        frame->DockPane(this);
    }
    ShowPane(TRUE, FALSE, TRUE);
    if (form_ != form) {
        ForgetForm();
        form_ = form;
        // The form makes its own window (a plug-in's form with the plug-in's code): a plain
        // child of the pane, or one made from its dialog template.
        if (!::IsWindow(form->Hwnd())) form->CreateDocked(GetSafeHwnd());
        // Without a window the form is not kept, so a later call with it tries again.
        if (!::IsWindow(form->Hwnd())) {
            form_ = nullptr;
            return;
        }
        wchar_t text[257] = {};
        ::GetWindowTextW(form->Hwnd(), text, 257);
        SetWindowText(text);
        form->Show();
    }
    AdjustLayout();
}

void DockFormPane::ForgetForm() {
    // Only the window is destroyed; the form object belongs to its owner.
    if (form_ && ::IsWindow(form_->Hwnd())) ::DestroyWindow(form_->Hwnd());
    form_ = nullptr;
}

void DockFormPane::Refresh() {
    if (!form_ || !form_->Hwnd()) return;
    NMHDR header{};
    header.hwndFrom = GetSafeHwnd();
    header.code = 100;
    ::SendMessageW(form_->Hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
}

bool DockFormPane::HideForm() {
    if (!GetSafeHwnd()) return false;
    // Read before hiding, which would make the answer false.
    const bool wasVisible = IsVisible() != FALSE;
    ShowPane(FALSE, FALSE, FALSE);
    ForgetForm();
    return wasVisible;
}

void DockFormPane::AdjustLayout() {
    if (!GetSafeHwnd() || !form_ || !form_->Hwnd()) return;
    RECT client{};
    GetClientRect(&client);
    // A client rectangle starts at (0, 0), so right and bottom are the width and height.
    form_->SetBounds(0, 0, client.right, client.bottom);
}
