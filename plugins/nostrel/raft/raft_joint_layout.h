// The joints of one raft bar group laid out from stock lengths (the host's 钢筋连接 edit on raft
// bars) and the joint-list edits that in-place texts and grips make: a joint removed, a
// segment given a new length, joints that no longer fit dropped. A joint's position is the
// straight length before it, counted from the joint before (or the bar's straight start),
// without the joints' own lengths.
#pragma once

#include <vector>

#include "plugins/nostrel/raft/raft_joint.h"

namespace nostrel {

// What the layout needs of the group and the project.
struct JointLayoutInput {
    std::vector<int> stock;     // the typed stock lengths, in order
    int projectStockLength = 9000;
    int firstStraight = 0;      // the straight length of the group's first bar
    int lastStraight = 0;       // of its last bar (the first's for a group of one bar)
    int firstLegs = 0;          // start and end legs of the first bar, summed
    int lastLegs = 0;           // of the last bar
    int startExtra = 0;         // the start legs' total with bends, where a forward layout starts
    int endExtra = 0;           // the end legs' total, where a reverse layout starts
    RaftJoint joint;            // type and length as the project's rules give them
    bool reverse = false;
};

// The decimal numbers of the text in order (every run of digits is one), at most 50; trailing
// zeros dropped.
std::vector<int> ParseStockLengths(const wchar_t* text);
// The joints laid out again: cleared when the bars fit one stock piece; unchanged when the
// first piece cannot take a joint.
void LayOutJoints(std::vector<RaftJoint>& joints, const JointLayoutInput& input);
// Joint k removed; the joint after it takes over its position.
void RemoveJoint(std::vector<RaftJoint>& joints, int k);
// The segment before joint k (or, for k at or beyond the joint count, the tail after the last
// joint, of a group whose shorter bar is straightLength long) becomes value long.
void SetSegmentLength(std::vector<RaftJoint>& joints, int k, int value, int straightLength);
// The joints when the group's start moves by b (shorter for a negative b): the first joint's
// piece grows, or joints that would start less than 300 mm in are dropped.
void ExtendJointsAtStart(std::vector<RaftJoint>& joints, int b);
// The joints when the group's end moves by b; the straight lengths of its first and last bar
// already include the change. Joints past the new end, and a last joint with less than 300
// mm after it, are dropped.
void ExtendJointsAtEnd(std::vector<RaftJoint>& joints, int b, int firstStraight, int lastStraight);
// The joints after which less than 300 mm of the straight length would remain are dropped.
void TrimJoints(std::vector<RaftJoint>& joints, int straightLength);

} // namespace nostrel
