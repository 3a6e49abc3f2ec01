// The item list of a plug-in's ribbon group button: a small owner-drawn pop-up below the
// button, one row a sub-item (icon and caption). Hovering a row highlights it and after half
// a second shows the sub-item's description; a click closes the list and runs the sub-item.
// The list never takes the activation, so the main frame keeps the focus.
#pragma once

#include <string>

#include "platform/afx/mini_frame_wnd.h"

class RButton;

// The window class registered for the list on first use; empty until then.
extern std::wstring PopupWindowClass;

class PopupForm : public CMiniFrameWnd {
public:
    PopupForm() = default;

    // Creates and shows the list below the group button; answers true. The object deletes
    // itself when its window is gone, so it is made with new and left to close itself.
    bool ShowFor(RButton* element);
    // Releases the group button and closes the list.
    void Dismiss();

    // The sub-item whose row holds y (client pixels), with that row; null outside every row.
    RButton* ItemAt(int y, RECT* row) const;
    RButton* HoveredItem() const { return hoveredItem; }
    HWND TipWindow() const { return tipWindow; }

protected:
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnMouseLeave();
    DECLARE_MESSAGE_MAP()

private:
    void DestroyTip();
    int RowHeight() const;

    RButton* owner = nullptr;       // the group button; not owned
    RButton* hoveredItem = nullptr; // the sub-item under the mouse
    RECT hoveredRect{};
    int dpi = 96;
    HFONT font = nullptr;           // the ribbon bar's font; not owned
    HWND tipWindow = nullptr;
};
