// The members around a beam — columns, walls, foundations, pile caps, door members and other
// beams — with their plan outlines and vertical ranges, gathered into one module-wide list
// before spans are cut or beams recognised; and the registry that lets two beams of one
// recognition batch cut each other only once.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class Entity;
}

namespace zelmont {

enum NeighbourKind : int {
    kNeighbourColumn = 3,
    kNeighbourWall = 4,
    kNeighbourBeamSpan = 5,
    kNeighbourOther = 6,
};

struct BeamFormNeighbour {
    std::vector<sys::Point2d> outline; // closed, counter-clockwise, arcs flattened
    int kind = 0;
    sys::Entity* entity = nullptr; // borrowed
    int floorHeight = 0;
    int index = 0; // span (kind 5) or wall part (kind 4)
    sys::Bound2d bounds;
    int top = 0;
    int bottom = 0;
};

// The list owns its records; their addresses stay fixed while they are in it, so edges and
// the junction registry may point at them.
using BeamFormNeighbourList = std::vector<std::unique_ptr<BeamFormNeighbour>>;

BeamFormNeighbourList& BeamFormNeighbours();
void ClearBeamFormNeighbours();

// Appends the neighbours around the source: with margin 0 a member (its plan box grown by
// 500), else a line entity (its end points' box grown by the margin, on the current floor).
// Within a ScopedNeighbourPlanIndex of that floor only the members near the box are looked at.
void CollectBeamFormNeighbours(sys::Entity* source, int margin, bool includeBeams);
// Whether the entity is of a class that can be a beam's neighbour (beams included).
bool IsBeamFormNeighbourClass(const sys::Entity& entity);
// Classifies one entity by its class name and appends its records.
void AddBeamFormNeighbour(sys::Entity* entity, int floorHeight);
// Flattens the bulge polygon (one point per whole degree of an arc) into the record,
// counter-clockwise, with its bounds and range; false for fewer than 2 vertices.
bool MakeNeighbourOutline(BeamFormNeighbour* record, const std::vector<sys::PolyVertex>& polyline, int top,
                          int bottom);
// A secondary-structure wall is infill, built under the beams after they are cast, so a beam
// that reaches into it keeps what the two share: it stays in the list for the beams'
// recognition, but it cuts no beam and ends no drawn span.
bool IsInfillUnderBeams(const BeamFormNeighbour& record);
// Bounds meet and the vertical ranges share at least 5 mm.
bool NeighbourOverlaps(const BeamFormNeighbour& record, const sys::Bound2d& box, int top, int bottom);
// Bounds meet and the vertical ranges share more than 5 mm.
bool NeighbourOverlapsRange(const BeamFormNeighbour& record, const sys::Bound2d& box, int top, int bottom);

// The junction registry of one recognition batch.
void BeginJunctionBatch(const BeamFormNeighbourList& list);
void ClearJunctionBatch();
bool IsJunctionOpen(const sys::Entity* member, int span, const BeamFormNeighbour& record);
void RecordJunction(const sys::Entity* member, int span, const BeamFormNeighbour& record);

} // namespace zelmont
