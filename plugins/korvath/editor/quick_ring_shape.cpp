#include "plugins/korvath/editor/quick_ring_shape.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/stirrup_labels.h"
#include "tolvek/sys/quick/quick_render.h"

namespace korvath {

namespace {

sys::Point2d ToBeam(const sys::Point3d& p) {
    const BeamEditorState& state = EditorState();
    const sys::Point2d d = sys::Point2d(p.x, p.y) - state.origin;
    return {d.Dot(state.direction), d.Dot(state.direction.Perpendicular())};
}

void DrawOpen(sys::QuickDraw::IRender* renderer, const Polyline2d& line, double width) {
    if (line.size() >= 2) renderer->DrawPath(line.data(), static_cast<unsigned>(line.size()), width, false);
}

} // namespace

QuickRingShape::QuickRingShape(const StirrupSet& set, const std::vector<StirrupZone>& spanZones, int spanZoneStart)
    : spanIndex(set.spanIndex), startOffset(spanZoneStart) {
    (set.kind == 0 ? kind0Rings : kind1Rings).push_back(set);
    for (const StirrupZone& z : spanZones)
        zones.push_back({z.kind, static_cast<std::int32_t>(z.length), z.spacing, z.stirrupCount, z.legs});
}

sys::QuickDraw::IShape* QuickRingShape::Clone(IShape* target) {
    auto* copy = target != nullptr ? dynamic_cast<QuickRingShape*>(target) : new QuickRingShape();
    if (copy == nullptr) return nullptr;
    *copy = *this;
    return copy;
}

bool QuickRingShape::AddRingSet(const StirrupSet& set) {
    const StirrupSet* first = !kind0Rings.empty() ? &kind0Rings.front() : !kind1Rings.empty() ? &kind1Rings.front() : nullptr;
    if (first != nullptr && first->spanIndex != set.spanIndex) return false;
    std::vector<StirrupSet>& list = set.kind == 1 ? kind1Rings : kind0Rings;
    if (!list.empty() && list.front().kind != set.kind) return false;
    list.push_back(set);
    return true;
}

void QuickRingShape::Rebuild(double level, const QuickKuaShape& span, int viewMode) {
    legTicks.clear();
    zoneLines.clear();
    sectionWidth = span.width;
    baseLine = span.axis;
    if (baseLine.size() < 2) return;
    // A first zone that starts before the span: the line is extended back along its first leg.
    if (startOffset < 0) {
        const sys::Point2d u = baseLine[1].Subtract(baseLine[0]).Normalized();
        baseLine[0] = baseLine[0].Add(u.Multiply(startOffset));
    }
    double high = baseLine.front().y;
    for (const sys::Point2d& p : baseLine) high = std::max(high, p.y);
    yOffset = level - high;
    for (sys::Point2d& p : baseLine) p.y += yOffset;
    zoneLines = LayZoneLines(baseLine, std::max(startOffset, 0), zones);

    if (viewMode == 2) return;
    for (const StirrupSet& set : kind1Rings) {
        if (set.positions.empty()) continue;
        std::vector<double> taken;
        std::vector<int> offsets(set.positions.begin(), set.positions.end());
        for (const sys::Point3d& location : set.locations) {
            sys::Point2d a = ToBeam(location);
            // A run beside one already ticked (the same place along the beam) adds nothing.
            if (std::any_of(taken.begin(), taken.end(), [&](double x) { return std::fabs(x - a.x) < 5.0; })) continue;
            taken.push_back(a.x);
            const double last = static_cast<double>(set.positions.back());
            sys::Point2d b = ToBeam({location.x + set.direction.x * last, location.y + set.direction.y * last, location.z});
            a.y += yOffset;
            b.y += yOffset;
            if (b.Subtract(a).Length() < 1e-9) b = a.Add({1.0, 0.0});
            for (Polyline2d& tick : RingTicks(a, b, offsets)) legTicks.push_back(std::move(tick));
        }
    }
}

const Polyline2d* QuickRingShape::FirstZoneLine() const {
    for (const Polyline2d& line : zoneLines)
        if (!line.empty()) return &line;
    return nullptr;
}

void QuickRingShape::TransformBy(const sys::Matrix44& m, sys::QuickDraw* canvas) {
    const Polyline2d* first = FirstZoneLine();
    const double before = first != nullptr ? first->front().y : 0.0;
    for (auto* list : {&zoneLines, &legTicks})
        for (Polyline2d& line : *list)
            for (sys::Point2d& p : line) p = m.TransformPoint2d(p);
    for (sys::Point2d& p : baseLine) p = m.TransformPoint2d(p);
    if (canvas == nullptr || first == nullptr) return;
    const double dy = first->front().y - before;
    sketchOffset = static_cast<int>(sketchOffset + dy);
    yOffset += dy;
}

void QuickRingShape::ConstrainDrag(sys::Point2d& delta, const sys::Point2d&) {
    delta.x = 0.0;
    const Polyline2d* first = FirstZoneLine();
    if (first == nullptr) return;
    const double limit = EditorState().bandBottom;
    if (first->front().y + delta.y > limit) delta.y = limit - first->front().y;
}

void QuickRingShape::Describe(std::wstring& title, std::wstring& prompt) {
    title = L"【箍筋】";
    prompt = L"?箍筋";
}

void QuickRingShape::ExtendMaxY(double& y) {
    if (const Polyline2d* first = FirstZoneLine()) y = std::max(y, first->front().y);
}

void QuickRingShape::Draw(sys::QuickDraw::IRender* renderer, bool) {
    if (renderer == nullptr) return;
    for (std::size_t i = 0; i < zoneLines.size() && i < zones.size(); ++i) {
        const Polyline2d& z = zoneLines[i];
        sys::Point2d a, b;
        if (z.size() < 2 || !LabelSegment(z, a, b)) continue;
        renderer->SetColor(0x00FFFF);
        DrawOpen(renderer, z, 20.0);
        const sys::Point2d u = b.Subtract(a).Normalized();
        const sys::Point2d n = u.Perpendicular();
        const sys::Point2d mid = a.Add(b).Multiply(0.5);
        const double angle = std::atan2(u.y, u.x);
        renderer->SetColor(0xFFFFFF);
        const std::wstring spacing = SpacingLegsText(zones[i].spacing, zones[i].legs);
        const sys::Point2d at = mid.Subtract(n.Multiply(20.0));
        const bool fixed = zones[i].zoneKind == 4;
        renderer->SetTextTag(fixed ? 0 : static_cast<std::intptr_t>(i * 256 + kSpacingLabel));
        renderer->DrawText(spacing.c_str(), static_cast<unsigned>(spacing.size()), &at, 150.0, angle, 9, 0.6);
        renderer->SetTextTag(0);
    }
    renderer->SetColor(0xFF0000);
    for (const Polyline2d& tick : ZoneEndTicks(zoneLines)) DrawOpen(renderer, tick, 8.0);
    renderer->SetColor(0x00FF00);
    for (const Polyline2d& tick : legTicks) DrawOpen(renderer, tick, 8.0);
}

} // namespace korvath
