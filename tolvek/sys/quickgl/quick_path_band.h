// sys::quick::BuildPathBand: the band of a wide path as quad strips of vertex pairs, with
// mitred joins, bevels where a mitre would not stand, and butt caps.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys::quick {

// Receives the band: strips of (right side, left side) pairs, seen along the path.
class PathBandSink {
public:
    virtual void Begin() = 0;
    virtual void Pair(const Point2d& right, const Point2d& left) = 0;
    virtual void End() = 0;

protected:
    ~PathBandSink() = default;
};

// The band `halfWidth` to each side of the path. Repeated points are passed over; a path
// whose points are all equal has no band. A closed path of two distinct points, and every
// open path, ends in butt caps. A join is a mitre when the turn is below about 160 degrees
// (d0·d1 > −0.94) and the mitre pair lies no further back along the incoming direction than
// the pair before it; otherwise a bevel, which ends the strip and begins a new one.
void BuildPathBand(const Point2d* points, unsigned count, double halfWidth, bool closed, PathBandSink& sink);

} // namespace sys::quick
