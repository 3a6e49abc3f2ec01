// sys::SolidFactory: the solid interface that the host offers plug-ins through
// sys::Application::GetCsgFactory; sys::SolidHandle and the face record it lists.
//
// Plug-ins call the host's factory through this table, so the order of the operations is
// binding: slot n is the n-th virtual operation, counting from 0. Add nothing in between,
// and no virtual destructor (the factory lives in the host's application object and is
// never freed by callers).
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

class WorldDraw;

// An opaque solid made by a factory; null is no solid. Callers keep, combine, draw and
// release whatever handles they receive, null ones included.
using SolidHandle = void*;

// One face of a solid: its corner points in order, then its normal.
struct SolidFaceRecord {
    std::vector<Point3d> corners;
    Point3d normal;
};

using SolidFaceList = std::vector<SolidFaceRecord>;

class SolidFactory {
public:
    // 0: the solid of a member from its bottom and top outlines of count points each and
    // five values whose meaning belongs to the callers (base level, height, side, bottom
    // and top offsets).
    virtual SolidHandle CreateSolid(const Point2d* bottom, const Point2d* top, int count, double baseLevel,
                                    double height, double sideOffset, double bottomOffset,
                                    double topOffset) = 0;
    // 1: frees a solid; null is allowed.
    virtual void ReleaseSolid(SolidHandle solid) = 0;
    // 2: a new solid of a and b by the operation (0, 1 or 2); the operands stay alive.
    virtual SolidHandle Combine(SolidHandle a, SolidHandle b, int operation) = 0;
    // 3: appends the solid's faces to the list.
    virtual void GetFaces(SolidHandle solid, bool mode, SolidFaceList& faces) = 0;
    // 4: draws the solid into the sink.
    virtual void DrawSolid(SolidHandle solid, WorldDraw* draw) = 0;
    // 5: a measure of the solid.
    virtual double Measure(SolidHandle solid) = 0;

protected:
    ~SolidFactory() = default;
};

} // namespace sys
