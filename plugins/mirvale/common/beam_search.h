// The host's floors and beams as the stair module reads them: a floor's storey height and
// bottom elevation, and the beam span under a point. Beams belong to the beam module; they
// are found by their class name "ZrdFoucs" among a floor's entities and read only through
// their property queries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class HandledObject;
}

namespace mirvale {

// The property queries of a beam that the search asks.
namespace beam_query {
constexpr int kSpanCount = 11;      // std::int32_t
constexpr int kSpanBox = 13;        // SpanBox
constexpr int kSpanHeight = 114;    // SpanHeight
constexpr int kSpanWidth = 115;     // SpanWidth
constexpr int kSpanOutline = 4001;  // SpanOutline

struct SpanBox {
    std::int32_t span = 0;
    sys::Bound2d* box = nullptr;
};
struct SpanHeight {
    std::int32_t span = 0;
    std::int32_t depth = 0;
    std::int32_t top = 0;
};
struct SpanWidth {
    double span = 0.0;
    double width = 0.0;
};
struct SpanOutline {
    std::int32_t span = 0;
    std::vector<sys::PolyVertex>* outline = nullptr;
};
} // namespace beam_query

// The floor's name, storey height and bottom elevation, each when asked for; false when no
// object has that id or there is no open project.
bool GetFloorInfo(std::uint64_t floorId, std::wstring* name, int* storeyHeight, int* bottomElevation);

// The first beam of the floor with a span whose plan box holds the point (border included);
// writes that span's top elevation. Null when none, for floor id 0 or an id of no object.
sys::HandledObject* FindBeamSpanAt(std::uint64_t floorId, const sys::Point2d& at, int* topElevation);
// The first beam of the floor with a span whose outline holds the point and whose depth range
// holds the level (both ends included); writes the span's index.
sys::HandledObject* FindBeamSpanAtLevel(std::uint64_t floorId, const sys::Point2d& at, int level, int* spanIndex);

} // namespace mirvale
