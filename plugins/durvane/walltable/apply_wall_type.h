// A wall type copied into a wall: a row of the wall table, or a wall section's level for the
// current floor.
#pragma once

#include "plugins/durvane/sections/wall_section_record.h"
#include "plugins/durvane/walltable/wall_table_row.h"

namespace durvane {

class CQiangGouJian;

// Name, thickness, row count, that many row specifications and the ties.
void ApplyWallTableRow(CQiangGouJian& wall, const WallTableRow& row);
// The section's name and, from its level for the current floor, thickness, rows and ties; the
// wall is marked as following the section and its bottom and top offsets cut it where the
// section begins or ends within the floor. Nothing changes when no level lies on the floor.
void ApplyWallSection(CQiangGouJian& wall, const WallSectionRecord& section);

} // namespace durvane
