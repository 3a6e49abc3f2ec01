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
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

namespace {

constexpr int kStirrupGreen = 0x00FF00;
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
        r->DrawBulgeArc(&a.point, &b.point, a.bulge, 1.0);
    else
        r->DrawLine(&a.point, &b.point);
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

void GuJin_TuY::DrawPicked(sys::QuickDraw::IRender* r, bool, const QuickPick* report) {
    const std::vector<sys::PolyVertex>& path = Path();
    QuickPick::Report(report, 1, &path);
    const bool pick = r->Command(100, nullptr) == kPickRenderer;
    r->SetColor(kStirrupGreen);
    sys::Point2d from, to;
    if (HookTail(true, from, to)) {
        if (pick) r->SetItem(kStartHookPart);
        r->DrawLine(&from, &to);
    }
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (pick) r->SetItem(static_cast<std::intptr_t>(i + 1));
        DrawSegment(r, path[i], path[i + 1]);
    }
    if (HookTail(false, from, to)) {
        if (pick) r->SetItem(kEndHookPart);
        r->DrawLine(&from, &to);
    }
    if (pick) r->SetItem(0);
    QuickPick::Report(report);
    // Shaped-node drawings write the sizes along the legs instead.
    if (ownerDrawing != nullptr && ownerDrawing->mode <= kDoorLintelDetail) DrawLegend(r);
}

void* GuJin_TuY::PickCallback(void* stirrup, sys::QuickDraw::IRender* pick) {
    if (stirrup == nullptr || pick == nullptr) return nullptr;
    const QuickPick report{pick, 1};
    static_cast<GuJin_TuY*>(stirrup)->DrawPicked(pick, false, &report);
    return nullptr;
}

bool GuJin_TuY::PassesThroughBox(const sys::Bound2d& box) const {
    const std::vector<sys::PolyVertex>& path = Path();
    std::vector<sys::Point2d> points;
    sys::TessellateBulgePolyline(path.data(), static_cast<int>(path.size()), false, points);
    if (points.size() == 1 && SegmentMeetsBox(points[0], points[0], box)) return true;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (SegmentMeetsBox(points[i], points[i + 1], box)) return true;
    sys::Point2d from, to;
    for (bool atStart : {true, false})
        if (HookTail(atStart, from, to) && SegmentMeetsBox(from, to, box)) return true;
    return false;
}

void GuJin_TuY::LinkAnnotation() {
    linkedAnnotation = nullptr;
    if (ownerDrawing == nullptr) return;
    std::vector<YinXianBZ_TuY*> annotations;
    ownerDrawing->CollectAnnotations(annotations);
    for (const YinXianBZ_TuY* annotation : annotations) {
        for (const sys::Point2d& end : annotation->Vertices()) {
            const sys::Bound2d box(end - sys::Point2d(kLeaderBox, kLeaderBox),
                                   end + sys::Point2d(kLeaderBox, kLeaderBox));
            if (PassesThroughBox(box)) {
                linkedAnnotation = annotation;
                return;
            }
        }
    }
}

} // namespace pellimor
