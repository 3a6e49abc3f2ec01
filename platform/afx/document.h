// A document: the data behind the views of a template. Commands the view does not answer
// reach the document, then its template.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/cmd_target.h"

class CDocTemplate;
class CFrameWnd;
class CView;

class PLATFORM_API CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument() = default;
    ~CDocument() override;

    const std::wstring& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCWSTR lpszTitle);
    const std::wstring& GetPathName() const { return m_strPathName; }
    // Sets the path, the title (its file name) and, when bAddToMRU, puts it into the
    // application's recent-file list.
    virtual void SetPathName(LPCWSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    virtual BOOL OnNewDocument();
    // The default opens nothing but checks that the file can be read.
    virtual BOOL OnOpenDocument(LPCWSTR lpszPathName);
    // The default stores nothing (the framework's documents keep no data of their own) and
    // answers FALSE, so a save that no derived class performs never looks done.
    virtual BOOL OnSaveDocument(LPCWSTR lpszPathName);
    virtual void DeleteContents() {}
    // Asks the user about unsaved changes; FALSE when the user cancels.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // The file-save step of the save command: saves to the document's path.
    virtual BOOL DoFileSave();
    virtual BOOL DoSave(LPCWSTR lpszPathName, BOOL bReplace = TRUE);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    afx_msg void OnFileSave();

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocTemplate;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::wstring m_strTitle;
    std::wstring m_strPathName;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_viewList;
};
