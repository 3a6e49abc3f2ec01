// The steps of reading a local file whole, shared by the stream's whole-file loads and the
// file arrival (file_arrival.h).
#pragma once

#include <cstdint>

#include "platform/kernel/file.h"

namespace sys {

// Every file is opened sharing everything, as other programs open the project's files too.
constexpr DWORD kFileShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr wchar_t kFileBusyText[] = L"文件被其它程序占用!";

// Opens a local file for reading; a file that another program holds mapped is said so.
HANDLE OpenForReading(const wchar_t* path);
// The length of an open file when a stream can hold it whole (1 byte to 4 GiB - 1); 0 otherwise.
std::uint32_t LoadableSize(HANDLE file);
// Reads until size bytes are in or the file ends (it became shorter since its size was
// taken); the count read, or -1 when a read fails. Its callers keep the read's error as the
// last error past the close, so that the user can be told why.
std::int64_t ReadUpTo(HANDLE file, std::uint8_t* data, std::uint32_t size);

} // namespace sys
