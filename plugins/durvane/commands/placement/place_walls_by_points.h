// Walls of one type placed point by point: the user picks each wall's path under the wall jig
// (the space bar turns how the wall lies against the picked line, "J" takes the crossing of
// two drawing lines as the last point), and each wall, a copy of the prototype with that path,
// is stored on the current floor in a transaction of its own, until the user stops.
#pragma once

namespace sys {
class CadEntity;
class PromptPointResult;
} // namespace sys

namespace durvane {

class CQiangGouJian;
class CQiang_Jig;

// The verdict on one point prompt: 2 ask again (a point picked, or a key while one point is
// fixed: the space bar turns the alignment), 1 the input ends on a cancel, 0 on a typed text
// (coordinates too: the caller reads it), on a key with other than one point fixed, or on
// anything else.
int HandleWallPointResult(const sys::PromptPointResult& result, CQiang_Jig& jig);

// The filter of the line picks of "J".
bool IsDrawingLine(sys::CadEntity* item);

// The command-thread loop; returns when the user ends it. The caller has checked the prototype
// (CQiangGouJian::CheckPlacementData); it never enters the database itself.
void PlaceWallsByPoints(const CQiangGouJian& prototype);

} // namespace durvane
