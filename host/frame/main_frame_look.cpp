// The application look chosen from the ribbon's "样式" menu, kept in the profile, and the
// few framework commands the frame answers itself.
#include "host/frame/main_frame.h"
#include "host/frame/my_visual_manager_office2007.h"
#include "platform/afx/wait_cursor.h"

namespace {

// Switches the whole user interface to the look whose command id was chosen, and answers a few
// view and print commands. The id is kept in the global CurrentApplicationLook, which the look
// handler writes and the update handler reads to mark the menu item. The look handler also stores
// the id in the profile through the application object.
CWinAppEx* MainFrameLookHostApp() { return dynamic_cast<CWinAppEx*>(AfxGetApp()); }

} // namespace

void CMainFrame::OnApplicationLook(UINT id) {
    CWaitCursor wait;
    CurrentApplicationLook = static_cast<int>(id);
    bool smartDocking = true;
    bool windows7 = false;
    switch (id) {
    case 205:
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManager));
        smartDocking = false;
        break;
    case 206:
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOfficeXP));
        smartDocking = false;
        break;
    case 207:
        CMFCVisualManagerWindows::m_b3DTabsXPTheme = TRUE;
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerWindows));
        smartDocking = false;
        break;
    case 208:
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2003));
        break;
    case 209:
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerVS2005));
        break;
    case 210:
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerVS2008));
        break;
    case 219:
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerWindows7));
        windows7 = true;
        break;
    default:
        // Ids 215 to 218 differ only in the colour style, so they share one manager class. Any
        // other id, such as 211, gets that manager too, with the style left as it was.
        switch (id) {
        case 215:
            CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_LunaBlue);
            break;
        case 216:
            CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_ObsidianBlack);
            break;
        case 217:
            CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_Silver);
            break;
        case 218:
            CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_Aqua);
            break;
        default:
            break;
        }
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMyVisualManagerOffice2007));
        break;
    }
    // Skipped for 205, 206 and 207, which leave the docking mode as it stands.
    if (smartDocking) CDockingManager::SetDockingMode(DT_SMART);
    // Passing FALSE for the other looks matters: it takes the ribbon out of the Windows 7 look
    // when the user leaves 219. The handle checks let the look be applied before the windows
    // exist.
    if (m_wndRibbonBar.GetSafeHwnd()) m_wndRibbonBar.SetWindows7Look(windows7 ? TRUE : FALSE);
    if (GetSafeHwnd())
        RedrawWindow(nullptr, nullptr, RDW_ALLCHILDREN | RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME | RDW_ERASE);
    if (CWinAppEx* app = MainFrameLookHostApp()) app->WriteInt(L"ApplicationLook", CurrentApplicationLook);
}

void CMainFrame::OnUpdateApplicationLook(CCmdUI* pCmdUI) {
    // After 208 is chosen, the item with id 208 gets the mark and 210 loses it.
    pCmdUI->SetRadio(CurrentApplicationLook == static_cast<int>(pCmdUI->m_nID));
}

void CMainFrame::OnViewCustomize() {
    auto dialog = std::make_unique<CMFCRibbonCustomizeDialog>(this, &m_wndRibbonBar);
    dialog->DoModal();
}

void CMainFrame::OnViewCaptionBar() {}

void CMainFrame::OnUpdateViewCaptionBar(CCmdUI*) {}

void CMainFrame::OnFilePrint() {
    // Outside print preview the command does nothing. Posting lets this handler return before the
    // forwarded command runs.
    if (IsPrintPreview()) PostMessage(WM_COMMAND, 58116);
}

void CMainFrame::OnFilePrintPreview() {
    if (IsPrintPreview()) PostMessage(WM_COMMAND, 58112);
}

void CMainFrame::OnUpdateFilePrintPreview(CCmdUI* pCmdUI) { pCmdUI->SetCheck(IsPrintPreview() ? 1 : 0); }
