// Private header of the toolbar: the button and toolbar records and the functions the
// toolbar's files share (buttons and layout, painting, input).
//
// Notifications and commands may run any code of the parent, which may change the buttons
// or destroy the toolbar: code that sends one checks `dead` and the button index afterwards.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/control_window.h"

namespace platform::controls::toolbar {

struct Button {
    int image = I_IMAGENONE;
    int command = 0;
    BYTE state = TBSTATE_ENABLED;
    BYTE style = BTNS_BUTTON;
    DWORD_PTR data = 0;
    INT_PTR stringRef = -1; // iString as given
    std::wstring text;
    int fixedWidth = 0; // TBIF_SIZE; 0: from the contents
    RECT rect{};        // where the last layout put it (empty while hidden)
};

enum class Press { None, Button, Arrow };

struct Toolbar : ControlRecord {
    static constexpr WCHAR kProp[] = L"Quarnel.Toolbar";
    std::vector<Button> buttons;
    std::vector<std::wstring> strings; // TB_ADDSTRING's pool
    UINT structSize = sizeof(TBBUTTON);
    HIMAGELIST images = nullptr; // none of the lists is owned
    HIMAGELIST hotImages = nullptr;
    HIMAGELIST disabledImages = nullptr;
    SIZE bitmapSize{16, 15};
    SIZE buttonSize{0, 0}; // TB_SETBUTTONSIZE; 0: from the bitmap and texts
    DWORD exStyle = 0;
    HWND notify = nullptr; // where commands and notices go (TB_SETPARENT)
    HWND tooltip = nullptr;
    bool ownsTooltip = false; // the toolbar made it (TBSTYLE_TOOLTIPS) and destroys it
    HFONT font = nullptr;
    int indent = 0;
    int maxTextRows = 1;
    int rows = 1;
    int hot = -1; // the button under the pointer
    bool leaveTracked = false;
    Press press = Press::None;
    int pressed = -1;
    bool pressInside = false;
    bool tipShown = false;
    bool placing = false;

    ~Toolbar();
};

DWORD Style(const Toolbar& t);
bool Valid(const Toolbar& t, int i);
int IndexOf(const Toolbar& t, int command);
HFONT FontOf(const Toolbar& t);
LRESULT Notify(Toolbar& t, NMHDR& header, UINT code);

// ---- buttons and layout (toolbar.cpp) ----
bool TextShown(const Toolbar& t, const Button& b);
bool HasImage(const Toolbar& t, const Button& b);
bool ArrowPart(const Toolbar& t, const Button& b); // a drop-down arrow of its own (TBSTYLE_EX_DRAWDDARROWS)
int ArrowWidth();
// Lays the buttons out in the client width; answers the rows.
int Layout(Toolbar& t);
// The height the buttons need in `width` pixels, with the borders.
int NeededHeight(Toolbar& t, int width);
int TopBorder(const Toolbar& t);
// Checks or unchecks a button; checking one of a group unchecks the others.
void SetChecked(Toolbar& t, int i, bool checked);

// ---- painting (toolbar_paint.cpp) ----
void Paint(Toolbar& t, HDC dc, const RECT& area);

// ---- input (toolbar_input.cpp) ----
int HitTest(Toolbar& t, POINT pt); // the button (never a separator or a hidden one), or -1
void OnMouseMove(Toolbar& t, WPARAM keys, POINT pt);
void OnMouseLeave(Toolbar& t);
void OnButtonDown(Toolbar& t, POINT pt);
void OnButtonUp(Toolbar& t, POINT pt);
void CancelPress(Toolbar& t);
void OnTipTimer(Toolbar& t);
void HideTip(Toolbar& t);
void SetHot(Toolbar& t, int i, DWORD why);

} // namespace platform::controls::toolbar
