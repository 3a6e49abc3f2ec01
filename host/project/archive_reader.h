// ArchiveReader and its handle-based functions: items read out of zip archives (a file, an
// open file handle or a block of memory). The zip structures, inflating and the traditional
// zip encryption are minizip's and zlib's; this layer adds the sources, item records with
// safe names and Windows times and attributes, lookup by name, extraction and result codes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/project/archive_item_stream.h"
#include "platform/windows.h"

// Result codes of every archive operation; 0 is success.
inline constexpr std::uint32_t kArchiveOk = 0;
inline constexpr std::uint32_t kArchiveCannotOpen = 0x200;     // source not an archive, or target not created
inline constexpr std::uint32_t kArchiveWriteFailed = 0x400;
inline constexpr std::uint32_t kArchiveNoItem = 0x500;
inline constexpr std::uint32_t kArchiveMoreData = 0x600;       // memory target full, the item goes on
inline constexpr std::uint32_t kArchiveBadLocalHeader = 0x700;
inline constexpr std::uint32_t kArchiveBadExtraField = 0x800;
inline constexpr std::uint32_t kArchiveBadPassword = 0x1000;
inline constexpr std::uint32_t kArchiveBadArgument = 0x10000;
inline constexpr std::uint32_t kArchiveNotReader = 0x80000;
inline constexpr std::uint32_t kArchiveAlreadyOpen = 0x1000000;
inline constexpr std::uint32_t kArchiveCannotSeek = 0x2000000;
inline constexpr std::uint32_t kArchiveInflateFailed = 0x5000000;

// Source and target kinds.
inline constexpr int kArchiveHandle = 1; // an open file handle, used from its current position
inline constexpr int kArchiveFileName = 2;
inline constexpr int kArchiveMemory = 3;

// The result of the last handle-level operation (open, find, extract).
extern std::uint32_t lastArchiveResult;

inline constexpr int kArchiveNameUnits = 260;

struct ArchiveEntry {
    int index = -1; // for the pseudo-index -1: the number of items
    wchar_t name[kArchiveNameUnits] = {}; // never leads out of the folder it is extracted into
    DWORD attributes = 0;                  // FILE_ATTRIBUTE_* bits
    FILETIME accessTime{};
    FILETIME creationTime{};
    FILETIME writeTime{};
    std::uint32_t packedSize = 0;
    std::uint32_t unpackedSize = 0;
};

class ArchiveReader {
public:
    // The password (8-bit) is copied; null: none.
    explicit ArchiveReader(const char* password);
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    // source: a HANDLE (kind 1), a NUL-terminated wide file name (kind 2) or the bytes of a
    // memory block of length bytes (kind 3), which must outlive the reader.
    std::uint32_t Open(const void* source, std::uint32_t length, int kind);
    std::uint32_t GetItem(int index, ArchiveEntry* entry);
    std::uint32_t FindItem(const wchar_t* name, bool ignoreCase, int* index, ArchiveEntry* entry);
    // target: a HANDLE (kind 1), a wide path (kind 2, relative paths below the root folder)
    // or a buffer of length bytes (kind 3; 0x600 asks for another call with the same index).
    // For kind 3, *extracted (when given) receives the bytes this call put into the buffer.
    std::uint32_t ExtractItem(int index, void* target, std::uint32_t length, int kind,
                              std::uint32_t* extracted = nullptr);

    int ItemCount() const;
    const std::wstring& RootFolder() const { return rootFolder_; }

private:
    struct Source;

    void CloseOpenItem();
    const char* Password() const;
    std::uint32_t MoveTo(int index);
    std::uint32_t ExtractToFile(int index, const void* target, int kind);
    std::uint32_t ExtractToMemory(int index, void* buffer, std::uint32_t size, std::uint32_t* extracted);

    std::unique_ptr<Source> source_;
    void* zip_ = nullptr; // minizip's reader
    int current_ = 0;     // minizip's current item
    ArchiveItemStream item_;
    int openItem_ = -1;   // the item open for reading
    std::wstring rootFolder_;
    std::vector<char> password_;
    bool hasPassword_ = false;
    std::vector<std::uint8_t> buffer_;
    ArchiveEntry cached_;
    int cachedIndex_ = -1;
};

struct ArchiveHandle {
    int kind = 1; // 1: a reader
    std::unique_ptr<ArchiveReader> reader;
};

// Null when the archive cannot be opened (lastArchiveResult tells why).
std::unique_ptr<ArchiveHandle> OpenArchive(const void* source, std::uint32_t length, int kind, const char* password);
std::unique_ptr<ArchiveHandle> OpenArchiveFromMemory(const void* data, std::uint32_t length, const char* password);
std::uint32_t FindArchiveItem(ArchiveHandle* handle, const wchar_t* name, bool ignoreCase, int* index,
                              ArchiveEntry* entry);
std::uint32_t ExtractArchiveItem(ArchiveHandle* handle, int index, void* target, std::uint32_t length, int kind);
// extracted (when given) receives the bytes this call put into the buffer.
std::uint32_t ExtractArchiveItemToMemory(ArchiveHandle* handle, int index, void* buffer, std::uint32_t size,
                                         std::uint32_t* extracted = nullptr);
