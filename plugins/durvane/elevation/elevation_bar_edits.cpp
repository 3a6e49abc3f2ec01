/*
 * Stores a typed hook or lap on one bar and lays out the line and text of a vertical bar's top
 * end. Both rest on one rule: a vertical bar keeps the side of a hook in its points and the
 * unsigned length, or the closed-top value, in its leg field.
 */
#include "plugins/durvane/elevation/elevation_bar_edits.h"

#include <cmath>
#include <cstdlib>


namespace durvane {

namespace {

constexpr std::int32_t kClosedTop = CQiang_LiJin::kStraightEnd;
constexpr double kCapHalf = 50;
constexpr double kHalfBar = 6;
constexpr double kHookReach = 94; // 100 from the bar's far edge

std::int32_t Magnitude(std::int32_t v) {
    // The absolute value of INT32_MIN does not fit in 32 bits, so the largest value stands in for
    // it.
    return v == INT32_MIN ? INT32_MAX : std::abs(v);
}

} // namespace

void EditVerticalHook(CQiang_LiJin& bar, bool top, std::int32_t value) {
    if (top && value == 0) value = kClosedTop;
    // Typing -150 flips the side at every point and stores 150; typing it again flips the side
    // back.
    if (value < 0) {
        for (QiangBarPoint& p : bar.points) {
            if (top)
                p.topLegSide = !p.topLegSide;
            else
                p.bottomLegSide = !p.bottomLegSide;
        }
    }
    (top ? bar.topLeg : bar.bottomLeg) = Magnitude(value);
}

void EditStrengtheningHook(CQiang_ZQJin& bar, bool top, std::int32_t value) {
    (top ? bar.topLeg : bar.bottomLeg) = value;
}

void EditLapLength(CQiang_LiJin& bar, std::uint16_t lap) {
    bar.jointLength = lap;
}

ElevationEnd VerticalTopEnd(std::int32_t topLeg, bool alongDirection, double x, double top) {
    ElevationEnd end;
    if (topLeg == kClosedTop) {
        end.kind = ElevationEnd::kClosed;
        end.from = {x - kCapHalf, top};
        end.to = {x + kCapHalf, top};
        end.text = L"封";
        end.textAt = {x, top + kHalfBar};
        return end;
    }
    if (topLeg == 0) return end;
    const double d = alongDirection ? 1 : -1;
    end.kind = ElevationEnd::kHook;
    end.from = {x - kHalfBar * d, top};
    end.to = {x + kHookReach * d, top};
    end.text = std::to_wstring(Magnitude(topLeg));
    // The middle of the line: with d = -1 it runs from x + 6 to x - 94 and the text sits at x -
    // 44.
    end.textAt = {x + 44 * d, top + kHalfBar};
    return end;
}

} // namespace durvane
