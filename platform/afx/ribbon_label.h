// A line of text among the ribbon's elements or on the ribbon status bar: it shows its text
// and answers no clicks. Its width follows the text, so whoever changes the text lays the
// bar out again.
#pragma once

#include "platform/afx/ribbon_base_element.h"

class PLATFORM_API CMFCRibbonLabel : public CMFCRibbonBaseElement {
    DECLARE_DYNCREATE(CMFCRibbonLabel)

public:
    CMFCRibbonLabel() = default;
    explicit CMFCRibbonLabel(LPCWSTR lpszText);

    SIZE GetRegularSize(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    // Nothing to run and nothing to show pressed.
    void OnLButtonDown(CPoint) override {}
    void OnLButtonUp(CPoint) override {}
    void OnClick(CPoint) override {}
};
