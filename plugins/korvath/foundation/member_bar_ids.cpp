/*
 * Passes on the bar ids a member keeps, either all at once or filtered by the selected part of a
 * partition. The two listing functions look each id up in the open database and differ in who
 * decides: one gets a point from the caller and lets the partition place it, the other leaves the
 * whole decision to the caller's function. They also differ in what they count.
 */
#include "plugins/korvath/foundation/member_bar_ids.h"

#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace korvath {

void HandOverBarIds(std::vector<std::uint64_t>& ids, std::vector<std::uint64_t>* handles) {
    // `handles` must not be the same vector as `ids`, as a vector cannot insert its own range. The
    // ids are cleared even when no `handles` is given.
    if (handles != nullptr) handles->insert(handles->end(), ids.begin(), ids.end());
    ids.clear();
}

int ListBarIdsIn(const std::vector<std::uint64_t>& ids, sys::HandledTableOnlyAdd* list,
                 const sys::PartitionObj* partition, BarPointOf pointOf, UnknownBar unknown) {
    const int all = static_cast<int>(ids.size());
    if (list == nullptr) return all;
    if (partition == nullptr) {
        for (std::uint64_t id : ids)
            list->AddRebarId(id);
        return all;
    }
    const std::int32_t own = partition->Selected();
    sys::Database* database = sys::OpenDatabase();
    // Declared outside the loop on purpose: with kAtLastPoint, a bar whose class pointOf does not
    // know is placed by the point left from the bar before it.
    sys::Point2d point(0.0, 0.0);
    for (std::uint64_t id : ids) {
        // Without a database each lookup gives null and nothing is listed, yet the count of all
        // ids is still returned.
        sys::HandledObject* object = database != nullptr ? database->GetObject(id) : nullptr;
        if (object == nullptr) continue;
        // pointOf has to run first in both modes, as it is what sets the point.
        if (!pointOf(*object, &point) && unknown == UnknownBar::kSkipped) continue;
        if (partition->IndexOfPoint(&point) == own) list->AddRebarId(id);
    }
    return all;
}

int ListBarIdsInSelectedPart(const std::vector<std::uint64_t>& ids, sys::HandledTableOnlyAdd* list,
                             const sys::PartitionObj* partition, BarInPart inPart) {
    if (list == nullptr) return 0;
    if (partition == nullptr || partition->Selected() == 0) {
        for (std::uint64_t id : ids)
            list->AddRebarId(id);
        return static_cast<int>(ids.size());
    }
    const std::int32_t part = partition->Selected();
    sys::Database* database = sys::OpenDatabase();
    int added = 0;
    for (std::uint64_t id : ids) {
        const sys::HandledObject* object = database != nullptr ? database->GetObject(id) : nullptr;
        if (object == nullptr || !inPart(*object, *partition, part)) continue;
        list->AddRebarId(id);
        ++added;
    }
    // Of five ids with one gone from the database and two in another part, this answers 2, where
    // ListBarIdsIn would answer 5.
    return added;
}

} // namespace korvath
