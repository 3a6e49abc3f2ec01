// The clean-up of a list of foundation shapes before groups and solids are built: edges of all
// shapes that lie within 3 mm of one line are moved onto it, each end sliding along its
// neighbouring edge; then outline points within 1.5 mm of each other take the coordinates of
// the point of the shape with the highest priority (rafts first, then the larger area).
#pragma once

#include <vector>

#include "plugins/nostrel/calc/foundation_shape.h"

namespace nostrel {

// One edge of one shape as pointers into its outline; a slope edge has no neighbours.
struct EdgeRef {
    sys::Point2d* previous = nullptr;
    sys::Point2d* start = nullptr;
    sys::Point2d* end = nullptr;
    sys::Point2d* next = nullptr;
};

class AlignLine {
public:
    explicit AlignLine(EdgeRef* first);
    bool TryAdd(EdgeRef* edge);
    void Apply();

    std::vector<EdgeRef*> refs;
    sys::Point2d direction;
    sys::Point2d point;
    bool needsMove = false;
};

void AlignShapeEdges(std::vector<FoundationShape>& shapes);
void SnapShapeVertices(std::vector<FoundationShape>& shapes);

} // namespace nostrel
