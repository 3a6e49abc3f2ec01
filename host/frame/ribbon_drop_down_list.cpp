#include "host/frame/ribbon_drop_down_list.h"

#include "host/frame/r_button.h"
#include "host/frame/ribbon_registration.h"
#include "host/frame/tracking_tool_tip.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/tool_bar.h"

std::wstring PopupWindowClass;

namespace {

constexpr COLORREF kBackground = 0xF9F9F9;
constexpr COLORREF kHovered = 0xE6E6E6;

void FillColour(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc, &rect, brush);
    ::DeleteObject(brush);
}

// The bitmap scaled into the square, its top-left pixel's colour left out.
void DrawKeyedBitmap(HDC dc, HBITMAP bitmap, SIZE size, int x, int y, int side) {
    HDC memory = ::CreateCompatibleDC(dc);
    if (!memory) return;
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    const COLORREF key = ::GetPixel(memory, 0, 0);
    ::TransparentBlt(dc, x, y, side, side, memory, 0, 0, size.cx, size.cy, key);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
}

} // namespace

BEGIN_MESSAGE_MAP(PopupForm, CMiniFrameWnd)
    ON_WM_MOUSEACTIVATE()
    ON_WM_ACTIVATEAPP()
    ON_WM_ACTIVATE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEHOVER()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

bool PopupForm::ShowFor(RButton* element) {
    owner = element;
    hoveredItem = nullptr;
    tipWindow = nullptr;
    CMFCRibbonBar* bar = element ? element->GetParentRibbonBar() : nullptr;
    if (!bar) bar = HostRibbonBar;
    if (!element || !bar || !bar->GetSafeHwnd()) return false;
    HWND barWindow = bar->GetSafeHwnd();

    if (PopupWindowClass.empty()) {
        PopupWindowClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursorW(nullptr, IDC_ARROW),
                                               reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    }

    const RECT button = element->GetRect();
    POINT corner{button.left, button.bottom};
    ::ClientToScreen(barWindow, &corner);

    HDC dc = ::GetDC(barWindow);
    dpi = dc ? ::GetDeviceCaps(dc, LOGPIXELSX) : 96;
    if (dc) ::ReleaseDC(barWindow, dc);
    const int count = static_cast<int>(element->subItems.size());
    const RECT area{corner.x, corner.y, corner.x + MulDiv(100, dpi, 96), corner.y + MulDiv(22, dpi, 96) * count};

    DWORD exStyle = WS_EX_DLGMODALFRAME;
    if (HWND top = ::GetAncestor(barWindow, GA_ROOT); top && (::GetWindowLongW(top, GWL_EXSTYLE) & WS_EX_LAYOUTRTL))
        exStyle |= WS_EX_LAYOUTRTL;
    HWND parent = ::GetWindow(barWindow, GW_OWNER);
    if (!parent) parent = ::GetParent(barWindow);
    // A frame whose window cannot be made has deleted itself already: nothing of it may be
    // touched, and the caller must not delete it again.
    if (!CreateEx(exStyle, PopupWindowClass.c_str(), L"", WS_POPUP | WS_VISIBLE | MFS_SYNCACTIVE, area,
                  CWnd::FromHandle(parent)))
        return true;
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    font = reinterpret_cast<HFONT>(::SendMessageW(barWindow, WM_GETFONT, 0, 0));
    return true;
}

void PopupForm::Dismiss() {
    // The tip goes now: the chosen item's command runs before the posted close arrives, and
    // whatever it opens must not sit under a stale tip.
    DestroyTip();
    if (owner) {
        owner->SetPressed(FALSE);
        owner->Redraw();
    }
    if (m_hWnd) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

int PopupForm::RowHeight() const {
    const int count = owner ? static_cast<int>(owner->subItems.size()) : 0;
    if (count == 0 || !m_hWnd) return 0;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    return client.bottom / count;
}

RButton* PopupForm::ItemAt(int y, RECT* row) const {
    const int h = RowHeight();
    if (h <= 0 || y < 0) return nullptr;
    const std::size_t index = static_cast<std::size_t>(y / h);
    if (index >= owner->subItems.size()) return nullptr;
    if (row) {
        RECT client{};
        ::GetClientRect(m_hWnd, &client);
        *row = RECT{0, static_cast<LONG>(index) * h, client.right, static_cast<LONG>(index + 1) * h};
    }
    return owner->subItems[index];
}

int PopupForm::OnMouseActivate(CWnd*, UINT, UINT) {
    return MA_NOACTIVATE;
}

void PopupForm::OnActivateApp(BOOL bActive, DWORD) {
    if (bActive || CMFCToolBar::IsCustomizeMode()) return;
    hoveredItem = nullptr;
    Dismiss();
}

void PopupForm::OnActivate(UINT nState, CWnd*, BOOL) {
    if (nState != WA_INACTIVE) return;
    hoveredItem = nullptr;
    Dismiss();
}

void PopupForm::OnPaint() {
    PAINTSTRUCT ps{};
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    FillColour(dc, client, kBackground);
    ::SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = font ? ::SelectObject(dc, font) : nullptr;
    const int h = RowHeight();
    const int side = MulDiv(16, dpi, 96);
    for (std::size_t i = 0; owner && h > 0 && i < owner->subItems.size(); ++i) {
        const RButton* item = owner->subItems[i];
        const int top = static_cast<int>(i) * h;
        if (item == hoveredItem) FillColour(dc, RECT{0, top, client.right, top + h}, kHovered);
        if (!item) continue;
        if (item->bitmap) {
            const int margin = (h - side) / 2;
            DrawKeyedBitmap(dc, item->bitmap, item->bitmapSize, margin, top + margin, side);
        }
        RECT text{h, top, client.right, top + h};
        const std::wstring& caption = item->GetText();
        ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_SINGLELINE | DT_VCENTER);
    }
    if (oldFont) ::SelectObject(dc, oldFont);
    ::EndPaint(m_hWnd, &ps);
}

void PopupForm::OnLButtonDown(UINT, CPoint point) {
    RButton* item = hoveredItem;
    Dismiss();
    if (item) item->OnClick(point);
}

void PopupForm::OnMouseMove(UINT, CPoint point) {
    RECT row{};
    RButton* item = ItemAt(point.y, &row);
    if (item == hoveredItem) return;
    if (hoveredItem) {
        hoveredItem = nullptr;
        ::InvalidateRect(m_hWnd, &hoveredRect, FALSE);
    }
    if (item) {
        hoveredItem = item;
        hoveredRect = row;
        ::InvalidateRect(m_hWnd, &hoveredRect, FALSE);
    }
    DestroyTip();
    if (hoveredItem && !hoveredItem->tipText.empty()) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, m_hWnd, 500};
        ::TrackMouseEvent(&track);
    }
}

void PopupForm::OnMouseHover(UINT, CPoint point) {
    if (!hoveredItem || hoveredItem->tipText.empty()) return;
    const std::wstring& tip = hoveredItem->tipText;
    const std::size_t feed = tip.find(L'\n');
    // The description lives in the sub-item, which outlives the list and its tip.
    const wchar_t* description = feed == std::wstring::npos ? tip.c_str() : tip.c_str() + feed + 1;
    POINT screen{point.x, point.y};
    ::ClientToScreen(m_hWnd, &screen);
    const int offset = MulDiv(16, dpi, 96);
    DestroyTip();
    tipWindow = ShowTrackingTip(m_hWnd, description, screen.x + offset, screen.y + offset, 0, 0);
}

void PopupForm::OnMouseLeave() {
    DestroyTip();
}

void PopupForm::DestroyTip() {
    if (!tipWindow) return;
    ::DestroyWindow(tipWindow);
    tipWindow = nullptr;
}
