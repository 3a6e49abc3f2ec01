// sys::Solid2: a closed polyhedral solid, a vertex list and planar faces whose edges refer
// to the vertices by address.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/solid/solid_face.h"

namespace sys {

// A plain value owned by its user. Faces point into the vertex list, so the list is
// filled first (SetVertices) and stays unchanged while faces exist; a copy re-points its
// faces at its own vertices, and a move keeps the vertex storage and with it the edges.
class Solid2 {
public:
    Solid2() = default;
    Solid2(const Solid2& other);
    Solid2& operator=(const Solid2& other);
    Solid2(Solid2&&) noexcept = default;
    Solid2& operator=(Solid2&&) noexcept = default;
    ~Solid2() = default;

    std::vector<SolidFace>& Faces() { return faces_; }
    const std::vector<SolidFace>& Faces() const { return faces_; }
    const std::vector<Point3d>& Vertices() const { return vertices_; }
    int VertexCount() const { return static_cast<int>(vertices_.size()); }

    // The address of vertex i; an index outside the list throws "err".
    const Point3d* Vertex(int i) const;

    // Removes all faces, then replaces the vertex list by a copy of the n points.
    void SetVertices(const Point3d* points, int n);

    // The box of all vertices, used by a face or not.
    Bound3d BoundingBox() const;

    // Replaces the solid by the prism between the bottom outline at z0 and the top outline
    // at z0 + h (n points each, counter-clockwise seen from above; the same array for a
    // straight prism). Faces come bottom, sides, top, each with the tag. With n < 3 or
    // h <= 1 mm the solid is left empty.
    void BuildPrism(const Point2d* bottom, const Point2d* top, int n, double z0, double h,
                    std::intptr_t tag);

    // Signed volume in cubic metres: positive for a closed, outward-facing solid.
    double Volume() const;

private:
    std::vector<SolidFace> faces_;
    std::vector<Point3d> vertices_;
};

} // namespace sys
