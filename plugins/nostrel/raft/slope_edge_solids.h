// The concrete solids of the slope edges: one prism of each slope edge's cross-section along
// its segment, with a mitre where exactly two slope edges meet end to end.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

class ZrdDJ;

// The working section of one slope edge: the points of its cross-section at both ends (the
// segment at the bottom, the flat bottom's edge when it has a width, the outer top, the top
// over the segment) and the outward normal of each side face.
struct SlopeEdgeSection {
    const ZrdDJ* slopeEdge = nullptr;
    std::vector<const ZrdDJ*> startNeighbours;
    std::vector<const ZrdDJ*> endNeighbours;
    std::array<sys::Point3d, 4> startPoints{};
    std::array<sys::Point3d, 4> endPoints{};
    std::array<sys::Point3d, 4> faceNormals{};
    int pointCount = 0;

    bool HasNeighbour(const ZrdDJ* other) const;
    // side 2 the start, 1 the end.
    void AddNeighbour(const ZrdDJ* other, int side);
};

// The section at the given floor elevation (the slope edge's top is that plus its offset).
void BuildSlopeEdgeSection(SlopeEdgeSection* section, int floorElevation);
// The prism of a built section, mitred against its one neighbour at each end; faces are
// tagged with the slope edge.
std::unique_ptr<sys::Solid2> BuildSlopeEdgeSolid(SlopeEdgeSection& section,
                                                 const std::vector<SlopeEdgeSection>& sections);
// One solid per slope edge, in the given order.
// STUB: the model for laying bars (covers, the host member above and the contact faces)
// comes with the foundation model's bar mode (Nostrel III, calculation side).
std::vector<std::unique_ptr<sys::Solid2>> BuildSlopeEdgeSolids(const std::vector<const ZrdDJ*>& slopeEdges,
                                                               int floorElevation);

} // namespace nostrel
