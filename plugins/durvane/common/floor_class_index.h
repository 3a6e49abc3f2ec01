// The members of one class on a floor whose box meets a box, found through the library's plan
// indexes of a floor's members of a class (sys::CollectFloorClassMeeting), kept until the model
// changes, instead of a walk of the whole floor: every wall drawn asks for the roofs over it, in
// every frame, and every wall whose outline is rebuilt for the columns and walls it runs into; a
// walk made a floor of walls cost walls x entities. A wall whose outline the module rebuilds in
// place is filed again (RefileMemberOutlines). What it answers is what the walk with a box test
// answers: the members of the class whose box meets the box, touching counting, in the floor's
// order. Members found by their outlines are found through an index that keeps the outlines beside
// them (CollectFloorOutlinesMeeting), as a wall's rebuild reads them.
#pragma once

#include <cstdint>

#include "plugins/durvane/common/member_queries.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/floor_plan_index.h"

namespace durvane {

// What a member is found by: its plan box (key 2), or the box of its outlines (key 4), each arc
// by the whole circle it lies on, so that every point a test of the outlines finds lies in it.
enum class MemberBox { kPlan, kOutlines };

// The entities of the floor (0: none) of the class named exactly `className` whose box meets
// `box`, appended to `out` in the floor's order.
void CollectFloorEntitiesMeeting(std::uint64_t floorId, const char* className, const sys::Bound2d& box,
                                 EntityList& out, MemberBox by = MemberBox::kPlan);

// What CollectFloorEntitiesMeeting finds by the members' outlines, with the outlines of each (key
// 4) as they were when the floor's index was made or as refiled since, into `out` (cleared first).
void CollectFloorOutlinesMeeting(std::uint64_t floorId, const char* className, const sys::Bound2d& box,
                                 sys::FoundLoops& out);

// The box of outlines (a member's, key 4), each arc by its circle; empty without outlines.
sys::Bound2d OutlinesBox(const OutlineList& outlines);

// Files the member again, by its outlines as they are now, in the indexes of its floor and class
// that find members by their outlines; nothing for an object that is not the one stored (a
// transaction's copy).
void RefileMemberOutlines(const sys::HandledObject& member);

// Drops every index (a project was opened: a floor of it may have the id of one before).
void ForgetFloorClassIndexes();

// How many indexes were made since the module started (for the tests of when one is made).
int FloorClassIndexBuilds();

} // namespace durvane
