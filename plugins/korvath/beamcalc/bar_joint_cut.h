// The small steps that every joint placement of a beam's long bars shares: the lengths the
// bar's end shapes add, and appending a joint at a distance.
#pragma once

#include <cstddef>
#include <cstdint>

namespace korvath {

class BeamBar;
struct RebarShapeCode;

// No placement gives a bar more joints than this: a bar of real length has a few dozen,
// and rules that cut nothing off per joint (a stock length below the joint length) must
// still end.
constexpr std::size_t kMaxJointsPerBar = 1000;

// The length an end shape adds to the bar, for the bar's diameter.
int EndShapeLength(const RebarShapeCode& shape, const BeamBar& bar);

// Sets the bar's joint template to the distance and appends a copy of it. False, with
// nothing appended, for a negative distance (a joint behind the one before it) or when the
// bar already holds kMaxJointsPerBar joints.
bool AppendJointAt(BeamBar& bar, std::int64_t distance);

} // namespace korvath
