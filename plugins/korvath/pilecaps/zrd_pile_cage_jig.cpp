/*
 * Places a new cage by one insertion point, with optional turning and a choice of base point, or
 * by two opposite corners. Draw writes the cursor's position, angle or size straight into the cage
 * on each call, and AddPoint records the clicks. The base point offset goes only into the drawing
 * matrix until Finish adds it to the stored corner.
 */
#include "plugins/korvath/pilecaps/zrd_pile_cage_jig.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/foundation/placement_overlap.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

namespace {

std::vector<sys::Point2d> CornersOf(const sys::Entity& entity) {
    return static_cast<const ZrdPileCage&>(entity).Corners();
}

// Accepts the corners in any order: (500, 900) and (200, 100) give the corner (200, 100), length
// 300 and width 800.
void SetCorners(PileCageSettings& p, const sys::Point2d& a, const sys::Point2d& b) {
    p.x = std::min(a.x, b.x);
    p.y = std::min(a.y, b.y);
    p.length = std::fabs(a.x - b.x);
    p.width = std::fabs(a.y - b.y);
}

} // namespace

void ZrdPileCage::ZrdPileCageJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (cage == nullptr || draw == nullptr) return;
    const sys::Point2d c(cursor.point.x, cursor.point.y);
    if (mode == kInsertionPoint) {
        // Once a point is set, turning keeps the cage there and takes the angle from that point to
        // the cursor.
        if (rotating && clicks > 0) {
            draw->DrawLine2d(c, lastPoint);
            cage->SetAngle((c - lastPoint).Normalized().Angle());
        } else {
            cage->params.x = c.x;
            cage->params.y = c.y;
        }
        cage->solidDirty = true;
        if (basePoint != 0) {
            draw->PushMatrix();
            sys::Point3d o(0.0, 0.0, 0.0);
            BasePointOffset(o);
            draw->TranslateBy(o);
        }
        cage->WorldDraw(draw, 0);
        if (basePoint != 0) draw->PopMatrix();
        return;
    }
    // Before the first click there is no corner to span the rectangle from.
    if (mode != kTwoCorners || clicks == 0) return;
    SetCorners(cage->params, lastPoint, c);
    cage->solidDirty = true;
    cage->WorldDraw(draw, 0);
}

void ZrdPileCage::ZrdPileCageJig::AddPoint(const sys::Point2d& point) {
    lastPoint = point;
    if (mode == kInsertionPoint) {
        if (cage != nullptr) cage->params.x = point.x, cage->params.y = point.y;
        clicks = 1;
        return;
    }
    // Points past the fourth are not stored, though lastPoint still follows them.
    if (clicks < 4) points[clicks++] = point;
}

void ZrdPileCage::ZrdPileCageJig::NextBasePoint() {
    basePoint = (basePoint + 1) % kInsertionChoices;
}

// Adds to o the shift that brings the chosen point of the cage onto the pick, so callers start
// from zero. For an unturned 3000 x 2000 cage, choice 1 gives (-3000, 0), 2 gives (-3000, -2000),
// 3 gives (0, -2000) and 4, the centre, gives (-1500, -1000); choice 0 leaves P0 on the pick.
void ZrdPileCage::ZrdPileCageJig::BasePointOffset(sys::Point3d& o) const {
    if (cage == nullptr) return;
    const PileCageSettings& p = cage->params;
    const sys::Point3d x3(std::cos(p.rotation), std::sin(p.rotation), 0.0);
    const sys::Point3d y3(-x3.y, x3.x, 0.0);
    switch (basePoint) {
    case 1:
        o = o - x3 * p.length;
        break;
    case 2:
        o = o - x3 * p.length - y3 * p.width;
        break;
    case 3:
        o = o - y3 * p.width;
        break;
    case 4:
        o = o - (x3 * p.length) * 0.5 - (y3 * p.width) * 0.5;
        break;
    default:
        break;
    }
}

bool ZrdPileCage::ZrdPileCageJig::Finish() {
    bool accepted = false;
    if (cage != nullptr) {
        if (mode == kInsertionPoint) {
            sys::Point3d o(0.0, 0.0, 0.0);
            BasePointOffset(o);
            cage->params.x += o.x;
            cage->params.y += o.y;
            accepted = true;
        } else if (mode == kTwoCorners && clicks > 0) {
            // The cage takes the picked size as it is (the pile cap's jig adds half a
            // millimetre): 100.4 is placed, 100 is not.
            SetCorners(cage->params, points[0], points[1]);
            accepted = cage->params.length > kMinSide && cage->params.width > kMinSide;
        }
        cage->solidDirty = true;
    }
    // Reset on refusal too, so the next placement starts with no clicks.
    clicks = 0;
    rotating = false;
    // accepted stays false without a cage, so the short circuit also keeps the null pointer from
    // being used.
    return accepted && !LiesWithinExistingMember(cage->Corners(), &ZrdPileCage::ClassDesc, cage, CornersOf);
}

} // namespace korvath
