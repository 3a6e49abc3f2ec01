// CMiniFrameWnd: creation as a tool window.
#include "platform/afx/mini_frame_wnd.h"

#include "platform/windows.h"

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

DWORD CMiniFrameWnd::WindowStyleOf(DWORD dwStyle) {
    constexpr DWORD kMiniFrameStyles =
        MFS_SYNCACTIVE | MFS_4THICKFRAME | MFS_THICKFRAME | MFS_MOVEFRAME | MFS_BLOCKSYSMENU;
    DWORD style = dwStyle & ~kMiniFrameStyles;
    if (dwStyle & (MFS_THICKFRAME | MFS_4THICKFRAME)) style |= WS_THICKFRAME;
    if (dwStyle & MFS_BLOCKSYSMENU) style &= ~static_cast<DWORD>(WS_SYSMENU);
    return style;
}

BOOL CMiniFrameWnd::Create(LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT nID) {
    return CreateEx(0, lpClassName, lpWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle,
                             const RECT& rect, CWnd* pParentWnd, UINT nID) {
    m_strTitle = lpWindowName ? lpWindowName : L"";
    const DWORD style = WindowStyleOf(dwStyle);
    // A pop-up's parent is its owner; only a child carries an id.
    const HMENU idOrMenu = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)) : nullptr;
    return CWnd::CreateEx(dwExStyle | WS_EX_TOOLWINDOW, lpClassName, lpWindowName, style, rect.left, rect.top,
                          rect.right - rect.left, rect.bottom - rect.top,
                          pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, idOrMenu);
}
