// FoundationSolidBuilder: the raft slabs and sump pits of a foundation model as one solid
// through the host's solid factory: the display solid, or with the covers deducted the
// envelope of the bar cage. Each slab and pit takes part as a SolidItem, which the raft
// edge-bar calculation also reads (its outline, kind and the borders it shares with slabs of
// another level).
#pragma once

#include <memory>
#include <vector>

#include "plugins/korvath/basemodel/slab_joint.h"
#include "tolvek/sys/export/solid_factory.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class FoundationSolidBuilder;
class RaftParams;
class SumpPitParams;
class ZrdBasicModelClass;

class SolidItem {
public:
    static constexpr int kSlab = 2;
    static constexpr int kPitMouth = 4;
    static constexpr int kOuterPit = 8;

    const void* source = nullptr;
    // The borders this slab shares with neighbouring slabs, one joint per neighbour; both
    // slabs hold their own copy.
    std::vector<SlabJoint> joints;
    sys::Bound2d box;
    int bottom = 0;
    int height = 0;
    int kind = 0;
    std::vector<sys::Point2d> outline;
    std::vector<SlabEdge> edges;
    std::vector<SolidItem*> attached;
    SolidItem* parent = nullptr;
    const FoundationSolidBuilder* builder = nullptr;

    SolidItem(const void* record, int itemKind, std::uint64_t floorId);

    const RaftParams* Slab() const { return kind == kSlab ? static_cast<const RaftParams*>(source) : nullptr; }
    const SumpPitParams* Pit() const { return kind != kSlab ? static_cast<const SumpPitParams*>(source) : nullptr; }
    int TopLevel() const { return bottom + height; }
    // The item's loft, a slab with the solids of the joints it is the lower slab of; null
    // when the factory answers none.
    sys::SolidHandle MakeSolid(sys::SolidFactory& factory, bool deduct);
    // Appends the stretches, as positions along u from q within [0, length], where this
    // item's outline runs along a border shared with a slab of another level; sorted when
    // more than one stretch was found.
    void ClipExtents(std::vector<double>* out, const sys::Point2d& q, const sys::Point2d& u, double length) const;
};

class FoundationSolidBuilder {
public:
    int slabCount = 0;
    std::vector<std::unique_ptr<SolidItem>> items;
    int topCover = 0;
    int bottomCover = 0;
    int sideCover = 0;
    std::vector<sys::Point2d> outline;

    // covers: top, bottom and side, or null for none.
    FoundationSolidBuilder(const ZrdBasicModelClass& model, const int* covers);

    // The whole solid, or null; the caller releases it through the factory.
    sys::SolidHandle Build(sys::SolidFactory* factory, bool deduct) const;

private:
    void DetectJoint(SolidItem& a, SolidItem& b);
    // For every slab, in order, the later-checked slabs whose plan boxes meet its own: a grid
    // over the boxes, so that neighbours are found without trying every pair.
    std::vector<std::vector<std::size_t>> NeighbourCandidates() const;
};

// Whether a pit outline B overlaps a slab outline A (the test that places a pit in a slab).
bool PitOverlapsSlab(const std::vector<sys::Point2d>& slab, const std::vector<sys::Point2d>& pit);

// A closed outline moved inwards by d (outwards for a negative d) for a counter-clockwise
// outline, mitred at its corners.
std::vector<sys::Point2d> OffsetClosedOutline(const std::vector<sys::Point2d>& outline, double d);

} // namespace korvath
