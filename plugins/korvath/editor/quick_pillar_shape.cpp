/*
 * Draws a support with its steel lines and works out where a bar's straight run meets it.
 * RayCrossings turns the outlines into sorted distances along a ray; RayEntry takes the nearest,
 * and RayExit walks them to find where the ray comes out. HoldsEnd tests the picked point first
 * and then asks RayEntry. Directions must be unit vectors, because the distances are compared with
 * real lengths.
 */
#include "plugins/korvath/editor/quick_pillar_shape.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_shape_clone.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {

bool QuickPillarShape::OnDoubleClick(const sys::Point2d&, sys::QuickDraw* canvas) {
    // A null canvas or one of another type gives null here, and the double click is reported as
    // not handled.
    auto* editor = dynamic_cast<BeamEditCanvas*>(canvas);
    if (editor == nullptr) return false;
    EditorState().WithShapes([&] { editor->ToggleSupportStirrups(*this); });
    return true;
}

sys::QuickDraw::IShape* QuickPillarShape::Clone(IShape* target) {
    return CloneQuickShape<QuickPillarShape>(target, [this](QuickPillarShape& copy) {
        CopyInto(copy);
        // The class's own fields are copied one by one, so a field added to it needs a line here
        // too.
        copy.endKind = endKind;
        copy.steelLines = steelLines;
    });
}

void QuickPillarShape::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    QuickBeamShape::Draw(renderer, highlighted);
    if (renderer == nullptr) return;
    for (const std::vector<sys::Point2d>& line : steelLines) {
        if (line.size() < 2) continue;
        renderer->DrawPolyline(line.data(), static_cast<int>(line.size()), 0.0, true);
    }
}

void QuickPillarShape::Describe(std::wstring& title, std::wstring& prompt) {
    title = L"【支座】" + name;
    prompt = L"?支座";
}

bool QuickPillarShape::ExportImage(sys::VectorImage& image) {
    image.SetColor(0xFFD700);
    QuickBeamShape::ExportImage(image);
    image.SetColor(0x8000);
    image.SetLineWidth(1.0f);
    image.SetLayer(L"型钢线");
    for (const std::vector<sys::Point2d>& line : steelLines) {
        if (line.size() < 2) continue;
        std::vector<float> xy;
        // The points are flattened to x, y pairs, but the count passed on is that of points: four
        // points make eight floats and a count of 4.
        for (const sys::Point2d& p : line) xy.insert(xy.end(), {static_cast<float>(p.x), static_cast<float>(p.y)});
        image.AddPolyline(xy.data(), static_cast<int>(line.size()), true);
    }
    return true;
}

namespace {

bool InsideAny(const std::vector<std::vector<sys::Point2d>>& outlines, const sys::Point2d& p) {
    for (const auto& ring : outlines)
        if (sys::PointInPolygon2d(ring, p) != 0) return true;
    return false;
}

// Every distance at which a ray crosses an outline edge, in order.
std::vector<double> RayCrossings(const std::vector<std::vector<sys::Point2d>>& outlines, const sys::Point2d& from,
                                 const sys::Point2d& direction) {
    std::vector<double> crossings;
    for (const auto& ring : outlines) {
        if (ring.size() < 3) continue;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const sys::Point2d& a = ring[i];
            // The modulo joins the last point to the first, so rings need not repeat their first
            // point.
            const sys::Point2d& b = ring[(i + 1) % ring.size()];
            const double ex = b.x - a.x, ey = b.y - a.y;
            const double denom = direction.x * ey - direction.y * ex;
            if (std::fabs(denom) < 1e-12) continue; // parallel: its ends are crossed by the neighbours
            const double wx = a.x - from.x, wy = a.y - from.y;
            // From (0, 0) along (1, 0), the edge from (100, -50) to (100, 50) gives t = 100, the
            // distance along the ray, and u = 0.5, the position along the edge.
            const double t = (wx * ey - wy * ex) / denom;
            const double u = (wx * direction.y - wy * direction.x) / denom;
            // Crossings behind the start are dropped. Both edge ends count, so a ray through a
            // corner can list one distance twice; the callers' results do not change with that.
            if (t >= 0 && u >= 0 && u <= 1) crossings.push_back(t);
        }
    }
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

} // namespace

bool QuickPillarShape::HoldsEnd(const sys::Point2d& pick, const sys::Point2d& direction, double reach) const {
    bool any = false;
    for (const auto& ring : outlines) any = any || ring.size() >= 3;
    if (!any) {
        const double x0 = std::min(Left(), Right()), x1 = std::max(Left(), Right());
        // Only x counts in this fallback. For a support from 5900 to 6300, a pick at 5000 running
        // 1000 to the right reaches 6000 and overlaps it.
        const double far = pick.x + direction.x * reach;
        return std::max(pick.x, far) >= x0 && std::min(pick.x, far) <= x1;
    }
    // Needed before the ray test: from inside, the first crossing is the way out and may lie
    // beyond the reach.
    if (InsideAny(outlines, pick)) return true;
    const std::optional<double> entry = RayEntry(pick, direction);
    // The small tolerance keeps a bar that ends exactly on the face from being lost to rounding.
    return entry && *entry <= reach + 1e-6;
}

void QuickPillarShape::FacesAlong(double& start, double& end) const {
    start = Left();
    end = Right();
    bool first = true;
    for (const auto& ring : outlines)
        for (const sys::Point2d& p : ring) {
            // The first outline point replaces the fallback instead of being compared with it;
            // otherwise Left() and Right() could stretch the extent beyond the outlines.
            start = first ? p.x : std::min(start, p.x);
            end = first ? p.x : std::max(end, p.x);
            first = false;
        }
}

std::optional<double> QuickPillarShape::RayEntry(const sys::Point2d& from, const sys::Point2d& direction) const {
    const std::vector<double> crossings = RayCrossings(outlines, from, direction);
    if (crossings.empty()) return std::nullopt;
    return crossings.front();
}

std::optional<double> QuickPillarShape::RayExit(const sys::Point2d& from, const sys::Point2d& direction) const {
    // The exit is the first crossing after which the ray is outside all outlines, having
    // been inside.
    const std::vector<double> crossings = RayCrossings(outlines, from, direction);
    constexpr double kStep = 1e-3;
    const auto at = [&](double t) { return sys::Point2d{from.x + direction.x * t, from.y + direction.y * t}; };
    bool inside = InsideAny(outlines, from);
    for (double t : crossings) {
        // Probing just past the crossing keeps a shared edge from counting as an exit. With
        // outlines from 0 to 400 and 400 to 700, a ray from x = 100 is still inside after 300 and
        // leaves at 600.
        const bool after = InsideAny(outlines, at(t + kStep));
        if (inside && !after) return t;
        inside = inside || after;
    }
    return std::nullopt;
}

} // namespace korvath
