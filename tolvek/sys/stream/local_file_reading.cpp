#include "tolvek/sys/stream/local_file_reading.h"

#include "platform/kernel/error.h"
#include "tolvek/sys/app/host_hooks.h"

namespace sys {

HANDLE OpenForReading(const wchar_t* path) {
    const HANDLE file = CreateFileW(path, GENERIC_READ, kFileShareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_USER_MAPPED_FILE)
        ShowHostWarning(kFileBusyText, L"打开文件");
    return file;
}

std::uint32_t LoadableSize(HANDLE file) {
    LARGE_INTEGER length{};
    if (!GetFileSizeEx(file, &length)) return 0;
    if (length.QuadPart <= 0 || length.QuadPart > static_cast<LONGLONG>(UINT32_MAX)) return 0;
    return static_cast<std::uint32_t>(length.QuadPart);
}

std::int64_t ReadUpTo(HANDLE file, std::uint8_t* data, std::uint32_t size) {
    std::uint32_t total = 0;
    while (total < size) {
        DWORD got = 0;
        if (!ReadFile(file, data + total, size - total, &got, nullptr) || got > size - total) return -1;
        if (got == 0) break;
        total += got;
    }
    return total;
}

} // namespace sys
