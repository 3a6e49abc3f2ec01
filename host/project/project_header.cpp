// The project header "<name>.zaz" (format at the top of project_header.h).
#include "host/project/project_header.h"

#include <algorithm>
#include <memory>

#include "host/shell/release_date.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "tolvek/sys/model/model_paths.h"
#include "tolvek/sys/net/network_file.h"
#include "tolvek/sys/stream/local_file_reading.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

constexpr char kMagic[] = "BUILD002-";
constexpr std::size_t kMagicSize = 9;
constexpr std::size_t kDateOffset = 9;
constexpr std::size_t kDateSize = 10;
constexpr std::size_t kHeaderSize = kMagicSize + kDateSize;

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The date at bytes..bytes+size, which must hold the whole "YYYY.MM.DD" form: the parser
// stops at the first character out of place, so it is handed a terminated copy.
bool ParseDate(const char* bytes, std::size_t size, Date& out) {
    if (size < kDateSize)
        return false;
    const std::string text(bytes, kDateSize);
    return ParseReleaseDate(text.c_str(), &out.year, &out.month, &out.day);
}

} // namespace

bool ReadProjectHeaderStart(const wchar_t* path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (sys::IsNetworkPath(path)) {
        std::unique_ptr<sys::MemoryStream> start =
            sys::LoadNetworkFileStart(path, static_cast<std::uint32_t>(kProjectHeaderReadLimit));
        if (!start) return false;
        bytes.assign(start->Data(), start->Data() + start->Size());
        return true;
    }
    HANDLE file = sys::OpenForReading(path);
    if (file == INVALID_HANDLE_VALUE) return false;
    // A file of no length (empty, a pipe) gives no bytes: nothing is waited for.
    LARGE_INTEGER length{};
    const std::uint32_t size =
        GetFileSizeEx(file, &length) && length.QuadPart > 0
            ? static_cast<std::uint32_t>(std::min<LONGLONG>(length.QuadPart, kProjectHeaderReadLimit))
            : 0;
    bytes.resize(size);
    const std::int64_t got = size == 0 ? 0 : sys::ReadUpTo(file, bytes.data(), size);
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (got < 0) {
        bytes.clear();
        SetLastError(error);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(got));
    return true;
}

ProjectHeaderCheck CheckProjectHeader(const std::uint8_t* bytes, std::size_t size, const std::string& releaseDate) {
    if (size > kProjectHeaderReadLimit)
        size = kProjectHeaderReadLimit;
    if (!bytes)
        return ProjectHeaderCheck::kInvalid;
    for (std::size_t i = 0; i < std::min<std::size_t>(size, 7); ++i) {
        if (bytes[i] != static_cast<std::uint8_t>(kMagic[i]))
            return ProjectHeaderCheck::kInvalid;
    }
    if (size < 8)
        return ProjectHeaderCheck::kInvalid;
    // The format digit is compared as the signed byte it was written as.
    if (static_cast<signed char>(bytes[7]) <= '1')
        return ProjectHeaderCheck::kRewrite;
    Date file;
    Date program;
    if (size < kHeaderSize)
        return ProjectHeaderCheck::kInvalid;
    if (!ParseDate(reinterpret_cast<const char*>(bytes) + kDateOffset, size - kDateOffset, file) ||
        !ParseDate(releaseDate.c_str(), releaseDate.size(), program))
        return ProjectHeaderCheck::kInvalid;
    const bool same = file.year == program.year && file.month == program.month && file.day == program.day;
    return same ? ProjectHeaderCheck::kCurrent : ProjectHeaderCheck::kRewrite;
}

std::string ProjectHeaderBytes(const std::string& releaseDate) {
    std::string bytes(kMagic, kMagicSize);
    std::string date = releaseDate.substr(0, kDateSize);
    date.resize(kDateSize, '\0');
    return bytes + date;
}

bool WriteProjectHeader(const wchar_t* path) {
    const std::string bytes = ProjectHeaderBytes(GetReleaseDate());
    sys::MemoryStream stream(30);
    stream.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    // SaveFile writes beside the old header and renames over it.
    return stream.SaveFile(path);
}
