// CDocument: views, titles and paths, the open/save steps and routing to the template.
#include "platform/afx/document.h"

#include <algorithm>

#include "platform/afx/doc_template.h"
#include "platform/afx/message_box.h"
#include "platform/afx/view.h"
#include "platform/afx/win_app.h"
#include "platform/windows.h"

// Keeps the link between a document and its views two-way: AddView and RemoveView change the list
// and the view's back pointer together, and destruction clears the pointers that remain. Closing
// runs from CanCloseFrame through SaveModified, DoFileSave and DoSave to OnSaveDocument, and a
// FALSE from the save travels back up to refuse the close. Commands try the document's own map
// before the template.
IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
END_MESSAGE_MAP()

CDocument::~CDocument() {
    for (CView* view : m_viewList)
        view->m_pDocument = nullptr;
}

void CDocument::SetTitle(LPCWSTR lpszTitle) {
    m_strTitle = lpszTitle ? lpszTitle : L"";
}

void CDocument::SetPathName(LPCWSTR lpszPathName, BOOL bAddToMRU) {
    m_strPathName = lpszPathName ? lpszPathName : L"";
    // For "D:\work\plan.txt" the last separator is at index 7, so the title is "plan.txt"; a bare
    // name is its own title.
    const size_t cut = m_strPathName.find_last_of(L"\\/");
    SetTitle((cut == std::wstring::npos ? m_strPathName : m_strPathName.substr(cut + 1)).c_str());
    if (bAddToMRU && !m_strPathName.empty()) {
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName.c_str());
    }
}

void CDocument::AddView(CView* pView) {
    if (!pView || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end()) return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
    auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end()) return;
    m_viewList.erase(it);
    pView->m_pDocument = nullptr;
}

// A position is the index of the view plus one, so that the end of the list is null.
POSITION CDocument::GetFirstViewPosition() const {
    return m_viewList.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

CView* CDocument::GetNextView(POSITION& rPosition) const {
    const auto index = reinterpret_cast<uintptr_t>(rPosition);
    // With two views, position 1 gives the first and becomes 2, and position 2 gives the second
    // and becomes null. A position beyond a list that has since shrunk ends the walk.
    if (index == 0 || index > m_viewList.size()) {
        rPosition = nullptr;
        return nullptr;
    }
    CView* view = m_viewList[index - 1];
    rPosition = index < m_viewList.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return view;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    // Walks a copy, so an OnUpdate that adds or removes views cannot invalidate the loop.
    const std::vector<CView*> views = m_viewList;
    for (CView* view : views)
        if (view != pSender) view->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    // Without a path, DoFileSave fails until SetPathName supplies one. The title stays as it was.
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCWSTR lpszPathName) {
    if (!lpszPathName) return FALSE;
    // Opened only to prove that it can be read, and before DeleteContents, so a failure leaves the
    // present contents alone.
    HANDLE file = CreateFileW(lpszPathName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return FALSE;
    CloseHandle(file);
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCWSTR) {
    return FALSE;
}

BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    const std::wstring name = m_strTitle.empty() ? std::wstring(L"无标题") : m_strTitle;
    const std::wstring prompt = L"是否保存对 " + name + L" 的更改？";
    switch (AfxMessageBox(prompt.c_str(), MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A save that fails answers FALSE just as Cancel does, so the unsaved changes are not lost
        // with the frame.
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd*) {
    return SaveModified();
}

BOOL CDocument::DoFileSave() {
    return DoSave(m_strPathName.c_str(), TRUE);
}

BOOL CDocument::DoSave(LPCWSTR lpszPathName, BOOL bReplace) {
    if (!lpszPathName || !*lpszPathName) return FALSE;
    // The path and the modified flag change only after the data is stored; a failed save leaves
    // both as they were.
    if (!OnSaveDocument(lpszPathName)) return FALSE;
    if (bReplace) SetPathName(lpszPathName);
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnFileSave() {
    DoFileSave();
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
