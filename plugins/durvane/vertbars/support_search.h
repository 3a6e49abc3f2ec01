// The members that carry the feet of a wall's vertical bars: foundations (the base model,
// rafts, pits, piers, slope edges, footings, pile caps, piles), ramp slabs, beams, columns and
// walls, found by class name among the entities of the wall's floor and the floors around it.
// The candidates of a floor are gathered once per calculation batch (the batch stamp) into a
// cache per kind and floor. The queries change only support, supportTop and supportBottom of
// the bars; levels on the bars are relative to the bottom of the current floor.
//
// The caches are process-wide; queries and rebuilds take turns (the calculation batch, or one
// rebar-editing command), and a lock keeps them from overlapping.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/vertbars/bar_records.h"

namespace sys {
struct Matrix44;
}

namespace durvane {

using BarFeet = std::vector<BarRecordHead*>;

// The foundations and ramp slabs under the feet, on the current floor or the floor below it
// (with the transform from this building into the floor below's, or null): the lowest bottom
// and the highest top win. True when a bar received levels.
bool FindFoundationUnderBars(int stamp, std::uint64_t floor, const BarFeet& bars,
                             const sys::Matrix44* transform);
// The beams whose level range holds the wall bottom (absolute), on the current or the previous
// floor; the last beam in cache order wins. True when a bar received one.
bool FindBeamsUnderBars(int stamp, std::uint64_t floor, std::int32_t wallBottom, const BarFeet& bars,
                        const sys::Matrix44* transform);
// The columns of the previous floor whose top equals the wall bottom exactly, for feet that need
// anchorage and have no support yet; the last column assigned, or null.
const sys::HandledObject* FindColumnsUnderBars(int stamp, std::uint64_t floor, std::int32_t wallBottom,
                                               const BarFeet& bars);
// The same with the walls of the next or the previous floor, without a level test.
const sys::HandledObject* FindWallsUnderBars(int stamp, std::uint64_t floor, const BarFeet& bars);

// Copies of the current floor's column entries whose outline overlaps the given outline (a
// wall segment's); nothing for a null floor.
std::vector<SupportCacheEntry>
FindColumnsOverlappingOutline(int stamp, const std::vector<sys::PolyVertex>& outline, std::uint64_t floor);

// Rebuild the cache that serves the floor (nothing when none serves it).
void BuildFoundationCache(std::uint64_t floor);
void BuildBeamCache(std::uint64_t floor);
void BuildColumnCache(std::uint64_t floor);
void BuildWallCache(std::uint64_t floor);

// How many times a cache was built since the module started (for the batch stamp's tests).
int SupportCacheBuilds();

} // namespace durvane
