// Private header of the standard controls: the registration of the layer's window classes,
// the classic 3D look (edges, system colours, focus rectangle, check and radio glyphs,
// arrow glyphs, scroll-bar metrics), the default control font and the notification senders.
//
// Index: registration - colours and brushes - edges and frames - glyphs - fonts and text -
// notifications - rectangles - per-window state. Helpers of other control families append below.
#pragma once

#include <memory>
#include <string>

#include "platform/windows.h"

namespace platform::controls {

// ---- registration ----
// Registers every class of the layer once (later calls do nothing). The classes are global
// (CS_GLOBALCLASS), so CreateWindowExW finds them for any module instance. It runs when the
// library is loaded; dialog code may call it too.
void RegisterStandardControls();

// A control file adds its class with a namespace-scope
//     const bool registered = platform::controls::AddControlClass(L"MyClass", MyProc, CS_DBLCLKS);
// The class is global, has no background brush (the control paints all of its client area)
// and shows the system cursor `cursor`; its procedure keeps the per-window state itself.
// `name` must outlive the program (a literal). A class added after RegisterStandardControls
// has run is registered at once.
bool AddControlClass(LPCWSTR name, WNDPROC proc, UINT style, LPCWSTR cursor = IDC_ARROW);
// The same for a class that fills in its registration itself (`registerClass` runs once).
bool AddControlClass(void (*registerClass)());

// ---- colours and brushes ----
// A solid brush of the system colour, owned by the layer (never deleted by callers).
HBRUSH SysBrush(int colorIndex);

// ---- edges and frames ----
// One-pixel lines along the top/left (`topLeft`) and bottom/right (`bottomRight`) inside r.
void Draw3dRect(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight);
// The two-pixel raised edge of a push button or scroll-bar thumb (highlight and light
// outside-in on top/left, dark shadow and shadow on bottom/right); `pressed` draws the flat
// pushed frame instead (shadow inside a dark frame). Answers the inner rectangle.
RECT DrawRaisedEdge(HDC dc, const RECT& r, bool pressed = false);
// The two-pixel sunken edge of an edit field or check box. Answers the inner rectangle.
RECT DrawSunkenEdge(HDC dc, const RECT& r);
// The etched line pair of group boxes and SS_ETCHED*: shadow, then highlight one pixel
// further right and down.
void DrawEtchedRect(HDC dc, const RECT& r);
void DrawEtchedHorz(HDC dc, int left, int right, int y);
void DrawEtchedVert(HDC dc, int x, int top, int bottom);
// The dotted focus rectangle.
void DrawFocus(HDC dc, const RECT& r);

// ---- glyphs ----
// A 13x13 check box at (x, y): state BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE;
// `pushed` greys its field, `disabled` greys field and mark.
void DrawCheckBoxGlyph(HDC dc, int x, int y, UINT state, bool pushed, bool disabled);
// A 12x12 radio circle at (x, y).
void DrawRadioGlyph(HDC dc, int x, int y, bool checked, bool pushed, bool disabled);
enum class Arrow { Up, Down, Left, Right };
// A small filled triangle centred in r; disabled arrows are drawn embossed.
void DrawArrowGlyph(HDC dc, const RECT& r, Arrow dir, bool disabled);
// Side of the check-box and radio glyphs.
constexpr int kCheckSize = 13;

// ---- fonts and text ----
// The default control font ("宋体" at -12 px), owned by the layer.
HFONT DefaultControlFont();
// The text of a window (WM_GETTEXT through the window procedure).
std::wstring WindowText(HWND hwnd);
// Disabled text: the highlight copy one pixel down-right, then the shadow copy.
void DrawDisabledText(HDC dc, const std::wstring& text, RECT r, UINT format);

// ---- notifications ----
// WM_COMMAND to the parent with the control's id and the code; answers the parent's result
// (0 when there is no parent).
LRESULT NotifyParent(HWND control, UINT code);
// WM_NOTIFY to the parent; fills hwndFrom and idFrom and sets code.
LRESULT NotifyParent(HWND control, NMHDR& header, UINT code);
// Asks the parent for the control's colours with msg (WM_CTLCOLORSTATIC, WM_CTLCOLOREDIT,
// WM_CTLCOLORBTN, WM_CTLCOLORSCROLLBAR...). A parent that answers no brush leaves the
// layer's defaults: text colour and background as given, and the brush of `defaultColor`.
HBRUSH ControlColor(HWND control, HDC dc, UINT msg, int defaultColor, int defaultTextColor);

// ---- rectangles ----
void InflateBy(RECT& r, int dx, int dy);
void OffsetBy(RECT& r, int dx, int dy);
bool Contains(const RECT& r, POINT p);

// ---- per-window state ----
// Controls keep their state object in a window property; the object lives until
// WM_NCDESTROY, where the control calls Release.
template <typename T> T* StateOf(HWND hwnd, LPCWSTR prop) {
    return static_cast<T*>(GetPropW(hwnd, prop));
}
template <typename T> T* AttachState(HWND hwnd, LPCWSTR prop, std::unique_ptr<T> state) {
    T* raw = state.get();
    if (!SetPropW(hwnd, prop, raw)) return nullptr;
    state.release(); // owned by the window until ReleaseState
    return raw;
}
template <typename T> void ReleaseState(HWND hwnd, LPCWSTR prop) {
    std::unique_ptr<T> owned(static_cast<T*>(RemovePropW(hwnd, prop)));
}

} // namespace platform::controls

// ---- list controls (list_box.cpp, combo_box.cpp and the bar-like controls) ----
namespace platform::controls {

// A combo box's drop-down list is a pop-up list box of this class, created with the combo
// box's handle as its creation parameter. The two talk through the list-box messages and
// these private ones:
constexpr WCHAR kComboListClass[] = L"ComboLBox";
// combo -> list, after it dropped the list and gave it the capture: track the mouse;
// wParam TRUE while the button that dropped it is still held.
constexpr UINT kListTrackMouse = 0x01AB;
// list -> combo: the user picked item wParam with the mouse.
constexpr UINT kComboListPick = 0x01AC;
// list -> combo: the user clicked outside the list or its capture was taken away.
constexpr UINT kComboListCancel = 0x01AD;

// The line pitch (tmHeight) of a font; 0 when it cannot be read. The metrics are the font's
// whatever the DC, and a memory DC is a handle, where the screen's is a copy of the whole
// screen made and dropped for each measure.
inline int FontLineHeight(HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return 0;
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW tm{};
    const int height = GetTextMetricsW(dc, &tm) ? static_cast<int>(tm.tmHeight) : 0;
    SelectObject(dc, old);
    DeleteDC(dc);
    return height;
}

} // namespace platform::controls
