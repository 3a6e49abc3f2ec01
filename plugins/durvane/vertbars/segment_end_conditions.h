// What each end of a wall segment meets before any bar is laid: nothing (a free end), a frame
// column, a hidden column of the wall's thickness (by its outline's shape), another wall, the
// same wall turning a corner, or the same wall carrying on straight; with the support's outline
// and the gap the row ends keep from it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class HandledObject;
}

namespace durvane {

class CQiangGouJian;

enum WallEndKind : std::int32_t {
    kEndKindFree = -1,
    kEndKindOther = 0,       // another wall, or a column of another kind
    kEndKindFrameColumn = 1, // 框架柱
    kEndKindCorner = 2,      // the same wall turns a corner here
    kEndKindWingColumn = 3,  // hidden column of an 8-vertex outline that another wall crosses
    kEndKindHidden6 = 4,     // hidden column of a 6-vertex outline
    kEndKindHidden8 = 5,     // hidden column of an 8-vertex outline
    kEndKindStraightOn = 6,  // the same wall carries on straight (or tangentially)
};

struct WallEndInfo {
    std::int32_t kind = kEndKindFree;
    std::int32_t endGap = 25;
    std::array<sys::Point2d, 9> rowEntry{};
    std::array<std::int32_t, 9> rowEdge{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<sys::Point2d> outline;
    // The supporting member: the database's, only referenced.
    const sys::HandledObject* support = nullptr;
};

struct WallEndPair {
    WallEndInfo start;
    WallEndInfo end;
};

// Fills both ends of segment i of the wall from the columns and walls of the current floor;
// only ends whose kind is still free take a support.
void ComputeSegmentRebar(WallEndInfo& start, WallEndInfo& end, std::int32_t thickness, int i,
                         const CQiangGouJian& wall);

} // namespace durvane
