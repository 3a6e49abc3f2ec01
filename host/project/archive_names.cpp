#include "host/project/archive_names.h"

#include "platform/windows.h"

namespace {

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

std::wstring Decode(const char* bytes, std::size_t n, UINT codePage) {
    if (n == 0) return std::wstring();
    const int units = MultiByteToWideChar(codePage, codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0, bytes,
                                          static_cast<int>(n), nullptr, 0);
    if (units <= 0) return std::wstring();
    std::wstring text(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(codePage, codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0, bytes, static_cast<int>(n),
                        text.data(), units);
    return text;
}

} // namespace

std::wstring SafeArchiveName(const char* utf8, std::size_t n) {
    std::wstring name = Decode(utf8, n, CP_UTF8);
    // A name that is no UTF-8 was written in the system's code page.
    if (name.empty()) name = Decode(utf8, n, CP_ACP);
    if (const std::size_t nul = name.find(L'\0'); nul != std::wstring::npos) name.resize(nul);

    std::size_t at = 0;
    for (;;) {
        const std::wstring_view rest(name.c_str() + at, name.size() - at);
        if (rest.size() >= 2 && rest[1] == L':') {
            at += 2;
        } else if (!rest.empty() && IsSeparator(rest[0])) {
            at += 1;
        } else if (rest.size() >= 3 && rest[0] == L'.' && rest[1] == L'.' && IsSeparator(rest[2])) {
            at += 3;
        } else {
            std::size_t first = std::wstring_view::npos;
            for (const wchar_t* pattern : {L"\\..\\", L"\\../", L"/../", L"/..\\"})
                first = std::min(first, rest.find(pattern));
            if (first == std::wstring_view::npos) break;
            at += first + 4;
        }
    }
    name.erase(0, at);
    if (name == L"..") name.clear();
    return name;
}

bool IsAbsoluteArchivePath(const std::wstring& path) {
    return (!path.empty() && IsSeparator(path[0])) || (path.size() >= 2 && path[1] == L':');
}

bool StaysBelowFolder(const std::wstring& path) {
    if (IsAbsoluteArchivePath(path)) return true;
    int depth = 0;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        const std::wstring_view part(path.c_str() + start, end - start);
        if (part == L"..") {
            if (--depth < 0) return false;
        } else if (!part.empty() && part != L".") {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}
