/*
 * Turns connection schematics into their binary records and back. A building's record nests its
 * schematics, and each of these nests its floor items, so the write and read functions call each
 * other in the same order and must change together. Writers refuse counts that do not fit the
 * 16-bit field; readers refuse newer versions and check counts before looping. Readers append to
 * the object they are given, so a throw leaves it partly filled.
 */
#include "plugins/pellimor/schematics/connection_schematic.h"

#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {

// Points into the items vector, so adding an item may leave the pointer dangling.
ConnectionFloorItem* ConnectionSchematic::ItemOf(std::uint64_t floorId) {
    for (ConnectionFloorItem& item : items)
        if (item.floorId == floorId) return &item;
    return nullptr;
}

void WriteConnectionSchematic(const ConnectionSchematic& schematic, sys::MemoryStream& stream) {
    // Checked before the first byte, because a larger count would be cut to 16 bits and the reader
    // would lose its place.
    if (schematic.items.size() > 0xFFFF) throw "err";
    stream.WriteByte(ConnectionSchematic::kRecordVersion);
    stream.WriteInt32(schematic.reserved);
    stream.WriteByte(schematic.gradeLetter);
    stream.WriteByte(schematic.minDiameter);
    stream.WriteInt16(static_cast<int>(schematic.items.size()));
    for (const ConnectionFloorItem& item : schematic.items) {
        stream.WriteInt32(item.lowHeight);
        stream.WriteInt32(item.highHeight);
        const std::wstring text = item.lengthText.substr(0, kLengthTextUnits);
        stream.WriteWStringN(text.c_str(), static_cast<int>(text.size()), CP_UTF8);
        stream.WriteByte(item.jointType);
        stream.WriteInt64(static_cast<std::int64_t>(item.floorId));
    }
}

void ReadConnectionSchematic(ConnectionSchematic& schematic, sys::MemoryStream& stream) {
    // Older versions are accepted and read with the same layout.
    if (stream.ReadByte() > ConnectionSchematic::kRecordVersion) throw "err";
    schematic.reserved = stream.ReadInt32();
    schematic.gradeLetter = stream.ReadByte();
    schematic.minDiameter = stream.ReadByte();
    const int count = stream.ReadUInt16();
    sys::CheckCountFits(stream, static_cast<std::uint64_t>(count), 1);
    for (int i = 0; i < count; ++i) {
        ConnectionFloorItem item;
        item.lowHeight = stream.ReadInt32();
        item.highHeight = stream.ReadInt32();
        stream.ReadWString(item.lengthText, CP_UTF8);
        // A stored block may hold its text, a NUL and filler.
        const std::size_t end = item.lengthText.find(L'\0');
        // Without the cut the filler would become part of the expression: "Lae", NUL, "xx" is kept
        // as "Lae".
        if (end != std::wstring::npos) item.lengthText.resize(end);
        item.jointType = stream.ReadByte();
        item.floorId = stream.ReadUInt64();
        schematic.items.push_back(std::move(item));
    }
}

void WriteBuildingSchematics(const BuildingSchematics& building, sys::MemoryStream& stream) {
    // The bound is one tighter than for items, since the default schematic is counted too: 65534
    // users make 65535, the most the field holds.
    if (building.userSchematics.size() >= 0xFFFF) throw "err";
    stream.WriteByte(BuildingSchematics::kRecordVersion);
    stream.WriteInt16(static_cast<int>(building.userSchematics.size() + 1));
    WriteConnectionSchematic(building.defaultSchematic, stream);
    for (const ConnectionSchematic& schematic : building.userSchematics)
        WriteConnectionSchematic(schematic, stream);
    stream.WriteVarInt(building.foundationTop);
}

void ReadBuildingSchematicList(BuildingSchematics& building, int count, sys::MemoryStream& stream) {
    for (int i = 0; i < count; ++i) {
        ConnectionSchematic schematic;
        ReadConnectionSchematic(schematic, stream);
        // The place in the list does not matter, only the two zero fields; if several records
        // qualify, the last one read stays.
        if (schematic.IsDefault())
            building.defaultSchematic = std::move(schematic);
        else
            building.userSchematics.push_back(std::move(schematic));
    }
}

void ReadBuildingSchematics(BuildingSchematics& building, sys::MemoryStream& stream) {
    const int version = stream.ReadByte();
    if (version > BuildingSchematics::kRecordVersion) throw "err";
    const int count = stream.ReadUInt16();
    sys::CheckCountFits(stream, static_cast<std::uint64_t>(count), 1);
    ReadBuildingSchematicList(building, count, stream);
    // A record below version 3 ends after its schematics, so foundationTop keeps the value it had,
    // which is "not set" in a new building.
    if (version == BuildingSchematics::kRecordVersion) building.foundationTop = stream.ReadVarInt();
}

} // namespace pellimor
