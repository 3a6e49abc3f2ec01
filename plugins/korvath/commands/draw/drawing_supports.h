// The members that can carry a drawn beam, found by class name in a plan box: on the
// current floor every kind of support, on the floor above the columns and walls that stand
// on this floor's top.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
struct Bound2d;
class Entity;
class Transaction;
} // namespace sys

namespace korvath {

// The class names searched on the current floor; a foundation beam also rests on column
// piers.
std::vector<const char*> FloorSupportClassNames(bool foundation);
// The class names searched on the floor above.
std::vector<const char*> UpperSupportClassNames(bool foundation);

// Appends the supports in the box: the current floor's, then those of the next floor (none
// when nextFloorId is 0); upperFirst searches the next floor first.
void CollectDrawingSupports(sys::Transaction* transaction, const sys::Bound2d& box, std::uint64_t floorId,
                            std::uint64_t nextFloorId, bool foundation, bool upperFirst,
                            std::vector<sys::Entity*>* out);

} // namespace korvath
