/*
 * Walks the entities of one floor and keeps the highest foundation top that covers a plan point.
 * The class name decides how cover is tested (plan box, first outline or beam spans) and where the
 * top is read from; each branch then hands its value to Raise, which never lowers the caller's
 * level. The level is both input and output, so tops from several members, or from several calls,
 * accumulate in it.
 */
#include "plugins/durvane/common/foundation_top.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

#include "plugins/durvane/common/beam_span_queries.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/outline_tests.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

namespace {

constexpr int kTopBottomKey = 1;
constexpr int kPlanBoxKey = 2;
constexpr int kOutlinesKey = 4;
constexpr int kLevelsAtKey = 9;
constexpr int kFoundationBeamKey = 118;

constexpr const char* kSupportClasses[] = {
    "CCTSZ_GouJian", "CCTLBX_GouJian", "CCTYX_GouJian", "ZrdShapeBasic", "ZrdFoot", "ZrdPile", "ZrdPileBeam",
    "ZrdPileCage",   "ZrdXZD",         "ZrdRaft",       "ZrdCatch",      "ZrdZD",   "ZrdDJ",
};

bool Is(const char* name, const char* wanted) {
    return name != nullptr && std::strcmp(name, wanted) == 0;
}

// Truncated toward zero into the int32 range; NaN changes nothing.
void Raise(std::int32_t& level, double top) {
    // std::clamp would pass NaN through, and casting NaN to an integer is undefined.
    if (std::isnan(top)) return;
    // Clamping comes before the cast, since a double outside the int32 range has no defined
    // conversion. 1250.9 gives 1250 and -1250.9 gives -1250.
    const double t = std::trunc(std::clamp(top, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    level = std::max(level, static_cast<std::int32_t>(t));
}

// A box that was not answered is never tested: the failed query ends the expression.
bool BoxHolds(const sys::HandledObject& object, const sys::Point2d& p) {
    sys::Bound2d box;
    return object.GetProperty(kPlanBoxKey, &box) && box.Contains(p);
}

// Any nonzero answer counts, so a point on the boundary (-1) is covered just as one inside (1).
bool FirstOutlineHolds(const sys::HandledObject& object, const sys::Point2d& p) {
    std::vector<std::vector<sys::PolyVertex>> outlines;
    if (!object.GetProperty(kOutlinesKey, &outlines) || outlines.empty()) return false;
    return PointInOutline(outlines.front(), p) != 0;
}

// The levels at the point (x the top); false when the member does not cover it.
bool LevelsAt(const sys::HandledObject& object, const sys::Point2d& p, sys::Point3d& levels) {
    // The same variable carries the question in and the answer out: x and y go in as the plan
    // point, and after a successful query x holds the top.
    levels = sys::Point3d(p.x, p.y, 0.0);
    return object.GetProperty(kLevelsAtKey, &levels);
}

// Only beams flagged as foundation beams count; each span reported over the point offers its own
// top.
void RaiseByFoundationBeam(const sys::HandledObject& beam, const sys::Point2d& p, std::int32_t& level) {
    std::uint8_t foundation = 0;
    if (!beam.GetProperty(kFoundationBeamKey, &foundation) || foundation == 0) return;
    ForEachBeamSpanOver(beam, p, [&level](const BeamSpanOver& over) {
        Raise(level, over.height.top);
        return false;
    });
}

} // namespace

bool IsSupportClassName(const char* name) {
    return name != nullptr && std::any_of(std::begin(kSupportClasses), std::end(kSupportClasses),
                                          [name](const char* listed) { return std::strcmp(listed, name) == 0; });
}

void FoundationTopAt(std::uint64_t floorId, const sys::Point2d& point, std::int32_t& level) {
    sys::Database* database = OpenDatabase();
    auto* floor = static_cast<sys::BlockTable*>(FindFloor(floorId));
    int bottom = 0;
    // The bottom elevation is needed before the walk, because one class below answers its top
    // relative to it.
    if (database == nullptr || floor == nullptr || !GetFloorInfo(floorId, nullptr, nullptr, &bottom)) return;
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t n = 0; n < count; ++n) {
        const sys::HandledObject* object = database->GetObject(floor->EntityAt(n));
        if (object == nullptr) continue;
        const char* name = object->ClassName();
        sys::Point3d levels;
        // This top is relative to the floor: with bottom -3000 and levels.x 500 the level offered
        // is -2500. The other branches add no bottom.
        if (Is(name, "ZrdBasicModelClass")) {
            if (BoxHolds(*object, point) && LevelsAt(*object, point, levels)) Raise(level, bottom + levels.x);
        } else if (Is(name, "ZrdRaft")) {
            // Rafts, and the three classes of the next branch, are also in kSupportClasses. Their
            // tests must stay ahead of IsSupportClassName, or they would be read through
            // kTopBottomKey instead of at the point.
            if (FirstOutlineHolds(*object, point) && LevelsAt(*object, point, levels)) Raise(level, levels.x);
        } else if (Is(name, "ZrdCatch") || Is(name, "ZrdZD") || Is(name, "ZrdDJ")) {
            if (BoxHolds(*object, point) && LevelsAt(*object, point, levels)) Raise(level, levels.x);
        } else if (IsSupportClassName(name)) {
            std::int32_t range[2] = {0, 0};
            // One top serves the whole member here, whatever the point; range[0] is the top.
            if (FirstOutlineHolds(*object, point) && object->GetProperty(kTopBottomKey, range)) Raise(level, range[0]);
        } else if (Is(name, "ZrdFoucs")) {
            RaiseByFoundationBeam(*object, point, level);
        }
    }
}

} // namespace durvane
