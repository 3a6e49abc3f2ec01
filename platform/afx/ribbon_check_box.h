// A ribbon check box: a small box, ticked while IsChecked, with its text to the right. A
// click posts its command; the tick follows the command's update handler (SetCheck), or
// whatever a derived class answers from IsChecked.
#pragma once

#include "platform/afx/accessibility_data.h"
#include "platform/afx/ribbon_base_element.h"

class CWnd;

class PLATFORM_API CMFCRibbonCheckBox : public CMFCRibbonBaseElement {
    DECLARE_DYNCREATE(CMFCRibbonCheckBox)

public:
    CMFCRibbonCheckBox() = default;
    CMFCRibbonCheckBox(UINT nID, LPCWSTR lpszText);

    SIZE GetRegularSize(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;

    // What an accessibility client learns of the check box: its text, tooltip, place and
    // state, and that its default action ticks or unticks it. pParent is the window that
    // shows it (null: the element's own), for the place in screen coordinates.
    virtual BOOL SetACCData(CWnd* pParent, CAccessibilityData& data);

    static constexpr int kBoxSize = 13;
};
