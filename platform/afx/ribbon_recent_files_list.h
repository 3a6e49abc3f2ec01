// The application menu's list of recently opened files: a caption and one row per file of
// the application's recent-file list ("1 name", the whole path as the row's tooltip).
// Clicking a row sends the file's command (ID_FILE_MRU_FILE1 + row) to the frame.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/ribbon_base_element.h"

class PLATFORM_API CMFCRibbonRecentFilesList : public CMFCRibbonBaseElement {
    DECLARE_DYNCREATE(CMFCRibbonRecentFilesList)

public:
    CMFCRibbonRecentFilesList() = default;
    explicit CMFCRibbonRecentFilesList(LPCWSTR lpszLabel, int nWidth = 300);

    // Reads the application's recent-file list again.
    void FillList();
    const std::vector<std::wstring>& GetFiles() const { return m_files; }
    // The row under the point, or -1.
    int RowAt(CPoint point) const;
    RECT GetRowRect(int nRow) const;
    int GetWidth() const { return m_nWidth; }

    static constexpr int kCaptionHeight = 26;
    static constexpr int kRowHeight = 24;

    SIZE GetRegularSize(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    void OnMouseMove(CPoint point) override;
    void OnHighlight(BOOL bHighlight) override;
    void OnLButtonDown(CPoint point) override;
    void OnClick(CPoint point) override;
    std::wstring GetToolTipText() const override;
    void CopyFrom(const CMFCRibbonBaseElement& src) override;

private:
    int m_nWidth = 300;
    UINT m_nStart = 0; // the command of the first row
    std::vector<std::wstring> m_files;
    int m_nHotRow = -1;
    int m_nPressedRow = -1;
};
