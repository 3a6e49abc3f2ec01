// The per-bar rule of column-top capping.
#include "plugins/pellimor/commands/bar_cap_rule.h"

#include <algorithm>
#include <cstdlib>

namespace pellimor {

int HookLengthOfEndMark(int endMark) {
    return endMark == kEndContinues || endMark == kEndAnchorPlate || endMark == kEndStraight ? 0 : endMark;
}

std::uint8_t CouplerJointType(std::uint8_t stored, std::uint8_t effective, int hookLength, int limit) {
    if (effective == 2 && hookLength >= limit) return 6;
    if (effective == 6 && hookLength < limit) return 2;
    return stored;
}

CapBarResult CapBar(const CapOptions& options, const CapBarFacts& bar) {
    CapBarResult result;
    result.hookSide = bar.hookSide;

    // Under a roof the bar's own top is the reference; a bar capped before already lies one
    // cover below it, so that cover is added back and a second run gives the same top.
    double top0 = bar.columnTopOffset;
    if (bar.underRoof)
        top0 = static_cast<double>(static_cast<long long>(bar.positionTop)) +
               (bar.endMark != kEndContinues ? bar.lastCover : 0);

    int hook = bar.hook.value_or(0);
    bool negative = false;
    if (hook == 0) {
        hook = kEndStraight;
    } else if (hook < 0) {
        negative = true;
        hook = hook == INT_MIN ? INT_MAX : -hook;
    }
    auto turnSide = [&result] { result.hookSide = result.hookSide ? 0 : 1; };
    if (negative && !options.turnSideOnlyWithHook) turnSide();
    // The end mark of the hook, its side turned first when only a hook turns it.
    auto hooked = [&] {
        if (negative && options.turnSideOnlyWithHook) turnSide();
        return hook;
    };

    const int cover = options.cover;
    const int depth = bar.beamDepth;
    if (options.useAnchorPlate) {
        result.hookSide = 1;
        result.endMark = kEndAnchorPlate;
        result.top = top0 - cover;
    } else if (bar.inUpperColumn && options.innerStraight) {
        const int reach = std::max(depth - cover, depth == 0 ? bar.capLengthAbove : bar.capLength);
        result.endMark = kEndStraight;
        result.top = top0 - depth + reach;
    } else if (options.nonCornerStraight && !bar.cornerBar) {
        const int limit = static_cast<int>(bar.capLength / 1.2);
        result.endMark = depth - cover < limit ? hooked() : kEndStraight;
        result.top = top0 - cover;
    } else {
        result.endMark = hooked();
        result.top = top0 - cover;
    }

    result.jointType = CouplerJointType(bar.jointType, bar.effectiveJointType,
                                        HookLengthOfEndMark(result.endMark), options.reverseThreadHookAbove);
    return result;
}

} // namespace pellimor
