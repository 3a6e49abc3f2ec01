// The members of one class on a floor whose plan box meets a box, found through a plan index of
// the floor's members of that class instead of a walk of the whole floor: every wall drawn asks
// for the roofs over it, in every frame, and a walk made a floor of walls cost walls x entities.
// An index is made at the first question about its floor and class and serves until the model
// changes: until the document's count of database changes (a commit, an undo, a redo) or the
// floor's count of entities (an entity appended within an open transaction) differ from when it
// was made, or another database or project is open. What it answers is what the walk answers:
// the members of the class whose plan box (key 2) meets the box, touching counting, in the
// floor's order.
#pragma once

#include <cstdint>

#include "plugins/durvane/common/member_queries.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace durvane {

// The entities of the floor (0: none) of the class named exactly `className` whose plan box meets
// `box`, appended to `out` in the floor's order.
void CollectFloorEntitiesMeeting(std::uint64_t floorId, const char* className, const sys::Bound2d& box,
                                 EntityList& out);

// Drops every index (a project was opened: a floor of it may have the id of one before).
void ForgetFloorClassIndexes();

// How many indexes were made since the module started (for the tests of when one is made).
int FloorClassIndexBuilds();

} // namespace durvane
