// ui::Control: the base of every widget and form of the toolkit. A control object wraps one
// window: it describes the window it wants, creates it inside a parent, and receives the
// window's messages through one subclass procedure shared by all controls (the window keeps
// its own class procedure, which gets whatever the control hands on).
//
// Index: event handlers - virtual operations - windows - geometry and appearance - fonts -
// routing - fields. The operations live in control.cpp (windows, geometry),
// control_font.cpp (fonts) and control_routing.cpp (the shared procedure, the dispatcher and
// the base behaviour of the virtual operations).
//
// Routing, for each message that reaches a control's window:
//   WM_COMMAND     the child's control gets OnCommand (a menu command: this OnMenuCommand),
//                  then dispatcher, then WndProc
//   WM_NOTIFY      the source's control gets OnNotify; if it handled it, that result;
//                  otherwise WndProc (the dispatcher is left out)
//   WM_ERASEBKGND  with a back colour: filled here, answered 1
//   anything else  dispatcher (table in control_routing.cpp), then WndProc
// so every message reaches the control's own WndProc last, and a notification handled by a
// child's reflection still reaches the parent's WndProc afterwards.
#pragma once

#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/ui/control/create_params.h"
#include "tolvek/ui/control/event_args.h"
#include "tolvek/ui/control/event_handler.h"

namespace ui {

class Control {
public:
    // ---- event handlers, fired by the base operations ----
    EventHandler Resize;      // SizeEventArgs*
    EventHandler LostFocus;   // no argument
    EventHandler DrawItem;    // DRAWITEMSTRUCT*
    EventHandler MouseDown;   // MouseEventArgs*
    EventHandler MouseUp;     // MouseEventArgs*
    EventHandler MouseMove;   // MouseEventArgs* (key state in place of the button)
    EventHandler MouseWheel;  // WheelEventArgs*
    EventHandler DoubleClick; // MouseEventArgs*
    EventHandler MenuCommand; // the command's wParam in place of the pointer
    EventHandler MouseEnter;  // no argument
    EventHandler MouseLeave;  // no argument
    EventHandler MouseHover;  // no argument
    EventHandler KeyDown;     // KeyEventArgs*
    EventHandler KeyUp;       // KeyEventArgs*

    Control();
    // Deletes the own font and destroys the window when it is still one (which destroys the
    // child windows too; the child objects are not deleted and keep their stale handles).
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // ---- virtual operations, in the order derived classes share ----
    // Hands the message to the next procedure of the window (DefSubclassProc).
    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Class "sys_Form", text "Control", a visible tab-stop child window.
    virtual void GetCreateParams(CreateParams& params);
    virtual void OnCommand(int id, int code);
    // Answers true when handled; *result is then the message's answer.
    virtual bool OnNotify(WPARAM wParam, NMHDR* header, LRESULT* result);
    virtual void OnSize(int width, int height);
    virtual void OnMouseDown(int button, int x, int y);
    virtual void OnMouseUp(int button, int x, int y);
    virtual void OnMouseMove(int keyState, int x, int y);
    virtual void OnMouseWheel(int keyState, int delta, int x, int y);
    virtual void OnDoubleClick(int button, int x, int y);
    virtual void OnMouseEnter();
    virtual void OnMouseLeave();
    virtual void OnMouseHover();
    virtual void OnActivate(int state, HWND other);
    virtual void OnLostFocus();
    virtual void OnDrawItem(DRAWITEMSTRUCT* item);
    virtual void OnKeyDown(int key, int keyData);
    virtual void OnKeyUp(int key, int keyData);
    virtual void OnMenuCommand(WPARAM wParam);
    // Makes the window as a plain child of a pane that docks the control: its own class,
    // text and extended style, without caption or frame. A form made from a module's dialog
    // template has the dialog manager make it with its items instead. Runs the creating
    // build's code, so that a plug-in's control is made by the plug-in's copy of the toolkit.
    virtual void CreateDocked(HWND parent);

    // ---- windows ----
    HWND Hwnd() const { return hwnd_; }
    Control* Parent() const { return parent_; }
    const std::vector<Control*>& Children() const { return children_; }
    // Makes child a child of this control; its window is made now when this control has
    // one, else when this control's window is made. Ignores a null child and refuses a
    // windowed child under a parent without window.
    void AddChild(Control* child);
    // Creates the window from the control's own create parameters in the parent window.
    void CreateWindowIn(HWND parent);
    // Creates the window at the stored bounds (instance null: the parent's module, else the
    // library's) unless the control has a live window already, and attaches it.
    void CreateControlWindow(HWND parent, const CreateParams& params, HINSTANCE instance);
    // Finishes a new window: font, shared procedure, child windows, first size notice, and
    // the synthetic WM_CREATE (both parameters 0) whose answer it returns.
    LRESULT AttachWindow(HINSTANCE instance);
    // The control attached to a window through the shared procedure, or null.
    static Control* FromHwnd(HWND hwnd);

    // ---- geometry and appearance ----
    void SetSize(int width, int height);
    void GetSize(int* width, int* height) const;
    int Width() const;
    void GetClientSize(int* width, int* height) const;
    void SetBounds(int x, int y, int width, int height);
    void ClientToScreen(int* x, int* y) const;
    void Invalidate();
    void Show();
    void Hide();
    bool IsVisible() const;
    void Focus();
    // The low 24 bits; 0 removes the back colour (so black cannot be chosen).
    void SetBackColor(COLORREF color);
    // The back colour, or the system window colour when none is set.
    COLORREF GetBackColor() const;

    // ---- placement and children, plug-ins' build only (tolvek/ui/plugin/) ----
    // Stores the position and moves the window there, neither sizing, activating nor
    // changing its Z order.
    void SetLocation(int x, int y);
    // The window's top left corner on the screen, else the stored position.
    void GetLocation(int* x, int* y) const;
    int GetLeft() const;
    int GetTop() const;
    // The second value of GetSize.
    int GetHeight() const;
    // SetBounds at the stored position with the new width (height) and the current other.
    void SetWidth(int width);
    void SetHeight(int height);
    int ChildCount() const;
    // Child i in the order the children were added; null for an index out of range.
    Control* ChildAt(int i) const;

    // ---- fonts ----
    // "宋体" 9 points, GB2312: made once per process from the first asking control's device
    // context, shared, never deleted.
    HFONT DefaultFont();
    void SetFont(const wchar_t* face, int points);
    void ApplyFont();
    HFONT GetFont();
    // A font the caller owns; sent to the window, neither owned nor remembered.
    void SetFontHandle(HFONT font);

    // ---- clipboard ----
    void CopyTextToClipboard(const wchar_t* text, int count);

    // ---- routing ----
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR refData);
    // Maps a message to the virtual operations (the dispatcher table).
    void DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // The form lets go of the item windows of its wrappers when its dialog ends.
    friend class Form;

    // The handle is a live window (a destroyed window leaves a stale handle behind).
    bool HasWindow() const;
    // Takes a child out of the child list; its parent is cleared.
    void RemoveChild(Control* child);

    HWND hwnd_ = nullptr;
    Control* parent_ = nullptr;
    std::vector<Control*> children_; // not owned
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    HFONT font_ = nullptr;  // owned
    std::wstring fontFace_; // remembered face (a copy)
    bool hasFontFace_ = false;
    int fontPoints_ = 0;
    COLORREF backColor_ = 0; // 0: none
    bool tracking_ = false;  // the pointer is inside since the last leave notice
};

} // namespace ui
