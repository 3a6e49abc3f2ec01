// CSingleDocTemplate: the one document and its frame, new and open.
#include "platform/afx/single_doc_template.h"

#include "platform/afx/document.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/view.h"
#include "platform/afx/win_app.h"

// Runs new and open for a program that holds a single document. OpenDocumentFile reuses the
// document in m_pOnlyDoc, or has CreateNewDocument make it, then finds or makes a frame, loads or
// resets the content, sets the title and finally updates the frame. The template owns the
// document, while frames and views delete themselves with their windows. A failure undoes just
// what the same call created.
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() = default;

// The new document replaces the one in m_pOnlyDoc, which is deleted at that point.
CDocument* CSingleDocTemplate::CreateNewDocument() {
    CObject* made = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    std::unique_ptr<CDocument> doc(dynamic_cast<CDocument*>(made));
    if (!doc) {
        // An object that is not a CDocument was never taken over by doc, so it is deleted here;
        // for null this does nothing.
        delete made;
        return nullptr;
    }
    JoinDocument(doc.get());
    m_pOnlyDoc = std::move(doc);
    return m_pOnlyDoc.get();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCWSTR lpszPathName, BOOL bMakeVisible) {
    CDocument* doc = m_pOnlyDoc.get();
    CFrameWnd* frame = nullptr;
    bool created = false;
    if (doc) {
        // A refusal ends the call before anything has changed, with the current document and frame
        // still in place.
        if (!doc->SaveModified()) return nullptr;
        POSITION pos = doc->GetFirstViewPosition();
        if (CView* view = doc->GetNextView(pos)) frame = view->GetParentFrame();
    } else {
        doc = CreateNewDocument();
        if (!doc) return nullptr;
        created = true;
    }
    bool frameMade = false;
    // Reached without a frame for a new document, or for a kept one that no longer has a view.
    if (!frame) {
        frame = CreateNewFrame(doc, nullptr);
        if (!frame) {
            if (created) m_pOnlyDoc.reset();
            return nullptr;
        }
        frameMade = true;
    }

    const bool opened = lpszPathName ? doc->OnOpenDocument(lpszPathName) : doc->OnNewDocument();
    if (!opened) {
        // The frame goes first, while the document shown by its view still exists.
        if (frameMade) frame->DestroyWindow(); // the frame and its view delete themselves
        if (created) m_pOnlyDoc.reset();
        return nullptr;
    }
    if (lpszPathName)
        doc->SetPathName(lpszPathName, TRUE);
    else
        SetDefaultTitle(doc);

    CWinApp* app = AfxGetApp();
    // A frame made again for the document (after the first was closed) is the main one too.
    if (frameMade && app && !app->m_pMainWnd) app->m_pMainWnd = frame;
    // Comes last so that the views first update with the content loaded and the title set.
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
