/*
 * Runs a toolbar window that owns a row of buttons, lays them out, paints them and turns clicks
 * into commands. Adding, removing, replacing or retitling buttons ends in AdjustLayout once there
 * is a window; it sets the rectangles that painting, hit testing and tip placement read. The mouse
 * handlers share m_iHot and m_iPressed, indexes into the button list with -1 for none, so adding
 * or removing buttons resets both. A finished click goes through OnClickButton to SendCommand,
 * which posts WM_COMMAND to the owner or the top-level frame. Idle updates ask the same target for
 * the state of the commands.
 */
#include "platform/afx/tool_bar.h"

#include <algorithm>

#include "platform/afx/frame_wnd.h"
#include "platform/afx/tool_bar_cmd_ui.h"
#include "platform/afx/tool_bar_resource.h"
#include "platform/afx/win_app.h"
#include "platform/module/resource.h"
#include "platform/windows.h"

namespace {
constexpr int kPadding = 2;    // room between the borders and the buttons
// A 16 by 15 picture gives a 23 by 22 button.
constexpr int kButtonExtra = 7; // a button is this much larger than its picture
constexpr int kGripperWidth = 6;
constexpr UINT_PTR kTipTimer = 0xAF71; // the pause before a button's tip shows
// Milliseconds, as SetTimer counts them.
constexpr UINT kTipDelay = 500;
constexpr UINT_PTR kTipTool = 1;

// The right and bottom edges are outside, so neighbours that share an edge never both match: with
// buttons at 2..25 and 25..48, x = 25 belongs to the second.
bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Rectangles that merely touch do not overlap, so a button beside the dirty area is not redrawn.
bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
} // namespace

IMPLEMENT_DYNCREATE(CMFCToolBar, CWnd)

BEGIN_MESSAGE_MAP(CMFCToolBar, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CMFCToolBar::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SETFONT, &CMFCToolBar::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CMFCToolBar::OnGetFont)
    ON_WM_DESTROY()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CMFCToolBar::~CMFCToolBar() {
    // The window goes first, while its buttons and tip are still whole.
    if (m_hWnd) DestroyWindow();
    if (m_hWndToolTip) ::DestroyWindow(m_hWndToolTip);
    // The buttons outlive no toolbar.
    for (auto& button : m_buttons) button->OnChangeParentWnd(nullptr);
}

BOOL CMFCToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, RECT{1, 1, 1, 1}, nID);
}

// The control style argument is ignored. Fails without a parent window, and also while this
// toolbar already has one, so a second call cannot orphan the first window.
BOOL CMFCToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, RECT rcBorders, UINT nID) {
    if (!pParentWnd || !pParentWnd->GetSafeHwnd() || m_hWnd) return FALSE;
    // Style and borders are stored before the size is computed below, because Borders() reads
    // both. Window styles such as WS_VISIBLE sit in the high word and are dropped here; visibility
    // goes to the window separately.
    m_dwStyle = dwStyle & (0x0000FFFFu | static_cast<DWORD>(CBRS_GRIPPER));
    m_rcBorders = rcBorders;
    const DWORD windowStyle = WS_CHILD | WS_CLIPSIBLINGS | (dwStyle & WS_VISIBLE);
    // No double clicks: quick clicks on a button are each a click.
    LPCWSTR cls = AfxRegisterWndClass(0, LoadCursorW(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    // There is no window yet, so the buttons are measured on the screen's DC.
    const SIZE size = CalcFixedLayout(FALSE, TRUE);
    if (!CWnd::CreateEx(0, cls, L"", windowStyle, 0, 0, size.cx, size.cy, pParentWnd->GetSafeHwnd(),
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID))))
        return FALSE;
    // Buttons added before the window existed have no rectangles yet, since AdjustLayout does
    // nothing without a window.
    AdjustLayout();
    return TRUE;
}

// Replaces the buttons with those of an RT_TOOLBAR resource. The resource is found and parsed
// before anything is removed, so a FALSE return leaves the toolbar as it was.
BOOL CMFCToolBar::LoadToolBar(UINT uiResID, UINT, UINT, BOOL bLocked, UINT, UINT, UINT uiHotResID) {
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC info = FindResourceW(module, MAKEINTRESOURCEW(uiResID), RT_TOOLBAR);
    if (!info) return FALSE;
    HGLOBAL block = LoadResource(module, info);
    const void* data = block ? LockResource(block) : nullptr;
    const auto parsed = afx::ParseToolBarResource(data, data ? SizeofResource(module, info) : 0);
    if (!parsed) return FALSE;

    RemoveAllButtons();
    m_bLocked = bLocked;
    // Must come before LoadBitmap, which takes the picture size from m_sizeImage.
    SetSizes(SIZE{parsed->imageWidth + kButtonExtra, parsed->imageHeight + kButtonExtra},
             SIZE{parsed->imageWidth, parsed->imageHeight});
    // Separators use up no picture: items 100, 0, 101 give 100 picture 0 and 101 picture 1.
    int image = 0;
    for (const UINT id : parsed->items) {
        if (id == 0)
            InsertSeparator();
        else
            AddButton(std::make_unique<CMFCToolBarButton>(id, image++, nullptr, FALSE, bLocked), -1);
    }
    // A missing bitmap does not fail the load. The old pictures are cleared, as they would not
    // match the new buttons.
    if (!LoadBitmap(uiHotResID ? uiHotResID : uiResID)) m_images.Clear();
    AdjustLayout();
    return TRUE;
}

// bLocked can only turn locking on here; FALSE leaves the flag as LoadToolBar or an earlier call
// set it.
BOOL CMFCToolBar::LoadBitmap(UINT uiResID, UINT, UINT, BOOL bLocked, UINT, UINT) {
    if (bLocked) m_bLocked = TRUE;
    m_images.SetImageSize(m_sizeImage);
    const BOOL ok = m_images.Load(uiResID);
    if (m_hWnd) Invalidate();
    return ok;
}

// Only stores the sizes. The button rectangles stay as they are until the next AdjustLayout.
void CMFCToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    m_images.SetImageSize(sizeImage);
}

// Creates the copy through the button's runtime class, so a derived button stays of its own type.
// Returns null if the class cannot create an object or creates something that is not a toolbar
// button.
std::unique_ptr<CMFCToolBarButton> CMFCToolBar::Copy(const CMFCToolBarButton& button) {
    std::unique_ptr<CObject> made(button.GetRuntimeClass()->CreateObject());
    auto* copy = dynamic_cast<CMFCToolBarButton*>(made.get());
    if (!copy) return nullptr;
    // Ownership moves to the typed pointer only after the cast succeeded; on the failing path
    // above, the first pointer still deletes the object.
    made.release();
    std::unique_ptr<CMFCToolBarButton> out(copy);
    out->CopyFrom(button);
    return out;
}

// Takes ownership and returns the index used, or -1 for a null button. A negative index or one
// past the end appends: with 3 buttons, -1 and 7 both give 3.
int CMFCToolBar::AddButton(std::unique_ptr<CMFCToolBarButton> button, INT_PTR iInsertAt) {
    if (!button) return -1;
    const INT_PTR count = static_cast<INT_PTR>(m_buttons.size());
    const INT_PTR at = iInsertAt < 0 || iInsertAt > count ? count : iInsertAt;
    button->OnChangeParentWnd(this);
    m_buttons.insert(m_buttons.begin() + at, std::move(button));
    // Buttons behind the insertion point have moved up by one, so the old indexes could name the
    // wrong button.
    m_iHot = m_iPressed = -1;
    if (m_hWnd) AdjustLayout();
    return static_cast<int>(at);
}

// Inserts a copy, and the caller keeps the original. A failed copy arrives as null and gives -1.
int CMFCToolBar::InsertButton(const CMFCToolBarButton& button, INT_PTR iInsertAt) {
    return AddButton(Copy(button), iInsertAt);
}

// The toolbar owns pButton from here on and deletes it, so it must come from new and must not be
// deleted by the caller.
int CMFCToolBar::InsertButton(CMFCToolBarButton* pButton, int iInsertAt) {
    return AddButton(std::unique_ptr<CMFCToolBarButton>(pButton), iInsertAt);
}

int CMFCToolBar::InsertSeparator(INT_PTR iInsertAt) {
    auto separator = std::make_unique<CMFCToolBarButton>();
    separator->m_nStyle = TBBS_SEPARATOR;
    return AddButton(std::move(separator), iInsertAt);
}

BOOL CMFCToolBar::RemoveButton(int iIndex) {
    if (iIndex < 0 || iIndex >= GetCount()) return FALSE;
    // The button is told it has no parent while it still exists; the erase destroys it.
    m_buttons[static_cast<size_t>(iIndex)]->OnChangeParentWnd(nullptr);
    m_buttons.erase(m_buttons.begin() + iIndex);
    m_iHot = m_iPressed = -1;
    // The press was just forgotten, so the capture taken in OnLButtonDown has to go too, or the
    // mouse would stay bound to this window. The m_hWnd test keeps a null capture from matching a
    // null window.
    if (::GetCapture() == m_hWnd && m_hWnd) ::ReleaseCapture();
    if (m_hWnd) AdjustLayout();
    return TRUE;
}

void CMFCToolBar::RemoveAllButtons() {
    for (auto& button : m_buttons) button->OnChangeParentWnd(nullptr);
    m_buttons.clear();
    m_iHot = m_iPressed = -1;
    if (m_hWnd) AdjustLayout();
}

// Returns how many buttons were replaced. Each match gets its own copy, and a copy that fails ends
// the loop with the earlier replacements kept. Positions do not shift, so the hot and pressed
// indexes stay valid.
int CMFCToolBar::ReplaceButton(UINT uiCmd, const CMFCToolBarButton& button, BOOL bAll) {
    int replaced = 0;
    for (int i = 0; i < GetCount(); ++i) {
        if (m_buttons[static_cast<size_t>(i)]->m_nID != uiCmd ||
            (m_buttons[static_cast<size_t>(i)]->m_nStyle & TBBS_SEPARATOR))
            continue;
        auto copy = Copy(button);
        if (!copy) break;
        copy->OnChangeParentWnd(this);
        // The old button is detached before the assignment below destroys it.
        m_buttons[static_cast<size_t>(i)]->OnChangeParentWnd(nullptr);
        m_buttons[static_cast<size_t>(i)] = std::move(copy);
        ++replaced;
        if (!bAll) break;
    }
    if (replaced && m_hWnd) AdjustLayout();
    return replaced;
}

CMFCToolBarButton* CMFCToolBar::GetButton(int iIndex) const {
    return iIndex >= 0 && iIndex < GetCount() ? m_buttons[static_cast<size_t>(iIndex)].get() : nullptr;
}

// Finds the first button with the command at or after iIndexFirst; pass the last result plus one
// to find the next duplicate. A negative start counts as 0.
int CMFCToolBar::CommandToIndex(UINT nIDFind, int iIndexFirst) const {
    for (int i = std::max(0, iIndexFirst); i < GetCount(); ++i) {
        const CMFCToolBarButton& b = *m_buttons[static_cast<size_t>(i)];
        if (b.m_nID == nIDFind && !(b.m_nStyle & TBBS_SEPARATOR)) return i;
    }
    return -1;
}

// 0 stands for a bad index as well as for a separator.
UINT CMFCToolBar::GetItemID(int nIndex) const {
    const CMFCToolBarButton* b = GetButton(nIndex);
    return b && !(b->m_nStyle & TBBS_SEPARATOR) ? b->m_nID : 0;
}

void CMFCToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    if (!lpRect) return;
    const CMFCToolBarButton* b = GetButton(nIndex);
    *lpRect = b ? b->Rect() : RECT{0, 0, 0, 0};
}

UINT CMFCToolBar::GetButtonStyle(int nIndex) const {
    const CMFCToolBarButton* b = GetButton(nIndex);
    return b ? b->m_nStyle : 0;
}

// Replaces the whole style word, TBBS_PRESSED included. An unchanged style returns early and so
// causes no repaint. The button is redrawn but not measured again.
void CMFCToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
    CMFCToolBarButton* b = GetButton(nIndex);
    if (!b || b->m_nStyle == nStyle) return;
    b->m_nStyle = nStyle;
    InvalidateButton(nIndex);
}

BOOL CMFCToolBar::SetButtonText(int nIndex, LPCWSTR lpszText) {
    CMFCToolBarButton* b = GetButton(nIndex);
    if (!b || !lpszText) return FALSE;
    if (b->m_strText == lpszText) return TRUE;
    b->m_strText = lpszText;
    if (m_hWnd) AdjustLayout();
    return TRUE;
}

// A null text keeps the caption and changes just the two flags. An index too large for int turns
// negative in the cast and is refused by GetButton.
BOOL CMFCToolBar::SetToolBarBtnText(UINT nBtnIndex, LPCWSTR szText, BOOL bShowText, BOOL bShowImage) {
    CMFCToolBarButton* b = GetButton(static_cast<int>(nBtnIndex));
    if (!b || (b->m_nStyle & TBBS_SEPARATOR)) return FALSE;
    if (szText) b->m_strText = szText;
    b->m_bText = bShowText;
    b->m_bImage = bShowImage;
    if (m_hWnd) AdjustLayout();
    return TRUE;
}

std::wstring CMFCToolBar::GetButtonText(int nIndex) const {
    const CMFCToolBarButton* b = GetButton(nIndex);
    return b ? b->m_strText : std::wstring();
}

// Separators can be hit too, so callers that want a command must test the style themselves.
int CMFCToolBar::HitTest(POINT point) const {
    for (int i = 0; i < GetCount(); ++i) {
        const CMFCToolBarButton& b = *m_buttons[static_cast<size_t>(i)];
        if (b.IsVisible() && Inside(b.Rect(), point)) return i;
    }
    return -1;
}

// Accepts -1 and other bad indexes and does nothing, which lets the mouse handlers pass m_iHot and
// m_iPressed unchecked.
void CMFCToolBar::InvalidateButton(int nIndex) {
    const CMFCToolBarButton* b = GetButton(nIndex);
    if (b && m_hWnd) ::InvalidateRect(m_hWnd, &b->Rect(), TRUE);
}

CWnd* CMFCToolBar::GetOwner() const {
    if (m_pOwner) return m_pOwner;
    return m_hWnd ? GetParent() : nullptr;
}

// Stores the style unmasked, unlike CreateEx. The relayout is needed because border and gripper
// bits move the buttons.
void CMFCToolBar::SetPaneStyle(DWORD dwNewStyle) {
    m_dwStyle = dwNewStyle;
    if (m_hWnd) AdjustLayout();
}

// Room around the buttons on each side. With borders of 1, all four border bits and the gripper,
// left is 2 + 1 + 6 = 9 and the other sides are 3.
RECT CMFCToolBar::Borders() const {
    RECT b{kPadding, kPadding, kPadding, kPadding};
    if (m_dwStyle & CBRS_BORDER_LEFT) b.left += m_rcBorders.left;
    if (m_dwStyle & CBRS_BORDER_TOP) b.top += m_rcBorders.top;
    if (m_dwStyle & CBRS_BORDER_RIGHT) b.right += m_rcBorders.right;
    if (m_dwStyle & CBRS_BORDER_BOTTOM) b.bottom += m_rcBorders.bottom;
    if (m_dwStyle & CBRS_GRIPPER) b.left += kGripperWidth;
    return b;
}

// The font to draw and measure with, never null for want of a WM_SETFONT; OnGetFont reports the
// raw handle instead.
HFONT CMFCToolBar::Font() const {
    return m_hFont ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

// Computes the size the toolbar wants without moving anything. Three visible buttons of 23 by 22
// in a horizontal row with borders of 2 give 3 * 23 + 4 = 73 by 22 + 4 = 26.
SIZE CMFCToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    const RECT borders = Borders();
    int along = 0;
    int across = bHorz ? m_sizeButton.cy : m_sizeButton.cx;
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = dc ? ::SelectObject(dc, Font()) : nullptr;
    CDC cdc(dc);
    for (const auto& button : m_buttons) {
        if (!button->IsVisible()) continue;
        const SIZE size = button->OnCalculateSize(dc ? &cdc : nullptr, m_sizeButton, bHorz);
        along += bHorz ? size.cx : size.cy;
        across = std::max<int>(across, bHorz ? size.cy : size.cx);
    }
    // The old font goes back before the DC is released, so the DC does not keep hold of the
    // toolbar's font.
    if (dc) {
        ::SelectObject(dc, old);
        ::ReleaseDC(m_hWnd, dc);
    }
    SIZE out = bHorz ? SIZE{along + borders.left + borders.right, across + borders.top + borders.bottom}
                     : SIZE{across + borders.left + borders.right, along + borders.top + borders.bottom};
    // Stretching only enlarges: a toolbar longer than its parent keeps its own length.
    if (bStretch && m_hWnd && ::GetParent(m_hWnd)) {
        RECT parent{};
        ::GetClientRect(::GetParent(m_hWnd), &parent);
        if (bHorz)
            out.cx = std::max<LONG>(out.cx, parent.right - parent.left);
        else
            out.cy = std::max<LONG>(out.cy, parent.bottom - parent.top);
    }
    return out;
}

// Places the buttons left to right in one row, in two passes: the first finds the row height, the
// second centres each button in it. A button 16 high in a row of 22 starts (22 - 16) / 2 = 3
// lower.
void CMFCToolBar::AdjustLayout() {
    if (!m_hWnd) return;
    const RECT borders = Borders();
    int rowHeight = m_sizeButton.cy;
    std::vector<SIZE> sizes;
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = dc ? ::SelectObject(dc, Font()) : nullptr;
    CDC cdc(dc);
    for (const auto& button : m_buttons) {
        // Hidden buttons get a zero size rather than being skipped, which keeps sizes in step with
        // m_buttons and leaves them an empty rectangle.
        sizes.push_back(button->IsVisible() ? button->OnCalculateSize(dc ? &cdc : nullptr, m_sizeButton, TRUE)
                                            : SIZE{0, 0});
        rowHeight = std::max<int>(rowHeight, sizes.back().cy);
    }
    if (dc) {
        ::SelectObject(dc, old);
        ::ReleaseDC(m_hWnd, dc);
    }
    int x = borders.left;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const int top = borders.top + (rowHeight - sizes[i].cy) / 2;
        m_buttons[i]->SetRect(RECT{x, top, x + sizes[i].cx, top + sizes[i].cy});
        x += sizes[i].cx;
    }
    // Any button may have moved, so the whole client area is repainted.
    Invalidate();
}

void CMFCToolBar::OnSize(UINT, int, int) {
    AdjustLayout();
}

// The handle is kept, not copied, so the sender must keep the font alive while it is in use. A
// null handle makes Font() fall back to the stock font, which is what the buttons' controls then
// receive.
LRESULT CMFCToolBar::OnSetFont(WPARAM wParam, LPARAM lParam) {
    m_hFont = reinterpret_cast<HFONT>(wParam);
    for (auto& button : m_buttons)
        if (HWND control = button->GetHwnd()) ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
    // Captions may be wider or narrower in the new font.
    AdjustLayout();
    if (LOWORD(lParam) && m_hWnd) ::UpdateWindow(m_hWnd);
    return 0;
}

LRESULT CMFCToolBar::OnGetFont(WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(m_hFont);
}

void CMFCToolBar::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (!dc) return;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    HBRUSH face = ::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
    ::FillRect(dc, &client, face);
    ::DeleteObject(face);
    // In a client area 26 high the dots fall at y = 4, 7, 10, 13, 16 and 19. They stand at x = 3,
    // within the extra room that Borders() leaves on the left.
    if (m_dwStyle & CBRS_GRIPPER) {
        // A flat gripper: a dotted column left of the buttons.
        for (int y = client.top + 4; y < client.bottom - 4; y += 3) ::SetPixel(dc, 3, y, ::GetSysColor(COLOR_BTNSHADOW));
    }
    HGDIOBJ oldFont = ::SelectObject(dc, Font());
    CDC cdc(dc);
    for (int i = 0; i < GetCount(); ++i) {
        CMFCToolBarButton& b = *m_buttons[static_cast<size_t>(i)];
        if (!b.IsVisible()) continue;
        if (!Overlap(b.Rect(), ps.rcPaint)) continue;
        // Disabled buttons and separators can be under the mouse, but do not get the hot look.
        const BOOL hot = i == m_iHot && !(b.m_nStyle & (TBBS_DISABLED | TBBS_SEPARATOR));
        b.OnDraw(&cdc, b.Rect(), &m_images, TRUE, FALSE, hot, TRUE, TRUE);
    }
    ::SelectObject(dc, oldFont);
    ::EndPaint(m_hWnd, &ps);
}

void CMFCToolBar::OnMouseMove(UINT, CPoint point) {
    // A leave request serves for one WM_MOUSELEAVE, so it is made again on the first move after
    // OnMouseLeave has cleared the flag.
    if (!m_tracking) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_hWnd, 0};
        m_tracking = ::TrackMouseEvent(&track) != FALSE;
    }
    const int hit = HitTest(point);
    // Runs only when the mouse reaches another button or none, so moving within one button does
    // not restart the tip's delay.
    if (hit != m_iHot) {
        InvalidateButton(m_iHot);
        m_iHot = hit;
        InvalidateButton(m_iHot);
        HideTip();
        const CMFCToolBarButton* b = GetButton(hit);
        if ((m_dwStyle & CBRS_TOOLTIPS) && b && !(b->m_nStyle & TBBS_SEPARATOR) && m_iPressed < 0)
            SetTimer(kTipTimer, kTipDelay);
    }
    if (m_iPressed >= 0) {
        // The pressed look follows whether the mouse is still over the button.
        CMFCToolBarButton* b = GetButton(m_iPressed);
        // m_iPressed itself stays set while the mouse is away, so dragging back onto the button
        // presses it again.
        const UINT pressed = hit == m_iPressed ? TBBS_PRESSED : 0u;
        if (b && (b->m_nStyle & TBBS_PRESSED) != pressed) {
            b->m_nStyle = (b->m_nStyle & ~TBBS_PRESSED) | pressed;
            InvalidateButton(m_iPressed);
        }
    }
}

void CMFCToolBar::OnMouseLeave() {
    m_tracking = false;
    HideTip();
    InvalidateButton(m_iHot);
    m_iHot = -1;
}

// Moves the pressed look from one button to another; -1 just releases the current one.
void CMFCToolBar::SetPressed(int iButton) {
    if (CMFCToolBarButton* b = GetButton(m_iPressed)) {
        b->m_nStyle &= ~TBBS_PRESSED;
        InvalidateButton(m_iPressed);
    }
    m_iPressed = iButton;
    if (CMFCToolBarButton* b = GetButton(m_iPressed)) {
        b->m_nStyle |= TBBS_PRESSED;
        InvalidateButton(m_iPressed);
    }
}

// The capture brings the button-up here even when the mouse is released outside the window.
void CMFCToolBar::OnLButtonDown(UINT, CPoint point) {
    HideTip();
    const int hit = HitTest(point);
    const CMFCToolBarButton* b = GetButton(hit);
    if (!b || (b->m_nStyle & (TBBS_SEPARATOR | TBBS_DISABLED))) return;
    SetPressed(hit);
    ::SetCapture(m_hWnd);
}

void CMFCToolBar::OnLButtonUp(UINT, CPoint point) {
    // Read first, because SetPressed(-1) clears m_iPressed.
    const int pressed = m_iPressed;
    SetPressed(-1);
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    // A click counts only if it ends on the button where it began; dragging off before release
    // cancels it.
    if (pressed < 0 || HitTest(point) != pressed) return;
    const CMFCToolBarButton* b = GetButton(pressed);
    // The style is tested again because the button may have been disabled between press and
    // release.
    if (!b || (b->m_nStyle & (TBBS_SEPARATOR | TBBS_DISABLED))) return;
    OnClickButton(pressed);
}

void CMFCToolBar::OnClickButton(int iButton) {
    CMFCToolBarButton* button = GetButton(iButton);
    if (!button) return;
    // Taken before OnClick, which may change the toolbar and destroy the button.
    const UINT id = button->m_nID;
    if (button->OnClick(this, FALSE)) return; // the button took the click
    SendCommand(id);
}

// Ids 0 and -1 name no command and are dropped. With routing via the frame on, the top-level frame
// gets the command if there is one, otherwise the owner.
void CMFCToolBar::SendCommand(UINT id) {
    if (id == 0 || id == static_cast<UINT>(-1)) return;
    CWnd* target = GetOwner();
    if (m_bRouteCommandsViaFrame) {
        if (CFrameWnd* frame = GetTopLevelFrame()) target = frame;
    }
    // Posted, so that a command that closes the toolbar's window does not pull it away from
    // under this handler.
    if (target && target->GetSafeHwnd()) target->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// Handles notifications from controls that belong to buttons, where lParam is the control's
// window. The button decides through NotifyCommand whether its command is sent; either way the
// message ends here. Everything else goes to CWnd.
BOOL CMFCToolBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND from = reinterpret_cast<HWND>(lParam);
    if (from) {
        for (const auto& button : m_buttons) {
            if (button->GetHwnd() != from) continue;
            if (button->NotifyCommand(HIWORD(wParam))) SendCommand(button->m_nID);
            return TRUE;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

std::wstring CMFCToolBar::TipText(const CMFCToolBarButton& button) const {
    // A command's string is "prompt\ntip"; without a tip part the whole string is the tip,
    // and without a string the caption.
    wchar_t text[256] = L"";
    if (button.m_nID != 0 && button.m_nID != static_cast<UINT>(-1) &&
        ::LoadStringW(AfxGetResourceHandle(), button.m_nID, text, 256) > 0) {
        const std::wstring whole(text);
        const size_t split = whole.find(L'\n');
        // "Save the file\nSave" gives "Save". A string that ends in the line break gives an empty
        // tip, and OnTimer then shows none.
        return split == std::wstring::npos ? whole : whole.substr(split + 1);
    }
    return button.m_strText;
}

void CMFCToolBar::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kTipTimer) {
        Default();
        return;
    }
    // Windows timers repeat, so it is stopped at once to make the delay run a single time.
    KillTimer(kTipTimer);
    const CMFCToolBarButton* b = GetButton(m_iHot);
    // The button is looked up now, not when the timer started: the toolbar may have changed or a
    // press begun in between.
    if (!b || m_iPressed >= 0 || !(m_dwStyle & CBRS_TOOLTIPS)) return;
    std::wstring text = TipText(*b);
    if (text.empty()) return;
    // The tip window is made on first need and reused for every button; later tips change just its
    // text and place.
    if (!m_hWndToolTip) {
        m_hWndToolTip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                          0, 0, 0, 0, m_hWnd, nullptr, nullptr, nullptr);
        if (!m_hWndToolTip) return;
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        // A tracking tip shows and hides on request, at exactly the screen position it is sent.
        tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
        tool.hwnd = m_hWnd;
        tool.uId = kTipTool;
        tool.lpszText = const_cast<LPWSTR>(L"");
        ::SendMessageW(m_hWndToolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = m_hWnd;
    // Window and id together identify the tool, so they must match those it was added with, here
    // and in HideTip.
    tool.uId = kTipTool;
    tool.lpszText = text.data();
    ::SendMessageW(m_hWndToolTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // Under the button, a little right of its left edge.
    POINT at{b->Rect().left + 4, b->Rect().bottom + 2};
    ::ClientToScreen(m_hWnd, &at);
    ::SendMessageW(m_hWndToolTip, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    ::SendMessageW(m_hWndToolTip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

// Stops a tip that is still waiting as well as one that is showing. Without the KillTimer, a tip
// could appear after a press or after the mouse had left.
void CMFCToolBar::HideTip() {
    if (m_hWnd) KillTimer(kTipTimer);
    if (!m_hWndToolTip) return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = m_hWnd;
    tool.uId = kTipTool;
    ::SendMessageW(m_hWndToolTip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

void CMFCToolBar::OnDestroy() {
    // Called first, while the window that owns the timer and the tip's tool still exists.
    HideTip();
    if (m_hWndToolTip) ::DestroyWindow(m_hWndToolTip);
    // Cleared so that the destructor does not destroy the tip again and a new window makes its
    // own.
    m_hWndToolTip = nullptr;
    // The buttons' controls go with the window; the buttons stay on the toolbar.
    for (auto& button : m_buttons) {
        // Detaching lets a button drop what it tied to the old window; attaching it again keeps
        // the toolbar as its parent for a later CreateEx.
        button->OnChangeParentWnd(nullptr);
        button->OnChangeParentWnd(this);
    }
    Default();
}

// wParam carries the flag for disabling commands without a handler. IsWindowVisible is also false
// when a parent is hidden, so no handlers are asked for a toolbar nobody sees.
LRESULT CMFCToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    if (!::IsWindowVisible(m_hWnd)) return 0;
    OnUpdateCmdUI(GetTopLevelFrame(), static_cast<BOOL>(wParam));
    return 0;
}

void CMFCToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CCmdTarget* target = pTarget;
    // The frame is used only with routing via the frame on; otherwise, or without a frame, the
    // owner answers.
    if (!m_bRouteCommandsViaFrame || !target) target = GetOwner();
    if (!target) return;
    // One state object serves all buttons, so index and id are set anew before each DoUpdate.
    CMFCToolBarCmdUI state(this);
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    // The count is read on each round, since an update handler may add or remove buttons.
    for (int i = 0; i < GetCount(); ++i) {
        const CMFCToolBarButton& b = *m_buttons[static_cast<size_t>(i)];
        if (b.m_nStyle & TBBS_SEPARATOR || b.m_nID == 0 || b.m_nID == static_cast<UINT>(-1)) continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = b.m_nID;
        state.DoUpdate(target, bDisableIfNoHndler);
        if (i >= GetCount()) break; // a handler changed the toolbar
    }
}
