/*
 * Keeps the connection schematics of the open project in one map by building id and answers which
 * schematic applies to a bar. A lookup goes from the current building to its user schematics and
 * falls back to the default one, which is first refreshed from the floor list and the project's
 * joint table. Floor items are made on demand, from a neighbouring floor where possible. Lookups
 * can therefore change the map that is later saved. The foundation top is converted here between
 * millimetres and typed metres.
 */
#include "plugins/pellimor/schematics/connection_schematic_set.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string_view>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/typed_metres.h"
#include "plugins/pellimor/common/typed_refusal.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"

namespace pellimor {

namespace {

constexpr std::uint64_t kDefaultBuildingId = 1;
// Counted from 0 as in the items; QueryColumnJointType answers 3 for the same joint, hence the
// subtraction in ProjectJointType.
constexpr std::uint8_t kLapJoint = 2;
constexpr const wchar_t* kFoundationTopUnsetText = L"基础顶";

// The joint type (0..5) of the project's connection table for a bar of this grade number and diameter.
std::uint8_t ProjectJointType(std::uint8_t grade, std::uint8_t diameter) {
    sys::GradeDiameter bar;
    bar.grade = grade;
    bar.diameter = diameter;
    return static_cast<std::uint8_t>(QueryColumnJointType(bar) - 1);
}

// Yields 0 without a database or building, and GetCurrentBuildingSchematics then works on the
// entry with key 0.
std::uint64_t CurrentBuildingId() {
    sys::Database* database = OpenDatabase();
    sys::BuildingTable* building = database != nullptr ? database->GetBuilding(-1) : nullptr;
    return building != nullptr ? building->BuildingId() : 0;
}

} // namespace

BuildingSchematicsMap& ConnectionSchematics() {
    static BuildingSchematicsMap map;
    return map;
}

BuildingSchematics& SchematicsOfBuilding(std::uint64_t buildingId) {
    // The index operator adds an empty entry for an id not yet in the map, so even a plain query
    // can create one.
    return ConnectionSchematics()[buildingId];
}

BuildingSchematics& GetCurrentBuildingSchematics() {
    return SchematicsOfBuilding(CurrentBuildingId());
}

int BuildSchematicFloorList(std::vector<SchematicFloor>& floors, bool includeFoundationFloor) {
    floors.clear();
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return 0;
    const std::uint64_t current = database->CurrentFloorId();
    std::vector<std::uint64_t> ids;
    if (current != 0) {
        // Walking down meets the floors from top to bottom, so each goes in at the front to keep
        // the list ascending.
        for (std::uint64_t f = database->PreviousFloorId(current); f != 0; f = database->PreviousFloorId(f))
            ids.insert(ids.begin(), f);
        ids.push_back(current);
        for (std::uint64_t f = database->NextFloorId(current); f != 0; f = database->NextFloorId(f))
            ids.push_back(f);
    }
    std::size_t first = 0;
    // Only building 1 loses its lowest floor here, and not when that is its only one.
    if (!includeFoundationFloor && CurrentBuildingId() == kDefaultBuildingId && ids.size() >= 2) first = 1;
    for (std::size_t i = first; i < ids.size(); ++i) {
        // Stops instead of skipping, because every elevation is built on the floor before it.
        if (database->GetObject(ids[i]) == nullptr) break;
        SchematicFloor floor;
        floor.floorId = ids[i];
        int height = 0;
        GetFloorInfo(ids[i], &floor.name, &height, nullptr);
        floor.height = height;
        if (!floors.empty())
            floor.elevation = static_cast<std::int32_t>(std::int64_t{floors.back().elevation} + floors.back().height);
        floors.push_back(std::move(floor));
    }
    return static_cast<int>(floors.size());
}

// The reference is good only until the next item is added to this schematic, as the vector may
// then move its items.
ConnectionFloorItem& GetOrAddFloorItem(ConnectionSchematic& schematic, std::uint64_t floorId) {
    if (ConnectionFloorItem* item = schematic.ItemOf(floorId)) return *item;
    ConnectionFloorItem made;
    made.floorId = floorId;
    int h = 0;
    GetFloorInfo(floorId, nullptr, &h, nullptr);
    // A floor of 3000 gets rows at 750 and 1500; one of 1400 is too low for the stagger and gets
    // both at 700.
    if (h >= 1500) {
        made.lowHeight = 750;
        made.highHeight = 1500;
    } else {
        made.lowHeight = made.highHeight = static_cast<std::int32_t>(h * 0.5);
    }
    sys::Database* database = OpenDatabase();
    const ConnectionFloorItem* neighbour = nullptr;
    if (database != nullptr && floorId != 0) {
        // The floor below is asked first, the one above only when the lower has no item.
        if (const std::uint64_t below = database->PreviousFloorId(floorId); below != 0)
            neighbour = schematic.ItemOf(below);
        if (neighbour == nullptr) {
            if (const std::uint64_t above = database->NextFloorId(floorId); above != 0)
                neighbour = schematic.ItemOf(above);
        }
    }
    if (neighbour != nullptr) {
        // Copied before the push_back below, which may move the item neighbour points to.
        made.lengthText = neighbour->lengthText;
        made.jointType = neighbour->jointType;
    } else {
        // The schematic keeps its grade as the letter shown to the user; the joint table is
        // kept by grade number, so 'C' asks for grade 3, and no letter for no grade.
        const std::uint8_t grade =
            schematic.gradeLetter >= 'A' ? static_cast<std::uint8_t>(schematic.gradeLetter - 'A' + 1) : 0;
        made.jointType = ProjectJointType(grade, schematic.minDiameter);
        if (made.jointType == kLapJoint) made.lengthText = L"1.4*Lae";
    }
    schematic.items.push_back(std::move(made));
    return schematic.items.back();
}

// Brings the current building's default schematic in line with its floors. Items already there
// keep their heights and length texts, but every listed floor gets the project's present joint
// type, replacing one set earlier. Items of floors no longer listed stay.
BuildingSchematics& RefreshDefaultSchematic() {
    std::vector<SchematicFloor> floors;
    BuildSchematicFloorList(floors, true);
    BuildingSchematics& building = GetCurrentBuildingSchematics();
    ConnectionSchematic& schematic = building.defaultSchematic;
    schematic.reserved = ConnectionSchematic::kReserved;
    schematic.gradeLetter = 0;
    schematic.minDiameter = 0;
    const std::uint8_t type = ProjectJointType(0, 0);
    for (const SchematicFloor& floor : floors)
        GetOrAddFloorItem(schematic, floor.floorId).jointType = type;
    return building;
}

// Picks the user schematic of the bar's grade with the largest smallest diameter not above the
// bar's. With schematics from 16 and from 25, a 22 mm bar takes the first, a 28 mm bar the second
// and a 14 mm bar the default.
ConnectionSchematic& FindSchematicForBar(sys::GradeDiameter bar) {
    BuildingSchematics& building = GetCurrentBuildingSchematics();
    const int d = bar.DiameterInt();
    const int letter = 'A' + bar.grade - 1;
    ConnectionSchematic* best = nullptr;
    for (ConnectionSchematic& schematic : building.userSchematics) {
        if (schematic.gradeLetter != letter || schematic.minDiameter > d) continue;
        // The strict comparison lets the earlier of two equal schematics win.
        if (best == nullptr || schematic.minDiameter > best->minDiameter) best = &schematic;
    }
    if (best != nullptr) return *best;
    // This path may add floor items, so references to items of the default schematic do not
    // survive it.
    return RefreshDefaultSchematic().defaultSchematic;
}

std::wstring FoundationTopText(const BuildingSchematics& building) {
    if (building.foundationTop == kFoundationTopNotSet) return kFoundationTopUnsetText;
    // Metres to 3 decimals, half up, as whole thousandths so that no binary fraction rounds.
    const std::int64_t mm = building.foundationTop;
    wchar_t text[32];
    std::swprintf(text, 32, L"%s%lld.%03lld", mm < 0 ? L"-" : L"", static_cast<long long>(std::llabs(mm) / 1000),
                  static_cast<long long>(std::llabs(mm) % 1000));
    std::wstring s(text);
    while (s.back() == L'0') s.pop_back();
    // Stripping zeros stops at the point, so zeros of the whole part are kept: 10000 passes
    // through "10.000" and "10." to "10.0", and -1250 gives "-1.25".
    if (s.back() == L'.') s += L'0';
    return s;
}

bool SetFoundationTopFromText(BuildingSchematics& building, const wchar_t* text) {
    const wchar_t* typed = text != nullptr ? text : L"";
    // The decimal at the start of the text in metres, cut to the millimetre; 0 from a text
    // without the digit 0 (a word, "基础顶" among them, or nothing) leaves the level not set.
    const double metres = std::wcstod(typed, nullptr);
    // Written as a negation so that "nan", which wcstod accepts, is refused too; it fails every
    // comparison. The stored level is then left as it was.
    if (!(std::fabs(metres) * 1000.0 < 2147483648.0)) {
        // Millimetres no int32 holds would wrap the level (and its least value reads as unset).
        SayTypedOutOfRange(kFoundationTopUnsetText, typed, L"-2147483.647～2147483.647");
        return false;
    }
    const std::int32_t mm = TypedMetresToMillimetres(metres);
    // A typed "0.0" contains the digit and sets the level to 0, while "基础顶" also reads as 0 but
    // has no digit and clears it.
    building.foundationTop = mm == 0 && std::wcschr(typed, L'0') == nullptr ? kFoundationTopNotSet : mm;
    return true;
}

} // namespace pellimor
