// The uncut cap as a stack of outline layers, and horizontal sections through a cap solid.
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/shell/geometry_factories.h"
#include "plugins/pellimor/caps/cap_solid_faces.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/miter_vector.h"
#include "tolvek/sys/solid/solid2.h"

namespace pellimor {

namespace {

// The tolerance of 10 is inclusive. SectionAtLevel uses it both to call an edge level and to call
// an edge end lying on the cut.
bool Near(double a, double b) { return std::fabs(a - b) <= 10.0; }

// Adds one point per outline vertex, in outline order, and drops the bulge. Since
// BuildLayeredFaces is told just the number of points per layer, every layer of one solid must
// come from outlines of equal vertex count.
void AddLayer(std::vector<sys::Point3d>& points, const std::vector<sys::PolyVertex>& outline, double z) {
    for (const sys::PolyVertex& v : outline) points.push_back({v.point.x, v.point.y, z});
}

// Shoelace sum, positive for a counter-clockwise loop; the modulo supplies the closing edge. For
// (0,0), (4,0), (4,3) the terms are 0, 12 and 0, so the area is 6.
double SignedArea(const std::vector<sys::PolyVertex>& outline) {
    double area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const sys::Point2d a = outline[i].point, b = outline[(i + 1) % outline.size()].point;
        area += a.x * b.y - a.y * b.x;
    }
    return area / 2;
}

double PlanDistanceSquared(const sys::Point3d& a, const sys::Point3d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Coincident points give a default point instead of a division by zero.
sys::Point2d ZhuMaoZuJianSolidUnit(const sys::Point2d& from, const sys::Point2d& to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    return length > 0 ? sys::Point2d(dx / length, dy / length) : sys::Point2d();
}

} // namespace

// Stacks the layers from the top level t downwards. The vertices of out are emptied first, so each
// early return leaves it without vertices.
void CZhuMao_ZuJian::BuildStandardSolid(sys::Solid2& out, int t, int s) const {
    out.SetVertices(nullptr, 0);
    std::vector<sys::PolyVertex> outer, middle, column;
    GetOutlines(&outer, &middle, &column, true);
    const std::size_t n = column.size();
    // Layers are joined vertex by vertex, so the outlines must agree in count. The middle outline
    // is checked just for the two kinds that use it.
    if (n < 3 || outer.size() != n) return;
    const bool twoPart = data.kind == VariableSlope || data.kind == SlopeAndPanel;
    if (twoPart && middle.size() != n) return;
    std::vector<sys::Point3d> points;
    // Heights are taken downwards from s. With s = 3000, panelHeight 300 and slopeHeight 200,
    // VariableSlope puts the middle layer at 2700 and the column layer at 2500, while SingleSlope,
    // which ignores the panel, puts the column layer at 2800.
    const double panelBottom = static_cast<double>(s) - data.panelHeight;
    switch (data.kind) {
    case SingleSlope:
        AddLayer(points, outer, t);
        AddLayer(points, outer, s);
        AddLayer(points, column, static_cast<double>(s) - data.slopeHeight);
        break;
    case VariableSlope:
        AddLayer(points, outer, t);
        AddLayer(points, outer, s);
        AddLayer(points, middle, panelBottom);
        AddLayer(points, column, panelBottom - data.slopeHeight);
        break;
    case DropPanel:
    case Cage:
        AddLayer(points, outer, t);
        AddLayer(points, outer, panelBottom);
        break;
    // Unlike VariableSlope, the outer outline drops vertically to the panel bottom. Two layers
    // then share that level, forming a flat step from outer to middle before the slope starts.
    case SlopeAndPanel:
        AddLayer(points, outer, t);
        AddLayer(points, outer, panelBottom);
        AddLayer(points, middle, panelBottom);
        AddLayer(points, column, panelBottom - data.slopeHeight);
        break;
    default:
        return;
    }
    out.SetVertices(points.data(), static_cast<int>(points.size()));
    BuildLayeredFaces(out, static_cast<int>(n));
}

// The prism runs 10 past both levels, so its end faces don't coincide with the top face of the
// standard solid it is combined with.
void CZhuMao_ZuJian::BuildCutPrism(sys::Solid2& out, int top, int bottom) const {
    out.SetVertices(nullptr, 0);
    const std::size_t n = cutOutline.size();
    if (n < 3) return;
    std::vector<sys::Point3d> points;
    AddLayer(points, cutOutline, static_cast<double>(top) + 10);
    AddLayer(points, cutOutline, static_cast<double>(bottom) - 10);
    out.SetVertices(points.data(), static_cast<int>(points.size()));
    BuildLayeredFaces(out, static_cast<int>(n));
}

void CZhuMao_ZuJian::BuildSolid(sys::Solid2& out) const {
    out.SetVertices(nullptr, 0);
    if (cutOutline.empty()) return;
    sys::Application* app = GetHostApplication();
    sys::SolidFactory2* solids = app != nullptr ? app->GetCsgFactory2() : nullptr;
    if (solids == nullptr) return;
    const int t = ColumnTopLevel();
    sys::Solid2 prism, standard;
    // With t = 3000, a cap height of 500 and a slab of 120, the prism reaches from 3010 down to
    // 2370.
    BuildCutPrism(prism, t, t - CapHeight() - data.slabThickness);
    BuildStandardSolid(standard, t, TopLevel());
    solids->Combine(prism, standard, 1, out);
}

// Cuts every side face at the level into plan segments, then chains the segments end to end into
// one loop. The result is empty when no face yields a segment.
void CZhuMao_ZuJian::SectionAtLevel(const sys::Solid2& solid, int level,
                                    std::vector<sys::PolyVertex>& out) const {
    out.clear();
    const double v = level;
    const int s = TopLevel();
    using Segment = std::pair<sys::Point3d, sys::Point3d>;
    std::vector<Segment> segments;
    for (const sys::SolidFace& face : solid.Faces()) {
        if (face.tag != kCapSideFace) continue;
        std::vector<sys::Point3d> crossings;
        for (const auto& [pa, pb] : face.edges) {
            const sys::Point3d& a = *pa;
            const sys::Point3d& b = *pb;
            if (IsSlabBandEdge(a, b, s, data.slabThickness)) continue;
            // Skipping nearly level edges also keeps the divisor in the interpolation below above
            // 10 in magnitude.
            if (Near(a.z, b.z)) continue;
            // Where two bands meet at the cut, the lower one decides. At v = 2700 an edge from
            // 2700 up to 3000 is dropped, while one from 2500 to 2700 counts and gives its upper
            // end.
            if ((Near(b.z, v) && a.z > v + 1) || (Near(a.z, v) && b.z > v + 1)) continue;
            if (v > b.z + 1 && v < a.z + 1)
                crossings.push_back(b + (a - b) * ((v - b.z) / (a.z - b.z)));
            else if (v > a.z + 1 && v < b.z + 1)
                crossings.push_back(a + (b - a) * ((v - a.z) / (b.z - a.z)));
        }
        if (crossings.size() % 2 != 0) continue;
        std::sort(crossings.begin(), crossings.end(), [](const sys::Point3d& p, const sys::Point3d& q) {
            return (p.x + p.y) * 0.707 < (q.x + q.y) * 0.707;
        });
        // Crossings pair up in sorted order: four of them give the segments 0-1 and 2-3, leaving
        // the gap 1-2 open.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) segments.emplace_back(crossings[i], crossings[i + 1]);
    }
    if (segments.empty()) return;
    // The chain starts at the first segment's first point and that segment's other end isn't added
    // here. Walking round a closed loop reaches it last, so a square of four segments gives four
    // points with no repeated start.
    std::vector<sys::Point3d> chain{segments.front().first};
    segments.erase(segments.begin());
    bool found = true;
    while (found) {
        found = false;
        for (auto it = segments.begin(); it != segments.end(); ++it) {
            // The limit is a squared plan distance, so ends up to about 3.16 apart are joined.
            // Either end may match, since segments have no common direction.
            if (PlanDistanceSquared(it->first, chain.back()) <= 10) {
                chain.push_back(it->second);
            } else if (PlanDistanceSquared(it->second, chain.back()) <= 10) {
                chain.push_back(it->first);
            } else {
                continue;
            }
            // Erasing invalidates the iterator, so the scan breaks off and starts again from the
            // new chain end.
            segments.erase(it);
            found = true;
            break;
        }
    }
    for (const sys::Point3d& p : chain) out.emplace_back(p.x, p.y);
    // Leaves the loop counter-clockwise, which gives the corner directions in InsetSection a fixed
    // sense.
    if (SignedArea(out) < 0) std::reverse(out.begin(), out.end());
}

void CZhuMao_ZuJian::InsetSection(const sys::Solid2& solid, int level, int cover, double angle,
                                  std::vector<sys::PolyVertex>& out) const {
    std::vector<sys::PolyVertex> section;
    SectionAtLevel(solid, level, section);
    out.clear();
    const double sine = std::sin(angle);
    const std::size_t n = section.size();
    if (n < 3 || std::fabs(sine) < 1e-9) return;
    // The cover is measured square to a face inclined at angle (in radians), so the horizontal
    // shift is larger: a cover of 30 gives 60 at 30 degrees and 30 at 90 degrees. A sine near zero
    // was rejected above because the shift would grow without bound.
    const double distance = cover / sine;
    for (std::size_t j = 0; j < n; ++j) {
        const sys::Point2d in = ZhuMaoZuJianSolidUnit(section[(j + n - 1) % n].point, section[j].point);
        const sys::Point2d next = ZhuMaoZuJianSolidUnit(section[j].point, section[(j + 1) % n].point);
        // Both directions passed point away from the corner, hence the reversed incoming edge.
        const sys::Point2d m = sys::MiterVector(next, sys::Point2d(-in.x, -in.y));
        out.emplace_back(section[j].point.x - m.x * distance, section[j].point.y - m.y * distance);
    }
}

} // namespace pellimor
