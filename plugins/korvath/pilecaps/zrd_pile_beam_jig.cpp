/*
 * Follows the picking of a beam cap's line and settles the cap on it. SetPoint stores the picked
 * ends as they are, Draw pulls the end to the cursor and shifts only the drawing matrix, and
 * Finish adds the same offset to both stored ends once.
 */
#include "plugins/korvath/pilecaps/zrd_pile_beam_jig.h"

#include "plugins/korvath/foundation/placement_overlap.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

namespace {

std::vector<sys::Point2d> CornersOf(const sys::Entity& entity) {
    return static_cast<const ZrdPileBeam&>(entity).Corners();
}

} // namespace

bool ZrdPileBeam::ZrdPileBeamJig::GetBasePoint(sys::Point3d& out) {
    if (pointCount == 0 || cap == nullptr) return false;
    out = sys::Point3d(cap->start.x, cap->start.y, 0.0);
    return true;
}

sys::Point2d ZrdPileBeam::ZrdPileBeamJig::AlignmentOffset() const {
    if (cap == nullptr || alignment == kAxis) return sys::Point2d(0.0, 0.0);
    const sys::Point2d u = cap->AxisDirection();
    const sys::Point2d n(-u.y, u.x);
    const double half = cap->params.section.width * 0.5;
    // n points to the left of the axis. For a cap running along +X and 400 wide, kLeftEdge gives
    // (0, -200): the axis drops below the picked line, which becomes the left edge.
    return n * (alignment == kLeftEdge ? -half : half);
}

void ZrdPileBeam::ZrdPileBeamJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (cap == nullptr || draw == nullptr) return;
    cap->end = sys::Point2d(cursor.point.x, cursor.point.y);
    cap->solidDirty = true;
    const bool shifted = alignment != kAxis;
    if (shifted) {
        draw->PushMatrix();
        const sys::Point2d o = AlignmentOffset();
        draw->Translate(o.x, o.y, 0.0);
    }
    cap->WorldDraw(draw, 0);
    if (shifted) draw->PopMatrix();
}

void ZrdPileBeam::ZrdPileBeamJig::SetPoint(const sys::Point2d& point) {
    if (cap == nullptr) return;
    if (pointCount == 0) {
        cap->start = point;
        pointCount = 1;
    } else {
        cap->end = point;
        pointCount = 2;
    }
}

void ZrdPileBeam::ZrdPileBeamJig::NextAlignment() {
    alignment = (alignment + 1) % 3;
}

bool ZrdPileBeam::ZrdPileBeamJig::Finish() {
    // A cap that is too short is refused before anything changes, so its points and pointCount
    // stay as picked.
    if (cap == nullptr || cap->Length() < kMinLength) return false;
    pointCount = 0;
    // Taken once before either end moves, so both shift equally and the length is kept.
    const sys::Point2d o = AlignmentOffset();
    cap->start = cap->start + o;
    cap->end = cap->end + o;
    cap->solidDirty = true;
    return !LiesWithinExistingMember(cap->Corners(), &ZrdPileBeam::ClassDesc, cap, CornersOf);
}

} // namespace korvath
