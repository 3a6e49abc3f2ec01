// GroupBarPath: one bar of a group bar set, a 3D polyline whose segments may be plan arcs,
// with straight extensions at both ends and a display cache.
//
// Stream record, version 2 and later (little-endian):
//   start direction   3 × f64
//   end direction     3 × f64
//   start extension   var-int
//   end extension     var-int
//   points            var-uint count, 3 × f64 each
//   bulges            f64 per segment (points - 1), no count
// Versions 0 and 1: the two directions, two 2D points (2 × f64 each), one f64 bulge, one
// f64 elevation, the two extensions as var-ints; read as a two-point path.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

class GroupBarSet;

class GroupBarPath {
public:
    // The axes the start and end shapes turn about.
    sys::Point3d startDirection;
    sys::Point3d endDirection;
    std::vector<sys::Point3d> points;
    // One per segment: 0 straight, else the tangent of a quarter of the included angle in
    // plan, negative clockwise.
    std::vector<double> bulges;
    std::int32_t startExtension = 0;
    std::int32_t endExtension = 0;
    // Built on demand; emptied whenever the bar changes.
    std::vector<std::vector<sys::Point3d>> displayPaths;

    GroupBarPath() = default;
    GroupBarPath(std::vector<sys::Point3d> pointList, std::vector<double> bulgeList);
    // The display cache is not copied.
    GroupBarPath(const GroupBarPath& other);
    GroupBarPath& operator=(const GroupBarPath& other);
    GroupBarPath(GroupBarPath&&) = default;
    GroupBarPath& operator=(GroupBarPath&&) = default;

    // Points, bulges, extensions and both directions, exactly.
    bool operator==(const GroupBarPath& other) const;

    // Both extensions plus every segment's plan length (arcs along the arc).
    double Length() const;
    // Lengthens (d > 0) or shortens (d < 0) the bar at one end: extensions first, then the
    // end segments, straight or along the arc.
    void AdjustLength(int d, bool atStart);
    // The bar as polylines, arcs cut into whole-degree steps, extensions applied.
    void BuildDisplay(std::vector<std::vector<sys::Point3d>>& out) const;
    // Fills the display cache, with the set's end shapes, when it is empty.
    void BuildDisplayWithShapes(const GroupBarSet* set);

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream, int version);

private:
    void ShortenStraight(std::int64_t& d, bool atStart, bool& done);
    void ShortenArc(std::int64_t& d, bool atStart, bool& done);
};

} // namespace korvath
