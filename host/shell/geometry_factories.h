// The two geometry interfaces that the host hands the modules besides the solid factory:
// polygon booleans (sys::PathFactory) and the solid boolean (sys::SolidFactory2). Modules
// call them through these tables, so the slot order is binding and there is no virtual
// destructor (the factories live in the host-services object).
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class Solid2;

// One polygon, and a list of polygons.
using PolygonPath = std::vector<Point2d>;
using PolygonPaths = std::vector<PolygonPath>;

// Each operation adds subject and clip as closed polygons with even-odd fill, runs one
// boolean and appends the result polygons to out; the answer is the boolean's success.
class PathFactory {
public:
    virtual bool UnionPathsPaths(const PolygonPaths& subject, const PolygonPaths& clip,
                                 PolygonPaths& out) = 0;
    virtual bool UnionPathsPath(const PolygonPaths& subject, const PolygonPath& clip, PolygonPaths& out) = 0;
    virtual bool UnionPathPaths(const PolygonPath& subject, const PolygonPaths& clip, PolygonPaths& out) = 0;
    virtual bool UnionPathPath(const PolygonPath& subject, const PolygonPath& clip, PolygonPaths& out) = 0;
    virtual bool DifferencePathsPaths(const PolygonPaths& subject, const PolygonPaths& clip,
                                      PolygonPaths& out) = 0;
    virtual bool DifferencePathsPath(const PolygonPaths& subject, const PolygonPath& clip,
                                     PolygonPaths& out) = 0;
    virtual bool DifferencePathPaths(const PolygonPath& subject, const PolygonPaths& clip,
                                     PolygonPaths& out) = 0;
    virtual bool DifferencePathPath(const PolygonPath& subject, const PolygonPath& clip,
                                    PolygonPaths& out) = 0;
    virtual bool IntersectionPathsPaths(const PolygonPaths& subject, const PolygonPaths& clip,
                                        PolygonPaths& out) = 0;
    virtual bool IntersectionPathsPath(const PolygonPaths& subject, const PolygonPath& clip,
                                       PolygonPaths& out) = 0;
    virtual bool IntersectionPathPaths(const PolygonPath& subject, const PolygonPaths& clip,
                                       PolygonPaths& out) = 0;
    virtual bool IntersectionPathPath(const PolygonPath& subject, const PolygonPath& clip,
                                      PolygonPaths& out) = 0;

protected:
    ~PathFactory() = default;
};

class SolidFactory2 {
public:
    // Type 0 union, 1 intersection, 2 difference (a minus b) into out; another type throws
    // "err". See sys::CombineSolids for operands without faces.
    virtual void Combine(const Solid2& a, const Solid2& b, int type, Solid2& out) = 0;

protected:
    ~SolidFactory2() = default;
};

} // namespace sys
