// The solid of a foundation member of one or two tiers (the isolated footing, the pile cap),
// built from its plan outlines.
#pragma once

#include <vector>

#include "plugins/korvath/common/solid_model.h"
#include "plugins/korvath/foundation/footing_block.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

// The outline at the height; reversed, a four-corner outline runs the other way round.
std::vector<sys::Point3d> OutlineRing(const std::vector<sys::Point2d>& corners, double z, bool reversed);

// The two tiers of a member whose top is at zTop: the base tier from z2 up to z1 and over it
// either a second box up to the top (stepped) or a slope from the base outline to the top
// outline (sloped, whose faces run the other way round).
void ExtrudeTwoTiers(SolidModel& solid, bool stepped, const std::vector<sys::Point2d>& base,
                     const std::vector<sys::Point2d>& top, double zTop, int z1, int z2);

// The solid of a footing block whose top is at zTop: its base block alone when rectangular,
// else the two tiers. Levels below the top are whole millimetres, cut towards zero.
SolidModel FootingBlockSolid(const FootingBlock& block, double zTop);

} // namespace korvath
