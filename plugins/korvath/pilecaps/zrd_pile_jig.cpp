#include "plugins/korvath/pilecaps/zrd_pile_jig.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/foundation/placement_overlap.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

namespace {

void ZrdPileJigSetCorners(ZrdPile& cap, const sys::Point2d& a, const sys::Point2d& b, double grow) {
    FootingTier& base = cap.params.tiers[0];
    base.x = std::min(a.x, b.x);
    base.y = std::min(a.y, b.y);
    base.length = std::fabs(a.x - b.x) + grow;
    base.width = std::fabs(a.y - b.y) + grow;
}

std::vector<sys::Point2d> FootprintOf(const sys::Entity& entity) {
    return static_cast<const ZrdPile&>(entity).Footprint();
}

} // namespace

bool ZrdPile::ZrdPileJig::GetBasePoint(sys::Point3d& out) {
    if (mode != kThreePoints || clicks % 2 == 0) return false;
    out = sys::Point3d(lastPoint.x, lastPoint.y, 0.0);
    return true;
}

void ZrdPile::ZrdPileJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (cap == nullptr || draw == nullptr) return;
    const sys::Point2d c(cursor.point.x, cursor.point.y);
    switch (mode) {
    case kInsertionPoint: {
        if (rotating && clicks > 0) {
            draw->DrawLine2d(c, lastPoint);
            SetPlanRotation(cap->params, (c - lastPoint).Normalized().Angle());
        } else {
            SetPlanPosition(cap->params, c);
        }
        if (basePoint != 0) {
            draw->PushMatrix();
            draw->TranslateBy(BasePointOffset());
        }
        cap->solidDirty = true;
        cap->WorldDraw(draw, 0);
        if (basePoint != 0) draw->PopMatrix();
        return;
    }
    case kThreePoints:
        if (clicks == 0) return;
        if (clicks == 1) {
            draw->DrawLine2d(lastPoint, c);
            return;
        }
        draw->DrawLine2d(points[0], points[1]);
        draw->DrawLine2d(points[1], c);
        points[2] = c;
        SetRectFromThreePoints(cap->params, points);
        cap->solidDirty = true;
        cap->WorldDraw(draw, 0);
        return;
    case kTwoCorners:
        if (clicks == 0) return;
        ZrdPileJigSetCorners(*cap, lastPoint, c, 0.0);
        cap->solidDirty = true;
        cap->WorldDraw(draw, 0);
        return;
    default:
        return;
    }
}

void ZrdPile::ZrdPileJig::AddPoint(const sys::Point2d& point) {
    lastPoint = point;
    if (mode == kInsertionPoint) {
        if (cap != nullptr) SetPlanPosition(cap->params, point);
        clicks = 1;
        return;
    }
    if (clicks < 4) points[clicks++] = point;
}

void ZrdPile::ZrdPileJig::NextBasePoint() {
    basePoint = (basePoint + 1) % kInsertionChoices;
}

sys::Point3d ZrdPile::ZrdPileJig::BasePointOffset() const {
    if (cap == nullptr) return sys::Point3d(0.0, 0.0, 0.0);
    const PileCapParams& p = cap->params;
    const sys::Point2d x = p.LengthDirection() * p.tiers[0].length;
    const sys::Point2d y = p.WidthDirection() * p.tiers[0].width;
    sys::Point2d o(0.0, 0.0);
    switch (basePoint) {
    case 1:
        o = x * -1.0;
        break;
    case 2:
        o = (x + y) * -1.0;
        break;
    case 3:
        o = y * -1.0;
        break;
    case 4:
        o = (x + y) * -0.5;
        break;
    default:
        break;
    }
    return sys::Point3d(o.x, o.y, 0.0);
}

bool ZrdPile::ZrdPileJig::Finish() {
    bool accepted = false;
    if (cap != nullptr) {
        FootingTier& base = cap->params.tiers[0];
        if (mode == kInsertionPoint) {
            const sys::Point3d o = BasePointOffset();
            base.x += o.x;
            base.y += o.y;
            accepted = true;
        } else if (mode == kTwoCorners && clicks >= 1) {
            // The pile cap's own rule measures the picked size with half a millimetre added.
            ZrdPileJigSetCorners(*cap, points[0], points[1], 0.5);
            accepted = base.length > kMinSide && base.width > kMinSide;
        } else if (mode == kThreePoints && clicks > 2) {
            SetRectFromThreePoints(cap->params, points);
            accepted = base.length > kMinSide && base.width > kMinSide;
        }
        cap->solidDirty = true;
    }
    clicks = 0;
    rotating = false;
    return accepted && !LiesWithinExistingMember(cap->Footprint(), &ZrdPile::ClassDesc, cap, FootprintOf);
}

} // namespace korvath
