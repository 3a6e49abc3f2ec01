// CMFCRibbonRecentFilesList: rows from the recent-file list and their commands.
#include "platform/afx/ribbon_recent_files_list.h"

#include <algorithm>

#include "platform/afx/afx_ids.h"
#include "platform/afx/recent_file_list.h"
#include "platform/afx/ribbon_flat_look.h"
#include "platform/afx/win_app.h"
#include "platform/windows.h"

IMPLEMENT_DYNCREATE(CMFCRibbonRecentFilesList, CMFCRibbonBaseElement)

CMFCRibbonRecentFilesList::CMFCRibbonRecentFilesList(LPCWSTR lpszLabel, int nWidth) : m_nWidth(std::max(nWidth, 50)) {
    SetText(lpszLabel);
}

void CMFCRibbonRecentFilesList::FillList() {
    m_files.clear();
    m_nStart = ID_FILE_MRU_FILE1;
    CWinApp* app = AfxGetApp();
    if (!app || !app->m_pRecentFileList) return;
    const CRecentFileList& list = *app->m_pRecentFileList;
    m_nStart = list.m_nStart;
    for (int i = 0; i < list.GetCount() && i < 16; ++i)
        if (!list[i].empty()) m_files.push_back(list[i]);
}

SIZE CMFCRibbonRecentFilesList::GetRegularSize(CDC*) {
    FillList();
    return SIZE{m_nWidth, kCaptionHeight + kRowHeight * static_cast<int>(m_files.size()) + 4};
}

RECT CMFCRibbonRecentFilesList::GetRowRect(int nRow) const {
    const int top = m_rect.top + kCaptionHeight + nRow * kRowHeight;
    return RECT{m_rect.left + 4, top, m_rect.right - 4, top + kRowHeight};
}

int CMFCRibbonRecentFilesList::RowAt(CPoint point) const {
    if (point.x < m_rect.left || point.x >= m_rect.right) return -1;
    for (int row = 0; row < static_cast<int>(m_files.size()); ++row) {
        const RECT r = GetRowRect(row);
        if (point.y >= r.top && point.y < r.bottom && r.bottom <= m_rect.bottom) return row;
    }
    return -1;
}

void CMFCRibbonRecentFilesList::OnDraw(CDC* pDC) {
    if (!pDC || !pDC->GetSafeHdc()) return;
    HDC hdc = pDC->GetSafeHdc();
    RECT caption{m_rect.left + 8, m_rect.top, m_rect.right - 4, m_rect.top + kCaptionHeight - 2};
    RibbonFlatLook::Text(hdc, m_strText, caption, RibbonFlatLook::kCaptionText, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    RibbonFlatLook::Line(hdc, m_rect.left + 4, m_rect.top + kCaptionHeight - 2, m_rect.right - 4,
                         m_rect.top + kCaptionHeight - 2, RibbonFlatLook::kBorder);
    for (int row = 0; row < static_cast<int>(m_files.size()); ++row) {
        RECT r = GetRowRect(row);
        if (r.bottom > m_rect.bottom) break;
        RibbonFlatLook::ElementFace(hdc, r, row == m_nHotRow, row == m_nPressedRow, FALSE);
        const std::wstring& path = m_files[static_cast<size_t>(row)];
        const size_t slash = path.find_last_of(L"/\\");
        const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
        const std::wstring text = std::to_wstring(row + 1) + L"  " + name;
        r.left += 6;
        RibbonFlatLook::Text(hdc, text, r, RibbonFlatLook::kText, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
    }
}

void CMFCRibbonRecentFilesList::OnMouseMove(CPoint point) {
    const int row = RowAt(point);
    if (row == m_nHotRow) return;
    m_nHotRow = row;
    Redraw();
}

void CMFCRibbonRecentFilesList::OnHighlight(BOOL bHighlight) {
    CMFCRibbonBaseElement::OnHighlight(bHighlight);
    if (!bHighlight && m_nHotRow != -1) {
        m_nHotRow = -1;
        Redraw();
    }
}

void CMFCRibbonRecentFilesList::OnLButtonDown(CPoint point) {
    m_nPressedRow = RowAt(point);
    if (m_nPressedRow < 0) return; // the caption is not pressed
    CMFCRibbonBaseElement::OnLButtonDown(point);
}

void CMFCRibbonRecentFilesList::OnClick(CPoint point) {
    int row = RowAt(point);
    if (row < 0) row = m_nPressedRow;
    m_nPressedRow = -1;
    if (row < 0 || row >= static_cast<int>(m_files.size())) return;
    HWND target = GetCommandTarget();
    if (target) ::PostMessageW(target, WM_COMMAND, static_cast<WPARAM>((m_nStart + static_cast<UINT>(row)) & 0xFFFF), 0);
}

std::wstring CMFCRibbonRecentFilesList::GetToolTipText() const {
    if (m_nHotRow >= 0 && m_nHotRow < static_cast<int>(m_files.size())) return m_files[static_cast<size_t>(m_nHotRow)];
    return CMFCRibbonBaseElement::GetToolTipText();
}

void CMFCRibbonRecentFilesList::CopyFrom(const CMFCRibbonBaseElement& src) {
    CMFCRibbonBaseElement::CopyFrom(src);
    if (const auto* list = dynamic_cast<const CMFCRibbonRecentFilesList*>(&src)) m_nWidth = list->m_nWidth;
}
