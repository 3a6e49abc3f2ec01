#include "plugins/korvath/footing/zrd_foot_jig.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "plugins/korvath/common/entity_operations.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {

namespace {

// Outlines go to the clipper in hundredths of a millimetre.
constexpr double kClipScale = 100.0;
constexpr double kClipLimit = 1.0e12;

bool ToClipPath(const std::vector<sys::Point2d>& outline, ClipperLib::Path* path) {
    for (const sys::Point2d& p : outline) {
        const double x = p.x * kClipScale;
        const double y = p.y * kClipScale;
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kClipLimit || std::fabs(y) > kClipLimit)
            return false;
        path->emplace_back(static_cast<ClipperLib::cInt>(std::llround(x)),
                           static_cast<ClipperLib::cInt>(std::llround(y)));
    }
    return true;
}

double OutlineArea(const std::vector<sys::Point2d>& outline) {
    double twice = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const sys::Point2d& a = outline[i];
        const sys::Point2d& b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5;
}

double OverlapArea(const ClipperLib::Path& subject, const ClipperLib::Path& clip) {
    ClipperLib::Clipper clipper;
    clipper.AddPath(subject, ClipperLib::ptSubject, true);
    clipper.AddPath(clip, ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(ClipperLib::ctIntersection, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    double area = 0.0;
    for (const ClipperLib::Path& path : result)
        area += std::fabs(ClipperLib::Area(path));
    return area / (kClipScale * kClipScale);
}

} // namespace

bool ZrdFoot::ZrdFootJig::GetBasePoint(sys::Point3d& out) {
    if (mode != kThreePoints || count % 2 == 0) return false;
    const sys::Point2d& last = points[std::clamp(count - 1, 0, 3)];
    out = sys::Point3d(last.x, last.y, 0.0);
    return true;
}

void ZrdFoot::ZrdFootJig::SetCornersFrom(const sys::Point2d& a, const sys::Point2d& b, double grow) {
    FootingTier& base = footing->params.tiers[0];
    base.x = std::min(a.x, b.x);
    base.y = std::min(a.y, b.y);
    base.length = std::fabs(a.x - b.x) + grow;
    base.width = std::fabs(a.y - b.y) + grow;
}

void ZrdFoot::ZrdFootJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (footing == nullptr || draw == nullptr) return;
    const sys::Point2d c(cursor.point.x, cursor.point.y);
    switch (mode) {
    case kInsertionPoint: {
        if (rotate && count != 0) {
            draw->DrawLine2d(c, lastPoint);
            SetPlanRotation(footing->params, (c - lastPoint).Normalized().Angle());
        } else {
            SetPlanPosition(footing->params, c);
        }
        if (insertion != 0) {
            draw->PushMatrix();
            sys::Point3d offset(0.0, 0.0, 0.0);
            BasePointOffset(offset);
            draw->TranslateBy(offset);
        }
        footing->solidDirty = true;
        footing->WorldDraw(draw, 0);
        if (insertion != 0) draw->PopMatrix();
        return;
    }
    case kTwoCorners:
        if (count == 0) return;
        // The half millimetre keeps a preview of zero size visible.
        SetCornersFrom(c, lastPoint, 0.5);
        footing->solidDirty = true;
        footing->WorldDraw(draw, 0);
        return;
    case kThreePoints:
        if (count == 0) return;
        if (count == 1) {
            draw->DrawLine2d(lastPoint, c);
            return;
        }
        draw->DrawLine2d(points[0], points[1]);
        draw->DrawLine2d(points[1], c);
        points[2] = c;
        SetRectFromThreePoints(footing->params, points);
        footing->solidDirty = true;
        footing->WorldDraw(draw, 0);
        return;
    default:
        return;
    }
}

void ZrdFoot::ZrdFootJig::AddPoint(const sys::Point2d& point) {
    lastPoint = point;
    if (mode == kInsertionPoint) {
        if (footing != nullptr) SetPlanPosition(footing->params, point);
        count = 1;
        return;
    }
    if (count < 4) points[count++] = point;
}

void ZrdFoot::ZrdFootJig::NextBasePoint() {
    insertion = (insertion + 1) % kInsertionChoices;
}

void ZrdFoot::ZrdFootJig::BasePointOffset(sys::Point3d& point) const {
    if (footing == nullptr) return;
    const FootingParams& p = footing->params;
    const sys::Point2d u = p.LengthDirection();
    const sys::Point2d v = p.WidthDirection();
    const double length = p.tiers[0].length;
    const double width = p.tiers[0].width;
    sys::Point2d shift(0.0, 0.0);
    switch (insertion) {
    case 1:
        shift = u * length;
        break;
    case 2:
        shift = u * length + v * width;
        break;
    case 3:
        shift = v * width;
        break;
    case 4:
        shift = u * (length * 0.5) + v * (width * 0.5);
        break;
    default:
        return;
    }
    point.x -= shift.x;
    point.y -= shift.y;
}

bool ZrdFoot::ZrdFootJig::Finish() {
    bool accepted = false;
    if (footing != nullptr) {
        FootingTier& base = footing->params.tiers[0];
        if (mode == kInsertionPoint) {
            sys::Point3d corner(base.x, base.y, 0.0);
            BasePointOffset(corner);
            base.x = corner.x;
            base.y = corner.y;
            accepted = true;
        } else if (mode == kTwoCorners && count >= 1) {
            SetCornersFrom(points[0], points[1], 0.0);
            accepted = base.length > kMinSide && base.width > kMinSide;
        } else if (mode == kThreePoints && count > 2) {
            SetRectFromThreePoints(footing->params, points);
            accepted = base.length > kMinSide && base.width > kMinSide;
        }
        footing->solidDirty = true;
    }
    count = 0;
    rotate = false;
    return accepted && !LiesWithinAnExistingFooting();
}

bool ZrdFoot::ZrdFootJig::LiesWithinAnExistingFooting() const {
    const std::vector<sys::Point2d> outline = footing->params.BaseOutline();
    ClipperLib::Path path;
    // A footing that cannot be measured is not placed.
    if (!ToClipPath(outline, &path)) return true;
    const double area = OutlineArea(outline);
    sys::Bound2d box;
    for (const sys::Point2d& p : outline)
        box.Extend(p);
    const sys::ClassDescriptor* const classes[] = {&ZrdFoot::ClassDesc};
    std::vector<sys::Entity*> existing;
    CollectEntitiesInBox(classes, nullptr, &box, &existing, false);
    for (sys::Entity* entity : existing) {
        const auto* other = static_cast<const ZrdFoot*>(entity);
        ClipperLib::Path otherPath;
        if (other == footing || !ToClipPath(other->params.BaseOutline(), &otherPath)) continue;
        if (std::fabs(area - OverlapArea(path, otherPath)) < kSameAreaTolerance) return true;
    }
    return false;
}

} // namespace korvath
