// Where the labels of a wall's horizontal bars go in the plan: each labelled run gets a leader
// from a point of its path out across the wall, stepped further out until it stands clear of
// the labels already placed in the same call; and the small lookups this needs (the wall
// segment that holds a run, the bar row a point lies in, the labelled piece of a run).
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"

namespace durvane {

class CQiangGouJian;

// One label placed during a call.
struct PlacedLabel {
    sys::Point2d position;
    std::int32_t segment = 0;
    std::int32_t row = 0;
    std::int32_t steps = 0;
    double size = 0.0;
};

// A candidate stands too close to a placed label: within 350 of any, or, for the first one
// with its segment, row and steps, within the mean of the two sizes.
bool LabelCollides(const std::vector<PlacedLabel>& placed, const PlacedLabel& candidate);

// The wall segment that holds the leg (a path of the bar), -1 for none.
std::int32_t RunSegment(const CQiang_SPGangJin& bar, const QiangBarPath& leg, const CQiangGouJian& wall);
// The bar row across the thickness in which the point lies on that segment (0 at the face the
// rows start from).
std::int32_t QiangRowOffsetIndex(const sys::Point2d& point, const CQiangGouJian& wall, int segment);
// The labelled piece of run i (its longest edge): the point at the fraction along it, its unit
// direction (left zero for an edge not longer than 1) and its length; answers the edge's index.
int RunLabelAnchor(const CQiangGouJian& wall, int run, double fraction, const CQiang_SPGangJin& bar,
                   sys::Point2d& anchor, sys::Point2d& direction, double& size);

// Appends an offset and a size to the entry of every labelled run of the wall's horizontal bars
// of the kinds asked for (the dowels, the others).
void PlaceHorizontalBarLabels(CQiangGouJian& wall, bool withDowels, bool withOthers);

} // namespace durvane
