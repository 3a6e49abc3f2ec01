// CMFCVisualManager: the current manager and the flat look's text on glass.
#include "platform/afx/visual_manager.h"

#include "platform/windows.h"

// Keeps one owned manager for the process and swaps it by run-time class. SetDefaultManager builds
// the replacement completely before the old manager goes, and GetInstance creates a base manager
// when none is set. A pointer from GetInstance dies at the next successful change, so callers
// should fetch it afresh.
IMPLEMENT_DYNCREATE(CMFCVisualManager, CObject)

namespace {

// The one current manager of the process; the windows that draw with it live on the UI thread.
std::unique_ptr<CMFCVisualManager>& Current() {
    static std::unique_ptr<CMFCVisualManager> current;
    return current;
}

} // namespace

void CMFCVisualManager::SetDefaultManager(const CRuntimeClass* pRTI) {
    if (!pRTI || !pRTI->IsDerivedFrom(RUNTIME_CLASS(CMFCVisualManager))) return;
    std::unique_ptr<CObject> made(pRTI->CreateObject());
    auto* manager = dynamic_cast<CMFCVisualManager*>(made.get());
    if (!manager) return;
    // Ownership leaves made after the cast has succeeded; on the early return above, made still
    // deletes the object.
    made.release();
    Current().reset(manager);
}

CMFCVisualManager* CMFCVisualManager::GetInstance() {
    auto& current = Current();
    if (!current) current = std::make_unique<CMFCVisualManager>();
    return current.get();
}

BOOL CMFCVisualManager::DrawTextOnGlass(CDC* pDC, const std::wstring& strText, RECT rect, DWORD dwFlags, int,
                                        COLORREF clrText) {
    if (!pDC || !pDC->GetSafeHdc()) return FALSE;
    HDC dc = pDC->GetSafeHdc();
    // The default goes through the virtual call, so a derived look can change the colour without
    // overriding the drawing.
    const COLORREF color = clrText == static_cast<COLORREF>(-1) ? GetCaptionTextColor() : clrText;
    const COLORREF oldColor = ::SetTextColor(dc, color);
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextW(dc, strText.c_str(), static_cast<int>(strText.size()), &rect, dwFlags);
    ::SetBkMode(dc, oldMode);
    ::SetTextColor(dc, oldColor);
    return TRUE;
}

COLORREF CMFCVisualManager::GetCaptionTextColor() const {
    return RGB(0x20, 0x20, 0x20);
}
