// The marks of kept project files, and the one message that tells the user of each.
#include "tolvek/sys/stream/kept_file.h"

#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/sys/stream/unread_file.h"

namespace sys {

namespace {

constexpr wchar_t kCaption[] = L"Quarnel3D";

struct KeptMark {
    std::optional<std::vector<std::uint8_t>> held; // what the program holds in the file's place
    bool edited = false;                          // an edit the save cannot compare was made
};

struct KeptFiles {
    std::mutex lock;
    std::map<std::wstring, KeptMark> paths;
    std::set<std::wstring> told;
};

KeptFiles& Kept() {
    static KeptFiles kept;
    return kept;
}

// One spelling for one file: callers join folders with either slash, and sometimes twice.
std::wstring KeyOf(const wchar_t* path) {
    std::wstring key;
    for (const wchar_t* c = path; *c != L'\0'; ++c) {
        const wchar_t ch = *c == L'/' ? L'\\' : *c;
        if (ch == L'\\' && !key.empty() && key.back() == L'\\') continue;
        key.push_back(ch);
    }
    return key;
}

void TellUser(const wchar_t* path, DWORD error) {
    const std::wstring text = ProjectFileName(path) + L"无法读取：" + FileErrorText(error) +
                              L"\n其中的内容未载入；保存工程时不改写该文件。\n" + path;
    if (Application* app = AppInstance()) app->ShowMessage(text.c_str(), kCaption, MB_OK | MB_ICONWARNING);
}

// Marks the file; a mark already there keeps what it holds.
void Mark(const wchar_t* path) {
    KeptFiles& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    kept.paths.try_emplace(KeyOf(path));
}

} // namespace

std::wstring FileErrorText(unsigned long error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND: return L"系统找不到指定的文件。";
    case ERROR_PATH_NOT_FOUND: return L"系统找不到指定的路径。";
    case ERROR_TOO_MANY_OPEN_FILES: return L"系统无法打开文件。";
    case ERROR_ACCESS_DENIED: return L"拒绝访问。";
    case ERROR_INVALID_HANDLE: return L"句柄无效。";
    case ERROR_NOT_ENOUGH_MEMORY: return L"存储空间不足，无法处理此命令。";
    case ERROR_WRITE_FAULT: return L"系统无法写入指定的设备。";
    case ERROR_READ_FAULT: return L"系统无法从指定的设备上读取。";
    case ERROR_GEN_FAILURE: return L"连到系统上的设备没有发挥作用。";
    case ERROR_SHARING_VIOLATION: return L"另一个程序正在使用此文件，进程无法访问。";
    case ERROR_INVALID_PARAMETER: return L"参数错误。";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return L"磁盘空间不足。";
    case ERROR_FILENAME_EXCED_RANGE: return L"文件名或扩展名太长。";
    case ERROR_DIRECTORY: return L"目录名称无效。";
    case ERROR_USER_MAPPED_FILE: return L"请求的操作无法在使用用户映射区域打开的文件上执行。";
    // A file of 4 GiB or more: the read gave nothing and the system no error.
    case ERROR_SUCCESS: return L"文件太大，无法读入。";
    default: return L"错误代码 " + std::to_wstring(error) + L"。";
    }
}

ProjectFileRead ProjectFileNotRead(const wchar_t* path) {
    const DWORD error = GetLastError();
    if (path == nullptr || WhyUnread(path) == UnreadFile::kMissing) return ProjectFileRead::kMissing;
    Mark(path);
    if (FirstTellingOf(path)) TellUser(path, error);
    return ProjectFileRead::kKept;
}

ProjectFileRead ReadProjectFile(const wchar_t* path, MemoryStream* into) {
    into->Clear();
    if (path == nullptr) return ProjectFileRead::kMissing;
    if (IsKeptFile(path)) return ProjectFileRead::kKept;
    SetLastError(ERROR_SUCCESS);
    if (into->LoadFrom(path)) return ProjectFileRead::kRead;
    return ProjectFileNotRead(path);
}

void KeepProjectFile(const wchar_t* path) {
    if (path != nullptr) Mark(path);
}

void HoldKeptContent(const wchar_t* path, const void* bytes, std::size_t size) {
    if (path == nullptr) return;
    KeptFiles& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    const auto mark = kept.paths.find(KeyOf(path));
    if (mark == kept.paths.end()) return;
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    mark->second.held.emplace(first, first + (bytes != nullptr ? size : 0));
    mark->second.edited = false;
}

void KeptContentEdited(const wchar_t* path) {
    if (path == nullptr) return;
    KeptFiles& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    const auto mark = kept.paths.find(KeyOf(path));
    if (mark != kept.paths.end()) mark->second.edited = true;
}

KeptContent CompareKeptContent(const wchar_t* path, const void* bytes, std::size_t size) {
    if (path == nullptr) return KeptContent::kNotKept;
    KeptFiles& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    const auto mark = kept.paths.find(KeyOf(path));
    if (mark == kept.paths.end()) return KeptContent::kNotKept;
    if (mark->second.edited) return KeptContent::kEdited;
    const std::optional<std::vector<std::uint8_t>>& held = mark->second.held;
    if (!held.has_value() || bytes == nullptr) return KeptContent::kUnedited;
    const bool same = held->size() == size && (size == 0 || std::memcmp(held->data(), bytes, size) == 0);
    return same ? KeptContent::kUnedited : KeptContent::kEdited;
}

bool FirstTellingOf(const wchar_t* path) {
    if (path == nullptr) return false;
    KeptFiles& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    return kept.told.insert(KeyOf(path)).second;
}

std::wstring ProjectFileName(const wchar_t* path) {
    if (path == nullptr) return {};
    const std::wstring full(path);
    const std::size_t slash = full.find_last_of(L"\\/");
    return slash == std::wstring::npos ? full : full.substr(slash + 1);
}

bool IsKeptFile(const wchar_t* path) {
    if (path == nullptr) return false;
    KeptFiles& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    return !kept.paths.empty() && kept.paths.count(KeyOf(path)) != 0;
}

void ReplaceKeptFile(const wchar_t* path) {
    if (path == nullptr) return;
    KeptFiles& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    kept.paths.erase(KeyOf(path));
}

void ForgetKeptFiles() {
    KeptFiles& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    kept.paths.clear();
    kept.told.clear();
}

bool RemoveProjectFile(const wchar_t* path) {
    if (path == nullptr || IsKeptFile(path)) return true;
    if (DeleteFileW(path)) return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

} // namespace sys
