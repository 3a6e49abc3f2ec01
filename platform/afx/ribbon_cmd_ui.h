// The command state of one ribbon element as its update handler sets it: the bar runs the
// frame's update handler of each element's id at idle time with one of these.
#pragma once

#include "platform/afx/cmd_ui.h"

class CMFCRibbonBaseElement;

class PLATFORM_API CMFCRibbonCmdUI : public CCmdUI {
public:
    CMFCRibbonBaseElement* m_pUpdated = nullptr; // the element being updated

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCWSTR lpszText) override;
};
