// The one button a collapsed panel shows: the panel's name with a drop-down arrow; pressing
// it (or typing its key tip) shows the panel's elements in a pop-up.
#pragma once

#include "platform/afx/ribbon_button.h"

class PLATFORM_API CMFCRibbonDefaultPanelButton : public CMFCRibbonButton {
    DECLARE_DYNAMIC(CMFCRibbonDefaultPanelButton)

public:
    explicit CMFCRibbonDefaultPanelButton(CMFCRibbonPanel* pPanel);

    BOOL IsLarge() const override { return TRUE; }
    BOOL HasMenu() const override { return TRUE; }
    void OnShowPopupMenu() override;
    BOOL IsDroppedDown() const override;
    SIZE GetRegularSize(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
};
