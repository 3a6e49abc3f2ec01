/*
 * Computes hoop heights as whole millimetres, listed from the lowest up. Both functions find a
 * start and a span first and then step through it; the slope version also turns a spacing along
 * the slope into a vertical step.
 */
#include "plugins/pellimor/caps/cap_hoop_levels.h"

#include <cmath>

namespace pellimor {

std::vector<std::int32_t> PanelHoopLevels(std::int32_t capTop, std::int32_t panelHeight,
                                          std::int32_t bottomCover, int count) {
    std::vector<std::int32_t> levels;
    const std::int32_t start = capTop - panelHeight + bottomCover;
    const std::int32_t span = panelHeight - bottomCover - 50;
    if (count == 1) {
        levels.push_back(static_cast<std::int32_t>(std::trunc(start + span * 0.5)));
    } else if (count > 1) {
        // Cap top 0, panel 400, cover 50 and count 4 give -350, -250, -150 and -50. The division
        // drops the remainder, so a count of 8 steps by 42 and ends at -56.
        const std::int32_t step = span / (count - 1);
        for (int i = 0; i < count; ++i) levels.push_back(start + i * step);
    }
    return levels;
}

std::vector<std::int32_t> LayOutSlopeHoopLevels(std::int32_t run, std::int32_t rise,
                                                std::int32_t top, int value,
                                                std::int32_t edgeCover, std::int32_t bottomCover) {
    std::vector<std::int32_t> levels;
    // Zero over zero has no angle; a run of 0 alone gives a vertical slope and is fine.
    if (run == 0 && rise == 0) return levels;
    const double theta = std::atan(static_cast<double>(rise) / run);
    const double d = edgeCover * std::sin(theta);
    const double raisedTop = static_cast<double>(top) + bottomCover;
    const double spanValue = std::trunc(raisedTop - (top - rise + d));
    // Keeps values that are not finite or too large out of the integer casts below.
    if (!std::isfinite(spanValue) || std::fabs(spanValue) > 2e9) return levels;
    const auto span = static_cast<std::int64_t>(spanValue);
    const std::int64_t start = static_cast<std::int64_t>(raisedTop) - span;
    if (value == 1) {
        levels.push_back(static_cast<std::int32_t>(std::trunc(raisedTop - span * 0.5)));
        return levels;
    }
    std::int64_t step = 0;
    if (value >= 50)
        step = static_cast<std::int64_t>(std::trunc(std::fabs(value * std::sin(theta))));
    else if (value >= 2)
        step = span / (value - 1);
    if (step <= 0) return levels;
    for (std::int64_t i = 0; i * step <= span; ++i)
        levels.push_back(static_cast<std::int32_t>(start + i * step));
    if (!levels.empty() && levels.back() >= top) levels.pop_back();
    return levels;
}

} // namespace pellimor
