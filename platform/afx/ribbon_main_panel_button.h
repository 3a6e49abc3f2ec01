// A button along the bottom of the application menu (settings, exit): a small framed button
// with its small image and text.
#pragma once

#include "platform/afx/ribbon_button.h"

class PLATFORM_API CMFCRibbonMainPanelButton : public CMFCRibbonButton {
    DECLARE_DYNCREATE(CMFCRibbonMainPanelButton)

public:
    CMFCRibbonMainPanelButton() = default;
    CMFCRibbonMainPanelButton(UINT nID, LPCWSTR lpszText, int nSmallImageIndex = -1)
        : CMFCRibbonButton(nID, lpszText, nSmallImageIndex, -1) {}

    void OnDraw(CDC* pDC) override;
};
