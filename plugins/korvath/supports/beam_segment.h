// BeamSegment: one straight beam centre-line segment as recognition and the beam drawing
// command hand it to the support operations.
#pragma once

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

struct SupportPart;

struct BeamSegment {
    // Lies inside a support or is too short; skipped from then on.
    bool swallowed = false;
    sys::Point2d start;
    sys::Point2d end;
    double length = 0.0;
    // Unit; never changed when an end moves.
    sys::Point2d direction;
    SupportPart* startSupport = nullptr;
    SupportPart* endSupport = nullptr;
    int mark = 0;
    // The direction turned +90 degrees.
    sys::Point2d normal;
    sys::Bound2d box;

    BeamSegment() = default;
    BeamSegment(const sys::Point2d& s, const sys::Point2d& e, SupportPart* startPart = nullptr,
                SupportPart* endPart = nullptr);

    // which 1 replaces the start, 0 the end; the length is measured along the unchanged
    // direction.
    void SetEnd(const sys::Point2d& point, int which);
    // Length and box again from the ends.
    void Refresh();
};

} // namespace korvath
