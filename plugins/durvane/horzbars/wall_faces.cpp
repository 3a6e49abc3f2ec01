/*
 * Builds the bottom, top and side faces of a wall as polygons with heights. Top and bottom come in
 * two vertex forms, which share one template for each kind of face. A wall whose path offsets vary
 * takes its heights from the path; otherwise the top is clipped under the roofs and the bottom is
 * divided by the foundations of the floor below. The foundation outlines sit in a shared cache
 * that is refilled when the caller's stamp changes or a refresh is asked for. Side faces are
 * assembled from finished top and bottom polygons, so those have to be built first.
 */
#include "plugins/durvane/horzbars/wall_faces.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "host/shell/geometry_factories.h"
#include "plugins/durvane/common/floor_below.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/wall_property_keys.h"
#include "plugins/durvane/horzbars/floor_roofs.h"
#include "plugins/durvane/horzbars/foundation_outline_cache.h"
#include "plugins/durvane/horzbars/roof_clipping.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/polygon.h"

namespace durvane {

namespace {

// The height starts at 0, so if the lookup writes nothing, the top lies at its offset alone.
int StoreyHeightOf(const CQiangGouJian& wall) {
    int height = 0;
    GetFloorInfo(wall.BlockId(), nullptr, &height, nullptr);
    return height;
}

// One bent vertex makes the whole polygon curved. Curved polygons are kept out of the cutting by
// foundations and roofs below, which works on plain points and would lose the bulges.
bool IsCurved(const std::vector<sys::PolyVertex>& polygon) {
    return std::any_of(polygon.begin(), polygon.end(),
                       [](const sys::PolyVertex& v) { return std::fabs(v.bulge) > 0.001; });
}

// The two vertex forms: the drawing drops bulges, the bar form keeps them.
sys::Point3d MakeVertex(const sys::PolyVertex& v, double z, float, sys::Point3d*) {
    return sys::Point3d(v.point.x, v.point.y, z);
}
// The unnamed pointer is there only to pick the overload, since the templates pass a null pointer
// of their vertex type. The cast cuts the fraction off the height: 2999.7 becomes 2999.
QiangBarVertex MakeVertex(const sys::PolyVertex& v, double z, float bulge, QiangBarVertex*) {
    QiangBarVertex out(v.point.x, v.point.y, static_cast<std::int32_t>(z));
    out.bulge = bulge;
    return out;
}

// Three levels: a group for a footprint polygon, the faces in that group, and the vertices of a
// face. A group holds several faces when roofs or foundations divide the polygon.
template <class Vertex> using FaceSetOf = std::vector<std::vector<std::vector<Vertex>>>;

// The polygons the index admits: all for -1, the one of that index, none beyond the end.
bool Admits(int index, std::size_t k) {
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    // An index such as -2 therefore admits nothing.
    return index == -1 || (index >= 0 && static_cast<std::size_t>(index) == k);
}

// Works in two passes: the loops of the single segments give reference points with interpolated
// heights, then the vertices of the merged loops look up their height among them by plan position.
// Top offsets count from the storey height, bottom offsets from 0.
template <class Vertex>
void SlopedFaces(const CQiangGouJian& wall, FaceSetOf<Vertex>& out, int index, bool top) {
    const int storey = top ? StoreyHeightOf(wall) : 0;
    const auto heightOf = [&](const WallPathVertex& v) {
        return top ? static_cast<double>(v.topOffset) + storey : static_cast<double>(v.bottomOffset);
    };
    // The height runs linearly along each segment's chord and stays level across the
    // thickness. A segment without a chord lends no reference points.
    std::vector<sys::Point3d> references;
    for (std::size_t i = 0; i + 1 < wall.path.size(); ++i) {
        const sys::Point2d a = wall.path[i].point;
        const sys::Point2d b = wall.path[i + 1].point;
        const double chord = (a - b).LengthSquared();
        // Guards both the access to the segment and the division by the squared chord below.
        if (i >= wall.segments.size() || chord <= 0.0) continue;
        const double ha = heightOf(wall.path[i]);
        const double hb = heightOf(wall.path[i + 1]);
        for (const WallLoopVertices& outline : wall.segments[i].loops)
            for (const sys::PolyVertex& p : outline) {
                // The dot product measures how far p lies from b towards a, as a share of the
                // chord; the part across the wall drops out. With a at x 0, b at x 4000, ha 3000
                // and hb 2000, a point at x 1000 has the share 0.75 and so the height 2750.
                // Outline points beyond a or b, as at a mitre, continue the slope: x -100 gives
                // 3025.
                const double z = hb + (ha - hb) * (a - b).Dot(p.point - b) / chord;
                references.emplace_back(p.point.x, p.point.y, z);
            }
    }
    // Used for a merged vertex that has no reference point close by, for example when its segment
    // was skipped above.
    const double fallback =
        top ? static_cast<double>(wall.topOffset) + storey : static_cast<double>(wall.bottomOffset);
    const WallLoopList polygons = wall.MergedLoops();
    for (std::size_t k = 0; k < polygons.size(); ++k) {
        if (!Admits(index, k)) continue;
        std::vector<Vertex> face;
        for (const sys::PolyVertex& v : polygons[k]) {
            const double z = ElevationFromReferences(references, v.point, fallback);
            face.push_back(MakeVertex(v, z, v.bulge, static_cast<Vertex*>(nullptr)));
        }
        out.push_back({std::move(face)});
    }
}

template <class Vertex>
void FlatFaces(const CQiangGouJian& wall, FaceSetOf<Vertex>& out, int index, bool top, bool beyondTakesAll) {
    const double z = top ? static_cast<double>(StoreyHeightOf(wall)) + wall.topOffset : wall.bottomOffset;
    const WallLoopList polygons = wall.MergedLoops();
    if (beyondTakesAll && index >= 0 && static_cast<std::size_t>(index) >= polygons.size()) index = -1;
    for (std::size_t k = 0; k < polygons.size(); ++k) {
        if (!Admits(index, k)) continue;
        const bool curved = IsCurved(polygons[k]);
        std::vector<Vertex> face;
        for (const sys::PolyVertex& v : polygons[k])
            face.push_back(MakeVertex(v, z, curved ? v.bulge : 0.0f, static_cast<Vertex*>(nullptr)));
        out.push_back({std::move(face)});
    }
}

// The stamp of the last rebuild of the foundation outline cache, shared by both bottom forms.
int& FoundationStamp() {
    // A static inside the FoundationFaces template would exist once for each vertex form, and the
    // two forms would then refill the common cache separately.
    static int stamp = 0;
    return stamp;
}

// The sign tells the winding. An empty path has no points to pass on and counts as 0, which falls
// below the area limit of its callers.
double WallFacesSignedArea(const sys::PolygonPath& polygon) {
    return polygon.empty() ? 0.0 : sys::PolygonArea(polygon.data(), static_cast<int>(polygon.size()));
}

// Drops each point closer than 10 mm to the one before it (cyclically), then the polygons too
// small for the wall's thickness or with a degenerate first or second edge.
void CleanRest(sys::PolygonPaths& rest, std::int32_t thickness) {
    for (sys::PolygonPath& ring : rest) {
        std::size_t k = 0;
        // After an erase k stays where it is, so the next point is measured against the same
        // predecessor. Of points at 0, 6 and 12 along an edge, 6 goes and 12 stays, being 12 from
        // 0. Index 0 is measured against the last point, and the loop ends when a single point is
        // left.
        while (ring.size() > 1 && k < ring.size()) {
            const sys::Point2d& before = ring[k == 0 ? ring.size() - 1 : k - 1];
            if (ring[k].Subtract(before).LengthSquared() < 100.0) ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
            else ++k;
        }
    }
    std::erase_if(rest, [thickness](const sys::PolygonPath& ring) {
        // Has to come first, because the edge test below reads ring[2].
        if (ring.size() < 3) return true;
        // At thickness 200 a ring with a signed area below 400 is dropped, and so is one with a
        // negative area.
        if (2.0 * thickness > WallFacesSignedArea(ring)) return true;
        return ring[1].Subtract(ring[0]).LengthSquared() < 10.0 || ring[2].Subtract(ring[1]).LengthSquared() < 10.0;
    });
}

// The bottom of a uniform wall: each part of its footprint over a foundation below its top at
// that foundation's elevation, the highest foundation first, the rest at the wall's bottom.
template <class Vertex>
void FoundationFaces(const CQiangGouJian& wall, FaceSetOf<Vertex>& out, int stamp, int index) {
    WallLoopList polygons = wall.MergedLoops();
    // Narrows the list to the one polygon asked for, which then has position 0. Unlike in Admits,
    // an index beyond the end leaves all polygons in.
    if (index >= 0 && static_cast<std::size_t>(index) < polygons.size()) {
        WallLoopList one{polygons[static_cast<std::size_t>(index)]};
        polygons = std::move(one);
    }
    // Results are appended: the caller's earlier groups stay, and polygon k fills the group at
    // base + k.
    const std::size_t base = out.size();
    out.resize(base + polygons.size());
    // The part of each footprint that no foundation has claimed yet. It starts as the full outline
    // without bulges, which does not matter for curved polygons, since they never use it.
    std::vector<sys::PolygonPaths> rest(polygons.size());
    for (std::size_t k = 0; k < polygons.size(); ++k) {
        sys::PolygonPath ring;
        for (const sys::PolyVertex& v : polygons[k])
            ring.push_back(v.point);
        rest[k].push_back(std::move(ring));
    }
    // The floor below may be a podium's, in another building: the cache carries its outlines
    // into this wall's plan.
    const std::uint64_t below = FindFloorBelow(wall.BlockId(), nullptr);
    // Without a factory nothing can be cut, and the whole footprint ends up at the wall's bottom
    // offset.
    sys::Application* host = Host();
    sys::PathFactory* paths = host != nullptr ? host->GetPathFactory() : nullptr;
    if (below != 0) {
        // With an unchanged stamp the outlines collected for an earlier wall are used again. A
        // caller therefore needs a new stamp when the foundations have changed or the next wall
        // stands on another floor.
        if (stamp != FoundationStamp()) CollectFoundationOutlines(wall.BlockId());
        FoundationStamp() = stamp;
        const double wallTop = static_cast<double>(StoreyHeightOf(wall)) + wall.topOffset;
        // The order of the cache matters: a foundation takes its part out of the rest, so where
        // two overlap the earlier one wins.
        for (const FoundationOutline& foundation : FoundationOutlineCache()) {
            if (paths == nullptr) break;
            for (std::size_t k = 0; k < polygons.size(); ++k) {
                if (IsCurved(polygons[k]) || foundation.elevation >= wallTop) continue;
                sys::PolygonPaths common;
                // Overlaps are ignored when their first ring has an area below 100, such as a
                // sliver of 9 by 10.
                if (!paths->IntersectionPathPaths(foundation.outline, rest[k], common) || common.empty() ||
                    WallFacesSignedArea(common.front()) < 100.0)
                    continue;
                for (const sys::PolygonPath& ring : common) {
                    std::vector<Vertex> face;
                    for (const sys::Point2d& p : ring)
                        face.push_back(MakeVertex(sys::PolyVertex(p, 0.0f), foundation.elevation, 0.0f,
                                                  static_cast<Vertex*>(nullptr)));
                    out[base + k].push_back(std::move(face));
                }
                sys::PolygonPaths remaining;
                if (!rest[k].empty()) paths->DifferencePathsPath(rest[k], foundation.outline, remaining);
                CleanRest(remaining, wall.thickness);
                // The next foundation is cut against what is left now. For a footprint from x 0 to
                // 4000 with a foundation at -500 under x 2000 to 4000, one face lies at -500 and
                // the rest from 0 to 2000 goes to the bottom offset in the loop further down.
                rest[k] = std::move(remaining);
            }
        }
    }
    for (std::size_t k = 0; k < polygons.size(); ++k) {
        if (IsCurved(polygons[k])) {
            std::vector<Vertex> face;
            for (const sys::PolyVertex& v : polygons[k])
                face.push_back(MakeVertex(v, wall.bottomOffset, v.bulge, static_cast<Vertex*>(nullptr)));
            out[base + k].push_back(std::move(face));
            continue;
        }
        for (const sys::PolygonPath& ring : rest[k]) {
            std::vector<Vertex> face;
            for (const sys::Point2d& p : ring)
                face.push_back(MakeVertex(sys::PolyVertex(p, 0.0f), wall.bottomOffset, 0.0f, static_cast<Vertex*>(nullptr)));
            out[base + k].push_back(std::move(face));
        }
    }
}

// The top of a uniform wall: under the roofs of its floor that overlap it (when the top follows
// the roof line), else at the storey height plus the top offset.
template <class Vertex>
void RoofFaces(const CQiangGouJian& wall, FaceSetOf<Vertex>& out, int index) {
    OutlineList roofOutlines;
    EntityList roofs;
    // Both lists stay empty when the top does not follow the roof or the wall yields no plan box,
    // and the clipping then gets no roofs.
    if (wall.topFollowsRoof != 0) {
        sys::Bound2d box;
        if (wall.GetProperty(kWallPlanBox, &box)) CollectRoofsOverBox(wall.BlockId(), box, roofOutlines, roofs);
    }
    const WallLoopList polygons = wall.MergedLoops();
    const int storey = StoreyHeightOf(wall);
    const double m = static_cast<double>(storey) + wall.topOffset;
    std::uint8_t metRoof = 0;
    for (std::size_t k = 0; k < polygons.size(); ++k) {
        if (!Admits(index, k)) continue;
        std::vector<std::vector<Vertex>> group;
        // A curved polygon keeps its bulges and gets one level face at m, even if there are roofs
        // above it.
        if (IsCurved(polygons[k])) {
            std::vector<Vertex> face;
            for (const sys::PolyVertex& v : polygons[k])
                face.push_back(MakeVertex(v, m, v.bulge, static_cast<Vertex*>(nullptr)));
            group.push_back(std::move(face));
        } else {
            std::vector<std::vector<sys::Point3d>> parts;
            ClipOutlineUnderRoofs(storey, static_cast<std::int32_t>(k), wall.topOffset, wall.thickness, metRoof, roofs,
                                  roofOutlines, polygons, parts);
            for (std::vector<sys::Point3d>& part : parts) {
                sys::PolygonPath plan;
                for (const sys::Point3d& p : part)
                    plan.emplace_back(p.x, p.y);
                // Brings the parts to one winding. The 3D points themselves are reversed, so a
                // height stays with its plan position.
                if (!plan.empty() && sys::PolygonArea(plan.data(), static_cast<int>(plan.size())) < 0.0)
                    std::reverse(part.begin(), part.end());
                std::vector<Vertex> face;
                for (const sys::Point3d& p : part)
                    face.push_back(MakeVertex(sys::PolyVertex(sys::Point2d(p.x, p.y), 0.0f), p.z, 0.0f,
                                              static_cast<Vertex*>(nullptr)));
                group.push_back(std::move(face));
            }
        }
        out.push_back(std::move(group));
    }
}

} // namespace

// Takes the first reference less than 10 away in plan, not the nearest one, and cuts off the
// fraction of its height: 2750.9 gives 2750. At exactly 10 a reference no longer counts.
double ElevationFromReferences(const std::vector<sys::Point3d>& references, const sys::Point2d& point,
                               double fallback) {
    for (const sys::Point3d& r : references) {
        const double dx = r.x - point.x, dy = r.y - point.y;
        if (dx * dx + dy * dy < 100.0) return std::trunc(r.z);
    }
    return fallback;
}

// Comparing neighbours is enough, since any change along the path shows up between two of them. A
// path with fewer than two vertices counts as uniform.
bool HasVaryingHeights(const CQiangGouJian& wall) {
    for (std::size_t i = 0; i + 1 < wall.path.size(); ++i) {
        if (wall.path[i].topOffset != wall.path[i + 1].topOffset) return true;
        if (wall.path[i].bottomOffset != wall.path[i + 1].bottomOffset) return true;
    }
    return false;
}

void SlopedTopProfile(const CQiangGouJian& wall, WallFaceSet& out, int index) {
    SlopedFaces(wall, out, index, true);
}
void SlopedBottomProfile(const CQiangGouJian& wall, WallFaceSet& out, int index) {
    SlopedFaces(wall, out, index, false);
}
void SlopedTopProfileVertices(const CQiangGouJian& wall, WallBarFaceSet& out, int index) {
    SlopedFaces(wall, out, index, true);
}
void SlopedBottomProfileVertices(const CQiangGouJian& wall, WallBarFaceSet& out, int index) {
    SlopedFaces(wall, out, index, false);
}

void RoofTopProfile(const CQiangGouJian& wall, WallFaceSet& out, int index) {
    RoofFaces(wall, out, index);
}
// Fills the cache at once and then voids the stamp, so the next bottom built over a floor below
// with an ordinary stamp collects the outlines again.
void RefreshFoundationOutlines(const CQiangGouJian& wall) {
    CollectFoundationOutlines(wall.BlockId());
    FoundationStamp() = INT_MIN; // no calculation's stamp
}

void FoundationBottomProfile(const CQiangGouJian& wall, WallFaceSet& out, int stamp, int index) {
    FoundationFaces(wall, out, stamp, index);
}
void RoofTopProfileVertices(const CQiangGouJian& wall, WallBarFaceSet& out, int index) {
    RoofFaces(wall, out, index);
}
void FoundationBottomProfileVertices(const CQiangGouJian& wall, WallBarFaceSet& out, int stamp, int index) {
    FoundationFaces(wall, out, stamp, index);
}

// The same test decides for top and bottom. If only the top offsets vary, the bottom also follows
// the path offsets and is not divided by foundations.
void WallTopProfile(const CQiangGouJian& wall, WallFaceSet& out, int index) {
    HasVaryingHeights(wall) ? SlopedTopProfile(wall, out, index) : RoofTopProfile(wall, out, index);
}
void WallBottomProfile(const CQiangGouJian& wall, WallFaceSet& out, int stamp, int index) {
    HasVaryingHeights(wall) ? SlopedBottomProfile(wall, out, index)
                            : FoundationBottomProfile(wall, out, stamp, index);
}
void WallTopVertices(const CQiangGouJian& wall, WallBarFaceSet& out, int index) {
    HasVaryingHeights(wall) ? SlopedTopProfileVertices(wall, out, index)
                            : RoofTopProfileVertices(wall, out, index);
}
void WallBottomVertices(const CQiangGouJian& wall, WallBarFaceSet& out, int stamp, int index) {
    HasVaryingHeights(wall) ? SlopedBottomProfileVertices(wall, out, index)
                            : FoundationBottomProfileVertices(wall, out, stamp, index);
}

namespace {

double WallFacesPlanDistanceSquared(const sys::Point3d& a, const sys::Point3d& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// A point belongs to the edge if it lies within 10 of an end, or on the line between the ends. The
// cross product is the edge length times the distance from the line, so on an edge of 4000 the
// limit of 100 allows 0.025. A negative dot product means that the ends lie on opposite sides of
// the point.
bool BelongsToEdge(const sys::Point3d& f, const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point3d a3(a.x, a.y, 0.0), b3(b.x, b.y, 0.0);
    if (WallFacesPlanDistanceSquared(f, a3) < 100.0 || WallFacesPlanDistanceSquared(f, b3) < 100.0) return true;
    const sys::Point2d fa(f.x - a.x, f.y - a.y), fb(f.x - b.x, f.y - b.y);
    return std::fabs(fa.Cross(fb)) < 100.0 && fa.Dot(fb) < 0.0;
}

// Two points at one plan position whose neighbours on both sides jump in height are kept in
// the order that continues each neighbour's height.
void UntangleVerticalSteps(std::vector<sys::Point3d>& list) {
    // The bounds keep p - 1 and p + 2 inside the list, so lists of fewer than four points stay as
    // they are.
    for (std::size_t p = 1; p + 2 < list.size(); ++p) {
        // Heights 0, -500, 0, -500 with the middle two at one plan position jump three times; the
        // swap makes them 0, 0, -500, -500. Swapping z alone will do, because the plan positions
        // agree to within 10.
        if (std::fabs(list[p].z - list[p + 1].z) > 10.0 &&
            WallFacesPlanDistanceSquared(list[p], list[p + 1]) < 100.0 &&
            std::fabs(list[p - 1].z - list[p].z) > 10.0 && std::fabs(list[p + 2].z - list[p + 1].z) > 10.0)
            std::swap(list[p].z, list[p + 1].z);
    }
}

} // namespace

// Adds one face for each outline edge, in outline order, even if it is empty, so a caller can
// match faces to edges. Bulges are not considered: an edge is the straight line between its
// vertices.
void WallSideFaces(const std::vector<sys::PolyVertex>& outline, const WallFacePolygons& top,
                   const WallFacePolygons& bottom, WallFacePolygons& out) {
    const std::size_t m = outline.size();
    for (std::size_t i = 0; i < m; ++i) {
        const sys::Point2d a = outline[i].point;
        const sys::Point2d b = outline[(i + 1) % m].point;
        const sys::Point2d d = b - a;
        std::vector<sys::Point3d> lower, upper;
        for (const auto& polygon : bottom)
            for (const sys::Point3d& f : polygon)
                if (BelongsToEdge(f, a, b)) lower.push_back(f);
        for (const auto& polygon : top)
            for (const sys::Point3d& f : polygon)
                if (BelongsToEdge(f, a, b)) upper.push_back(f);
        // The projection is not divided by the edge length, which makes no difference to the
        // sorting.
        const auto along = [&](const sys::Point3d& f) { return f.x * d.x + f.y * d.y; };
        // The lower points run along the edge and the upper ones back, which closes the face into
        // a loop. Points at the same position keep their input order, and the untangling that
        // follows relies on the sorted list.
        std::stable_sort(lower.begin(), lower.end(),
                         [&](const sys::Point3d& p, const sys::Point3d& q) { return along(p) < along(q); });
        std::stable_sort(upper.begin(), upper.end(),
                         [&](const sys::Point3d& p, const sys::Point3d& q) { return along(p) > along(q); });
        UntangleVerticalSteps(lower);
        UntangleVerticalSteps(upper);
        std::vector<sys::Point3d> face;
        for (const std::vector<sys::Point3d>* list : {&lower, &upper})
            for (std::size_t k = 0; k < list->size(); ++k) {
                const sys::Point3d& f = (*list)[k];
                // Drops a point within 10 in space of the last one kept, such as the shared corner
                // of two level pieces; a vertical step of 500 survives because the height counts.
                // The first point of the upper list is exempt, so it stays even where top and
                // bottom meet.
                if (k > 0 && !face.empty()) {
                    const sys::Point3d& last = face.back();
                    const double dz = f.z - last.z;
                    if (WallFacesPlanDistanceSquared(f, last) + dz * dz <= 100.0) continue;
                }
                face.push_back(f);
            }
        out.push_back(std::move(face));
    }
}

} // namespace durvane
