/*
 * Gathers the current floor's beams, roof slabs, columns, walls and sloped roofs into two
 * module-level caches. Each cache has its own stamp: a build with the same non-zero stamp returns
 * at once, and any other clears and refills. Beam spans are merged into strips, slabs become
 * records with their two bar layers, and column and wall outlines become obstacle polygons. Slabs
 * are linked to their neighbours last, since that needs the full list. The slab records hold plain
 * member pointers, which the cache does not own.
 */
#include "plugins/korvath/roof/roof_member_cache.h"

#include <array>
#include <cmath>
#include <cstring>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/common/plan_grid.h"
#include "plugins/korvath/common/straight_outline_vertices.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "plugins/korvath/roof/zrd_roof.h"
#include "plugins/korvath/roof/zrd_roof_ban.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

constexpr double kSameWidth = 2.0;
constexpr double kStraightOn = 0.999;
constexpr double kAcross = 5.0;

constexpr int kKeyOutlines = 4;
constexpr int kKeyWallPieces = 16;

// Without an open database the list is empty, so the caches are then built empty.
std::vector<sys::Entity*> CurrentFloorEntities(const char* const* names, std::size_t count,
                                               sys::Transaction* transaction) {
    std::vector<sys::Entity*> found;
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr) return found;
    ClassNameList list(names, count);
    CollectEntitiesByClass(true, list, transaction, &found, nullptr, database->CurrentFloorId());
    return found;
}

} // namespace

RoofMemberCache& ModuleRoofMemberCache() {
    static RoofMemberCache cache;
    return cache;
}

RoofFaceCache& ModuleRoofFaceCache() {
    static RoofFaceCache cache;
    return cache;
}

void ClearRoofMemberCache() {
    RoofMemberCache& cache = ModuleRoofMemberCache();
    cache.beams.clear();
    cache.slabs.clear();
    // Holds positions in slabs, so the two must be emptied together.
    cache.slabIndex.clear();
    cache.obstacles.clear();
    // Zero makes the next build run whatever stamp it is given.
    cache.stamp = 0;
}

void ClearRoofFaceCache() {
    RoofFaceCache& cache = ModuleRoofFaceCache();
    cache.faces.clear();
    cache.stamp = 0;
}

// Spans must come in their order along the beam, as each new piece is compared with the strip's
// last segment alone. Fewer than two points add nothing.
void AppendSpanToBeamStrip(RoofBeamStrip& strip, const std::vector<sys::Point2d>& points, double width) {
    if (points.size() < 2) return;
    std::size_t first = 1;
    if (strip.segments.empty()) {
        strip.segments.emplace_back(points[0], points[1], width);
        if (points.size() == 2) return;
        first = 2;
    }
    for (std::size_t i = first; i < points.size(); ++i) {
        RoofBeamSegment s(points[i - 1], points[i], width);
        RoofBeamSegment& p = strip.segments.back();
        const bool runsOn = std::abs(p.halfWidth - s.halfWidth) < kSameWidth &&
                            p.direction.Dot(s.direction) > kStraightOn &&
                            std::abs(p.direction.Perpendicular().Dot(s.start.Subtract(p.end))) < kAcross;
        if (runsOn) {
            // The new end is projected on the segment's own axis, so a small sideways offset does
            // not turn the beam. The box is not renewed here; that happens at the next corner or
            // in the caller.
            p.length = s.end.Subtract(p.start).Dot(p.direction);
            p.end = p.start.Add(p.direction.Multiply(p.length));
            continue;
        }
        // Each segment is run to the foot of the other's end on its own axis. If one ends at
        // (3000, 0) along x and the next starts at (3100, 50) along y, both then meet at (3100,
        // 0).
        const sys::Point2d oldEnd = p.end;
        p.length = s.start.Subtract(p.start).Dot(p.direction);
        s.start = s.start.Add(s.direction.Multiply(oldEnd.Subtract(s.start).Dot(s.direction)));
        s.length = s.end.Subtract(s.start).Dot(s.direction);
        p.end = p.start.Add(p.direction.Multiply(p.length));
        p.UpdateBox();
        s.UpdateBox();
        // The reference p points into this vector, so nothing may use it after the push, which can
        // move the segments.
        strip.segments.push_back(s);
    }
}

void BuildRoofMemberCache(sys::Transaction* transaction, int stamp) {
    RoofMemberCache& cache = ModuleRoofMemberCache();
    if (stamp != 0 && stamp == cache.stamp) return;
    ClearRoofMemberCache();
    cache.stamp = stamp;
    static constexpr std::array<const char*, 4> kNames = {"ZrdFoucs", "ZrdRoofBan", "CZhuGouJian",
                                                          "CQiangGouJian"};
    const int cover = RoofSlabCover();
    for (sys::Entity* entity : CurrentFloorEntities(kNames.data(), kNames.size(), transaction)) {
        if (entity == nullptr) continue;
        const char* name = entity->ClassName();
        if (std::strcmp(name, "ZrdFoucs") == 0) {
            RoofBeamStrip strip;
            std::vector<BeamSpanBox> spans;
            if (entity->GetProperty(kBeamSpanBoxes, &spans)) {
                for (const BeamSpanBox& span : spans)
                    AppendSpanToBeamStrip(strip, span.points, span.width);
            }
            // The last segment may have been lengthened after its box was made, and the strip's
            // bound is built from the boxes.
            if (!strip.segments.empty()) strip.segments.back().UpdateBox();
            strip.UpdateBound();
            cache.beams.push_back(std::move(strip));
        } else if (std::strcmp(name, "ZrdRoofBan") == 0 && entity->IsKindOf(&ZrdRoofBan::ClassDesc)) {
            cache.slabs.push_back(MakeRoofSlabRecord(*static_cast<ZrdRoofBan*>(entity), cover));
            // An index stays valid while slabs grows; a pointer to the record would not.
            cache.slabIndex[cache.slabs.back().member] = cache.slabs.size() - 1;
        } else if (std::strcmp(name, "CQiangGouJian") == 0) {
            std::vector<std::vector<sys::PolyVertex>> pieces;
            if (entity->GetProperty(kKeyWallPieces, &pieces)) {
                for (const auto& piece : pieces)
                    cache.obstacles.push_back(VertexPoints(piece));
            }
        } else if (std::strcmp(name, "CZhuGouJian") == 0) {
            std::vector<std::vector<sys::PolyVertex>> outlines;
            if (entity->GetProperty(kKeyOutlines, &outlines) && !outlines.empty())
                cache.obstacles.push_back(VertexPoints(outlines.front()));
        }
    }
    LinkAllAdjacentSlabs(cache.slabs);
}

void LinkAllAdjacentSlabs(std::vector<RoofSlabRecord>& slabs) {
    // Two slabs share an edge only where their vertices lie within 2 of each other, so only
    // slabs whose outline boxes come that near are tried: a grid of the boxes rather than
    // every pair (which took most of a batch over a large roof floor).
    constexpr double kNear = 2.0;
    std::vector<sys::Bound2d> boxes;
    boxes.reserve(slabs.size());
    for (const RoofSlabRecord& slab : slabs) {
        sys::Bound2d box;
        for (const sys::Point3d& v : slab.outline)
            box.Extend(sys::Point2d(v.x, v.y));
        // A slab without an outline still gets a box, so that box and slab indices stay equal.
        boxes.push_back(box);
    }
    const PlanGrid grid(boxes);
    for (std::size_t b = 1; b < slabs.size(); ++b)
        for (const std::size_t a : grid.Meeting(boxes[b], kNear)) {
            // Stopping here relies on the grid giving its indices in ascending order. Each pair is
            // tried once, with the lower index first.
            if (a >= b) break;
            LinkAdjacentSlabs(slabs, static_cast<int>(a), static_cast<int>(b));
        }
}

// Lays the two bar layers below the outline, which is taken as the slab's top face. An outline
// with fewer than three points gives zero normals and empty layer polygons.
RoofSlabRecord MakeRoofSlabRecord(ZrdRoofBan& slab, int cover) {
    RoofSlabRecord record;
    record.member = &slab;
    slab.GetProperty(2, &record.bound);
    record.settings = slab.barSettings;
    record.outline = slab.outline;
    const std::vector<sys::Point3d>& o = record.outline;
    record.top.normal = record.bottom.normal = sys::Point3d();
    if (o.size() < 3) return record;
    // The plane comes from the corner at the first vertex, so that vertex must not lie in line
    // with its two neighbours.
    sys::Point3d n =
        o[1].Subtract(o[0]).Normalized().Cross(o.back().Subtract(o[0]).Normalized()).Normalized();
    // The normal points down, so positive offsets go into the slab. With thickness 120 and cover
    // 20, the layers lie 20 and 100 below the top, measured square to it.
    if (n.z > 0) n = n.Multiply(-1.0);
    record.top.normal = record.bottom.normal = n;
    const sys::Point3d topOffset = n.Multiply(cover);
    const sys::Point3d bottomOffset = n.Multiply(static_cast<double>(record.settings.thickness) - cover);
    const auto lift = [&](const sys::Point3d& v, const sys::Point3d& offset) {
        // The vertical line through v crossed with the plane through v + offset.
        if (n.z == 0.0) return v.Add(offset);
        // Keeps the plan position. With n = (0.6, 0, -0.8) and an offset of 20 along n, the vertex
        // drops by 25.
        const double t = n.Dot(offset) / n.z;
        return sys::Point3d(v.x, v.y, v.z + t);
    };
    // One layer vertex for each outline vertex, in the same order, so an edge index means the same
    // edge in the outline and in both layers.
    for (const sys::Point3d& v : o) {
        record.top.polygon.push_back(lift(v, topOffset));
        record.bottom.polygon.push_back(lift(v, bottomOffset));
    }
    return record;
}

// Compares the edges of both outlines by their end points, so edges that overlap over a part of
// their length are not linked. Both slabs get an entry, each naming the other.
void LinkAdjacentSlabs(std::vector<RoofSlabRecord>& slabs, int a, int b) {
    RoofSlabRecord& sa = slabs[static_cast<std::size_t>(a)];
    RoofSlabRecord& sb = slabs[static_cast<std::size_t>(b)];
    const auto firstPair = [](const sys::Point3d& p, const sys::Point3d& q) {
        return std::abs(p.x - q.x) < 2 && std::abs(p.y - q.y) < 1 && std::abs(p.z - q.z) < 2;
    };
    const auto secondPair = [](const sys::Point3d& p, const sys::Point3d& q) {
        return std::abs(p.x - q.x) < 2 && std::abs(p.y - q.y) < 2 && std::abs(p.z - q.z) < 2;
    };
    const std::size_t na = sa.outline.size();
    const std::size_t nb = sb.outline.size();
    for (std::size_t k = 0; k < na; ++k) {
        const std::size_t pa = k == 0 ? na - 1 : k - 1;
        for (std::size_t j = 0; j < nb; ++j) {
            const std::size_t pb = j == 0 ? nb - 1 : j - 1;
            // The shared edge may run the same way in both outlines or the opposite way, so both
            // pairings of the ends are tried.
            const bool same =
                (firstPair(sa.outline[pa], sb.outline[pb]) && secondPair(sa.outline[k], sb.outline[j])) ||
                (firstPair(sa.outline[pa], sb.outline[j]) && secondPair(sa.outline[k], sb.outline[pb]));
            if (!same) continue;
            sa.adjacency.push_back({b, static_cast<int>(pb), static_cast<int>(pa)});
            sb.adjacency.push_back({a, static_cast<int>(pa), static_cast<int>(pb)});
            // One edge of the first slab is linked to at most one edge of the second.
            break;
        }
    }
}

void BuildRoofFaceCache(sys::Transaction* transaction, int stamp) {
    RoofFaceCache& cache = ModuleRoofFaceCache();
    if (stamp != 0 && stamp == cache.stamp) return;
    ClearRoofFaceCache();
    cache.stamp = stamp;
    static constexpr std::array<const char*, 1> kNames = {"ZrdRoof"};
    for (sys::Entity* entity : CurrentFloorEntities(kNames.data(), kNames.size(), transaction)) {
        // The kind check guards the cast, as the entities were picked by class name.
        if (entity != nullptr && entity->IsKindOf(&ZrdRoof::ClassDesc))
            cache.faces.push_back(PlaneFace::FromRoof(*static_cast<const ZrdRoof*>(entity)));
    }
}

} // namespace korvath
