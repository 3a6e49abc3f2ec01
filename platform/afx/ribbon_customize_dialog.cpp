// CMFCRibbonCustomizeDialog: two lists and the buttons between them, from a template built
// in memory.
#include "platform/afx/ribbon_customize_dialog.h"

#include <algorithm>
#include <string>

#include "platform/afx/ribbon_bar.h"
#include "platform/afx/win_app.h"
#include "platform/dialogs/dialog_template_builder.h"
#include "platform/windows.h"

using platform::dialogs::DialogTemplateBuilder;

// Builds a dialog template in memory, runs it modally and lets the user edit a list of command
// ids. DoModal hands the object to DialogProc, which stores it with the window and passes the
// button commands to the members. Each list row carries its command id as item data, so the
// right-hand list box itself holds the edited list and no member keeps a copy. The bar receives
// the result only in OnOK, so cancelling leaves its commands as they were.
CMFCRibbonCustomizeDialog::CMFCRibbonCustomizeDialog(CWnd* pWndParent, CMFCRibbonBar* pRibbon)
    : m_pParent(pWndParent), m_pRibbon(pRibbon) {}

std::vector<UINT> CMFCRibbonCustomizeDialog::GetAvailableCommands() const {
    std::vector<UINT> ids;
    if (!m_pRibbon) return ids;
    std::vector<CMFCRibbonBaseElement*> all;
    if (CMFCRibbonMainPanel* main = m_pRibbon->GetMainPanel()) main->GetMainElements(all);
    // Starts at 1, leaving out category 0; the main panel's elements were gathered above.
    for (int i = 1; i < m_pRibbon->GetCategoryCount(); ++i) m_pRibbon->GetCategory(i)->GetElements(all);
    for (int i = 0; i < m_pRibbon->GetTabElementCount(); ++i) m_pRibbon->GetTabElement(i)->GetElements(all);
    for (CMFCRibbonBaseElement* elem : all) {
        const UINT id = elem->GetID();
        // Ids of 0 and of registered elements counted down from the top are not commands.
        if (id == 0 || id >= 0xFFFF0000u || elem->GetText().empty()) continue;
        // The first occurrence fixes the position: ids met as 5, 7, 5 give 5, 7.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

INT_PTR CMFCRibbonCustomizeDialog::DoModal() {
    // The bar needs a live window because it is the fallback owner below; -1 is also what
    // DialogBoxIndirectParamW returns on failure.
    if (!m_pRibbon || !m_pRibbon->GetSafeHwnd()) return -1;
    // Positions and sizes in the template are dialog units, which scale with the dialog's font,
    // not pixels.
    DialogTemplateBuilder dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 330, 200,
                                 L"自定义快速访问工具栏");
    using platform::dialogs::kButtonAtom;
    using platform::dialogs::kListBoxAtom;
    using platform::dialogs::kStaticAtom;
    // There is no LBS_SORT here, so rows stay in the order they were added. OnOK depends on that,
    // since row order becomes the order of the commands given to the bar.
    const DWORD list = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;
    dialog.AddItem(WS_CHILD | WS_VISIBLE, 7, 7, 130, 10, 0xFFFF, kStaticAtom, L"命令:");
    dialog.AddItem(list, 7, 19, 130, 150, IdCommands, kListBoxAtom, L"");
    dialog.AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP, 143, 60, 44, 14, IdAdd, kButtonAtom, L"添加>>");
    dialog.AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP, 143, 80, 44, 14, IdRemove, kButtonAtom, L"<<删除");
    dialog.AddItem(WS_CHILD | WS_VISIBLE, 193, 7, 130, 10, 0xFFFF, kStaticAtom, L"快速访问工具栏:");
    dialog.AddItem(list, 193, 19, 130, 150, IdQuickAccess, kListBoxAtom, L"");
    dialog.AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 219, 178, 50, 14, IDOK, kButtonAtom, L"确定");
    dialog.AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP, 273, 178, 50, 14, IDCANCEL, kButtonAtom, L"取消");
    HWND owner = m_pParent && m_pParent->GetSafeHwnd() ? m_pParent->GetSafeHwnd() : m_pRibbon->GetSafeHwnd();
    // The call returns only after the dialog has ended, so the pointer to this object stays valid
    // for as long as DialogProc can use it.
    const INT_PTR result = DialogBoxIndirectParamW(AfxGetInstanceHandle(), dialog.Template(), owner, &DialogProc,
                                                   reinterpret_cast<LPARAM>(this));
    // The window is gone by now, so GetSafeHwnd must answer null again.
    m_hWnd = nullptr;
    return result;
}

INT_PTR CALLBACK CMFCRibbonCustomizeDialog::DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG has stored the pointer; messages such as WM_SETFONT arrive earlier
    // and are left to the default handling by the check below.
    auto* self = reinterpret_cast<CMFCRibbonCustomizeDialog*>(GetWindowLongPtrW(hDlg, DWLP_USER));
    if (message == WM_INITDIALOG) {
        self = reinterpret_cast<CMFCRibbonCustomizeDialog*>(lParam);
        SetWindowLongPtrW(hDlg, DWLP_USER, lParam);
        // Set before OnInit, because AddRow reaches the list boxes through m_hWnd.
        self->m_hWnd = hDlg;
        self->OnInit();
        return TRUE;
    }
    if (!self || message != WM_COMMAND) return FALSE;
    switch (LOWORD(wParam)) {
    case IdAdd:
        self->OnAdd();
        return TRUE;
    case IdRemove:
        self->OnRemove();
        return TRUE;
    case IDOK:
        // The ids are read from the list box here, so this runs before the dialog is ended.
        self->OnOK();
        EndDialog(hDlg, IDOK);
        return TRUE;
    // Esc and the caption's close button arrive here as well, as the dialog manager turns both
    // into IDCANCEL.
    case IDCANCEL:
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

void CMFCRibbonCustomizeDialog::AddRow(int listId, UINT id) {
    // The number stands in when the bar finds no element with this id or the element has no text,
    // so such a command still gets a row and survives OK.
    std::wstring text = std::to_wstring(id);
    if (CMFCRibbonBaseElement* elem = m_pRibbon->FindByID(id, FALSE, TRUE); elem && !elem->GetText().empty())
        text = elem->GetText();
    const LRESULT row = SendDlgItemMessageW(m_hWnd, listId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // LB_ADDSTRING answers a negative value on failure, and then there is no row to attach the id
    // to.
    if (row >= 0) SendDlgItemMessageW(m_hWnd, listId, LB_SETITEMDATA, static_cast<WPARAM>(row), id);
}

void CMFCRibbonCustomizeDialog::OnInit() {
    for (UINT id : GetAvailableCommands()) AddRow(IdCommands, id);
    std::vector<UINT> current;
    m_pRibbon->GetQuickAccessCommands(current);
    for (UINT id : current) AddRow(IdQuickAccess, id);
}

void CMFCRibbonCustomizeDialog::OnAdd() {
    const LRESULT row = SendDlgItemMessageW(m_hWnd, IdCommands, LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL answers -1 when no row is selected, so the button then does nothing.
    if (row < 0) return;
    const auto id = static_cast<UINT>(SendDlgItemMessageW(m_hWnd, IdCommands, LB_GETITEMDATA, static_cast<WPARAM>(row), 0));
    const LRESULT count = SendDlgItemMessageW(m_hWnd, IdQuickAccess, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        if (static_cast<UINT>(SendDlgItemMessageW(m_hWnd, IdQuickAccess, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == id)
            return; // once is enough
    AddRow(IdQuickAccess, id);
}

void CMFCRibbonCustomizeDialog::OnRemove() {
    const LRESULT row = SendDlgItemMessageW(m_hWnd, IdQuickAccess, LB_GETCURSEL, 0, 0);
    if (row >= 0) SendDlgItemMessageW(m_hWnd, IdQuickAccess, LB_DELETESTRING, static_cast<WPARAM>(row), 0);
}

void CMFCRibbonCustomizeDialog::OnOK() {
    std::vector<UINT> ids;
    const LRESULT count = SendDlgItemMessageW(m_hWnd, IdQuickAccess, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        ids.push_back(static_cast<UINT>(SendDlgItemMessageW(m_hWnd, IdQuickAccess, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
    m_pRibbon->SetQuickAccessCommands(ids);
}
