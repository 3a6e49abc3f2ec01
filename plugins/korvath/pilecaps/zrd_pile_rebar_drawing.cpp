/*
 * Draws pile cap bars, as a flat sketch with length and count labels or as solid tubes. WorldDraw
 * picks between the two by the render mode, while DrawPlan is gated by the owner's option flags
 * and gives the sketch whatever the mode. Both sketch paths end in DrawGroupPlan, which takes its
 * outline from PlanOutline and its label place from LabelPoint, so one group looks the same from
 * either entry.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "plugins/korvath/common/bar_tube.h"
#include "plugins/korvath/pilecaps/pile_bar_plan.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace korvath {

namespace {

constexpr std::uint32_t kOtherBarColour = 0x232323;

std::uint32_t VariableColour(const sys::Variant& v) {
    return static_cast<std::uint32_t>(v.ToInt());
}

void DrawGroupPlan(sys::WorldDraw* draw, const PileBarGroup& g, std::uint8_t kind) {
    // This outline includes the end legs, so with a start leg its first edge is that leg, and with
    // an end leg its last edge is. The leg labels below rely on that order.
    const std::vector<sys::Point2d> q = PlanOutline(g, true);
    if (q.size() < 2) return;
    const FoundationOptions& options = FoundationOptionsOfModule();
    // The two spaced kinds take their colour from the module's options; the other kinds share the
    // fixed grey, which unpacks to 35, 35, 35.
    const std::uint32_t colour = kind == ZrdPileRebar::kTopSpaced ? VariableColour(options.meshColorTopX)
                                 : kind == ZrdPileRebar::kBottomSpaced
                                     ? VariableColour(options.meshColorBottomX)
                                     : kOtherBarColour;
    // Low three bytes red, green and blue.
    draw->SetColor(static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                   static_cast<std::uint8_t>(colour >> 16));
    std::vector<sys::PolyVertex> band;
    for (const sys::Point2d& p : q)
        band.emplace_back(p);
    draw->DrawStrokedPolyline(band.data(), static_cast<int>(band.size()), 60.0, 10.0, 0, 0, false);
    const std::size_t n = q.size();
    const auto text = [&](const sys::Point2d& at, const std::wstring& t, float height, float angle, int align) {
        draw->DrawText(sys::Point3d(at.x, at.y, 0.0), t.c_str(), height, angle, align, 0.8F);
    };
    // A leg of zero length means the bar has no leg at that end, so it gets no label. The number
    // comes from the stored leg vector, not from the sketched edge, whose drawn length may differ.
    if (g.startLeg.Length() > 0.0) {
        const sys::Point2d d = ReadableDirection((q[0] - q[1]).Normalized());
        text(sys::Point2d::MidPoint(q[0], q[1]) + d.Perpendicular() * 20.0,
             std::to_wstring(std::lround(g.startLeg.Length())), 80.0F, static_cast<float>(d.Angle()), 1);
    }
    if (g.endLeg.Length() > 0.0) {
        const sys::Point2d d = ReadableDirection((q[n - 1] - q[n - 2]).Normalized());
        text(sys::Point2d::MidPoint(q[n - 1], q[n - 2]), std::to_wstring(std::lround(g.endLeg.Length())), 60.0F,
             static_cast<float>(d.Angle()), 9);
    }
    sys::Point2d point(0.0, 0.0);
    sys::Point2d d(1.0, 0.0);
    if (!LabelPoint(g, &point, &d)) return;
    const std::wstring label = std::to_wstring(g.count) + g.spec.spec.Format();
    text(point + d.Perpendicular() * 20.0, label, 100.0F, static_cast<float>(d.Angle()), 1);
    // Here one length under the main label is enough, and it reuses that label's direction;
    // otherwise each edge is labelled separately below.
    if (g.segments.size() == 2) {
        text(point - d.Perpendicular() * 10.0, std::to_wstring(std::lround(g.segments[0].Length())), 100.0F,
             static_cast<float>(d.Angle()), 9);
        return;
    }
    // The outline without legs is needed here so that edge i pairs with segments[i]; with the legs
    // in, a start leg would shift the pairing by one. There must be at least as many segments as
    // edges.
    const std::vector<sys::Point2d> path = PlanOutline(g, false);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const sys::Point2d di = ReadableDirection((path[i + 1] - path[i]).Normalized());
        text(sys::Point2d::MidPoint(path[i + 1], path[i]) - di.Perpendicular() * 10.0,
             std::to_wstring(std::lround(g.segments[i].Length())), 100.0F, static_cast<float>(di.Angle()), 9);
    }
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
            // Each bar of the group has its own vertices; fewer than two give no axis for a tube.
            const std::vector<sys::Point3d> v = g.BarVertices(i);
            if (v.size() >= 2) DrawBarTube(*draw, v);
        }
    }
}

void ZrdPileRebar::DrawPlan(sys::WorldDraw* draw, std::uint32_t flags, int) const {
    if (draw == nullptr || (flags & kDrawBars) == 0) return;
    // The kinds without a spacing need just kDrawBars. Flags 0x03, for example, draw the bottom
    // spaced bars and the side bars but not the top spaced bars.
    if (kind == kBottomSpaced && (flags & kDrawBottom) == 0) return;
    if (kind == kTopSpaced && (flags & kDrawTop) == 0) return;
    for (const PileBarGroup& g : groups)
        DrawGroupPlan(draw, g, kind);
}

} // namespace korvath
