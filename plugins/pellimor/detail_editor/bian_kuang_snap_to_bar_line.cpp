// Snapping a point onto an outline's bar line, where a dragged or newly laid bar dot belongs:
// the nearest foot on a straight edge or an arc, then an edge's start (a corner) nearby, but
// never onto a place another dot holds already.
#include <cmath>
#include <vector>

#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/geometry/arc_measures.h"
#include "plugins/pellimor/geometry/segment.h"
#include "plugins/pellimor/geometry/segment_measures.h"
#include "tolvek/sys/geometry/line2d.h"

namespace pellimor {
namespace {

// The foot on each straight edge is found by crossing it with a long line at right angles.
constexpr double kAcrossLength = 10000;
constexpr double kCrossingTolerance = 0.001;
// Another dot this close to the snapped place (in x and in y) holds it.
constexpr double kTakenPlace = 5;
// A dot this close to the point itself is the one being placed.
constexpr double kSameDot = 1;

} // namespace

void BianKuang_TuY::SnapOntoBarLine(const BianKuang_Base& outline, const DaYang_Quick* canvas, sys::Point2d& p,
                                    float r) {
    if (canvas != nullptr && (canvas->mode == kShapedNodeDetail || canvas->mode == kAnchoredShapedNodeDetail))
        return;
    bool found = false;
    double best = 0;
    sys::Point2d candidate;
    const auto consider = [&](const sys::Point2d& q) {
        const double d = (q - p).LengthSquared();
        if (!found || d < best) {
            best = d;
            candidate = q;
            found = true;
        }
    };
    for (const auto& edge : outline.Edges()) {
        if (edge->TypeCode() == Line::kSegment) {
            const sys::Point2d d = edge->End() - edge->Start();
            if (d.Length() == 0)
                continue;
            Segment across;
            SetCenteredSegment(p, (d / d.Length()).Perpendicular(), kAcrossLength, across);
            sys::Point2d points[2];
            if (across.IntersectWith(Segment(edge->Start(), edge->End()), points, kCrossingTolerance) >= 1)
                consider(points[0]);
        } else if (edge->TypeCode() == Line::kArc) {
            sys::Point2d centre;
            double radius = 0;
            ArcCentreFromBulge(edge->GetBulge(), edge->Start(), edge->End(), centre, radius);
            sys::Point2d points[2];
            if (ArcLineIntersections(edge->GetBulge(), edge->Start(), edge->End(), sys::Line2d::Through(centre, p),
                                     points) == 1)
                consider(points[0]);
        }
    }
    const double r2 = static_cast<double>(r) * r;
    sys::Point2d q = p;
    if (found && best < r2)
        q = candidate;
    bool haveCorner = false;
    double nearest = 0;
    sys::Point2d corner;
    for (const auto& edge : outline.Edges()) {
        const sys::Point2d s = edge->Start();
        const double d = (s - q).LengthSquared();
        if (!haveCorner || d < nearest) {
            nearest = d;
            corner = s;
            haveCorner = true;
        }
    }
    if (haveCorner && nearest < r2)
        q = corner;
    if (canvas != nullptr) {
        std::vector<DianJin_TuY*> dots;
        canvas->CollectBarDots(dots);
        for (const DianJin_TuY* dot : dots) {
            const sys::Point2d& at = dot->Position();
            const bool nearQ = std::abs(at.x - q.x) < kTakenPlace && std::abs(at.y - q.y) < kTakenPlace;
            const bool isP = std::abs(at.x - p.x) <= kSameDot && std::abs(at.y - p.y) <= kSameDot;
            if (nearQ && !isP)
                return;
        }
    }
    p = q;
}

void BianKuang_TuY::SnapToBarLine(sys::Point2d& p, float r) const {
    SnapOntoBarLine(*this, ownerDrawing, p, r);
}

void DaYang_Quick::SnapToBarLine(sys::Point2d& p, float r) const {
    if (mode == kShapedNodeDetail || mode == kAnchoredShapedNodeDetail)
        return;
    if (const BianKuang_TuY* outline = FirstOutline())
        BianKuang_TuY::SnapOntoBarLine(*outline, this, p, r);
}

} // namespace pellimor
