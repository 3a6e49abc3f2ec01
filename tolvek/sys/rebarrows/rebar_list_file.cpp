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
// A file that is there but does not read, or is damaged (another magic, any of the damage
// above), takes the kept road of damaged files: the rows are the user's work, and those that
// were dropped may be recovered from it by hand. The user is told once with the reason, and
// no save writes or removes the file until the user, asked at a save whose rows differ from
// those read, lets it replace the file (its bytes then kept as "料表.lb.damaged").
//
// Owners whose member is gone (erased since the project opened) are not written, so their
// rows end with the next save. The owners the model did not hold when the project opened (a
// member whose record did not read, whose file is kept aside; a list brought from another
// project) are not this project's to drop: every save writes them back as they were.
#include "tolvek/sys/rebarrows/rebar_list_file.h"

#include <cstring>
#include <memory>

#include "platform/kernel/file.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

constexpr char kMagic[] = "RebarRows";
constexpr std::uint32_t kMagicLength = 9;
constexpr std::uint32_t kStartCapacity = 1024;

bool IsNetworkPath(const wchar_t* path) {
    return (path[0] == L'I' || path[0] == L'i') && (path[1] == L'P' || path[1] == L'p');
}

// One owner's tables from its block; null when they all read, else what was wrong with the
// table that failed (it and the rest are dropped).
const wchar_t* ReadOwnerTables(MemoryStream& block, std::int32_t count, RebarRowTables& tables) {
    for (std::int32_t i = 0; i < count; ++i) {
        auto table = std::make_unique<RebarRowTable>();
        try {
            table->Read(block);
        } catch (...) {
            return CaughtDamageReason(block);
        }
        tables.push_back(std::move(table));
    }
    return nullptr;
}

// The file's bytes for the rows of the members the database holds; empty when there are
// none. False when they outgrow what a stream holds.
bool RebarRowsImage(RebarRowMap& rows, Database& database, MemoryStream& image) {
    std::vector<std::pair<std::uint64_t, RebarRowTables*>> owners;
    for (auto& [handle, tables] : rows.Members()) {
        if (database.GetObject(handle) || rows.UnheldMembers().count(handle) != 0) owners.emplace_back(handle, &tables);
    }
    image.Clear();
    if (owners.empty()) return true;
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
    return true;
}

} // namespace

bool SaveRebarRows(RebarRowMap& rows, Database& database, const wchar_t* path) {
    if (!path) return false;
    MemoryStream image(kStartCapacity);
    if (!RebarRowsImage(rows, database, image)) return false;
    // A kept file is left as it is unless the user lets rows edited since replace it.
    if (IsKeptFile(path) && !MayReplaceKeptFile(path, image)) return true;
    if (image.Size() == 0) {
        // The network store has no deletion; an old file there is left as it is.
        if (IsNetworkPath(path) || GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return true;
        return RemoveProjectFile(path);
    }
    return image.SaveFile(path);
}

void HoldKeptRebarRows(RebarRowMap& rows, Database& database, const wchar_t* path) {
    rows.UnheldMembers().clear();
    for (const auto& [handle, tables] : rows.Members())
        if (!database.GetObject(handle)) rows.UnheldMembers().insert(handle);
    if (!path || !IsKeptFile(path)) return;
    MemoryStream image(kStartCapacity);
    if (RebarRowsImage(rows, database, image)) HoldKeptContent(path, image.Data(), image.Size());
}

bool LoadRebarRows(RebarRowMap& rows, const wchar_t* path) {
    rows.ClearRebarRows();
    if (!path) return true;
    // A file that is there but does not read is kept from the saves (the user is told).
    const auto file = std::make_unique<MemoryStream>();
    if (ReadProjectFile(path, file.get()) != ProjectFileRead::kRead) return true;
    char magic[kMagicLength];
    const std::uint32_t got = file->Read(magic, kMagicLength);
    const wchar_t* damage = nullptr;
    if (got != kMagicLength || std::memcmp(magic, kMagic, kMagicLength) != 0) {
        damage = std::memcmp(magic, kMagic, got) == 0 ? kDamageCutShort : kDamageWrongHeader;
    } else {
        try {
            file->ReadByte();
            const std::int32_t owners = file->ReadInt32();
            for (std::int32_t i = 0; i < owners; ++i) {
                const auto handle = static_cast<std::uint64_t>(file->ReadInt64());
                const std::int32_t count = file->ReadInt32();
                const std::int32_t length = file->ReadInt32();
                if (length < 0 || static_cast<std::uint32_t>(length) > file->Size() - file->Tell())
                    throw FileDamage{kDamageCountPastEnd};
                MemoryStream block;
                file->ReadSubStream(block, static_cast<std::uint32_t>(length));
                RebarRowTables tables;
                if (const wchar_t* table = ReadOwnerTables(block, count, tables); table != nullptr && !damage)
                    damage = table;
                // A later entry for the same member replaces an earlier one.
                rows.Members()[handle] = std::move(tables);
            }
            if (!damage) CheckAtEnd(*file);
        } catch (...) {
            if (!damage) damage = CaughtDamageReason(*file);
        }
    }
    if (damage == nullptr) return true;
    KeepDamagedFile(path, damage);
    return false;
}

} // namespace sys
