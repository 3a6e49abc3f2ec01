/*
 * Turns a column's overlapping zones into one sorted list of stirrup heights. BuildSpacingZones
 * makes one record per spacing and orders them by precedence, ResolveSpacingZones lays them out in
 * that order and cuts what is covered from the later records, and PlaceStirrupsInRange fills a
 * single interval. GenerateHeights runs these steps and stores the result as one group of the set.
 * The records are working data: their ranges change while they are laid out, so they serve for one
 * pass only.
 */
#include "plugins/pellimor/columncalc/stirrup_positions.h"

#include <algorithm>
#include <cmath>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {

namespace {

constexpr std::int32_t kEndTrim = 50;
// Twice kEndTrim, and must stay so: with a joint bottom at 2400, the range below is trimmed to end
// at 2350 and the joint's own range starts at 2450. ResolveSpacingZones recognises the neighbours
// by exactly this distance.
constexpr std::int32_t kJoinGap = 100;
constexpr std::int32_t kLastStirrupDrop = 20;
constexpr std::int32_t kLargestSpacing = 4095;

bool Contains(const std::vector<std::int32_t>& values, std::int32_t v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

} // namespace

std::vector<SpacingZone> BuildSpacingZones(std::int32_t length, const std::vector<ColumnZone>& zones,
                                           const std::vector<ColumnZone>& laps, std::int32_t densified,
                                           std::int32_t normal, std::int32_t core, bool constructionColumn) {
    const ColumnProjectSettings& settings = CurrentColumnSettings();
    std::vector<ColumnZone> joints;
    // The first joint zone decides for all: if it is empty, or the core spacing is 0, no joint
    // record is made and no trimming at joint bottoms takes place.
    if (core != 0 && zones.size() > 2 && zones[2].bottom < zones[2].top)
        joints.assign(zones.begin() + 2, zones.end());
    const std::vector<ColumnZone> dense(zones.begin(), zones.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(zones.size(), 2)));
    std::int32_t lapSpacing = settings.densifySpacing;
    std::vector<ColumnZone> lapZones;
    // Ordinary columns switch lap densifying by a flag and use the general densified spacing;
    // construction columns have a spacing of their own, where 0 means off.
    if (!constructionColumn) {
        if (settings.lapDensify) lapZones = laps;
    } else {
        lapSpacing = settings.constructionColumnLapDensify;
        if (lapSpacing != 0) lapZones = laps;
    }
    const std::int32_t base = zones.empty() ? 0 : zones.front().bottom;
    const ColumnZone whole{base, static_cast<std::int32_t>(std::int64_t{base} + length)};

    std::vector<SpacingZone> records;
    // The end zones get the smaller of the two spacings and the whole length the larger, even if
    // the caller's values are the other way round.
    if (!dense.empty()) records.push_back({std::min(densified, normal), dense, SpacingZone::kDensified});
    if (!lapZones.empty()) records.push_back({lapSpacing, lapZones, SpacingZone::kLaps});
    records.push_back({std::max(densified, normal), {whole}, SpacingZone::kWhole});
    std::stable_sort(records.begin(), records.end(),
                     [](const SpacingZone& a, const SpacingZone& b) { return a.spacing < b.spacing; });
    // Records of equal spacing become one, so their shared stretches are not laid out twice. The
    // index stays put after a merge, so three equal neighbours also collapse: spacings 100, 100
    // and 200 leave two records, 100, 100 and 100 leave one.
    for (std::size_t i = 0; i + 1 < records.size();) {
        if (records[i + 1].spacing != records[i].spacing) {
            ++i;
            continue;
        }
        records[i].ranges.insert(records[i].ranges.end(), records[i + 1].ranges.begin(), records[i + 1].ranges.end());
        records[i].kind = SpacingZone::kMerged;
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(i + 1));
    }
    // Inserted after sorting and merging, so the joints come first whatever their spacing: a core
    // spacing of 150 still goes before end zones at 100. ResolveSpacingZones looks for them at
    // index 0 only.
    if (!joints.empty()) records.insert(records.begin(), {core, joints, SpacingZone::kJoints});

    for (SpacingZone& record : records) {
        for (std::size_t k = 0; k < record.ranges.size();) {
            ColumnZone& r = record.ranges[k];
            // Only ends that coincide exactly with the column's or a joint's are trimmed. For a
            // column from 0 to 3000 with a top cover of 25, the whole range becomes 50 to 2975,
            // while an end zone from 0 to 500 becomes 50 to 500.
            if (r.bottom == whole.bottom) r.bottom += kEndTrim;
            if (r.top == whole.top) r.top -= settings.columnTopCover;
            for (const ColumnZone& joint : joints) {
                if (r.bottom == joint.bottom) r.bottom += kEndTrim;
                if (r.top == joint.bottom) r.top -= kEndTrim;
            }
            if (r.top <= r.bottom)
                record.ranges.erase(record.ranges.begin() + static_cast<std::ptrdiff_t>(k));
            else
                ++k;
        }
    }
    return records;
}

void PlaceStirrupsInRange(std::int32_t low, std::int32_t high, std::int32_t spacing, bool lowShared,
                          bool highShared, bool join, std::vector<std::int32_t>& positions) {
    // The loop below would never reach high with a spacing of 0.
    if (spacing <= 0 || low >= high) return;
    if (!lowShared) positions.push_back(low);
    if (spacing == kLargestSpacing) return;
    std::int64_t x = std::int64_t{low} + spacing;
    for (; x < high; x += spacing)
        positions.push_back(static_cast<std::int32_t>(x));
    if (join && !positions.empty() && positions.back() < high) {
        positions.push_back(high);
        return;
    }
    if (highShared) return;
    // x is now the first grid height not below high, so x - spacing is the last one below it. The
    // threshold counts tenths of the spacing: from 50 to 500 at 100 the grid ends at 450 and 50
    // remains; a threshold of 5 needs 50, so 550 is added, above the range's own top. From 50 to
    // 480 only 30 remains and nothing is added.
    const std::int64_t rest = high - (x - spacing);
    const std::int32_t t = GetCountRoundingThreshold();
    if (rest >= static_cast<std::int64_t>(std::trunc(t * spacing * 0.1)) && x <= INT32_MAX)
        positions.push_back(static_cast<std::int32_t>(x));
}

void ResolveSpacingZones(std::vector<SpacingZone>& records, std::vector<std::int32_t>& positions) {
    bool limited = false;
    std::int32_t topLimit = 0;
    // Read before the ranges are merged and cut, since both change them.
    if (!records.empty() && !records.back().ranges.empty()) {
        topLimit = records.back().ranges.back().top;
        limited = true;
    }
    for (SpacingZone& record : records)
        MergeOverlappingRanges(record.ranges);
    // Heights already in the list stay as they are; only those added from here on are sorted and
    // adjusted.
    const std::size_t first = positions.size();
    std::vector<std::int32_t> tops, bottoms;
    for (std::size_t i = 0; i < records.size(); ++i) {
        SpacingZone& own = records[i];
        for (ColumnZone& r : own.ranges) {
            // An end that equals one already laid out has its stirrup, or is left to the
            // neighbouring range, so it is not placed again.
            const bool lowShared = Contains(tops, r.bottom);
            const bool highShared = Contains(bottoms, r.top);
            bool join = false;
            if (i > 0 && records[0].kind == SpacingZone::kJoints) {
                for (const ColumnZone& j : records[0].ranges)
                    join = join || std::int64_t{r.top} + kJoinGap == j.bottom;
            }
            const std::size_t before = positions.size();
            PlaceStirrupsInRange(r.bottom, r.top, own.spacing, lowShared, highShared, join, positions);
            // The range now ends at its last real stirrup, which may lie above or below the
            // planned top. Later records are cut there, and the next range finds its bottom among
            // tops: if 50 to 500 ended at 550, a following spacing of 200 goes on at 750 without
            // repeating 550.
            if (positions.size() > before) r.top = positions.back();
            tops.push_back(r.top);
            bottoms.push_back(r.bottom);
        }
        // What this record covers is taken from every later one.
        for (std::size_t j = i + 1; j < records.size(); ++j) {
            std::vector<ColumnZone>& later = records[j].ranges;
            for (std::size_t k = 0; k < later.size();) {
                bool removed = false;
                for (const ColumnZone& r : own.ranges) {
                    ColumnZone& s = later[k];
                    if (s.bottom >= r.bottom && s.top <= r.top) {
                        s.top = s.bottom;
                    } else if (r.bottom <= s.bottom && s.bottom < r.top) {
                        s.bottom = r.top;
                    } else if (r.bottom < s.top && s.top <= r.top) {
                        // Below a joint the range stops 100 short, which makes the join test true
                        // when its turn comes.
                        s.top = own.kind == SpacingZone::kJoints ? r.bottom - kJoinGap : r.bottom;
                    } else if (s.bottom < r.bottom && r.top < s.top) {
                        // A range reaching past both ends is split: 50 to 2975 around 1000 to 1500
                        // leaves 50 to 1000 here and 1500 to 2975 at the end of the list, where
                        // the loop over k still reaches it.
                        const ColumnZone rest{r.top, s.top};
                        s.top = r.bottom;
                        later.push_back(rest); // may move the ranges: s is not used after this
                    }
                    if (later[k].top <= later[k].bottom) {
                        later.erase(later.begin() + static_cast<std::ptrdiff_t>(k));
                        removed = true;
                        break;
                    }
                }
                if (!removed) ++k;
            }
        }
    }
    // Without new heights, back() would be an earlier height or, in an empty list, undefined.
    if (positions.size() == first) return;
    std::sort(positions.begin() + static_cast<std::ptrdiff_t>(first), positions.end());
    // With a limit of 2975, a range from 50 at 200 and a threshold of 5 ends at 3050; that is
    // pulled down to 2975 and then dropped to 2955.
    if (limited && topLimit < positions.back()) positions.back() = topLimit;
    positions.back() -= kLastStirrupDrop;
}

void GenerateHeights(CGuJin_GangJin& set, std::int32_t length, const std::vector<ColumnZone>& zones,
                     const std::vector<ColumnZone>& laps, std::int32_t densified, std::int32_t normal,
                     std::int32_t core, bool constructionColumn, std::vector<ColumnZone>& jointZones) {
    // No group is added at all here, whereas a column that yields no heights still adds an empty
    // one. The joint zones are handed on even when the core spacing is 0.
    if (densified == 0) return;
    std::vector<SpacingZone> records =
        BuildSpacingZones(length, zones, laps, densified, normal, core, constructionColumn);
    std::vector<std::int32_t> positions;
    ResolveSpacingZones(records, positions);
    set.heights.push_back(std::move(positions));
    if (zones.size() > 2) jointZones.insert(jointZones.end(), zones.begin() + 2, zones.end());
}

} // namespace pellimor
