// CPreviewView: opening and closing the preview, its buttons, and the view's page drawn
// scaled into it.
#include "platform/afx/preview_view.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/afx/frame_wnd.h"
#include "platform/windows.h"

IMPLEMENT_DYNCREATE(CPreviewView, CView)

BEGIN_MESSAGE_MAP(CPreviewView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, &CPreviewView::OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, &CPreviewView::OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnNextPage)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, &CPreviewView::OnPrevPage)
END_MESSAGE_MAP()

namespace {

// The buttons fill the bar less four pixels above and below, so they are 24 high. GetPageRect and
// OnDraw take the same height off the top of the client area.
constexpr int kBarHeight = 32;
constexpr int kMargin = 12;

struct Button {
    UINT id;
    LPCWSTR text;
};
// The order here is the order on the bar from left to right, and OnDraw multiplies by the array's
// size to find where the page label starts.
const Button kButtons[] = {
    {AFX_ID_PREVIEW_PRINT, L"打印(&P)..."},
    {AFX_ID_PREVIEW_NEXT, L"下一页(&N)"},
    {AFX_ID_PREVIEW_PREV, L"上一页(&V)"},
    {AFX_ID_PREVIEW_CLOSE, L"关闭(&C)"},
};
constexpr int kButtonWidth = 84;
constexpr int kButtonGap = 6;

} // namespace

BOOL CPreviewView::Open(CView* pView) {
    CFrameWnd* frame = pView ? pView->GetParentFrame() : nullptr;
    if (!frame) return FALSE;
    // The child with this id is the one filling the frame's view area. If that is already a
    // preview, a second one would compete for the same id and hide the first.
    CWnd* current = FromHandlePermanent(::GetDlgItem(frame->GetSafeHwnd(), AFX_IDW_PANE_FIRST));
    if (current && current->IsKindOf(RUNTIME_CLASS(CPreviewView))) return FALSE;

    // Held by a unique_ptr so that an early return below also frees the printer DC and settings
    // the view may have obtained.
    auto info = std::make_unique<CPrintInfo>();
    // Set before OnPreparePrinting, so that the view can tell a preview from a real job when it
    // chooses its DC.
    info->m_bPreview = TRUE;
    if (!pView->OnPreparePrinting(info.get()) || !info->m_pd.hDC) return FALSE;
    // The printable area in device pixels. A zero side would leave nothing to scale and would
    // later be a divisor, so it is refused.
    const SIZE page{::GetDeviceCaps(info->m_pd.hDC, HORZRES), ::GetDeviceCaps(info->m_pd.hDC, VERTRES)};
    if (page.cx <= 0 || page.cy <= 0) return FALSE;
    CDC attributes(info->m_pd.hDC);
    pView->OnBeginPrinting(&attributes, info.get());

    // The view steps aside; the preview takes its id, so the frame lays it out in its place.
    const int viewId = pView->GetDlgCtrlID();
    ::SetWindowLongPtrW(pView->GetSafeHwnd(), GWLP_ID, AFX_IDW_PANE_SAVE);
    pView->ShowWindow(SW_HIDE);

    auto* preview = new CPreviewView; // its window owns it from Create on
    preview->m_pPrintView = pView;
    preview->m_pFrame = frame;
    preview->m_page = page;
    preview->m_nViewId = viewId;
    // A view that set its first page to 0 still starts at page 1.
    preview->m_nCurrentPage = std::max<UINT>(info->GetMinPage(), 1);
    const RECT none{0, 0, 0, 0};
    // On failure the view gets its id and visibility back, and OnEndPrinting balances the
    // OnBeginPrinting above.
    if (!preview->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, none, frame,
                         AFX_IDW_PANE_FIRST, nullptr)) {
        ::SetWindowLongPtrW(pView->GetSafeHwnd(), GWLP_ID, viewId);
        pView->ShowWindow(SW_SHOW);
        pView->OnEndPrinting(&attributes, info.get());
        return FALSE;
    }
    // Handed over only now because the failure branch still needs it. Until then m_pInfo is null,
    // so a paint during creation draws the bar and the empty area but no page.
    preview->m_pInfo = std::move(info);
    frame->SetActiveView(preview);
    // The window was created with an empty rectangle; this layout gives it its real size.
    frame->RecalcLayout();
    preview->UpdateButtons();
    preview->Invalidate(TRUE);
    return TRUE;
}

// Places the buttons 90 pixels apart, at x = 6, 96, 186 and 276. Returning -1 makes the window
// creation fail, which Open sees and undoes.
int CPreviewView::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    const HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    int x = kButtonGap;
    for (const Button& b : kButtons) {
        HWND button = ::CreateWindowExW(
            0, L"Button", b.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, 4, kButtonWidth, kBarHeight - 8,
            m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(b.id)), nullptr, nullptr);
        if (!button) return -1;
        ::SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        x += kButtonWidth + kButtonGap;
    }
    return 0;
}

// The page is scaled and centred from the client size, so any new size moves everything and the
// old picture is of no use.
void CPreviewView::OnSize(UINT, int, int) {
    Invalidate(TRUE);
}

BOOL CPreviewView::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A click carries the button's handle in lParam. The posted command has lParam 0, so it is not
    // taken for a click again when the frame routes it here.
    if (lParam != 0 && HIWORD(wParam) == BN_CLICKED && m_pFrame) {
        m_pFrame->PostMessage(WM_COMMAND, LOWORD(wParam), 0);
        return TRUE;
    }
    return CView::OnCommand(wParam, lParam);
}

// A range of 2 to 5 gives 4 pages. An open end (0xFFFF) or a reversed range counts as one page, so
// Next stays disabled for it.
UINT CPreviewView::GetPageCount() const {
    if (!m_pInfo || m_pInfo->GetMaxPage() == 0xFFFF || m_pInfo->GetMaxPage() < m_pInfo->GetMinPage())
        return 1;
    return m_pInfo->GetMaxPage() - m_pInfo->GetMinPage() + 1;
}

// Fits the page into the room below the bar, keeps its proportions and centres it. For a client of
// 1000 x 800 and a page of 2000 x 2976 the room is 976 x 744 and the scale min(0.488, 0.25) =
// 0.25; the page is 500 x 744 at (250, 44).
RECT CPreviewView::GetPageRect() const {
    RECT client{};
    GetClientRect(&client);
    const double roomX = client.right - 2 * kMargin;
    const double roomY = client.bottom - kBarHeight - 2 * kMargin;
    // With no room left the result is an empty rectangle, which OnDraw takes as a sign to draw no
    // page.
    if (roomX <= 0 || roomY <= 0 || m_page.cx <= 0 || m_page.cy <= 0) return RECT{0, 0, 0, 0};
    const double scale = std::min(roomX / m_page.cx, roomY / m_page.cy);
    const int width = static_cast<int>(m_page.cx * scale);
    const int height = static_cast<int>(m_page.cy * scale);
    const int left = (client.right - width) / 2;
    const int top = kBarHeight + kMargin + (static_cast<int>(roomY) - height) / 2;
    return RECT{left, top, left + width, top + height};
}

void CPreviewView::OnDraw(CDC* pDC) {
    HDC dc = pDC->GetSafeHdc();
    RECT client{};
    GetClientRect(&client);
    const RECT bar{0, 0, client.right, kBarHeight};
    HBRUSH face = ::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
    ::FillRect(dc, &bar, face);
    ::DeleteObject(face);
    const RECT area{0, kBarHeight, client.right, client.bottom};
    HBRUSH grey = ::CreateSolidBrush(RGB(0x80, 0x80, 0x80));
    ::FillRect(dc, &area, grey);
    ::DeleteObject(grey);

    const int count = static_cast<int>(GetPageCount());
    const std::wstring label =
        L"第 " + std::to_wstring(m_nCurrentPage) + L" 页 / 共 " + std::to_wstring(count) + L" 页";
    // The label starts right of the last button: 4 * 90 + 6 = 366.
    RECT labelRect{static_cast<LONG>(std::size(kButtons) * (kButtonWidth + kButtonGap) + kButtonGap), 0,
                   client.right, kBarHeight};
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    HGDIOBJ oldFont = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::DrawTextW(dc, label.c_str(), -1, &labelRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    ::SelectObject(dc, oldFont);

    const RECT page = GetPageRect();
    // Checked after the bar is painted, so a window too small for a page, or one still being
    // opened, shows its bar all the same.
    if (page.right <= page.left || !m_pInfo || !m_pPrintView) return;
    // Drawn before the white page, which then covers all of it but a strip of three pixels at the
    // right and bottom.
    const RECT shadow{page.left + 3, page.top + 3, page.right + 3, page.bottom + 3};
    ::FillRect(dc, &shadow, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::FillRect(dc, &page, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));

    // The view draws in the printer's pixels; the transform makes them the page on screen.
    const int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, page.left, page.top, page.right, page.bottom);
    ::SetGraphicsMode(dc, GM_ADVANCED);
    // The clip above is set first, while coordinates are still client pixels, and a world
    // transform needs GM_ADVANCED. With the page of 2000 x 2976 shown as 500 x 744 at (250, 44),
    // the printer point (1000, 1488) lands at (500, 416).
    const XFORM toScreen{static_cast<FLOAT>(page.right - page.left) / static_cast<FLOAT>(m_page.cx),
                         0.0F,
                         0.0F,
                         static_cast<FLOAT>(page.bottom - page.top) / static_cast<FLOAT>(m_page.cy),
                         static_cast<FLOAT>(page.left),
                         static_cast<FLOAT>(page.top)};
    ::SetWorldTransform(dc, &toScreen);
    CPrintInfo& info = *m_pInfo;
    info.m_nCurPage = m_nCurrentPage;
    info.m_rectDraw = RECT{0, 0, m_page.cx, m_page.cy};
    // The same record serves each paint, so a flag that OnPrepareDC cleared for an earlier page
    // has to be raised again.
    info.m_bContinuePrinting = TRUE;
    CDC pageDc(dc);
    m_pPrintView->OnPrepareDC(&pageDc, &info);
    // If the view cleared the flag, the page does not exist for it and stays blank.
    if (info.m_bContinuePrinting) m_pPrintView->OnPrint(&pageDc, &info);
    ::RestoreDC(dc, saved);
}

// For a range of 2 to 5, first is 2 and last is 2 + 4 - 1 = 5. With a single page both buttons are
// disabled.
void CPreviewView::UpdateButtons() {
    const UINT first = m_pInfo ? std::max<UINT>(m_pInfo->GetMinPage(), 1) : 1;
    const UINT last = first + GetPageCount() - 1;
    ::EnableWindow(::GetDlgItem(m_hWnd, AFX_ID_PREVIEW_NEXT), m_nCurrentPage < last);
    ::EnableWindow(::GetDlgItem(m_hWnd, AFX_ID_PREVIEW_PREV), m_nCurrentPage > first);
}

void CPreviewView::OnNextPage() {
    const UINT first = m_pInfo ? std::max<UINT>(m_pInfo->GetMinPage(), 1) : 1;
    // Checked here as well as in UpdateButtons: clicks are posted, so a second one may be waiting
    // before the first has disabled the button.
    if (m_nCurrentPage >= first + GetPageCount() - 1) return;
    ++m_nCurrentPage;
    UpdateButtons();
    Invalidate(TRUE);
}

void CPreviewView::OnPrevPage() {
    const UINT first = m_pInfo ? std::max<UINT>(m_pInfo->GetMinPage(), 1) : 1;
    if (m_nCurrentPage <= first) return;
    --m_nCurrentPage;
    UpdateButtons();
    Invalidate(TRUE);
}

void CPreviewView::OnPreviewClose() {
    ClosePreview();
}

void CPreviewView::OnPreviewPrint() {
    // Copied out because the member cannot be read after ClosePreview has deleted this object.
    CFrameWnd* frame = m_pFrame;
    ClosePreview(); // this object is gone from here on
    if (frame) frame->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

// The view ends printing first, while the record and its DC still exist. This window then gives up
// its id before the view takes it back, so the frame does not find two children with one id. The
// flag stops a second call from ending the job again.
void CPreviewView::ClosePreview() {
    if (m_closed) return;
    m_closed = true;
    CView* view = m_pPrintView;
    CFrameWnd* frame = m_pFrame;
    if (view && m_pInfo) {
        CDC attributes(m_pInfo->m_pd.hDC);
        view->OnEndPrinting(&attributes, m_pInfo.get());
    }
    ::SetWindowLongPtrW(m_hWnd, GWLP_ID, 0);
    if (view) {
        ::SetWindowLongPtrW(view->GetSafeHwnd(), GWLP_ID, m_nViewId);
        view->ShowWindow(SW_SHOW);
    }
    // The activation moves before the window goes, so the frame is not left with a destroyed view
    // as its active one.
    if (frame) frame->SetActiveView(view);
    DestroyWindow();
    // Uses the local pointer, as DestroyWindow has deleted this object. Laying out now gives the
    // returned view the freed space.
    if (frame) frame->RecalcLayout();
}
