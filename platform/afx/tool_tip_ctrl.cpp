// CMFCToolTipCtrl: the tooltip class and its parameters.
#include "platform/afx/tool_tip_ctrl.h"

IMPLEMENT_DYNCREATE(CMFCToolTipCtrl, CWnd)

CMFCToolTipCtrl::CMFCToolTipCtrl(const CMFCToolTipInfo* pParams) {
    SetParams(pParams);
}
