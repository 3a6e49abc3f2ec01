/*
 * Shows a colour as a swatch with its three parts as text, and lets the user pick another from a
 * popup palette instead of an in-place control. A click on the value or the button leads to
 * OpenChooser, which ties the popup to the row through the window's user data and installs
 * ChooserProc. A click on a swatch goes to OnChosen, which closes the popup, stores the colour and
 * then notifies. CloseChooser cuts the tie before destroying the window, and the destructor calls
 * it too, so the popup does not outlive its row.
 */
#include "platform/afx/property_grid_color_property.h"

#include <string>

#include "platform/afx/property_grid_ctrl.h"
#include "platform/windows.h"

namespace {
constexpr wchar_t kChooserClass[] = L"AfxPropertyGridColorChooser";
constexpr int kColumns = 8;
constexpr int kRows = 5;
constexpr int kCell = 18;   // a swatch with its gap
constexpr int kPaletteMargin = 4;

// The chooser's colours, row by row.
constexpr COLORREF kColours[kRows * kColumns] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(128, 128, 128),
    RGB(192, 192, 192), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
    RGB(255, 128, 0),   RGB(255, 128, 128), RGB(128, 255, 128), RGB(255, 255, 128),
    RGB(128, 128, 255), RGB(255, 128, 255), RGB(128, 255, 255), RGB(64, 64, 64),
    RGB(128, 64, 0),    RGB(64, 128, 0),    RGB(0, 64, 128),    RGB(128, 0, 64),
    RGB(64, 0, 128),    RGB(0, 128, 64),    RGB(255, 192, 0),   RGB(0, 192, 255),
    RGB(96, 48, 0),     RGB(160, 160, 160), RGB(224, 224, 224), RGB(255, 224, 192),
    RGB(192, 255, 224), RGB(224, 192, 255), RGB(192, 0, 0),     RGB(0, 0, 192),
};

void Fill(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// Index 10 is column 2 of row 1: x = 4 + 2 * 18 = 40, y = 4 + 18 = 22, and the swatch is {41, 23,
// 57, 39}, 16 pixels square with one pixel of gap on each side.
RECT CellRect(int index) {
    const int x = kPaletteMargin + (index % kColumns) * kCell;
    const int y = kPaletteMargin + (index / kColumns) * kCell;
    return RECT{x + 1, y + 1, x + kCell - 1, y + kCell - 1};
}

// Right and bottom edges are outside, and the gaps between swatches belong to none, so a click
// there gives -1 and picks nothing.
int CellAt(POINT p) {
    for (int i = 0; i < kRows * kColumns; ++i) {
        const RECT r = CellRect(i);
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return i;
    }
    return -1;
}

void RegisterChooser() {
    // The static's initializer runs once per process. A failed registration is not tried again;
    // creating the popup then fails and OpenChooser leaves the handle null.
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = DefWindowProcW; // replaced by the property's procedure on creation
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        wc.lpszClassName = kChooserClass;
        return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;
}
} // namespace

IMPLEMENT_DYNAMIC(CMFCPropertyGridColorProperty, CMFCPropertyGridProperty)

CMFCPropertyGridColorProperty::CMFCPropertyGridColorProperty(const std::wstring& strName, const COLORREF& color,
                                                             CPalette*, LPCWSTR lpszDescr, DWORD_PTR dwData)
    : CMFCPropertyGridProperty(strName, COleVariant(static_cast<long>(color)), lpszDescr, dwData) {
    m_bAllowEdit = FALSE;
}

CMFCPropertyGridColorProperty::~CMFCPropertyGridColorProperty() {
    CloseChooser();
}

COLORREF CMFCPropertyGridColorProperty::GetColor() const {
    // Converted in a copy, since ChangeType changes the variant it is called on. A value that
    // cannot become VT_I4 reads as black.
    COleVariant value(m_varValue);
    return value.ChangeType(VT_I4) ? static_cast<COLORREF>(value.lVal) : 0;
}

void CMFCPropertyGridColorProperty::SetColor(COLORREF color) {
    SetValue(COleVariant(static_cast<long>(color)));
}

// RGB(255, 128, 0) becomes "255, 128, 0".
std::wstring CMFCPropertyGridColorProperty::FormatProperty() {
    const COLORREF c = GetColor();
    return std::to_wstring(GetRValue(c)) + L", " + std::to_wstring(GetGValue(c)) + L", " +
           std::to_wstring(GetBValue(c));
}

BOOL CMFCPropertyGridColorProperty::TextToVar(const std::wstring&) {
    return FALSE; // chosen, never typed
}

void CMFCPropertyGridColorProperty::OnDrawValue(CDC* pDC, RECT rect) {
    if (!pDC) return;
    HDC dc = *pDC;
    // The swatch keeps two pixels free above and below and is one and a half times as wide as
    // high: a rectangle 20 high gives 16 by 24.
    const int side = rect.bottom - rect.top - 4;
    const RECT swatch{rect.left + 3, rect.top + 2, rect.left + 3 + side * 3 / 2, rect.top + 2 + side};
    Fill(dc, swatch, GetColor());
    HBRUSH edge = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    FrameRect(dc, &swatch, edge);
    DeleteObject(edge);
    // The base class draws the text in what remains to the right of the swatch.
    RECT text{swatch.right, rect.top, rect.right, rect.bottom};
    CMFCPropertyGridProperty::OnDrawValue(pDC, text);
}

BOOL CMFCPropertyGridColorProperty::OnEdit(LPPOINT) {
    if (m_bEnabled) OpenChooser();
    // FALSE tells the grid's EditItem that there is no in-place control, so it records no edit;
    // the chooser reports the choice by itself.
    return FALSE;
}

void CMFCPropertyGridColorProperty::OnClickButton(CPoint) {
    if (m_bEnabled) OpenChooser();
}

void CMFCPropertyGridColorProperty::OpenChooser() {
    // An open chooser goes first, or its handle would be overwritten and its window left behind.
    CloseChooser();
    if (!m_pWndList || !m_pWndList->GetSafeHwnd()) return;
    RegisterChooser();
    // The chooser's corner is the left edge of the value column at the bottom of the row, turned
    // from the grid's client coordinates into screen ones.
    POINT at{m_pWndList->GetLeftColumnWidth() + 1, m_Rect.bottom};
    ::ClientToScreen(m_pWndList->GetSafeHwnd(), &at);
    // The last 2 is the one-pixel border on both sides: 8 + 144 + 2 = 154 wide and 8 + 90 + 2 =
    // 100 high.
    const int width = 2 * kPaletteMargin + kColumns * kCell + 2;
    const int height = 2 * kPaletteMargin + kRows * kCell + 2;
    m_hWndChooser = ::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kChooserClass, L"", WS_POPUP | WS_BORDER,
                                      at.x, at.y, width, height, m_pWndList->GetSafeHwnd(), nullptr, nullptr, nullptr);
    // The user data is set before the procedure, so ChooserProc finds its row from its first
    // message on. The messages of the creation itself went to DefWindowProcW.
    if (!m_hWndChooser) return;
    ::SetWindowLongPtrW(m_hWndChooser, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrW(m_hWndChooser, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChooserProc));
    ::ShowWindow(m_hWndChooser, SW_SHOW);
    ::SetFocus(m_hWndChooser);
}

// The member is cleared and the user data zeroed before DestroyWindow, because destroying sends
// messages such as WM_KILLFOCUS back into ChooserProc, which must then find no row to act on.
void CMFCPropertyGridColorProperty::CloseChooser() {
    HWND chooser = m_hWndChooser;
    m_hWndChooser = nullptr;
    if (!chooser) return;
    ::SetWindowLongPtrW(chooser, GWLP_USERDATA, 0);
    ::DestroyWindow(chooser);
}

void CMFCPropertyGridColorProperty::OnChosen(COLORREF color) {
    CloseChooser();
    // Picking the colour the row already has closes the chooser without a change notice.
    if (GetColor() == color) return;
    SetColor(color);
    // Last: the grid's parent may remove this row while it handles the notice.
    NotifyChanged();
}

LRESULT CALLBACK CMFCPropertyGridColorProperty::ChooserProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Null once CloseChooser has cut the tie, which is why the branches test it before use.
    auto* self = reinterpret_cast<CMFCPropertyGridColorProperty*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(hwnd, &ps);
        if (dc) {
            const COLORREF current = self ? self->GetColor() : 0;
            for (int i = 0; i < kRows * kColumns; ++i) {
                const RECT r = CellRect(i);
                Fill(dc, r, kColours[i]);
                // The swatch equal to the current value gets a blue edge one pixel further out, in
                // the gap: {41, 23, 57, 39} grows to {40, 22, 58, 40}. A colour that is not in the
                // palette marks none.
                HBRUSH edge = CreateSolidBrush(kColours[i] == current ? RGB(0, 120, 215) : GetSysColor(COLOR_BTNSHADOW));
                const RECT frame{r.left - (kColours[i] == current), r.top - (kColours[i] == current),
                                 r.right + (kColours[i] == current), r.bottom + (kColours[i] == current)};
                FrameRect(dc, &frame, edge);
                DeleteObject(edge);
            }
            ::EndPaint(hwnd, &ps);
        }
        return 0;
    }
    case WM_LBUTTONUP: {
        const int cell = CellAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        // This destroys the window being handled and may remove the row, so neither self nor hwnd
        // may be used after it.
        if (self && cell >= 0) self->OnChosen(kColours[cell]);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE && self) self->CloseChooser();
        return 0;
    case WM_KILLFOCUS:
        // Closing on the way out of focus would destroy the window the focus is leaving
        // under the layer's feet; the close waits for the queue.
        if (self) ::PostMessageW(hwnd, WM_CLOSE, 0, 0);
        return 0;
    // Handled here rather than by DefWindowProcW, which would destroy the window without clearing
    // m_hWndChooser.
    case WM_CLOSE:
        if (self) self->CloseChooser();
        return 0;
    default:
        return ::DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}
