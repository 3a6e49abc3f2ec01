/*
 * Works out how the bottom bars of a footing are laid. LayOutFootingBars turns one bar direction,
 * with its spacing, covers and reduction flags, into at most two bar sets; FootingReductions
 * decides at which edges bars are shortened; PlaceSecondTierAroundColumns fits the second tier to
 * the columns. FootingReductions reads that tier's centre, so the tier has to be in place before
 * the call.
 */
#include "plugins/korvath/footingcalc/footing_bar_layout.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "plugins/korvath/foundation/footing_block.h"
#include "plugins/korvath/foundation/section_fields.h"

namespace korvath {

namespace {

constexpr int kMinSpacing = 5;
constexpr int kReduceFromSize = 2500;
constexpr int kReduceFromCentre = 1250;
constexpr double kColumnMargin = 50.0;

} // namespace

std::vector<FootingBarSet> LayOutFootingBars(const FootingBarDirection& direction) {
    const int s = direction.spacing;
    if (s < kMinSpacing) return {};
    const sys::Point2d d = direction.alongLength ? sys::Point2d(1.0, 0.0) : sys::Point2d(0.0, 1.0);
    const sys::Point2d e = direction.alongLength ? sys::Point2d(0.0, 1.0) : sys::Point2d(1.0, 0.0);
    // Left of a bar along +y is -x, so these bars need the right-hand flag to spread along e.
    const std::uint8_t kind = direction.alongLength ? 0 : kFootingBarsSpreadRight;

    const int c = TruncateToInt(direction.sizeAlong);
    const int full = c - direction.startCover - direction.endCover;
    const int r = TruncateToInt(direction.sizeAcross - 2.0 * direction.startDistance);
    if (r < 0) return {};
    int n = r / s + 1;
    // A remainder of up to 0.45 of a spacing is left to the last gap: with s = 200, r = 1050 keeps
    // 6 bars, while r = 1100 leaves 100, more than 90, and gets 7.
    if (r % s > 0.45 * s) ++n;

    bool fs = direction.reduceStart;
    bool fe = direction.reduceEnd;
    // The reduced patterns need an edge pair and inner bars (both ends), or two full bars
    // around shortened ones (one end).
    if ((fs && fe && n < 3) || (fs != fe && n < 4)) fs = fe = false;

    std::vector<FootingBarSet> sets;
    if (!fs && !fe) {
        sets.push_back({direction.start, d * s, n, kind, full, r, 0, 0});
        return sets;
    }
    const int t = static_cast<int>(0.1 * c);
    if (fs && fe) {
        // The step is as long as the whole spread, so the real spacing goes along as its own
        // value. With r = 1000, s = 200 and c = 3000 the full pair stands at 0 and 1000, and four
        // inner bars of 2700 stand from 200 to 800.
        sets.push_back({direction.start, d * r, 2, kind, full, r, s, 0});
        sets.push_back({direction.start + e * s, d * s, n - 2,
                        static_cast<std::uint8_t>(kind | kFootingBarsStaggered), static_cast<int>(0.9 * c),
                        s * (n - 3), 0, 0});
        return sets;
    }
    // h counts the shortened bars, which take every second place from the third on. With r = 1200
    // and s = 200, n is 7 and h is 2: full bars at 0, 200, 600, 1000 and 1200, shortened ones at
    // 400 and 800. Four bars give h = 0 and no second set.
    const int h = (n % 2 == 1 ? 1 : 0) + (n - 4) / 2;
    const int tail = n % 2 == 0 ? r % s : 0;
    sets.push_back({direction.start, d * (2.0 * s), n - h,
                    static_cast<std::uint8_t>(kind | kFootingBarsHalfFirstStep), full, r, s, tail});
    sys::Point2d shortStart = direction.start + e * (2.0 * s);
    // Bars shortened at the start move in by the tenth they lose, so that their far ends stay in
    // line with the full bars.
    if (fs) shortStart = shortStart + d * t;
    if (h > 0) sets.push_back({shortStart, d * (2.0 * s), h, kind, full - t, 2 * s * (h - 1), s, 0});
    return sets;
}

FootingReduceFlags FootingReductions(const FootingBlock& block, const int modes[4], bool tierFromColumns) {
    const double length = block.tiers[0].length;
    const double width = block.tiers[0].width;
    const FootingTier& tier = block.tiers[1];
    auto reduced = [](int mode, double size, double centreDistance, bool byCentre) {
        // Mode 1 forces the reduction, mode 0 decides by size, and other modes switch it off. For
        // a length of 3000 in mode 0 with a column tier centred at 1000, the start stays full
        // (1000 < 1250) and the end is reduced (2000).
        if (mode == 1) return true;
        if (mode != 0 || size < kReduceFromSize) return false;
        return !byCentre || centreDistance >= kReduceFromCentre;
    };
    FootingReduceFlags flags;
    const double centreX = tier.x + tier.length / 2;
    const double centreY = tier.y + tier.width / 2;
    flags.xStart = reduced(modes[0], length, centreX, tierFromColumns);
    flags.yStart = reduced(modes[1], width, centreY, tierFromColumns);
    flags.xEnd = reduced(modes[2], length, length - centreX, tierFromColumns);
    flags.yEnd = reduced(modes[3], width, width - centreY, tierFromColumns);
    return flags;
}

bool PlaceSecondTierAroundColumns(FootingBlock* block,
                                  const std::vector<std::vector<sys::Point2d>>& columnOutlines) {
    const sys::Point2d origin(block->tiers[0].x, block->tiers[0].y);
    const sys::Point2d u = block->LengthDirection();
    const sys::Point2d v = block->WidthDirection();
    double minX = DBL_MAX;
    double minY = DBL_MAX;
    double maxX = -DBL_MAX;
    double maxY = -DBL_MAX;
    bool seen = false;
    for (const auto& outline : columnOutlines) {
        for (const sys::Point2d& p : outline) {
            const sys::Point2d rel = p - origin;
            const double x = u.x * rel.x + u.y * rel.y;
            const double y = v.x * rel.x + v.y * rel.y;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            seen = true;
        }
    }
    FootingTier& tier = block->tiers[1];
    // Without a column point the box still holds its start values, so the tier is emptied and
    // keeps only its height.
    if (!seen) {
        tier = {0.0, 0.0, 0.0, 0.0, tier.height};
        return false;
    }
    // The margin is cut off at the base tier's edges. Columns from 1000 to 1400 along a base of
    // 3000 give x = 950 and length 500.
    minX = std::max(minX - kColumnMargin, 0.0);
    minY = std::max(minY - kColumnMargin, 0.0);
    maxX = std::min(maxX + kColumnMargin, block->tiers[0].length);
    maxY = std::min(maxY + kColumnMargin, block->tiers[0].width);
    tier.x = TruncateToInt(minX);
    tier.y = TruncateToInt(minY);
    tier.length = TruncateToInt(maxX - minX);
    tier.width = TruncateToInt(maxY - minY);
    return true;
}

} // namespace korvath
