/*
 * Lets a footing be placed by writing the picked points and the cursor straight into it. While
 * dragging, the offset for the chosen anchor is only a matrix pushed around the footing's own
 * drawing, so its ends stay on the picked line. Finish adds the same offset to both ends for good
 * and resets the point count.
 */
#include "plugins/korvath/stripfooting/zrd_shape_basic_jig.h"

#include <vector>

#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

bool ZrdShapeBasic::ZrdShapeBasicJig::GetBasePoint(sys::Point3d& out) {
    if (footing == nullptr) return false;
    out = footing->start;
    return true;
}

sys::Point2d ZrdShapeBasic::ZrdShapeBasicJig::AnchorShift() const {
    // Anchor 0 needs no shift. Anchors 1 to 4 read entries 0 to 3 of the breaks, so SectionBreaks
    // must yield at least four.
    if (anchor <= 0 || anchor >= kAnchorCount) return {};
    std::vector<int> breaks;
    footing->params.SectionBreaks(&breaks);
    // A section line lies at P - across × x: moving by across × x brings it onto P.
    return footing->AcrossVector() * breaks[static_cast<std::size_t>(anchor - 1)];
}

void ZrdShapeBasic::ZrdShapeBasicJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (footing == nullptr || draw == nullptr || pointCount == 0) return;
    footing->end = sys::Point3d(cursor.point.x, cursor.point.y, 0.0);
    footing->sectionBreaks.clear();
    const bool shifted = anchor > 0;
    if (shifted) {
        const sys::Point2d shift = AnchorShift();
        draw->PushMatrix();
        draw->Translate(shift.x, shift.y, 0.0);
    }
    footing->WorldDraw(draw, 0);
    if (shifted) draw->PopMatrix();
}

void ZrdShapeBasic::ZrdShapeBasicJig::AddPoint(const sys::Point2d& point) {
    if (footing == nullptr || pointCount >= 2) return;
    if (pointCount == 0)
        footing->start = sys::Point3d(point.x, point.y, 0.0);
    else
        footing->end = sys::Point3d(point.x, point.y, 0.0);
    ++pointCount;
}

void ZrdShapeBasic::ZrdShapeBasicJig::NextAnchor() {
    ++anchor;
    if (anchor >= kAnchorCount) anchor = 0;
}

bool ZrdShapeBasic::ZrdShapeBasicJig::Finish() {
    if (footing == nullptr) return false;
    if ((footing->end - footing->start).Length() < kMinLength) return false;
    // Taken once, before either end moves: the same vector on both ends keeps the direction and
    // the length just checked.
    const sys::Point2d shift = AnchorShift();
    footing->start = footing->start + sys::Point3d(shift.x, shift.y, 0.0);
    footing->end = footing->end + sys::Point3d(shift.x, shift.y, 0.0);
    footing->sectionBreaks.clear();
    footing->dirty = true;
    pointCount = 0;
    return true;
}

} // namespace korvath
