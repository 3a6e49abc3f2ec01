// LineHit: where a line crosses a face of a span's body.
#pragma once

#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/solid/loop_face.h"

namespace korvath {

struct LineHit {
    sys::Point3d point;
    // dot(point - line origin, line direction): the sort key along the line.
    double distance = 0.0;
    // Borrowed from the face list that was tested.
    const sys::LoopFace* face = nullptr;
};

} // namespace korvath
