// CDocTemplate: document strings, frames made with their view, the first update.
#include "platform/afx/doc_template.h"

#include "platform/afx/create_context.h"
#include "platform/afx/document.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/win_app.h"
#include "platform/windows.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {
    wchar_t text[1024] = L"";
    const int length = LoadStringW(AfxGetResourceHandle(), nIDResource, text, 1024);
    if (length > 0) m_strDocStrings.assign(text, static_cast<size_t>(length));
}

CDocTemplate::~CDocTemplate() = default;

BOOL CDocTemplate::GetDocString(std::wstring& rString, DocStringIndex index) const {
    rString.clear();
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = m_strDocStrings.find(L'\n', start);
        if (start == std::wstring::npos) return FALSE;
        ++start;
    }
    const size_t end = m_strDocStrings.find(L'\n', start);
    rString = m_strDocStrings.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    return TRUE;
}

void CDocTemplate::JoinDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::SetDefaultTitle(CDocument* pDoc) {
    std::wstring title;
    if (!GetDocString(title, docName) || title.empty()) title = L"无标题";
    pDoc->SetTitle(title.c_str());
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* made = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(made);
    if (!frame) {
        delete made;
        return nullptr;
    }
    // A frame that fails to load deletes itself.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}
