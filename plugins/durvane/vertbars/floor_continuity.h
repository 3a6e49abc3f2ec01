// How a wall segment's vertical bars continue the bars of the walls on the floor below and are
// continued by those on the floor above: which walls meet the segment there, which of their
// bars pair with ours (each the other's nearest within the reconnect distance), and the low
// and high stubs (低桩, 高桩) that alternate along each row. A bar without a partner below
// needs anchorage in what carries it.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/vertbars/bar_records.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

class CQiangGouJian;

// One piece of a bar of another wall.
struct BarMatchRecord {
    sys::Point2d position;
    std::int32_t diameter = 0;
    std::int32_t kind = 0;
    std::int32_t startLevel = 0;
    std::int32_t endLevel = 0;
    std::int32_t ownerTopOffset = 0;
    std::uint8_t bentFoot = 0;
    std::uint8_t bentTop = 0;
    std::int32_t ownerConcreteGrade = 0;
};

// The walls of the floor with a segment meeting the given segment outline: with `below`, a
// segment whose top offset equals `offset` (our bottom offset), else one whose bottom offset
// does (our top offset), and whose cells outline overlaps the given one; one entry per
// meeting segment. With bars, those walls become the support (mode 3) of the bar feet in the
// meeting segments. Their bars are then collected in the same cells outlines.
void FindWallsMeetingSegment(const std::vector<sys::PolyVertex>& outline, std::uint64_t floor, bool below,
                             std::int32_t offset, const std::vector<BarRecordHead*>* bars,
                             std::vector<const CQiangGouJian*>& walls, std::vector<int>& segments);

// A record for every bar piece of the wall whose start lies in the outline (dowels and bars
// ending under an opening left out).
void CollectWallBarsInOutline(const CQiangGouJian& wall, const std::vector<sys::PolyVertex>& outline,
                              std::vector<BarMatchRecord>& out);

// The index of the other bar that pairs with own bar i within distance r, or -1.
int MatchBarAcrossFloors(std::int32_t r, const std::vector<sys::Point2d>& own, std::size_t i,
                         const std::vector<sys::Point2d>& other);

void LinkBarsToWallsBelow(const CQiangGouJian& wall, const std::vector<const CQiangGouJian*>& walls,
                          const std::vector<int>& segments, std::int32_t r, VerticalBarRecords& bars);
bool LinkBarsToWallsAbove(const CQiangGouJian& wall, const std::vector<const CQiangGouJian*>& walls,
                          const std::vector<int>& segments, std::int32_t r, VerticalBarRecords& bars);

// The plan outline of a wall's segment (its key 21); empty when it answers none.
std::vector<sys::PolyVertex> SegmentOutline(const CQiangGouJian& wall, int segment);
// The quadrilateral of the first two corners of the segment's first cell and the last two of
// its last cell; empty for a segment without cells.
std::vector<sys::PolyVertex> SegmentCellsOutline(const CQiangGouJian& wall, int segment);
// The straight edge p-q touches the outline: an end inside or on it, or a crossing of edges
// (the outline's bulges are not followed).
bool EdgeTouchesOutline(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& p,
                        const sys::Point2d& q);
// The same for the edge from `from` to q with from's bulge: an arc edge is followed along its
// arc, so that one bulging into the outline touches it while its chord misses.
bool EdgeTouchesOutline(const std::vector<sys::PolyVertex>& outline, const sys::PolyVertex& from,
                        const sys::Point2d& q);
// A vertex of one outline inside or on the other, or crossing edges.
bool OutlinesOverlap(const std::vector<sys::PolyVertex>& a, const std::vector<sys::PolyVertex>& b);

} // namespace durvane
