/*
 * Lays the top bars of one roof slab by cutting station lines against its top-layer polygon and
 * then shaping both ends of each line. LayRoofSlabTopBars finds the slab in the member cache and,
 * for each direction, passes the result of LayTopBarLines on to become entities. The cut records
 * on each vertex the polygon edge it lies on; FinishSlabEdgeEnds matches that number with the
 * slab's adjacency to tell a free edge from a shared one. An end state of 0 means still open, and
 * 3 marks an end finished here.
 */
#include "plugins/korvath/roof/lay_roof_slab_top_bars.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tolvek/sys/geometry/plane3d.h"

#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/roof/roof_bar_stations.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/roof_plan_polygon.h"
#include "plugins/korvath/roof/roof_top_bar_entities.h"
#include "plugins/korvath/roof/zrd_roof_ban.h"
#include "plugins/korvath/settings/roof_slab_settings.h"

namespace korvath {

namespace {

// A bar ending on an edge shared with a coplanar slab runs on this far into it.
constexpr double kIntoNeighbour = 300.0;

// The point of the plane at (x, y), its height as the plane gives it: the stations are
// measured along the slope from it.
sys::Point3d OnPlane(const RoofLayerPlane& plane, const sys::Point2d& p) {
    const sys::Point3d& p0 = plane.polygon.front();
    const sys::Point3d& n = plane.normal;
    // Solves the plane equation for z. With normal (-0.6, 0, 0.8) through (0, 0, 3000), the point
    // at x = 400 gets z = 3300. A vertical plane has no single height there, so the first corner's
    // is used instead of dividing by zero.
    const double z = n.z != 0.0 ? -(n.x * (p.x - p0.x) + n.y * (p.y - p0.y) - n.z * p0.z) / n.z : p0.z;
    return sys::Point3d(p.x, p.y, z);
}

// Moves K along the line from F onto the vertical plane set back by the inset from edge k.
void EndAtFreeEdge(const RoofLayerPlane& layer, RoofBarVertex& k, const sys::Point3d& f, int inset) {
    const std::vector<sys::Point3d>& polygon = layer.polygon;
    // An edge number outside the polygon leaves the vertex untouched.
    if (k.edge < 0 || static_cast<std::size_t>(k.edge) >= polygon.size()) return;
    const sys::Point2d a = PlanPoint(polygon[static_cast<std::size_t>(k.edge)]);
    const sys::Point2d b = PlanPoint(polygon[(static_cast<std::size_t>(k.edge) + 1) % polygon.size()]);
    const sys::Point2d along = b.Subtract(a).Normalized();
    sys::Point2d e(-along.y, along.x);
    const sys::Point2d outward = PlanPoint(k.point).Subtract(PlanPoint(f));
    // The perpendicular may point either way depending on how the polygon is wound, so it is
    // turned to the side the bar leaves by. The inset below then always goes inward.
    if (e.Dot(outward) < 0) e = e.Multiply(-1.0);
    const sys::Point2d base = a.Subtract(e.Multiply(inset));
    const sys::Point3d d = k.point.Subtract(f);
    const double across = e.x * d.x + e.y * d.y;
    // A bar parallel to the edge in plan never meets the set-back plane, and the division would
    // fail.
    if (std::abs(across) < 1e-12) return;
    // F lies at 0 and K at 1 on this scale. With F at 0, the edge 4000 away and an inset of 25, t
    // is 0.99375. The height is scaled along with the plan position, so the end stays on the
    // sloping line.
    const double t = (e.x * (base.x - f.x) + e.y * (base.y - f.y)) / across;
    k.point = f.Add(d.Multiply(t));
    k.endState = 3;
}

// The crossings of a layer polygon with the vertical plane through the bar (normal: the
// horizontal perpendicular of the bar's plan direction r, which points from K towards F),
// sorted by their position along r from K.
std::vector<sys::Point3d> CutLayer(const RoofLayerPlane& layer, const sys::Point3d& k,
                                   const sys::Point3d& r) {
    // Since r is horizontal, the cutting plane is vertical and the neighbour is cut right below or
    // above the bar, whatever its own slope.
    const sys::Point3d normal(-r.y, r.x, 0.0);
    std::vector<std::pair<int, sys::Point3d>> found;
    const std::vector<sys::Point3d>& polygon = layer.polygon;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point3d& a = polygon[i == 0 ? n - 1 : i - 1];
        const sys::Point3d& b = polygon[i];
        const double g = normal.Dot(a.Subtract(k));
        const double f = normal.Dot(b.Subtract(k));
        // Each side is tested with a small tolerance, so an edge lying in the cutting plane gives
        // no crossing, while one that starts or ends on it still does.
        const bool below = (g < -1e-6) != (f < -1e-6);
        const bool above = (g > 1e-6) != (f > 1e-6);
        if (!below && !above) continue;
        if (g == f) continue;
        // The signed distances give the share of the edge to go: from -300 to 100 it is 0.75.
        const sys::Point3d x = a.Add(b.Subtract(a).Multiply(g / (g - f)));
        found.emplace_back(static_cast<int>(x.Subtract(k).Dot(r)), x);
    }
    // Because r points back towards F, the smallest position is the one farthest out into the
    // neighbour. EndAtNeighbour relies on this order to aim its legs away from the bar.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& p, const auto& q) { return p.first < q.first; });
    std::vector<sys::Point3d> out;
    for (const auto& c : found)
        out.push_back(c.second);
    return out;
}

// Whether the edge of `slab` through p is shared with a further slab.
bool OnSharedEdge(const RoofSlabRecord& slab, const sys::Point3d& p) {
    const std::size_t n = slab.top.polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t prev = i == 0 ? n - 1 : i - 1;
        const sys::Point2d a = PlanPoint(slab.top.polygon[prev]);
        const sys::Point2d b = PlanPoint(slab.top.polygon[i]);
        // The test is made in plan, within 1, so height does not matter. A point at a corner can
        // touch two edges, and the search goes on until one of them proves shared.
        if (DistanceToSegment(PlanPoint(p), a, b) > 1.0) continue;
        for (const SlabAdjacency& s : slab.adjacency)
            if (s.ownEdge == static_cast<int>(prev)) return true;
    }
    return false;
}

// An end K on an edge shared with the neighbour N (other end F).
void EndAtNeighbour(const RoofSlabRecord& own,
                    const RoofSlabRecord& neighbour, RoofBarVertex& k, const sys::Point3d& f, int cornerHook,
                    sys::Point3d& leg) {
    // Tries three cases in turn: one plane, valley, ridge. If the neighbour's layers are not
    // crossed twice by the bar's vertical plane, the end stays open and the leg is left as it was.
    const sys::Point3d& n = own.top.normal;
    const sys::Point3d bar = k.point.Subtract(f).Normalized();
    // The limit is an angle of about 2.5 degrees between the planes. The absolute value lets
    // normals that point opposite ways count as parallel too.
    if (std::abs(neighbour.top.normal.Dot(n)) > 0.999) {
        // One plane: the bar runs on into the neighbour, an open end again.
        k.point = k.point.Add(bar.Multiply(kIntoNeighbour));
        k.edge = 0;
        k.plane = -1;
        k.endState = 0;
        return;
    }
    const sys::Point3d r = sys::Point3d(-bar.x, -bar.y, 0.0).Normalized();
    const std::vector<sys::Point3d> bottom = CutLayer(neighbour.bottom, k.point, r);
    if (bottom.size() >= 2) {
        // These are the sides of the own layer on which the far and the near crossing lie. Take a
        // level bar and a neighbour whose bottom layer is 100 below at the edge: if it rises to
        // 900 above, the signs differ and it is a valley; if it falls to 1100 below, both are
        // negative and the ridge case follows.
        const double s1 = bottom[0].Subtract(k.point).Dot(n);
        const double s2 = bottom[1].Subtract(k.point).Dot(n);
        if ((s1 < 0 && s2 > 0) || (s1 > 0 && s2 < 0)) {
            // A valley: the bar ends at the neighbour's bottom layer.
            const sys::Plane3d plane(neighbour.bottom.normal, bottom[0]);
            sys::Point3d hit;
            // The bar is lengthened or shortened along its own line to meet the layer. In the
            // rising example with a slope of 1 it runs 100 past the edge. If there is no meeting
            // point, K keeps its place but still gets the leg.
            if (plane.IntersectLine(f, k.point.Subtract(f), &hit)) k.point = hit;
            k.endState = 3;
            // From the near crossing to the far one, so the leg follows the neighbour's layer away
            // from the edge.
            leg = bottom[0].Subtract(bottom[1]).Normalized().Multiply(cornerHook);
            return;
        }
    }
    const std::vector<sys::Point3d> top = CutLayer(neighbour.top, k.point, r);
    if (top.size() < 2) return;
    // A ridge: a leg along the neighbour's top layer, no longer than that slab is wide when its
    // far edge is free.
    double length = cornerHook;
    const sys::Point3d d = top[0].Subtract(top[1]);
    // The dot product is simply the length of d. A corner leg of 500 on a slab measuring 420.7
    // along the cut becomes 420; a shared far edge keeps the full 500.
    if (!OnSharedEdge(neighbour, top[0])) length = std::min(length, std::trunc(d.Dot(d.Normalized())));
    k.endState = 3;
    leg = d.Normalized().Multiply(length);
}

} // namespace

// Works on lines already cut and changes them in place. Each line must have vertices whose edge
// numbers refer to this slab's top polygon.
void FinishSlabEdgeEnds(const std::vector<RoofSlabRecord>& slabs, std::size_t index, RoofBarList& list,
                        const RoofSlabProjectSettings& settings) {
    if (list.lines.empty() || index >= slabs.size()) return;
    const RoofSlabRecord& slab = slabs[index];
    const RoofLayerPlane& layer = slab.top;
    // Both legs are measured once, with the first bar's diameter.
    const int hook = settings.HookLength(list.lines.front()->spec, 0);
    const int cornerHook = settings.HookLength(list.lines.front()->spec, 1);
    for (const std::unique_ptr<RoofBarLine>& line : list.lines) {
        std::vector<RoofBarVertex> vertices = line->vertices;
        // Both ends are read before either is moved, so each is finished against the line as it
        // was cut.
        const sys::Point3d first = vertices.front().point;
        const sys::Point3d last = vertices.back().point;
        const auto finish = [&](RoofBarVertex& k, const sys::Point3d& f, sys::Point3d& legOut) {
            // Ends that already have another state are passed over and keep their leg.
            if (k.endState != 0) return;
            const SlabAdjacency* shared = nullptr;
            for (const SlabAdjacency& a : slab.adjacency)
                if (a.ownEdge == k.edge) {
                    shared = &a;
                    break;
                }
            // An adjacency without a usable slab index is treated as a free edge, which also keeps
            // the lookup below in range.
            if (shared == nullptr || shared->neighbour < 0 ||
                static_cast<std::size_t>(shared->neighbour) >= slabs.size()) {
                EndAtFreeEdge(layer, k, f, settings.topEndIndent);
                // The leg is plumb, not square to the slope, so it has a z part only.
                legOut = sys::Point3d(0, 0, -hook);
                return;
            }
            EndAtNeighbour(slab, slabs[static_cast<std::size_t>(shared->neighbour)], k, f, cornerHook, legOut);
        };
        finish(vertices.front(), last, line->startHook);
        finish(vertices.back(), first, line->endHook);
        line->SetVertices(std::move(vertices));
    }
}

// Yields an empty list for an unknown slab, a polygon of fewer than three corners or an empty
// spec. Otherwise each station can give several lines, whose ends are finished before the list is
// returned.
RoofBarList LayTopBarLines(const std::vector<RoofSlabRecord>& slabs, std::size_t index, const sys::Point2d& u,
                           int kind, const RoofSlabProjectSettings& settings) {
    RoofBarList list;
    list.kind = kind;
    if (index >= slabs.size()) return list;
    const RoofSlabRecord& slab = slabs[index];
    const RoofLayerPlane& layer = slab.top;
    const std::vector<sys::Point3d>& polygon = layer.polygon;
    if (polygon.size() < 3) return list;
    const AltBarSpec spec = kind == 0 ? slab.settings.xBars : slab.settings.yBars;
    if (spec.IsEmpty()) return list;
    const sys::Point2d v(-u.y, u.x);
    // The bars run along w; the stations step across them.
    const sys::Point2d w = kind == 0 ? u : v;
    const sys::Point2d across = kind == 0 ? v : u;
    const sys::Point2d o = PlanPoint(polygon.front());
    // Distances are measured from the first corner, which itself lies at 0, so starting both
    // limits at 0 adds nothing to the true extent.
    double minB = 0, maxB = 0;
    for (const sys::Point3d& p : polygon) {
        const double b = PlanPoint(p).Subtract(o).Dot(across);
        minB = std::min(minB, b);
        maxB = std::max(maxB, b);
    }
    // Both limits are lifted onto the layer so that the spacing is measured on the slope. On a
    // slope rising 3 in 4, a plan width of 4000 is 5000 long, and a spacing of 200 shows as 160 in
    // plan.
    const sys::Point3d start = OnPlane(layer, o.Add(across.Multiply(minB)));
    const sys::Point3d end = OnPlane(layer, o.Add(across.Multiply(maxB)));
    const int s = spec.spacing;
    const int st = settings.StartDistance(s, RoofSlabProjectSettings::kTopBars);
    const std::vector<sys::Point3d> stations = TopBarStations(start, end, s, st);
    const sys::Point3d t = end.Subtract(start).Normalized();
    const sys::Point3d w3(w.x, w.y, 0.0);
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const sys::Point3d& p = stations[i];
        const RebarSpec barSpec = i % 2 == 0 ? spec.FirstSpec() : spec.SecondSpec();
        std::vector<RoofBarVertex> crossings;
        const std::size_t n = polygon.size();
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t prev = k == 0 ? n - 1 : k - 1;
            const sys::Point3d& a = polygon[prev];
            const sys::Point3d& b = polygon[k];
            const double d1 = a.Subtract(p).Dot(t);
            const double d2 = b.Subtract(p).Dot(t);
            // An edge with both ends on the same side gives no crossing, and neither does one that
            // runs along the station line.
            if ((d1 < 1) == (d2 < 1) && (d1 > 1) == (d2 > 1)) continue;
            if (d1 == d2) continue;
            RoofBarVertex x(a.Add(b.Subtract(a).Multiply(d1 / (d1 - d2))));
            // An edge carries the number of its starting corner, the same numbering that the
            // adjacency and EndAtFreeEdge use.
            x.edge = static_cast<int>(prev);
            x.along = static_cast<int>(x.point.Subtract(p).Dot(w3));
            x.plane = 0;
            crossings.push_back(x);
        }
        std::stable_sort(crossings.begin(), crossings.end(),
                         [](const RoofBarVertex& a, const RoofBarVertex& b) { return a.along < b.along; });
        // After sorting, the crossings alternate between entering and leaving the polygon. A
        // notched slab with four crossings gives two bars with a gap between them, and a leftover
        // odd crossing is dropped.
        for (std::size_t c = 0; c + 1 < crossings.size(); c += 2)
            list.lines.push_back(std::make_unique<RoofBarLine>(crossings[c], crossings[c + 1],
                                                               static_cast<int>(i), barSpec, kind));
    }
    // Done after all cutting, since the leg lengths are taken from the first line of the list.
    FinishSlabEdgeEnds(slabs, index, list, settings);
    return list;
}

// The cache must already hold this slab and its neighbours. The spec tested here is the slab's
// own, while the lines take theirs from the cached record, so the cache has to be up to date with
// the slab's settings.
void LayRoofSlabTopBars(ZrdRoofBan& slab, const sys::Point2d& direction, sys::Transaction* transaction,
                        std::vector<std::uint64_t>* ids) {
    const RoofSlabProjectSettings& settings = ModuleRoofSlabSettings().project;
    const RoofMemberCache& cache = ModuleRoofMemberCache();
    // The slab's record: the one whose member is this very object; none, no bars.
    const auto found = cache.slabIndex.find(&slab);
    if (found == cache.slabIndex.end()) return;
    const std::size_t index = found->second;
    if (cache.slabs[index].top.polygon.size() < 3) return;
    const RoofLayerPlane& layer = cache.slabs[index].top;
    // A unit length is needed because the offsets across the slab are multiplied by this direction
    // and its perpendicular.
    const sys::Point2d u = direction.Normalized();
    const sys::Point2d v(-u.y, u.x);
    for (int kind : {0, 1}) {
        const AltBarSpec spec = kind == 0 ? slab.barSettings.xBars : slab.barSettings.yBars;
        if (spec.IsEmpty()) continue;
        RoofBarList list = LayTopBarLines(cache.slabs, index, u, kind, settings);
        // The direction handed over is the one the stations step in, not the one the bars run in:
        // v for the X bars and u for the Y bars.
        CreateRoofTopBarEntities(list, {layer}, cache, settings, spec, kind == 0 ? v : u, slab.Handle(), transaction,
                                 ids);
    }
}

} // namespace korvath
