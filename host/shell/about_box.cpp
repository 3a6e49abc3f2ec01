#include "host/shell/about_box.h"

#include "host/shell/release_date.h"
#include "platform/afx/data_exchange.h"
#include "platform/windows.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

constexpr wchar_t kBuiltInProductLine[] = L"Quarnel3D模板,3.0 版";

} // namespace

std::wstring VersionFilePath() {
    wchar_t path[256]{};
    const DWORD length = GetModuleFileNameW(nullptr, path, 256);
    std::wstring folder(path, length < 256 ? length : 255);
    const auto slash = folder.find_last_of(L"\\/");
    folder.erase(slash == std::wstring::npos ? 0 : slash + 1);
    return folder + L"ZVersion.xml";
}

std::wstring ReadProductLine(const std::wstring& versionFile) {
    sys::XmlNode root;
    try {
        if (!sys::XmlNode::LoadFile(versionFile.c_str(), &root)) return kBuiltInProductLine;
    } catch (const char*) {
        // An unreadable version file leaves the built-in line.
        return kBuiltInProductLine;
    }
    const wchar_t* version = root.GetAttribute(L"Version", nullptr);
    return version ? version : kBuiltInProductLine;
}

CAboutDlg::CAboutDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate) return;
    SetDlgItemText(kProductLine, ReadProductLine(VersionFilePath()).c_str());
    // The release line holds at most 89 characters of the date resource.
    wchar_t date[90]{};
    LoadStringW(GetModuleHandleW(nullptr), kReleaseDateStringId, date, 90);
    SetDlgItemText(kReleaseLine, (std::wstring(L"发行时间：") + date).c_str());
}
