// Joint placement by stock length: bars are cut into stock lengths. A bar cut at preset
// joint lines into sections first has its section boundaries shifted by the stub lengths
// of its stagger group, so that the joints of neighbouring bars do not line up.
#pragma once

namespace korvath {

struct BarRunList;
struct JointBeam;

// Every bar of the list with a joint rule, stock lengths and no joints yet is cut.
void PlaceJointsByStockLength(BarRunList& list, JointBeam& beam);

} // namespace korvath
