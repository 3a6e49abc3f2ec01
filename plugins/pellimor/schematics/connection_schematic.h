// The connection schematics (连接示意图) of the open project: for the column bars of each
// building, per floor, the heights above the floor level of the two staggered joint rows (the
// low and the high stub), the joint type and the joint length expression. Each building has a
// default schematic for every bar, user schematics for the bars of one steel grade from a
// smallest diameter up, and the foundation top (基础顶) from which its column bars start.
//
// Joint types 0..5 are 对焊, 套筒, 搭接, 单面焊, 双面焊, 正反套; the bars and the column
// settings count the same list from 1 (joint kind = joint type + 1).
//
// Record forms (little-endian): a schematic is u8 version 2 | i32 reserved | u8 grade letter |
// u8 smallest diameter | u16 item count | items; an item is i32 low | i32 high | the length
// text as a counted UTF-8 block of at most 20 UTF-16 units | u8 joint type | u64 floor id. A
// building is u8 version 3 | u16 schematic count (users + 1) | the default, then the users |
// the foundation top as a signed var-int (INT_MIN when not set).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sys {
class MemoryStream;
}

namespace pellimor {

struct ConnectionFloorItem {
    std::int32_t lowHeight = 0;  // 低桩, mm above the floor level
    std::int32_t highHeight = 0; // 高桩
    std::wstring lengthText;     // the joint length expression of laps and welds
    std::uint8_t jointType = 0;  // 0..5
    std::uint64_t floorId = 0;
};

struct ConnectionSchematic {
    static constexpr int kRecordVersion = 2;
    // Carried by every schematic this module makes or refreshes; stored, otherwise unused.
    static constexpr std::int32_t kReserved = 150;

    std::int32_t reserved = 0;
    std::uint8_t gradeLetter = 0; // 'A' for grade 1...; 0 in the default schematic
    std::uint8_t minDiameter = 0; // mm; 0 in the default schematic
    std::vector<ConnectionFloorItem> items; // at most one per floor, in the order added

    bool IsDefault() const { return gradeLetter == 0 && minDiameter == 0; }
    // The item of the floor; null when it has none.
    ConnectionFloorItem* ItemOf(std::uint64_t floorId);
};

constexpr std::int32_t kFoundationTopNotSet = -2147483647 - 1;

struct BuildingSchematics {
    static constexpr int kRecordVersion = 3;

    ConnectionSchematic defaultSchematic;
    std::vector<ConnectionSchematic> userSchematics;
    std::int32_t foundationTop = kFoundationTopNotSet;
};

// The length texts are stored cut to this many UTF-16 units.
constexpr std::size_t kLengthTextUnits = 20;

void WriteConnectionSchematic(const ConnectionSchematic& schematic, sys::MemoryStream& stream);
// "err" for a version above 2 or a record cut short; the items read are appended.
void ReadConnectionSchematic(ConnectionSchematic& schematic, sys::MemoryStream& stream);
void WriteBuildingSchematics(const BuildingSchematics& building, sys::MemoryStream& stream);
// "err" for a version above 3 or a record cut short. The schematics are read as
// ReadBuildingSchematicList reads them; the foundation top is read from version 3 on.
void ReadBuildingSchematics(BuildingSchematics& building, sys::MemoryStream& stream);
// Reads count schematics, the list of a building's record and of the older file form alike.
// Each replaces the default one when its grade letter and smallest diameter are both 0 and
// is appended to the users otherwise.
void ReadBuildingSchematicList(BuildingSchematics& building, int count, sys::MemoryStream& stream);

} // namespace pellimor
