// ui::Form: the window of a dialog or tool window, shown modally with its own message loop,
// modelessly, or embedded as a child panel in another window. Its content comes from
// controls that the derived form adds in code (a "sys_Form" window), from a dialog resource
// (a template id below 0x10000) or from a form description text (a template pointer).
//
// Index: handlers - operations - showing - closing - fields. The operations live in
// form.cpp (settings, closing, creation and placement), form_show.cpp (modal, modeless,
// embedded and pop-up shows, description texts) and form_dialog_proc.cpp (the dialog
// procedure of template forms).
//
// Lifecycle:
//   no window --ShowDialog--> modal (owner disabled) --window gone--> no window
//   no window --ShowModeless / ShowEmbedded / ShowPopup--> shown
//             --WM_CLOSE / host destroyed--> no window
//   no window --ShowPopupModal--> shown, its loop runs --window gone or WM_QUIT--> returns
// Closing is a WM_CLOSE carrying the dialog result in wParam (Close, CloseWithResult): the
// result is stored, OnClosing and OnClosed run, Closed fires, the owner is activated, and
// the window ends (a form built in code is destroyed by its class procedure; a template
// form's dialog procedure ends the dialog or destroys the window). The object survives its
// window and may be shown again.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/ui/control/control.h"

namespace ui {

class Form : public Control {
public:
    EventHandler Load;   // no argument
    EventHandler Closed; // pointer to the dialog result (32 bits)

    // Bounds 0, 0, 300, 300; centred on the owner; a sizable frame.
    Form();
    // A form built from a dialog template of a module: bounds 0, 0, 0, 0, which showing takes
    // from the template (plug-ins' build only).
    Form(HINSTANCE module, int templateId);
    ~Form() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Class "sys_Form", the caption, style and extended style from the border style and the
    // caption boxes.
    void GetCreateParams(CreateParams& params) override;
    // A form from a module's dialog resource is shown embedded in the parent (its items made
    // by the dialog manager); any other form as a plain child.
    void CreateDocked(HWND parent) override;
    // Fires Load; runs once the window exists, before it is placed or shown.
    virtual void OnLoad();
    // wParam of the WM_CLOSE; derived forms ask here, for example, whether to save.
    virtual void OnClosing(WPARAM wParam);
    virtual void OnClosed();

    // 0 manual, 1 centred on the screen, 2 centred on the owner, 3 maximized; a negative code
    // counts by its absolute value; above 3 throws "err".
    void SetStartPosition(int code);
    // 0 to 6 (table in form.cpp); other values are ignored.
    void SetBorderStyle(int code);
    void SetMinimizeBox(bool on);
    void SetMaximizeBox(bool on);
    // 0 normal, 1 minimized, 2 maximized; other states, or no window, do nothing (plug-ins'
    // build only).
    void SetWindowState(int state);
    // 2 maximized, 1 minimized (also shown minimized, with or without activation), else 0;
    // 0 without a window (plug-ins' build only).
    int GetWindowState() const;
    void SetText(const wchar_t* caption);
    // The window's title when it has one, else the remembered caption (cut to capacity - 1);
    // answers the count copied.
    int GetText(wchar_t* buffer, int capacity);
    int GetDialogResult() const { return dialogResult_; }
    // The window's big and small icons from an icon resource of the module (null: the main
    // program's), each at the system's size rounded up to a multiple of 16.
    void SetIcon(HINSTANCE module, int iconId);
    // The control for a dialog item: the one attached to it, or a new wrapper of the
    // toolkit class that matches the item's window class, owned by the form until its
    // template window is destroyed; null when there is no such item or no matching class.
    // Defined with the wrapper classes (tolvek/ui/widgets/form_get_control.cpp).
    Control* GetControl(int id);
    void Close();
    void CloseWithResult(int result);

    // ---- showing ----
    int ShowDialog(HWND owner);
    void ShowModeless(HWND owner);
    // rect null: the host's client rectangle.
    void ShowEmbedded(HWND host, const RECT* rect);
    // An x or y of ShowPopup that centres the form on its owner in that direction.
    static constexpr int kCentred = INT_MIN;
    // Shows the form at that screen rectangle (start position manual), owned by the owner
    // window, or by the active window when owner is no window; does not wait. A form whose
    // window exists is moved there and shown again.
    void ShowPopup(HWND owner, int x, int y, int width, int height);
    // As ShowPopup, then runs the messages (dialog keys to the form first) until the form's
    // window is gone or a WM_QUIT comes, which is posted again for the loop outside.
    void ShowPopupModal(HWND owner, int x, int y, int width, int height);
    // Registers the class for the form's module, creates and attaches the window, runs
    // OnLoad and places it; answers whether the window exists.
    bool RegisterAndCreate(HWND owner, const CreateParams& params);
    // Fills in bounds left 0 from the window and applies the start position.
    void PlaceWindow();
    // Parses the template text and runs it as a modal dialog; answers its result.
    int BuildDialogFromText(HWND owner);
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // 0 for a form built in code, a resource id (MAKEINTRESOURCEW), or a description text
    // (which the derived form keeps alive). Set with the module before the form is shown.
    const wchar_t* template_ = nullptr;
    HINSTANCE moduleInstance_ = nullptr; // null: the library's module

private:
    static Form* FromDialog(HWND hwnd);
    // The modal loop of a form built in code; answers the dialog result.
    int RunMessageLoop(HWND owner);

    bool modal_ = false;
    std::vector<std::unique_ptr<Control>> ownedItems_; // dialog item wrappers
    std::wstring caption_;
    std::int32_t startPosition_ = 2;
    std::int32_t dialogResult_ = 0;
    std::int32_t captionBoxes_ = 0; // bit 0 minimize box, bit 1 maximize box
    std::int32_t borderStyle_ = 4;
};

} // namespace ui
