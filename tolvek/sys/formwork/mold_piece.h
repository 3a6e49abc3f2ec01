// sys::MoldPiece: one closed body of a member, a set of faces or one cylinder, with its
// box, volume, solid and region test.
#pragma once

#include <memory>
#include <vector>

#include "tolvek/sys/formwork/mold_area_item.h"
#include "tolvek/sys/formwork/mold_cylinder.h"
#include "tolvek/sys/formwork/mold_face.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

class Solid2;

// Either faces bounding one body or one cylinder, never both.
class MoldPiece {
public:
    std::vector<std::unique_ptr<MoldFace>> faces;
    std::unique_ptr<MoldCylinder> cylinder;
    // A cylinder's side where the bodies of other members lie against it (length along the
    // circumference, height; sys::MoldCollector::ResolveOverlaps), deducted from its item.
    std::vector<MoldAreaItem> coveredSide;

    // A piece holding only the cylinder.
    static std::unique_ptr<MoldPiece> MakeCylinder(const Point3d& baseCenter, double radius, double height);

    // A cylinder, or a piece whose last face ends a body (flag 0x80): the next face of the
    // member starts a new piece.
    bool IsClosed() const;

    // A cylinder's box from its base up by the height; otherwise the box of every loop
    // point (empty without points).
    Bound3d BoundingBox() const;

    // Cubic metres. A cylinder: pi r^2 h. Faces: a third of the sum of -(area * d) over the
    // faces (divergence theorem); a body that comes out negative or larger than its box
    // (plus 1e-4 m^3) is wrongly oriented or open and counts 0.
    double Volume() const;

    // The faces as a solid: loop points within 1 mm (squared distance below 1) of an
    // earlier vertex share it; each face keeps its plane, its tag points to its MoldFace,
    // and its edges join consecutive loop points (last to first) whose vertices differ.
    void ToSolid(Solid2& solid) const;

    // Whether the body stands in the region: a cylinder's centre, or any loop point of a
    // downward face (normal z below 0), lies strictly inside the polygon.
    bool TouchesRegion(const std::vector<Point2d>& region) const;
};

// The name under which the face sink sees a piece: one group of a member's faces.
using MoldFaceGroup = MoldPiece;

} // namespace sys
