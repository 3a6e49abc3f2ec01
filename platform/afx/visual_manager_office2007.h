// The Office 2007 look with its colour style (remembered for the process; drawn flat).
#pragma once

#include "platform/afx/visual_manager_office2003.h"

class PLATFORM_API CMFCVisualManagerOffice2007 : public CMFCVisualManagerOffice2003 {
    DECLARE_DYNCREATE(CMFCVisualManagerOffice2007)

public:
    enum Style {
        Office2007_LunaBlue = 0,
        Office2007_ObsidianBlack = 1,
        Office2007_Aqua = 2,
        Office2007_Silver = 3
    };
    // lpszPath names where a style's resources would come from; the flat look needs none.
    static void SetStyle(Style style, LPCWSTR lpszPath = nullptr);
    static Style GetStyle();

private:
    static Style m_Style;
};
