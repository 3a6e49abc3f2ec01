// How a stirrup draws part by part, so that a pick renderer can tell which hook or leg lies
// under the cursor, and how it finds the annotation whose leader touches it.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "plugins/pellimor/geometry/section_polygon_queries.h"
#include "plugins/pellimor/views/zhu_lj_syt.h"
#include "tolvek/sys/geometry/bulge_polyline.h"
#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/quick/fill_polygon.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/vimage/draw_wide_polyline.h"
#include "tolvek/sys/vimage/polyline_stroker.h"

namespace pellimor {

namespace {

constexpr int kStirrupRed = 0xFF0000;
// The band of a stirrup through the bars' centres lies outside them: the wrap radius, then
// the band's width.
constexpr double kWrapRadius = 12;
constexpr double kBandWidth = 8;
constexpr double kShapedNodeBandWidth = 6;
// A line bar is its own centre line, drawn as a band of this width with this bend.
constexpr double kBarLineWidth = 12;
constexpr double kBarLineBend = 5;
constexpr double kLeaderBox = 8;
// The hook's straight leg when its code gives none (the code's second byte, in tens).
constexpr double kDefaultHookLeg = 30;
constexpr double kLongestHookLeg = 100;
constexpr int kPickRenderer = 2;

double HookAngle(int magnitude) {
    switch (magnitude & 0xFF) {
    case 1:
        return std::numbers::pi / 4;
    case 2:
        return std::numbers::pi / 2;
    case 3:
        return 3 * std::numbers::pi / 4;
    case 4:
        return std::numbers::pi;
    default:
        return 0;
    }
}

double HookLeg(int magnitude) {
    const int tens = (magnitude >> 8) & 0xFF;
    if (tens == 0) return kDefaultHookLeg;
    return std::min(kLongestHookLeg, 10.0 * tens);
}

void DrawSegment(sys::QuickDraw::IRender* r, const sys::PolyVertex& a, const sys::PolyVertex& b) {
    if (std::fabs(a.bulge) > 0.001)
        r->DrawBulgeSegment(a.point, b.point, a.bulge, 1.0);
    else
        r->DrawLine(a.point, b.point);
}

// The band drawer numbers its hooks from 90 degrees at 1 (the sign is the side).
int BarLineHook(int code) {
    if (code > 0) return code - 1;
    if (code < 0) return code + 1;
    return 0;
}

// Liang-Barsky: the segment a-b meets the closed box.
bool SegmentMeetsBox(const sys::Point2d& a, const sys::Point2d& b, const sys::Bound2d& box) {
    double t0 = 0, t1 = 1;
    const double d[2] = {b.x - a.x, b.y - a.y};
    const double lo[2] = {box.min.x - a.x, box.min.y - a.y};
    const double hi[2] = {box.max.x - a.x, box.max.y - a.y};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (lo[k] > 0 || hi[k] < 0) return false;
            continue;
        }
        double enter = lo[k] / d[k], leave = hi[k] / d[k];
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1) return false;
    }
    return true;
}

// Whether any stroke of the band meets the box; arcs are followed in short chords.
class BoxSink final : public sys::StrokeSink {
public:
    explicit BoxSink(const sys::Bound2d& box) : box_(box) {}
    void Line(double x1, double y1, double x2, double y2) override {
        hit_ = hit_ || SegmentMeetsBox({x1, y1}, {x2, y2}, box_);
    }
    void Arc(double cx, double cy, double radius, double startAngle, double sweep) override {
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / kArcStep)));
        sys::Point2d from(cx + radius * std::cos(startAngle), cy + radius * std::sin(startAngle));
        for (int i = 1; i <= steps && !hit_; ++i) {
            const double a = startAngle + sweep * i / steps;
            const sys::Point2d to(cx + radius * std::cos(a), cy + radius * std::sin(a));
            hit_ = SegmentMeetsBox(from, to, box_);
            from = to;
        }
    }
    bool Hit() const { return hit_; }

private:
    static constexpr double kArcStep = std::numbers::pi / 32;
    sys::Bound2d box_;
    bool hit_ = false;
};

} // namespace

bool GuJin_TuY::HookTail(bool atStart, sys::Point2d& from, sys::Point2d& to) const {
    const std::vector<sys::PolyVertex>& path = Path();
    const int m = static_cast<int>(path.size());
    if (m < 2) return false;
    const int magnitude = std::abs(atStart ? StartHook() : EndHook());
    const double angle = HookAngle(magnitude);
    if (angle == 0) return false;
    // A two-vertex tie has no turning direction: its hooks turn left of its run.
    const bool counterClockwise = m < 3 || IsCounterClockwise(path);
    sys::Point2d out;
    if (atStart) {
        from = path[0].point;
        out = (path[0].point - path[1].point).Normalized();
        // Walking back out of the bar, the inside lies to the right of a counter-clockwise path.
        out = out.Rotated(counterClockwise ? -angle : angle);
    } else {
        from = path[static_cast<std::size_t>(m - 1)].point;
        out = (path[static_cast<std::size_t>(m - 1)].point - path[static_cast<std::size_t>(m - 2)].point)
                  .Normalized();
        out = out.Rotated(counterClockwise ? angle : -angle);
    }
    if (out.x == 0 && out.y == 0) return false;
    to = from + out * HookLeg(magnitude);
    return true;
}

void GuJin_TuY::DrawParts(sys::QuickDraw::IRender* r) const {
    const std::vector<sys::PolyVertex>& path = Path();
    sys::Point2d from, to;
    if (HookTail(true, from, to)) {
        r->SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(kStartHookPart)));
        r->DrawLine(from, to);
    }
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        r->SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(i + 1)));
        DrawSegment(r, path[i], path[i + 1]);
    }
    if (HookTail(false, from, to)) {
        r->SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(kEndHookPart)));
        r->DrawLine(from, to);
    }
    r->SetItem(nullptr);
}

void GuJin_TuY::DrawPicked(sys::QuickDraw::IRender* r, bool, const QuickPick* report) {
    // The formwork edition has no reinforcement to show.
    if (r == nullptr || IsFormworkHost()) return;
    const std::vector<sys::PolyVertex>& path = Path();
    const int mode = ownerDrawing != nullptr ? ownerDrawing->mode : kColumnDetail;
    const bool shapedNode = mode == kShapedNodeDetail || mode == kAnchoredShapedNodeDetail;
    r->SetColor(kStirrupRed);
    QuickPick::Report(report, 1, &path);
    const bool pick = r->Command(100, nullptr) == kPickRenderer;
    if (!shapedNode) {
        DrawStirrupBand(r, kBandWidth);
    } else if (Kind() == 0) {
        DrawStirrupBand(r, kShapedNodeBandWidth);
    } else if (Kind() == 1 && pick) {
        // A line bar's filled band lies on its centre line, which tells a pick its parts.
        DrawParts(r);
    } else if (Kind() == 1) {
        sys::FillPolygon(r, path.data(), static_cast<int>(path.size()), BarLineHook(StartHook()),
                         BarLineHook(EndHook()), kBarLineBend, kBarLineWidth, true);
    }
    QuickPick::Report(report);
    if (ownerDrawing == nullptr) return;
    // Shaped-node drawings write the sizes along the legs instead.
    if (shapedNode) DrawLegTexts(r);
    else DrawLegend(r);
}

void* GuJin_TuY::PickCallback(void* stirrup, sys::QuickDraw::IRender* pick) {
    if (stirrup == nullptr || pick == nullptr) return nullptr;
    const QuickPick report{pick, 1};
    static_cast<GuJin_TuY*>(stirrup)->DrawPicked(pick, false, &report);
    return nullptr;
}

double GuJin_TuY::BandWidth() const {
    const int mode = ownerDrawing != nullptr ? ownerDrawing->mode : kColumnDetail;
    const bool shapedNode = mode == kShapedNodeDetail || mode == kAnchoredShapedNodeDetail;
    if (!shapedNode) return kBandWidth;
    return Kind() == 0 ? kShapedNodeBandWidth : 0;
}

void GuJin_TuY::StrokeBand(double width, sys::StrokeSink& sink) const {
    std::vector<sys::StrokeVertex> vertices;
    vertices.reserve(Path().size());
    for (const sys::PolyVertex& v : Path()) vertices.push_back({v.point.x, v.point.y, v.bulge});
    sys::StrokePolyline(vertices, std::abs(StartHook()), std::abs(EndHook()), kWrapRadius, width, sink);
}

void GuJin_TuY::DrawStirrupBand(sys::QuickDraw::IRender* r, double width) const {
    const std::vector<sys::PolyVertex>& path = Path();
    sys::DrawWidePolyline(r, path.data(), static_cast<int>(path.size()), StartHook(), EndHook(), kWrapRadius, width);
}

bool GuJin_TuY::PassesThroughBox(const sys::Bound2d& box) const {
    const double width = BandWidth();
    if (width > 0) {
        // The band as drawn, with its width: where the user sees and picks the stirrup.
        const sys::Point2d half(width / 2, width / 2);
        BoxSink sink(sys::Bound2d(box.min - half, box.max + half));
        StrokeBand(width, sink);
        return sink.Hit();
    }
    // A line bar's band is filled about its path, kBarLineWidth wide: the box reaches it
    // when, grown by half that width, it reaches the path.
    const sys::Point2d half(kBarLineWidth / 2, kBarLineWidth / 2);
    const sys::Bound2d band(box.min - half, box.max + half);
    const std::vector<sys::PolyVertex>& path = Path();
    std::vector<sys::Point2d> points;
    sys::TessellateBulgePolyline(path.data(), static_cast<int>(path.size()), false, points);
    if (points.size() == 1 && SegmentMeetsBox(points[0], points[0], band)) return true;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (SegmentMeetsBox(points[i], points[i + 1], band)) return true;
    sys::Point2d from, to;
    for (bool atStart : {true, false})
        if (HookTail(atStart, from, to) && SegmentMeetsBox(from, to, band)) return true;
    return false;
}

bool GuJin_TuY::IsTouchedBy(const YinXianBZ_TuY& annotation) const {
    for (const sys::Point2d& end : annotation.Vertices()) {
        const sys::Bound2d box(end - sys::Point2d(kLeaderBox, kLeaderBox), end + sys::Point2d(kLeaderBox, kLeaderBox));
        if (PassesThroughBox(box)) return true;
    }
    return false;
}

void GuJin_TuY::LinkAnnotation() {
    linkedAnnotation = nullptr;
    if (ownerDrawing == nullptr) return;
    std::vector<YinXianBZ_TuY*> annotations;
    ownerDrawing->CollectAnnotations(annotations);
    for (const YinXianBZ_TuY* annotation : annotations) {
        if (IsTouchedBy(*annotation)) {
            linkedAnnotation = annotation;
            return;
        }
    }
}

} // namespace pellimor
