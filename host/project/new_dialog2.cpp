// NewDialog2: the new-project form and the checks of its OK button.
#include "host/project/new_dialog2.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/dialogs/folder_browser.h"
#include "platform/windows.h"
#include "tolvek/sys/net/network_path.h"

namespace {

constexpr wchar_t kMarkup[] =
    L"<body font=\"family:'等线';size:12pt;\">"
    L"<edit id=\"1\" x=\"100\" y=\"50\" Width=\"320\" Border=\"1\" Lable=\"工程名称:\"/>"
    L"<edit id=\"2\" x=\"100\" y=\"100\" Width=\"320\" Border=\"1\" Lable=\"位置:\"/>"
    L"<lable id=\"3\" x=\"430\" y=\"100\" ForeColor=\"A6A6A6\" Text=\"浏览\" font=\"size:9pt;\"/>"
    L"<button id=\"4\" x=\"380\" y=\"190\" Width=\"70\" Heigth=\"35\" ForeColor=\"FFFFFF\" Text=\"确定\"/>"
    L"<button id=\"5\" x=\"320\" y=\"190\" Width=\"50\" Heigth=\"35\" ForeColor=\"FFFFFF\" Text=\"取消\" "
    L"Backcolor=\"0xB47800\"/>"
    L"</body>";

constexpr wchar_t kInputError[] = L"输入错误";
// What a file name cannot hold on Windows, where projects are also opened: a project's name
// names its folder and its header.
constexpr wchar_t kNameNotAFileName[] = L"工程名称不能含有控制字符或下列字符:\n\\ / : * ? \" < > |";

bool FitsAFileName(const std::wstring& name) {
    return std::none_of(name.begin(), name.end(), [](wchar_t c) {
        return c < 0x20 || std::wstring_view(L"\\/:*?\"<>|").find(c) != std::wstring_view::npos;
    });
}

std::wstring TrimSpaces(const std::wstring& text) {
    const std::size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return L"";
    const std::size_t last = text.find_last_not_of(L' ');
    return text.substr(first, last - first + 1);
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsNetworkLocation(const std::wstring& text) {
    return text.size() >= 3 && (text[0] == L'I' || text[0] == L'i') && (text[1] == L'P' || text[1] == L'p') &&
           text[2] == L':';
}

} // namespace

NewDialog2::NewDialog2() {
    SetText(L"新建工程");
    SetSize(510, 300);
    SetBorderStyle(3);
    SetBackColor(0xF0F0F0);
    LoadMarkup(kMarkup);
}

void NewDialog2::OnLoad() {
    HyperForm::OnLoad();
    SetElementText(kNameEdit, L"新工程");
}

std::wstring NewDialog2::ProjectName() const { return TrimSpaces(GetElementText(kNameEdit)); }

std::wstring NewDialog2::Location() const { return TrimSpaces(GetElementText(kLocationEdit)); }

void NewDialog2::OnCommand(int id, int code) {
    switch (id) {
    case kBrowseLink: {
        wchar_t displayName[MAX_PATH] = {};
        BROWSEINFOW info{};
        info.hwndOwner = Hwnd();
        info.pszDisplayName = displayName;
        info.lpszTitle = L"工程位置";
        info.ulFlags = BIF_RETURNFSANCESTORS;
        PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
        if (!chosen)
            return;
        wchar_t path[MAX_PATH] = {};
        if (SHGetPathFromIDListW(chosen, path)) {
            SetElementText(kLocationEdit, path);
            Invalidate();
        }
        CoTaskMemFree(chosen);
        return;
    }
    case kOkButton: {
        const std::wstring name = ProjectName();
        const std::wstring location = Location();
        const wchar_t* error = nullptr;
        if (name.empty()) {
            error = L"没有输入工程名称!";
        } else if (!FitsAFileName(name)) {
            error = kNameNotAFileName;
        } else if (location.empty()) {
            error = L"没有输入工程位置!";
        } else if (IsNetworkLocation(location)) {
            std::uint32_t address = 0;
            std::uint16_t port = 0;
            if (sys::ParseNetworkPath(location.c_str(), address, port) == 0)
                error = L"工程位置输入错误!\n示例:\nIP:/192.168.1.10:33\nIP:/store.example:33";
        } else if (!IsFolder(location)) {
            error = L"输入的工程位置不存在!";
        } else if (IsFolder(location + L"\\" + name)) {
            error = L"已存在此工程!";
        }
        if (error) {
            MessageBoxW(Hwnd(), error, kInputError, MB_OK);
            return;
        }
        CloseWithResult(1);
        return;
    }
    case kCancelButton:
        CloseWithResult(0);
        return;
    default:
        HyperForm::OnCommand(id, code);
    }
}
