/*
 * Gathers members of the open database by class name and derives roof outlines and floor bottoms
 * from them. CollectFloorEntities is the plain scan behind the column and wall collectors, while
 * both roof collectors go through CollectRoofs, which IsUnderRoof also reaches to test a point.
 * The entity and outline collectors append to the caller's lists; CollectBuildingFloors clears its
 * list first.
 */
#include "plugins/durvane/common/member_queries.h"

#include <algorithm>
#include <cstring>
#include <deque>

#include "plugins/durvane/common/floor_class_index.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/outline_tests.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/plugin/bulge_polygon_area.h"

namespace durvane {

namespace {

constexpr int kMemberQueriesPlanBoxKey = 2;
constexpr int kMemberQueriesOutlinesKey = 4;
// The building that every database starts with.
constexpr std::uint64_t kDefaultBuildingId = 1;

// A null box means all roofs of the floor. Outlines and roofs grow together, so outlines added by
// a call pair with the roofs it added, in the same order.
void CollectRoofs(std::uint64_t floorId, const sys::Bound2d* box, OutlineList& outlines, EntityList& roofs) {
    if (floorId == 0) return;
    EntityList found;
    if (box != nullptr)
        CollectFloorEntitiesMeeting(floorId, kRoofClass, *box, found);
    else
        CollectFloorEntities(floorId, kRoofClass, found);
    for (sys::HandledObject* roof : found) {
        if (box != nullptr) {
            sys::Bound2d roofBox;
            roof->GetProperty(kMemberQueriesPlanBoxKey, &roofBox);
            // The candidates are checked again here against the plan box that the roof itself
            // answers.
            if (!roofBox.Intersects(*box)) continue;
        }
        Outline outline;
        // A roof without an outline is left out of both lists; adding it to one alone would break
        // their pairing.
        if (!FirstOutlineCounterClockwise(*roof, outline)) continue;
        outlines.push_back(std::move(outline));
        roofs.push_back(roof);
    }
}

} // namespace

bool FirstOutlineCounterClockwise(const sys::HandledObject& member, Outline& out) {
    OutlineList answer;
    member.GetProperty(kMemberQueriesOutlinesKey, &answer);
    if (answer.empty()) return false;
    out = answer.front();
    // The sign of the area tells the direction: negative is clockwise. An area of zero leaves the
    // stored order.
    if (sys::BulgePolygonArea(out.data(), static_cast<int>(out.size())) < 0) std::reverse(out.begin(), out.end());
    return true;
}

void CollectFloorEntities(std::uint64_t floorId, const char* className, EntityList& out) {
    sys::Database* database = OpenDatabase();
    auto* floor = static_cast<sys::BlockTable*>(FindFloor(floorId));
    if (database == nullptr || floor == nullptr || className == nullptr) return;
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t n = 0; n < count; ++n) {
        sys::HandledObject* object = database->GetObject(floor->EntityAt(n));
        // An id that no longer opens an object is passed over, and the scan goes on.
        if (object == nullptr) continue;
        const char* name = object->ClassName();
        if (name != nullptr && std::strcmp(name, className) == 0) out.push_back(object);
    }
}

void CollectColumnOutlines(EntityList& out) {
    sys::Database* database = OpenDatabase();
    if (database != nullptr) CollectFloorEntities(database->CurrentFloorId(), kColumnClass, out);
}

void CollectWallOutlines(EntityList& out) {
    sys::Database* database = OpenDatabase();
    if (database != nullptr) CollectFloorEntities(database->CurrentFloorId(), kWallClass, out);
}

void CollectRoofOutlines(std::uint64_t floorId, const sys::Bound2d& box, OutlineList& outlines, EntityList& roofs) {
    CollectRoofs(floorId, &box, outlines, roofs);
}

void CollectAllRoofOutlines(std::uint64_t floorId, OutlineList& outlines, EntityList& roofs) {
    CollectRoofs(floorId, nullptr, outlines, roofs);
}

bool IsUnderRoof(std::uint64_t floorId, const sys::Point2d& point) {
    OutlineList outlines;
    EntityList roofs;
    CollectAllRoofOutlines(floorId, outlines, roofs);
    // Both 1 (on the outline) and 2 (inside) count as under the roof. LocatePointInPolygon ignores
    // bulges, so an arc edge is tested as its chord.
    for (const Outline& outline : outlines)
        if (LocatePointInPolygon(point, outline) > 0) return true;
    return false;
}

void CollectBuildingFloors(std::vector<BuildingFloor>& out) {
    out.clear();
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    sys::BuildingTable* building = database->GetBuilding(-1);
    const bool defaultBuilding = building != nullptr && building->BuildingId() == kDefaultBuildingId;
    std::deque<std::uint64_t> ids;
    const std::uint64_t current = database->CurrentFloorId();
    if (current != 0) {
        ids.push_back(current);
        // A floor list that leads back into itself must not keep the walk going.
        const std::size_t bound = 100000;
        // Lower floors go to the front and higher ones to the back, so ids ends up ordered from
        // the lowest floor whichever floor is current.
        for (std::uint64_t id = database->PreviousFloorId(current); id != 0 && ids.size() < bound;
             id = database->PreviousFloorId(id))
            ids.push_front(id);
        // The bound counts the floors already found below as well, so it limits both walks
        // together.
        for (std::uint64_t id = database->NextFloorId(current); id != 0 && ids.size() < bound;
             id = database->NextFloorId(id))
            ids.push_back(id);
    }
    // The floor is dropped before the heights are summed, so its storey height enters no bottom
    // and the next floor starts at 0.
    if (defaultBuilding && ids.size() >= 2) ids.pop_front();
    std::int32_t bottom = 0;
    for (std::uint64_t id : ids) {
        BuildingFloor floor;
        int height = 0;
        // Stopping, rather than skipping the floor, keeps the bottoms right: without its height,
        // those of all floors above would be too low.
        if (!GetFloorInfo(id, &floor.name, &height, nullptr)) break;
        floor.floorId = id;
        floor.storeyHeight = height;
        // The bottom is taken before this floor's height is added: heights 3000, 3300 and 3000
        // give bottoms 0, 3000 and 6300.
        floor.bottom = bottom;
        bottom += height;
        out.push_back(std::move(floor));
    }
}

} // namespace durvane
