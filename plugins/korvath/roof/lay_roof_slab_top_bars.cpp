#include "plugins/korvath/roof/lay_roof_slab_top_bars.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/roof/roof_bar_grouping.h"
#include "plugins/korvath/roof/roof_bar_stations.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/zrd_roof_ban.h"
#include "plugins/korvath/settings/roof_slab_settings.h"

namespace korvath {

namespace {

sys::Point2d Plan(const sys::Point3d& p) {
    return sys::Point2d(p.x, p.y);
}

// z of the plane at (x, y).
sys::Point3d OnPlane(const RoofLayerPlane& plane, const sys::Point2d& p) {
    const sys::Point3d& p0 = plane.polygon.front();
    const sys::Point3d& n = plane.normal;
    const double z = n.z != 0.0 ? -(n.x * (p.x - p0.x) + n.y * (p.y - p0.y) - n.z * p0.z) / n.z : p0.z;
    return sys::Point3d(p.x, p.y, std::trunc(z));
}

// Moves K along the line from F onto the vertical plane set back by the inset from edge k.
void EndAtFreeEdge(const RoofLayerPlane& layer, RoofBarVertex& k, const sys::Point3d& f, int inset) {
    const std::vector<sys::Point3d>& polygon = layer.polygon;
    if (k.edge < 0 || static_cast<std::size_t>(k.edge) >= polygon.size()) return;
    const sys::Point2d a = Plan(polygon[static_cast<std::size_t>(k.edge)]);
    const sys::Point2d b = Plan(polygon[(static_cast<std::size_t>(k.edge) + 1) % polygon.size()]);
    const sys::Point2d along = b.Subtract(a).Normalized();
    sys::Point2d e(-along.y, along.x);
    const sys::Point2d outward = Plan(k.point).Subtract(Plan(f));
    if (e.Dot(outward) < 0) e = e.Multiply(-1.0);
    const sys::Point2d base = a.Subtract(e.Multiply(inset));
    const sys::Point3d d = k.point.Subtract(f);
    const double across = e.x * d.x + e.y * d.y;
    if (std::abs(across) < 1e-12) return;
    const double t = (e.x * (base.x - f.x) + e.y * (base.y - f.y)) / across;
    k.point = f.Add(d.Multiply(t));
    k.endState = 3;
}

} // namespace

RoofLayerPlane TopBarLayer(const ZrdRoofBan& slab, int cover) {
    RoofLayerPlane layer;
    const std::vector<sys::Point3d>& o = slab.outline;
    if (o.size() < 3) return layer;
    sys::Point3d n =
        o[1].Subtract(o[0]).Normalized().Cross(o.back().Subtract(o[0]).Normalized()).Normalized();
    if (n.z > 0) n = n.Multiply(-1.0);
    layer.normal = n;
    for (const sys::Point3d& v : o) {
        // Straight below the corner, cover deep along the normal.
        const double drop = n.z != 0.0 ? cover / std::abs(n.z) : cover;
        layer.polygon.emplace_back(v.x, v.y, v.z - drop);
    }
    return layer;
}

RoofBarList LayTopBarLines(const ZrdRoofBan& slab, const RoofLayerPlane& layer, const sys::Point2d& u,
                           int kind, const RoofSlabProjectSettings& settings) {
    RoofBarList list;
    list.kind = kind;
    const std::vector<sys::Point3d>& polygon = layer.polygon;
    if (polygon.size() < 3) return list;
    const AltBarSpec spec = kind == 0 ? slab.barSettings.xBars : slab.barSettings.yBars;
    if (spec.IsEmpty()) return list;
    const sys::Point2d v(-u.y, u.x);
    // The bars run along w; the stations step across them.
    const sys::Point2d w = kind == 0 ? u : v;
    const sys::Point2d across = kind == 0 ? v : u;
    const sys::Point2d o = Plan(polygon.front());
    double minB = 0, maxB = 0;
    for (const sys::Point3d& p : polygon) {
        const double b = Plan(p).Subtract(o).Dot(across);
        minB = std::min(minB, b);
        maxB = std::max(maxB, b);
    }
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
            if ((d1 < 1) == (d2 < 1) && (d1 > 1) == (d2 > 1)) continue;
            if (d1 == d2) continue;
            RoofBarVertex x(a.Add(b.Subtract(a).Multiply(d1 / (d1 - d2))));
            x.edge = static_cast<int>(prev);
            x.along = static_cast<int>(x.point.Subtract(p).Dot(w3));
            x.plane = 0;
            crossings.push_back(x);
        }
        std::stable_sort(crossings.begin(), crossings.end(),
                         [](const RoofBarVertex& a, const RoofBarVertex& b) { return a.along < b.along; });
        for (std::size_t c = 0; c + 1 < crossings.size(); c += 2)
            list.lines.push_back(std::make_unique<RoofBarLine>(crossings[c], crossings[c + 1],
                                                               static_cast<int>(i), barSpec, kind));
    }
    // Free slab edges: set back by the end inset, a leg straight down.
    if (!list.lines.empty()) {
        const int hook = settings.HookLength(list.lines.front()->spec, 0);
        for (const std::unique_ptr<RoofBarLine>& line : list.lines) {
            std::vector<RoofBarVertex> vertices = line->vertices;
            const sys::Point3d first = vertices.front().point;
            const sys::Point3d last = vertices.back().point;
            if (vertices.front().endState == 0) {
                EndAtFreeEdge(layer, vertices.front(), last, settings.topEndIndent);
                line->startHook = sys::Point3d(0, 0, -hook);
            }
            if (vertices.back().endState == 0) {
                EndAtFreeEdge(layer, vertices.back(), first, settings.topEndIndent);
                line->endHook = sys::Point3d(0, 0, -hook);
            }
            line->SetVertices(std::move(vertices));
        }
    }
    return list;
}

void LayRoofSlabTopBars(ZrdRoofBan& slab, const sys::Point2d& direction, sys::Transaction* transaction,
                        std::vector<std::uint64_t>* ids) {
    const RoofSlabProjectSettings& settings = ModuleRoofSlabSettings().project;
    const RoofLayerPlane layer = TopBarLayer(slab, RoofSlabCover());
    if (layer.polygon.size() < 3) return;
    const RoofMemberCache& cache = ModuleRoofMemberCache();
    const sys::Point2d u = direction.Normalized();
    const sys::Point2d v(-u.y, u.x);
    for (int kind : {0, 1}) {
        const AltBarSpec spec = kind == 0 ? slab.barSettings.xBars : slab.barSettings.yBars;
        if (spec.IsEmpty()) continue;
        RoofBarList list = LayTopBarLines(slab, layer, u, kind, settings);
        if (list.lines.empty()) continue;
        RoofTrimInput input;
        input.beams = cache.beams;
        input.obstacles = cache.obstacles;
        input.endHook = settings.HookLength(list.lines.front()->spec, 0);
        input.endInset = settings.topEndIndent;
        TrimBarsAtSupports(list, {layer}, input);
        CreateRoofBarEntities(list, ids, transaction, slab.Handle(), kind == 0 ? v : u, spec.spacing,
                              spec.HasSecond(), settings.topColor);
    }
}

} // namespace korvath
