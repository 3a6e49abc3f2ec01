/*
 * Works out fractional positions along a span, for drawing guide lines and for snapping a bar end.
 * Both functions are pure arithmetic on the two span ends and keep no state.
 */
#include "plugins/korvath/editor/span_guides.h"

namespace korvath {

std::vector<GuideLine> SpanGuideLines(double leftX, double rightX, const GuideToggles& toggles) {
    std::vector<GuideLine> lines;
    const double l = rightX - leftX;
    // For a span from 0 to 6000 the thirds stand at 2000 and 4000, the quarters at 1500 and 4500.
    const auto pair = [&](double part, std::uint32_t colour) {
        lines.push_back({leftX + l / part, colour});
        lines.push_back({rightX - l / part, colour});
    };
    if (toggles.thirds != 0) {
        pair(3.0, kThirdsColour);
    }
    if (toggles.quarters != 0) {
        pair(4.0, kQuartersColour);
    }
    if (toggles.fifths != 0) {
        pair(5.0, kFifthsColour);
    }
    return lines;
}

bool SnapToThird(double leftX, double rightX, double& x, int& kind, int& length) {
    const double t = (rightX - leftX) / 3.0;
    // Both limits are included. On a span from 0 to 6000, x = 3500 lies within 2000..4000 and
    // becomes 2000. A span with its ends reversed makes this range empty, so nothing snaps.
    if (leftX + t <= x && x <= rightX - t) {
        x = leftX + t;
        kind = 2;
        length = static_cast<int>(t);
        return true;
    }
    return false;
}

} // namespace korvath
