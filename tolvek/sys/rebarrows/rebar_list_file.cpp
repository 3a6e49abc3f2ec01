// "料表.lb": writing and reading the manual rebar rows of a project.
//
// Layout (little-endian):
//
// | bytes | content                                                                     |
// |-------|-----------------------------------------------------------------------------|
// | 9     | the ASCII text "RebarRows", no terminator                                   |
// | 1     | version byte, written as 0; the reader ignores its value                    |
// | 4     | int32 number of owners                                                      |
// | var   | per owner: int64 owner (member) handle; int32 number of row tables t; int32 |
// |       | byte length b of the block that follows; the block: t table records        |
// |       | (rebar_row_table.cpp), one after another                                    |
//
// Each owner's tables are read from its own block of b bytes, never from the file beyond
// it, so damage inside one owner's tables cannot reach the owners after it: a table that
// fails ends that owner's tables, and the next owner is read from the end of the block.
// A block length beyond the end of the file, or a file that ends inside an owner's
// handle, count or length, ends the reading; the owners read before stay.
//
// Owners whose member is gone are not written, so their rows end with the next save; so do
// the rows of members whose plug-in was not loaded when the project was opened.
#include "tolvek/sys/rebarrows/rebar_list_file.h"

#include <cstring>
#include <memory>

#include "platform/kernel/file.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

constexpr char kMagic[] = "RebarRows";
constexpr std::uint32_t kMagicLength = 9;
constexpr std::uint32_t kStartCapacity = 1024;

bool IsNetworkPath(const wchar_t* path) {
    return (path[0] == L'I' || path[0] == L'i') && (path[1] == L'P' || path[1] == L'p');
}

// One owner's tables from its block; false when a table failed (it and the rest are
// dropped).
bool ReadOwnerTables(MemoryStream& block, std::int32_t count, RebarRowTables& tables) {
    for (std::int32_t i = 0; i < count; ++i) {
        auto table = std::make_unique<RebarRowTable>();
        try {
            table->Read(block);
        } catch (const char*) {
            return false;
        }
        tables.push_back(std::move(table));
    }
    return true;
}

} // namespace

bool SaveRebarRows(RebarRowMap& rows, Database& database, const wchar_t* path) {
    if (!path) return false;
    std::vector<std::pair<std::uint64_t, RebarRowTables*>> owners;
    for (auto& [handle, tables] : rows.Members()) {
        if (database.GetObject(handle)) owners.emplace_back(handle, &tables);
    }

    if (owners.empty()) {
        // The network store has no deletion; an old file there is left as it is.
        // A file that could not be read when the project opened stays too.
        if (IsNetworkPath(path) || GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return true;
        return RemoveProjectFile(path);
    }

    MemoryStream image(kStartCapacity);
    try {
        image.Write(kMagic, kMagicLength);
        image.WriteByte(0);
        image.WriteInt32(static_cast<std::int32_t>(owners.size()));
        for (const auto& [handle, tables] : owners) {
            image.WriteInt64(static_cast<std::int64_t>(handle));
            image.WriteInt32(static_cast<std::int32_t>(tables->size()));
            MemoryStream block(kStartCapacity);
            for (const std::unique_ptr<RebarRowTable>& table : *tables)
                table->Write(block);
            image.WriteInt32(static_cast<std::int32_t>(block.Size()));
            image.Append(block);
        }
    } catch (const char*) {
        return false; // the image outgrew what a stream can hold
    }
    return image.SaveFile(path);
}

bool LoadRebarRows(RebarRowMap& rows, const wchar_t* path) {
    rows.ClearRebarRows();
    if (!path) return true;
    // A file that is there but does not read is kept from the saves (the user is told).
    const auto file = std::make_unique<MemoryStream>();
    if (ReadProjectFile(path, file.get()) != ProjectFileRead::kRead) return true;
    char magic[kMagicLength];
    if (file->Read(magic, kMagicLength) != kMagicLength || std::memcmp(magic, kMagic, kMagicLength) != 0)
        return true;

    bool whole = true;
    try {
        file->ReadByte();
        const std::int32_t owners = file->ReadInt32();
        for (std::int32_t i = 0; i < owners; ++i) {
            const auto handle = static_cast<std::uint64_t>(file->ReadInt64());
            const std::int32_t count = file->ReadInt32();
            const std::int32_t length = file->ReadInt32();
            if (length < 0 || static_cast<std::uint32_t>(length) > file->Size() - file->Tell()) throw "err";
            MemoryStream block;
            file->ReadSubStream(block, static_cast<std::uint32_t>(length));
            RebarRowTables tables;
            if (!ReadOwnerTables(block, count, tables)) whole = false;
            // A later entry for the same member replaces an earlier one.
            rows.Members()[handle] = std::move(tables);
        }
    } catch (const char*) {
        whole = false;
    }
    return whole;
}

} // namespace sys
