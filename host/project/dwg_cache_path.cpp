// The local copies of network DWG files: "<application data>\Z3d\DWG\<a_b_c_d_port>\<folder>\<name>".
#include "host/project/dwg_cache_path.h"

#include <cwchar>

#include "platform/windows.h"
#include "tolvek/sys/net/network_path.h"

namespace {

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

// A name that stays where it is put: no parent, no current folder, no separator.
bool IsPlainName(const std::wstring& name) {
    return !name.empty() && name != L"." && name != L".." && name.find_first_of(L"\\/") == std::wstring::npos;
}

bool MakeFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return CreateDirectoryW(path.c_str(), nullptr) != FALSE;
}

} // namespace

int NetworkDwgCachePath(const wchar_t* path, std::uint32_t& address, std::uint16_t& port, std::wstring& cachePath) {
    cachePath.clear();
    if (path == nullptr) return 0;
    const int k = sys::ParseNetworkPath(path, address, port);
    if (k == 0) return 0;
    wchar_t appData[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathW(nullptr, appData, CSIDL_APPDATA, TRUE)) return 0;

    // The remote part names the store's folder and the file; a name that would lead out of
    // the cache folder gives no cache path (the caller reads and writes nothing).
    const std::wstring remote = path + k;
    std::size_t first = 0;
    while (first < remote.size() && !IsSeparator(remote[first]))
        ++first;
    std::size_t last = remote.size();
    while (last > 0 && !IsSeparator(remote[last - 1]))
        --last;
    const std::wstring folder = remote.substr(0, first);
    const std::wstring name = remote.substr(last);
    if (!IsPlainName(folder) || !IsPlainName(name)) return k;

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&address);
    wchar_t store[64];
    std::swprintf(store, 64, L"\\%u_%u_%u_%u_%u", bytes[0], bytes[1], bytes[2], bytes[3], static_cast<unsigned>(port));
    std::wstring at = std::wstring(appData) + L"\\Z3d";
    for (const std::wstring& part : {std::wstring(), std::wstring(L"\\DWG"), std::wstring(store), L"\\" + folder}) {
        at += part;
        if (!MakeFolder(at)) return k;
    }
    cachePath = at + L"\\" + name;
    return k;
}
