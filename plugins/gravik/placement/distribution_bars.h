// Where the distribution bars (分布筋) and temperature bars (温度筋) of a slab go, worked out from
// the support top bars that cross its edges: a distribution group under each edge's top bars,
// running along the edge between the neighbouring edges' top-bar zones (lapping into them),
// and on a four-sided slab with top bars on every edge, temperature bars over the free middle
// in both directions. The batch command turns the plan into ZFBJSteel groups.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace gravik {

struct SlabEdgeRecord {
    sys::Point2d p0; // where the edge's top bars cross it
    sys::Point2d p1; // the inner end of those bars
    // −1 uncrossed; the top bars' length in the slab; 0 crossed but not measured; −2 a through bar.
    double value = -1;
    sys::Point2d start, end, direction;
    bool used = false;
};

// A group to create: kind 4 or 5, its notation, the bar line and the two points it spreads
// between (run layout), and the position ratio.
struct PlannedBarGroup {
    std::uint8_t kind = 4;
    std::wstring notation;
    sys::Point2d p1, p2, p3, p4;
    float ratio = 0.5f;
};

struct DistributionInputs {
    std::wstring distributionNotation;
    std::wstring temperatureNotation;
    std::int32_t distributionLap = 0;
    std::int32_t temperatureLap = 0;
    std::int32_t temperatureStartLength = 3600; // 温度筋起布长度
};

// The slab's outline (the inside test includes the edges).
using SlabHolds = std::function<bool(const sys::Point2d&)>;

std::vector<SlabEdgeRecord> MakeSlabEdgeRecords(const std::vector<sys::Point2d>& outline);

// Marks the edges the top bars (their representative bars) cross; returns the count code: 1 per
// group crossing one edge, 10 per group crossing more.
std::int32_t RecordTopBars(std::vector<SlabEdgeRecord>& rec, const std::vector<sys::Segment2d>& topBars,
                           const SlabHolds& holds);

// One distribution group along edge a; none where the far side of the group is not known.
void DistributionGroupAlongEdge(std::vector<PlannedBarGroup>& out, const std::wstring& notation, std::int32_t lap,
                                const std::vector<SlabEdgeRecord>& rec, int a, std::int32_t countCode);

std::vector<PlannedBarGroup> PlanDistributionBars(const std::vector<sys::Point2d>& outline,
                                                  const std::vector<sys::Segment2d>& topBars, const SlabHolds& holds,
                                                  const DistributionInputs& inputs);

} // namespace gravik
