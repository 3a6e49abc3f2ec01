/*
 * Asks for the user id in a modal dialog: OK trims the typed text and ends the dialog only once
 * IsUserId accepts it, so AskUserId hands out nothing but a checked id.
 */
#include "host/shell/user_id_dialog.h"

#include <cwctype>

#include "host/shell/user_id.h"
#include "platform/windows.h"

namespace {

constexpr wchar_t kRefusal[] = L"用户编号必须是11个字符（英文字母、数字或符号，不含空格）！";

std::wstring Trimmed(const std::wstring& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && std::iswspace(static_cast<wint_t>(text[first])))
        ++first;
    while (last > first && std::iswspace(static_cast<wint_t>(text[last - 1])))
        --last;
    // Blank text leaves first equal to last, giving an empty string that IsUserId refuses.
    return text.substr(first, last - first);
}

} // namespace

UserIdDialog::UserIdDialog(CWnd* parent) : CDialogEx(IDD, parent) {}

void UserIdDialog::OnOK() {
    // Spaces around a pasted id are no part of it.
    const std::wstring typed = Trimmed(GetDlgItemText(kIdEdit));
    if (!IsUserId(typed)) {
        ::MessageBoxW(m_hWnd, kRefusal, L"输入错误", MB_OK | MB_ICONWARNING);
        if (CWnd* edit = GetDlgItem(kIdEdit)) GotoDlgCtrl(edit);
        return;
    }
    // Set before the base class ends the dialog, because AskUserId reads it after DoModal returns.
    id_ = typed;
    CDialogEx::OnOK();
}

bool AskUserId(HWND owner, std::wstring& id) {
    UserIdDialog dialog(CWnd::FromHandle(owner));
    if (dialog.DoModal() != IDOK) return false;
    id = dialog.Id();
    return true;
}
