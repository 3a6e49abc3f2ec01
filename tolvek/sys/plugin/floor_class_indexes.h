// sys::CollectFloorClassMeeting: the members of one class on a floor whose box meets a box, found
// through a plan index of the floor's members of that class instead of a walk of the whole floor:
// a member drawn in every frame that asks for the members over it cost members x entities when it
// walked the floor. An index is made at the first question about its floor, class and kind of box,
// and serves until the model changes: until the document's count of database changes (a commit,
// an undo, a redo), the floor's count of entities or its last entity (an entity appended within
// an open transaction, or the appended ones taken back with it) differ from when it was made, or
// another database is open. Within one such state the model frees none of its objects, so the
// index keeps them beside their handles and a question looks up none of them in the database. A
// member whose shape its module rebuilds in place is filed again (RefileFloorClassMember). What it
// answers is what the walk with a box test answers: the members of the class whose box meets the
// box, touching counting, in the floor's order. Each module holds its own indexes. An index may
// keep its members' loops beside them (CollectFloorClassLoopsMeeting), so that a question that
// reads the loops of what it finds looks at no member's own blocks.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/floor_plan_index.h"

namespace sys {

class Database;
class Entity;

// The entities of the floor of the class named exactly `className` whose box meets `box`,
// appended to `out` in the floor's order. `boxKind` names what the box of a member is, one kind
// per `boxOf` the module passes (null: the plan box, key 2); indexes of different kinds are apart.
void CollectFloorClassMeeting(Database& database, std::uint64_t floorId, const char* className, const Bound2d& box,
                              std::vector<Entity*>& out, int boxKind = 0, const FloorPlanIndex::BoxOf& boxOf = nullptr);

// What CollectFloorClassMeeting finds, with the loops of each, into `out` (cleared first), through
// an index of the box kind that keeps them: `loopsOf` gives each member's loops and box when the
// index is made (one way for every question of the kind), and a refiling their new ones.
void CollectFloorClassLoopsMeeting(Database& database, std::uint64_t floorId, const char* className,
                                   const Bound2d& box, FoundLoops& out, int boxKind,
                                   const FloorPlanIndex::LoopsOf& loopsOf);

// Files the member again under `box` in the indexes of its floor and class of the box kind, with
// `loops` as its loops where an index keeps them (an index keeping them refiled without them is
// made anew at the next question); nothing for an object that is not the one the index holds (a
// transaction's copy).
void RefileFloorClassMember(Database& database, const Entity& member, int boxKind, const Bound2d& box,
                            const FloorPlanIndex::Loops* loops = nullptr);

// Drops every index (a project was opened: a floor of it may have the id of one before).
void ForgetFloorClassIndexes();

// How many indexes were made since the module started (for the tests of when one is made).
int FloorClassIndexBuilds();

} // namespace sys
