// The joint type and lap that the project gives a raft bar (asked of the host's document): the
// raft members' own bars and the calculation's take them alike.
#pragma once

#include "plugins/nostrel/raft/raft_joint.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace nostrel {

// The project's joint type (a kind of 0) and lap (a length of 0) for a bar in a concrete grade.
void FillJointFromProject(RaftJoint& joint, int concreteGrade, sys::GradeDiameter gradeDiameter);

} // namespace nostrel
