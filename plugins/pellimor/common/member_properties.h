// What every stored member answers through the common property query, as the column module
// asks it of the members of other modules: the class name, plan outlines (key 4) and plan
// box (key 2), and a walk over the stored entities of a floor.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

using OutlineList = std::vector<std::vector<sys::PolyVertex>>;

bool Named(const sys::HandledObject& object, const char* name);
// Key 4; empty when the member does not answer.
OutlineList Outlines(const sys::HandledObject& object);
// Key 2; empty when the member does not answer.
sys::Bound2d PlanBox(const sys::HandledObject& object);
// Inside or on the border of a bulged outline (never for an empty one).
bool OutlineHolds(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& p);
// The level of a roof member at the point (z of key 9), or at the first of four points 1 mm
// beside it that answers; 0 when none answers.
double RoofLevelAt(const sys::HandledObject& roof, const sys::Point2d& p);
// Whole millimetres, toward zero; values beyond an int (a damaged answer) are held at its ends.
int Whole(double value);

// Visits the stored entities of the floor in list order while visit answers true; with a
// transaction, the floor and its entities as its work sees them.
template <typename Visit> void ForEachEntity(std::uint64_t floorId, Visit visit, sys::Transaction* transaction = nullptr) {
    if (floorId == 0) return;
    auto* floor = static_cast<sys::BlockTable*>(ReadObject(transaction, floorId));
    if (floor == nullptr) return;
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t i = 0; i < count; ++i) {
        if (sys::HandledObject* object = ReadObject(transaction, floor->EntityAt(i))) {
            if (!visit(*object)) return;
        }
    }
}

// The floor's members of the other modules that may meet the plan box, in list order: within
// a calculation run from the run's plan cells, outside one by walking the whole floor (where
// the column module's own entities and members elsewhere come by too, for visits that pass
// over them).
template <typename Visit> void ForEachOtherMember(std::uint64_t floorId, const sys::Bound2d& box, Visit visit) {
    std::vector<std::uint64_t> members;
    if (!RunOtherMembersNear(floorId, box, members)) {
        ForEachEntity(floorId, visit);
        return;
    }
    for (std::uint64_t handle : members)
        if (sys::HandledObject* object = ReadObject(nullptr, handle))
            if (!visit(*object)) return;
}

} // namespace pellimor
