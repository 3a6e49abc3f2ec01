// The member under a plan point of a wall in another floor, by class name: a foundation (the
// last of those that lower the level wins), a column, a beam or a wall whose top meets the
// wall's bottom exactly; and the walls of the floors below and above whose plan overlaps the
// wall. The dowel calculation of the bar editing tries them in the order foundation, column,
// beam, wall. Elevations are absolute (mm).
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class HandledObject;
}

namespace durvane {

class CQiangGouJian;

// What a search found: kind (1 foundation, 2 beam, 3 column or wall), the support's grades
// and, for foundations and beams, the depth available.
struct SupportBelow {
    std::int32_t kind = 0;
    std::int32_t seismicGrade = 0;
    std::int32_t concreteGrade = 0;
    std::int32_t depth = 0;
};

// Each answers the entity found (the database's) or null, writing `out` only then; a floor that
// names none gives null.
const sys::HandledObject* FindFoundationBelow(const CQiangGouJian& wall, std::uint64_t floor,
                                              const sys::Point2d& point, SupportBelow& out);
const sys::HandledObject* FindColumnBelow(const CQiangGouJian& wall, std::uint64_t floor,
                                          const sys::Point2d& point, SupportBelow& out);
const sys::HandledObject* FindBeamBelow(const CQiangGouJian& wall, std::uint64_t floor,
                                        const sys::Point2d& point, SupportBelow& out);
const sys::HandledObject* FindWallBelow(const CQiangGouJian& wall, std::uint64_t floor,
                                        const sys::Point2d& point, SupportBelow& out);

// Appends each wall of the floor below / above one of whose segment boxes meets one of this
// wall's (touching counts), once.
void WallsBelowOverlapping(const CQiangGouJian& wall, std::vector<const sys::HandledObject*>& out);
void WallsAboveOverlapping(const CQiangGouJian& wall, std::vector<const sys::HandledObject*>& out);

} // namespace durvane
