// A property grid: rows of names and values in two columns, grouped under rows that expand
// and collapse, with an optional header and a description area at the bottom that shows
// the selected row's name and description. A click on a value edits it in place (an edit
// box, or a combo box for rows with options); Enter or leaving the box takes the text,
// Escape drops it. A changed value is announced to the parent with the registered message
// AFX_WM_PROPERTY_CHANGED (wParam the grid's id, lParam the row).
//
// The grid owns the rows it is given (AddProperty) and deletes them in RemoveAll and when
// it is destroyed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/afx/property_grid_property.h"
#include "platform/afx/wnd.h"

// The number of the registered message "AFX_WM_PROPERTY_CHANGED".
PLATFORM_API extern const UINT AFX_WM_PROPERTY_CHANGED;

class PLATFORM_API CMFCPropertyGridCtrl : public CWnd {
    DECLARE_DYNAMIC(CMFCPropertyGridCtrl)
    friend class CMFCPropertyGridProperty;

public:
    // The window's own Create stays reachable beside this class's own.
    using CWnd::Create;
    // Where a point lies in a row (HitTest).
    enum ClickArea { ClickExpandBox, ClickName, ClickValue, ClickDescription };

    CMFCPropertyGridCtrl() = default;
    ~CMFCPropertyGridCtrl() override;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // ---- rows ----
    // Appends a top-level row (owned by the grid from now on); answers its index, or -1 for
    // a null row or one that is in the grid already.
    int AddProperty(CMFCPropertyGridProperty* pProp, BOOL bRedraw = TRUE, BOOL bAdjustLayout = TRUE);
    // Deletes a top-level row or a sub-item anywhere, and nulls the pointer.
    BOOL DeleteProperty(CMFCPropertyGridProperty*& pProp, BOOL bRedraw = TRUE, BOOL bAdjustLayout = TRUE);
    void RemoveAll();
    int GetPropertyCount() const { return static_cast<int>(m_lstProps.size()); }
    CMFCPropertyGridProperty* GetProperty(int nIndex) const;
    CMFCPropertyGridProperty* FindItemByData(DWORD_PTR dwData, BOOL bSearchSubItems = TRUE) const;
    // The shown row under pt (client coordinates), or null; pnArea tells which part.
    CMFCPropertyGridProperty* HitTest(CPoint pt, ClickArea* pnArea = nullptr) const;
    void ExpandAll(BOOL bExpand = TRUE);

    // ---- selection and editing ----
    void SetCurSel(CMFCPropertyGridProperty* pProp, BOOL bRedraw = TRUE);
    CMFCPropertyGridProperty* GetCurSel() const { return m_pSel; }
    BOOL EditItem(CMFCPropertyGridProperty* pProp, LPPOINT lptClick = nullptr);
    // Ends the in-place edit: bUpdateData takes the text, otherwise it is dropped.
    BOOL EndEditItem(BOOL bUpdateData = TRUE);
    // Announces a changed value to the parent.
    virtual void OnPropertyChanged(CMFCPropertyGridProperty* pProp) const;

    // ---- look ----
    void EnableHeaderCtrl(BOOL bEnable = TRUE, LPCWSTR lpszLeftColumn = L"Property",
                          LPCWSTR lpszRightColumn = L"Value");
    BOOL IsHeaderCtrl() const { return m_bHeaderCtrl; }
    void EnableDescriptionArea(BOOL bEnable = TRUE);
    BOOL IsDescriptionArea() const { return m_bDescriptionArea; }
    void SetDescriptionRows(int nDescRows);
    int GetDescriptionRows() const { return m_nDescrRows; }
    void SetVSDotNetLook(BOOL bSet = TRUE);
    BOOL IsVSDotNetLook() const { return m_bVSDotNetLook; }
    void MarkModifiedProperties(BOOL bMark = TRUE, BOOL bRedraw = TRUE);
    BOOL IsMarkModifiedProperties() const { return m_bMarkModifiedProperties; }
    void SetShowDragContext(BOOL bShowDragContext = TRUE) { m_bShowDragContext = bShowDragContext; }
    BOOL IsShowDragContext() const { return m_bShowDragContext; }
    int GetLeftColumnWidth() const { return m_nLeftColumnWidth; }
    int GetRowHeight() const { return m_nRowHeight; }
    HFONT GetFont() const;
    HFONT GetBoldFont() const { return m_hBoldFont; }
    // Lays the rows out for the current size, font and expansion.
    void AdjustLayout();
    // The texts of the two values of yes-or-no rows ("True" and "False" until set): shown,
    // offered in their lists and read back.
    void SetBoolLabels(LPCWSTR lpszTrue, LPCWSTR lpszFalse);
    const std::wstring& TrueLabel() const { return m_strTrue; }
    const std::wstring& FalseLabel() const { return m_strFalse; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEndInPlace(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

    // The parts of the client area, set by AdjustLayout.
    RECT m_rectHeader{0, 0, 0, 0};
    RECT m_rectList{0, 0, 0, 0};
    RECT m_rectDescr{0, 0, 0, 0};

private:
    // A row leaves the grid: its edit ends unsaved and it is no longer selected (nor any of
    // its sub-items).
    void ForgetRow(CMFCPropertyGridProperty* pProp);
    // Whether the row is (still) one of the grid's, at any depth.
    bool Holds(const CMFCPropertyGridProperty* pProp) const;
    // A row's value was changed by the user: announced now, or once the edit has ended.
    void PropertyChanged(CMFCPropertyGridProperty* pProp);
    // Makes the in-place control for pProp: a combo box when it has options, else an edit.
    HWND CreateInPlace(CMFCPropertyGridProperty* pProp);
    // The rows shown, top to bottom (groups' sub-items while they are expanded).
    std::vector<CMFCPropertyGridProperty*> ShownRows() const;
    void DrawRow(HDC dc, CMFCPropertyGridProperty& prop);
    void DrawDescription(HDC dc);
    void DrawHeader(HDC dc);
    void SetScrollPos(int nRow);
    void UpdateFonts();
    void DestroyInPlace();

    std::wstring m_strTrue = L"True";
    std::wstring m_strFalse = L"False";
    std::vector<std::unique_ptr<CMFCPropertyGridProperty>> m_lstProps;
    CMFCPropertyGridProperty* m_pSel = nullptr;
    HWND m_hWndInPlace = nullptr;
    HFONT m_hFont = nullptr;     // given with WM_SETFONT, not owned
    HFONT m_hBoldFont = nullptr; // made from it, owned
    BOOL m_bHeaderCtrl = TRUE;
    std::wstring m_strLeftColumn = L"Property";
    std::wstring m_strRightColumn = L"Value";
    BOOL m_bDescriptionArea = FALSE;
    int m_nDescrRows = 3;
    BOOL m_bVSDotNetLook = FALSE;
    BOOL m_bMarkModifiedProperties = FALSE;
    BOOL m_bShowDragContext = TRUE;
    int m_nRowHeight = 18;
    int m_nLeftColumnWidth = 0;
    int m_nFirstRow = 0; // the first shown row at the top of the list (scrolling)
    CMFCPropertyGridProperty* m_pEdit = nullptr;    // the row being edited in place
    CMFCPropertyGridProperty* m_pNotice = nullptr;  // changed while its edit ended
    UINT m_nEditSerial = 0; // tells a late end-of-edit notice from the current edit's
    bool m_ending = false;
};
