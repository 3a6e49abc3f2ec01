/*
 * Gathers a floor's roofs that meet a plan box in two stages. Under a mutex it takes the roof
 * handles from a single shared record, rescanning the floor when the record does not match. It
 * then resolves and tests each handle outside the lock.
 */
#include "plugins/durvane/horzbars/floor_roofs.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace durvane {

namespace {

constexpr int kPlanBoxKey = 2;

// The roof handles of one floor, and what its entity list looked like when they were taken.
struct RoofHandles {
    // Null never equals the database compared with it, so the first call scans.
    const sys::Database* database = nullptr;
    std::uint64_t floor = 0;
    std::int32_t count = -1;
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    std::vector<std::uint64_t> handles;
};

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

RoofHandles& Remembered() {
    static RoofHandles remembered;
    return remembered;
}

bool IsRoof(const sys::HandledObject* object) {
    const char* name = object != nullptr ? object->ClassName() : nullptr;
    return name != nullptr && std::strcmp(name, kRoofClass) == 0;
}

} // namespace

// Results are appended, never cleared; floor id 0 or an unknown floor adds nothing.
void CollectRoofsOverBox(std::uint64_t floorId, const sys::Bound2d& box, OutlineList& outlines, EntityList& roofs) {
    sys::Database* database = OpenDatabase();
    auto* floor = floorId != 0 ? static_cast<sys::BlockTable*>(FindFloor(floorId)) : nullptr;
    if (database == nullptr || floor == nullptr) return;
    std::vector<std::uint64_t> handles;
    {
        const std::lock_guard<std::mutex> guard(Lock());
        RoofHandles& r = Remembered();
        const std::int32_t count = floor->EntityCount();
        const std::uint64_t first = count > 0 ? floor->EntityAt(0) : 0;
        const std::uint64_t last = count > 0 ? floor->EntityAt(count - 1) : 0;
        // Only one floor is held: calls for floors 5, 6, then 5 again scan three times.
        if (r.database != database || r.floor != floorId || r.count != count || r.first != first || r.last != last) {
            r = RoofHandles{database, floorId, count, first, last, {}};
            for (std::int32_t n = 0; n < count; ++n) {
                const std::uint64_t handle = floor->EntityAt(n);
                if (IsRoof(database->GetObject(handle))) r.handles.push_back(handle);
            }
        }
        // Copied so that a call for another floor can replace the record while this one loops.
        handles = r.handles;
    }
    for (const std::uint64_t handle : handles) {
        sys::HandledObject* roof = database->GetObject(handle);
        // A remembered handle may no longer give a roof; IsRoof also rejects null.
        if (!IsRoof(roof)) continue;
        sys::Bound2d roofBox;
        roof->GetProperty(kPlanBoxKey, &roofBox);
        if (!roofBox.Intersects(box)) continue;
        Outline outline;
        // Skipping before both appends keeps outlines and roofs paired by position.
        if (!FirstOutlineCounterClockwise(*roof, outline)) continue;
        outlines.push_back(std::move(outline));
        roofs.push_back(roof);
    }
}

} // namespace durvane
