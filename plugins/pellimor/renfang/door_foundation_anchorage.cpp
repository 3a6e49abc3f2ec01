/*
 * Finds the foundation member that holds a bar end and anchors the end inside its outline. The
 * current floor is searched first and the floor below only when nothing there holds the point. The
 * fitting runs in the found member's plan frame, and the moved end is brought back through the
 * inverse matrix. Each early return leaves the end as it came, because it is written only at the
 * very end.
 */
#include "plugins/pellimor/renfang/door_foundation_anchorage.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "plugins/pellimor/common/floor_below.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/renfang/door_bar_end_fitting.h"
#include "plugins/pellimor/renfang/renfang_anchor_factor.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {
namespace {

// A null member means nothing was found. The polygon is held by value, so it outlives the outline
// list it was taken from.
struct FoundationHit {
    const sys::HandledObject* member = nullptr;
    std::vector<sys::PolyVertex> polygon;
};

// The member's top and bottom at the plan point; false when it does not answer.
bool TopAndBottom(const sys::HandledObject& object, const sys::Point2d& point, double& top, double& bottom) {
    // The same property number is answered in two layouts, a point of doubles here and two 32-bit
    // integers below, so the class must be known before the buffer is handed over.
    if (Named(object, "ZrdBasicModelClass")) {
        // The base model answers for the point it is handed: x the top, y the bottom.
        sys::Point2d answer = point;
        if (!object.GetProperty(1, &answer)) return false;
        top = answer.x;
        bottom = answer.y;
        return true;
    }
    std::int32_t range[2] = {0, 0};
    if (!object.GetProperty(1, range)) return false;
    top = range[0];
    bottom = range[1];
    return true;
}

FoundationHit SearchFloor(std::uint64_t floor, const sys::Point2d& point, double level) {
    FoundationHit hit;
    // Within a calculation run only the members near the point come, in list order.
    ForEachOtherMember(floor, sys::Bound2d(point), [&](sys::HandledObject& object) {
        if (!IsSupportClassName(object.ClassName()) && !Named(object, "ZrdBasicModelClass")) return true;
        double top = 0, bottom = 0;
        // The bounds are strict: an end level with the member's top or bottom is not held by it.
        if (!TopAndBottom(object, point, top, bottom) || !(bottom < level && level < top)) return true;
        for (auto& polygon : Outlines(object)) {
            // Any nonzero answer counts as held here, while AnchorEndInOutline asks for exactly 1
            // before it lets the bar run straight.
            if (PointInOutline(polygon.data(), static_cast<int>(polygon.size()), point) == 0) continue;
            hit.member = &object;
            hit.polygon = std::move(polygon);
            // Returning false ends the walk, so the first member that holds the point wins.
            return false;
        }
        return true;
    });
    return hit;
}

} // namespace

int AnchorIntoFoundation(const sys::Point2d& d, sys::GradeDiameter bar, double endCover, sys::Point3d& end) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return 0;
    const std::uint64_t current = database->CurrentFloorId();
    int bottom = 0;
    if (!GetFloorInfo(current, nullptr, nullptr, &bottom)) return 0;
    // Bar heights count from the floor's bottom, member ranges do not: a bottom of -3000 and an
    // end at 200 give a level of -2800. The same level serves for the floor below.
    const double level = bottom + end.z;
    if (!std::isfinite(level)) return 0;
    const sys::Point2d plan(end.x, end.y);
    // T takes the current floor's plan into the found member's: the identity within one building.
    sys::Matrix44 toMember;
    FoundationHit hit = SearchFloor(current, plan, level);
    if (hit.member == nullptr) {
        const std::uint64_t below = FindFloorBelow(current, &toMember);
        if (below == 0) return 0;
        hit = SearchFloor(below, toMember.TransformPoint2d(plan), level);
        if (hit.member == nullptr) return 0;
    }
    std::int32_t concrete = 0, seismic = 0;
    hit.member->GetProperty(1002, &concrete);
    hit.member->GetProperty(1001, &seismic);
    // Despite the function's name, the result is used as a length, the full straight anchorage.
    const double anchorage = RenFangAnchorFactor(concrete, seismic, bar.grade, bar.DiameterInt());

    sys::Matrix44 back = toMember;
    if (!back.Invert()) return 0;
    const sys::Point2d w = toMember.TransformPoint2d(plan);
    // The direction is turned as a vector, without the matrix's shift.
    sys::Point2d dT = toMember.TransformVector2d(d);
    sys::Point3d inMember(w.x, w.y, end.z);
    const int leg = AnchorEndInOutline(hit.polygon, dT, anchorage, endCover, inMember);
    const sys::Point2d moved = back.TransformPoint2d({inMember.x, inMember.y});
    // Only the plan position is taken back; the bar end keeps its height.
    end.x = moved.x;
    end.y = moved.y;
    return leg;
}

} // namespace pellimor
