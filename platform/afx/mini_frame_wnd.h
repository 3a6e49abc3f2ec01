// A frame for small floating windows: a tool window (small caption, none on the task bar)
// that the layer's move and size loop moves by its caption. Like every frame it deletes
// itself after its window is gone, so one is made with new and left to close itself.
#pragma once

#include "platform/afx/frame_wnd.h"

// Styles of a mini frame, given with the window styles.
#define MFS_SYNCACTIVE 0x00000100L  // accepted; the frame keeps its own activation
#define MFS_4THICKFRAME 0x00000200L // accepted; sizing works from every edge alike
#define MFS_THICKFRAME 0x00000400L  // a sizing border
#define MFS_MOVEFRAME 0x00000800L   // accepted; the caption moves the frame
#define MFS_BLOCKSYSMENU 0x00001000L

class PLATFORM_API CMiniFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMiniFrameWnd)

public:
    CMiniFrameWnd() = default;

    // rect is in screen coordinates for a pop-up, in the parent's client coordinates for a
    // child. A null class name takes the framework's frame class.
    virtual BOOL Create(LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd = nullptr, UINT nID = 0);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd = nullptr, UINT nID = 0);
    using CWnd::CreateEx;

    // The window style a mini frame style stands for.
    static DWORD WindowStyleOf(DWORD dwStyle);
};
