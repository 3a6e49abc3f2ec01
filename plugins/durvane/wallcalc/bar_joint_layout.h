// The joints of one piece of a wall bar laid in pieces: its segment list (hooks or legs at
// the ends, the straight or arc piece between them), the stock-length splitter run in the
// direction that staggers the joints against the neighbouring bar, and the merge of a
// piece's joints into the bar's list.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

class CQiangGouJian;

// The end record of a segment as the bar layout reads it: what the end meets (kind -1: an end
// without extension), a gap, the reference point of each bar row and an outline.
struct QiangSegmentEnd {
    std::int32_t kind = -1;
    std::int32_t endGap = 25;
    std::array<sys::Point2d, 9> rowPoints{};
    std::array<std::int32_t, 9> rowEdge{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<sys::PolyVertex> outline;
};

// One entry of the segment list the splitter takes.
struct QiangBarSegment {
    std::int32_t length = 0;
    std::int32_t startExtension = 0;
    std::int32_t endExtension = 0;
    std::int32_t edge = 0; // -1 for a hook or leg, else the edge of the run's path
    std::int32_t bendAllowance = 0;

    bool operator==(const QiangBarSegment&) const = default;
};

// The straight segment from start to end: its rounded length, and the distances from its ends
// to the row's reference points of the two end records (0 for records of kind -1, 2 or 6).
void AppendStraightBarSegment(const QiangSegmentEnd ends[2], const QiangBarVertex& start, const QiangBarVertex& end,
                              int row, std::vector<QiangBarSegment>& segments, std::int32_t edge);

// False when a joint of a and a joint of b on the same edge lie closer than lap + the
// settings' 接头间距.
bool JointsStaggered(std::int32_t lap, const std::vector<QiangBarJoint>& a, const std::vector<QiangBarJoint>& b);

// Joints measured from one end of a piece of length total, measured from the other end: the
// order reversed, every edge index 0.
void MirrorJoints(std::int32_t total, std::vector<QiangBarJoint>& joints);

// The joints of the piece that starts at vertices[firstIndex] merged into the bar's joints:
// the first piece's become the bar's; a later piece's are shifted by its distance from the
// bar's first vertex, after the boundary record set there.
void AppendPieceJoints(int firstIndex, const std::vector<QiangBarVertex>& vertices, std::vector<QiangBarJoint>& barJoints,
                       std::vector<QiangBarJoint> pieceJoints, QiangBarJoint& boundary);

// The joints of one piece (start -> end, with a hook or leg of startExtra and endExtra at its
// ends) laid by the engine's splitter: reversed for the first of several pieces; with
// stagger, reversed when that keeps clear of the forward layout, else forward with the
// splitter's own stagger.
void LayoutBarJoints(CQiangGouJian& wall, const QiangSegmentEnd ends[2], std::int32_t startExtra,
                     std::int32_t endExtra, const QiangBarVertex& start, const QiangBarVertex& end,
                     sys::GradeDiameter spec, std::vector<QiangBarJoint>& out, int row, bool stagger,
                     bool firstOfSeveral, const std::vector<std::int32_t>* stockLengths);

} // namespace durvane
