// The default dialog procedure: the dialog procedure first, then the dialog manager's own
// handling of background, focus, default button, font and closing.
#include "platform/controls/control_common.h"
#include "platform/dialogs/dialog_internal.h"

namespace platform::dialogs {

namespace {

// Messages whose result is the dialog procedure's own answer rather than DWLP_MSGRESULT.
bool AnswersDirectly(UINT msg) {
    switch (msg) {
    case WM_INITDIALOG:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return true;
    default:
        return false;
    }
}

// Gives the focus back to the item that had it. A dialog whose procedure took no focus at
// WM_INITDIALOG keeps the focus itself (the keys still reach IsDialogMessageW, and Tab then
// goes to the first tab stop); an item that had it and went away hands over to the first
// tab stop.
void RestoreFocus(HWND dlg, DialogInfo& info) {
    HWND focus = GetFocus();
    if (focus && IsChild(dlg, focus)) return;
    HWND target = info.savedFocus;
    if (target && (!IsWindow(target) || !IsChild(dlg, target) ||
                   !(GetWindowLongW(target, GWL_STYLE) & WS_VISIBLE) || !IsWindowEnabled(target)))
        target = GetNextDlgTabItem(dlg, nullptr, FALSE);
    if (target && target != dlg) {
        DlgSetFocus(dlg, target);
    } else if (focus != dlg) {
        SetFocus(dlg);
    }
}

void SaveFocus(HWND dlg, DialogInfo& info) {
    HWND focus = GetFocus();
    if (focus && IsChild(dlg, focus)) info.savedFocus = focus;
}

void SetDefaultId(HWND dlg, DialogInfo& info, UINT id) {
    info.defId = id;
    UpdateDefaultLook(dlg, GetFocus());
}

LRESULT DefaultHandling(HWND dlg, DialogInfo& info, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ERASEBKGND: {
        auto dc = reinterpret_cast<HDC>(wParam);
        auto brush = reinterpret_cast<HBRUSH>(
            SendMessageW(dlg, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(dlg)));
        if (!brush) brush = platform::controls::SysBrush(COLOR_3DFACE);
        RECT r{};
        GetClientRect(dlg, &r);
        FillRect(dc, &r, brush);
        return 1;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORMSGBOX: {
        auto dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, GetSysColor(COLOR_3DFACE));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(platform::controls::SysBrush(COLOR_3DFACE));
    }
    case WM_SHOWWINDOW:
        if (!wParam) SaveFocus(dlg, info);
        return DefWindowProcW(dlg, msg, wParam, lParam);
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            SaveFocus(dlg, info);
        else if (!IsIconic(dlg))
            RestoreFocus(dlg, info);
        return 0;
    case WM_SETFOCUS:
        RestoreFocus(dlg, info);
        return 0;
    case DM_GETDEFID:
        return info.defId ? MAKELRESULT(info.defId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        SetDefaultId(dlg, info, static_cast<UINT>(wParam));
        return TRUE;
    case DM_REPOSITION:
        return 0;
    case WM_NEXTDLGCTL: {
        HWND target = nullptr;
        if (LOWORD(lParam))
            target = reinterpret_cast<HWND>(wParam);
        else
            target = GetNextDlgTabItem(dlg, GetFocus(), wParam != 0);
        if (target && IsWindow(target) && (target == dlg || IsChild(dlg, target))) DlgSetFocus(dlg, target);
        return 0;
    }
    case WM_SETFONT:
        // The dialog units stay those of the font the dialog was made with.
        info.font = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(info.font);
    case WM_CLOSE: {
        // Closing is the same as pressing the cancel button, unless that button is disabled.
        HWND cancel = GetDlgItem(dlg, IDCANCEL);
        if (cancel && !IsWindowEnabled(cancel)) {
            MessageBeep(0);
            return 0;
        }
        PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return 0;
    }
    case WM_GETDLGCODE:
        return 0;
    default:
        return DefWindowProcW(dlg, msg, wParam, lParam);
    }
}

} // namespace

} // namespace platform::dialogs

using namespace platform::dialogs;

extern "C" PLATFORM_API LRESULT WINAPI DefDlgProcW(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hDlg)) return 0;
    std::shared_ptr<DialogInfo> info = EnsureInfo(hDlg);
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(hDlg, DWLP_DLGPROC));
    INT_PTR answer = 0;
    if (proc) {
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 0);
        answer = proc(hDlg, Msg, wParam, lParam);
    }
    if (Msg == WM_NCDESTROY) {
        ForgetInfo(hDlg);
        return answer ? answer : DefWindowProcW(hDlg, Msg, wParam, lParam);
    }
    if (!IsWindow(hDlg)) return answer; // the dialog procedure destroyed its window
    if (answer) return AnswersDirectly(Msg) ? answer : GetWindowLongPtrW(hDlg, DWLP_MSGRESULT);
    return DefaultHandling(hDlg, *info, Msg, wParam, lParam);
}
