/*
 * Finds the column, wall or beam that carries a stair beam's end, and works out where a bar's line
 * enters and leaves that member's outline. The search takes candidates from the run's plan index
 * when one is active and otherwise walks the floor's entities; both ways end in the same test of
 * corner and level and stop at the first match. The result names the member and the position of
 * the matching outline, which SupportOutline later uses to fetch the points again, so outlines
 * must keep the order the member gives them in.
 */
#include "plugins/mirvale/common/stair_supports.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "plugins/mirvale/common/beam_search.h"
#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/common/support_plan_index.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace mirvale {

namespace {

using namespace support_query;

// These names must agree with those KindOf files members under in the plan index, or the indexed
// search would drop its own candidates.
const char* ClassOf(SupportKind kind) {
    switch (kind) {
    case SupportKind::kColumn: return "CZhuGouJian";
    case SupportKind::kWall: return "CQiangGouJian";
    default: return "ZrdFoucs";
    }
}

template <class Vertex> sys::Point2d At(const Vertex& v);
template <> sys::Point2d At(const sys::Point2d& v) {
    return v;
}
template <> sys::Point2d At(const sys::PolyVertex& v) {
    return v.point;
}

// Casts a ray from the point towards larger x and toggles on each edge crossed to the right. In a
// square from 0 to 400 the point (200, 100) passes only the edge at x = 400, so one toggle gives
// 2. Touching a vertex or an edge returns 1 at once. An empty outline gives 0.
template <class Vertex> int PointIn(const sys::Point2d& p, const std::vector<Vertex>& outline) {
    const std::size_t n = outline.size();
    bool inside = false;
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d vi = At(outline[i]);
        const sys::Point2d vk = At(outline[(i + n - 1) % n]);
        // Rounding to float moves far coordinates: near 1,000,000 neighbouring floats are 0.0625
        // apart. The plan index widens its boxes to allow for this.
        const double xi = static_cast<float>(vi.x), yi = static_cast<float>(vi.y);
        const double xk = static_cast<float>(vk.x), yk = static_cast<float>(vk.y);
        if ((std::fabs(xi - p.x) < 0.1 && std::fabs(yi - p.y) < 0.1) ||
            (std::fabs(xk - p.x) < 0.1 && std::fabs(yk - p.y) < 0.1))
            return 1;
        // The lower end of an edge is left out and the upper end counted, so a ray through a
        // vertex shared by two rising edges toggles once. The strict comparison also keeps dy from
        // being zero in the division below.
        if ((yi < p.y && p.y <= yk) || (yk < p.y && p.y <= yi)) {
            const float dx = static_cast<float>(xk - xi);
            const float dy = static_cast<float>(yk - yi);
            const double x = static_cast<float>(xi + (p.y - yi) * dx / dy);
            if (std::fabs(x - p.x) < 1) return 1;
            if (x > p.x) inside = !inside;
        } else if (yi == yk && yi == p.y && ((xi < p.x && p.x <= xk) || (xk < p.x && p.x <= xi))) {
            return 1;
        }
    }
    return inside ? 2 : 0;
}

} // namespace

// Columns answer with plain points under their own key; walls and beams answer with poly vertices,
// of which only the point is kept. A property that fills nothing gives an empty list.
std::vector<std::vector<sys::Point2d>> SupportOutlines(const sys::HandledObject& member, SupportKind kind) {
    std::vector<std::vector<sys::Point2d>> out;
    if (kind == SupportKind::kColumn) {
        member.GetProperty(kColumnOutlines, &out);
        return out;
    }
    std::vector<std::vector<sys::PolyVertex>> loops;
    member.GetProperty(kOutlines, &loops);
    for (const auto& loop : loops) {
        std::vector<sys::Point2d> points;
        for (const sys::PolyVertex& v : loop) points.push_back(v.point);
        out.push_back(std::move(points));
    }
    return out;
}

namespace {

// Whether outline j of the member holds a corner and its levels there hold the soffit level.
bool Holds(const sys::HandledObject& member, SupportKind kind, const std::vector<sys::Point2d>& outline, int level,
           int bottom, const sys::Point2d& corner1, const sys::Point2d& corner2) {
    // Being on the outline counts as held. Corner 1 is preferred, and corner 2 is tested only when
    // corner 1 lies outside.
    const bool first = PointInOutline(corner1, outline) != 0;
    if (!first && PointInOutline(corner2, outline) == 0) return false;
    std::int32_t levels[2] = {0, 0}; // top, bottom
    if (kind == SupportKind::kBeam) {
        SpanElevationQuery query;
        // A beam's levels can differ by span, so they are asked for at the corner that was held;
        // the member's overall levels serve when that query fails.
        query.point = {first ? corner1.x : corner2.x, first ? corner1.y : corner2.y, 0};
        if (member.GetProperty(kSpanLevels, &query)) {
            levels[0] = query.top;
            levels[1] = query.bottom;
        } else {
            member.GetProperty(kLevels, levels);
        }
    } else {
        member.GetProperty(kLevels, levels);
        // Replaced before the subtraction below, so that such a column starts at relative level 0.
        if (kind == SupportKind::kColumn && levels[1] == kFloorBottom) levels[1] = bottom;
    }
    // Levels become relative to the floor's bottom, in 64 bits so that extreme values cannot
    // overflow. With the floor at 3000 and a member from 3000 to 6000 the range is 0 to 3000: a
    // soffit at 2600 fits, one at 3000 does not.
    const long long lo = static_cast<long long>(levels[1]) - bottom;
    const long long hi = static_cast<long long>(levels[0]) - bottom;
    return lo <= level && level < hi;
}

} // namespace

void OutlineCrossings(const std::vector<sys::Point2d>& outline, const sys::Point2d& s, const sys::Point2d& dir,
                      double defaultDistance, sys::Point2d& near, sys::Point2d& far) {
    constexpr double kReach = 100000.0;
    // The probe reaches 100000 to either side of s only when dir has unit length; a shorter dir
    // shortens it in proportion.
    const sys::Segment2d probe({s.x + dir.x * kReach, s.y + dir.y * kReach}, {s.x - dir.x * kReach, s.y - dir.y * kReach});
    std::vector<sys::Point2d> hits;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        sys::Point2d at;
        if (probe.Intersect(sys::Segment2d(outline[i], outline[(i + 1) % n]), at) != 0) hits.push_back(at);
    }
    // Orders the hits by their projection on dir, whatever the order of the outline's edges. For
    // dir (1, 0) and a square from 0 to 400, near lies at x = 0 and far at x = 400.
    std::sort(hits.begin(), hits.end(), [&dir](const sys::Point2d& a, const sys::Point2d& b) {
        return (a.x - b.x) * dir.x + (a.y - b.y) * dir.y < 0;
    });
    if (hits.size() == 2) {
        near = hits[0];
        far = hits[1];
    } else {
        // With s = (1000, 200), dir (1, 0) and a default of 300, near becomes (700, 200) and far
        // (1000, 200).
        near = {s.x - dir.x * defaultDistance, s.y - dir.y * defaultDistance};
        far = s;
    }
}

std::vector<sys::Point2d> SupportOutline(const StairSupport& support, SupportKind kind) {
    if (support.entity == nullptr) return {};
    const auto outlines = SupportOutlines(*support.entity, kind);
    // A negative index turns into a huge unsigned one, so the bound check below also rejects it.
    const auto i = static_cast<std::size_t>(support.outline);
    return i < outlines.size() ? outlines[i] : std::vector<sys::Point2d>{};
}

int SupportConcreteGrade(const StairSupport& support) {
    std::int32_t grade = 0;
    if (support.entity != nullptr) support.entity->GetProperty(kConcreteGrade, &grade);
    return grade;
}

int PointInOutline(const sys::Point2d& point, const std::vector<sys::Point2d>& outline) {
    return PointIn(point, outline);
}

int PointInOutline(const sys::Point2d& point, const std::vector<sys::PolyVertex>& outline) {
    return PointIn(point, outline);
}

StairSupport FindStairSupports(SupportKind kind, int level, const sys::Point2d& corner1, const sys::Point2d& corner2) {
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (database == nullptr) return {};
    const std::uint64_t floorId = database->CurrentFloorId();
    int bottom = 0;
    GetFloorInfo(floorId, nullptr, nullptr, &bottom);
    // An index, once given, decides alone: finding nothing in it returns none without walking the
    // floor.
    if (const SupportPlanIndex* index = CurrentSupportIndex(*database, floorId)) {
        std::vector<const IndexedOutline*> near;
        index->Find(kind, corner1, corner2, near);
        for (const IndexedOutline* entry : near) {
            // The index holds handles, so the object is looked up afresh and its class checked
            // again; the outline points are those filed at build time, while the levels are asked
            // for now.
            const sys::HandledObject* member = database->GetObject(entry->handle);
            if (member == nullptr || std::strcmp(member->ClassName(), ClassOf(kind)) != 0) continue;
            if (Holds(*member, kind, entry->points, level, bottom, corner1, corner2)) return {member, entry->outline};
        }
        return {};
    }
    const auto* floor = dynamic_cast<const sys::BlockTable*>(database->GetObject(floorId));
    if (floor == nullptr) return {};
    const char* name = ClassOf(kind);
    for (std::int32_t i = 0, n = floor->EntityCount(); i < n; ++i) {
        const sys::HandledObject* member = database->GetObject(floor->EntityAt(i));
        if (member == nullptr || std::strcmp(member->ClassName(), name) != 0) continue;
        const std::vector<std::vector<sys::Point2d>> outlines = SupportOutlines(*member, kind);
        for (std::size_t j = 0; j < outlines.size(); ++j)
            if (Holds(*member, kind, outlines[j], level, bottom, corner1, corner2))
                return {member, static_cast<int>(j)};
    }
    return {};
}

} // namespace mirvale
