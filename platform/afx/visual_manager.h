// The application's look: one manager object, chosen by class, that the frame, the ribbon
// and the panes ask to draw the parts a look decides. Every look the framework names can be
// chosen and is remembered; this build draws one clean, flat look whichever is current, so
// the derived managers differ only in what they remember (and in what a program overrides).
#pragma once

#include <memory>
#include <string>

#include "platform/afx/dc.h"
#include "platform/afx/object.h"

class PLATFORM_API CMFCVisualManager : public CObject {
    DECLARE_DYNCREATE(CMFCVisualManager)

public:
    CMFCVisualManager() = default;
    ~CMFCVisualManager() override = default;
    CMFCVisualManager(const CMFCVisualManager&) = delete;
    CMFCVisualManager& operator=(const CMFCVisualManager&) = delete;

    // Makes a new manager of the class the current one (the one before is deleted). A class
    // that is not a manager, or cannot be made, leaves the current one as it is.
    static void SetDefaultManager(const CRuntimeClass* pRTI);
    // The current manager; the base manager until one is set.
    static CMFCVisualManager* GetInstance();

    // Text in the caption area (on glass), in clrText; (COLORREF)-1 is the look's caption
    // text colour. dwFlags are DrawTextW's. The flat look draws no glow, whatever nGlowSize.
    virtual BOOL DrawTextOnGlass(CDC* pDC, const std::wstring& strText, RECT rect, DWORD dwFlags,
                                 int nGlowSize = 0, COLORREF clrText = static_cast<COLORREF>(-1));

    // The flat look's caption text colour.
    virtual COLORREF GetCaptionTextColor() const;
};
