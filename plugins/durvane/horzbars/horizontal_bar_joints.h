// Where a horizontal bar longer than a stock bar is joined: the bar unrolled into legs (hooks,
// straight legs, an arc leg, each with the bend adjustment at its end), the stretches at each
// leg's ends where no joint may lie, and the developed length cut into stock lengths with the
// cuts moved out of those stretches, from either end and staggered against the neighbouring
// bars where asked.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"
#include "plugins/durvane/vertbars/segment_end_conditions.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace durvane {

class CQiangGouJian;
class CQiang_SPGangJin;

struct BarLeg {
    std::int32_t length = 0;
    std::int32_t startZone = 0;
    std::int32_t endZone = 0;
    std::int32_t index = 0; // the path vertex that begins the leg; -1 for a hook
    std::int32_t deduction = 0;

    std::int32_t Effective() const { return length + deduction; }
    bool operator==(const BarLeg&) const = default;
};

// What the joint plans read of the bar and its wall, asked once per bar.
struct JointRules {
    std::int32_t lapFormula = 300; // G: the settings' 水平接头长, at least 300
    std::int32_t kind = 3;         // 3 lap or 2 coupler
    std::int32_t stockLength = 9000;
    std::int32_t jointSpacing = 500;

    std::int32_t Lap() const { return kind == 3 ? lapFormula : 0; }
    // The values for a bar of that spec in the wall (its concrete grade and floor).
    static JointRules For(sys::GradeDiameter spec, const CQiangGouJian& wall);
};

// Appends the straight leg a -> b of path vertex `index`: the stretches from its ends to the
// row's entry into the supports of ends that hold one (not free, corner or straight on).
void AppendSegmentLeg(const WallEndPair& ends, const sys::Point2d& a, const sys::Point2d& b, int row,
                      std::vector<BarLeg>& legs, int index);
// The legs of the bar walked from its other end (m path vertices): each adjustment stays at
// its bend.
void ReverseLegList(std::vector<BarLeg>& legs, int m);
// The parts of [a, b] in each leg it meets, in leg order; the first such leg's position in
// the list, or -1.
int SplitRangeByLegs(std::int32_t a, std::int32_t b, const std::vector<BarLeg>& legs,
                     std::vector<std::int32_t>& out);

// The joints of the developed bar cut by the stock lengths (the last one, or the forced
// length, gives the first-cut alternatives); joints untouched when some leg's stretches do
// not fit in it. PlaceBarJointsSimple retries with the alternatives only and gives up after
// the fifth; PlaceBarJoints falls back to plain stock cuts.
void PlaceBarJoints(const JointRules& rules, std::vector<QiangBarJoint>& joints,
                    const std::vector<BarLeg>& legs, bool stagger, std::int32_t forcedStock,
                    std::vector<std::int32_t>& stock);
void PlaceBarJointsSimple(const JointRules& rules, std::vector<QiangBarJoint>& joints,
                          const std::vector<BarLeg>& legs, bool stagger, std::vector<std::int32_t>& stock);

// The joints computed on the reversed legs, mirrored onto the bar's first run. A joint that
// fell on a hook has no path edge of its own: it goes to the nearest end of the path's legs.
void MapJointsToPath(const CQiang_SPGangJin& bar, std::vector<QiangBarJoint>& joints);
// False when two joints of the plans on one edge lie closer than G + 接头间距.
bool CompareJointPlans(std::int32_t lap, const std::vector<QiangBarJoint>& a,
                       const std::vector<QiangBarJoint>& b, std::int32_t jointSpacing);

// The legs of a bar whose path is a chain of legs, and of a row piece's bar (one leg, or an
// arc between straight legs).
std::vector<BarLeg> ChainBarLegs(const WallEndPair& ends, const CQiang_SPGangJin& bar, int row,
                                 std::int32_t lap);
std::vector<BarLeg> PieceBarLegs(const WallEndPair& ends, const CQiang_SPGangJin& bar, int row,
                                 std::int32_t lap);

// Fill the bar's joints: from its end when fromEnd, else the better of the forward and the
// reversed plans when compare, else forward.
void CutHorizontalBar(const JointRules& rules, const WallEndPair& ends, CQiang_SPGangJin& bar, int row,
                      bool compare, bool fromEnd, const std::vector<std::int32_t>* stock);
void CutHorizontalBarArc(const JointRules& rules, const WallEndPair& ends, CQiang_SPGangJin& bar, int row,
                         bool compare, bool fromEnd, const std::vector<std::int32_t>* stock);

} // namespace durvane
