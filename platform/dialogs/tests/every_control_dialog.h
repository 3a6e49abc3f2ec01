// A test dialog that holds every control of the layer, for the golden image and the
// screenshot: labels, edit fields, buttons, check boxes, radio buttons, a group box, a list
// box, combo boxes, scroll bars, a tab control with a tree view, a progress bar, a trackbar,
// a status bar and (on a display) a tracking tooltip.
#pragma once

#include "platform/dialogs/tests/dialog_test_support.h"

namespace dlgtest {

// Builds one dialog template out of many controls and fills those controls when WM_INITDIALOG
// arrives. The ids below tie the two halves together: the template gives them to its items, and
// the procedure sends its messages to the same ids. Labels and the group box carry 0xFFFF instead,
// because the procedure never addresses them. The procedure finishes through EndDialog, so the
// pair is meant for a modal call, whose result is then IDOK or IDCANCEL.
enum : int {
    kEcName = 200,
    kEcNote,
    kEcShow,
    kEcBeam,
    kEcColumn,
    kEcWall,
    kEcLocked,
    kEcFloors,
    kEcGrade,
    kEcConcrete,
    kEcHScroll,
    kEcVScroll,
    kEcTree,
    kEcTab,
    kEcProgress,
    kEcTrack,
    kEcStatus
};

// Positions and sizes are dialog units, which scale with the dialog font, not pixels. The order of
// the items is also the Tab order and the stacking order, so moving a line changes more than the
// layout.
inline DialogTemplateBuilder EveryControlTemplate() {
    DialogTemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 20, 20, 330,
                            206, L"构件属性");
    const DWORD child = WS_CHILD | WS_VISIBLE;
    t.AddItem(child, 8, 10, 40, 8, 0xFFFF, kStaticAtom, L"名称(&M):");
    t.AddItem(child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 8, 90, 12, kEcName, kEditAtom,
              L"KL-1 300×600");
    t.AddItem(child, 8, 26, 40, 8, 0xFFFF, kStaticAtom, L"备注:");
    t.AddItem(child | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 50, 24, 90, 36,
              kEcNote, kEditAtom, L"第一行\r\n第二行");
    t.AddItem(child | BS_GROUPBOX, 8, 64, 132, 54, 0xFFFF, kButtonAtom, L"选项");
    t.AddItem(child | WS_TABSTOP | BS_AUTOCHECKBOX, 16, 76, 110, 10, kEcShow, kButtonAtom, L"显示钢筋(&S)");
    // WS_GROUP opens the radio group here, and the next WS_GROUP, on the locked check box, closes
    // it. Arrow keys and the automatic unchecking therefore stay among these three buttons.
    t.AddItem(child | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 16, 90, 36, 10, kEcBeam, kButtonAtom,
              L"梁");
    t.AddItem(child | BS_AUTORADIOBUTTON, 56, 90, 36, 10, kEcColumn, kButtonAtom, L"柱");
    t.AddItem(child | BS_AUTORADIOBUTTON, 96, 90, 36, 10, kEcWall, kButtonAtom, L"墙");
    t.AddItem(child | WS_TABSTOP | WS_GROUP | WS_DISABLED | BS_AUTOCHECKBOX, 16, 104, 110, 10, kEcLocked,
              kButtonAtom, L"锁定");
    t.AddItem(child | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS |
                  LBS_NOINTEGRALHEIGHT,
              8, 124, 64, 50, kEcFloors, kListBoxAtom, L"");
    // The height of 80 includes the dropped list; the closed field is much lower. That is why the
    // next combo box can start at y 142 although 124 + 80 is 204.
    t.AddItem(child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 78, 124, 62, 80, kEcGrade,
              kComboBoxAtom, L"");
    t.AddItem(child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_HASSTRINGS, 78, 142, 62,
              80, kEcConcrete, kComboBoxAtom, L"C30");
    t.AddItem(child | SBS_HORZ, 8, 180, 132, 10, kEcHScroll, kScrollBarAtom, L"");
    t.AddItem(child | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                  TVS_SHOWSELALWAYS,
              156, 26, 160, 66, kEcTree, L"SysTreeView32", L"");
    // The tree at 156,26 to 316,92 lies inside this tab control, which spans 150,8 to 322,98. The
    // tree comes first and so stacks above; WS_CLIPSIBLINGS keeps the tab control from painting
    // over it.
    t.AddItem(child | WS_TABSTOP | WS_CLIPSIBLINGS, 150, 8, 172, 90, kEcTab, L"SysTabControl32", L"");
    t.AddItem(child, 150, 104, 172, 12, kEcProgress, L"msctls_progress32", L"");
    t.AddItem(child | WS_TABSTOP, 150, 122, 172, 20, kEcTrack, L"msctls_trackbar32", L"");
    t.AddItem(child | SBS_VERT, 312, 146, 10, 40, kEcVScroll, kScrollBarAtom, L"");
    t.AddItem(child | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 196, 172, 50, 14, IDOK, kButtonAtom, L"确定");
    t.AddItem(child | WS_TABSTOP, 252, 172, 50, 14, IDCANCEL, kButtonAtom, L"取消");
    // A status bar places itself along the bottom of its parent, so the zero rectangle is enough.
    t.AddItem(child, 0, 0, 0, 0, kEcStatus, L"msctls_statusbar32", L"就绪");
    return t;
}

// Fills the lists, tabs, tree and ranges; ends the dialog on OK or Cancel.
inline INT_PTR CALLBACK EveryControlProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG: {
        CheckDlgButton(dlg, kEcShow, BST_CHECKED);
        // Clears the whole id range from kEcBeam to kEcWall before checking one, so these three
        // ids must stay consecutive in the enum.
        CheckRadioButton(dlg, kEcBeam, kEcWall, kEcBeam);
        for (const wchar_t* floor : {L"一层", L"二层", L"三层", L"四层", L"五层"})
            SendDlgItemMessageW(dlg, kEcFloors, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(floor));
        SendDlgItemMessageW(dlg, kEcFloors, LB_SETCURSEL, 1, 0);
        for (const wchar_t* grade : {L"HRB400", L"HRB500"})
            SendDlgItemMessageW(dlg, kEcGrade, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(grade));
        SendDlgItemMessageW(dlg, kEcGrade, CB_SETCURSEL, 0, 0);
        for (const wchar_t* c : {L"C25", L"C30", L"C35"})
            SendDlgItemMessageW(dlg, kEcConcrete, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c));
        // Range 0 to 100, page 20, position 30. With a page set, the highest reachable position is
        // 100 - 20 + 1 = 81, so 30 is not clamped.
        SCROLLINFO si{sizeof si, SIF_ALL, 0, 100, 20, 30, 0};
        SendDlgItemMessageW(dlg, kEcHScroll, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&si));
        SendDlgItemMessageW(dlg, kEcVScroll, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&si));
        int index = 0;
        for (const wchar_t* tab : {L"常规", L"钢筋", L"箍筋"}) {
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<wchar_t*>(tab);
            SendDlgItemMessageW(dlg, kEcTab, TCM_INSERTITEMW, static_cast<WPARAM>(index++),
                                reinterpret_cast<LPARAM>(&item));
        }
        // Returns the new item's handle, which the later calls pass as the parent. TVI_LAST keeps
        // siblings in call order.
        auto insert = [&](HTREEITEM parent, const wchar_t* text) {
            TVINSERTSTRUCTW ins{};
            ins.hParent = parent;
            ins.hInsertAfter = TVI_LAST;
            ins.item.mask = TVIF_TEXT;
            ins.item.pszText = const_cast<wchar_t*>(text);
            return reinterpret_cast<HTREEITEM>(
                SendDlgItemMessageW(dlg, kEcTree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&ins)));
        };
        HTREEITEM project = insert(TVI_ROOT, L"工程");
        HTREEITEM first = insert(project, L"一层");
        HTREEITEM beam = insert(first, L"KL-1");
        insert(first, L"KL-2");
        insert(project, L"二层");
        // Expanding has an effect only on an item that already has children, so it follows the
        // inserts.
        SendDlgItemMessageW(dlg, kEcTree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(project));
        SendDlgItemMessageW(dlg, kEcTree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(first));
        SendDlgItemMessageW(dlg, kEcTree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(beam));
        SendDlgItemMessageW(dlg, kEcProgress, PBM_SETPOS, 60, 0);
        // The range goes first, since a position is clamped to the range in force. The low word is
        // the minimum 0, the high word the maximum 10.
        SendDlgItemMessageW(dlg, kEcTrack, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
        SendDlgItemMessageW(dlg, kEcTrack, TBM_SETPOS, TRUE, 4);
        // TRUE leaves the initial focus to the dialog manager.
        return TRUE;
    }
    case WM_COMMAND:
        // Escape and the close box also arrive as IDCANCEL.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dlg, LOWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace dlgtest
