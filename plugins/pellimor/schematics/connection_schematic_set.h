// The connection schematics of every building of the open project, by building id, and
// the rules by which floor items are made and a bar's schematic is chosen. The map lives as
// long as the module and takes no lock: it is used on the UI thread only (project messages,
// the calculation batch, the schematic window, which works on copies).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "plugins/pellimor/schematics/connection_schematic.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace pellimor {

using BuildingSchematicsMap = std::map<std::uint64_t, BuildingSchematics>;

// The module's map.
BuildingSchematicsMap& ConnectionSchematics();
// The entry of the building, added when missing.
BuildingSchematics& SchematicsOfBuilding(std::uint64_t buildingId);
// The entry of the host's current building, added when missing.
BuildingSchematics& GetCurrentBuildingSchematics();

struct SchematicFloor {
    std::wstring name;
    std::uint64_t floorId = 0;
    std::int32_t elevation = 0; // from 0 at the base of the first floor listed
    std::int32_t height = 0;    // storey height
};

// The floors of the current building, bottom first; the foundation floor of the default
// building (id 1) is left out unless asked for or it is the building's only floor. Answers
// the number listed.
int BuildSchematicFloorList(std::vector<SchematicFloor>& floors, bool includeFoundationFloor);
// The item of exactly that floor, made when missing: heights 750 and 1500, or both half a
// storey below 1500 mm; text and type from the item of the floor below, else of the floor
// above, else the project's joint for the schematic's bars (a lap with "1.4*Lae").
ConnectionFloorItem& GetOrAddFloorItem(ConnectionSchematic& schematic, std::uint64_t floorId);
// The current building's entry with its default schematic made whole for every floor and its
// joint types set from the project's connection table.
BuildingSchematics& RefreshDefaultSchematic();
// The user schematic of the bar's grade with the largest smallest diameter not above the
// bar's (the first of equal ones), else the refreshed default schematic.
ConnectionSchematic& FindSchematicForBar(sys::GradeDiameter bar);

// "基础顶" when not set, else the level in metres with at most 3 decimals ("-1.5", "2.0").
std::wstring FoundationTopText(const BuildingSchematics& building);
// The text in metres by the rule for typed numbers, to the millimetre (a rounding said on the
// prompt line); an empty text, or "基础顶", leaves the foundation top not set. False for a
// text the rule refuses: the refusal is said on the prompt line and the level kept.
bool SetFoundationTopFromText(BuildingSchematics& building, const wchar_t* text);

} // namespace pellimor
