#include "plugins/nostrel/entry/pier_jig.h"

#include <cmath>

#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace nostrel {

namespace {

// A whole number of millimetres that fits the pier's 16-bit sizes.
std::uint16_t WholeSize(double v) {
    const double t = std::trunc(v);
    if (!(t > 0)) return 0;
    return t > 65535.0 ? 65535 : static_cast<std::uint16_t>(t);
}

} // namespace

void XZDJig::SetBasePoint(const sys::Point2d& p) {
    basePoint = p;
    basePointSet = 1;
    if (pier != nullptr) pier->insertPoint = p;
}

void XZDJig::NextInsertionMode() { insertionMode = (insertionMode + 1) % kInsertionModes; }

void XZDJig::InsertionOffset(sys::Point3d* out, bool apply) {
    if (pier == nullptr) return;
    // The pier runs along its x axis by its length and along its y axis by its width.
    const sys::Point2d along = pier->xAxis * static_cast<double>(pier->length);
    const sys::Point2d across = pier->yAxis * static_cast<double>(pier->width);
    sys::Point2d offset{0, 0};
    switch (insertionMode) {
    case 1: offset = -along; break;
    case 2: offset = -along - across; break;
    case 3: offset = -across; break;
    case 4: offset = (-along - across) * 0.5; break;
    default: break;
    }
    if (apply) pier->insertPoint = pier->insertPoint + offset;
    if (out != nullptr) {
        out->x += offset.x;
        out->y += offset.y;
    }
}

void XZDJig::TurnTowards(const sys::Point2d& p) {
    const sys::Point2d d = p - basePoint;
    // The cursor on the base point gives no direction: the pier keeps its angle.
    if (d.x == 0 && d.y == 0) return;
    pier->SetRotation(d.Normalized().Angle());
}

void XZDJig::Apply(const sys::Point2d& p) {
    if (!placing || pier == nullptr) return;
    if (rotateMode != 0 && basePointSet != 0)
        TurnTowards(p);
    else
        pier->insertPoint = p;
    if (insertionMode != 0) InsertionOffset(nullptr, true);
}

void XZDJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (pier == nullptr || draw == nullptr) return;
    const sys::Point2d p(cursor.point.x, cursor.point.y);
    if (placing) {
        if (rotateMode != 0 && basePointSet != 0) {
            draw->DrawLine2d(p, basePoint);
            TurnTowards(p);
        } else {
            pier->insertPoint = p;
        }
        // The reference point moves only the picture; Apply writes it into the pier.
        const bool shifted = insertionMode != 0;
        if (shifted) {
            draw->PushMatrix();
            sys::Point3d o(0, 0, 0);
            InsertionOffset(&o, false);
            draw->TranslateBy(o);
        }
        pier->WorldDraw(draw, 0);
        if (shifted) draw->PopMatrix();
    } else if (basePointSet != 0) {
        const sys::Bound2d b(basePoint, p);
        pier->insertPoint = b.min;
        pier->length = WholeSize(b.Width());
        pier->width = WholeSize(b.Height());
        pier->WorldDraw(draw, 0);
    }
}

void CopyPierJigState(XZDJig& target, const XZDJig& source) {
    target.rotateMode = source.rotateMode;
    target.insertionMode = source.insertionMode;
    target.basePointSet = source.basePointSet;
    target.basePoint = source.basePoint;
    target.pier = source.pier;
    target.placing = source.placing;
}

} // namespace nostrel
