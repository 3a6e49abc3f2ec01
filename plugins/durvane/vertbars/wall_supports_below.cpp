/*
 * Finds what lies under a plan point of a wall on a given floor, with one finder per kind of
 * member. Each finder lists the floor's entities, filters them by class, tests them against the
 * point and the wall's bottom elevation, and writes the match into SupportBelow. The column, beam
 * and wall finders stop at the first member whose top meets the wall's bottom exactly; the
 * foundation finder goes through the whole floor and keeps lowering a current level. Without a
 * match they return null and leave SupportBelow untouched. Two further functions collect walls of
 * the neighbouring floors by comparing segment boxes.
 */
#include "plugins/durvane/vertbars/wall_supports_below.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/foundation_top.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/common/wall_property_keys.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/member_keys.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane {

namespace {

using Outlines = std::vector<std::vector<sys::PolyVertex>>;

// The entities of the floor in order, stale ids left out; false when the id names no floor.
bool FloorEntities(std::uint64_t floor, std::vector<const sys::HandledObject*>& out) {
    // An existing floor without entities gives true and an empty list. The block's order is kept,
    // and it decides which member is returned when several match.
    sys::Database* database = OpenDatabase();
    auto* block = database != nullptr && floor != 0
                      ? dynamic_cast<sys::BlockTable*>(database->GetObject(floor))
                      : nullptr;
    if (block == nullptr) return false;
    const std::int32_t count = block->EntityCount();
    for (std::int32_t n = 0; n < count; ++n)
        if (const sys::HandledObject* object = database->GetObject(block->EntityAt(n))) out.push_back(object);
    return true;
}

bool BoxHolds(const sys::HandledObject& e, const sys::Point2d& p) {
    sys::Bound2d box;
    return e.GetProperty(kMemberPlanBox, &box) && box.Contains(p);
}

// Only the first outline counts here, while FindColumnBelow tries all outlines of a member.
bool FirstOutlineHolds(const sys::HandledObject& e, const sys::Point2d& p) {
    Outlines outlines;
    return e.GetProperty(kMemberOutlines, &outlines) && !outlines.empty() &&
           PointInOutline(outlines.front(), p) != 0;
}

// v works both ways: it carries the plan position in and the member's levels out, so after a
// success x, y and z are levels and no longer a point.
bool WallSupportsBelowLevelsAt(const sys::HandledObject& e, const sys::Point2d& p, sys::Point3d& v) {
    v = sys::Point3d(p.x, p.y, 0.0);
    return e.GetProperty(kMemberLevelsAt, &v);
}

std::int64_t Trunc(double v) {
    // The negated range test also catches NaN, for which both comparisons are false, and turns it
    // into 0; the bounds lie inside the 64-bit range, so the cast below is defined.
    if (!(v > -9.0e18 && v < 9.0e18)) return 0;
    return static_cast<std::int64_t>(std::trunc(v));
}

// These numbers are not those of SegmentSupportKind: the callers pass 1 for a foundation, 2 for a
// beam, and 3 for both a column and a wall.
void Grades(const sys::HandledObject& e, std::int32_t kind, SupportBelow& out) {
    out.kind = kind;
    out.seismicGrade = MemberGrade(&e, kMemberSeismicGrade);
    out.concreteGrade = MemberGrade(&e, kMemberConcreteGrade);
}

// Boxes are compared segment by segment, so a wall standing in the open corner of an L-shaped one
// is not matched, as it would be with one box around the whole wall.
void OverlappingWalls(const CQiangGouJian& wall, std::uint64_t floor,
                      std::vector<const sys::HandledObject*>& out) {
    std::vector<const sys::HandledObject*> entities;
    if (floor == 0 || !FloorEntities(floor, entities)) return;
    const auto boxes = [](const sys::HandledObject& w) {
        std::vector<sys::Bound2d> list;
        std::int32_t count = 0;
        if (!w.GetProperty(kWallSegmentCount, &count)) count = 0;
        for (std::int32_t i = 0; i < count; ++i) {
            sys::Bound2d box;
            WallSegmentBoxQuery query;
            query.segment = i;
            query.box = &box;
            if (w.GetProperty(kWallSegmentBox, &query)) list.push_back(box);
        }
        return list;
    };
    const std::vector<sys::Bound2d> own = boxes(wall);
    for (const sys::HandledObject* e : entities) {
        if (!e->IsKindOf(&CQiangGouJian::ClassDesc)) continue;
        const std::vector<sys::Bound2d> theirs = boxes(*e);
        const bool meets = std::any_of(own.begin(), own.end(), [&](const sys::Bound2d& a) {
            return std::any_of(theirs.begin(), theirs.end(),
                               [&](const sys::Bound2d& b) { return a.Intersects(b); });
        });
        if (meets && std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
    }
}

} // namespace

const sys::HandledObject* FindFoundationBelow(const CQiangGouJian& wall, std::uint64_t floor,
                                              const sys::Point2d& p, SupportBelow& out) {
    std::vector<const sys::HandledObject*> entities;
    int B = 0;
    if (!FloorEntities(floor, entities) || !GetFloorInfo(floor, nullptr, nullptr, &B)) return nullptr;
    const std::int64_t W0 = wall.BottomElevation();
    // The deepest level reached so far; it never rises, since each branch takes only a level at or
    // below it, and W0 - Wcur is therefore never negative. As candidates are compared with the
    // current level, the order of the entities can decide the result.
    std::int64_t Wcur = W0;
    const int S = ModuleWallSettings().DowelHookToPitBottom;
    const sys::HandledObject* result = nullptr;
    for (const sys::HandledObject* e : entities) {
        const char* name = e->ClassName();
        sys::Point3d v;
        if (IsClass(name, kBaseModelClass)) {
            if (!BoxHolds(*e, p)) continue;
            WallSupportsBelowLevelsAt(*e, p, v);
            // With B = -5000, levels x = 0, y = -600, z = -1500 and a wall bottom of -5000, L is
            // -5600, or -6500 when S is 1. The wall bottom does not exceed B + 0, so the depth
            // becomes 600 or 1500.
            const std::int64_t L = B + Trunc(S == 1 ? v.z : v.y);
            if (L <= Wcur && Wcur <= B + Trunc(v.x)) {
                Wcur = L;
                result = e;
            }
        } else if (IsClass(name, "ZrdRaft")) {
            if (FirstOutlineHolds(*e, p) && WallSupportsBelowLevelsAt(*e, p, v)) {
                Wcur = std::min(Wcur, Trunc(v.y));
                result = e;
            }
        } else if (IsClass(name, "ZrdCatch") || IsClass(name, "ZrdZD") || IsClass(name, "ZrdDJ")) {
            if (S == 1 && BoxHolds(*e, p) && WallSupportsBelowLevelsAt(*e, p, v)) {
                Wcur = std::min(Wcur, Trunc(v.y));
                result = e;
            }
        } else if (IsSupportClassName(name)) {
            std::int32_t range[2] = {0, 0};
            // The second value is the bottom. A member with an equal bottom replaces the earlier
            // result, so the later one wins a tie.
            if (FirstOutlineHolds(*e, p) && e->GetProperty(kMemberTopBottom, range) && Wcur >= range[1]) {
                Wcur = range[1];
                result = e;
            }
        } else if (IsClass(name, kBeamClass) && IsFoundationBeam(*e)) {
            ForEachBeamSpanOver(*e, p, [&](const BeamSpanOver& over) {
                // A top of -3000 and a height of 700 give -3700; the cast comes first so that the
                // subtraction is done in 64 bits.
                const std::int64_t bottom = static_cast<std::int64_t>(over.height.top) - over.height.height;
                if (Wcur >= bottom) {
                    Wcur = bottom;
                    result = e;
                }
                return false;
            });
        }
    }
    if (result == nullptr) return nullptr;
    Grades(*result, 1, out);
    out.depth = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        W0 - Wcur, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    return result;
}

const sys::HandledObject* FindColumnBelow(const CQiangGouJian& wall, std::uint64_t floor,
                                          const sys::Point2d& p, SupportBelow& out) {
    std::vector<const sys::HandledObject*> entities;
    if (!FloorEntities(floor, entities)) return nullptr;
    const std::int32_t Wb = wall.BottomElevation();
    for (const sys::HandledObject* e : entities) {
        if (!IsClass(e->ClassName(), "CZhuGouJian")) continue;
        Outlines outlines;
        e->GetProperty(kMemberOutlines, &outlines);
        for (const std::vector<sys::PolyVertex>& o : outlines) {
            std::int32_t range[2] = {0, 0};
            // The top must equal the wall's bottom to the unit: a column ending 1 lower does not
            // count. out.depth keeps the caller's value here.
            if (PointInOutline(o, p) != 0 && e->GetProperty(kMemberTopBottom, range) && range[0] == Wb) {
                Grades(*e, 3, out);
                return e;
            }
        }
    }
    return nullptr;
}

const sys::HandledObject* FindBeamBelow(const CQiangGouJian& wall, std::uint64_t floor, const sys::Point2d& p,
                                        SupportBelow& out) {
    std::vector<const sys::HandledObject*> entities;
    if (!FloorEntities(floor, entities)) return nullptr;
    const std::int32_t Wb = wall.BottomElevation();
    for (const sys::HandledObject* e : entities) {
        if (!IsClass(e->ClassName(), kBeamClass)) continue;
        std::int32_t depth = 0;
        bool found = false;
        ForEachBeamSpanOver(*e, p, [&](const BeamSpanOver& over) {
            // found is set anew for each span, so a hit has to end the walk through the false
            // returned below, or a further span would overwrite it.
            found = over.heightTold && over.height.top == Wb;
            if (found) depth = over.height.height;
            return !found;
        });
        if (!found) continue;
        Grades(*e, 2, out);
        out.depth = depth;
        return e;
    }
    return nullptr;
}

const sys::HandledObject* FindWallBelow(const CQiangGouJian& wall, std::uint64_t floor, const sys::Point2d& p,
                                        SupportBelow& out) {
    std::vector<const sys::HandledObject*> entities;
    int B = 0, H = 0;
    if (!FloorEntities(floor, entities) || !GetFloorInfo(floor, nullptr, &H, &B)) return nullptr;
    const std::int64_t Wb = wall.BottomElevation();
    for (const sys::HandledObject* e : entities) {
        if (!IsClass(e->ClassName(), "CQiangGouJian")) continue;
        std::int32_t top = 0;
        e->GetProperty(kWallTopOffset, &top);
        // A wall that gives no top offset counts with 0. With B = 0, H = 3000 and an offset of -50
        // the top is 2950, and only a wall bottom of 2950 matches.
        if (static_cast<std::int64_t>(B) + H + top != Wb) continue;
        Outlines outlines;
        e->GetProperty(kWallLoops, &outlines);
        for (const std::vector<sys::PolyVertex>& o : outlines) {
            if (LocatePointInPolygon(p, o) != 0) {
                Grades(*e, 3, out);
                return e;
            }
        }
    }
    return nullptr;
}

// Walls are added to out without clearing it, and one it already holds is not repeated; a floor id
// of 0 adds nothing.
void WallsBelowOverlapping(const CQiangGouJian& wall, std::vector<const sys::HandledObject*>& out) {
    sys::Database* database = OpenDatabase();
    if (database != nullptr) OverlappingWalls(wall, database->PreviousFloorId(wall.BlockId()), out);
}

void WallsAboveOverlapping(const CQiangGouJian& wall, std::vector<const sys::HandledObject*>& out) {
    sys::Database* database = OpenDatabase();
    if (database != nullptr) OverlappingWalls(wall, database->NextFloorId(wall.BlockId()), out);
}

} // namespace durvane
