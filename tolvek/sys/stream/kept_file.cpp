// The marks of kept project files, and the one message that tells the user of each.
#include "tolvek/sys/stream/kept_file.h"

#include <mutex>
#include <set>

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

struct KeptFiles {
    std::mutex lock;
    std::set<std::wstring> paths;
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

std::wstring FileName(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

void TellUser(const wchar_t* path, DWORD error) {
    const std::wstring full(path);
    const std::wstring text = FileName(full) + L"无法读取：" + FileErrorText(error) +
                              L"\n其中的内容未载入；保存工程时不改写该文件。\n" + full;
    if (Application* app = AppInstance()) app->ShowMessage(text.c_str(), kCaption, MB_OK | MB_ICONWARNING);
}

// Marks the file; true when it was not marked before.
bool Mark(const wchar_t* path) {
    KeptFiles& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    return kept.paths.insert(KeyOf(path)).second;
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
    case ERROR_READ_FAULT: return L"系统无法从指定的设备上读取。";
    case ERROR_GEN_FAILURE: return L"连到系统上的设备没有发挥作用。";
    case ERROR_SHARING_VIOLATION: return L"另一个程序正在使用此文件，进程无法访问。";
    case ERROR_INVALID_PARAMETER: return L"参数错误。";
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
    if (Mark(path)) TellUser(path, error);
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
}

bool RemoveProjectFile(const wchar_t* path) {
    if (path == nullptr || IsKeptFile(path)) return true;
    if (DeleteFileW(path)) return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

} // namespace sys
