// ui::Form: modal, modeless and embedded shows, and forms described by text.
#include <vector>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/ui/control/dialog_text_template.h"
#include "tolvek/ui/control/form.h"

namespace ui {

// A template form runs in the dialog manager's own modal loop until DialogProc ends it. A form
// built in code gets its window from RegisterAndCreate and then waits in RunMessageLoop; if that
// window cannot be made, the answer is 0.
int Form::ShowDialog(HWND owner) {
    // A control that holds the mouse capture, for example in the middle of a drag, has to give it
    // up first; otherwise it would keep receiving the mouse input meant for the modal window.
    if (HWND capture = GetCapture()) {
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
        ReleaseCapture();
    }
    // Cleared so that a form shown again does not answer the result of its previous showing.
    dialogResult_ = 0;
    // The owner is disabled while the form is up, so a child window passed as owner is replaced by
    // its root; disabling the child alone would leave the rest of its window usable.
    HWND ownerWindow = owner != nullptr ? GetAncestor(owner, GA_ROOT) : GetActiveWindow();
    if (moduleInstance_ == nullptr) moduleInstance_ = sys::ModuleInstance();
    // Templates may hold shape canvases.
    CreateParams shapeClass{};
    shapeClass.className = L"sys_ShapeControl";
    // The dialog manager creates items by class name, and an unknown class normally makes the
    // whole dialog fail, so the class is registered before any template is used.
    shapeClass.RegisterClass(moduleInstance_);

    if (template_ != nullptr) {
        // DialogProc reads this flag on WM_CLOSE to choose between EndDialog and DestroyWindow, so
        // it has to be set before the dialog starts.
        modal_ = true;
        if (IS_INTRESOURCE(template_))
            return static_cast<int>(DialogBoxParamW(moduleInstance_, template_, ownerWindow,
                                                    &Form::DialogProc, reinterpret_cast<LPARAM>(this)));
        return BuildDialogFromText(ownerWindow);
    }

    CreateParams params{};
    GetCreateParams(params);
    if (!RegisterAndCreate(ownerWindow, params)) return 0;
    ShowWindow(hwnd_, startPosition_ == 3 ? SW_SHOWMAXIMIZED : SW_SHOW);
    UpdateWindow(hwnd_);
    return RunMessageLoop(ownerWindow);
}

int Form::RunMessageLoop(HWND owner) {
    if (owner != nullptr) EnableWindow(owner, FALSE);
    bool quit = false;
    int exitCode = 0;
    MSG msg{};
    // The window is looked at before waiting: once it is gone no further message may be
    // needed to end the loop.
    while (IsWindow(hwnd_)) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            quit = true;
            exitCode = static_cast<int>(msg.wParam);
            break;
        }
        if (got == -1) break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // After a WM_QUIT the form's window still exists here. The owner is enabled before that window
    // is destroyed, because a disabled owner could not be activated in its place.
    if (owner != nullptr && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
        SetFocus(owner);
    }
    if (quit) PostQuitMessage(exitCode);
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
    return dialogResult_;
}

void Form::ShowModeless(HWND owner) {
    if (HasWindow()) {
        ShowWindow(hwnd_, SW_SHOW);
        return;
    }
    HWND ownerWindow = owner != nullptr ? owner : GetActiveWindow();
    if (template_ != nullptr) {
        // Description texts are shown modally only (ShowDialog builds them). The low 16 bits
        // of a text's pointer would name whatever resource happens to have that id, so
        // such a form shows nothing here.
        if (!IS_INTRESOURCE(template_)) return;
        modal_ = false;
        HINSTANCE instance = moduleInstance_ != nullptr ? moduleInstance_ : sys::ModuleInstance();
        CreateDialogParamW(instance, template_, ownerWindow, &Form::DialogProc,
                           reinterpret_cast<LPARAM>(this));
    } else {
        // Unlike a template, which may come from another module, the class of a form built in code
        // is registered for the library's module.
        moduleInstance_ = sys::ModuleInstance();
        CreateParams params{};
        GetCreateParams(params);
        if (!RegisterAndCreate(ownerWindow, params)) return;
    }
    // The handle returned by CreateDialogParamW is not needed: DialogProc stores it in hwnd_
    // during WM_INITDIALOG, before the call returns.
    if (!HasWindow()) return;
    ShowWindow(hwnd_, startPosition_ == 3 ? SW_SHOWMAXIMIZED : SW_SHOW);
    UpdateWindow(hwnd_);
}

void Form::ShowEmbedded(HWND host, const RECT* rect) {
    if (host == nullptr || !IsWindow(host)) return;
    RECT r{};
    if (rect != nullptr)
        r = *rect;
    else
        GetClientRect(host, &r);
    // Edges become position and size: a rectangle of 10, 20, 110, 220 gives x 10, y 20, width 100
    // and height 200.
    x_ = r.left;
    y_ = r.top;
    width_ = r.right - r.left;
    height_ = r.bottom - r.top;
    // Manual placement, since centring would move the form away from the rectangle just taken. The
    // setting stays for later showings.
    startPosition_ = 0;

    if (template_ == nullptr) {
        moduleInstance_ = nullptr;
        // The plain control's parameters: a panel without caption or frame.
        CreateParams params{};
        // The qualified call passes over the form's own override, which would supply the caption
        // and border of a separate window.
        Control::GetCreateParams(params);
        RegisterAndCreate(host, params);
        return;
    }
    if (!IS_INTRESOURCE(template_)) return;
    modal_ = false;
    HINSTANCE instance = moduleInstance_ != nullptr ? moduleInstance_ : sys::ModuleInstance();
    HWND dialog =
        CreateDialogParamW(instance, template_, host, &Form::DialogProc, reinterpret_cast<LPARAM>(this));
    if (dialog == nullptr) return;
    // For a template that describes a popup, the host was only the owner so far. SetParent makes
    // it the real parent, so that x_ and y_ count from its client area.
    SetParent(dialog, host);
    SetWindowPos(dialog, nullptr, x_, y_, width_, height_, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
}

void Form::CreateDocked(HWND parent) {
    if (template_ != nullptr && IS_INTRESOURCE(template_)) {
        // A second dialog would overwrite hwnd_ and lose track of the first, so an existing window
        // is kept.
        if (!HasWindow()) ShowEmbedded(parent, nullptr);
        return;
    }
    Control::CreateDocked(parent);
}

void Form::ShowPopup(HWND owner, int x, int y, int width, int height) {
    HWND ownerWindow = owner != nullptr && IsWindow(owner) ? owner : GetActiveWindow();
    RECT around{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (ownerWindow != nullptr) GetWindowRect(ownerWindow, &around);
    // With an owner from 100 to 900 and a width of 300, x becomes 100 + (800 - 300) / 2 = 350. A
    // form wider than its owner sticks out equally on both sides.
    if (x == kCentred)
        x = static_cast<int>(around.left) + (static_cast<int>(around.right - around.left) - width) / 2;
    if (y == kCentred)
        y = static_cast<int>(around.top) + (static_cast<int>(around.bottom - around.top) - height) / 2;
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    startPosition_ = 0;

    if (HasWindow()) {
        SetWindowPos(hwnd_, nullptr, x_, y_, width_, height_, SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (template_ == nullptr) {
        moduleInstance_ = sys::ModuleInstance();
        CreateParams params{};
        GetCreateParams(params);
        if (!RegisterAndCreate(ownerWindow, params)) return;
    } else {
        // Description texts are shown modally only: the low 16 bits of a text's pointer
        // would name an arbitrary resource of the module.
        if (!IS_INTRESOURCE(template_)) return;
        modal_ = false;
        HINSTANCE instance = moduleInstance_ != nullptr ? moduleInstance_ : sys::ModuleInstance();
        CreateDialogParamW(instance, template_, ownerWindow, &Form::DialogProc,
                           reinterpret_cast<LPARAM>(this));
        if (!HasWindow()) return;
        SetWindowPos(hwnd_, nullptr, x_, y_, width_, height_, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(hwnd_, SW_SHOW);
    UpdateWindow(hwnd_);
}

// The owner is not disabled here, in contrast to RunMessageLoop. If ShowPopup made no window, the
// loop body never runs.
void Form::ShowPopupModal(HWND owner, int x, int y, int width, int height) {
    ShowPopup(owner, x, y, width, height);
    MSG msg{};
    while (HasWindow() && IsWindow(hwnd_)) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The program is ending: its own loop has to see the quit too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (got == -1) return;
        // IsDialogMessageW dispatches the messages it handles itself, so dispatching them again
        // would deliver them twice.
        if (!IsDialogMessageW(hwnd_, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

int Form::BuildDialogFromText(HWND owner) {
    // The dialog manager reads the template out of this vector, which therefore has to live until
    // the modal call returns.
    const std::vector<BYTE> bytes = DialogTemplateFromText(template_);
    return static_cast<int>(DialogBoxIndirectParamW(moduleInstance_,
                                                    reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), owner,
                                                    &Form::DialogProc, reinterpret_cast<LPARAM>(this)));
}

} // namespace ui
