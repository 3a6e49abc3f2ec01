#include "plugins/korvath/footing/zrd_foot_jig.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/foundation/placement_overlap.h"
#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

namespace {

std::vector<sys::Point2d> BaseOutlineOf(const sys::Entity& entity) {
    return static_cast<const ZrdFoot&>(entity).params.BaseOutline();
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
    return LiesWithinExistingMember(footing->params.BaseOutline(), &ZrdFoot::ClassDesc, footing, BaseOutlineOf);
}

} // namespace korvath
