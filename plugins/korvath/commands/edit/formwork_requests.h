// The request records the edit commands send to the beam-formwork member of the formwork
// module through its property protocol. The formwork module does the work on its own class
// and reads these records with its own declarations, so their layouts are binding.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class HandledObject;
class Transaction;
} // namespace sys

namespace korvath {

enum FormworkRequestKey : int {
    kFormworkToggleArc = 4000,    // sys::Point2d: the pick point
    kFormworkAlignEdge = 4001,    // FormworkEdgePair
    kFormworkAlignEnds = 4002,    // std::vector<sys::HandledObject*>: the members to align
    kFormworkOutlines = 4003,     // std::vector<FormworkOutline>
    kFormworkBreak = 4004,        // FormworkBreakRequest
    kFormworkJoin = 4005,         // FormworkJoinRequest
    kFormworkSpanPolygons = 4006, // std::vector<std::vector<sys::Point2d>>
};

// One formwork span: its width and its centre-line vertices.
struct FormworkOutline {
    std::int32_t width = 0;
    std::vector<sys::Point2d> points;
};

// Kinds of FormworkBreakRequest.
inline constexpr std::int32_t kBreakSpanBetween = 1;
inline constexpr std::int32_t kBreakBeamAtSupport = 2;
inline constexpr std::int32_t kBreakBeamBetween = 3;

struct FormworkBreakRequest {
    sys::Transaction* transaction = nullptr;
    std::int32_t span = -1;
    std::int32_t kind = 0;
    sys::Point2d start;
    sys::Point2d end;
};

// `other` is the second member (the first one when both picks are on one member); the callee
// sets `erase` when the member `other` names gave its spans away and is to be erased.
struct FormworkJoinRequest {
    sys::HandledObject* other = nullptr;
    std::int32_t first = -1;
    std::int32_t second = -1;
    std::uint8_t erase = 0;
};

// Two 3D segments, start and end each: the picked beam edge, then the picked target line.
struct FormworkEdgePair {
    sys::Point3d edge[2];
    sys::Point3d line[2];
};

} // namespace korvath
