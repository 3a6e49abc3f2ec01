// ui::Form: the dialog procedure of every form made from a template (a dialog resource or a
// description text).
//
// A template form's messages pass the shared subclass procedure first (installed at
// WM_INITDIALOG), so the form's WndProc sees WM_CLOSE before the dialog manager hands it
// here; OnClosing therefore runs twice per close, OnClosed and Closed once. The attaching
// steps of a control (font, children, first size notice, synthetic WM_CREATE) do not run
// for template forms; their items are reached by id.
#include "tolvek/ui/control/form.h"

namespace ui {

Form* Form::FromDialog(HWND hwnd) {
    return dynamic_cast<Form*>(FromHwnd(hwnd));
}

INT_PTR CALLBACK Form::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        auto* form = reinterpret_cast<Form*>(lParam);
        if (form == nullptr) return 0;
        form->hwnd_ = hwnd;
        if (form->parent_ != nullptr) form->parent_->RemoveChild(form);
        SetWindowSubclass(hwnd, &Control::SubclassProc, 0,
                          reinterpret_cast<DWORD_PTR>(static_cast<Control*>(form)));
        form->OnLoad();
        return 0; // no default focus
    }
    case WM_CLOSE:
        if (Form* form = FromDialog(hwnd)) {
            form->OnClosing(wParam);
            if (form->modal_)
                EndDialog(hwnd, static_cast<INT_PTR>(wParam));
            else
                DestroyWindow(hwnd);
        }
        return 1;
    case WM_DESTROY:
        if (Form* form = FromDialog(hwnd)) {
            RemoveWindowSubclass(hwnd, &Control::SubclassProc, 0);
            for (auto& item : form->ownedItems_) {
                RemoveWindowSubclass(item->hwnd_, &Control::SubclassProc, 0);
                // The item window goes with the dialog; the wrapper must not destroy it.
                item->hwnd_ = nullptr;
            }
            form->ownedItems_.clear();
            // The window is gone: a form that kept its handle would look shown to whoever
            // shows it again (a side pane), and the handle may come back for another window.
            form->hwnd_ = nullptr;
        }
        return 0;
    default:
        return 0;
    }
}

} // namespace ui
