#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace korvath {

namespace {

constexpr double kTubeRadius = 4.0;
constexpr double kTubeBend = 8.0;
constexpr int kTubeSides = 10;
constexpr std::uint32_t kOtherBarColour = 0x232323;

sys::Point2d Plan(const sys::Point3d& p) {
    return sys::Point2d(p.x, p.y);
}

sys::Point2d Perp(const sys::Point2d& d) {
    return sys::Point2d(-d.y, d.x);
}

// Turned to read from left to right.
sys::Point2d Readable(sys::Point2d d) {
    if (d.x < -1e-9 || (std::fabs(d.x) <= 1e-9 && d.y < 0.0)) d = d * -1.0;
    return d;
}

// The first bar laid into the plan about its first segment, at the across label position.
std::vector<sys::Point2d> PlanOutline(const PileBarGroup& g, bool withLegs) {
    std::vector<sys::Point2d> out;
    if (g.segments.empty()) return out;
    const sys::Point3d p = g.start + g.direction * (g.length * g.LabelPos(0) / 100.0);
    std::vector<sys::Point3d> v{p};
    for (const sys::Point3d& s : g.segments)
        v.push_back(v.back() + s);
    const bool startLeg = withLegs && g.startLeg.Length() > 0.0;
    const bool endLeg = withLegs && g.endLeg.Length() > 0.0;
    if (startLeg) v.insert(v.begin(), p + g.startLeg);
    if (endLeg) v.push_back(v.back() + g.endLeg);
    sys::Point3d axis = g.segments.front();
    axis.z = 0.0;
    const double n = axis.Length();
    if (n <= 0.0) {
        for (const sys::Point3d& q : v)
            out.push_back(Plan(q));
        return out;
    }
    const sys::Matrix44 r = sys::Matrix44::Rotation(axis * (1.0 / n), -std::numbers::pi / 2.0);
    for (const sys::Point3d& q : v)
        out.push_back(Plan(p + r.TransformPoint3d(q - p)));
    return out;
}

void DrawGroupPlan(sys::WorldDraw* draw, const PileBarGroup& g, std::uint8_t kind) {
    const std::vector<sys::Point2d> q = PlanOutline(g, true);
    if (q.size() < 2) return;
    const std::uint32_t colour = kind == ZrdPileRebar::kTopSpaced      ? 0x00FFFF
                                 : kind == ZrdPileRebar::kBottomSpaced ? 0xFF00FF
                                                                       : kOtherBarColour;
    draw->SetColor(static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                   static_cast<std::uint8_t>(colour));
    std::vector<sys::PolyVertex> band;
    for (const sys::Point2d& p : q)
        band.emplace_back(p);
    draw->DrawStrokedPolyline(band.data(), static_cast<int>(band.size()), 60.0, 10.0, 0, 0, false);
    const std::vector<sys::Point2d> path = PlanOutline(g, false);
    const sys::Point2d d = Readable((path[1] - path[0]).Normalized());
    const sys::Point2d at = sys::Point2d::MidPoint(path[0], path[1]) + Perp(d) * 20.0;
    const std::wstring label = std::to_wstring(g.count) + g.spec.spec.Format();
    draw->DrawText(sys::Point3d(at.x, at.y, 0.0), label.c_str(), 100.0F, static_cast<float>(d.Angle()), 1, 0.8F);
}

} // namespace

void ZrdPileRebar::WorldDraw(sys::WorldDraw* draw, int) {
    if (draw == nullptr) return;
    for (const PileBarGroup& g : groups) {
        if (draw->RenderMode() == 0) {
            DrawGroupPlan(draw, g, kind);
            continue;
        }
        for (int i = 0; i < g.count; ++i) {
            const std::vector<sys::Point3d> v = g.BarVertices(i);
            if (v.size() >= 2) draw->DrawTube(kTubeRadius, kTubeBend, v.data(), static_cast<int>(v.size()), kTubeSides, false);
        }
    }
}

void ZrdPileRebar::DrawPlan(sys::WorldDraw* draw, std::uint32_t flags, int) const {
    if (draw == nullptr || (flags & kDrawBars) == 0) return;
    if (kind == kBottomSpaced && (flags & kDrawBottom) == 0) return;
    if (kind == kTopSpaced && (flags & kDrawTop) == 0) return;
    for (const PileBarGroup& g : groups)
        DrawGroupPlan(draw, g, kind);
}

} // namespace korvath
