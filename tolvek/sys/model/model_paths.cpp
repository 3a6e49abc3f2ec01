/*
 * Both halves of a path come from one cut after its last separator, so folder and file name joined
 * give the path back.
 */
#include "tolvek/sys/model/model_paths.h"

namespace sys {

namespace {

std::size_t AfterLastSeparator(const std::wstring& path) {
    const std::size_t at = path.find_last_of(L"\\/");
    return at == std::wstring::npos ? 0 : at + 1;
}

} // namespace

bool IsNetworkPath(const wchar_t* path) {
    // The tests run left to right, so a null, empty or one-character path is never read past its
    // terminator.
    return path && (path[0] == L'I' || path[0] == L'i') && (path[1] == L'P' || path[1] == L'p');
}

std::wstring FolderOf(const std::wstring& path) {
    return path.substr(0, AfterLastSeparator(path));
}

std::wstring FileNameOf(const std::wstring& path) {
    return path.substr(AfterLastSeparator(path));
}

std::wstring BaseNameOf(const std::wstring& path) {
    std::wstring name = FileNameOf(path);
    const std::size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos) name.resize(dot);
    return name;
}

} // namespace sys
