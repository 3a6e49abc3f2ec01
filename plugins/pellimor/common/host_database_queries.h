// What lies around a column in the host database, read through the generic property query
// of every stored object, since the footings, pile caps, rafts, beams, roofs and slabs live
// in other modules: floor data, the elevation range of the supporting members under a
// point, the roofs over points, the slab at a point, and whether two outlines touch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/common/member_properties.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class HandledObject;
}

namespace pellimor {


// Property 13 of a beam: the plan box of one span.
struct SpanBoundsQuery {
    std::int32_t span = 0;
    sys::Bound2d* bounds = nullptr;
};

// Property 114 of a beam: the height and top of one span.
struct SpanHeightQuery {
    std::int32_t span = 0;
    std::int32_t height = 0;
    std::int32_t top = 0;
};

// Hands visit the index and plan box of each span of a beam that tells its box (keys 11 and
// 13), in span order, until visit answers false.
template <typename Visit> void ForEachBeamSpanBox(const sys::HandledObject& beam, Visit visit) {
    std::int32_t spans = 0;
    beam.GetProperty(11, &spans);
    for (std::int32_t s = 0; s < spans; ++s) {
        sys::Bound2d box;
        SpanBoundsQuery query{s, &box};
        if (beam.GetProperty(13, &query) && !visit(s, box)) return;
    }
}

// The floor's name (whole, however long), storey height and bottom elevation, each when
// asked for; false when the handle names no object.
bool GetFloorInfo(std::uint64_t floor, std::wstring* name, int* storeyHeight, int* bottomElevation);
// The lowest bottom and highest top (whole mm) of the supporting members of the floor under
// the point; low and high are left alone when none is there. Sump pits are left out when
// asked.
void FindHostEntitiesByClass(std::uint64_t floor, const sys::Point2d& point, int& low, int& high,
                             bool skipSumpPits);
// The roofs of the floor whose boxes meet the box, with their first outlines made
// counter-clockwise, reported only when together they cover every point (a point counts as
// covered when it or a corner of a 10 mm square about it lies inside); the covered points
// are removed from the list.
void FindRoofsCoveringPoints(std::uint64_t floor, const sys::Bound2d& box, std::vector<sys::Point2d>& points,
                             std::vector<sys::HandledObject*>& roofs, OutlineList& outlines);
// The first slab of the floor whose box holds the point, with its bottom and top; null
// (outputs untouched) when there is none.
sys::HandledObject* FindSlabAtPoint(std::uint64_t floor, const sys::Point2d& point, int* bottom, int* top);
// One of the thirteen classes of footings, pile caps, rafts and their parts that carry
// columns.
bool IsSupportClassName(const char* name);
// Whether two bulged outlines overlap, or a full circle (two vertices with bulges 1) and the
// other outline's vertices come near: with the circle second, within 10 mm outside it;
// with the circle first, inside it.
bool OutlinesTouch(const sys::PolyVertex* a, int countA, const sys::PolyVertex* b, int countB);

} // namespace pellimor
