/*
 * The two strings fill the edit fields in OnLoad, and OnButtonClick replaces them on OK alone, so
 * after a cancel they keep their earlier values. WndProc passes clicks on the two buttons to
 * OnButtonClick, and SplitCollectionElevations cuts a node's text into a start and an end such as
 * the constructor takes.
 */
#include "plugins/pellimor/detail_editor/modify_bg_form.h"

#include <cwchar>
#include <utility>

#include "plugins/pellimor/common/floor_elevations.h"
#include "tolvek/sys/app/app_instance.h"

namespace pellimor {

namespace {

int ShowModally(ModifyBGForm& dialog, HWND owner) { return dialog.ShowDialog(owner); }

} // namespace

// The reference is to a function-local static, so a function assigned through it stays in force
// for later callers until another is assigned.
ModifyBGForm::ShowFunction& ModifyBGForm::Show() {
    static ShowFunction function = &ShowModally;
    return function;
}

ModifyBGForm::ModifyBGForm(std::wstring start, std::wstring end)
    : ui::Form(sys::ModuleInstance(), kTemplate), startText(std::move(start)), endText(std::move(end)) {}

void ModifyBGForm::OnLoad() {
    HWND dialog = Hwnd();
    if (dialog != nullptr) {
        SetDlgItemTextW(dialog, kEndList, endText.c_str());
        SetDlgItemTextW(dialog, kStartList, startText.c_str());
        for (const int mm : GetFloorElevations()) {
            // Room for nine characters and the terminator: 4200 becomes "4.200", and -1234567
            // becomes "-1234.567", which just fits.
            wchar_t metres[10] = {};
            std::swprintf(metres, 10, L"%0.3f", mm * 0.001);
            for (const int list : {kEndList, kStartList})
                SendDlgItemMessageW(dialog, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(metres));
        }
    }
    Form::OnLoad();
}

void ModifyBGForm::OnButtonClick(int id) {
    if (id == IDOK) {
        // One element more than the limit holds the terminator; GetDlgItemTextW cuts longer typed
        // text to nine characters.
        wchar_t end[kCharacters + 1] = {};
        wchar_t start[kCharacters + 1] = {};
        GetDlgItemTextW(Hwnd(), kEndList, end, kCharacters + 1);
        GetDlgItemTextW(Hwnd(), kStartList, start, kCharacters + 1);
        endText = end;
        startText = start;
        CloseWithResult(1);
    } else if (id == IDCANCEL) {
        CloseWithResult(0);
    }
}

LRESULT ModifyBGForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        OnButtonClick(LOWORD(wParam));
        return 0;
    }
    return Form::WndProc(message, wParam, lParam);
}

void SplitCollectionElevations(const std::wstring& node, std::wstring& start, std::wstring& end) {
    const std::size_t tilde = node.find(L'~');
    start = node.substr(0, tilde);
    end.clear();
    if (tilde == std::wstring::npos) return;
    // In "3.000~6.000 共2个" the tilde is at 5 and the space at 11, so the end takes 11 - 5 - 1 = 5
    // characters, "6.000". Without a space it runs to the end of the text.
    const std::size_t space = node.find(L' ', tilde + 1);
    end = node.substr(tilde + 1, space == std::wstring::npos ? std::wstring::npos : space - tilde - 1);
}

} // namespace pellimor
