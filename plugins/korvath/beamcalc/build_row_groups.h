// Turning a row list of computed bars into grouped bar entities: one entity per row whose
// bars are long enough, later rows of like bars merged into it as further bar items.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/beamcalc/fill_group_from_row.h"

namespace sys {
class Entity;
} // namespace sys

namespace korvath {

class RowContext;
struct BarRunList;

// The entities (ZrdGroupRebar) are appended to out; their group kind is the list's
// category. Bars with arcs make a calculated bar set and are never merged; a row whose
// first bar measures 49 mm or less makes nothing. Rows merged into an entity, and straight
// rows made into one, are emptied.
void BuildRowGroups(BarRunList& list, std::vector<std::unique_ptr<sys::Entity>>& out, std::uint64_t ownerId,
                    const SegmentFilter* filter, const RowContext& context);

} // namespace korvath
