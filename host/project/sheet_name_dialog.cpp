/*
 * Asks for a sheet name in a modal dialog built in memory, or through the askSheetName link when
 * that is set. RunDialog passes the object to DialogProc, which fills the edit box from text_ and
 * writes the trimmed input back on OK. After the dialog's other two buttons text_ is still the
 * initial text, so a caller must look at DoModal's answer before it uses Text().
 */
#include "host/project/sheet_name_dialog.h"

#include <algorithm>

#include "host/project/sheet_dialog_template.h"
#include "host/project/sheet_names.h"
#include "host/project/sheet_services.h"

InPutFileNameDialog::InPutFileNameDialog(HWND parent, const wchar_t* initialText)
    : parent_(parent), text_(initialText ? initialText : L"") {}

int InPutFileNameDialog::DoModal() {
    // The link gets text_ by reference, so a name it stores there is read through Text() just as
    // after the dialog.
    if (SheetServiceLinks().askSheetName) return SheetServiceLinks().askSheetName(parent_, text_);
    return RunDialog();
}

int InPutFileNameDialog::RunDialog() {
    DialogTemplateBytes t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 5, 220, 62, L"文件名称");
    t.Control(SS_LEFT, 7, 10, 40, 10, 0xFFFF, DialogTemplateBytes::kStatic, L"文件名称");
    t.Control(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 8, 163, 14, kEdit, DialogTemplateBytes::kEdit, L"");
    t.Control(WS_TABSTOP | BS_DEFPUSHBUTTON, 56, 38, 50, 16, IDOK, DialogTemplateBytes::kButton, L"确定");
    t.Control(WS_TABSTOP | BS_PUSHBUTTON, 110, 38, 50, 16, IDCANCEL, DialogTemplateBytes::kButton, L"取消");
    t.Control(WS_TABSTOP | BS_PUSHBUTTON, 164, 38, 50, 16, kPickName, DialogTemplateBytes::kButton, L"提取名称");
    const INT_PTR result = DialogBoxIndirectParamW(nullptr, t.Data(), parent_,
                                                   &DialogProc, reinterpret_cast<LPARAM>(this));
    // A dialog that could not be created ends with -1 or 0 and is answered as cancelled.
    return result == IDOK || result == IDCANCEL || result == kPickName ? static_cast<int>(result) : IDCANCEL;
}

INT_PTR CALLBACK InPutFileNameDialog::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
        auto* self = reinterpret_cast<InPutFileNameDialog*>(lParam);
        SetDlgItemTextW(dialog, kEdit, self->text_.c_str());
        // 254 characters and their NUL fill the 255-character buffer read on OK, so the two
        // numbers must change together.
        SendDlgItemMessageW(dialog, kEdit, EM_LIMITTEXT, 254, 0);
        // Centred on the owner's client area, never left of or above it.
        if (HWND owner = GetWindow(dialog, GW_OWNER)) {
            RECT client{}, box{};
            GetClientRect(owner, &client);
            GetWindowRect(dialog, &box);
            POINT origin{0, 0};
            ClientToScreen(owner, &origin);
            // A client area 800 wide and a box 340 wide give (800 - 340) / 2 = 230; an area 200
            // wide gives -70, raised to 0.
            const int x = std::max(0, static_cast<int>((client.right - (box.right - box.left)) / 2));
            const int y = std::max(0, static_cast<int>((client.bottom - (box.bottom - box.top)) / 2));
            SetWindowPos(dialog, nullptr, origin.x + x, origin.y + y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        }
        return TRUE;
    }
    if (message == WM_COMMAND) {
        auto* self = reinterpret_cast<InPutFileNameDialog*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
        const int id = LOWORD(wParam);
        if (id == IDOK && self) {
            wchar_t buffer[255]{};
            GetDlgItemTextW(dialog, kEdit, buffer, 255);
            self->text_ = TrimSheetName(buffer);
        }
        if (id == IDOK || id == IDCANCEL || id == kPickName) {
            EndDialog(dialog, id);
            return TRUE;
        }
    }
    return FALSE;
}
