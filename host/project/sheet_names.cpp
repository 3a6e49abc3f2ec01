#include "host/project/sheet_names.h"

#include <cwctype>
#include <functional>

#include "host/shell/app_f.h"
#include "host/project/network_failure_message.h"
#include "host/project/network_store.h"
#include "platform/windows.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/net/network_failure.h"
#include "tolvek/sys/net/network_path.h"

namespace {

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The sheet's name without its extension: "name" or "name(2)".
std::wstring Stem(const std::wstring& name, unsigned suffix) {
    if (suffix == 0) return name;
    return name + L"(" + std::to_wstring(suffix) + L")";
}

std::wstring Candidate(const std::wstring& name, unsigned suffix) { return Stem(name, suffix) + kSheetExtension; }

// A sheet is known by its name without extension (its order record, its tree item), so a
// stem is free only when neither a DWG nor a DXF sheet has it.
bool StemFree(const std::wstring& name, unsigned suffix, const std::function<bool(const std::wstring&)>& taken) {
    const std::wstring stem = Stem(name, suffix);
    return !taken(stem + L".dwg") && !taken(stem + L".dxf");
}

// Replaces the characters a file name may not hold by look-alikes; false when the buffer
// holds no NUL within the characters looked at.
bool CleanName(wchar_t* buffer) {
    for (int i = 0; i < kSheetNameBuffer; ++i) {
        wchar_t& c = buffer[i];
        if (c == L'\0') return true;
        switch (c) {
        case L'<': c = L'('; break;
        case L'>': c = L')'; break;
        case L'*': c = L'x'; break;
        case L'"': case L'|': case L'\r': case L'\n': case 7: case 8: case 9: case 11: case 12:
        case L':': case L'?': case L'\\': case L'/':
            c = L'_';
            break;
        default: break;
        }
    }
    return false;
}

} // namespace

std::wstring OpenProjectSheetFolder() {
    sys::Document* document = theAppF.GetDocument();
    if (!document) return {};
    wchar_t folder[256]{};
    document->Query(6, folder);
    folder[255] = L'\0';
    if (folder[0] == L'\0') return {};
    return std::wstring(folder) + L"\\图纸\\";
}

std::wstring TrimSheetName(const std::wstring& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::iswspace(static_cast<wint_t>(text[begin]))) ++begin;
    while (end > begin && std::iswspace(static_cast<wint_t>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

bool ContainsFileName(const std::vector<std::wstring>& list, const std::wstring& name) {
    for (const std::wstring& entry : list)
        if (lstrcmpiW(entry.c_str(), name.c_str()) == 0) return true;
    return false;
}

wchar_t IllegalFileNameCharacter(const std::wstring& name) {
    for (const wchar_t c : name) {
        if (c < 32) return c;
        switch (c) {
        case L'"': case L'*': case L'/': case L':': case L'<': case L'>': case L'?': case L'\\': case L'|':
            return c;
        default: break;
        }
    }
    return 0;
}

bool MakeUniqueSheetPath(wchar_t* buffer) { return MakeUniqueSheetPathIn(OpenProjectSheetFolder(), buffer); }

bool MakeUniqueSheetPathIn(const std::wstring& sheetFolder, wchar_t* buffer) {
    if (!CleanName(buffer)) return true;
    const std::wstring name = TrimSheetName(buffer);
    // Without an open project there is no sheet folder to write into.
    if (name.empty() || sheetFolder.empty()) return true;

    std::wstring result;
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    if (const int head = sys::ParseNetworkPath(sheetFolder.c_str(), address, port); head > 0) {
        std::vector<std::wstring> listed;
        const std::wstring remote = sheetFolder.substr(static_cast<std::size_t>(head));
        std::vector<std::wstring> dxf;
        if (!NetStoreListFiles(address, port, (remote + L"*.dwg").c_str(), listed) ||
            !NetStoreListFiles(address, port, (remote + L"*.dxf").c_str(), dxf)) {
            // Without the store's names any name may be one it holds, which the sheet's
            // upload would replace.
            ::MessageBoxW(::GetActiveWindow(),
                          NetworkFailureMessage(L"保存图纸失败！", sheetFolder, sys::LastNetworkFailure()).c_str(),
                          L"图纸", MB_ICONWARNING | MB_OK);
            return true;
        }
        listed.insert(listed.end(), dxf.begin(), dxf.end());
        const auto taken = [&](const std::wstring& file) { return ContainsFileName(listed, file); };
        for (unsigned suffix = 0;; ++suffix) {
            if (StemFree(name, suffix, taken)) {
                result = sheetFolder + Candidate(name, suffix);
                break;
            }
        }
    } else if (!FileExists(sheetFolder)) {
        CreateDirectoryW(sheetFolder.c_str(), nullptr);
        result = sheetFolder + Candidate(name, 0);
    } else {
        const auto taken = [&](const std::wstring& file) { return FileExists(sheetFolder + file); };
        for (unsigned suffix = 0;; ++suffix) {
            if (StemFree(name, suffix, taken)) {
                result = sheetFolder + Candidate(name, suffix);
                break;
            }
        }
    }
    // A path that does not fit the buffer is refused like an empty name: cut short it would
    // name another file.
    if (result.size() >= static_cast<std::size_t>(kSheetNameBuffer)) return true;
    result.copy(buffer, result.size());
    buffer[result.size()] = L'\0';
    return false;
}
