// The application button at the left end of the tab row: it opens the application menu
// (the main category's panel). In the Windows 7 look it is a coloured tab with the main
// category's name; otherwise a square with its own bitmap.
#pragma once

#include "platform/afx/ribbon_button.h"

class PLATFORM_API CMFCRibbonApplicationButton : public CMFCRibbonButton {
    DECLARE_DYNCREATE(CMFCRibbonApplicationButton)

public:
    CMFCRibbonApplicationButton() { m_bIsDefaultCommand = FALSE; }
    ~CMFCRibbonApplicationButton() override;

    // The picture, a bitmap resource of the program; FALSE when it is missing.
    BOOL SetImage(UINT uiBmpResID);
    HBITMAP GetImage() const { return m_hBitmap; }

    BOOL HasMenu() const override { return TRUE; }
    BOOL IsLarge() const override { return FALSE; }
    void OnShowPopupMenu() override;
    BOOL IsDroppedDown() const override;
    SIZE GetRegularSize(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;

private:
    HBITMAP m_hBitmap = nullptr;
};
