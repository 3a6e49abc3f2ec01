// FindFirstFileW / FindNextFileW / FindClose: the entries of one folder whose names match the
// '*' and '?' pattern of the last path component, compared without case as Windows does.
// The folder is read whole at FindFirstFileW and handed out sorted by name, so a listing
// has the same order on every file system.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/kernel/case_insensitive_path.h"
#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "platform/kernel/file_path.h"
#include "platform/kernel/file_time.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/unicode_text.h"

namespace {

// Lists a folder by taking a snapshot: FindFirstFileW reads, filters and sorts the entries into
// this object and returns the first one, and FindNextFileW hands out the rest by advancing `next`.
// Later changes in the folder therefore do not show in a running listing. FindClose drops the
// handle from the table. The folder itself is closed before FindFirstFileW returns, so an open
// listing holds no descriptor.
class FindObject : public platform::KernelObject {
public:
    std::vector<WIN32_FIND_DATAW> entries;
    std::size_t next = 0;
};

// '*' matches any run of characters (also none), '?' exactly one; letters without case.
bool matches(const std::wstring& pattern, const std::wstring& name) {
    // Only the latest star is remembered: starP is its place and starN is where the name resumes
    // after the run it has taken. On a mismatch the star takes one more character. For "a*c" and
    // "abcc", the star first grows over "b", then, as the pattern ends before the name does, over
    // the first "c", and the last "c" matches.
    std::size_t p = 0, n = 0, starP = std::wstring::npos, starN = 0;
    while (n < name.size()) {
        // The star is tested before the plain comparison, since a file name here may itself
        // contain '*' and would otherwise use the star up as one ordinary character.
        if (p < pattern.size() && pattern[p] == L'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == L'?' || platform::FoldCase(pattern[p]) == platform::FoldCase(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::wstring::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end match nothing, so "ab*" accepts "ab".
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

void fill(WIN32_FIND_DATAW& data, const std::wstring& name, const struct stat& st,
          const platform::FileTimes& times) {
    // Fields that are not set below must read as zero.
    std::memset(&data, 0, sizeof data);
    if (S_ISDIR(st.st_mode))
        data.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY;
    else
        data.dwFileAttributes = (st.st_mode & S_IWUSR) == 0 ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
    data.ftCreationTime = times.creation;
    data.ftLastAccessTime = times.access;
    data.ftLastWriteTime = times.write;
    auto size = S_ISDIR(st.st_mode) ? 0ULL : static_cast<ULONGLONG>(st.st_size);
    // A size of 5 GiB, 0x140000000, becomes high 1 and low 0x40000000.
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
    // A longer name is cut to leave room for the terminating zero.
    std::size_t n = std::min<std::size_t>(name.size(), MAX_PATH - 1);
    std::copy_n(name.data(), n, data.cFileName);
    data.cFileName[n] = 0;
}

BOOL FindFail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

} // namespace

extern "C" {

PLATFORM_API HANDLE WINAPI FindFirstFileW(LPCWSTR lpFileName, LPWIN32_FIND_DATAW lpFindFileData) {
    std::string path;
    DWORD error = 0;
    if (lpFindFileData == nullptr) error = ERROR_INVALID_PARAMETER;
    // The test of `error` comes first, so a null result pointer is reported without converting the
    // path.
    if (error != 0 || !platform::NativePath(lpFileName, path, &error)) {
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    path = platform::ResolveFolderCase(path); // the pattern matches without case by itself
    std::size_t slash = path.rfind('/');
    // "x*" searches ".", "/x*" searches "/", and "dir/x*" searches "dir".
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    std::wstring pattern = platform::FromUtf8(slash == std::string::npos ? path : path.substr(slash + 1));
    if (pattern.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    if (pattern == L"*.*") pattern = L"*"; // as on Windows: also names without a dot

    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        // ENOENT concerns the folder here, so it must not become ERROR_FILE_NOT_FOUND, which
        // stands for a folder without a match.
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND
                                                         : platform::ErrorFromErrno(errno, folder + "/x"));
        return INVALID_HANDLE_VALUE;
    }
    // The full name is kept beside the data for sorting, because cFileName may have been cut.
    struct Found {
        std::wstring name;
        WIN32_FIND_DATAW data;
    };
    std::vector<Found> found;
    // This descriptor belongs to `dir` and is valid only until closedir.
    int dfd = ::dirfd(dir);
    while (dirent* e = ::readdir(dir)) {
        std::wstring name = platform::FromUtf8(e->d_name);
        if (!matches(pattern, name)) continue;
        struct stat st {};
        // An entry that vanished meanwhile, or a dangling link, is described by itself.
        if (::fstatat(dfd, e->d_name, &st, 0) != 0 &&
            ::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        platform::FileTimes times{};
        // As with fstatat above, the link's target is tried first and then the link itself. If
        // both fail, the times stay zero and the entry is still listed.
        if (!platform::TimesOf(dfd, e->d_name, 0, times))
            platform::TimesOf(dfd, e->d_name, AT_SYMLINK_NOFOLLOW, times);
        Found f{name, {}};
        fill(f.data, name, st, times);
        found.push_back(std::move(f));
    }
    ::closedir(dir);
    if (found.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        int c = lstrcmpiW(a.name.c_str(), b.name.c_str());
        // Names that differ only in case, such as "A.txt" and "a.txt", tie in the first
        // comparison. The exact comparison gives them a fixed order, whatever order readdir used.
        return c != 0 ? c < 0 : a.name < b.name;
    });
    auto object = std::make_shared<FindObject>();
    for (Found& f : found)
        object->entries.push_back(f.data);
    *lpFindFileData = object->entries[0];
    // Entry 0 has already been handed to the caller.
    object->next = 1;
    return platform::InsertHandle(object);
}

PLATFORM_API BOOL WINAPI FindNextFileW(HANDLE hFindFile, LPWIN32_FIND_DATAW lpFindFileData) {
    auto object = platform::LookupHandleAs<FindObject>(hFindFile);
    if (!object) return FindFail(ERROR_INVALID_HANDLE);
    if (lpFindFileData == nullptr) return FindFail(ERROR_INVALID_PARAMETER);
    // `next` stays put at the end, so further calls give the same answer.
    if (object->next >= object->entries.size()) return FindFail(ERROR_NO_MORE_FILES);
    *lpFindFileData = object->entries[object->next++];
    return TRUE;
}

PLATFORM_API BOOL WINAPI FindClose(HANDLE hFindFile) {
    // The lookup by type comes first, so that only a find handle is removed here.
    if (!platform::LookupHandleAs<FindObject>(hFindFile)) return FindFail(ERROR_INVALID_HANDLE);
    platform::RemoveHandle(hFindFile);
    return TRUE;
}
}
