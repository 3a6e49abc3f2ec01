// LiesWithinExistingMember: whether a foundation member being placed would lie on one of the
// floor's members of its class, so that placing it twice on one spot is refused.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
struct ClassDescriptor;
class Entity;
} // namespace sys

namespace korvath {

// A new member whose area differs from its overlap with an existing one by less than this
// (mm²) lies within it.
inline constexpr double kSameAreaTolerance = 50.0;

// The plan outline of a floor's entity of the class.
using MemberOutlineOf = std::vector<sys::Point2d> (*)(const sys::Entity&);

// Whether the outline lies within the outline of one of the floor's entities of the class
// (the entity itself left out); an outline that cannot be measured counts as lying within.
bool LiesWithinExistingMember(const std::vector<sys::Point2d>& outline, const sys::ClassDescriptor* cls,
                              const sys::Entity* self, MemberOutlineOf outlineOf);

} // namespace korvath
