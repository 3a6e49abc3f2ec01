#include "tolvek/sys/model/daily_backup.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "platform/kernel/file.h"
#include "tolvek/sys/model/model_paths.h"
#include "tolvek/sys/model/recycle_bin.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

constexpr std::size_t kKeptBackups = 5; // beyond these the oldest goes before a new one comes
constexpr wchar_t kBackupFolder[] = L"备份";

// 100 ns units from 1601-01-01 to 1970-01-01.
constexpr std::uint64_t kUnixEpochFileTime = 116444736000000000ull;

std::time_t ToTime(const FILETIME& ft) {
    const std::uint64_t t = (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    return t < kUnixEpochFileTime ? 0 : static_cast<std::time_t>((t - kUnixEpochFileTime) / 10000000ull);
}

bool SameDay(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

// The calendar day before the day of t (not t minus 24 hours, which names the wrong day
// around a change of daylight saving time).
std::tm DayBefore(const std::tm& day) {
    std::tm before{};
    before.tm_year = day.tm_year;
    before.tm_mon = day.tm_mon;
    before.tm_mday = day.tm_mday - 1;
    before.tm_hour = 12;
    before.tm_isdst = -1;
    std::mktime(&before); // normalises the day, month and year
    return before;
}

// The creation time of the file; where the file system keeps none, the platform answers
// the earlier of its change and write times.
bool CreationTime(const wchar_t* path, FILETIME& out) {
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool ok = GetFileTime(file, &out, nullptr, nullptr) != FALSE;
    CloseHandle(file);
    return ok;
}

// Names compare by their UTF-16 code units, as the backups have always been ordered.
std::u16string Utf16(const std::wstring& text) {
    std::u16string out;
    for (wchar_t wc : text) {
        const auto c = static_cast<std::uint32_t>(wc);
        if (c >= 0x10000 && c <= 0x10FFFF) {
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

// The "*.raro" files of the folder (sub-folders left out), sorted.
std::vector<std::wstring> ModelFilesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    HANDLE find = FindFirstFileW((folder + L"\\*.raro").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.emplace_back(found.cFileName);
    } while (FindNextFileW(find, &found));
    FindClose(find);
    std::sort(names.begin(), names.end(),
              [](const std::wstring& a, const std::wstring& b) { return Utf16(a) < Utf16(b); });
    return names;
}

// Copies through memory, so that the copy is whole or absent.
void CopyModel(const wchar_t* model, const std::wstring& backup) {
    if (const std::unique_ptr<MemoryStream> bytes = MemoryStream::LoadFile(model))
        bytes->SaveFile(backup.c_str());
}

} // namespace

void DailyBackupAt(const wchar_t* modelPath, std::time_t now) {
    if (!modelPath || !*modelPath || IsNetworkPath(modelPath)) return;
    std::tm today{};
    if (!localtime_r(&now, &today)) return;
    FILETIME creation{};
    if (!CreationTime(modelPath, creation)) return;
    const std::time_t created = ToTime(creation);
    std::tm createdDay{};
    if (!localtime_r(&created, &createdDay) || SameDay(createdDay, today)) return;

    const std::wstring model(modelPath);
    const std::wstring folder = FolderOf(model) + kBackupFolder;
    const std::tm yesterday = DayBefore(today);
    wchar_t date[64];
    std::swprintf(date, sizeof date / sizeof date[0], L"(%d%02d%02d).raro", yesterday.tm_year + 1900,
                  yesterday.tm_mon + 1, yesterday.tm_mday);
    const std::wstring backup = folder + L"\\" + BaseNameOf(model) + date;

    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (CreateDirectoryW(folder.c_str(), nullptr)) CopyModel(modelPath, backup);
        return;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
        GetFileAttributesW(backup.c_str()) != INVALID_FILE_ATTRIBUTES)
        return;

    const std::vector<std::wstring> names = ModelFilesIn(folder);
    if (names.empty()) {
        CopyModel(modelPath, backup);
        return;
    }
    if (names.size() > kKeptBackups) MoveToRecycleBin(folder + L"\\" + names.front());
    const std::unique_ptr<MemoryStream> current = MemoryStream::LoadFile(modelPath);
    if (!current) return;
    const std::wstring newest = folder + L"\\" + names.back();
    const std::unique_ptr<MemoryStream> last = MemoryStream::LoadFile(newest.c_str());
    if (last && current->Equals(last.get()))
        MoveFileExW(newest.c_str(), backup.c_str(), 0);
    else
        current->SaveFile(backup.c_str());
}

} // namespace sys
