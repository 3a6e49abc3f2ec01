/*
 * Finds out whether a file is in use by trying to open it exclusively and reading the error when
 * that fails. The handle is closed at once, so the answer describes that moment only and reserves
 * nothing.
 */
#include "tolvek/sys/stream/file_lock.h"

#include <iostream>

#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file.h"

namespace sys {

namespace {

constexpr DWORD kSharingViolation = 32;
constexpr DWORD kLockViolation = 33;

// The first call measures, the second fills; the explicit length keeps the terminator out of the
// count.
std::string Narrow(const std::wstring& text) {
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

} // namespace

int IsFileLocked(const std::wstring& path) {
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        std::cerr << "错误：文件不存在或路径无效 -> " << Narrow(path) << std::endl;
        return -1;
    }
    // Share mode 0 makes any other open handle a sharing violation; OPEN_EXISTING never creates
    // the file.
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return 0;
    }
    // Taken before the output below can change it. A read-only file gives access denied, hence 2.
    const DWORD error = GetLastError();
    if (error == kSharingViolation || error == kLockViolation) return 1;
    std::cerr << "检测失败，错误码：" << error << " -> " << Narrow(path) << std::endl;
    return 2;
}

} // namespace sys
