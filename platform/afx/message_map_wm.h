// Message-map entries for window messages: each unpacks wParam and lParam the documented way
// and calls the handler of the same name (ThisClass::OnCreate for ON_WM_CREATE, ...).
#pragma once

#include "platform/afx/dc.h"
#include "platform/afx/message_map.h"
#include "platform/afx/point.h"

#define AFX_WM_POINT(lp) CPoint(GET_X_LPARAM(lp), GET_Y_LPARAM(lp))
#define AFX_WM_WND(h) CWnd::FromHandle(reinterpret_cast<HWND>(h))

// int OnCreate(LPCREATESTRUCTW): -1 stops the creation.
#define ON_WM_CREATE()                                                                                       \
    AFX_ENTRY(WM_CREATE, 0, 0, 0, nullptr,                                                                   \
              afxCall.result = self->OnCreate(reinterpret_cast<LPCREATESTRUCTW>(afxCall.lParam));            \
              return TRUE;)
#define ON_WM_DESTROY() AFX_ENTRY(WM_DESTROY, 0, 0, 0, nullptr, self->OnDestroy(); return TRUE;)
#define ON_WM_CLOSE() AFX_ENTRY(WM_CLOSE, 0, 0, 0, nullptr, self->OnClose(); return TRUE;)
#define ON_WM_PAINT() AFX_ENTRY(WM_PAINT, 0, 0, 0, nullptr, self->OnPaint(); return TRUE;)
// void OnSize(UINT nType, int cx, int cy)
#define ON_WM_SIZE()                                                                                         \
    AFX_ENTRY(                                                                                               \
        WM_SIZE, 0, 0, 0, nullptr,                                                                           \
        self->OnSize(static_cast<UINT>(afxCall.wParam), LOWORD(afxCall.lParam), HIWORD(afxCall.lParam));     \
        return TRUE;)
// void OnTimer(UINT_PTR nIDEvent)
#define ON_WM_TIMER()                                                                                        \
    AFX_ENTRY(WM_TIMER, 0, 0, 0, nullptr, self->OnTimer(static_cast<UINT_PTR>(afxCall.wParam)); return TRUE;)
// void OnShowWindow(BOOL bShow, UINT nStatus)
#define ON_WM_SHOWWINDOW()                                                                                   \
    AFX_ENTRY(WM_SHOWWINDOW, 0, 0, 0, nullptr,                                                               \
              self->OnShowWindow(static_cast<BOOL>(afxCall.wParam), static_cast<UINT>(afxCall.lParam));      \
              return TRUE;)
// void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
#define ON_WM_ACTIVATE()                                                                                     \
    AFX_ENTRY(                                                                                               \
        WM_ACTIVATE, 0, 0, 0, nullptr,                                                                       \
        self->OnActivate(LOWORD(afxCall.wParam), AFX_WM_WND(afxCall.lParam), HIWORD(afxCall.wParam) != 0);   \
        return TRUE;)
// void OnActivateApp(BOOL bActive, DWORD dwThreadID)
#define ON_WM_ACTIVATEAPP()                                                                                  \
    AFX_ENTRY(WM_ACTIVATEAPP, 0, 0, 0, nullptr,                                                              \
              self->OnActivateApp(static_cast<BOOL>(afxCall.wParam), static_cast<DWORD>(afxCall.lParam));    \
              return TRUE;)
// int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
#define ON_WM_MOUSEACTIVATE()                                                                                \
    AFX_ENTRY(WM_MOUSEACTIVATE, 0, 0, 0, nullptr,                                                            \
              afxCall.result = self->OnMouseActivate(AFX_WM_WND(afxCall.wParam), LOWORD(afxCall.lParam),     \
                                                     HIWORD(afxCall.lParam));                                \
              return TRUE;)
// BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
#define ON_WM_SETCURSOR()                                                                                    \
    AFX_ENTRY(WM_SETCURSOR, 0, 0, 0, nullptr,                                                                \
              afxCall.result = self->OnSetCursor(AFX_WM_WND(afxCall.wParam), LOWORD(afxCall.lParam),         \
                                                 HIWORD(afxCall.lParam));                                    \
              return TRUE;)
// void OnContextMenu(CWnd* pWnd, CPoint pos): pos in screen coordinates
#define ON_WM_CONTEXTMENU()                                                                                  \
    AFX_ENTRY(WM_CONTEXTMENU, 0, 0, 0, nullptr,                                                              \
              self->OnContextMenu(AFX_WM_WND(afxCall.wParam), AFX_WM_POINT(afxCall.lParam));                 \
              return TRUE;)
// void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
#define ON_WM_KEYDOWN()                                                                                      \
    AFX_ENTRY(                                                                                               \
        WM_KEYDOWN, 0, 0, 0, nullptr,                                                                        \
        self->OnKeyDown(static_cast<UINT>(afxCall.wParam), LOWORD(afxCall.lParam), HIWORD(afxCall.lParam));  \
        return TRUE;)
// Mouse buttons and moves: void OnXxx(UINT nFlags, CPoint point), point in client coordinates
#define AFX_WM_MOUSE(message, memberFxn)                                                                     \
    AFX_ENTRY(message, 0, 0, 0, nullptr,                                                                     \
              self->memberFxn(static_cast<UINT>(afxCall.wParam), AFX_WM_POINT(afxCall.lParam));              \
              return TRUE;)
#define ON_WM_MOUSEMOVE() AFX_WM_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_WM_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WM_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_WM_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_WM_MOUSE(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_WM_MOUSE(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() AFX_WM_MOUSE(WM_MBUTTONDBLCLK, OnMButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_WM_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_WM_MOUSE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEHOVER() AFX_WM_MOUSE(WM_MOUSEHOVER, OnMouseHover)
#define ON_WM_MOUSELEAVE() AFX_ENTRY(WM_MOUSELEAVE, 0, 0, 0, nullptr, self->OnMouseLeave(); return TRUE;)
// BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt): pt in screen coordinates
#define ON_WM_MOUSEWHEEL()                                                                                   \
    AFX_ENTRY(WM_MOUSEWHEEL, 0, 0, 0, nullptr,                                                               \
              afxCall.result =                                                                               \
                  self->OnMouseWheel(LOWORD(afxCall.wParam), static_cast<short>(HIWORD(afxCall.wParam)),     \
                                     AFX_WM_POINT(afxCall.lParam));                                          \
              return TRUE;)
// BOOL OnEraseBkgnd(CDC* pDC): non-zero when the background is done
#define ON_WM_ERASEBKGND()                                                                                   \
    AFX_ENTRY(WM_ERASEBKGND, 0, 0, 0, nullptr, CDC afxDc(reinterpret_cast<HDC>(afxCall.wParam));             \
              afxCall.result = self->OnEraseBkgnd(&afxDc); return TRUE;)
