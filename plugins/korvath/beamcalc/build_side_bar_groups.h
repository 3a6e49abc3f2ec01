// Adding the side bars of a row list to a beam's grouped bar entities: the new bar items
// join the first entity of the same spec whose first bar is as long (within 5 mm), or
// form a new entity.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace sys {
class Entity;
} // namespace sys

namespace korvath {

class RowContext;
struct BarRunList;

// Rows of bars with arcs are left out. Only the grouped bar entities (ZrdGroupRebar) of
// the list are looked at; a new entity's kind is the list's category.
void BuildSideBarGroups(const BarRunList& list, std::vector<std::unique_ptr<sys::Entity>>& groups,
                        std::uint64_t ownerId, const RowContext& context);

} // namespace korvath
