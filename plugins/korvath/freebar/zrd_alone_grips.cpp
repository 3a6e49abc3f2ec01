// ZrdAlone's grips and the queries the host asks of it.
#include <algorithm>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/freebar/zrd_alone.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {

// Answers by key, and out must point to the type that key calls for: a Bound2d for 2, an int for 1
// and 16. The box is only extended, so whatever it already covers stays in it.
bool ZrdAlone::GetProperty(int key, void* out) const
{
    if (out == nullptr) return false;
    if (key == 2) {
        auto* box = static_cast<sys::Bound2d*>(out);
        box->Extend(Start());
        box->Extend(Start() + vector);
    } else if (key == 1) {
        *static_cast<int*>(out) = static_cast<int>(base.z);
    } else if (key == 16) {
        *static_cast<int*>(out) = static_cast<int>(base.z) + FloorElevation(BlockId());
    }
    return false;
}

void ZrdAlone::GetGrips(sys::GripArray* grips)
{
    if (grips == nullptr) return;
    grips->Add(base, 1);
    grips->Add(base.Add({vector.x, vector.y, 0.0}), 2);
    // Only the spacing form has a placement line, so the count form ends with the two bar grips.
    // The numbers given to Add are the ones MoveGripTo switches on.
    if (!IsSpacingForm()) return;
    grips->Add(sys::Point3d(placementStart.x, placementStart.y, 0.0), 3);
    grips->Add(sys::Point3d(placementEnd.x, placementEnd.y, 0.0), 4);
}

void ZrdAlone::MoveGripTo(int index, const sys::Point2d& q)
{
    const sys::Point2d u = Direction();
    const sys::Point2d n = Side();
    if (index == 1) {
        // The end stays; the start slides along the bar, never past 50 short of the end.
        const sys::Point2d p = Start();
        const sys::Point2d f = p + vector;
        const double l = Length();
        // t is the placement line's place along the bar as a fraction, taken from placementStart
        // and clamped to the bar. With the bar from (0,0) to (1000,0) and placementStart at x 250,
        // t is 0.25; dragging the start to x 400 leaves length 600 and puts the line at 400 + 150
        // = 550.
        const double t = l > 0.0 ? std::clamp((placementStart - p).Dot(u) / l, 0.0, 1.0) : 0.0;
        // The offsets across the bar are taken before base moves, because afterwards the old start
        // is gone. Both ends then share one t, which keeps the line square to the bar.
        const sys::Point2d a = n * (placementStart - p).Dot(n);
        const sys::Point2d b = n * (placementEnd - p).Dot(n);
        const double length = std::max(kMinLength, (q - f).Dot(u * -1.0));
        const sys::Point2d start = f - u * length;
        base.x = start.x;
        base.y = start.y;
        placementStart = start + u * (length * t) + a;
        placementEnd = start + u * (length * t) + b;
        vector = f - start;
    } else if (index == 2) {
        SetLength((q - Start()).Dot(u));
    } else if (index == 3) {
        // Only the part of the drag across the bar counts; the position along it comes from the
        // other end.
        placementStart = placementEnd + n * (q - placementEnd).Dot(n);
    } else if (index == 4) {
        placementEnd = placementStart + n * (q - placementStart).Dot(n);
    }
}

void ZrdAlone::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool)
{
    if (grip == nullptr) return;
    sys::Point3d at;
    grip->Position(at);
    MoveGripTo(grip->Index(), sys::Point2d(at.x + drag.offset.x, at.y + drag.offset.y));
}

} // namespace korvath
