// BanDrawJig: the preview of an outline being drawn: a polygon of the points clicked so far
// with a floating vertex at the cursor (JigMode 1), or a rectangle (0) or circle (2) of fixed
// size that follows the cursor. Finish turns what was clicked into the outline.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {

enum JigMode : std::int32_t {
    kJigRectangle = 0, // vertex 0: x the width, y the height
    kJigPolygon = 1,   // the clicked vertices and the floating one
    kJigCircle = 2,    // vertex 0: x the diameter
};

class BanDrawJig final : public sys::DrawJig {
public:
    // The vertex twice: the first clicked one and its floating copy, or the size.
    BanDrawJig(const sys::PolyVertex& vertex, JigMode mode);

    // The floating vertex takes the clicked one; a new floating copy follows.
    void AddPoint(const sys::PolyVertex& vertex);
    // In polygon mode the last clicked point, so that a rubber line runs from it.
    bool GetBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;
    // Appends the finished outline to out: two clicked points give a rectangle when both
    // extents exceed 10, three or more a polygon, one none.
    void Finish(const sys::Point2d& point, std::vector<sys::PolyVertex>& out) const;

    const std::vector<sys::PolyVertex>& Vertices() const { return vertices_; }

private:
    std::vector<sys::PolyVertex> vertices_;
    JigMode mode_;
};

} // namespace gravik
