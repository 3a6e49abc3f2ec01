/*
 * Previews a footing block under the cursor and then settles its final geometry. AddPoint stores
 * and counts the picked points, and Draw derives the block from them and the current cursor,
 * writing into the same block that Finish later settles. The block therefore holds preview values
 * between picks. In the corner modes Finish recomputes it from the stored points alone; in
 * insertion mode it shifts the base corner that earlier calls left on the picked point.
 */
#include "plugins/korvath/foundation/footing_block_jig.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/foundation/footing_block.h"
#include "plugins/korvath/foundation/foundation_member.h"
#include "plugins/korvath/foundation/placement_overlap.h"
#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

bool FootingBlockJig::GetBasePoint(sys::Point3d& out) {
    if (mode != kThreePoints || count % 2 == 0) return false;
    out = sys::Point3d(lastPoint.x, lastPoint.y, 0.0);
    return true;
}

void FootingBlockJig::SetCornersFrom(const sys::Point2d& a, const sys::Point2d& b, double grow) {
    FootingTier& base = block_->tiers[0];
    base.x = std::min(a.x, b.x);
    base.y = std::min(a.y, b.y);
    // The growth is added to the sizes only, so the block extends away from its lower left corner:
    // corners (0, 0) and (1000, 600) with a growth of 50 give 1050 x 650 from (0, 0).
    base.length = std::fabs(a.x - b.x) + grow;
    base.width = std::fabs(a.y - b.y) + grow;
}

void FootingBlockJig::DrawMember(sys::WorldDraw* draw) {
    // The block is changed behind the member's back on each cursor move, so without the mark a
    // cached solid would still show the previous geometry.
    member_->solidDirty = true;
    member_->WorldDraw(draw, 0);
}

void FootingBlockJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (member_ == nullptr || draw == nullptr) return;
    const sys::Point2d c(cursor.point.x, cursor.point.y);
    switch (mode) {
    case kInsertionPoint:
        // A nonzero count means AddPoint has set lastPoint, the pivot. In this step the base
        // corner stays where it was and only the angle follows the cursor.
        if (rotating && count != 0) {
            draw->DrawLine2d(c, lastPoint);
            SetPlanRotation(*block_, (c - lastPoint).Normalized().Angle());
        } else {
            SetPlanPosition(*block_, c);
        }
        // The offset depends on the block's directions, so it is taken after the rotation above.
        // It goes into the matrix and not into the block, which would otherwise drift with
        // repeated drawing.
        if (insertion != 0) {
            draw->PushMatrix();
            draw->TranslateBy(BasePointOffset());
        }
        DrawMember(draw);
        if (insertion != 0) draw->PopMatrix();
        return;
    case kTwoCorners:
        if (count == 0) return;
        SetCornersFrom(c, lastPoint, kind_.previewGrowth);
        DrawMember(draw);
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
        // This may exchange points[0] and points[1] in the stored array; they still name the same
        // side, so the next preview and Finish can go on from them.
        SetRectFromThreePoints(*block_, points);
        DrawMember(draw);
        return;
    default:
        return;
    }
}

void FootingBlockJig::AddPoint(const sys::Point2d& point) {
    lastPoint = point;
    // Insertion mode leaves the points array alone and holds the count at 1, so another pick moves
    // the block instead of adding a point.
    if (mode == kInsertionPoint) {
        if (block_ != nullptr) SetPlanPosition(*block_, point);
        count = 1;
        return;
    }
    if (count < 4) points[count++] = point;
}

void FootingBlockJig::NextBasePoint() {
    insertion = (insertion + 1) % kInsertionChoices;
}

sys::Point3d FootingBlockJig::BasePointOffset() const {
    if (block_ == nullptr) return sys::Point3d(0.0, 0.0, 0.0);
    const sys::Point2d u = block_->LengthDirection() * block_->tiers[0].length;
    const sys::Point2d v = block_->WidthDirection() * block_->tiers[0].width;
    sys::Point2d shift(0.0, 0.0);
    // For an unrotated 1400 x 1000 block, choice 2 gives (-1400, -1000), which brings the corner
    // P2 onto the picked point, and choice 4 gives (-700, -500). Choice 0 falls to the default and
    // shifts nothing.
    switch (insertion) {
    case 1:
        shift = u;
        break;
    case 2:
        shift = u + v;
        break;
    case 3:
        shift = v;
        break;
    case 4:
        shift = (u + v) * 0.5;
        break;
    default:
        break;
    }
    return sys::Point3d(-shift.x, -shift.y, 0.0);
}

bool FootingBlockJig::Finish() {
    bool accepted = false;
    if (member_ != nullptr) {
        FootingTier& base = block_->tiers[0];
        if (mode == kInsertionPoint) {
            const sys::Point3d offset = BasePointOffset();
            // The offset is added to the corner, so it must be applied just once, while the corner
            // still stands on the picked point.
            base.x += offset.x;
            base.y += offset.y;
            accepted = true;
        } else if (mode == kTwoCorners && count >= 1) {
            SetCornersFrom(points[0], points[1], 0.0);
            accepted = base.length + kind_.checkGrowth > kMinSide && base.width + kind_.checkGrowth > kMinSide;
        } else if (mode == kThreePoints && count > 2) {
            SetRectFromThreePoints(*block_, points);
            accepted = base.length > kMinSide && base.width > kMinSide;
        }
        member_->solidDirty = true;
    }
    count = 0;
    rotating = false;
    // The overlap test runs only for an accepted block, which also means that the member and block
    // pointers were present.
    return accepted && !LiesWithinExistingMember(block_->BaseOutline(), kind_.cls, member_, kind_.outlineOf);
}

} // namespace korvath
