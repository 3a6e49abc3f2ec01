// The extraction layer over minizip: sources as minizip file functions, item records,
// lookup and extraction. The archive is outside input: every size the reader takes from it
// is checked against the bytes that are there, and item names are cut down until they
// cannot lead out of the folder they are extracted into.
#include "host/project/archive_reader.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <unzip.h>

#include "host/project/archive_folder_path.h"
#include "host/project/archive_item_stream.h"
#include "host/project/archive_names.h"

std::uint32_t lastArchiveResult = kArchiveOk;

namespace {

constexpr std::uint32_t kBufferBytes = 16384;
constexpr DWORD kSystemAttribute = 0x04;
constexpr std::uint64_t kUnixEpochInFileTime = 11644473600ull; // seconds from 1601 to 1970

FILETIME ToFileTime(std::int64_t unixSeconds) {
    const std::int64_t seconds = unixSeconds + static_cast<std::int64_t>(kUnixEpochInFileTime);
    const std::uint64_t ticks = seconds > 0 ? static_cast<std::uint64_t>(seconds) * 10000000ull : 0;
    return FILETIME{static_cast<DWORD>(ticks & 0xffffffffu), static_cast<DWORD>(ticks >> 32)};
}

// The MS-DOS date and time (date in the high word) as local time, to UTC.
FILETIME DosTimeToUtc(uLong dosDate) {
    std::tm local{};
    local.tm_mday = static_cast<int>((dosDate >> 16) & 0x1f);
    local.tm_mon = static_cast<int>((dosDate >> 21) & 0x0f) - 1;
    local.tm_year = static_cast<int>((dosDate >> 25) & 0x7f) + 80;
    local.tm_hour = static_cast<int>((dosDate >> 11) & 0x1f);
    local.tm_min = static_cast<int>((dosDate >> 5) & 0x3f);
    local.tm_sec = static_cast<int>((dosDate & 0x1f) * 2);
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    return t == static_cast<std::time_t>(-1) ? FILETIME{} : ToFileTime(static_cast<std::int64_t>(t));
}

DWORD WindowsAttributes(uLong versionMadeBy, uLong external) {
    const uLong host = (versionMadeBy >> 8) & 0xff;
    if (host == 0 || host == 7 || host == 11 || host == 14)
        return static_cast<DWORD>(external &
                                  (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | kSystemAttribute |
                                   FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE));
    DWORD attributes = FILE_ATTRIBUTE_ARCHIVE;
    if (external & (1ul << 30)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (!(external & (1ul << 23))) attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes;
}

std::uint32_t ReadLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The "UT" record of the extra field, when there is one, overrides the times it carries.
void ApplyExtendedTimes(const std::vector<std::uint8_t>& extra, ArchiveEntry& entry) {
    std::size_t at = 0;
    while (extra.size() - at >= 5) {
        const std::size_t size =
            static_cast<std::size_t>(extra[at + 2]) | static_cast<std::size_t>(extra[at + 3]) << 8;
        if (extra[at] == 'U' && extra[at + 1] == 'T') {
            const std::uint8_t flags = extra[at + 4];
            std::size_t field = at + 5;
            FILETIME* targets[3] = {&entry.writeTime, &entry.accessTime, &entry.creationTime};
            for (int bit = 0; bit < 3; ++bit) {
                if (!(flags & (1u << bit))) continue;
                if (field + 4 <= extra.size())
                    *targets[bit] = ToFileTime(static_cast<std::int32_t>(ReadLe32(extra.data() + field)));
                field += 4;
            }
            return;
        }
        at += 4 + size;
        if (at > extra.size()) return;
    }
}

} // namespace

// The archive's bytes as minizip reads them: a memory block, or a file handle from the
// position it had when the archive was opened (offsets count from there).
struct ArchiveReader::Source {
    int kind = 0;
    const std::uint8_t* data = nullptr;
    std::uint64_t size = 0;
    std::uint64_t position = 0;
    HANDLE file = INVALID_HANDLE_VALUE;
    bool ownsFile = false;
    std::uint64_t base = 0;

    ~Source() {
        if (ownsFile && file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }

    bool FilePosition(std::uint64_t& at) const {
        LONG high = 0;
        const DWORD low = SetFilePointer(file, 0, &high, FILE_CURRENT);
        if (low == INVALID_SET_FILE_POINTER && GetLastError() != ERROR_SUCCESS) return false;
        at = static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32 | low;
        return true;
    }

    bool FileSeek(std::int64_t distance, DWORD method) const {
        LONG high = static_cast<LONG>(distance >> 32);
        SetLastError(ERROR_SUCCESS);
        const DWORD low = SetFilePointer(file, static_cast<LONG>(distance & 0xffffffff), &high, method);
        return !(low == INVALID_SET_FILE_POINTER && GetLastError() != ERROR_SUCCESS);
    }

    static voidpf ZCALLBACK OpenFn(voidpf opaque, const void*, int) { return opaque; }

    static uLong ZCALLBACK ReadFn(voidpf opaque, voidpf, void* buffer, uLong n) {
        auto* s = static_cast<Source*>(opaque);
        if (s->kind == kArchiveMemory) {
            const std::uint64_t left = s->position < s->size ? s->size - s->position : 0;
            const auto take = static_cast<uLong>(std::min<std::uint64_t>(n, left));
            if (take > 0) std::memcpy(buffer, s->data + s->position, take);
            s->position += take;
            return take;
        }
        DWORD read = 0;
        if (!ReadFile(s->file, buffer, static_cast<DWORD>(n), &read, nullptr)) return 0;
        return read;
    }

    static uLong ZCALLBACK WriteFn(voidpf, voidpf, const void*, uLong) { return 0; }

    static ZPOS64_T ZCALLBACK TellFn(voidpf opaque, voidpf) {
        auto* s = static_cast<Source*>(opaque);
        if (s->kind == kArchiveMemory) return s->position;
        std::uint64_t at = 0;
        if (!s->FilePosition(at) || at < s->base) return static_cast<ZPOS64_T>(-1);
        return at - s->base;
    }

    static long ZCALLBACK SeekFn(voidpf opaque, voidpf, ZPOS64_T offset, int origin) {
        auto* s = static_cast<Source*>(opaque);
        if (s->kind == kArchiveMemory) {
            std::uint64_t from = 0;
            if (origin == ZLIB_FILEFUNC_SEEK_CUR)
                from = s->position;
            else if (origin == ZLIB_FILEFUNC_SEEK_END)
                from = s->size;
            else if (origin != ZLIB_FILEFUNC_SEEK_SET)
                return -1;
            // minizip passes backward moves from the end as a wrapped unsigned offset.
            const std::uint64_t target = from + offset;
            if (target > s->size) return -1;
            s->position = target;
            return 0;
        }
        const auto distance = static_cast<std::int64_t>(offset);
        if (origin == ZLIB_FILEFUNC_SEEK_SET)
            return s->FileSeek(static_cast<std::int64_t>(s->base) + distance, FILE_BEGIN) ? 0 : -1;
        if (origin == ZLIB_FILEFUNC_SEEK_CUR) return s->FileSeek(distance, FILE_CURRENT) ? 0 : -1;
        if (origin == ZLIB_FILEFUNC_SEEK_END) return s->FileSeek(distance, FILE_END) ? 0 : -1;
        return -1;
    }

    static int ZCALLBACK CloseFn(voidpf, voidpf) { return 0; }
    static int ZCALLBACK ErrorFn(voidpf, voidpf) { return 0; }
};

ArchiveReader::ArchiveReader(const char* password) {
    if (password) {
        password_.assign(password, password + std::strlen(password) + 1);
        hasPassword_ = true;
    }
}

ArchiveReader::~ArchiveReader() {
    CloseOpenItem();
    if (zip_) unzClose(static_cast<unzFile>(zip_));
}

int ArchiveReader::ItemCount() const {
    if (!zip_) return 0;
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(static_cast<unzFile>(zip_), &info) != UNZ_OK) return 0;
    return static_cast<int>(std::min<ZPOS64_T>(info.number_entry, 0x7fffffff));
}

void ArchiveReader::CloseOpenItem() {
    item_.Close();
    openItem_ = -1;
}

const char* ArchiveReader::Password() const {
    return hasPassword_ ? password_.data() : nullptr;
}

std::uint32_t ArchiveReader::Open(const void* source, std::uint32_t length, int kind) {
    if (zip_ || openItem_ >= 0) return kArchiveAlreadyOpen;

    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error) return kArchiveCannotOpen;
    rootFolder_ = current.wstring();
    if (rootFolder_.empty() || (rootFolder_.back() != L'\\' && rootFolder_.back() != L'/'))
        rootFolder_ += L'\\';
    if (rootFolder_.size() >= kArchiveNameUnits) return kArchiveBadArgument;

    auto s = std::make_unique<Source>();
    s->kind = kind;
    if (kind == kArchiveHandle) {
        s->file = const_cast<HANDLE>(source);
        if (s->file == nullptr || s->file == INVALID_HANDLE_VALUE || !s->FilePosition(s->base))
            return kArchiveCannotSeek;
    } else if (kind == kArchiveFileName) {
        if (source == nullptr) return kArchiveCannotOpen;
        s->file = CreateFileW(static_cast<const wchar_t*>(source), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (s->file == INVALID_HANDLE_VALUE) return kArchiveCannotOpen;
        s->ownsFile = true;
    } else if (kind == kArchiveMemory) {
        if (source == nullptr && length > 0) return kArchiveBadArgument;
        s->data = static_cast<const std::uint8_t*>(source);
        s->size = length;
    } else {
        return kArchiveBadArgument;
    }

    zlib_filefunc64_def functions{};
    functions.zopen64_file = &Source::OpenFn;
    functions.zread_file = &Source::ReadFn;
    functions.zwrite_file = &Source::WriteFn;
    functions.ztell64_file = &Source::TellFn;
    functions.zseek64_file = &Source::SeekFn;
    functions.zclose_file = &Source::CloseFn;
    functions.zerror_file = &Source::ErrorFn;
    functions.opaque = s.get();
    unzFile zip = unzOpen2_64("archive", &functions);
    if (!zip) return kArchiveCannotOpen;
    source_ = std::move(s);
    zip_ = zip;
    current_ = 0;
    return kArchiveOk;
}

std::uint32_t ArchiveReader::MoveTo(int index) {
    auto zip = static_cast<unzFile>(zip_);
    if (index < current_) {
        if (unzGoToFirstFile(zip) != UNZ_OK) return kArchiveBadLocalHeader;
        current_ = 0;
    }
    while (current_ < index) {
        if (unzGoToNextFile(zip) != UNZ_OK) return kArchiveBadLocalHeader;
        ++current_;
    }
    return kArchiveOk;
}

std::uint32_t ArchiveReader::GetItem(int index, ArchiveEntry* entry) {
    const int count = ItemCount();
    if (index < -1 || index >= count) return kArchiveBadArgument;
    CloseOpenItem();
    ArchiveEntry fresh;
    if (index == cachedIndex_ && index != -1) {
        if (entry) *entry = cached_;
        return kArchiveOk;
    }
    if (index == -1) {
        fresh.index = count;
        if (entry) *entry = fresh;
        return kArchiveOk;
    }
    if (const std::uint32_t moved = MoveTo(index); moved != kArchiveOk) return moved;

    auto zip = static_cast<unzFile>(zip_);
    unz_file_info64 info{};
    char name[kArchiveNameUnits] = {};
    if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK)
        return kArchiveBadLocalHeader;
    // The local header, read raw (no password, no inflating), gives the extra field.
    if (unzOpenCurrentFile2(zip, nullptr, nullptr, 1) != UNZ_OK) return kArchiveBadLocalHeader;
    std::vector<std::uint8_t> extra;
    const int extraSize = unzGetLocalExtrafield(zip, nullptr, 0);
    if (extraSize < 0) {
        unzCloseCurrentFile(zip);
        return kArchiveBadExtraField;
    }
    extra.resize(static_cast<std::size_t>(extraSize));
    if (extraSize > 0 &&
        unzGetLocalExtrafield(zip, extra.data(), static_cast<unsigned>(extraSize)) != extraSize) {
        unzCloseCurrentFile(zip);
        return kArchiveBadExtraField;
    }
    unzCloseCurrentFile(zip);

    fresh.index = index;
    const std::wstring safe =
        SafeArchiveName(name, std::min<std::size_t>(info.size_filename, sizeof name - 1));
    const std::size_t units = std::min<std::size_t>(safe.size(), kArchiveNameUnits - 1);
    std::copy_n(safe.c_str(), units, fresh.name);
    fresh.name[units] = 0;
    fresh.attributes = WindowsAttributes(info.version, info.external_fa);
    fresh.packedSize = static_cast<std::uint32_t>(info.compressed_size);
    fresh.unpackedSize = static_cast<std::uint32_t>(info.uncompressed_size);
    const FILETIME dos = DosTimeToUtc(info.dosDate);
    fresh.accessTime = fresh.creationTime = fresh.writeTime = dos;
    ApplyExtendedTimes(extra, fresh);

    cached_ = fresh;
    cachedIndex_ = index;
    if (entry) *entry = fresh;
    return kArchiveOk;
}

std::uint32_t ArchiveReader::FindItem(const wchar_t* name, bool ignoreCase, int* index, ArchiveEntry* entry) {
    const auto notFound = [&] {
        if (index) *index = -1;
        if (entry) *entry = ArchiveEntry{};
        return kArchiveNoItem;
    };
    if (!zip_ || name == nullptr) return notFound();
    char utf8[kArchiveNameUnits];
    const int n = WideCharToMultiByte(CP_UTF8, 0, name, -1, utf8, sizeof utf8, nullptr, nullptr);
    if (n <= 0) return notFound();
    CloseOpenItem();
    auto zip = static_cast<unzFile>(zip_);
    if (unzLocateFile(zip, utf8, ignoreCase ? 2 : 1) != UNZ_OK) {
        // minizip may have left the first item current.
        unz_file_pos at{};
        current_ = unzGetFilePos(zip, &at) == UNZ_OK ? static_cast<int>(at.num_of_file) : 0;
        return notFound();
    }
    unz_file_pos at{};
    if (unzGetFilePos(zip, &at) != UNZ_OK) return notFound();
    current_ = static_cast<int>(at.num_of_file);
    if (index) *index = current_;
    return entry ? GetItem(current_, entry) : kArchiveOk;
}

std::uint32_t ArchiveReader::ExtractItem(int index, void* target, std::uint32_t length, int kind,
                                         std::uint32_t* extracted) {
    if (extracted) *extracted = 0;
    if (!zip_) return kArchiveBadArgument;
    if (kind == kArchiveHandle || kind == kArchiveFileName) return ExtractToFile(index, target, kind);
    if (kind == kArchiveMemory) return ExtractToMemory(index, target, length, extracted);
    return kArchiveBadArgument;
}

std::uint32_t ArchiveReader::ExtractToFile(int index, const void* target, int kind) {
    CloseOpenItem();
    if (index < 0 || index >= ItemCount() || target == nullptr) return kArchiveBadArgument;
    if (const std::uint32_t moved = MoveTo(index); moved != kArchiveOk) return moved;
    ArchiveEntry entry;
    if (const std::uint32_t got = GetItem(index, &entry); got != kArchiveOk) return got;

    HANDLE file = INVALID_HANDLE_VALUE;
    bool ownsFile = false;
    // A named target is written beside itself and renamed into place once the item came
    // whole: a failed extraction leaves no partial file, and a file it would replace stays.
    std::wstring finalPath;
    std::wstring partial;
    if (kind == kArchiveFileName) {
        const std::wstring path = static_cast<const wchar_t*>(target);
        if (!StaysBelowFolder(path)) return kArchiveBadArgument;
        const bool absolute = IsAbsoluteArchivePath(path);
        const std::size_t split = path.find_last_of(L"\\/");
        const std::wstring folder = split == std::wstring::npos ? std::wstring() : path.substr(0, split + 1);
        const std::wstring full = absolute ? path : rootFolder_ + path;
        if (full.size() >= kArchiveNameUnits) return kArchiveBadArgument;
        const wchar_t* root = absolute ? nullptr : rootFolder_.c_str();
        if (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) {
            EnsureFolderPath(root, path.c_str());
            return kArchiveOk;
        }
        EnsureFolderPath(root, folder.c_str());
        // What could not be created over before cannot be replaced now: a folder, or a file
        // marked read-only.
        const DWORD existing = GetFileAttributesW(full.c_str());
        if (existing != INVALID_FILE_ATTRIBUTES &&
            (existing & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
            return kArchiveCannotOpen;
        const DWORD attributes = entry.attributes & ~FILE_ATTRIBUTE_DIRECTORY;
        finalPath = full;
        partial = full + L".~part";
        file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           attributes ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return kArchiveCannotOpen;
        ownsFile = true;
    } else {
        if (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) return kArchiveOk;
        file = const_cast<HANDLE>(target);
    }

    std::uint32_t result = item_.Open(zip_, Password());
    if (result == kArchiveOk) {
        if (buffer_.empty()) buffer_.resize(kBufferBytes);
        for (;;) {
            const int got = item_.Read(buffer_.data(), kBufferBytes);
            if (got < 0 || (got == 0 && !item_.AtEnd())) {
                result = kArchiveInflateFailed;
                break;
            }
            if (got == 0) break;
            DWORD written = 0;
            if (!WriteFile(file, buffer_.data(), static_cast<DWORD>(got), &written, nullptr) ||
                written != static_cast<DWORD>(got)) {
                result = kArchiveWriteFailed;
                break;
            }
        }
        // Only a whole item whose check sum matches is a success.
        if (!item_.Close() && result == kArchiveOk) result = kArchiveInflateFailed;
    }
    if (result == kArchiveOk) SetFileTime(file, &entry.creationTime, &entry.accessTime, &entry.writeTime);
    if (ownsFile) {
        // The close puts the bytes on the disk: one that fails is a failed write.
        if (!CloseHandle(file) && result == kArchiveOk) result = kArchiveWriteFailed;
        if (result == kArchiveOk && !MoveFileExW(partial.c_str(), finalPath.c_str(), MOVEFILE_REPLACE_EXISTING))
            result = kArchiveWriteFailed;
        if (result != kArchiveOk) {
            SetFileAttributesW(partial.c_str(), FILE_ATTRIBUTE_NORMAL); // a read-only item's file
            DeleteFileW(partial.c_str());
        }
    }
    return result;
}

std::uint32_t ArchiveReader::ExtractToMemory(int index, void* buffer, std::uint32_t size,
                                             std::uint32_t* extracted) {
    if (buffer == nullptr || size == 0 || index < 0 || index >= ItemCount()) return kArchiveBadArgument;
    if (openItem_ != index || !item_.IsOpen()) {
        CloseOpenItem();
        if (const std::uint32_t moved = MoveTo(index); moved != kArchiveOk) return moved;
        if (const std::uint32_t opened = item_.Open(zip_, Password()); opened != kArchiveOk) return opened;
        openItem_ = index;
    }
    const int got = item_.Read(buffer, size);
    if (got > 0 && extracted) *extracted = static_cast<std::uint32_t>(got);
    const bool atEnd = got >= 0 && item_.AtEnd();
    if (got <= 0 || atEnd) {
        // The item's end, or an error: the next call starts it over. The check sum is
        // tested when the whole item has been read.
        const bool whole = item_.Close();
        openItem_ = -1;
        return atEnd && whole ? kArchiveOk : kArchiveInflateFailed;
    }
    return kArchiveMoreData;
}

std::unique_ptr<ArchiveHandle> OpenArchive(const void* source, std::uint32_t length, int kind,
                                           const char* password) {
    auto handle = std::make_unique<ArchiveHandle>();
    handle->reader = std::make_unique<ArchiveReader>(password);
    lastArchiveResult = handle->reader->Open(source, length, kind);
    if (lastArchiveResult != kArchiveOk) return nullptr;
    return handle;
}

std::unique_ptr<ArchiveHandle> OpenArchiveFromMemory(const void* data, std::uint32_t length,
                                                     const char* password) {
    return OpenArchive(data, length, kArchiveMemory, password);
}

namespace {

std::uint32_t CheckHandle(const ArchiveHandle* handle) {
    if (handle == nullptr) return kArchiveBadArgument;
    if (handle->kind != 1 || !handle->reader) return kArchiveNotReader;
    return kArchiveOk;
}

} // namespace

std::uint32_t FindArchiveItem(ArchiveHandle* handle, const wchar_t* name, bool ignoreCase, int* index,
                              ArchiveEntry* entry) {
    lastArchiveResult = CheckHandle(handle);
    if (lastArchiveResult == kArchiveOk)
        lastArchiveResult = handle->reader->FindItem(name, ignoreCase, index, entry);
    return lastArchiveResult;
}

std::uint32_t ExtractArchiveItem(ArchiveHandle* handle, int index, void* target, std::uint32_t length,
                                 int kind) {
    lastArchiveResult = CheckHandle(handle);
    if (lastArchiveResult == kArchiveOk)
        lastArchiveResult = handle->reader->ExtractItem(index, target, length, kind);
    return lastArchiveResult;
}

std::uint32_t ExtractArchiveItemToMemory(ArchiveHandle* handle, int index, void* buffer, std::uint32_t size,
                                         std::uint32_t* extracted) {
    if (extracted) *extracted = 0;
    lastArchiveResult = CheckHandle(handle);
    if (lastArchiveResult == kArchiveOk)
        lastArchiveResult = handle->reader->ExtractItem(index, buffer, size, kArchiveMemory, extracted);
    return lastArchiveResult;
}
