// CMFCVisualManagerOffice2007: a look the application can choose; drawn as the flat look.
#include "platform/afx/visual_manager_office2007.h"

IMPLEMENT_DYNCREATE(CMFCVisualManagerOffice2007, CMFCVisualManagerOffice2003)

CMFCVisualManagerOffice2007::Style CMFCVisualManagerOffice2007::m_Style = Office2007_LunaBlue;

void CMFCVisualManagerOffice2007::SetStyle(Style style, LPCWSTR) {
    m_Style = style;
}

CMFCVisualManagerOffice2007::Style CMFCVisualManagerOffice2007::GetStyle() {
    return m_Style;
}
