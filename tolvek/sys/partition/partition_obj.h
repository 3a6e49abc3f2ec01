// sys::PartitionObj: the interface through which a member's rebar calculation asks which
// construction partition a point or a polyline edge belongs to.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

// Plug-ins call it through the table of the host's object, so the order of the operations
// is binding: slot n is the n-th virtual operation, counting from 0. Add nothing in
// between, and no virtual destructor (it would take a slot of its own).
class PartitionObj {
public:
    // 0: the partition the rebar list shows, 0 = all.
    virtual std::int32_t Selected() const = 0;
    // 1: the partition of the edge from vertex to next (a bulged edge as its arc); 0 = none.
    virtual std::int32_t IndexOfEdge(const PolyVertex* vertex, const Point2d* next) const = 0;
    // 2: the first partition that holds the point inside or on its boundary; 0 = none.
    virtual std::int32_t IndexOfPoint(const Point2d* point) const = 0;

protected:
    // Never deleted through the interface.
    ~PartitionObj() = default;
};

} // namespace sys
