/*
 * Finds the roof members whose outlines overlap a column's plan outline, on its own floor or the
 * next one up. Candidates come from the host's search near the column's box or, if that does not
 * answer, from a class index of the floor. Both ways end in the same exact overlap test, and
 * matches are appended to the caller's two lists.
 */
#include "plugins/pellimor/column/column_roofs.h"

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/bulge_polygon.h"
#include "tolvek/sys/plugin/floor_class_indexes.h"

namespace pellimor {

namespace {

// The roofs are filed by the box of their outlines (key 4), which the test below reads.
constexpr int kOutlinesBox = 1;

// Gives the index one box around all of a roof's outlines; false when none of them has an extent.
bool OutlinesBox(const sys::Entity& roof, sys::Bound2d& box) {
    box.SetEmpty();
    for (const auto& outline : Outlines(roof)) {
        if (outline.empty()) continue;
        sys::Bound2d one;
        sys::BulgePolygonBounds(one, outline.data(), static_cast<int>(outline.size()));
        if (one.IsEmpty()) continue;
        box.Extend(one.min);
        box.Extend(one.max);
    }
    return !box.IsEmpty();
}

// A negative step asks for the floor before, any other for the one after; 0 without a database or
// a floor.
std::uint64_t Neighbour(std::uint64_t floor, int step) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || floor == 0) return 0;
    return step < 0 ? database->PreviousFloorId(floor) : database->NextFloorId(floor);
}

} // namespace

bool FindRoofsOver(const CZhuGouJian& column, std::vector<sys::HandledObject*>& roofs,
                   std::vector<std::vector<sys::PolyVertex>>& outlines, bool upper) {
    const std::uint64_t floor = upper ? Neighbour(column.BlockId(), 1) : column.BlockId();
    return FindRoofsOnFloor(column, floor, roofs, outlines);
}

bool FindRoofsOnFloor(const CZhuGouJian& column, std::uint64_t floor, std::vector<sys::HandledObject*>& roofs,
                      std::vector<std::vector<sys::PolyVertex>>& outlines) {
    // A column whose top does not follow the roof line finds none, whatever lies over it.
    if (column.topByRoofLine == 0) return false;
    const std::vector<sys::PolyVertex> own = column.PlanOutline();
    // The lists may already hold entries, so the result is judged by growth, not by being
    // non-empty.
    const std::size_t before = roofs.size();
    sys::Bound2d box;
    if (!own.empty()) sys::BulgePolygonBounds(box, own.data(), static_cast<int>(own.size()));
    const auto visit = [&](sys::HandledObject& m) {
        // Needed for the host's handles, which can name members of other classes.
        if (!Named(m, "ZrdRoof")) return true;
        for (const auto& outline : Outlines(m)) {
            if (!OutlinesOverlap(outline.data(), static_cast<int>(outline.size()), own.data(),
                                 static_cast<int>(own.size())))
                continue;
            // Pushed in pairs, so that both lists stay in step: a roof with two overlapping
            // outlines is entered twice, once with each.
            roofs.push_back(&m);
            outlines.push_back(outline);
        }
        return true;
    };
    std::vector<std::uint64_t> handles;
    if (RunOtherMembersNear(floor, box, handles)) {
        for (std::uint64_t handle : handles)
            if (sys::HandledObject* object = ReadObject(nullptr, handle)) visit(*object);
    } else if (sys::Database* database = OpenDatabase()) {
        // Every column drawn asks in every frame: the floor's roofs come from an index of them
        // by their outlines' boxes, kept until the model changes, not from a walk of the floor.
        std::vector<sys::Entity*> near;
        sys::CollectFloorClassMeeting(*database, floor, "ZrdRoof", box, near, kOutlinesBox, &OutlinesBox);
        for (sys::Entity* roof : near) visit(*roof);
    }
    return roofs.size() > before;
}

} // namespace pellimor
