// The vertical-bar step of a wall's calculation: per segment the bar rows and their positions,
// the pairing with the walls of the floors below and above, the members under the bar feet and
// their anchorage, the ends of the bars, and the segment's summary that the horizontal bars
// need; then the committing of the bars, ordinary bars and dowels, into the database and the
// wall's list of vertical bars.
//
// A wall that follows a wall section (墙剖面) has a per-floor record there: the section's level
// for the wall's floor. Its strengthening notations give the strengthening bars (增强筋,
// CQiang_ZQJin) of each segment: upward bars along the first and the last row and, on the
// section's lowest level, dowels into the member below.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/vertbars/bar_records.h"
#include "plugins/durvane/vertbars/section_connection_bars.h"
#include "plugins/durvane/vertbars/segment_end_conditions.h"

namespace sys {
class Transaction;
}

namespace durvane {

class CQiangGouJian;

// One per segment, in segment order.
struct SegmentBarRange {
    std::int32_t DowelDepth = 500;
    std::int32_t FoundationDepth = 500;
    std::int32_t BottomLevel = 0;
    std::int32_t TopLevel = 3000;
    std::int32_t WaterStopLevel = -1;
};

// Support kinds a segment's search ends with.
enum SegmentSupportKind : int {
    kSupportNone = 0,
    kSupportFoundation = 1,
    kSupportBeam = 2,
    kSupportColumn = 3,
    kSupportWall = 4,
    kSupportNotSearched = 5,
};

// The ordinary bars get one list per segment with height, and so do the strengthening bars when
// the wall has a per-floor record; every segment gets a range. Sets the wall's foundation
// thickness to the smallest support depth found.
void GenerateVerticalBars(CQiangGouJian& wall, int stamp, std::int32_t reconnectDistance,
                          const std::vector<WallEndInfo>& starts, const std::vector<WallEndInfo>& ends,
                          std::vector<WallBarList>& ordinary, std::vector<WallBarList>& strengthening,
                          std::vector<SegmentBarRange>& ranges);

// The continuity, supports and anchorage of segment j's records; fills the range. Answers the
// support kind found.
int FinishSegmentVerticalBars(CQiangGouJian& wall, int stamp, int j, std::int32_t reconnectDistance,
                              SegmentBarRange& range, VerticalBarRecords& records);

// The supports, sloped ends, bend sides and dowel depths of segment j's strengthening-bar
// records, with the range of the segment read: the dowels are searched for the member below
// as the ordinary bars are (without changing the range), the upward bars for the slab at the
// wall top; a dowel with nothing below reaches the foundation depth less the bottom cover.
void FinishWallTableVerticalBars(CQiangGouJian& wall, int stamp, int j, const SegmentBarRange& range,
                                 ConnectionBarRecords& records);

// Deletes the bars (of both lists; strengthening may be null) whose first point lies in an area
// that a column of the wall's floor overlapping segment j's outline reports (its key 31).
void DropBarsInNeighbourAreas(const CQiangGouJian& wall, int stamp, int j, WallBarList& ordinary,
                              WallBarList* strengthening);

// Takes the bars of one side (0 ordinary, 1 dowels) out of the list, folds equal bars together,
// puts "层高<height>," in front of the first ordinary bar's mark, and stores them through the
// transaction (or one of its own), on the wall's floor and in the wall's vertical bars.
void CommitConnectionBars(CQiangGouJian& wall, WallBarList& bars, int side, sys::Transaction* transaction);

} // namespace durvane
