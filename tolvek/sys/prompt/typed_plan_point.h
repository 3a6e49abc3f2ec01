// A point typed at a plan prompt: the absolute coordinates a user gives instead of a pick.
#pragma once

#include <string_view>

namespace sys {

struct Point2d;

// A point typed as "x,y" or "x,y,z" in millimetres (full-width digits and commas read as
// ASCII, blanks around the numbers allowed); false for any other text, and for a number
// beyond 1e9 mm. z is not read: points typed at a plan prompt lie on the floor.
bool ReadTypedPlanPoint(std::wstring_view text, Point2d* point);

} // namespace sys
