// The filter a bar list may hand to a node's CollectRebar: the code it wants, and the code of
// a plan segment. A node's bars are taken only when one of its path pieces classifies to the
// wanted code and none below it.
// A list made by partition hands its partition, which the node takes as such a filter.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

class NodeRebarFilter {
public:
    virtual int WantedCode() const = 0;
    virtual int SegmentCode(const sys::Point2d& a, const sys::Point2d& b) const = 0;

protected:
    NodeRebarFilter() = default;
    ~NodeRebarFilter() = default;
    NodeRebarFilter(const NodeRebarFilter&) = default;
    NodeRebarFilter& operator=(const NodeRebarFilter&) = default;
};

} // namespace pellimor
