// Line: the outline edge family of a section detail, in millimetres in the section plane:
// an infinite direction line, a straight segment, an arc given by a bulge, or a full
// circle. Every user reaches the kinds through this one interface: the type code, the two
// end values, the bulge, a point test and the crossings with an edge of any kind.
#pragma once

#include <memory>

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

class Line {
public:
    static constexpr int kFangXiangLine = 1;
    static constexpr int kSegment = 2;
    static constexpr int kArc = 3;
    static constexpr int kCircle = 4;

    virtual ~Line() = default;

    virtual int TypeCode() const = 0;
    // A new edge of the same kind and fields.
    virtual std::unique_ptr<Line> Clone() const = 0;
    // Reads the other edge's fields as those of this kind: callers compare edges of one kind.
    virtual bool IsEqual(const Line& other) const = 0;
    // The first and second value of the kind (see each kind), also written to out.
    virtual sys::Point2d GetStart(sys::Point2d& out) const = 0;
    virtual sys::Point2d GetEnd(sys::Point2d& out) const = 0;
    sys::Point2d Start() const {
        sys::Point2d p;
        return GetStart(p);
    }
    sys::Point2d End() const {
        sys::Point2d p;
        return GetEnd(p);
    }
    // 0 for straight edges.
    virtual double GetBulge() const { return 0; }
    virtual void SetStart(const sys::Point2d& p) = 0;
    virtual void SetEnd(const sys::Point2d& p) = 0;
    // Nothing for straight edges.
    virtual void SetBulge(double) {}
    // Writes the crossings with the other edge to out[0], then out[1], and answers how many
    // (entries not written keep their values); -1 for two arcs or circles on one circle.
    // The tolerance counts only between two segments; every other pairing has its own
    // fixed tolerances. An edge of an unknown kind gives two (0, 0) points and 0.
    virtual int IntersectWith(const Line& other, sys::Point2d out[2], double tolerance) const = 0;
    virtual bool ContainsPoint(const sys::Point2d& p, double tolerance) const = 0;

protected:
    Line() = default;
    Line(const Line&) = default;
    Line& operator=(const Line&) = default;
};

} // namespace pellimor
