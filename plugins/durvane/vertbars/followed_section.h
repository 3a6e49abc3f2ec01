// The wall section (剖面) a wall follows: the first section of the wall's name in the current
// section list, for a wall whose bars follow a section. The connection bars and the bar ends
// both start from it.
#pragma once

#include <vector>

#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/sections/wall_section_record.h"

namespace durvane {

class CQiangGouJian;

// That section, with the project's floors (for its levels) in `floors`; null, and no floors,
// for a wall that follows no section, or when no section bears its name.
const WallSectionRecord* FollowedSection(const CQiangGouJian& wall, std::vector<SectionFloor>& floors);

} // namespace durvane
