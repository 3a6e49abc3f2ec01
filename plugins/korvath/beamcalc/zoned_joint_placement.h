// Zoned joint placement: the joints of a list's bars go into the joint zones of the spans
// they run over, and each joint keeps the joints of the next bars of the list a stagger
// distance away.
#pragma once

#include <cstdint>

namespace korvath {

class BeamBar;
struct BarRunList;
struct JointBeam;

// How far neighbouring bars keep their joints apart: 1.3 times the length of a lap; 35
// bar diameters for any other joint, at least 500.
int JointStaggerDistance(const BeamBar& bar);

// To whole thousands: up from a remainder above 500, down otherwise (12500 gives 12000);
// a negative value is truncated toward zero.
std::int64_t RoundToThousands(std::int64_t value);

// Every bar of the list that has a joint rule, stock lengths and no joints yet gets its
// joints in the zones of its spans (bars alike to two earlier bars of their run copy their
// joints). Then joints of no length and joints past the bar's end are dropped.
void PlaceZonedJoints(BarRunList& list, JointBeam& beam);

// The second pass of zoned placement on one bar of at least two joints: a joint at
// distance 0 is dropped; the walk along the bar stops, dropping the rest, at the first
// joint whose middle lies past the bar's path length.
void DropJointsPastBarEnd(BeamBar& bar);

} // namespace korvath
