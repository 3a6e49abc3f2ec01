// The concrete solids of the slope edges: one prism of each slope edge's cross-section along
// its segment, with a mitre where exactly two slope edges meet end to end.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "plugins/nostrel/raft/foundation_model.h"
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
    int contactIndex = -1; // the contact face the host search appended, with a host
    const FoundationModelMember* host = nullptr;

    bool HasNeighbour(const ZrdDJ* other) const;
    // side 2 the start, 1 the end.
    void AddNeighbour(const ZrdDJ* other, int side);
};

// The part of the foundation model the slope edges read, and in bar mode write.
struct SlopeEdgeModel {
    FoundationModelSettings settings;
    const std::vector<FoundationModelMember>* members = nullptr;
    std::vector<ContactFace>* contacts = nullptr;
};

// The member whose bottom lies within 3 mm of the slope edge's top and covers more than
// 100 mm² of its top footprint, the higher bottom winning. In bar mode a member met along
// the segment from outside becomes the slope edge's hostMember and gives a contact face.
const FoundationModelMember* FindSlopeEdgeHost(const ZrdDJ& slopeEdge, const SlopeEdgeModel& model);
// The section at the given floor elevation (the slope edge's top is that plus its offset);
// in bar mode shrunk by the covers, its top raised into the host found above it.
void BuildSlopeEdgeSection(SlopeEdgeSection* section, int floorElevation, const SlopeEdgeModel& model = {});
// The prism of a built section, mitred against its one neighbour at each end; faces are
// tagged with the slope edge. In bar mode a free end moves back by the side cover.
std::unique_ptr<sys::Solid2> BuildSlopeEdgeSolid(SlopeEdgeSection& section,
                                                 const std::vector<SlopeEdgeSection>& sections,
                                                 const SlopeEdgeModel& model = {});
// One solid per slope edge, in the given order.
std::vector<std::unique_ptr<sys::Solid2>> BuildSlopeEdgeSolids(const std::vector<const ZrdDJ*>& slopeEdges,
                                                               int floorElevation,
                                                               const SlopeEdgeModel& model = {});

} // namespace nostrel
