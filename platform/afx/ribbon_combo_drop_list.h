// The list a ribbon combo box opens: a pop-up window under the box with one row per item.
// It holds the mouse while open: releasing the button over a row chooses that item, a press
// anywhere outside the list closes it (a press on the box itself too, which is how the box
// toggles it). When the drop-down height cannot show every row, a strip with an arrow at the
// top and at the bottom scrolls the rows by a page when pressed.
//
// The list deletes itself when its window is destroyed; the combo box keeps a pointer to it
// only while it is open and is told when it closes.
#pragma once

#include "platform/afx/wnd.h"

class CMFCRibbonComboBox;

class PLATFORM_API RibbonComboDropList : public CWnd {
public:
    // Opens the list for the combo box under boxScreen (the box in screen coordinates), at
    // most maxHeight pixels tall, owned by the window `owner`; null when the window cannot be
    // made.
    static RibbonComboDropList* Open(CMFCRibbonComboBox& combo, const RECT& boxScreen, int maxHeight, HWND owner);

    // The combo box is going away: the list closes without telling it anything more.
    void ForgetCombo() { m_pCombo = nullptr; }
    // Releases the mouse and destroys the window (and with it this object).
    void Close();

    int RowHeight() const { return m_rowHeight; }
    int TopRow() const { return m_topRow; }
    BOOL IsScrolling() const { return m_scrollStrip > 0; }
    // The client rectangle of the item's row (empty when it is not shown).
    RECT ItemRect(int item) const;
    // The item under a point of the client area, or -1.
    int ItemAt(CPoint point) const;

    static constexpr int kScrollStrip = 12; // height of each scroll strip

protected:
    void PostNcDestroy() override;
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    LRESULT OnCancelMode(WPARAM, LPARAM);
    LRESULT OnCaptureChanged(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    RibbonComboDropList() = default;
    int ItemCount() const;
    int VisibleRows() const;
    // The rows' area of the client rectangle, between the border and the scroll strips.
    RECT RowsRect() const;
    void ScrollBy(int rows);
    void Choose(int item);

    CMFCRibbonComboBox* m_pCombo = nullptr;
    int m_rowHeight = 20;
    int m_scrollStrip = 0; // kScrollStrip when the rows scroll, else 0
    int m_topRow = 0;
    int m_hotItem = -1;
    bool m_closing = false;
};
