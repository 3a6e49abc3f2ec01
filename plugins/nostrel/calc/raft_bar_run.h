// One computed straight raft bar (RaftBarRun): its two ends on the group's solid, the plane it
// was cut in, its layout position, grade and diameter, stock length, joints after splicing and
// the legs of its two ends.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/nostrel/calc/bar_hit.h"
#include "plugins/nostrel/raft/raft_bar_end.h"
#include "plugins/nostrel/raft/project_joint.h"
#include "plugins/nostrel/raft/raft_joint.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class PartitionObj;
struct PartitionEdge;
} // namespace sys

namespace nostrel {

class RaftCalcContext;

// One partition boundary crossed by a bar (side ±1), or the closing entry (side 0).
struct PartitionCrossing {
    std::int32_t side = 0;
    std::int32_t length = 0;
};

// The sum of the leg lengths of an end (0 for a mechanical end).
int BendTotal(const RaftBarEnd& end);

// A run's start bend total, straight length (truncated) and end bend total.
struct RunLengths {
    std::int32_t start = 0;
    std::int32_t straight = 0;
    std::int32_t end = 0;
};

struct RaftBarRun {
    RaftBarRun() = default;
    // Takes the stock length of the grade and diameter from the document.
    RaftBarRun(const BarHit& start, const BarHit& end, const sys::Point3d& cutNormal, int posIndex,
               int layerCode, sys::GradeDiameter gradeDiameter);

    bool IsPierLayer() const { return layerCode >= 16 && layerCode <= 19; }
    bool IsPitBottomLayer() const {
        return layerCode == 6 || layerCode == 7 || layerCode == 12 || layerCode == 13;
    }
    // The end shaping of the layer code: the ends traced along the faces, their fixed or
    // anchorage legs, the minimum last leg, middle-bar ends and U-bar hooks.
    void ShapeEnds(RaftCalcContext& context);
    // Follows the end tip from face to face in the cutting plane; tip is changed in place.
    void TraceEnd(RaftCalcContext& context, BarHit from, BarHit* tip, const sys::Point3d& barDirection,
                  sys::Point3d direction, std::vector<BarHit>& path);
    // The leg at the last point tip (after prev): a fixed leg for mark 2, the anchorage for 4.
    void ExtendAnchorage(RaftCalcContext& context, bool horizontalCut, const sys::Point3d& inward,
                         BarHit prev, BarHit* tip, std::vector<BarHit>& path, int need);
    void EnforceMinimumLeg(std::vector<BarHit>& path) const;
    void SnapMiddleBarEnd(RaftCalcContext& context, BarHit& endHit, const sys::Point3d& inward,
                          std::vector<BarHit>& path);
    // Keeps the pier's bottom bars and its horizontal bars clear of each other: the pair on
    // the outside moves in from the pier's faces by the thicker mesh bar.
    void ShiftPierBarEnd(RaftCalcContext& context, BarHit& endHit, std::vector<BarHit>& path);
    // The upper end of a pier radial bar: lengthened by the pier's radial anchorage, and where
    // it then reaches an upward face of the foundation, bent 50 mm below that face into a top
    // leg (the pier's top hook, or what the anchorage leaves, at least the flat-face hook)
    // running against outward.
    void AddRadialTopLeg(RaftCalcContext& context, const sys::Point3d& outward, const sys::Point3d& startPoint,
                         BarHit& endHit, std::vector<BarHit>& path);
    // Joints at the stock length from the start: the first piece firstCut long (the stock
    // length less the start legs when 0), the others a stock length less the lap.
    // The straight length, the end bends, the partition and the crossings of the boundaries
    // with the joints they force (edges and task may be null).
    void SplitAtPartitions(const std::vector<sys::PartitionEdge>* edges, const sys::PartitionObj* task);
    void BuildEndBends(const sys::Point3d& direction);
    // U bars laid as one group: the same partition, bar, start face and path lengths, and
    // first start and end bends (where the run has exactly one) within 1 mm of the other's.
    bool SameShape(const RaftBarRun& other) const;
    // A sleeve next to a bent end becomes a reverse-thread sleeve by the beam module's rule.
    void MarkReverseThreadJoints();
    void SplitFromStart(int firstCut);
    void SplitFromEnd();
    int CountPieces(int firstCut) const;
    RunLengths Lengths() const;

    sys::Point3d cutNormal;
    std::int32_t posIndex = 0;
    sys::GradeDiameter gradeDiameter;
    std::int32_t partitionIndex = -1;
    std::int32_t straightLength = 0;
    std::int32_t stockLength = 0;
    std::int32_t jointCount = 0;
    std::int32_t layerCode = -1;
    std::vector<PartitionCrossing> crossings;
    RaftJoint jointTemplate;
    RaftBarEnd startBends, endBends;
    std::vector<RaftJoint> pieces;
    BarHit start, end;
    std::vector<BarHit> startPath, endPath;
    std::vector<const sys::SolidFace*> facesTouched;
};

// The face that meets a bar end besides the faces the bar touches already; null when none or
// more than two do.
const sys::SolidFace* FindAdjoiningFace(const RaftBarRun& run, const RaftCalcContext& context,
                                        const BarHit& hit);

// One bend per leg of the path (edited: collinear and near points removed) from endPoint.
void AppendPathBends(const sys::Point3d& frameDirection, bool atStart, RaftBarEnd& bends,
                     std::vector<BarHit>& path, const sys::Point3d& endPoint, const sys::Point3d& reference);

// The stock length of bars of a grade and diameter (document query 15); 0 without a document.
int StockLengthOf(sys::GradeDiameter gradeDiameter);

// A staggered first cut for a bar of length a with start and end legs b and c, lap d,
// smallest stagger e, the neighbour's cut f (0: none) and stock length g: tries the whole
// stock length, then half to a sixth of it rounded down to whole metres. True with the cut and
// the length of the last piece.
bool FindStaggerCut(int a, int b, int c, int d, int e, int f, int g, int* firstCut, int* lastPiece);

// 1 or -1 (the side of the start) where the straight bar crosses the edge at least 50 mm from
// its ends, with the crossing; 0 otherwise.
int IntersectPartitionEdge(const sys::PartitionEdge& edge, const sys::Point2d& start, const sys::Point2d& end,
                           sys::Point2d* out);


// Half a stock length rounded down to a multiple of 50 mm.
int HalfStockPiece(int stockLength);

} // namespace nostrel
