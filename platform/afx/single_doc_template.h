// The template of a program with one document at a time: the document and its frame are
// made once and reused by every later new or open.
#pragma once

#include <memory>

#include "platform/afx/doc_template.h"

class PLATFORM_API CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)

public:
    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                       const CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;

    // With a null path: a new document. Else the file is opened through the document; when
    // that fails the document made for it is dropped again and the answer is null.
    CDocument* OpenDocumentFile(LPCWSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    CDocument* CreateNewDocument() override;
    CDocument* GetOnlyDocument() const { return m_pOnlyDoc.get(); }

private:
    std::unique_ptr<CDocument> m_pOnlyDoc;
};
