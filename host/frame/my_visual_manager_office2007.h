// The host's Office 2007 look: white text in the caption area is drawn black, so that it
// stays readable on the light caption of the flat look.
#pragma once

#include "platform/afx/afxwinappex.h"

class CMyVisualManagerOffice2007 : public CMFCVisualManagerOffice2007 {
    DECLARE_DYNCREATE(CMyVisualManagerOffice2007)

public:
    BOOL DrawTextOnGlass(CDC* pDC, const std::wstring& strText, RECT rect, DWORD dwFlags, int nGlowSize = 0,
                         COLORREF clrText = static_cast<COLORREF>(-1)) override;
};
