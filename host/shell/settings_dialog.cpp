#include "host/shell/settings_dialog.h"

#include <algorithm>

#include "platform/afx/file_dialog.h"
#include "platform/afx/win_app.h"
#include "platform/controls/commctrl.h"
#include "tolvek/sys/app/setting_class.h"
#include "tolvek/ui/control/form.h"

namespace {

// A page's caption, at most 256 characters.
std::wstring CaptionOf(ui::Form* form) {
    wchar_t caption[257]{};
    const int length = form->GetText(caption, 257);
    return std::wstring(caption, static_cast<std::size_t>(std::max(length, 0)));
}

std::size_t SettingsLastSeparator(const std::wstring& path) {
    return path.find_last_of(L"\\/");
}

// Folders compare as the file layer finds them: either separator, letters without case.
bool SameFolder(const std::wstring& a, const std::wstring& b) {
    auto normal = [](std::wstring s) {
        std::replace(s.begin(), s.end(), L'/', L'\\');
        while (!s.empty() && s.back() == L'\\') s.pop_back();
        return s;
    };
    return lstrcmpiW(normal(a).c_str(), normal(b).c_str()) == 0;
}

// A page is made after the dialog's own controls, which puts it below them; it goes on top
// so that the tab control does not paint over it.
void RaiseAboveTabs(ui::Form* form) {
    if (form->Hwnd())
        ::SetWindowPos(form->Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace

bool SettingsDialogHost::AskImportFile(std::wstring* path) {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                       L"(*.zaz)|*.zaz||");
    dialog.m_ofn.lpstrTitle = L"导入设置";
    if (dialog.DoModal() != IDOK) return false;
    *path = dialog.GetPathName();
    return true;
}

void SettingsDialogHost::ShowMessage(HWND owner, const wchar_t* text, const wchar_t* caption) {
    MessageBoxW(owner, text, caption, MB_OK);
}

BEGIN_MESSAGE_MAP(SettingDialog, CDialogEx)
    ON_NOTIFY(TCN_SELCHANGE, SettingDialog::kTabs, &SettingDialog::OnTabChanged)
    ON_COMMAND(SettingDialog::kImport, &SettingDialog::OnImport)
END_MESSAGE_MAP()

SettingDialog::SettingDialog(std::uint64_t floorHandle, CWnd* pParent)
    : SettingDialog(floorHandle, ProgramSettingsHost(), pParent) {}

SettingDialog::SettingDialog(std::uint64_t floorHandle, SettingsDialogHost& host, CWnd* pParent)
    : CDialogEx(IDD, pParent), floorHandle_(floorHandle), host_(host) {}

BOOL SettingDialog::OnInitDialog() {
    if (floorHandle_ != 0) {
        SetWindowText(host_.FloorName(floorHandle_).c_str());
    } else if (HWND import = ::GetDlgItem(m_hWnd, kImport)) {
        ::ShowWindow(import, SW_SHOW);
    }

    const int isFloor = floorHandle_ != 0 ? 1 : 0;
    for (sys::SettingClass* page : host_.Pages()) {
        if (!page) continue;
        ui::Form* form = page->GetPage(isFloor, floorHandle_);
        // A form whose window lives is shown elsewhere; a page without caption has no tab. The
        // window of an earlier run went with that dialog, and the form keeps its old handle.
        if (!form || (form->Hwnd() && ::IsWindow(form->Hwnd())) || CaptionOf(form).empty()) continue;
        records_.push_back(SettingsPageRecord{form, false, 0, page, 0});
    }
    std::stable_sort(records_.begin(), records_.end(),
                     [](const SettingsPageRecord& a, const SettingsPageRecord& b) { return a.order < b.order; });

    for (std::size_t i = 0; i < records_.size(); ++i) {
        std::wstring caption = CaptionOf(records_[i].form);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        records_[i].tabIndex = static_cast<int>(
            SendDlgItemMessage(kTabs, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item)));
    }
    if (!records_.empty()) ShowPage(0);
    return CDialogEx::OnInitDialog();
}

void SettingDialog::ShowPage(int tabIndex) {
    if (tabIndex < 0) return;
    for (SettingsPageRecord& record : records_) {
        if (record.tabIndex != tabIndex && record.shown && record.form->IsVisible()) record.form->Hide();
    }
    auto found = std::find_if(records_.begin(), records_.end(),
                              [tabIndex](const SettingsPageRecord& r) { return r.tabIndex == tabIndex; });
    if (found == records_.end()) return;
    if (found->shown) {
        found->form->Show();
        RaiseAboveTabs(found->form);
        return;
    }
    HWND tabs = ::GetDlgItem(m_hWnd, kTabs);
    RECT area{};
    if (tabs) {
        ::GetWindowRect(tabs, &area);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&area), 2);
        ::SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    }
    found->page->LoadPage(found->form);
    found->form->SetBackColor(0xFFFFFF);
    found->form->ShowEmbedded(m_hWnd, &area);
    RaiseAboveTabs(found->form);
    found->shown = true;
}

void SettingDialog::OnTabChanged(NMHDR*, LRESULT* pResult) {
    ShowPage(static_cast<int>(SendDlgItemMessage(kTabs, TCM_GETCURSEL)));
    if (pResult) *pResult = 0;
}

BOOL SettingDialog::PreTranslateMessage(MSG* pMsg) {
    // Keys typed in a page never close the dialog.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN)) return TRUE;
    return CDialogEx::PreTranslateMessage(pMsg);
}

void SettingDialog::OnOK() {
    for (SettingsPageRecord& record : records_) {
        if (record.shown) record.page->ApplyPage(record.form);
    }
    CDialogEx::OnOK();
}

void SettingDialog::OnImport() {
    std::wstring path;
    if (!host_.AskImportFile(&path)) return;
    const std::size_t slash = SettingsLastSeparator(path);
    if (slash == std::wstring::npos) return;
    const std::wstring folder = path.substr(0, slash);
    // Without an open project there is nothing to import into.
    const std::wstring openFolder = host_.ProjectFolder();
    if (openFolder.empty() || SameFolder(folder, openFolder)) return;

    std::wstring name = path.substr(slash + 1);
    if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos) name.erase(dot);
    if (!host_.ReadSettingsFrom(folder + L"\\楼层\\" + name + L".raro")) return;

    host_.BroadcastSettingsImported(folder);
    host_.ShowMessage(m_hWnd, L"导入成功！", L"导入设置");
    EndDialog(0);
}

void OpenSettingsDialog(std::uint64_t floorHandle, SettingsDialogHost& host) {
    SettingDialog dialog(floorHandle, host, AfxGetMainWnd());
    if (dialog.DoModal() == IDOK) host.InvalidateActiveView();
}

void OpenSettingsDialog(std::uint64_t floorHandle) {
    OpenSettingsDialog(floorHandle, ProgramSettingsHost());
}
