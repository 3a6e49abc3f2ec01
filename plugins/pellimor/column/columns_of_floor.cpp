/*
 * Collects the columns on the neighbouring floor that continue a given column, by comparing the
 * two outlines at the level where the floors meet. Both public functions run the same collector
 * and differ only in direction. Candidates come from the calculation run's column index when it
 * answers, else from a walk over the whole floor, and pass the same tests either way. Results are
 * appended to the caller's list as plain pointers, and the list is not cleared first.
 */
#include "plugins/pellimor/column/columns_of_floor.h"

#include <cstdint>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/run_column_index.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace pellimor {

namespace {

// The plan outline stands for the column's bottom; adding the full lean offset gives its place at
// the top.
std::vector<sys::PolyVertex> TiltedOutline(const CZhuGouJian& column, bool toTop) {
    std::vector<sys::PolyVertex> outline = column.PlanOutline();
    if (toTop)
        for (sys::PolyVertex& v : outline)
            column.ApplyTiltToPoint(v.point);
    return outline;
}

void CollectColumnsOfFloor(const CZhuGouJian& column, std::vector<const CZhuGouJian*>& list, bool checkLevel,
                           bool below, sys::Transaction* transaction) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    const std::uint64_t floor =
        below ? database->PreviousFloorId(column.BlockId()) : database->NextFloorId(column.BlockId());
    if (floor == 0) return;
    // The lower column of a pair is taken at its top and the upper one at its bottom. Looking up,
    // this column is therefore shifted and the others are not; looking down it is the reverse.
    const std::vector<sys::PolyVertex> own = TiltedOutline(column, !below);
    if (own.empty()) return;
    const bool sameSectionOnly = column.ColumnType() == 2;
    const auto consider = [&](const sys::HandledObject& object) {
        if (!object.IsKindOf(&CZhuGouJian::ClassDesc) || &object == &column) return true;
        const auto* other = static_cast<const CZhuGouJian*>(&object);
        if (checkLevel) {
            // The offsets must be exactly equal, with no tolerance.
            const bool meets = below ? other->section.topOffset == column.section.bottomOffset
                                     : column.section.topOffset == other->section.bottomOffset;
            if (!meets) return true;
        }
        const std::vector<sys::PolyVertex> theirs = TiltedOutline(*other, below);
        if (theirs.empty()) return true;
        if (!OutlinesOverlap(own.data(), static_cast<int>(own.size()), theirs.data(), static_cast<int>(theirs.size())))
            return true;
        // Columns of type 2 also need a matching section, not just an overlap.
        if (sameSectionOnly && !CZhuGouJian::SameSectionShape(column, *other)) return true;
        list.push_back(other);
        return true;
    };
    // Within a calculation run only the columns near this one's box are looked at.
    sys::Bound2d box;
    sys::BulgePolygonBounds(box, own.data(), static_cast<int>(own.size()));
    std::vector<std::uint64_t> near;
    // Once the index answers, its list is final: an empty one means no columns, and the floor is
    // not walked.
    if (RunColumnsNear(floor, box, near)) {
        for (std::uint64_t handle : near)
            if (const sys::HandledObject* object = ReadObject(transaction, handle))
                if (!consider(*object)) return;
        return;
    }
    ForEachEntity(floor, consider, transaction);
}

} // namespace

void CollectColumnsBelow(const CZhuGouJian& column, std::vector<const CZhuGouJian*>& list, bool checkLevel,
                         sys::Transaction* transaction) {
    CollectColumnsOfFloor(column, list, checkLevel, true, transaction);
}

void CollectColumnsAbove(const CZhuGouJian& column, std::vector<const CZhuGouJian*>& list, bool checkLevel,
                         sys::Transaction* transaction) {
    CollectColumnsOfFloor(column, list, checkLevel, false, transaction);
}

} // namespace pellimor
