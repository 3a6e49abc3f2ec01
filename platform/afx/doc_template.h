// A document template: the resource id of its strings, menu and accelerators, and the
// classes of its document, frame and view, which it makes by their descriptors.
#pragma once

#include <string>

#include "platform/afx/cmd_target.h"

class CDocument;
class CFrameWnd;

class PLATFORM_API CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)

public:
    // The parts of the template's string resource, separated by '\n'.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };

    ~CDocTemplate() override;

    virtual CDocument* OpenDocumentFile(LPCWSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    // A new document of the template's class, joined to the template (the template owns it).
    virtual CDocument* CreateNewDocument() = 0;
    // A new frame with the template's view for pDoc; null when it cannot be made.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    virtual BOOL GetDocString(std::wstring& rString, DocStringIndex index) const;

    UINT m_nIDResource;

protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);
    void JoinDocument(CDocument* pDoc);
    void SetDefaultTitle(CDocument* pDoc);

    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::wstring m_strDocStrings;
};
