// RaftBarPath and RaftBarGroup: single raft edge bars as the edge-bar calculation lays them,
// and the work that turns one family of them into raft bar sets: joint settings and stock
// lengths, cuts at partition boundaries with staggered projections, sub-groups of equal or
// evenly varying bars, the 30/70 stagger of neighbouring sub-groups, and sets named "1#", "2#"…
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "plugins/korvath/bars/rebar_joint.h"
#include "plugins/korvath/basemodel/raft_leg.h"
#include "plugins/korvath/specs/rebar_spec.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class PartitionObj;
struct PartitionEdge;
} // namespace sys

namespace korvath {

class ModelFace;
class ZrdRaftRebar;

struct RaftBarVertex {
    static constexpr int kBentEnd = 4;

    sys::Point3d point;
    // The link: the face the vertex was found on, or for the bent ends of U-shaped edge bars
    // the number of the edge group.
    const ModelFace* face = nullptr;
    std::int64_t group = 0;
    int edge = 0;
    double position = 0.0;
    int flags = 0;

    bool IsBent() const { return (flags & kBentEnd) != 0; }
    bool SameLink(const RaftBarVertex& other) const { return face == other.face && group == other.group; }
};

// One piece of a bar between partition boundaries: the side code of the crossing that ends
// it (0 for the last piece) and its length.
struct RaftBarPiece {
    int side = 0;
    int length = 0;
    bool operator==(const RaftBarPiece&) const = default;
};

struct RaftBarPath {
    std::vector<RaftBarVertex> vertices;
    int sequence = 0;
    int type = 0; // 7 U-shaped edge bar, 8 side bar, 9 pit-mouth bar
    RebarSpec spec;
    int straightStart = 0;
    int partition = -1;
    int straightLength = 0;
    int stockLength = 0;
    int pieceCount = 0;
    RebarJoint joint; // the template every joint of the bar is made from
    std::vector<RaftBarPiece> pieces;
    RaftLegList startLegs;
    RaftLegList endLegs;
    std::vector<RebarJoint> joints;

    RaftBarPath() = default;
    RaftBarPath(int sequenceNumber, RebarSpec barSpec, int barType, int stock, std::vector<RaftBarVertex> points)
        : vertices(std::move(points)), sequence(sequenceNumber), type(barType), spec(barSpec), stockLength(stock) {}

    // Finds the straight part and the legs, cuts the bar at the partition boundaries it
    // crosses (never a U-shaped edge bar) and works out its joints or its piece count.
    void Split(const std::vector<sys::PartitionEdge>* edges, const sys::PartitionObj* partitions, int protrude1,
               int protrude2);
    // The extra length the legs of one end add to a stock length (bends included).
    int StartExtra() const;
    int EndExtra() const;
    double SegmentLength(std::size_t j) const;
    double TotalLength() const;
};

// Joint kind and length of a specification from the project's joint settings, and its stock
// length. Without a project both stay 0.
void LookupJointSettings(RebarSpec spec, RebarJoint* joint, int* stockLength);

// The crossing of a–b with the first partition edge it crosses: its side code (+1 or −1) with
// the point written back into a; 0 when it crosses none.
int PartitionCrossing(sys::Point3d* a, const sys::Point3d& b, const std::vector<sys::PartitionEdge>& edges);

class RaftBarGroup {
public:
    std::vector<RaftBarPath> bars;
    const std::vector<sys::PartitionEdge>* partitionEdges = nullptr;
    const sys::PartitionObj* partitions = nullptr;
    int stagger = 50;

    RaftBarGroup() = default;
    RaftBarGroup(const std::vector<sys::PartitionEdge>* edges, const sys::PartitionObj* outlines)
        : partitionEdges(edges), partitions(outlines) {}

    // Some segment of the first and the last bar differs by more than 2.
    bool Varying() const;
};

// 0: p does not join g; 1: p is appended; 2: g's last bar and p make a new pair.
int JoinTest(const RaftBarGroup& g, const RaftBarPath& p, bool combine);
// Cuts the bar into stock lengths from its start, or with fromEnd laying them from the other
// end so that the remainder comes first.
void CutGroupJoints(RaftBarPath& bar, bool fromEnd);
bool StaggerTest(const RaftBarGroup& g, const RaftBarGroup& h);
// Splits every bar and sorts them into sub-groups, staggering neighbouring ones.
void ArrangeBars(RaftBarGroup& group, std::vector<RaftBarGroup>* out, const sys::Point3d& direction, bool combine);
// Empties the group and appends its raft bar sets, owned by owner, named from "1#".
void CreateRaftRebars(RaftBarGroup& group, std::uint64_t owner, std::vector<ZrdRaftRebar>* out, bool combine);

} // namespace korvath
