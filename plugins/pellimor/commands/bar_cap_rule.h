// pellimor::CapBar: the per-bar rule of column-top capping: the end mark, the new top level and
// the hook side of one continuing bar position, and the coupler kind that follows from the
// hook. The batch command and the rebar editor's capping gather the column's facts and store
// what this answers.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>

namespace pellimor {

// End marks of a bar's top end.
inline constexpr int kEndContinues = 0;
inline constexpr int kEndAnchorPlate = 1;
inline constexpr int kEndStraight = 0xFFFF;

struct CapOptions {
    bool useAnchorPlate = false;
    bool innerStraight = false;    // inner bars continuing into a column above end straight
    bool nonCornerStraight = false; // "非角筋直锚"
    int cover = 50;                 // mm below the column top
    int reverseThreadHookAbove = INT_MAX; // "反丝弯钩大于"
    // A negative hook expression turns the hook side. The batch command turns it whatever end
    // the bar gets; the rebar editor's "封顶" and the diameter change turn it only where the
    // bar ends in that hook.
    bool turnSideOnlyWithHook = false;
};

struct CapBarFacts {
    double columnTopOffset = 0; // the column's top offset
    bool underRoof = false;
    double positionTop = 0;  // the position's current top level
    int endMark = kEndContinues; // the bar's current end mark
    int lastCover = 0;       // the cover of the previous batch run, added back under a roof
    bool inUpperColumn = false;
    bool cornerBar = false;
    int capLength = 0;       // the cap anchorage on the column's floor
    int capLengthAbove = 0;  // the same on the floor above
    int beamDepth = 0;       // the member at the column top, 0 for none
    std::optional<int> hook; // the hook expression for the bar's diameter; nullopt when it fails
    int hookSide = 1;
    std::uint8_t jointType = 0;          // as stored
    std::uint8_t effectiveJointType = 0; // after the project's joint rule
};

struct CapBarResult {
    double top = 0;
    int endMark = kEndContinues;
    int hookSide = 1;
    std::uint8_t jointType = 0;
};

// The hook length an end mark stands for: the mark itself when it is a length, else 0.
int HookLengthOfEndMark(int endMark);
// 套筒 (2) becomes 正反套 (6) from a hook of the limit on, and back below it.
std::uint8_t CouplerJointType(std::uint8_t stored, std::uint8_t effective, int hookLength, int limit);

CapBarResult CapBar(const CapOptions& options, const CapBarFacts& bar);

} // namespace pellimor
