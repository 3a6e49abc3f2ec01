/*
 * Answers questions about what lies around a column by walking a floor's stored objects and asking
 * each one through its class name and numbered property queries. The two point searches test a
 * plan box or outline first and take heights only from a member that covers the point. The order
 * of top and bottom in an answer depends on the class, so each branch of the support search sorts
 * them itself. No state is kept between calls, and the pointers handed out are the stored objects
 * themselves, not copies.
 */
#include "plugins/pellimor/common/host_database_queries.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/common/outline_orientation.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/bulge_polygon.h"
#include "tolvek/sys/plugin/floor_info.h"

namespace pellimor {

namespace {

constexpr const char* kSupportClasses[] = {
    "CCTSZ_GouJian", "CCTLBX_GouJian", "CCTYX_GouJian", "ZrdShapeBasic", "ZrdFoot", "ZrdPile", "ZrdPileBeam",
    "ZrdPileCage",   "ZrdXZD",         "ZrdRaft",       "ZrdCatch",      "ZrdZD",   "ZrdDJ",
};

// Takes only result 1, which is stricter than OutlineHolds: that one accepts any non-zero result
// and so border points too.
bool OutlineHasInside(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& p) {
    return !outline.empty() &&
           sys::PointInBulgePolygon(outline.data(), static_cast<int>(outline.size()), p) == 1;
}

// Two vertices with bulge 1 are two half circles, so the vertices are the ends of a diameter: (0,
// 0) and (200, 0) give centre (100, 0) and radius2 10000. Both outputs stay untouched when the
// shape is no circle.
bool AsCircle(const sys::PolyVertex* v, int count, sys::Point2d& centre, double& radius2) {
    if (count != 2 || std::fabs(v[0].bulge - 1) > 0.001 || std::fabs(v[1].bulge - 1) > 0.001) return false;
    centre = sys::Point2d::MidPoint(v[0].point, v[1].point);
    radius2 = v[0].point.Subtract(centre).LengthSquared();
    return true;
}

} // namespace

bool GetFloorInfo(std::uint64_t floorId, std::wstring* name, int* storeyHeight, int* bottomElevation) {
    sys::Database* database = OpenDatabase();
    return sys::ReadFloorInfo(database != nullptr ? database->GetObject(floorId) : nullptr, name, storeyHeight,
                              bottomElevation);
}

void FindHostEntitiesByClass(std::uint64_t floorId, const sys::Point2d& point, int& low, int& high,
                             bool skipSumpPits) {
    bool found = false;
    // The first member replaces the caller's values and later ones widen them: -1500 to -900 and
    // then -1200 to -600 give low -1500 and high -600. Without the flag, the caller's old values
    // would mix into the result.
    const auto contribute = [&](double bottom, double top) {
        const int b = Whole(bottom);
        const int t = Whole(top);
        low = found ? std::min(low, b) : b;
        high = found ? std::max(high, t) : t;
        found = true;
    };
    // The visitor answers true in every branch, because a lower or higher member may still follow.
    // Each branch tests the point itself, since the walk may also bring members that lie
    // elsewhere.
    ForEachOtherMember(floorId, sys::Bound2d(point), [&](const sys::HandledObject& object) {
        if (Named(object, "ZrdCatch") && skipSumpPits) return true;
        if (Named(object, "ZrdBasicModelClass")) {
            // The buffer carries the point in and the heights out, top in x and bottom in y.
            sys::Point2d answer = point;
            if (PlanBox(object).Contains(point) && object.GetProperty(1, &answer)) {
                // A model that left the buffer as it was has nothing under the point.
                if (answer.Subtract(point).LengthSquared() >= 100) contribute(answer.y, answer.x);
            }
            return true;
        }
        // This class is in the support list too, so it must be handled before that test. Its
        // answer is relative to the floor's bottom, with the bottom in z and the top in y: on a
        // floor at -3000, z 200 and y 700 give -2800 to -2300.
        if (Named(object, "ZrdShapeBasic")) {
            int floorBottom = 0;
            GetFloorInfo(floorId, nullptr, nullptr, &floorBottom);
            for (const auto& outline : Outlines(object)) {
                sys::Point3d answer(point.x, point.y, 0);
                if (OutlineHolds(outline, point) && object.GetProperty(9, &answer))
                    contribute(floorBottom + answer.z, floorBottom + answer.y);
            }
            return true;
        }
        if (IsSupportClassName(object.ClassName())) {
            for (const auto& outline : Outlines(object)) {
                if (!OutlineHolds(outline, point)) continue;
                // Key 9 answers for the point, top in x and bottom in z. A member that refuses it
                // is asked for one range through key 1, top first.
                sys::Point3d answer(point.x, point.y, 0);
                std::int32_t range[2] = {0, 0};
                if (object.GetProperty(9, &answer))
                    contribute(answer.z, answer.x);
                else if (object.GetProperty(1, range))
                    contribute(range[1], range[0]);
            }
            return true;
        }
        if (Named(object, "ZrdFoucs")) {
            // Starts at 0, so a beam that leaves the flag unwritten is passed over.
            std::uint8_t takesPart = 0;
            object.GetProperty(118, &takesPart);
            if (takesPart == 0) return true;
            // False ends the walk at the first span that holds the point and tells its height, so
            // a beam contributes at most once. Top 0 and height 600 give -600 to 0.
            ForEachBeamSpanBox(object, [&](std::int32_t s, const sys::Bound2d& bounds) {
                SpanHeightQuery height{s, 0, 0};
                if (!bounds.Contains(point) || !object.GetProperty(114, &height)) return true;
                contribute(static_cast<double>(height.top) - height.height, height.top);
                return false;
            });
        }
        return true;
    });
}

// Collects roofs by box, then lets each one strike off the points it covers. Every roof adds an
// outline, even an empty one, so the two lists share indexes, provided both are passed in empty.
void FindRoofsCoveringPoints(std::uint64_t floorId, const sys::Bound2d& box,
                             std::vector<sys::Point2d>& points, std::vector<sys::HandledObject*>& roofs,
                             OutlineList& outlines) {
    if (floorId == 0) return;
    ForEachEntity(floorId, [&](sys::HandledObject& object) {
        if (Named(object, "ZrdRoof") && PlanBox(object).Intersects(box)) roofs.push_back(&object);
        return true;
    });
    for (sys::HandledObject* roof : roofs) {
        OutlineList own = Outlines(*roof);
        std::vector<sys::PolyVertex> outline = own.empty() ? std::vector<sys::PolyVertex>() : own.front();
        if (!IsCounterClockwise(outline)) ReversePolyVertices(outline);
        // Each roof sees only the points the earlier ones left, so several roofs can cover the
        // list between them. The four corners, 5 mm away in x and y, catch a point lying on an
        // edge.
        std::erase_if(points, [&outline](const sys::Point2d& p) {
            const sys::Point2d tries[] = {
                p, {p.x - 5, p.y - 5}, {p.x + 5, p.y - 5}, {p.x + 5, p.y + 5}, {p.x - 5, p.y + 5}};
            return std::any_of(std::begin(tries), std::end(tries),
                               [&outline](const sys::Point2d& q) { return OutlineHasInside(outline, q); });
        });
        outlines.push_back(std::move(outline));
    }
    // One point left over empties the whole answer, though points already covered stay removed
    // from the caller's list. A list that was empty from the start counts as covered.
    if (!points.empty()) {
        roofs.clear();
        outlines.clear();
    }
}

sys::HandledObject* FindSlabAtPoint(std::uint64_t floorId, const sys::Point2d& point, int* bottom, int* top) {
    sys::HandledObject* slab = nullptr;
    ForEachEntity(floorId, [&](sys::HandledObject& object) {
        // The box alone decides, not the outline, so the first slab in list order wins even where
        // a later slab's box holds the point too.
        if (!Named(object, "Gravik") || !PlanBox(object).Contains(point)) return true;
        std::int32_t range[2] = {0, 0};
        object.GetProperty(1, range);
        if (bottom != nullptr) *bottom = range[1];
        if (top != nullptr) *top = range[0];
        slab = &object;
        return false;
    });
    return slab;
}

bool IsSupportClassName(const char* name) {
    if (name == nullptr) return false;
    return std::any_of(std::begin(kSupportClasses), std::end(kSupportClasses),
                       [name](const char* listed) { return std::strcmp(listed, name) == 0; });
}

// The general overlap test comes first, then the circle tests, which look only at the other
// outline's vertices. Their limits differ, so swapping a and b can change the answer.
bool OutlinesTouch(const sys::PolyVertex* a, int countA, const sys::PolyVertex* b, int countB) {
    if (a == nullptr || b == nullptr) return false;
    if (countA > 0 && countB > 0 && sys::BulgePolygonsOverlap(a, countA, b, countB)) return true;
    sys::Point2d centre;
    double radius2 = 0;
    if (AsCircle(b, countB, centre, radius2)) {
        for (int i = 0; i < countA; ++i) {
            if (a[i].point.Subtract(centre).LengthSquared() < radius2 + 100) return true;
        }
    }
    if (AsCircle(a, countA, centre, radius2)) {
        for (int i = 0; i < countB; ++i) {
            if (b[i].point.Subtract(centre).LengthSquared() < radius2) return true;
        }
    }
    return false;
}

} // namespace pellimor
