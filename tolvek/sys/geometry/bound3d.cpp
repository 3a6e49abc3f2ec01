// sys::Bound3d: the box operations that are not inline.
#include "tolvek/sys/geometry/bound3d.h"

namespace sys {

Bound3d::Bound3d(const Point3d* points, int count) {
    // Returning here leaves the member initialisers in force, so the box is empty; the Bound2d
    // constructor throws for the same input.
    if (points == nullptr || count < 1) return;
    min = max = points[0];
    for (int i = 1; i < count; ++i)
        Extend(points[i]);
}

void Bound3d::ExtendBox(const Bound3d& other) {
    // The corners of an empty box are no real points, and extending by them would spoil this box.
    if (other.IsEmpty()) return;
    Extend(other.min);
    Extend(other.max);
}

bool Bound3d::Intersects(const Bound3d& other) const {
    if (IsEmpty() || other.IsEmpty()) return false;
    // A gap on one axis is enough to separate the boxes. Flat boxes lying at the same z still
    // overlap, because equal bounds count.
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
           min.z <= other.max.z && other.min.z <= max.z;
}

Point3d Bound3d::Center() const {
    if (IsEmpty()) return {};
    return {min.x + SizeX() / 2, min.y + SizeY() / 2, min.z + SizeZ() / 2};
}

Bound3d Bound3d::Inflate(double dx, double dy, double dz) const {
    if (IsEmpty()) throw "Bound3d::Inflate";
    Bound3d b;
    // A flat box has equal z bounds, so a negative dz alone makes the result empty, whatever dx
    // and dy are.
    b.min = {min.x - dx, min.y - dy, min.z - dz};
    b.max = {max.x + dx, max.y + dy, max.z + dz};
    return b;
}

Point3d Bound3d::Corner(int n) const {
    if (IsEmpty()) return {};
    // Wraps negative numbers as well, -1 to 3, so a caller can step round the face in either
    // direction.
    switch ((n % 4 + 4) % 4) {
    case 0:
        return {min.x, min.y, min.z};
    case 1:
        return {max.x, min.y, min.z};
    case 2:
        return {max.x, max.y, min.z};
    default:
        return {min.x, max.y, min.z};
    }
}

} // namespace sys
