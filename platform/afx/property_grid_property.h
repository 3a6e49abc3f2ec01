// One row of a CMFCPropertyGridCtrl: a group that holds sub-items and expands or collapses,
// or a value row with a name, a value (COleVariant), a description and, optionally, a list
// of options. The grid draws and edits the rows; derived kinds draw their value themselves
// (OnDrawValue), show a button at the value's right end (HasButton, OnClickButton) or read
// typed text their own way (TextToVar).
//
// A row remembers its original value; it is modified while its value differs from it, and
// the grid shows modified values in bold when asked to (MarkModifiedProperties).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/afx/dc.h"
#include "platform/afx/object.h"
#include "platform/afx/ole_variant.h"
#include "platform/afx/point.h"

class CMFCPropertyGridCtrl;

class PLATFORM_API CMFCPropertyGridProperty : public CObject {
    DECLARE_DYNAMIC(CMFCPropertyGridProperty)
    friend class CMFCPropertyGridCtrl;

public:
    // A group row (bIsValueList: a value row whose value lists its sub-items' values).
    explicit CMFCPropertyGridProperty(const std::wstring& strGroupName, DWORD_PTR dwData = 0,
                                      BOOL bIsValueList = FALSE);
    // A value row. The edit mask, template and valid characters are accepted and not used.
    // A VT_BOOL value is chosen from the options "True" and "False".
    CMFCPropertyGridProperty(const std::wstring& strName, const COleVariant& varValue, LPCWSTR lpszDescr = nullptr,
                             DWORD_PTR dwData = 0, LPCWSTR lpszEditMask = nullptr,
                             LPCWSTR lpszEditTemplate = nullptr, LPCWSTR lpszValidChars = nullptr);
    ~CMFCPropertyGridProperty() override;
    CMFCPropertyGridProperty(const CMFCPropertyGridProperty&) = delete;
    CMFCPropertyGridProperty& operator=(const CMFCPropertyGridProperty&) = delete;

    // ---- sub-items (owned by the row) ----
    BOOL AddSubItem(CMFCPropertyGridProperty* pProp);
    BOOL RemoveSubItem(CMFCPropertyGridProperty*& pProp, BOOL bDelete = TRUE);
    int GetSubItemsCount() const { return static_cast<int>(m_lstSubItems.size()); }
    CMFCPropertyGridProperty* GetSubItem(int nIndex) const;
    CMFCPropertyGridProperty* GetParent() const { return m_pParent; }
    // The row itself or one of its sub-items (at any depth) with that data, or null.
    CMFCPropertyGridProperty* FindSubItemByData(DWORD_PTR dwData) const;

    // ---- options: the value is chosen from a list ----
    BOOL AddOption(LPCWSTR lpszOption, BOOL bInsertUnique = TRUE);
    void RemoveAllOptions() { m_lstOptions.clear(); }
    int GetOptionCount() const { return static_cast<int>(m_lstOptions.size()); }
    LPCWSTR GetOption(int nIndex) const;

    // ---- state ----
    BOOL IsGroup() const { return m_bGroup; }
    BOOL IsExpanded() const { return m_bExpanded; }
    void Expand(BOOL bExpand = TRUE);
    BOOL IsEnabled() const { return m_bEnabled; }
    void Enable(BOOL bEnable = TRUE);
    // Whether typing the value is allowed (the options can still be chosen).
    BOOL IsAllowEdit() const { return m_bAllowEdit; }
    void AllowEdit(BOOL bAllow = TRUE) { m_bAllowEdit = bAllow; }
    BOOL IsVisible() const { return m_bIsVisible; }
    void Show(BOOL bShow = TRUE, BOOL bAdjustLayout = TRUE);
    BOOL IsSelected() const;
    BOOL IsInPlaceEditing() const { return m_bInPlaceEdit; }

    // ---- value ----
    virtual void SetValue(const COleVariant& varValue);
    virtual const COleVariant& GetValue() const { return m_varValue; }
    const COleVariant& GetOriginalValue() const { return m_varValueOrig; }
    void SetOriginalValue(const COleVariant& varValue);
    void ResetOriginalValue();
    BOOL IsModified() const { return m_bIsModified; }

    std::wstring GetName() const { return m_strName; }
    void SetName(LPCWSTR lpszName, BOOL bRedraw = TRUE);
    std::wstring GetDescription() const { return m_strDescr; }
    void SetDescription(const std::wstring& strDescr) { m_strDescr = strDescr; }
    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    // The row's rectangle in the grid's client area (empty while it is not shown).
    const RECT& GetRect() const { return m_Rect; }
    CMFCPropertyGridCtrl* GetGridCtrl() const { return m_pWndList; }
    void Redraw();

    // ---- what derived rows change ----
    // The value as the row shows it.
    virtual std::wstring FormatProperty();
    // Reads typed text into the value (in the value's own type); FALSE when it does not fit.
    virtual BOOL TextToVar(const std::wstring& strText);
    // A button at the value's right end: rows with options have one (it drops the list).
    virtual BOOL HasButton() const;
    // The button was clicked; point in the grid's client coordinates.
    virtual void OnClickButton(CPoint point);
    virtual void OnDrawName(CDC* pDC, RECT rect);
    virtual void OnDrawValue(CDC* pDC, RECT rect);
    virtual void OnDrawButton(CDC* pDC, RECT rectButton);
    virtual void OnDrawDescription(CDC* pDC, RECT rect);
    // Starts editing in place (lptClick: where the click was, or null); FALSE when the row
    // cannot be edited.
    virtual BOOL OnEdit(LPPOINT lptClick);
    // Takes the edited text into the value; TRUE when the edit was accepted (changed or not).
    virtual BOOL OnUpdateValue();
    virtual BOOL OnEndEdit();
    // Whether a click at point starts editing (the value area, not the button).
    virtual BOOL OnDblClk(CPoint point);

protected:
    // The text of the in-place control (its window text; a drop-down list's chosen option).
    std::wstring InPlaceText() const;
    // Tells the grid that the user changed the value.
    void NotifyChanged();

    std::wstring m_strName;
    std::wstring m_strDescr;
    COleVariant m_varValue;
    COleVariant m_varValueOrig;
    DWORD_PTR m_dwData = 0;
    BOOL m_bGroup = FALSE;
    BOOL m_bIsValueList = FALSE;
    BOOL m_bExpanded = TRUE;
    BOOL m_bEnabled = TRUE;
    BOOL m_bAllowEdit = TRUE;
    BOOL m_bIsVisible = TRUE;
    BOOL m_bIsModified = FALSE;
    BOOL m_bInPlaceEdit = FALSE;
    std::vector<std::wstring> m_lstOptions;
    CMFCPropertyGridProperty* m_pParent = nullptr;
    CMFCPropertyGridCtrl* m_pWndList = nullptr;
    HWND m_hWndInPlace = nullptr; // the in-place edit or combo box while editing
    RECT m_Rect{0, 0, 0, 0};
    RECT m_rectButton{0, 0, 0, 0};

private:
    void SetOwnerList(CMFCPropertyGridCtrl* pWndList);
    // A yes-or-no value's text: the owning grid's labels, "True" and "False" without one.
    std::wstring BoolText(bool value) const;
    // A yes-or-no row offers the owning grid's two labels (and so do its sub-items).
    void UpdateBoolOptions();
    int Level() const;

    std::vector<std::unique_ptr<CMFCPropertyGridProperty>> m_lstSubItems;
};
